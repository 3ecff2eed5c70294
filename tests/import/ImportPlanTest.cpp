// Where imported questions go, which are skipped, and which types are added.
#include "ImportPlan.h"
#include "BankExport.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "QStringPrinter.h"
#include "QuestionFileReading.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

// Reads the text through the real CSV reader, under the file name 练习.csv.
ParsedFile csv(const QString& text) {
    return ReadQuestionBytes(QStringLiteral("练习.csv"), text.toUtf8());
}

class ImportPlanTest : public ::testing::Test {
protected:
    // Each test gets its own copy of the test bank and the target read from it, and PlanImport
    // works from that target rather than from the connection.
    void SetUp() override {
        OpenDataFile(connection, folder.DataFile());
        target = ReadTargetBank(connection);
    }

    TestProgramFolder folder;
    TDbConnection connection;
    TargetBank target;
};

TEST_F(ImportPlanTest, EveryQuestionAlreadyInTheTargetIsSkipped) {
    const QString out = folder.File(QStringLiteral("导出.xlsx"));
    const int exported = ExportBank(connection, out);
    const ParsedFile file = ReadQuestionFile(out);
    // Importing the bank's own export plans nothing, since each question matches one already there
    // and counts as a skipped duplicate.
    const ImportPlan plan =
        PlanImport(file, target, {ImportTarget::Kind::Subject, QStringLiteral("导出"), 0});
    EXPECT_TRUE(plan.questions.empty());
    EXPECT_EQ(plan.skippedDuplicates, exported);
    ASSERT_FALSE(plan.problems.empty());
    // The first skip is reported at sheet 试题, row 2, the first row under the header.
    EXPECT_EQ(plan.problems[0].Text(),
              QStringLiteral("工作表“试题”第 2 行：与题库中或文件前面的一道题相同，跳过"));
}

TEST_F(ImportPlanTest, ChaptersLieTwoLevelsBelowTheTop) {
    // Both "/" and ">" split a chapter path, and an empty chapter goes to 未分章节. The last row
    // repeats the first row's stem and key, so it is skipped even though its chapter differs.
    const ParsedFile file = csv(QStringLiteral("题干,答案,章节\n"
                                               "一,对,第一章/1.1\n"
                                               "二,对,第一章>1.1\n"
                                               "三,对,第二章\n"
                                               "四,对,\n"
                                               "一,对,第三章\n")); // the same as the first
    const struct {
        ImportTarget::Kind kind;
        QStringList captions;
    } cases[] = {
        {ImportTarget::Kind::Subject,
         {QStringLiteral("练习/第一章/1.1"), QStringLiteral("练习/第二章"),
          QStringLiteral("练习/未分章节")}},
        {ImportTarget::Kind::WholeBank,
         {QStringLiteral("第一章/1.1"), QStringLiteral("练习/第二章"),
          QStringLiteral("练习/未分章节")}},
    };
    // With Subject, every chapter goes below 练习. With WholeBank, a two-level path becomes a
    // subject and a chapter, while a one-level path falls under 练习.
    for (const auto& c : cases) {
        const ImportPlan plan = PlanImport(file, target, {c.kind, QStringLiteral("练习"), 0});
        ASSERT_EQ(plan.questions.size(), 4u);
        QStringList captions;
        for (const PlannedChapter& chapter : plan.chapters)
            captions << chapter.Caption();
        EXPECT_EQ(captions, c.captions);
        // Questions point into chapters by index, and the first two share 第一章/1.1.
        EXPECT_EQ(plan.chapterOf, (std::vector<int>{0, 0, 1, 2}));
        EXPECT_EQ(plan.skippedDuplicates, 1);
        EXPECT_EQ(plan.CountsByChapter()[0].second, 2);
    }
}

TEST_F(ImportPlanTest, AnExistingSubjectAndChapterAreUsedAgain) {
    // Finds the first subject below the top category, then the first chapter below that subject.
    const int top = target.Top();
    ASSERT_NE(top, 0);
    const TargetCategory* subject = nullptr;
    const TargetCategory* chapter = nullptr;
    for (const TargetCategory& c : target.categories)
        if (c.parent == top && !subject)
            subject = &c;
    for (const TargetCategory& c : target.categories)
        if (subject && c.parent == subject->id && !chapter)
            chapter = &c;
    ASSERT_TRUE(subject && chapter);
    const ParsedFile file =
        csv(QStringLiteral("题干,答案,章节\n全新的题目,对,%1\n").arg(chapter->name));
    const ImportPlan plan =
        PlanImport(file, target, {ImportTarget::Kind::Subject, subject->name, 0});
    ASSERT_EQ(plan.chapters.size(), 1u);
    EXPECT_EQ(plan.chapters[0].subjectId, subject->id);
    EXPECT_EQ(plan.chapters[0].id, chapter->id);
    const ImportPlan into =
        PlanImport(file, target, {ImportTarget::Kind::Chapter, {}, chapter->id});
    ASSERT_EQ(into.chapters.size(), 1u);
    EXPECT_EQ(into.chapters[0].id, chapter->id);
}

TEST_F(ImportPlanTest, ATypeTheTargetLacksIsAddedWithOnePoint) {
    const ParsedFile file = csv(QStringLiteral("题型,题干,A,B,C,答案\n"
                                               "案例题,甲,1,2,3,AC\n"
                                               "案例题,乙,1,2,3,B\n"
                                               "单选题,丙,1,2,3,B\n"));
    const ImportPlan plan =
        PlanImport(file, target, {ImportTarget::Kind::Subject, QStringLiteral("练习"), 0});
    ASSERT_EQ(plan.newTypes.size(), 1u);
    EXPECT_EQ(plan.newTypes[0].name, QStringLiteral("案例题"));
    EXPECT_EQ(plan.newTypes[0].points, 1.0);
    EXPECT_TRUE(plan.newTypes[0].options);
    EXPECT_TRUE(plan.newTypes[0].severalKeys);
    ASSERT_EQ(plan.problems.size(), 1u);
    // The new type is reported once, at its first row, as a warning that refuses nothing.
    EXPECT_EQ(plan.problems[0].Text(),
              QStringLiteral("第 2 行：题库中没有题型“案例题”，将以每题 1 分添加"));
    EXPECT_FALSE(plan.problems[0].refuses);
    EXPECT_EQ(plan.CountsByType(), (QList<QPair<QString, int>>{{QStringLiteral("案例题"), 2},
                                                               {QStringLiteral("单选题"), 1}}));
}

TEST_F(ImportPlanTest, GroupsStayWholeOrStandAlone) {
    // Rows are grouped by 材料. 材料一 stays whole. In 材料二, 丙 has no key, which leaves 丁 alone. 材料三
    // mixes two types.
    const ParsedFile file = csv(QStringLiteral("题干,A,B,答案,材料\n"
                                               "甲,1,2,A,材料一\n"
                                               "乙,1,2,B,材料一\n"
                                               "丙,1,2,,材料二\n"  // refused: no key
                                               "丁,1,2,A,材料二\n" // left alone in its group
                                               "戊,1,2,A,材料三\n"
                                               "己,,,对,材料三\n")); // another type
    const ImportPlan plan =
        PlanImport(file, target, {ImportTarget::Kind::Subject, QStringLiteral("练习"), 0});
    ASSERT_EQ(plan.questions.size(), 3u);
    EXPECT_EQ(plan.questions[0].groupKey, plan.questions[1].groupKey);
    EXPECT_FALSE(plan.questions[0].groupKey.isEmpty());
    // A question left alone loses its group key, and its material is put before its stem, joined
    // by <br />.
    EXPECT_TRUE(plan.questions[2].groupKey.isEmpty());
    EXPECT_EQ(plan.questions[2].text, QStringLiteral("材料二<br />丁"));
    int mixed = 0;
    for (const ImportProblem& p : plan.problems)
        mixed += p.message.contains(QStringLiteral("类型必须相同")) ? 1 : 0;
    // Both questions of the mixed group 材料三 are dropped, each with its own problem.
    EXPECT_EQ(mixed, 2);
}

} // namespace
