// Opening a data file of an older version adds the columns of this one; a
// current file is left as it is.

#include "SchemaUpgrade.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "Schema.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

QStringList columns(TDbConnection& connection, const QString& table) {
    TDbQuery query(connection);
    query.AddLine(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
    query.Open();
    QStringList names;
    for (; !query.Eof(); query.Next())
        names << query.FieldAsString(QStringLiteral("name"));
    return names;
}

} // namespace

TEST(SchemaUpgrade, AnOlderFileGainsTheTimeTakenAndKeepsItsTests) {
    TestProgramFolder folder;
    {
        TDbConnection old;
        OpenDataFile(old, folder.DataFile());
        // The file as the first version wrote it, with a test in its history.
        old.Execute(QStringLiteral("ALTER TABLE 测试结果 DROP COLUMN 用时"));
        old.Execute(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                                   "VALUES(2,1,2,1,0.5,'2024-01-02 03:04:05')"));
        ASSERT_FALSE(columns(old, QStringLiteral("测试结果")).contains(QStringLiteral("用时")));
    }
    TDbConnection upgraded;
    OpenDataFile(upgraded, folder.DataFile());
    EXPECT_TRUE(columns(upgraded, QStringLiteral("测试结果")).contains(QStringLiteral("用时")));
    TDbQuery query(upgraded);
    query.AddLine(QStringLiteral("SELECT 答对, 用时 FROM 测试结果"));
    query.Open();
    ASSERT_FALSE(query.Eof());
    EXPECT_EQ(query.FieldAsInteger(QStringLiteral("答对")), 1);
    EXPECT_TRUE(query.FieldAsString(QStringLiteral("用时")).isEmpty());

    // Again on the current file: nothing to do, nothing fails.
    const QStringList before = columns(upgraded, QStringLiteral("测试结果"));
    SchemaUpgrade::Apply(upgraded);
    EXPECT_EQ(columns(upgraded, QStringLiteral("测试结果")), before);
}
