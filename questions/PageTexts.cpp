#include "PageTexts.h"

#include "MarkupScan.h"

namespace {

bool isBlockTag(QStringView name) {
    static const QLatin1String names[] = {
        QLatin1String("pre"),   QLatin1String("p"),     QLatin1String("div"),
        QLatin1String("table"), QLatin1String("thead"), QLatin1String("tbody"),
        QLatin1String("tr"),    QLatin1String("th"),    QLatin1String("td"),
        QLatin1String("ul"),    QLatin1String("ol"),    QLatin1String("li"),
        QLatin1String("br")};
    return IsTagNamed(name, names);
}

// The name of the tag that starts at `lt` ("<name" or "</name"), empty when none does.
QStringView tagNameAt(QStringView line, qsizetype lt) {
    qsizetype at = lt + 1;
    if (at < line.size() && line[at] == u'/')
        ++at;
    const qsizetype end = TagNameEnd(line, at);
    return end < 0 ? QStringView() : line.mid(at, end - at);
}

// The line, but for white space at its end, ends with a whole block tag.
bool endsWithBlockTag(QStringView line) {
    qsizetype end = line.size();
    while (end > 0 && IsMarkupSpace(line[end - 1]))
        --end;
    if (end == 0 || line[end - 1] != u'>')
        return false;
    // Only the last "<" can open that tag, and no ">" may come between.
    qsizetype lt = end - 2;
    while (lt >= 0 && line[lt] != u'<' && line[lt] != u'>')
        --lt;
    if (lt < 0 || line[lt] != u'<')
        return false;
    return isBlockTag(tagNameAt(line, lt));
}

// The line, but for white space at its start, starts with a block tag's name.
bool startsWithBlockTag(QStringView line) {
    qsizetype at = 0;
    while (at < line.size() && IsMarkupSpace(line[at]))
        ++at;
    return at < line.size() && line[at] == u'<' && isBlockTag(tagNameAt(line, at));
}

bool isWordCharacter(QChar c) {
    return IsAsciiLetterOrDigit(c) || c == u'_';
}

// How many <pre> a line opens minus how many it closes: "<pre" or "</pre",
// any case, not followed by a word character, then anything but "<" and ">"
// up to a ">".
int preBalance(QStringView line) {
    int balance = 0;
    for (qsizetype lt = line.indexOf(u'<'); lt >= 0; lt = line.indexOf(u'<', lt + 1)) {
        qsizetype at = lt + 1;
        const bool closing = at < line.size() && line[at] == u'/';
        if (closing)
            ++at;
        if (line.mid(at, 3).compare(QLatin1String("pre"), Qt::CaseInsensitive) != 0)
            continue;
        at += 3;
        if (at < line.size() && isWordCharacter(line[at]))
            continue;
        while (at < line.size() && line[at] != u'<' && line[at] != u'>')
            ++at;
        if (at < line.size() && line[at] == u'>')
            balance += closing ? -1 : 1;
    }
    return balance;
}

} // namespace

QString LetteredOption(int index, const QString& text) {
    return QChar(u'A' + index) + QStringLiteral("．") + text;
}

// Built in one buffer from views of the lines (a "<br />" is five characters
// more than the line feed it stands for: room for eight is kept at once).
QString AuthorLineBreaks(const QString& html) {
    constexpr qsizetype RoomForBreaks = 40;
    const QStringView source(html);
    qsizetype end = source.indexOf(u'\n');
    if (end < 0)
        return html; // one line: nothing to decide
    QString text;
    text.reserve(html.size() + RoomForBreaks);
    QStringView previous = source.first(end);
    text += previous;
    int openPres = preBalance(previous);
    while (end >= 0) {
        const qsizetype start = end + 1;
        end = source.indexOf(u'\n', start);
        const QStringView line = source.mid(start, end < 0 ? -1 : end - start);
        const bool layout = openPres > 0 || endsWithBlockTag(previous) || startsWithBlockTag(line);
        text += layout ? QStringView(u"\n") : QStringView(u"<br />");
        text += line;
        openPres += preBalance(line);
        previous = line;
    }
    return text;
}

QString ExplanationText(const QString& html) {
    return QStringLiteral("<br />解析：") + AuthorLineBreaks(html);
}

void ToPageTexts(QuestionSet& shown) {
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
}

Bank WithPageTexts(Bank shown) {
    ToPageTexts(shown);
    return shown;
}
