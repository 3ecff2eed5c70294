// "优化参数" on a real data file: too few reviews fit nothing; the committed
// log of a simulated candidate gives parameters that predict its newest fifth
// better, which become the bank's and move its due dates.

#include "DataFileOpening.h"
#include "DbConnection.h"
#include "FitLog.h"
#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStates.h"
#include "ParameterOptimization.h"
#include "PreparedStatement.h"
#include "QueryRows.h"
#include "TestBank.h"
#include "WriteTransaction.h"

#include <gtest/gtest.h>

namespace {

class Optimization : public ::testing::Test {
protected:
    void SetUp() override { OpenDataFile(connection, folder.DataFile()); }

    // The fixture's reviews at 10 o'clock of their days from 2026-01-01 on,
    // in the fixture's time order.
    void loadLog(size_t count = SIZE_MAX) {
        std::vector<FitLogRow> rows = FitLogRows();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const FitLogRow& a, const FitLogRow& b) { return a.day < b.day; });
        rows.resize(std::min(count, rows.size()));
        const int start = MemoryDays::DayOf(QDate(2026, 1, 1));
        TWriteTransaction transaction(connection);
        TPreparedStatement insert(connection,
                                  QStringLiteral("INSERT INTO 复习记录(小题号,复习时间,评分,来源) "
                                                 "VALUES(?,?,?,'测试')"));
        for (const FitLogRow& row : rows) {
            const QString time =
                MemoryDays::DateText(start + row.day) + QStringLiteral(" 10:00:00");
            insert.Reset().Bind(1, qint64(row.question)).Bind(2, QStringView(time));
            insert.Bind(3, qint64(row.grade)).Run();
        }
        transaction.Commit();
        RebuildMemoryStates(connection);
    }

    QStringList dueDates() {
        return QueryRows(connection,
                         QStringLiteral("SELECT 到期日期 FROM 记忆状态 ORDER BY 小题号"));
    }

    TestProgramFolder folder;
    TDbConnection connection;
};

} // namespace

TEST_F(Optimization, TooFewReviewsFitNothing) {
    loadLog(900);
    const OptimizationReport report = OptimizeParameters(connection);
    EXPECT_FALSE(report.enough);
    EXPECT_FALSE(report.kept);
    EXPECT_LT(report.usableReviews, OptimizationReport::MinimumUsableReviews);
    EXPECT_TRUE(OptimizationText(report).contains(QStringLiteral("至少需要 1000 次")));
    EXPECT_FALSE(ReadMemorySettings(connection).fittedWeights);
}

TEST_F(Optimization, BetterParametersBecomeTheBanksAndMoveItsDueDates) {
    loadLog();
    const QStringList before = dueDates();
    int steps = 0;
    const OptimizationReport report = OptimizeParameters(connection, [&](int step, int) {
        steps = step;
        return true;
    });
    ASSERT_TRUE(report.enough);
    EXPECT_GT(steps, 0);
    EXPECT_LT(report.fittedLoss, report.defaultLoss);
    EXPECT_TRUE(report.kept);
    EXPECT_TRUE(OptimizationText(report).contains(QStringLiteral("已采用优化后的参数")));
    const auto stored = ReadMemorySettings(connection).fittedWeights;
    ASSERT_TRUE(stored);
    for (int i = 0; i < Fsrs::WeightCount; ++i)
        EXPECT_NEAR((*stored)[i], report.weights[i], 1e-12) << i;
    EXPECT_NE(dueDates(), before);

    // A second fit must beat the parameters now in use, and a stopped one
    // writes nothing.
    const OptimizationReport stopped =
        OptimizeParameters(connection, [](int, int) { return false; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.kept);
    ASSERT_TRUE(stopped.currentLoss);
    EXPECT_EQ(ReadMemorySettings(connection).fittedWeights, stored);
}
