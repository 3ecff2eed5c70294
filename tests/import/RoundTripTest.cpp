// Export, then import into a bank without questions: the same bank comes back.
#include "BankExport.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "ImportPlan.h"
#include "ImportRecord.h"
#include "ImportRun.h"
#include "QStringPrinter.h"
#include "QueryRows.h"
#include "QuestionFileReading.h"
#include "TestBank.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A bank of its own: the shipped file with its questions, groups and every
// category below the top taken out, as a new bank starts.
void emptyBank(TDbConnection& c) {
    // Only the top-level categories, those with 父级编号 0, survive, so the import has to rebuild
    // every subject and chapter itself.
    for (const char* table : {"答案选项", "大题", "小题", "测试题目", "测试作答"})
        c.Execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
    c.Execute(QStringLiteral("DELETE FROM 题目类别 WHERE 父级编号<>0"));
}

// The questions as the export sees them, without the order of their numbers.
QStringList comparable(const std::vector<QuestionRow>& rows) {
    // Question numbers are left out because the new bank assigns its own. The lists still compare
    // in order, so both exports must list the questions in the same sequence.
    QStringList lines;
    for (const QuestionRow& r : rows)
        lines << QStringList{r.type,        r.text,     r.options.join(u'|'),      r.answer,
                             r.explanation, r.category, QString::number(r.points), r.group}
                     .join(QChar(u'\x1f'));
    return lines;
}

TEST(RoundTripTest, TheShippedBankSurvivesExportAndImportIntoANewBank) {
    QTemporaryDir dir;
    // The shipped data file is copied twice: one copy to export from, and one to empty and import
    // into.
    const QString shipped = dir.filePath(QStringLiteral("TIKO.db"));
    const QString fresh = dir.filePath(QStringLiteral("新题库.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TIKORA_SHIPPED_DATA), shipped));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TIKORA_SHIPPED_DATA), fresh));
    const QString workbook = dir.filePath(QStringLiteral("二级C++.xlsx"));
    std::vector<QuestionRow> before;
    {
        // This connection closes at the end of the block, before the second copy is opened.
        TDbConnection c;
        OpenDataFile(c, shipped);
        before = ExportRows(c);
        ExportBank(c, workbook);
    }
    TDbConnection c;
    OpenDataFile(c, fresh);
    emptyBank(c);
    const ImportPlan plan =
        PlanImport(ReadQuestionFile(workbook), ReadTargetBank(c),
                   {ImportTarget::Kind::WholeBank, QStringLiteral("二级C++"), 0});
    // gtest evaluates the streamed message only when the check fails, so problems[0] is read only
    // when at least one problem exists.
    EXPECT_TRUE(plan.problems.empty()) << plan.problems[0].Text().toStdString();
    const ImportOutcome outcome = RunImport(c, plan, QStringLiteral("二级C++.xlsx"));
    EXPECT_TRUE(outcome.refused.empty()) << outcome.refused[0].Text().toStdString();
    EXPECT_EQ(outcome.imported, int(before.size()));
    EXPECT_EQ(comparable(ExportRows(c)), comparable(before));
    // The rebuilt bank should hold a 大题 row only for a group number that two or more questions
    // share. The group count must therefore equal the count of such shared numbers.
    EXPECT_EQ(
        QueryNumbers(c, QStringLiteral("SELECT count(*) FROM 大题"))[0],
        QueryNumbers(
            c, QStringLiteral("SELECT count(DISTINCT 大题号) FROM 小题 WHERE 大题号 IN "
                              "(SELECT 大题号 FROM 小题 GROUP BY 大题号 HAVING count(*)>1)"))[0]);
    ASSERT_EQ(ListImports(c).size(), 1u);
    EXPECT_EQ(ListImports(c)[0].questions, int(before.size()));
}

TEST(RoundTripTest, ImportingTheSameFileTwiceDoesNotDoubleTheBank) {
    TestProgramFolder folder;
    TDbConnection c;
    OpenDataFile(c, folder.DataFile());
    const QString csv = folder.File(QStringLiteral("练习.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("题干,A,B,答案\n新题一,甲,乙,A\n新题二,甲,乙,B\n").toUtf8());
    file.close();
    const ImportTarget where{ImportTarget::Kind::Subject, QStringLiteral("练习"), 0};
    const int before = QueryNumbers(c, QStringLiteral("SELECT count(*) FROM 小题"))[0];
    // The first round imports both rows. The second round plans against the bank that now holds
    // them, finds both as duplicates and leaves nothing to import.
    for (int round = 0; round < 2; ++round) {
        const ImportPlan plan = PlanImport(ReadQuestionFile(csv), ReadTargetBank(c), where);
        if (round == 1) {
            EXPECT_TRUE(plan.questions.empty());
            EXPECT_EQ(plan.skippedDuplicates, 2);
        } else {
            EXPECT_EQ(RunImport(c, plan, QStringLiteral("练习.csv")).imported, 2);
        }
    }
    EXPECT_EQ(QueryNumbers(c, QStringLiteral("SELECT count(*) FROM 小题"))[0], before + 2);
}

} // namespace
