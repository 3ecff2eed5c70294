/*
 * Turns a place in a read file into the text shown to the user, prefixes problems with their
 * place, and counts the questions not refused.
 */
#include "ParsedQuestion.h"

namespace {

// Spreadsheet columns as letters: 1 is "A", 27 is "AA".
QString columnLetters(int column) {
    // Bijective base 26: 28 gives 'B' from 27 % 26, then column becomes 1 and gives 'A', so the
    // result is "AB".
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

} // namespace

QString ImportPlace::Text() const {
    // A row beats a paragraph, and a paragraph beats a line. A place with none of them gives an
    // empty string.
    if (row > 0) {
        QString place = sheet.isEmpty() ? QString() : QStringLiteral("工作表“%1”").arg(sheet);
        place += QStringLiteral("第 %1 行").arg(row);
        if (column > 0)
            place += QStringLiteral(" %1 列").arg(columnLetters(column));
        return place;
    }
    if (paragraph > 0)
        return QStringLiteral("第 %1 段").arg(paragraph);
    if (line > 0)
        return QStringLiteral("第 %1 行").arg(line);
    return {};
}

QString ImportProblem::Text() const {
    const QString place = at.Text();
    // A problem without a place shows only its message, with no full-width colon.
    return place.isEmpty() ? message : place + QStringLiteral("：") + message;
}

int ParsedFile::SoundCount() const {
    int sound = 0;
    for (const ParsedQuestion& q : questions)
        sound += q.refused ? 0 : 1;
    return sound;
}
