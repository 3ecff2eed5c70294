#pragma once

#include <QStringList>

class TDbConnection;

// The integrity check of SQLite plus the relations the program relies on.
// Articles are looked for under `articleFolder` when it exists. Returns the
// problems found; an empty list means the file is sound.
QStringList CheckDataFile(TDbConnection& connection, const QString& articleFolder);
