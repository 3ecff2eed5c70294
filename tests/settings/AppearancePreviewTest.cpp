// The sample paper of the appearance preview: its lines, and the page a real
// browser builds from them.

#include "AppearancePreview.h"
#include "BrowserHost.h"
#include "SettingsTest.h"

#include <QWidget>

namespace {

// The tag is left open so callers can append ">" or further attributes, such as the toolbar's id
// and class.
const QString Table =
    QStringLiteral("<TABLE width=\"95%\" border=0 align=\"center\" cellPadding=0 cellSpacing=3");

// Builds the start of one radio button and its label, up to the option letter. Example: reply(6,
// u'B') gives id ID_6_NoChildTable_0_1_Reply_B, name ID_6_NoChildTable_0_1_Reply, value B and
// label text "B．". Expected lines are matched with startsWith because the option text follows.
QString reply(int id, QChar letter) {
    return QStringLiteral("<input type=\"radio\" id=\"ID_%1_NoChildTable_0_1_Reply_%2\" "
                          "name=\"ID_%1_NoChildTable_0_1_Reply\" value=\"%2\"/><label "
                          "for=\"ID_%1_NoChildTable_0_1_Reply_%2\">%2．")
        .arg(id)
        .arg(letter);
}

using PreviewTest = SettingsTest;

} // namespace

TEST(PreviewLines, FrameTheFiveSamplesAsAQuestionPageDoes) {
    const QStringList lines = AppearancePreview::BodyLines();
    // Six fixed head lines and the explanation line make 7, then five samples of 9 lines each and
    // one closing line: 7 + 45 + 1 = 53.
    ASSERT_EQ(lines.size(), 7 + 5 * 9 + 1);
    EXPECT_EQ(lines.mid(0, 6),
              (QStringList{QStringLiteral("</head>"),
                           QStringLiteral("<body oncontextmenu=self.event.returnValue=false "
                                          "onselectstart=\"return false\" class=\"TestBody\">"),
                           Table + QStringLiteral(">"),
                           QStringLiteral("<TR><TD width=\"77%\" align=\"center\" "
                                          "class=\"TestCaption\">题目类型</TD></TR></TABLE>"),
                           QStringLiteral("<div  class=\"MiddleFont\"  id=\"zoom\">"),
                           QStringLiteral("<form name=\"form1\" method=\"post\" action=\"\">")}));
    EXPECT_TRUE(
        lines[6].startsWith(Table + QStringLiteral("><TR><TD class=\"TestStyleExplain\">")));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("</TD></TR></TABLE>")));
    EXPECT_EQ(lines.last(), QStringLiteral("</form></div></body></html>"));

    // The question ids of the five samples in page order; each sample is numbered n + 1, from 1．
    // to 5．
    const int ids[] = {1, 4, 6, 7, 8};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const QStringList sample = lines.mid(7 + 9 * n, 9);
        EXPECT_TRUE(
            sample[0].startsWith(Table + QStringLiteral("><TR><TD class=\"TestMainTitle\"><SPAN "
                                                        "id=\"ID_%1_NoChildTable_0_1_Color\">%2．")
                                             .arg(ids[n])
                                             .arg(n + 1)));
        EXPECT_TRUE(sample[0].endsWith(QStringLiteral("</SPAN></TD></TR>")));
        // sample[1] opens the content cell together with option A, and sample[2] to sample[5] hold
        // options B to E.
        EXPECT_TRUE(sample[1].startsWith(QStringLiteral("<TR><TD class=\"TestContent\">") +
                                         reply(ids[n], u'A')));
        for (int option = 1; option < 5; ++option)
            EXPECT_TRUE(sample[1 + option].startsWith(reply(ids[n], QChar(u'A' + option))));
        // Only options A to D end with a line break; option E, in sample[5], closes the content
        // table instead.
        for (int option = 0; option < 4; ++option)
            EXPECT_TRUE(sample[1 + option].endsWith(QStringLiteral("</label><br />")));
        EXPECT_TRUE(sample[5].endsWith(QStringLiteral("</label></TD></TR></TABLE>")));
        // The three toolbar lines are the same for every sample, including the ShowButton id of
        // question 1 whatever ids[n] is.
        EXPECT_EQ(
            sample.mid(6),
            (QStringList{Table + QStringLiteral(" id=\"ToolBar1\" class=\"TestToolBar\">"),
                         QStringLiteral("<TR><TD><span id=\"ID_1_NoChildTable_0_1_ShowButton\""
                                        " class=\"ShowAnswer\">显示答案</span>&nbsp;"),
                         QStringLiteral("<a><span class=\"ShowAnswer\">收藏本题</span></a>"
                                        "&nbsp;</TD></TR></TABLE>")}));
    }
}

// The page as the browser builds it: the head and style of the current values,
// five questions of five options, no script, no context menu, no selection.
TEST_F(PreviewTest, BrowserShowsTheSamplePaper) {
    QWidget place;
    // The browser host is given a parent widget to live in; the page is written straight into it,
    // with no file in between.
    TBrowserHost browser(&place);
    AppearancePreview::Write(browser);
    // Every script result is turned into a string, so counts are compared as text, such as "25".
    const auto value = [&browser](const QString& statement) {
        return browser.RunScript(statement).toString();
    };
    EXPECT_EQ(value(QStringLiteral("document.title")), QStringLiteral("界面设置"));
    EXPECT_EQ(value(QStringLiteral("document.readyState")), QStringLiteral("complete"));
    EXPECT_EQ(value(QStringLiteral("document.styleSheets[0].cssRules.length")),
              QStringLiteral("29"));
    EXPECT_EQ(value(QStringLiteral("document.body.className")), QStringLiteral("TestBody"));
    EXPECT_EQ(value(QStringLiteral("document.querySelector('.TestCaption').textContent")),
              QStringLiteral("题目类型"));
    EXPECT_TRUE(value(QStringLiteral("document.querySelector('.TestStyleExplain').textContent"))
                    .contains(QStringLiteral("最佳答案")));
    EXPECT_EQ(value(QStringLiteral("Array.from(document.querySelectorAll('.TestMainTitle span'),"
                                   " e => e.id + ' ' + e.textContent.slice(0, 2)).join('|')")),
              QStringLiteral("ID_1_NoChildTable_0_1_Color 1．|ID_4_NoChildTable_0_1_Color 2．|"
                             "ID_6_NoChildTable_0_1_Color 3．|ID_7_NoChildTable_0_1_Color 4．|"
                             "ID_8_NoChildTable_0_1_Color 5．"));
    // The third sample, question 6, offers its options in the order A to E.
    EXPECT_EQ(value(QStringLiteral("Array.from(document.getElementsByName("
                                   "'ID_6_NoChildTable_0_1_Reply'), e => e.value).join('')")),
              QStringLiteral("ABCDE"));
    // 5 questions × 5 options = 25 radio buttons, and as many labels.
    EXPECT_EQ(value(QStringLiteral("document.querySelectorAll('input[type=radio]').length")),
              QStringLiteral("25"));
    EXPECT_EQ(value(QStringLiteral("document.querySelectorAll('label').length")),
              QStringLiteral("25"));
    // All five toolbars reuse the same id, so the selector matches 5 elements.
    EXPECT_EQ(value(QStringLiteral("document.querySelectorAll("
                                   "'#ID_1_NoChildTable_0_1_ShowButton').length")),
              QStringLiteral("5"));
    EXPECT_EQ(value(QStringLiteral("document.querySelectorAll('.TestToolBar').length")),
              QStringLiteral("5"));
    // The body's handlers are attributes, not script elements, so the page has no scripts; the
    // attribute text is checked on its own below.
    EXPECT_EQ(value(QStringLiteral("document.scripts.length")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("document.body.getAttribute('onselectstart')")),
              QStringLiteral("return false"));
    EXPECT_EQ(value(QStringLiteral("document.body.getAttribute('oncontextmenu')")),
              QStringLiteral("self.event.returnValue=false"));
    // Each label belongs to its radio button.
    EXPECT_EQ(value(QStringLiteral("Array.from(document.querySelectorAll('label')).every("
                                   "l => l.control && l.control.value === l.textContent[0])")),
              QStringLiteral("true"));
}
