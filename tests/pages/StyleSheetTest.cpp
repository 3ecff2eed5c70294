// The stylesheet file: its 30 rules from the appearance settings, in code page 936.

#include "StyleSheet.h"
#include "BankReader.h"
#include "Global.h"
#include "PageError.h"
#include "PaperState.h"
#include "StyleSheetFixture.h"
#include "TestBank.h"

#include <QDir>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each element is one expected line of css/Main.css, in file order, with the example settings
// filled in: 14px for the font size, #000000 for the text colour, #C8EDCC for the background, 140%
// for the line height and 宋体 for the font. The tests compare the decoded file with this list
// element by element, so inserting, dropping or reordering a rule here changes which line each
// later rule is checked against.
QStringList ExampleRules() {
    return {
        QStringLiteral("BODY{FONT-SIZE:14px;COLOR:#000000;background-color:#C8EDCC;LINE-HEIGHT:140%"
                       "; font-family:宋体,serif;margin:10px;  WORD-BREAK:break-all;}"),
        QStringLiteral("img{vertical-align:middle;border:none;}"),
        QStringLiteral("A{TEXT-DECORATION:none;}"),
        QStringLiteral("A:link{COLOR:#000000;TEXT-DECORATION:none;}"),
        QStringLiteral("A:visited{COLOR:#83006f;TEXT-DECORATION:none;}"),
        QStringLiteral("A:hover{COLOR:#bc2931;}"),
        QStringLiteral("A:active{COLOR:#bc2931;}"),
        QStringLiteral("INPUT{cursor:hand;}"),
        QStringLiteral("LABEL{cursor:hand;}"),
        QStringLiteral(".MainBody{cursor:default;background:url(../images/MainBackground.gif);}"),
        QStringLiteral(".TestInfoBody{background-color:#C8EDCC;color:#000000;font-size:14px;font-"
                       "family:\"宋体\",serif;LINE-HEIGHT:140%;}"),
        QStringLiteral(".TestResultBody{background-color:#C8EDCC;color:#000000;font-size:14px;font-"
                       "family:\"宋体\",serif;LINE-HEIGHT:140%;}"),
        QStringLiteral(".TestResultTitle{font-weight:bold;font-size:18pt;margin-top:10px;margin-"
                       "bottom:16px;font-family:\"宋体\", serif;color:#000000;line-height:140%;}"),
        QStringLiteral(".SoftTitle{font-weight:bold;font-size:14px;margin-top:10px;margin-bottom:"
                       "16px;font-family:\"宋体\", serif;color:#000000;line-height:140%;}"),
        QStringLiteral(".MenuTitle{font-weight:bold;font-size:18pt;margin:0px;}"),
        QStringLiteral(
            ".TestCaption{font-weight:bold;font-size:14px;font-family:\"宋体\", "
            "serif;LINE-HEIGHT:140%;text-align:center;margin-top:4px;margin-bottom:8px;}"),
        QStringLiteral(".TestStyleExplain{font-family:\"宋体\";FONT-SIZE:14px;}"),
        QStringLiteral(".TestBody{background-color:#C8EDCC;color:#000000;FONT-SIZE:14px;font-"
                       "family:\"宋体\",serif;LINE-HEIGHT:140%;}"),
        QStringLiteral(".TestMainTitle{font-family:\"宋体\";FONT-SIZE:14px;}"),
        QStringLiteral(".TestContent{font-family:\"宋体\";FONT-SIZE:14px;LINE-HEIGHT:140%;}"),
        QStringLiteral(".TestFG{background:url(../images/dot.gif) "
                       "repeat-x;margin-top:0px;margin-bottom:8px;height:1px;clear:both;font-size:"
                       "1px;text-align:center;}"),
        QStringLiteral(
            ".TestToolBar{font-family:\"宋体\";font-size:14px;font-size:12px;text-align:right;}"),
        QStringLiteral(
            ".ShowAnswer{font-family:\"宋体\";color:#1F3A87;cursor:hand;font-size:12px;}"),
        QStringLiteral(".HideAnswer{}"),
        QStringLiteral(".FlatInput{color:#0560A6;border:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(
            ".table1{background-color:#eff8ff;color:#000000;border-left:#7F9DB9 1px "
            "solid;border-right:#7F9DB9 1px solid;border-bottom:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(".table2{background-color:#eff8ff;color:#000000;border-bottom:#7F9DB9 1px "
                       "solid;border-left:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(".table3{font-weight:bold;background-color:#c9e9f9;color:#000000;border:#"
                       "7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(
            ".table4{font-weight:bold;background-color:#c9e9f9;color:#000000;border-bottom:#7F9DB9 "
            "1px solid;border-top:#7F9DB9 1px solid;border-left:#7F9DB9 1px solid;cursor:hand;}"),
        QStringLiteral(".AnswerTable{font-size:14px;}"),
    };
}

// The preview's rules are Main.css's rules with the last one dropped and four lines replaced. Each
// replacement is keyed by its 1-based line in the file. For example, key 16 replaces the
// .TestCaption rule with one that writes the font name without quotes, and key 22 replaces the
// .TestToolBar rule with one that keeps only the 12px toolbar size.
QStringList ExamplePreviewRules() {
    QStringList rules = ExampleRules().mid(0, 29);
    const std::pair<int, QString> overrides[] = {
        {16, QStringLiteral(
                 ".TestCaption{font-weight:bold;font-size:14px;font-family:宋体, "
                 "serif;LINE-HEIGHT:140%;text-align:center;margin-top:4px;margin-bottom:8px;}")},
        {18, QStringLiteral(".TestBody{font-family:\"宋体\";background-color:#C8EDCC;color:#000000;"
                            "FONT-SIZE:14px;font-family:c,serif;LINE-HEIGHT:140%;}")},
        {22, QStringLiteral(".TestToolBar{font-family:\"宋体\";font-size:12px;text-align:right;}")},
        {23, QStringLiteral(
                 ".ShowAnswer{font-family:\"宋体\";color:#1F3A87;cursor:hand;FONT-SIZE:12px;}")},
    };
    // The keys are 1-based line numbers, so each key is shifted to an index. For example, key 18
    // overwrites rules[17], the .TestBody rule.
    for (const auto& [line, text] : overrides)
        rules[line - 1] = text;
    return rules;
}

// These are the six global settings the stylesheet is written from. The line spacing is stored as
// a bare number, and the rules add the percent sign after it, so "140" appears as
// "LINE-HEIGHT:140%".
void UseExampleSettings() {
    UIFontName = QStringLiteral("宋体");
    UIFontSize = QStringLiteral("14px");
    UIToolbarFontSize = QStringLiteral("12px");
    UIFontColor = QStringLiteral("#000000");
    UIBackColor = QStringLiteral("#C8EDCC");
    UILineSpacing = QStringLiteral("140");
}

namespace {

// Each test gets its own temporary program folder that holds an empty css subfolder, with the
// example settings applied. Members are constructed in declaration order and destroyed in reverse,
// so paper_ exists before dir_ and outlives it.
class StyleSheetTest : public ::testing::Test {
protected:
    PaperStateGuard paper_;

    void SetUp() override {
        // The css folder has to exist before the stylesheet is written; the MissingFolder test
        // shows that the write fails without it. dir_ is already constructed here, because SetUp
        // runs after the fixture's constructor, even though dir_ is declared last.
        QDir(dir_.path()).mkpath(QStringLiteral("css"));
        // Pointing the program folder at the temporary directory makes WriteMainStyleSheet write
        // the same file that path() names.
        SetProgramFolder(dir_.path());
        UseExampleSettings();
    }

    QString path() const { return dir_.path() + QStringLiteral("/css/Main.css"); }
    QByteArray bytes() const { return ReadAll(path()); }

    // The file's bytes are decoded by GbkLines, so the lines can be compared with ExampleRules as
    // text.
    QStringList lines() const { return GbkLines(bytes()); }

    QTemporaryDir dir_;
};

} // namespace

// The file is first filled with a longer text. If the writer did not truncate the file, the
// leftover bytes would add to or change the last line, and the comparison below would fail.
TEST_F(StyleSheetTest, WritesThirtyRulesFromTheSettings) {
    WriteAll(path(), "an older stylesheet that was longer than the new one");
    WriteMainStyleSheet();
    EXPECT_EQ(lines(), ExampleRules());
    // Checking both counts at 30 shows that each of the 30 lines ends in CR LF and that no bare LF
    // appears anywhere in the file.
    EXPECT_EQ(bytes().count("\r\n"), 30);
    EXPECT_EQ(bytes().count("\n"), 30);
}

// An empty line spacing is substituted as it stands, so "140%" becomes just "%". In the example
// rules LINE-HEIGHT appears eight times: in BODY, .TestInfoBody, .TestResultBody,
// .TestResultTitle, .SoftTitle, .TestCaption, .TestBody and .TestContent.
TEST_F(StyleSheetTest, EmptyLineSpacingLeavesThePercentSign) {
    UILineSpacing.clear();
    WriteMainStyleSheet();
    const QString text = lines().join(QLatin1Char('\n'));
    // The search ignores case because two of the rules write line-height in lower case. Since both
    // counts are 8, every LINE-HEIGHT in the file is left empty.
    EXPECT_EQ(text.count(QStringLiteral("LINE-HEIGHT:%;"), Qt::CaseInsensitive), 8);
    EXPECT_EQ(text.count(QStringLiteral("LINE-HEIGHT:"), Qt::CaseInsensitive), 8);
    EXPECT_EQ(lines()[0],
              QStringLiteral("BODY{FONT-SIZE:14px;COLOR:#000000;background-color:#C8EDCC;"
                             "LINE-HEIGHT:%; font-family:宋体,serif;margin:10px;  "
                             "WORD-BREAK:break-all;}"));
}

// Settings are written as they are, in code page 936; what it cannot hold
// becomes a CSS escape, which the space after it ends.
TEST_F(StyleSheetTest, FontNameInGbkOrEscaped) {
    // Each case pairs a font name with the bytes expected in the file. The first two names are
    // expected as their code page 936 bytes, and a Latin name is written unchanged. A character
    // that code page 936 cannot hold becomes a backslash with its hex code, for example the emoji
    // becomes "\1F600 ". The last case shows that a name spelled like a setting is written as
    // text, not replaced by the font size.
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("宋体"), "font-family:\xCB\xCE\xCC\xE5,serif;"},
        {QStringLiteral("微软雅黑"), "font-family:\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA,serif;"},
        {QStringLiteral("Noto Serif CJK SC"), "font-family:Noto Serif CJK SC,serif;"},
        {QStringLiteral("字😀"), "font-family:\xD7\xD6\\1F600 ,serif;"},
        {QStringLiteral("\u00A0x"), "font-family:\\A0 x,serif;"},
        {QStringLiteral("⟨UIFontSize⟩"), "font-family:\\27E8 UIFontSize\\27E9 ,serif;"}};
    for (const auto& [name, expected] : cases) {
        UIFontName = name;
        WriteMainStyleSheet();
        // The check uses contains, so only the font-family declaration is tested. On failure the
        // message shows the first 200 bytes of the file.
        EXPECT_TRUE(bytes().contains(expected)) << bytes().left(200).toStdString();
    }
}

// With the css folder removed, writing must throw a PageError whose message names Main.css. Any
// other exception type escapes the catch and fails the test.
TEST_F(StyleSheetTest, MissingFolderRaisesAndWritesNothing) {
    ASSERT_TRUE(QDir(dir_.path() + QStringLiteral("/css")).removeRecursively());
    try {
        WriteMainStyleSheet();
        // This line is reached only if WriteMainStyleSheet returns without throwing.
        FAIL() << "no error";
    } catch (const PageError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("Main.css")));
    }
    // The writer must not create the missing folder while it fails.
    EXPECT_FALSE(QDir(dir_.path() + QStringLiteral("/css")).exists());
}

// css/Main.css ships as the writer writes it from the parameters of the shipped bank.
TEST_F(StyleSheetTest, ShippedStyleSheetIsWrittenFromTheShippedParameters) {
    // The bank is read from the source tree. Any read error stops the test, since the settings
    // would then come from an incomplete bank.
    BankErrors errors;
    const Bank bank = ReadBank(QStringLiteral(TIKORA_SOURCE_DIR "/bank"), errors);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    // Each entry pairs a parameter key of the bank with the global setting it fills.
    const std::pair<QString, QString*> settings[] = {
        {QStringLiteral("字体"), &UIFontName},
        {QStringLiteral("字号"), &UIFontSize},
        {QStringLiteral("工具栏字号"), &UIToolbarFontSize},
        {QStringLiteral("颜色"), &UIFontColor},
        {QStringLiteral("背景色"), &UIBackColor},
        {QStringLiteral("行间距"), &UILineSpacing}};
    for (const auto& [key, setting] : settings) {
        // Each setting is cleared first, so a key missing from the bank leaves it empty and the
        // check below names that key. If a key appears twice, the last value wins, because the
        // loop does not stop at the first match.
        setting->clear();
        for (const BankParameter& parameter : bank.parameters)
            if (parameter.key == key)
                *setting = parameter.value;
        EXPECT_FALSE(setting->isEmpty()) << key.toStdString();
    }
    WriteMainStyleSheet();
    // The bytes must match the shipped css/Main.css exactly, including the encoding and the line
    // ends.
    EXPECT_EQ(bytes(), ReadAll(QStringLiteral(TIKORA_SOURCE_DIR "/css/Main.css")));
}
