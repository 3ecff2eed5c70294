// The collation PINYIN as a sort runs it: the order of the zh_CN collator,
// texts it finds equal but that differ in code unit order, equal texts together.

#include "DataFileOpening.h"
#include "DbConnection.h"
#include "PreparedStatement.h"
#include "TestBank.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

bool before(const QCollator& collator, const QString& a, const QString& b) {
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : a.compare(b) < 0;
}

// Short texts of every kind, each many times, and long texts on both sides
// of the length whose keys are kept.
QStringList sampleTexts() {
    const QStringList kinds = {
        QStringLiteral("单选题"),
        QStringLiteral("多选题"),
        QStringLiteral("判断题"),
        QStringLiteral("填空题"),
        QStringLiteral("主观题"),
        QStringLiteral("综合题"),
        QStringLiteral("abc"),
        QStringLiteral("ABC"),
        QStringLiteral("ab"),
        QStringLiteral("a\u200Bb"), // an ignorable character: equal to "ab" for the collator
        QString(),
        QStringLiteral("题"),
        QStringLiteral("𠀀题"),
        QString(85, QChar(u'题')), // 255 bytes
        QString(86, QChar(u'题')), // 258 bytes
        QString(86, QChar(u'题')) + QStringLiteral("甲"),
        QString(200, QChar(u'选')) + QStringLiteral("乙")};
    QStringList texts;
    for (int i = 0; i < 40; ++i)
        texts << kinds;
    std::mt19937 random(7);
    std::shuffle(texts.begin(), texts.end(), random);
    return texts;
}

} // namespace

TEST(PinyinCollation, SortsAsTheCollatorWithTiesInCodeUnitOrder) {
    TestProgramFolder folder;
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    connection.Execute(QStringLiteral("CREATE TEMP TABLE 排序(t TEXT)"));
    const QStringList texts = sampleTexts();
    {
        TPreparedStatement insert(connection, QStringLiteral("INSERT INTO 排序(t) VALUES(?)"));
        for (const QString& text : texts)
            insert.Reset().Bind(1, QStringView(text)).Run();
    }
    const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    QStringList expected = texts;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const QString& a, const QString& b) { return before(collator, a, b); });
    // The engine sorts a second time with every key kept from the first.
    for (int pass = 0; pass < 2; ++pass) {
        TPreparedStatement sorted(connection,
                                  QStringLiteral("SELECT t FROM 排序 ORDER BY t COLLATE PINYIN"));
        QStringList got;
        while (sorted.Step())
            got << sorted.Text(0);
        EXPECT_EQ(got, expected) << pass;
    }
    // Comparisons as the engine makes them for = and <, from both sides.
    TPreparedStatement order(connection,
                             QStringLiteral("SELECT ? < ? COLLATE PINYIN, ? = ? COLLATE PINYIN"));
    const QStringList pairs = {QStringLiteral("ab"),      QStringLiteral("a\u200Bb"),
                               QStringLiteral("单选题"),  QStringLiteral("多选题"),
                               QString(86, QChar(u'题')), QStringLiteral("题")};
    for (const QString& a : pairs)
        for (const QString& b : pairs) {
            order.Reset()
                .Bind(1, QStringView(a))
                .Bind(2, QStringView(b))
                .Bind(3, QStringView(a))
                .Bind(4, QStringView(b));
            ASSERT_TRUE(order.Step());
            EXPECT_EQ(order.Integer(0) != 0, before(collator, a, b)) << a.size() << b.size();
            EXPECT_EQ(order.Integer(1) != 0, a == b) << a.size() << b.size();
        }
}
