/*
 * Checks one text's markup with a stack of open tag names. Each tag found is read by the scanner
 * and matched against an allowed list. An opening tag is pushed, and a closing tag pops the top
 * when it matches.
 */
#include "MarkupCheck.h"

#include "MarkupScan.h"

#include <vector>

namespace {

bool isAllowedTag(QStringView name) {
    static const QLatin1String names[] = {
        QLatin1String("pre"),   QLatin1String("code"),  QLatin1String("br"),
        QLatin1String("p"),     QLatin1String("b"),     QLatin1String("strong"),
        QLatin1String("i"),     QLatin1String("em"),    QLatin1String("u"),
        QLatin1String("sub"),   QLatin1String("sup"),   QLatin1String("span"),
        QLatin1String("div"),   QLatin1String("table"), QLatin1String("thead"),
        QLatin1String("tbody"), QLatin1String("tr"),    QLatin1String("th"),
        QLatin1String("td"),    QLatin1String("ul"),    QLatin1String("ol"),
        QLatin1String("li")};
    return IsTagNamed(name, names);
}

} // namespace

// The open tags are views into the text; names compare without case.
QString CheckMarkup(const QString& html) {
    std::vector<QStringView> open;
    qsizetype at = 0;
    while (true) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), at);
        if (lt < 0)
            break;
        MarkupTag tag;
        if (!ReadMarkupTag(html, lt, tag))
            return QStringLiteral("未转义的“<”（程序文字中请写作 &lt;）：%1").arg(html.mid(lt, 20));
        if (!isAllowedTag(tag.name))
            return QStringLiteral("不允许的标记 <%1>（若是程序文字请写作 &lt;%1&gt;）")
                .arg(tag.name);
        // A br tag, or any tag whose rest ends in "/", never goes on the stack.
        const bool selfClosing = tag.name.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0 ||
                                 tag.rest.endsWith(QLatin1Char('/'));
        if (tag.closing) {
            // A closing tag must match the innermost open tag: in "<b><i>x</b></i>", the "</b>"
            // meets "i" on top and is reported.
            if (open.empty() || open.back().compare(tag.name, Qt::CaseInsensitive) != 0)
                return QStringLiteral("标记 </%1> 没有对应的开始标记")
                    .arg(tag.name.toString().toLower());
            open.pop_back();
        } else if (!selfClosing) {
            open.push_back(tag.name);
        }
        at = tag.end;
    }
    // Of several unclosed tags, the innermost is named.
    if (!open.empty())
        return QStringLiteral("标记 <%1> 没有结束").arg(open.back().toString().toLower());
    return {};
}
