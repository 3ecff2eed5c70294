// The appearance preview written into a real browser: the head lines, then the
// style block, read back from the document the browser built.

#include "BrowserHost.h"
#include "Global.h"
#include "PaperState.h"
#include "StyleSheet.h"
#include "StyleSheetFixture.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PreviewTest : public ::testing::Test {
protected:
    PaperStateGuard paper_;

    void SetUp() override { UseExampleSettings(); }

    QString text(const QString& statement) { return host_.RunScript(statement).toString(); }

    // The rules of the document's style blocks, one per line written.
    QStringList styleRules() {
        QStringList lines = text(QStringLiteral("document.querySelector('style').textContent"))
                                .split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), QString()); // the line break after the opening tag
        EXPECT_EQ(lines.last(), QString());  // the one after the last rule
        return lines.mid(1, lines.size() - 2);
    }

    QWidget place_;
    TBrowserHost host_{&place_};
};

} // namespace

TEST_F(PreviewTest, HeadLinesAndStyleBlockBuildTheDocumentHead) {
    WritePreviewHead(QStringLiteral("界面设置"), host_);
    WritePreviewStyle(host_);
    EXPECT_EQ(text(QStringLiteral("document.documentElement.getAttribute('xmlns')")),
              QStringLiteral("http://www.w3.org/1999/xhtml"));
    EXPECT_EQ(text(QStringLiteral("document.title")), QStringLiteral("界面设置"));
    EXPECT_EQ(text(QStringLiteral("Array.from(document.head.children, e => e.tagName + ' ' + "
                                  "(e.getAttribute('http-equiv') || '') + ' ' + "
                                  "(e.getAttribute('content') || e.getAttribute('type') || ''))"
                                  ".join('|')")),
              QStringLiteral("META Content-Type text/html; charset=gb2312|META MSThemeCompatible "
                             "yes|TITLE  |STYLE  text/css"));
    EXPECT_EQ(styleRules(), ExamplePreviewRules());
    EXPECT_EQ(text(QStringLiteral("document.styleSheets[0].cssRules.length")).toInt(), 29);
}

// The rules take effect: the caption and body classes, the toolbar with its own size.
TEST_F(PreviewTest, RulesApplyToTheSampleBody) {
    WritePreviewHead(QStringLiteral("界面设置"), host_);
    WritePreviewStyle(host_);
    host_.WriteLine(QStringLiteral("</head><body class=\"TestBody\"><span id=\"c\" "
                                   "class=\"TestContent\">内容</span><table class=\"TestToolBar\" "
                                   "id=\"t\"><tr><td>工具</td></tr></table></body></html>"));
    const std::pair<QString, QString> computed[] = {
        {QStringLiteral("getComputedStyle(document.getElementById('c')).fontSize"),
         QStringLiteral("14px")},
        {QStringLiteral("getComputedStyle(document.getElementById('c')).lineHeight"),
         QStringLiteral("19.6px")},
        {QStringLiteral("getComputedStyle(document.getElementById('t')).fontSize"),
         QStringLiteral("12px")},
        {QStringLiteral("getComputedStyle(document.body).backgroundColor"),
         QStringLiteral("rgb(200, 237, 204)")},
        {QStringLiteral("getComputedStyle(document.body).fontFamily"), QStringLiteral("c, serif")}};
    for (const auto& [statement, value] : computed)
        EXPECT_EQ(text(statement), value) << statement.toStdString();
}

// Each preview starts from a blank document with the settings of that moment.
TEST_F(PreviewTest, RewritingStartsAfreshWithTheNewSettings) {
    WritePreviewHead(QStringLiteral("界面设置"), host_);
    WritePreviewStyle(host_);
    UIFontSize = QStringLiteral("20px");
    UILineSpacing.clear();
    WritePreviewHead(QStringLiteral("第二次"), host_);
    WritePreviewStyle(host_);
    EXPECT_EQ(text(QStringLiteral("document.title")), QStringLiteral("第二次"));
    EXPECT_EQ(text(QStringLiteral("document.querySelectorAll('style').length")).toInt(), 1);
    const QStringList rules = styleRules();
    ASSERT_EQ(rules.size(), 29);
    EXPECT_EQ(rules[19],
              QStringLiteral(".TestContent{font-family:\"宋体\";FONT-SIZE:20px;LINE-HEIGHT:%;}"));
}
