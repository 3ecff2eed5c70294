// The answers as given go into the history with the test: ticked letters of
// choice questions, typed text of fill-in and subjective questions with their
// judgement, and the paper's title and kind. The report sums the types.

#include "BankFixture.h"
#include "BrowserError.h"
#include "BrowserHost.h"
#include "Global.h"
#include "Grading.h"
#include "GradingState.h"
#include "TestHistory.h"
#include "TextAnswers.h"
#include "TypeSummary.h"

#include <QDateTime>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// SmallBankFiles: 1 单选题 B, 2 多选题 AC, 3 and 4 综合题 A (a group),
// 5 填空题 "6", 6 主观题, 7 单选题 A.
class GivenAnswer : public BankTest {
protected:
    // Before each test, questions 1-7 are shown in the host under the title 第1章 基础.
    void SetUp() override {
        useBank();
        showPaper(*host_, {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("第1章 基础"));
    }

    // Ticks an input by its id through script. The tests show the part after the slash is a
    // zero-based choice: "1/1" stores B and "2/0" stores A.
    void tick(const QString& id) {
        host_->RunScript(QStringLiteral("document.getElementById('%1').checked = true").arg(id));
    }

    // Sets the value of the first element named "n_n" for question n, as a user typing the answer
    // would.
    void type(int number, const QString& text) {
        host_->RunScript(QStringLiteral("document.getElementsByName('%1_%1')[0].value = '%2'")
                             .arg(number)
                             .arg(text));
    }

    // Grades and stores; the rows of 测试作答 as "number|given|judged".
    QStringList gradeAndStore() {
        // Grading must succeed before the totals are built from TestList and stored with the
        // current time. test_ keeps the new id for the queries, and ifnull shows unjudged rows as
        // "-".
        EXPECT_TRUE(GradeShownPaper(*host_));
        TTestTotals totals;
        TestReportLines(CurrentPaper().TestList, totals);
        test_ = StoreTest(totals, CurrentPaper(), QDateTime::currentDateTime());
        return rows(QStringLiteral("SELECT 小题号 || '|' || 所给答案 || '|' || ifnull(评判, '-') "
                                   "FROM 测试作答 WHERE 测试编号=%1 ORDER BY 小题号")
                        .arg(test_));
    }

    // Reads the inline colour of title "Tn_n"; only the exact value "red" counts.
    bool titleRed(int number) {
        return host_
                   ->RunScript(
                       QStringLiteral("document.getElementById('T%1_%1').style.color").arg(number))
                   .toString() == QStringLiteral("red");
    }

    GradingStateGuard grading_;
    QWidget place_;
    // place_ is declared first, so it exists when host_ is created with it as parent; Qt then
    // deletes host_ with place_.
    TBrowserHost* host_ = new TBrowserHost(&place_);
    qint64 test_ = 0;
};

} // namespace

// Choice rows store the ticked letter, e.g. "3/0" gives A. Question 5 stores the full-width,
// space-padded text as typed and is judged right (1). Question 6 takes its judgement from
// self-score S6/1. Question 7, left unticked, stores an empty answer. The choice questions 1, 2,
// 3, 4 and 7 give five 测试题目 rows. Title 5 stays uncoloured because it was right.
TEST_F(GivenAnswer, EveryKindOfQuestionIsStoredAsAnswered) {
    tick(QStringLiteral("1/1"));
    tick(QStringLiteral("2/0"));
    tick(QStringLiteral("3/0"));
    tick(QStringLiteral("4/1"));
    type(5, QStringLiteral("　６ "));
    type(6, QStringLiteral("cout<<x;"));
    host_->RunScript(QStringLiteral("showAllAnswer(true)"));
    // The self-score box only shows with the answers, so showAllAnswer runs first.
    tick(QStringLiteral("S6/1"));

    EXPECT_EQ(
        gradeAndStore(),
        QStringList({QStringLiteral("1|B|-"), QStringLiteral("2|A|-"), QStringLiteral("3|A|-"),
                     QStringLiteral("4|B|-"), QStringLiteral("5|　６ |1"),
                     QStringLiteral("6|cout<<x;|1"), QStringLiteral("7||-")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT 试卷名称 || '|' || 试卷类型 FROM 测试结果 WHERE 编号=%1")
                       .arg(test_)),
              QStringList{QStringLiteral("第1章 基础|章节练习")});
    // The choice rows stay as they were: one per choice question.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM 测试题目 WHERE 测试编号=%1").arg(test_)),
              QStringList{QStringLiteral("5")});
    EXPECT_FALSE(titleRed(5));
}

TEST_F(GivenAnswer, AWrongFillInIsRedAndAnUnscoredSubjectiveIsNotJudged) {
    type(5, QStringLiteral("7"));
    type(6, QStringLiteral("printf"));
    // Of the seven rows sorted by number, mid(4, 2) takes those of questions 5 and 6. A wrong 5 is
    // judged 0, and 6 without a self-score stays "-".
    EXPECT_EQ(gradeAndStore().mid(4, 2),
              QStringList({QStringLiteral("5|7|0"), QStringLiteral("6|printf|-")}));
    EXPECT_TRUE(titleRed(5));
    EXPECT_EQ(UnjudgedCount(CurrentPaper().TextAnswerList), 1);
}

TEST_F(GivenAnswer, TheSelfScoreShowsOnlyWithTheAnswer) {
    const QString visible = QStringLiteral("document.getElementById('S6/1').offsetParent !== null");
    EXPECT_FALSE(host_->RunScript(visible).toBool());
    host_->RunScript(QStringLiteral("showAllAnswer(true)"));
    EXPECT_TRUE(host_->RunScript(visible).toBool());
    // A fill-in question with a short key is judged by its key instead.
    EXPECT_FALSE(host_->RunScript(QStringLiteral("!!document.getElementById('S5/1')")).toBool());
}

// The X runs merge: 2+1 right of 3+1, scoring 2+1 of 3+1. Y gives 1/2 and 2/4. The 填空题 texts give
// 1 right of 2 and 2 of 4. The 主观题 entry judged -1 is left out, leaving 1/1 and 5/5, and
// UnjudgedCount counts just that entry. Passing 1 to TypeSummaryLines yields exactly one line
// mentioning 未评判.
TEST(TypeSummary, RunsOfOneTypeAreSummedAndOnlyJudgedTextsCount) {
    std::vector<std::unique_ptr<TTest>> tallies;
    const auto add = [&](const char* type, int questions, int right, float perQuestion) {
        auto t = std::make_unique<TTest>();
        t->TiMuType = QString::fromUtf8(type);
        t->NumOfShiTi = questions;
        t->Right = right;
        t->Error = questions - right;
        t->Total = perQuestion * questions;
        t->Score = perQuestion * right;
        tallies.push_back(std::move(t));
    };
    add("X", 3, 2, 1);
    add("Y", 2, 1, 2);
    add("X", 1, 1, 1);
    const std::vector<TTextAnswer> texts = {
        {5, QStringLiteral("填空题"), QStringLiteral("6"), 1, false, 2},
        {6, QStringLiteral("填空题"), QStringLiteral("8"), 0, false, 2},
        {7, QStringLiteral("主观题"), QStringLiteral("略"), -1, true, 5},
        {8, QStringLiteral("主观题"), QStringLiteral("略"), 1, true, 5},
    };
    const std::vector<TTypeSum> sums = SumByType(tallies, texts);
    QStringList got;
    for (const TTypeSum& s : sums)
        got << QStringLiteral("%1 %2/%3 %4/%5")
                   .arg(s.type)
                   .arg(s.right)
                   .arg(s.questions)
                   .arg(s.score)
                   .arg(s.total);
    EXPECT_EQ(got,
              QStringList({QStringLiteral("X 3/4 3/4"), QStringLiteral("Y 1/2 2/4"),
                           QStringLiteral("填空题 1/2 2/4"), QStringLiteral("主观题 1/1 5/5")}));
    EXPECT_EQ(UnjudgedCount(texts), 1);
    const QStringList lines = TypeSummaryLines(sums, 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("未评判")).size() == 1);
}

// A second grading after title T5_5 is removed must throw a BrowserError naming it. Title 7 was
// cleared beforehand and is red again, which shows the choice titles are coloured before the
// failing fill-in. The first TestList entry is the same object, so the failed grading left the
// earlier tallies in place.
TEST_F(GivenAnswer, AWrongFillInWhoseTitleThePageLacksEndsGradingAfterTheChoiceTitles) {
    type(5, QStringLiteral("7"));
    ASSERT_TRUE(GradeShownPaper(*host_));
    const TTest* kept = CurrentPaper().TestList.front().get();
    host_->RunScript(QStringLiteral("document.getElementById('T7_7').style.color = '';"
                                    "document.getElementById('T5_5').remove()"));
    try {
        GradeShownPaper(*host_);
        ADD_FAILURE() << "no error raised";
    } catch (const BrowserError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QLatin1String("T5_5")));
    }
    // The choice questions were coloured first; the tallies before stay.
    EXPECT_TRUE(titleRed(7));
    EXPECT_EQ(CurrentPaper().TestList.front().get(), kept);
}
