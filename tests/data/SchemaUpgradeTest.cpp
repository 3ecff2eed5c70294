// Opening a data file of an older version adds the columns of this one; a
// current file is left as it is. The tables the program adds come with it.

#include "SchemaUpgrade.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "QueryRows.h"
#include "Schema.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

QStringList columns(TDbConnection& connection, const QString& table) {
    return QueryRows(connection,
                     QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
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

namespace {

QStringList schemaText(TDbConnection& connection) {
    return QueryRows(connection, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
}

// Takes away every addition, as a file of the first version lacks them.
void makeFirstVersion(TDbConnection& connection) {
    for (const Schema::AddedTable& table : Schema::AddedTables())
        connection.Execute(QStringLiteral("DROP TABLE %1").arg(table.name));
    for (const Schema::AddedColumn& added : Schema::AddedColumns())
        connection.Execute(
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(added.table, added.column));
}

} // namespace

TEST(SchemaUpgrade, AnOlderFileGetsTheAdditionsOnceAndKeepsItsRows) {
    TestProgramFolder folder;
    QStringList full;
    {
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        full = schemaText(connection);
        makeFirstVersion(connection);
        connection.Execute(
            QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                           "VALUES(2,1,2,1,0.5,'2026-01-02 03:04:05')"));
        ASSERT_NE(schemaText(connection), full);
    }
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        EXPECT_EQ(schemaText(connection), full);
        EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT 测试时间 || '/' || "
                                                       "ifnull(试卷名称,'-') FROM 测试结果")),
                  QStringList{QStringLiteral("2026-01-02 03:04:05/-")});
    }
}

TEST(SchemaUpgrade, ANewFileHasEveryTableTheProgramReliesOn) {
    TestProgramFolder folder;
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    const QStringList tables =
        QueryRows(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    for (const QString& table : Schema::Tables())
        EXPECT_TRUE(tables.contains(table)) << table.toStdString();
}
