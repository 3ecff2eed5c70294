#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Grading a fill-in question by its key. A key that is a short exact answer can
// be compared with the typed text; any other key is left to the candidate's
// own judgement. The rules are those of bank/README.md.
namespace FillInKey {

// The blanks of a key (its HTML as stored), each normalised; a blank that ends
// in a note in full-width brackets holds both forms, with and without the note,
// separated by a line break. Nothing when the
// key is not a short exact answer: empty, more than one line, or a blank longer
// than MaxBlankLength characters.
std::optional<QStringList> Blanks(const QString& keyHtml);
constexpr int MaxBlankLength = 30;

// Full-width and half-width forms alike (NFKC), trimmed, and a run of blanks
// kept as one blank only between two letters or digits.
QString Normalized(const QString& text);

// Whether the typed text answers these blanks. With several blanks the typed
// parts may be separated by "；" or ";", by "，" "," or "、", or by blanks.
bool Matches(const QStringList& blanks, const QString& typed);

} // namespace FillInKey
