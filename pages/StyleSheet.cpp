/*
 * Builds the stylesheet from 30 CSS rule templates whose ⟨name⟩ placeholders take the current
 * appearance settings. WriteMainStyleSheet expands every rule in order into the Main.css page file
 * and saves it, and EnsureMainStyleSheet does this only when that file has size zero. The
 * appearance preview writes to a browser instead: WritePreviewHead blanks it and writes the
 * document start lines, then WritePreviewStyle writes a style block of the first 29 rules, with
 * four of them swapped for preview forms.
 */
#include "StyleSheet.h"

#include "BrowserHost.h"
#include "Global.h"
#include "PageFile.h"
#include "ProgramFolders.h"
#include "QuestionPage.h"

#include <QFileInfo>
#include <QStringList>
#include <QStringView>
#include <iterator>
#include <utility>

namespace {

// The rules of Main.css in file order. ⟨name⟩ stands for the current text of that
// setting, inserted as it is.
constexpr QStringView Rules[] = {
    u"BODY{FONT-SIZE:⟨UIFontSize⟩;COLOR:⟨UIFontColor⟩;background-color:⟨UIBackColor⟩;LINE-HEIGHT:"
    u"⟨UILineSpacing⟩%; font-family:⟨UIFontName⟩,serif;margin:10px;  WORD-BREAK:break-all;}",
    u"img{vertical-align:middle;border:none;}",
    u"A{TEXT-DECORATION:none;}",
    u"A:link{COLOR:#000000;TEXT-DECORATION:none;}",
    u"A:visited{COLOR:#83006f;TEXT-DECORATION:none;}",
    u"A:hover{COLOR:#bc2931;}",
    u"A:active{COLOR:#bc2931;}",
    u"INPUT{cursor:hand;}",
    u"LABEL{cursor:hand;}",
    u".MainBody{cursor:default;background:url(../images/MainBackground.gif);}",
    u".TestInfoBody{background-color:⟨UIBackColor⟩;color:⟨UIFontColor⟩;font-size:⟨UIFontSize⟩;font-"
    u"family:\"⟨UIFontName⟩\",serif;LINE-HEIGHT:⟨UILineSpacing⟩%;}",
    u".TestResultBody{background-color:⟨UIBackColor⟩;color:⟨UIFontColor⟩;font-size:14px;font-"
    u"family:\"⟨UIFontName⟩\",serif;LINE-HEIGHT:⟨UILineSpacing⟩%;}",
    u".TestResultTitle{font-weight:bold;font-size:18pt;margin-top:10px;margin-bottom:16px;font-"
    u"family:\"⟨UIFontName⟩\", serif;color:⟨UIFontColor⟩;line-height:⟨UILineSpacing⟩%;}",
    u".SoftTitle{font-weight:bold;font-size:⟨UIFontSize⟩;margin-top:10px;margin-bottom:16px;font-"
    u"family:\"⟨UIFontName⟩\", serif;color:⟨UIFontColor⟩;line-height:⟨UILineSpacing⟩%;}",
    u".MenuTitle{font-weight:bold;font-size:18pt;margin:0px;}",
    u".TestCaption{font-weight:bold;font-size:⟨UIFontSize⟩;font-family:\"⟨UIFontName⟩\", "
    u"serif;LINE-HEIGHT:⟨UILineSpacing⟩%;text-align:center;margin-top:4px;margin-bottom:8px;}",
    u".TestStyleExplain{font-family:\"⟨UIFontName⟩\";FONT-SIZE:⟨UIFontSize⟩;}",
    u".TestBody{background-color:⟨UIBackColor⟩;color:⟨UIFontColor⟩;FONT-SIZE:⟨UIFontSize⟩;font-"
    u"family:\"⟨UIFontName⟩\",serif;LINE-HEIGHT:⟨UILineSpacing⟩%;}",
    u".TestMainTitle{font-family:\"⟨UIFontName⟩\";FONT-SIZE:⟨UIFontSize⟩;}",
    u".TestContent{font-family:\"⟨UIFontName⟩\";FONT-SIZE:⟨UIFontSize⟩;LINE-HEIGHT:⟨UILineSpacing⟩%"
    u";}",
    u".TestFG{background:url(../images/dot.gif) "
    u"repeat-x;margin-top:0px;margin-bottom:8px;height:1px;clear:both;font-size:1px;text-align:"
    u"center;}",
    u".TestToolBar{font-family:\"⟨UIFontName⟩\";font-size:⟨UIFontSize⟩;font-size:"
    u"⟨UIToolbarFontSize⟩;text-align:right;}",
    u".ShowAnswer{font-family:\"⟨UIFontName⟩\";color:#1F3A87;cursor:hand;font-size:12px;}",
    u".HideAnswer{}",
    u".FlatInput{color:#0560A6;border:#7F9DB9 1px solid;cursor:hand;}",
    u".table1{background-color:#eff8ff;color:#000000;border-left:#7F9DB9 1px "
    u"solid;border-right:#7F9DB9 1px solid;border-bottom:#7F9DB9 1px solid;cursor:hand;}",
    u".table2{background-color:#eff8ff;color:#000000;border-bottom:#7F9DB9 1px "
    u"solid;border-left:#7F9DB9 1px solid;cursor:hand;}",
    u".table3{font-weight:bold;background-color:#c9e9f9;color:#000000;border:#7F9DB9 1px "
    u"solid;cursor:hand;}",
    u".table4{font-weight:bold;background-color:#c9e9f9;color:#000000;border-bottom:#7F9DB9 1px "
    u"solid;border-top:#7F9DB9 1px solid;border-left:#7F9DB9 1px solid;cursor:hand;}",
    u".AnswerTable{font-size:⟨UIFontSize⟩;}",
};
// This pins the rule count, because PreviewRuleCount and the positions in PreviewOverrides depend
// on this order.
static_assert(std::size(Rules) == 30);

// The preview writes the first 29 rules, four of them in a form of their own.
constexpr int PreviewRuleCount = 29;
// One preview replacement: the 1-based position in Rules it takes the place of, and its template.
struct PreviewRule {
    int line; // from 1, as in Rules
    QStringView text;
};
constexpr PreviewRule PreviewOverrides[] = {
    {16,
     u".TestCaption{font-weight:bold;font-size:⟨UIFontSize⟩;font-family:⟨UIFontName⟩, "
     u"serif;LINE-HEIGHT:⟨UILineSpacing⟩%;text-align:center;margin-top:4px;margin-bottom:8px;}"},
    {18,
     u".TestBody{font-family:\"⟨UIFontName⟩\";background-color:⟨UIBackColor⟩;color:⟨UIFontColor⟩;"
     u"FONT-SIZE:⟨UIFontSize⟩;font-family:c,serif;LINE-HEIGHT:⟨UILineSpacing⟩%;}"},
    {22,
     u".TestToolBar{font-family:\"⟨UIFontName⟩\";font-size:⟨UIToolbarFontSize⟩;text-align:right;}"},
    {23, u".ShowAnswer{font-family:\"⟨UIFontName⟩\";color:#1F3A87;cursor:hand;FONT-SIZE:12px;}"},
};

// Returns a reference to the global setting, so expand uses the value as it is at call time. An
// unknown name trips the assertion in debug builds and otherwise yields the static default
// QString.
const QString& setting(QStringView name) {
    static const QString none;
    const std::pair<QStringView, const QString*> settings[] = {
        {u"UIFontName", &UIFontName},
        {u"UIFontSize", &UIFontSize},
        {u"UIToolbarFontSize", &UIToolbarFontSize},
        {u"UIFontColor", &UIFontColor},
        {u"UIBackColor", &UIBackColor},
        {u"UILineSpacing", &UILineSpacing}};
    for (const auto& [key, value] : settings)
        if (key == name)
            return *value;
    Q_ASSERT_X(false, "setting", "unknown setting in a stylesheet rule");
    return none;
}

// The rule with every ⟨name⟩ replaced in one pass, so a setting that holds
// such a text stays as it is.
QString expand(QStringView rule) {
    QString text;
    qsizetype from = 0;
    // Each ⟨ found from `from` on is paired with the next ⟩, so every template must close each ⟨.
    // For "A⟨UIFontSize⟩B" with UIFontSize "12px": open=1, close=12, the name is mid(2, 10), text
    // becomes "A12px", from=13, and the tail adds "B".
    for (qsizetype open; (open = rule.indexOf(u'⟨', from)) >= 0;) {
        const qsizetype close = rule.indexOf(u'⟩', open);
        text += rule.mid(from, open - from);
        text += setting(rule.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    text += rule.mid(from);
    return text;
}

QStringView previewRule(int line) {
    for (const PreviewRule& rule : PreviewOverrides)
        if (rule.line == line)
            return rule.text;
    return Rules[line - 1];
}

} // namespace

void WriteMainStyleSheet() {
    TPageFile file(StyleSheetPath(), PageEscape::Css);
    for (const QStringView rule : Rules)
        file.Line(expand(rule));
    file.Save();
}

void EnsureMainStyleSheet() {
    // QFileInfo reports size 0 for a missing file too, so this one test covers both cases. A file
    // with content is left as it is, even when the settings have changed.
    if (QFileInfo(StyleSheetPath()).size() == 0)
        WriteMainStyleSheet();
}

void WritePreviewHead(const QString& title, TBrowserHost& browser) {
    // Starting from about:blank means the lines written next begin a fresh document instead of
    // adding to what the browser showed.
    browser.Navigate(QStringLiteral("about:blank"));
    for (const QString& line : DocumentStartLines(title))
        browser.WriteLine(line);
}

void WritePreviewStyle(TBrowserHost& browser) {
    browser.WriteLine(QStringLiteral("<STYLE TYPE=\"text/css\">"));
    // Only positions 1 to 29 are written, so .AnswerTable, the 30th rule, never appears in the
    // preview.
    for (int line = 1; line <= PreviewRuleCount; ++line)
        browser.WriteLine(expand(previewRule(line)));
    browser.WriteLine(QStringLiteral("</STYLE>"));
}
