// The one current paper: what building a page puts there, what a grading
// records in it, and the one call that drops it.

#include "BankFixture.h"
#include "QuestionPage.h"
#include "ShownPaper.h"

#include <gtest/gtest.h>

namespace {

class CurrentPaperTest : public BankTest {
protected:
    void SetUp() override {
        useBank();
        UIFontColor = QStringLiteral("#000000");
        questions = numbers(QStringLiteral("SELECT 小题号 FROM 小题 WHERE 题目类型 IN "
                                           "('单选题','多选题','判断题') ORDER BY 小题号"));
        ASSERT_GE(questions.size(), 2u);
    }

    // A paper of the first two choice questions, with an earlier answer to the first.
    TPaperRequest reviewPaper() const {
        TPaperRequest request = PaperRequest(TPageMode::Review, QStringLiteral("温故知新"),
                                             {questions[0], questions[1]});
        request.EarlierAnswers.insert(questions[0], QStringLiteral("B"));
        return request;
    }

    // A grading of that paper: the first right, the second wrong, one tally.
    static TGrading grading() {
        TGrading graded;
        graded.Verdicts = {{true, QStringLiteral("A")}, {false, QString()}};
        graded.TestList.push_back(std::make_unique<TTest>());
        graded.TestList.back()->TiMuType = QStringLiteral("单选题");
        graded.TestList.back()->NumOfShiTi = 2;
        graded.TextAnswerList.push_back({7, QStringLiteral("填空题"), QStringLiteral("6")});
        return graded;
    }

    std::vector<int> questions;
};

TEST_F(CurrentPaperTest, ABuiltPageIsTheCurrentPaperWithWhatItWasAskedFor) {
    const TPaperRequest request = reviewPaper();
    BuildQuestionPage(request);
    const TShownPaper& paper = CurrentPaper();
    EXPECT_EQ(paper.Request.Numbers(), request.Numbers());
    EXPECT_EQ(paper.Request.PageMode, TPageMode::Review);
    EXPECT_EQ(paper.Request.PaperTitle, QStringLiteral("温故知新"));
    EXPECT_EQ(paper.Request.PaperKind, QStringLiteral("温故知新"));
    EXPECT_EQ(paper.Request.EarlierAnswers, request.EarlierAnswers);
    ASSERT_EQ(paper.ShiTiList.size(), 2u);
    EXPECT_EQ(paper.ShiTiList[0]->XiaoTiHao, questions[0]);
    EXPECT_TRUE(paper.PaperShown);
    EXPECT_TRUE(paper.TestList.empty());

    // The next page replaces all of it, the last grading included.
    RecordGrading(grading());
    BuildQuestionPage(PaperRequest(TPageMode::Catalogue, QStringLiteral("第1章"), {questions[1]}));
    EXPECT_EQ(paper.Request.Numbers(), std::vector<int>{questions[1]});
    EXPECT_EQ(paper.Request.PaperKind, QStringLiteral("章节练习"));
    EXPECT_TRUE(paper.Request.EarlierAnswers.isEmpty());
    ASSERT_EQ(paper.ShiTiList.size(), 1u);
    EXPECT_FALSE(paper.ShiTiList[0]->IsRight);
    EXPECT_TRUE(paper.TestList.empty());
    EXPECT_TRUE(paper.TextAnswerList.empty());
}

TEST_F(CurrentPaperTest, RecordingAGradingHandsBackTheOneItReplaces) {
    BuildQuestionPage(reviewPaper());
    const TShownPaper& paper = CurrentPaper();
    TGrading before = RecordGrading(grading());
    EXPECT_TRUE(paper.ShiTiList[0]->IsRight);
    EXPECT_EQ(paper.ShiTiList[0]->GivenAnswer, QStringLiteral("A"));
    EXPECT_FALSE(paper.ShiTiList[1]->IsRight);
    ASSERT_EQ(paper.TestList.size(), 1u);
    EXPECT_EQ(paper.TestList[0]->NumOfShiTi, 2);
    ASSERT_EQ(paper.TextAnswerList.size(), 1u);
    ASSERT_EQ(before.Verdicts.size(), 2u);
    EXPECT_FALSE(before.Verdicts[0].IsRight);
    EXPECT_TRUE(before.TestList.empty());

    // Put back, as a grading that fails later does.
    const TGrading undone = RecordGrading(std::move(before));
    EXPECT_FALSE(paper.ShiTiList[0]->IsRight);
    EXPECT_TRUE(paper.ShiTiList[0]->GivenAnswer.isEmpty());
    EXPECT_TRUE(paper.TestList.empty());
    EXPECT_TRUE(paper.TextAnswerList.empty());
    ASSERT_EQ(undone.TestList.size(), 1u);
    EXPECT_TRUE(undone.Verdicts[0].IsRight);
}

TEST_F(CurrentPaperTest, DroppingThePaperLeavesNoneOfIt) {
    BuildQuestionPage(reviewPaper());
    RecordGrading(grading());
    DropCurrentPaper();
    const TShownPaper& paper = CurrentPaper();
    EXPECT_TRUE(paper.Request.XiaoTiList.empty());
    EXPECT_EQ(paper.Request.PageMode, TPageMode::Catalogue);
    EXPECT_TRUE(paper.Request.PaperTitle.isEmpty());
    EXPECT_TRUE(paper.Request.PaperKind.isEmpty());
    EXPECT_TRUE(paper.Request.EarlierAnswers.isEmpty());
    EXPECT_TRUE(paper.ShiTiList.empty());
    EXPECT_FALSE(paper.PaperShown);
    EXPECT_TRUE(paper.TestList.empty());
    EXPECT_TRUE(paper.TextAnswerList.empty());

    // A page without a question found shows no paper after a drop either.
    BuildQuestionPage(PaperRequest(TPageMode::Catalogue, QStringLiteral("空"), {99999}));
    EXPECT_FALSE(CurrentPaper().PaperShown);
    BuildQuestionPage(reviewPaper());
    EXPECT_TRUE(CurrentPaper().PaperShown);
}

} // namespace
