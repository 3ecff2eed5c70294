/*
 * Turns author text into page HTML before a bank is written. AuthorLineBreaks decides for each
 * newline whether it is layout, kept as a newline, or a visible break, turned into "<br />". It
 * keeps the newline inside <pre>, after a line ending in a block tag, or before a line starting
 * with one. WithPageTexts applies this to a copy of the bank's notes, group texts, questions,
 * options, answers and explanations, adding letters to options and a heading to explanations.
 */
#include "PageTexts.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// br is included so that a line already ending in "<br />" gets no second break.
const QSet<QString>& blockTags() {
    static const QSet<QString> tags = {
        QStringLiteral("pre"),   QStringLiteral("p"),     QStringLiteral("div"),
        QStringLiteral("table"), QStringLiteral("thead"), QStringLiteral("tbody"),
        QStringLiteral("tr"),    QStringLiteral("th"),    QStringLiteral("td"),
        QStringLiteral("ul"),    QStringLiteral("ol"),    QStringLiteral("li"),
        QStringLiteral("br")};
    return tags;
}

bool isBlockTag(const QRegularExpressionMatch& m) {
    return m.hasMatch() && blockTags().contains(m.captured(1).toLower());
}

bool endsWithBlockTag(const QString& line) {
    // Looks only at a tag closing the line, with nothing but whitespace after it.
    static const QRegularExpression last(QStringLiteral("<\\/?([A-Za-z][A-Za-z0-9]*)[^<>]*>\\s*$"));
    return isBlockTag(last.match(line));
}

bool startsWithBlockTag(const QString& line) {
    static const QRegularExpression first(QStringLiteral("^\\s*<\\/?([A-Za-z][A-Za-z0-9]*)"));
    return isBlockTag(first.match(line));
}

// How many <pre> a line opens minus how many it closes.
int preBalance(const QString& line) {
    // "\b" stops names such as "<preview>" from counting; "</pre>" counts -1.
    static const QRegularExpression pre(QStringLiteral("<(\\/?)pre\\b[^<>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    int balance = 0;
    for (auto it = pre.globalMatch(line); it.hasNext();)
        balance += it.next().captured(1).isEmpty() ? 1 : -1;
    return balance;
}

} // namespace

// Index 0 gives "A．", index 2 with "x" gives "C．x"; the full-width stop follows the letter.
QString LetteredOption(int index, const QString& text) {
    return QChar(u'A' + index) + QStringLiteral("．") + text;
}

QString AuthorLineBreaks(const QString& html) {
    if (!html.contains(QLatin1Char('\n')))
        return html; // one line: nothing to decide
    const QStringList lines = html.split(QLatin1Char('\n'));
    QString text = lines.first();
    int openPres = preBalance(lines.first());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // openPres is the balance after the previous line: for "<pre>", "a", "b", the break
        // between "a" and "b" stays a newline because the balance is 1. Plain "x" then "y" becomes
        // "x<br />y".
        const bool layout =
            openPres > 0 || endsWithBlockTag(lines[i - 1]) || startsWithBlockTag(lines[i]);
        text += layout ? QStringLiteral("\n") : QStringLiteral("<br />");
        text += lines[i];
        openPres += preBalance(lines[i]);
    }
    return text;
}

// The break and heading are added even when the explanation is empty.
QString ExplanationText(const QString& html) {
    return QStringLiteral("<br />解析：") + AuthorLineBreaks(html);
}

Bank WithPageTexts(const Bank& bank) {
    Bank shown = bank;
    for (BankType& t : shown.types)
        t.note = AuthorLineBreaks(t.note);
    for (BankGroup& g : shown.groups)
        g.text = AuthorLineBreaks(g.text);
    for (BankQuestion& q : shown.questions) {
        q.text = AuthorLineBreaks(q.text);
        for (int i = 0; i < q.options.size(); ++i)
            q.options[i] = LetteredOption(i, AuthorLineBreaks(q.options[i]));
        q.answer = AuthorLineBreaks(q.answer);
        q.explanation = ExplanationText(q.explanation);
    }
    return shown;
}
