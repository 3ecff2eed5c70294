/*
 * Builds the body of the appearance settings preview as HTML lines: a caption, a type explanation
 * and five sample single-answer questions, each followed by a toolbar. Write sends the shared
 * head, then the style, then these lines to the browser, and closes the document.
 */
#include "AppearancePreview.h"

#include "BrowserHost.h"
#include "StyleSheet.h"

#include <iterator>

namespace AppearancePreview {

namespace {

struct Sample {
    // Not the number shown: addSample prints the sample's position, so the sample with id 4
    // appears as question 2.
    int id; // the question's id number in the element ids
    const char16_t* title;
    const char16_t* options[5]; // A to E
};

// Five sample questions of the single-best-answer kind.
constexpr Sample Samples[] = {
    {1, u"我国的首都是（　）。", {u"上海", u"北京", u"广州", u"南京", u"西安"}},
    {4, u"北半球一年中白昼最长的节气是（　）。", {u"春分", u"夏至", u"秋分", u"冬至", u"立夏"}},
    {6, u"在一个标准大气压下，纯水的沸点约为（　）。", {u"50℃", u"80℃", u"90℃", u"100℃", u"120℃"}},
    {7, u"下列动物中，属于哺乳动物的是（　）。", {u"鲨鱼", u"鲸", u"企鹅", u"青蛙", u"鳄鱼"}},
    {8, u"太阳系中体积最大的行星是（　）。", {u"地球", u"火星", u"木星", u"土星", u"金星"}},
};

// The tag is left open so each use can add attributes before its ">".
const QString Table =
    QStringLiteral("<TABLE width=\"95%\" border=0 align=\"center\" cellPadding=0 cellSpacing=3");

QString optionLine(int id, int option, const char16_t* text) {
    const QChar letter(u'A' + option);
    // For id 4 and option 1 this gives a radio with id "ID_4_NoChildTable_0_1_Reply_B", the same
    // name without "_B", value "B" and the label "B．夏至".
    const QString reply = QStringLiteral("ID_%1_NoChildTable_0_1_Reply").arg(id);
    return QStringLiteral("<input type=\"radio\" id=\"%1_%2\" name=\"%1\" value=\"%2\"/>"
                          "<label for=\"%1_%2\">%2．%3</label>")
        .arg(reply, letter, QString::fromUtf16(text));
}

void addSample(QStringList& lines, int number, const Sample& sample) {
    lines << Table + QStringLiteral("><TR><TD class=\"TestMainTitle\"><SPAN "
                                    "id=\"ID_%1_NoChildTable_0_1_Color\">%2．%3</SPAN></TD></TR>")
                         .arg(sample.id)
                         .arg(number)
                         .arg(QString::fromUtf16(sample.title));
    for (int option = 0; option < 5; ++option) {
        // The first option opens the content row, the last closes the row and the table, and the
        // others end with a line break.
        const QString first =
            option == 0 ? QStringLiteral("<TR><TD class=\"TestContent\">") : QString();
        const QString end =
            option == 4 ? QStringLiteral("</TD></TR></TABLE>") : QStringLiteral("<br />");
        lines << first + optionLine(sample.id, option, sample.options[option]) + end;
    }
    // Every sample has the same toolbar, with the show-answer span of question 1.
    lines << Table + QStringLiteral(" id=\"ToolBar1\" class=\"TestToolBar\">")
          << QStringLiteral("<TR><TD><span id=\"ID_1_NoChildTable_0_1_ShowButton\" "
                            "class=\"ShowAnswer\">显示答案</span>&nbsp;")
          << QStringLiteral("<a><span class=\"ShowAnswer\">收藏本题</span></a>&nbsp;</TD></TR>"
                            "</TABLE>");
}

} // namespace

QStringList BodyLines() {
    QStringList lines = {
        QStringLiteral("</head>"),
        QStringLiteral("<body oncontextmenu=self.event.returnValue=false "
                       "onselectstart=\"return false\" class=\"TestBody\">"),
        Table + QStringLiteral(">"),
        QStringLiteral("<TR><TD width=\"77%\" align=\"center\" "
                       "class=\"TestCaption\">题目类型</TD></TR></TABLE>"),
        QStringLiteral("<div  class=\"MiddleFont\"  id=\"zoom\">"),
        QStringLiteral("<form name=\"form1\" method=\"post\" action=\"\">"),
        Table + QStringLiteral("><TR><TD class=\"TestStyleExplain\">A型题（单项最佳选择题）："
                               "每一道考题下面有A、B、C、D、E五个备选答案，"
                               "请从中选择一个最佳答案。</TD></TR></TABLE>")};
    for (int i = 0; i < int(std::size(Samples)); ++i)
        addSample(lines, i + 1, Samples[i]);
    lines << QStringLiteral("</form></div></body></html>");
    return lines;
}

void Write(TBrowserHost& browser) {
    // The head and style go first, because BodyLines begins with the closing head tag.
    WritePreviewHead(QStringLiteral("界面设置"), browser);
    WritePreviewStyle(browser);
    for (const QString& line : BodyLines())
        browser.WriteLine(line);
    // Ends the written document, so the page counts as loaded.
    browser.RunScript(QStringLiteral("document.close()"));
}

} // namespace AppearancePreview
