// Fill-in keys: which keys can be compared, and what typed text answers them.

#include "FillInKey.h"

#include <gtest/gtest.h>

TEST(FillInKey, OnlyShortSingleLineKeysAreCompared) {
    EXPECT_EQ(FillInKey::Blanks(QStringLiteral("空间")), QStringList{QStringLiteral("空间")});
    EXPECT_EQ(FillInKey::Blanks(QStringLiteral("编译；连接")),
              QStringList({QStringLiteral("编译"), QStringLiteral("连接")}));
    // Markup and character references of the bank give the visible text.
    EXPECT_EQ(FillInKey::Blanks(QStringLiteral("i &lt;= 100")),
              QStringList{QStringLiteral("i<=100")});
    EXPECT_EQ(FillInKey::Blanks(QStringLiteral("O(nlog<sub>2</sub>n)")),
              QStringList{QStringLiteral("O(nlog2n)")});
    EXPECT_FALSE(FillInKey::Blanks(QString()));
    EXPECT_FALSE(FillInKey::Blanks(QStringLiteral("第一行<br>第二行")));
    EXPECT_FALSE(FillInKey::Blanks(QString(FillInKey::MaxBlankLength + 1, QChar(u'字'))));
    EXPECT_FALSE(FillInKey::Blanks(QStringLiteral("甲；；乙")));
}

// A key in plain words gives the blanks the HTML parser gives it: an empty
// element after it makes it markup, which only the parser reads.
TEST(FillInKey, PlainKeysGiveTheBlanksOfTheirMarkup) {
    const char16_t* const keys[] = {
        u"空间",           u"n(n-1)/2",       u"支撑软件（又称工具软件）",
        u"１２３；ａｂｃ", u"\"x\" 'y'",      u"a;b；c",
        u"—…·、。",        u"软\u00ADhyphen", u"零\u200B宽",
        u"\u3000前空",     u"尾空 ",          u"A>B",
        u"i&lt;j",         u"甲  乙",         u"😀笑",
        u"\uFEFF标记",     u"C++；Java；C#",  u"",
        u"\t制表"};
    for (const char16_t* key : keys) {
        const QString text = QString::fromUtf16(key);
        EXPECT_EQ(FillInKey::Blanks(text),
                  FillInKey::Blanks(text + QStringLiteral("<span></span>")))
            << text.toStdString();
    }
}

TEST(FillInKey, TypedTextIsComparedWithoutWidthAndExtraBlanks) {
    const struct {
        const char* key;
        const char* typed;
        bool right;
    } cases[] = {
        {"9", "9", true},
        {"9", "９", true},         // full-width digit
        {"55", "　５５　 ", true}, // full-width blanks around
        {"55", "5 5", false},      // a blank between digits counts
        {"55", "56", false},
        {"n(n-1)/2", " n ( n - 1 ) / 2 ", true},
        {"n(n-1)/2", "ｎ（ｎ－１）／２", true},
        {"20 10 5", "20   10  5", true},
        {"20 10 5", "20105", false},
        {"先进先出", "先进 先出", true},
        {"List&lt;double&gt; lst;", "List<double>  lst ;", true},
        {"virtual", "Virtual", false}, // letters keep their case
        {"", "", false},               // no short key: never judged right by it
        {"支撑软件（又称工具软件）", "支撑软件", true},
        {"支撑软件（又称工具软件）", "支撑软件（又称工具软件）", true},
        {"支撑软件（又称工具软件）", "工具软件", false},
        {"O(nlog<sub>2</sub>n)", "O", false},
        {"5；20", "5；20", true},
        {"5；20", "５ ; ２０", true},
        {"5；20", "5，20", true},
        {"5；20", "5 20", true},
        {"5；20", "520", false},
        {"5；20", "20；5", false},
        {"编译；连接", "编译、连接", true},
        {"编译；连接", "编译", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.typed);
        const auto blanks = FillInKey::Blanks(QString::fromUtf8(c.key));
        const bool right = blanks && FillInKey::Matches(*blanks, QString::fromUtf8(c.typed));
        EXPECT_EQ(right, c.right);
    }
}
