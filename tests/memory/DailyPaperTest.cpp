// Today's paper chosen from the memory states of a real data file: the due
// questions the most forgotten first, then the new ones in the bank's order,
// groups whole, the day's limits and the exam date.

#include "DailyPaperChoice.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStates.h"
#include "QueryRows.h"
#include "ReviewLog.h"
#include "TestBank.h"

#include <gtest/gtest.h>

namespace {

int day(const char* date) {
    return MemoryDays::DayOf(QDate::fromString(QString::fromUtf8(date), Qt::ISODate));
}

Review review(int question, const char* date, bool right) {
    const QDateTime time(QDate::fromString(QString::fromUtf8(date), Qt::ISODate), QTime(9, 0));
    return {question, time, GradeOf(right), ReviewSource::StoredTest, std::nullopt};
}

class DailyPaper : public ::testing::Test {
protected:
    void SetUp() override { OpenDataFile(connection, folder.DataFile()); }

    void set(int newPerDay, int reviewsPerDay, std::optional<QDate> exam = std::nullopt) {
        MemorySettings settings = ReadMemorySettings(connection);
        settings.newPerDay = newPerDay;
        settings.reviewsPerDay = reviewsPerDay;
        settings.examDate = exam;
        WriteMemorySettings(connection, settings);
    }

    // The due questions of `today`, the least recall first, as the model gives it.
    std::vector<int> byRecall(int today) {
        const MemoryModel model;
        std::vector<std::pair<double, int>> due;
        for (const StoredMemory& stored : ReadMemoryStates(connection))
            if (stored.memory.DueDay() <= today)
                due.emplace_back(model.RetrievabilityOn(stored.memory, today), stored.question);
        std::sort(due.begin(), due.end());
        std::vector<int> order;
        order.reserve(due.size());
        for (const auto& [recall, question] : due)
            order.push_back(question);
        return order;
    }

    TestProgramFolder folder;
    TDbConnection connection;
};

} // namespace

TEST_F(DailyPaper, TheBankHasOneGroupOfTwo) {
    // The cases below rely on the small bank: seven questions, 3 and 4 a group.
    EXPECT_EQ(
        QueryRows(connection, QStringLiteral("SELECT group_concat(小题号) FROM (SELECT 小题号 "
                                             "FROM 小题 ORDER BY 小题号)")),
        QStringList{QStringLiteral("1,2,3,4,5,6,7")});
    EXPECT_EQ(
        QueryRows(connection, QStringLiteral("SELECT group_concat(小题号) FROM 小题 WHERE "
                                             "大题号=(SELECT 大题号 FROM 小题 WHERE 小题号=3)")),
        QStringList{QStringLiteral("3,4")});
}

TEST_F(DailyPaper, DueQuestionsTheMostForgottenFirstThenNewOnesInTheBanksOrder) {
    RecordReviews(connection, {review(7, "2026-03-01", false), review(1, "2026-03-01", true),
                               review(5, "2026-02-01", true), review(6, "2026-03-19", true)});
    const int today = day("2026-03-20");
    const std::vector<int> due = byRecall(today);
    ASSERT_EQ(due.size(), 3u);                   // 6 was answered right yesterday
    ASSERT_NE(due, (std::vector<int>{1, 5, 7})); // the order is not the bank's

    const DailyPaperChoice choice = ChooseDailyPaper(connection, today);
    std::vector<int> expected = due;
    expected.insert(expected.end(), {2, 3, 4});
    EXPECT_EQ(choice.questions, expected);
    EXPECT_EQ(choice.due, 3);
    EXPECT_EQ(choice.fresh, 3);
    EXPECT_EQ(DueQuestionCount(connection, today), 3);
    // Early in March 1 is not due yet: the lapse 7 and the old 5 are; 6 is no new one.
    EXPECT_EQ(ChooseDailyPaper(connection, day("2026-03-02")).questions,
              (std::vector<int>{5, 7, 2, 3, 4}));
}

TEST_F(DailyPaper, AGroupComesWholeAndTheDaysLimitsHold) {
    struct Case {
        int newPerDay;
        int reviewsPerDay;
        std::vector<int> questions;
    };
    // Only 4 of the group 3, 4 is due; 1 and 2 are due too, 1 forgotten most.
    RecordReviews(connection, {review(4, "2026-03-10", true), review(1, "2026-03-01", false),
                               review(2, "2026-03-10", true)});
    const int today = day("2026-03-30");
    const std::vector<int> due = byRecall(today);
    ASSERT_EQ(due, (std::vector<int>{1, 2, 4}));
    const Case cases[] = {
        {0, 200, {1, 2, 3, 4}},    // the group mate comes with 4
        {0, 1, {1}},               // most reviews a day
        {1, 200, {1, 2, 3, 4, 5}}, // new ones: 3 is in the paper already
        {2, 200, {1, 2, 3, 4, 5, 6}},
        {20, 2, {1, 2, 3, 4, 5, 6, 7}}, // 4 left out, but new 3 brings it
    };
    for (const Case& c : cases) {
        set(c.newPerDay, c.reviewsPerDay);
        EXPECT_EQ(ChooseDailyPaper(connection, today).questions, c.questions)
            << c.newPerDay << " new, " << c.reviewsPerDay << " reviews";
    }
    // Both of a group due: the paper counts as many due as the tile does.
    RecordReviews(connection, {review(3, "2026-03-10", true)});
    set(0, 200);
    EXPECT_EQ(ChooseDailyPaper(connection, today).due, 4);
    EXPECT_EQ(DueQuestionCount(connection, today), 4);
}

TEST_F(DailyPaper, ANewGroupThatDoesNotFitWaitsUnlessItIsTheFirst) {
    set(3, 200);
    EXPECT_EQ(ChooseDailyPaper(connection, day("2026-03-01")).questions, (std::vector<int>{1, 2}));
    RecordReviews(connection, {review(1, "2026-03-01", true), review(2, "2026-03-01", true)});
    set(1, 200);
    const DailyPaperChoice choice = ChooseDailyPaper(connection, day("2026-03-02"));
    EXPECT_EQ(choice.questions, (std::vector<int>{3, 4}));
    EXPECT_EQ(choice.fresh, 2);
}

TEST_F(DailyPaper, NothingIsLeftDueAfterTheExamDate) {
    // Answered right twice: their next reviews are weeks away.
    RecordReviews(connection, {review(1, "2026-03-01", true), review(2, "2026-03-01", true)});
    RecordReviews(connection, {review(1, "2026-03-05", true), review(2, "2026-03-05", true)});
    for (const StoredMemory& stored : ReadMemoryStates(connection))
        ASSERT_GT(stored.memory.DueDay(), day("2026-03-09"));
    set(0, 200, QDate(2026, 3, 9));
    struct Case {
        const char* today;
        int due;
    };
    const Case cases[] = {
        {"2026-03-06", 0}, // before the exam the ordinary schedule
        {"2026-03-08", 0},
        {"2026-03-09", 2}, // the exam day: every later review brought forward
        {"2026-03-10", 0}, // after it the ordinary schedule again
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDailyPaper(connection, day(c.today)).due, c.due) << c.today;
        EXPECT_EQ(DueQuestionCount(connection, day(c.today)), c.due) << c.today;
    }
}
