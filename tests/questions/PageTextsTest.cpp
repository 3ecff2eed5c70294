// The texts the build stores: option letters, the explanation's own line, and
// the author's line breaks where a reader sees them.

#include "PageTexts.h"

#include <gtest/gtest.h>

TEST(PageTexts, AuthorLineBreaksShowWhereTheReaderSeesThem) {
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("一行"), QStringLiteral("一行")},
        {QStringLiteral("第一行\n第二行"), QStringLiteral("第一行<br />第二行")},
        // An empty line between paragraphs stays an empty line.
        {QStringLiteral("甲\n\n乙"), QStringLiteral("甲<br /><br />乙")},
        // Inside <pre> the break already shows.
        {QStringLiteral("程序：<pre>int a;\nint b;</pre>输出\n下一行"),
         QStringLiteral("程序：<pre>int a;\nint b;</pre>输出<br />下一行")},
        {QStringLiteral("<PRE>\nx\n</PRE>"), QStringLiteral("<PRE>\nx\n</PRE>")},
        // Next to a table, a list or a paragraph the break is only source layout.
        {QStringLiteral("如下表：\n<table>\n<tr><td>1</td></tr>\n</table>\n后文"),
         QStringLiteral("如下表：\n<table>\n<tr><td>1</td></tr>\n</table>\n后文")},
        {QStringLiteral("<p>甲</p>\n<ul>\n<li>一</li>\n</ul>"),
         QStringLiteral("<p>甲</p>\n<ul>\n<li>一</li>\n</ul>")},
        // A break the author marked already is not doubled; inline tags still break.
        {QStringLiteral("甲<br />\n乙"), QStringLiteral("甲<br />\n乙")},
        {QStringLiteral("<b>甲</b>\n<i>乙</i>"), QStringLiteral("<b>甲</b><br /><i>乙</i>")}};
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(AuthorLineBreaks(source), shown) << source.toStdString();
}

TEST(PageTexts, OptionsCarryTheirLettersAndExplanationsTheirLine) {
    EXPECT_EQ(LetteredOption(0, QStringLiteral("可行性")), QStringLiteral("A．可行性"));
    EXPECT_EQ(LetteredOption(7, QStringLiteral("<b>x</b>")), QStringLiteral("H．<b>x</b>"));
    EXPECT_EQ(ExplanationText(QStringLiteral("故选C。\nA错。")),
              QStringLiteral("<br />解析：故选C。<br />A错。"));
}

TEST(PageTexts, EveryShownTextOfABankIsConverted) {
    Bank bank;
    bank.types.push_back(
        {QStringLiteral("单选题"), 1, OptionStyle::Single, QStringLiteral("说明一\n说明二"), {}});
    bank.groups.push_back({1, QStringLiteral("材料一\n材料二"), 2, {}});
    BankQuestion q;
    q.text = QStringLiteral("题一\n题二");
    q.options = {QStringLiteral("甲\n乙"), QStringLiteral("丙")};
    q.answer = QStringLiteral("A");
    q.explanation = QStringLiteral("解释");
    bank.questions.push_back(q);
    const Bank shown = WithPageTexts(bank);
    EXPECT_EQ(shown.types[0].note, QStringLiteral("说明一<br />说明二"));
    EXPECT_EQ(shown.groups[0].text, QStringLiteral("材料一<br />材料二"));
    const BankQuestion& s = shown.questions[0];
    EXPECT_EQ(s.text, QStringLiteral("题一<br />题二"));
    EXPECT_EQ(s.options, (QStringList{QStringLiteral("A．甲<br />乙"), QStringLiteral("B．丙")}));
    EXPECT_EQ(s.answer, QStringLiteral("A"));
    EXPECT_EQ(s.explanation, QStringLiteral("<br />解析：解释"));
}
