/*
 * Checks that an HTML fragment uses only the tags in allowedTags and nests them properly,
 * returning an empty string on success or a message about the first problem. It walks from one "<"
 * to the next, requires a whole tag to match at that spot, checks its name, then pushes opening
 * tags on a stack and pops them on closing tags.
 */
#include "MarkupCheck.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QSet<QString>& allowedTags() {
    static const QSet<QString> tags = {
        QStringLiteral("pre"),   QStringLiteral("code"),  QStringLiteral("br"),
        QStringLiteral("p"),     QStringLiteral("b"),     QStringLiteral("strong"),
        QStringLiteral("i"),     QStringLiteral("em"),    QStringLiteral("u"),
        QStringLiteral("sub"),   QStringLiteral("sup"),   QStringLiteral("span"),
        QStringLiteral("div"),   QStringLiteral("table"), QStringLiteral("thead"),
        QStringLiteral("tbody"), QStringLiteral("tr"),    QStringLiteral("th"),
        QStringLiteral("td"),    QStringLiteral("ul"),    QStringLiteral("ol"),
        QStringLiteral("li")};
    return tags;
}

} // namespace

QString CheckMarkup(const QString& html) {
    // Captures the optional slash, the tag name and the rest; the rest cannot contain "<" or ">".
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)([^<>]*)>)"));
    QStringList open;
    qsizetype at = 0;
    while (true) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), at);
        if (lt < 0)
            break;
        // The anchor option requires the match to start exactly at the "<", so "a < b" fails here
        // and is reported with the 20 characters from the "<".
        const QRegularExpressionMatch m = tag.match(html, lt, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return QStringLiteral("未转义的“<”（程序文字中请写作 &lt;）：%1").arg(html.mid(lt, 20));
        // Lowercased so that "<B>" and "</b>" pair up.
        const QString name = m.captured(2).toLower();
        if (!allowedTags().contains(name))
            return QStringLiteral("不允许的标记 <%1>（若是程序文字请写作 &lt;%1&gt;）")
                .arg(m.captured(2));
        const bool closing = !m.captured(1).isEmpty();
        // br never needs closing; other tags only when written with a trailing slash, as in
        // "<span/>". A "</br>" takes the closing branch and is reported, since br is never pushed.
        const bool selfClosing =
            name == QStringLiteral("br") || m.captured(3).endsWith(QLatin1Char('/'));
        // A closing tag must match the innermost open one: "<b><i></b>" fails at "</b>" because
        // "i" is still open.
        if (closing) {
            if (open.isEmpty() || open.last() != name)
                return QStringLiteral("标记 </%1> 没有对应的开始标记").arg(name);
            open.removeLast();
        } else if (!selfClosing) {
            open << name;
        }
        at = m.capturedEnd();
    }
    // Reports the innermost tag still open at the end.
    if (!open.isEmpty())
        return QStringLiteral("标记 <%1> 没有结束").arg(open.last());
    return {};
}
