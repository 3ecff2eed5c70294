#pragma once

#include <QString>

struct sqlite3;

// What the user reads when the database engine refuses something: a Chinese
// sentence for the kind of error, with the engine's own text as a detail.
namespace EngineErrorText {

// The sentence for an engine result code (primary or extended).
QString Sentence(int resultCode);
// The sentence followed by "（详细信息：<engine text>）".
QString ForCode(int resultCode, const QString& engineText);
// The last error of a connection.
QString Last(sqlite3* db);

} // namespace EngineErrorText
