// The record of each import and its undo.
#include "ImportRecord.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "QStringPrinter.h"
#include "QueryRows.h"
#include "TestBank.h"
#include "WriteTransaction.h"

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture object for each test, so folder and connection start afresh every
// time. SetUp opens the folder's data file before the test body runs, and every helper below works
// through that one connection.
class ImportRecordTest : public ::testing::Test {
protected:
    void SetUp() override { OpenDataFile(connection, folder.DataFile()); }

    // Returns the first value of the query's first row. QueryNumbers gives a std::vector, so at(0)
    // throws std::out_of_range when there is no row, which makes an aggregate such as count(*) or
    // min() the safe kind of query here.
    int number(const QString& sql) { return QueryNumbers(connection, sql).at(0); }

    // What an import of `questions` under a new subject and chapter writes, as
    // the append path does, with the record in the same transaction.
    int importSome(int first, int questions, const QString& file) {
        TWriteTransaction write(connection);
        // Category numbers are derived from the first question number. For example, first 5000
        // gives subject 14000 and chapter 14001, and first 6000 gives 15000 and 15001, so the two
        // imports in one test never share a category.
        const int subject = 9000 + first;
        // The subject goes under the category whose 父级编号 is 0, and the chapter then goes under the
        // subject.
        connection.Execute(QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) "
                                          "SELECT %1,'导入的科目',编号,'1' FROM 题目类别 "
                                          "WHERE 父级编号=0")
                               .arg(subject));
        connection.Execute(QStringLiteral("INSERT INTO 题目类别 VALUES(%1,'导入的章',%2,'1')")
                               .arg(subject + 1)
                               .arg(subject));
        ImportAdditions added;
        added.categories = {subject, subject + 1};
        // The type is created, and listed in this import's additions, only when no row for it
        // exists yet. Of two imports, only the first therefore owns it, while the questions of
        // both use it.
        if (QueryNumbers(connection, QStringLiteral("SELECT count(*) FROM 类型说明 "
                                                    "WHERE 题目类型='案例题'"))[0] == 0) {
            connection.Execute(QStringLiteral("INSERT INTO 类型说明 VALUES('案例题','',1)"));
            added.types = {QStringLiteral("案例题")};
        }
        // All questions of one call share the group number first, and each gets two rows in 答案选项.
        // For example, first 5000 with 3 questions writes questions 5000, 5001 and 5002.
        for (int q = first; q < first + questions; ++q) {
            connection.Execute(
                QStringLiteral("INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,"
                               "答案,解释,是否单项,是否收藏) VALUES(%1,%2,%3,'案例题',"
                               "'题%1','A','',0,1)")
                    .arg(q)
                    .arg(first)
                    .arg(subject + 1));
            connection.Execute(
                QStringLiteral("INSERT INTO 答案选项 VALUES(%1,%2,1,'A．是'),(%1,%2,2,'B．否')")
                    .arg(first)
                    .arg(q));
            added.questions.push_back(q);
        }
        // Each import writes one group row, numbered like its first question.
        connection.Execute(QStringLiteral("INSERT INTO 大题 VALUES(%1,'材料')").arg(first));
        // Recording before Commit puts the record in the same transaction as the rows it
        // describes.
        const int id = RecordImport(connection, file, added);
        write.Commit();
        return id;
    }

    // Each question is linked to the result through the 编号 found by its time, so every call needs
    // a time that no other stored test uses.
    void storeTest(const QString& time, const QList<int>& questions) {
        connection.Execute(
            QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                           "VALUES(1,0,1,0,0,'%1')")
                .arg(time));
        for (const int q : questions)
            connection.Execute(QStringLiteral("INSERT INTO 测试题目 SELECT 编号,%1,0 FROM 测试结果 "
                                              "WHERE 测试时间='%2'")
                                   .arg(q)
                                   .arg(time));
    }

    TestProgramFolder folder;
    TDbConnection connection;
};

TEST_F(ImportRecordTest, UndoRemovesExactlyOneImportWithItsFavouritesAndHistory) {
    const int questionsBefore = number(QStringLiteral("SELECT count(*) FROM 小题"));
    const int categoriesBefore = number(QStringLiteral("SELECT count(*) FROM 题目类别"));
    // This is the lowest question number of the bank before any import, used as a question that no
    // undo may touch.
    const int original = number(QStringLiteral("SELECT min(小题号) FROM 小题"));
    const int first = importSome(5000, 3, QStringLiteral("一.xlsx"));
    const int second = importSome(6000, 2, QStringLiteral("二.csv"));
    // The first stored test mixes a bank question with imported 5001, and the second holds only
    // imported 5002. Undoing the first import should therefore empty the second test and drop it.
    storeTest(QStringLiteral("2026-01-01 10:00:00"), {original, 5001});
    storeTest(QStringLiteral("2026-01-01 11:00:00"), {5002});
    connection.Execute(
        QStringLiteral("INSERT INTO 测试作答 SELECT 编号,5002,'A',NULL FROM 测试结果 "
                       "WHERE 测试时间='2026-01-01 11:00:00'"));
    connection.Execute(QStringLiteral("INSERT INTO 复习记录(小题号,复习时间,评分,来源) "
                                      "VALUES(5001,'2026-01-01 10:00:00',1,'测试')"));

    // Imports are listed newest first. remaining still equals questions because none of the
    // imported questions has been removed yet, and only the length of the recorded time is
    // checked, not its value.
    const std::vector<ImportRecord> records = ListImports(connection);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, second) << "the newest first";
    EXPECT_EQ(records[1].file, QStringLiteral("一.xlsx"));
    EXPECT_EQ(records[1].questions, 3);
    EXPECT_EQ(records[1].remaining, 3);
    EXPECT_EQ(records[1].time.size(), 19);

    // UndoImport returns how many questions it removed.
    EXPECT_EQ(UndoImport(connection, first), 3);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 小题")), questionsBefore + 2);
    EXPECT_EQ(
        number(QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号 BETWEEN 5000 AND 5999")), 0);
    EXPECT_EQ(
        number(QStringLiteral("SELECT count(*) FROM 答案选项 WHERE 小题号 BETWEEN 5000 AND 5999")),
        0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 大题 WHERE 大题号=5000")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 复习记录 WHERE 小题号=5001")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 测试作答 WHERE 小题号=5002")), 0);
    // The test with a question of the bank keeps it; the one left empty is gone.
    EXPECT_EQ(QueryNumbers(connection, QStringLiteral("SELECT 小题号 FROM 测试题目")),
              std::vector<int>{original});
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 测试结果")), 1);
    // The other import's questions and categories stay, and the type the
    // first one made, which the other's questions use.
    EXPECT_EQ(
        number(QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号 BETWEEN 6000 AND 6999")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 类型说明 WHERE 题目类型='案例题'")), 1);
    // Each import added two categories, and only the first import's two are gone.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 题目类别")), categoriesBefore + 2);
    ASSERT_EQ(ListImports(connection).size(), 1u);

    EXPECT_EQ(UndoImport(connection, second), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 小题")), questionsBefore);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 题目类别")), categoriesBefore);
    // The type is expected to be gone after this undo, although importSome listed it only in the
    // first import's additions.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 类型说明 WHERE 题目类型='案例题'")), 0);
    EXPECT_TRUE(ListImports(connection).empty());
    // Once both imports are undone, no rows are left in 导入题目.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 导入题目")), 0);
}

TEST_F(ImportRecordTest, ACategoryStillInUseStays) {
    const int id = importSome(5000, 1, QStringLiteral("一.xlsx"));
    // The user moved a question of the bank into the imported chapter meanwhile.
    connection.Execute(QStringLiteral(
        "UPDATE 小题 SET 所属编号=14001 WHERE 小题号=(SELECT min(小题号) FROM 小题)"));
    // Only the imported question is removed. Both categories stay, the subject because its chapter
    // is still in use.
    EXPECT_EQ(UndoImport(connection, id), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM 题目类别 WHERE 编号 IN (14000,14001)")),
              2);
}

} // namespace
