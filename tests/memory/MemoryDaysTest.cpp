// Local calendar days: the stored forms of a time, and due dates written back.

#include "MemoryDays.h"
#include "MemoryModel.h"

#include <gtest/gtest.h>

TEST(MemoryDays, StoredTimesReadAsTheirLocalDate) {
    struct Case {
        const char* stored;
        std::optional<QDate> date;
    };
    // The cases are the last and first second of adjacent dates, an unpadded month, a leading
    // space, a leap day in a leap and a non-leap year, a dotted date order, and empty text.
    // nullopt marks text that must not read.
    const Case cases[] = {
        {"2026-12-18 23:59:59", QDate(2026, 12, 18)}, {"2026-12-19 00:00:00", QDate(2026, 12, 19)},
        {"2010-2-16 15:40:29", QDate(2010, 2, 16)}, // the first version's short form
        {" 2024-02-29 08:00:00", QDate(2024, 2, 29)}, {"2023-02-29 08:00:00", std::nullopt},
        {"18.12.2026 10:00:00", std::nullopt},        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto day = MemoryDays::DayOfText(QString::fromUtf8(c.stored));
        // Success or failure is compared first, so the day is only dereferenced when both sides
        // have one.
        ASSERT_EQ(day.has_value(), c.date.has_value());
        if (day) {
            EXPECT_EQ(*day, MemoryDays::DayOf(*c.date));
        }
    }
}

TEST(MemoryDays, DueDatesAreWrittenAsTheyAreRead) {
    // The year's ends, a leap day, the last four-digit year and 1970-01-01 check that DateText and
    // DayOfText undo each other.
    for (const QDate& date : {QDate(2026, 1, 1), QDate(2026, 12, 31), QDate(2028, 2, 29),
                              QDate(9999, 12, 31), QDate(1970, 1, 1)}) {
        const int day = MemoryDays::DayOf(date);
        EXPECT_EQ(MemoryDays::DateText(day), date.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(MemoryDays::DayOfText(MemoryDays::DateText(day)), day);
    }
}

TEST(MemoryDays, TwoAnswersOnOneDateAreASameDayReviewWhateverTheHours) {
    const MemoryModel model;
    const QDateTime evening(QDate(2026, 5, 1), QTime(23, 30));
    const QDateTime morning(QDate(2026, 5, 2), QTime(0, 10));
    const QuestionMemory first =
        model.Review(std::nullopt, MemoryDays::DayOf(evening), ReviewGrade::Good, 0.9);
    // Forty minutes later, but on the next date: a day has passed.
    EXPECT_LT(model.RetrievabilityOn(first, MemoryDays::DayOf(morning)), 1.0);
    EXPECT_DOUBLE_EQ(model.RetrievabilityOn(first, MemoryDays::DayOf(evening)), 1.0);
    // R(S, S) = 0.9 and the interval for 0.9 is S, rounded.
    EXPECT_NEAR(model.Retrievability(first.stability, first.stability), 0.9, 1e-6);
    EXPECT_EQ(model.Interval(10.0, 0.9), 10);
    // A higher desired retention shortens the interval and a lower one lengthens it.
    EXPECT_LT(model.Interval(10.0, 0.97), model.Interval(10.0, 0.9));
    EXPECT_GT(model.Interval(10.0, 0.80), model.Interval(10.0, 0.9));
    // The interval is capped at 36500 days and never drops below one day, even for tiny stability.
    EXPECT_EQ(model.Interval(1e9, 0.8), 36500);
    EXPECT_EQ(model.Interval(0.001, 0.97), 1);
}
