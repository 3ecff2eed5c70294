/*
 * Normalizes the written forms of answer keys. HalfWidth maps full-width ASCII characters and the
 * ideographic space to their plain forms. The other functions build on it to reduce choice keys to
 * sorted letters and true/false words to a bool, and to split fill-in keys into blanks.
 */
#include "AnswerKey.h"

#include <QRegularExpression>
#include <algorithm>

// U+FF01 to U+FF5E map by subtracting 0xFEE0, so "Ａ" (U+FF21) becomes "A" (U+0041). U+3000 becomes
// a plain space.
QString HalfWidth(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(char16_t(c.unicode() - 0xFEE0));
        else if (c.unicode() == 0x3000)
            c = QLatin1Char(' ');
    }
    return out;
}

// For example, "c、a, A" gives "AC". A key that is empty after removing separators, or that
// contains anything other than a letter, gives an empty string.
QString ChoiceLetters(const QString& key) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;、，；/|和]+"));
    QString letters = HalfWidth(key).toUpper().remove(separators);
    if (letters.isEmpty())
        return {};
    for (const QChar c : letters)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return {};
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

// For example, " true " and "ｙｅｓ" give true. A word in neither list gives no value.
std::optional<bool> TrueFalseKey(const QString& key) {
    static const QStringList yes = {
        QStringLiteral("正确"), QStringLiteral("对"), QStringLiteral("√"),    QStringLiteral("✓"),
        QStringLiteral("✔"),    QStringLiteral("T"),  QStringLiteral("TRUE"), QStringLiteral("是"),
        QStringLiteral("Y"),    QStringLiteral("YES")};
    static const QStringList no = {
        QStringLiteral("错误"), QStringLiteral("错"), QStringLiteral("×"),     QStringLiteral("✗"),
        QStringLiteral("✘"),    QStringLiteral("F"),  QStringLiteral("FALSE"), QStringLiteral("否"),
        QStringLiteral("N"),    QStringLiteral("NO")};
    const QString word = HalfWidth(key).trimmed().toUpper();
    if (yes.contains(word))
        return true;
    if (no.contains(word))
        return false;
    return std::nullopt;
}

// For example, "北京；；上海" gives two blanks: empty or blank-only pieces are dropped. A key with no
// text gives an empty list.
QStringList BlankKeys(const QString& key) {
    static const QRegularExpression separators(QStringLiteral("[；;|｜]"));
    QStringList blanks;
    for (const QString& part : key.split(separators))
        if (!part.trimmed().isEmpty())
            blanks << part.trimmed();
    return blanks;
}
