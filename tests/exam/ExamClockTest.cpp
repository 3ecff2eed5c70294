// The exam clock: it says once that the limit ran out, and never from inside a
// nested loop (a dialog, a message box, a wait on the browser).

#include "ExamClock.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ExamClock, ALimitRunsOutOnceAndTheTimeTakenStopsAtIt) {
    TExamClock clock;
    int expired = 0;
    QObject::connect(&clock, &TExamClock::expired, [&] { ++expired; });
    clock.SetTickInterval(10ms);
    clock.Start(200ms);
    EXPECT_TRUE(clock.Timed());
    EXPECT_GT(clock.Remaining(), 0ms);
    QTRY_COMPARE_WITH_TIMEOUT(expired, 1, 5000);
    QTest::qWait(100);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(clock.Remaining(), 0ms);
    EXPECT_EQ(clock.Elapsed(), 200ms);
    clock.Stop();
    EXPECT_EQ(clock.SecondsTaken(), 0);
    EXPECT_FALSE(clock.Running());
}

TEST(ExamClock, TheEndWaitsForANestedLoopToFinish) {
    TExamClock clock;
    int expired = 0;
    QObject::connect(&clock, &TExamClock::expired, [&] { ++expired; });
    clock.SetTickInterval(10ms);
    clock.Start(50ms);
    QEventLoop nested; // as a modal dialog runs it
    QTimer::singleShot(300, &nested, &QEventLoop::quit);
    nested.exec();
    EXPECT_EQ(expired, 0);
    QTRY_COMPARE_WITH_TIMEOUT(expired, 1, 5000);
}

TEST(ExamClock, WithoutALimitItCountsOnAndNeverEnds) {
    TExamClock clock;
    int expired = 0;
    QObject::connect(&clock, &TExamClock::expired, [&] { ++expired; });
    clock.SetTickInterval(10ms);
    clock.Start(0ms);
    QTest::qWait(150);
    EXPECT_FALSE(clock.Timed());
    EXPECT_GE(clock.Elapsed(), 150ms);
    EXPECT_EQ(clock.Remaining(), 0ms);
    EXPECT_EQ(expired, 0);
    clock.Stop();
    const auto stopped = clock.Elapsed();
    QTest::qWait(50);
    EXPECT_EQ(clock.Elapsed(), stopped);
}
