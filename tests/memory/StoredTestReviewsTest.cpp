// Storing a test makes every graded answer of it a review, in the same
// transaction as the test's own rows: a failure keeps neither.

#include "BankFixture.h"
#include "DataModule.h"
#include "MemoryStates.h"
#include "ShownPaper.h"
#include "TestHistory.h"

#include <gtest/gtest.h>

namespace {

// Stores papers through StoreTest on the fixture's bank, then reads back the review log and memory
// states written with them.
class StoredTestReviews : public BankTest {
protected:
    void SetUp() override { useBank(); }

    // One graded question per (number, right) pair; only XiaoTiHao and IsRight are set.
    static std::vector<std::unique_ptr<TShiTi>> graded(const std::vector<std::pair<int, bool>>& a) {
        std::vector<std::unique_ptr<TShiTi>> questions;
        for (const auto& [number, right] : a) {
            auto q = std::make_unique<TShiTi>();
            q->XiaoTiHao = number;
            q->IsRight = right;
            questions.push_back(std::move(q));
        }
        return questions;
    }

    // Stores the answers and text answers as one test at the given time, with the current kind. It
    // returns the id that the review rows carry as 测试编号.
    qint64 store(const std::vector<std::pair<int, bool>>& answers, const char* time,
                 const std::vector<TTextAnswer>& texts = {}) {
        const QDateTime savedAt =
            QDateTime::fromString(QString::fromUtf8(time), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        TShownPaper paper;
        paper.Request.PaperKind = kind;
        paper.ShiTiList = graded(answers);
        paper.TextAnswerList = texts;
        return StoreTest(TTestTotals{int(answers.size()), 0, 1, 0}, paper, savedAt);
    }

    // Empty for the first store, which the log records as 测试; set to 每日练习 before the second.
    QString kind; // of the paper stored
};

// For Judged, 1 reads as right (grade 3), 0 as wrong (grade 1), and -1 as unjudged, which gives no
// review.
TTextAnswer text(int number, int judged) {
    TTextAnswer answer;
    answer.XiaoTiHao = number;
    answer.Judged = judged;
    return answer;
}

} // namespace

TEST_F(StoredTestReviews, EveryGradedAnswerIsAReviewOfItsQuestion) {
    const qint64 first =
        store({{1, true}, {2, false}}, "2026-04-01 10:00:00", {text(5, 1), text(6, -1)});
    kind = QStringLiteral("每日练习");
    const qint64 second = store({{1, false}}, "2026-04-03 11:00:00", {text(5, 0)});
    EXPECT_EQ(rows(QStringLiteral("SELECT 小题号, 复习时间, 评分, 来源, 测试编号 FROM 复习记录 "
                                  "ORDER BY 编号")),
              (QStringList{QStringLiteral("1|2026-04-01 10:00:00|3|测试|%1").arg(first),
                           QStringLiteral("2|2026-04-01 10:00:00|1|测试|%1").arg(first),
                           QStringLiteral("5|2026-04-01 10:00:00|3|测试|%1").arg(first),
                           QStringLiteral("1|2026-04-03 11:00:00|1|每日练习|%1").arg(second),
                           QStringLiteral("5|2026-04-03 11:00:00|1|每日练习|%1").arg(second)}));
    // The question never judged (6) has no state; 1 lapsed once.
    EXPECT_EQ(numbers(QStringLiteral("SELECT 小题号 FROM 记忆状态 ORDER BY 小题号")),
              (std::vector<int>{1, 2, 5}));
    // Question 1 was right, then wrong, so its second review counts as one lapse.
    EXPECT_EQ(numbers(QStringLiteral("SELECT 遗忘次数 FROM 记忆状态 WHERE 小题号=1")),
              std::vector<int>{1});
    // Question 2 has a single review, so its last review is the first test's time.
    EXPECT_EQ(rows(QStringLiteral("SELECT 上次复习 FROM 记忆状态 WHERE 小题号=2")),
              QStringList{QStringLiteral("2026-04-01 10:00:00")});
}

TEST_F(StoredTestReviews, AFailedReviewKeepsNothingOfTheTest) {
    store({{1, true}}, "2026-04-01 10:00:00");
    const QStringList before = rows(QStringLiteral("SELECT * FROM 记忆状态"));
    // The temporary trigger aborts any state insert for question 2, which has no state yet, so the
    // second store fails partway.
    sql(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON 记忆状态 WHEN NEW.小题号=2 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(store({{1, false}, {2, true}}, "2026-04-02 10:00:00"), TestHistoryError);
    // Each count stays at the first test's single row and the states are unchanged: the test, its
    // answers and its reviews roll back together.
    EXPECT_EQ(numbers(QStringLiteral("SELECT count(*) FROM 测试结果")), std::vector<int>{1});
    EXPECT_EQ(numbers(QStringLiteral("SELECT count(*) FROM 测试题目")), std::vector<int>{1});
    EXPECT_EQ(numbers(QStringLiteral("SELECT count(*) FROM 复习记录")), std::vector<int>{1});
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM 记忆状态")), before);
}
