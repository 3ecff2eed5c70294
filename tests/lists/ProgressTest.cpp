// The charts of "学习曲线": their figures for a known history, read from the
// charts' series.

#include "ProgressCharts.h"
#include "ReviewTest.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>

namespace {

// The chart's series at that index is taken to be a line series.
QList<QPointF> pointsOf(QChart* chart, int series) {
    return static_cast<QLineSeries*>(chart->series().at(series))->points();
}

// The values of the first bar set of the chart's first series, in category order.
QList<double> barsOf(QChart* chart) {
    QBarSet* set = static_cast<QBarSeries*>(chart->series().at(0))->barSets().at(0);
    QList<double> values;
    for (int i = 0; i < set->count(); ++i)
        values << set->at(i);
    return values;
}

// The first horizontal axis is taken to be a bar category axis.
QStringList categoriesOf(QChart* chart) {
    return static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).at(0))->categories();
}

class Progress : public ReviewTest {
protected:
    // Three tests; questions of even number are right (ReviewTest::storeTest).
    // Question 30 is the fill-in question, judged once right and once not at all.
    void threeTests() {
        storeTest(QStringLiteral("2026-02-01 09:00:00"), 4, 2, 4, 2, 0.5, {1, 2, 3, 4});
        storeTest(QStringLiteral("2026-02-02 09:00:00"), 2, 2, 2, 2, 1.0, {2, 4});
        // The third test's number is kept so that answers can be added to it below.
        const int third =
            storeTest(QStringLiteral("2026-02-03 09:00:00"), 3, 0, 4, 0, 0.0, {1, 3, 29});
        // Two answers to question 30 in the third test: one judged right (1), one left unjudged
        // (NULL).
        sql(QStringLiteral(
                "INSERT INTO 测试作答(测试编号,小题号,所给答案,评判) VALUES(%1,30,'1',1),"
                "(%1,30,'',NULL)")
                .arg(third));
    }
};

} // namespace

TEST(ProgressFigures, MovingAverageOverTheLastValues) {
    // The window is 3, so early points average fewer values: 50; (50+100)/2 = 75; (50+100+0)/3 =
    // 50; (100+0+30)/3 = 130/3.
    const std::vector<double> averages = MovingAverage({50, 100, 0, 30}, 3);
    ASSERT_EQ(averages.size(), 4u);
    EXPECT_DOUBLE_EQ(averages[0], 50);
    EXPECT_DOUBLE_EQ(averages[1], 75);
    EXPECT_DOUBLE_EQ(averages[2], 50);
    EXPECT_DOUBLE_EQ(averages[3], 130.0 / 3);
    // No values give no averages.
    EXPECT_TRUE(MovingAverage({}, 3).empty());
}

TEST_F(Progress, TheTrendChartHoldsEveryTestAndItsMovingAverage) {
    threeTests();
    TFrmProgress dialog;
    QChart* trend = dialog.TrendChart;
    ASSERT_EQ(trend->series().size(), 2);
    // Series 0 holds each test's score in order; series 1 holds its moving average.
    EXPECT_EQ(pointsOf(trend, 0), QList<QPointF>({{0, 50}, {1, 100}, {2, 0}}));
    EXPECT_EQ(pointsOf(trend, 1), QList<QPointF>({{0, 50}, {1, 75}, {2, 50}}));
    EXPECT_EQ(categoriesOf(trend),
              QStringList({QStringLiteral("2026-2-1\n9:00"), QStringLiteral("2026-2-2\n9:00"),
                           QStringLiteral("2026-2-3\n9:00")}));
}

TEST_F(Progress, TestsOfTheSameMinuteKeepTheirOwnPlaceOnTheAxis) {
    storeTest(QStringLiteral("2026-02-01 09:00:10"), 4, 2, 4, 2, 0.5, {1, 2, 3, 4});
    storeTest(QStringLiteral("2026-02-01 09:00:40"), 2, 2, 2, 2, 1.0, {2, 4});
    storeTest(QStringLiteral("2026-02-01 09:00:50"), 2, 2, 2, 2, 1.0, {2, 4});
    TFrmProgress dialog;
    // Tests in the same minute share a label, so the second and third get （2） and （3） and stay
    // separate points.
    EXPECT_EQ(categoriesOf(dialog.TrendChart),
              QStringList({QStringLiteral("2026-2-1\n9:00"), QStringLiteral("2026-2-1\n9:00（2）"),
                           QStringLiteral("2026-2-1\n9:00（3）")}));
    EXPECT_EQ(pointsOf(dialog.TrendChart, 0).size(), 3);
}

TEST_F(Progress, ShareRightPerTypeAndPerChapterOverAllTests) {
    threeTests();
    TFrmProgress dialog;
    // 单选题: 1,2,3,4,2,4,1,3 → 4 of 8; 多选题: 29 wrong; 填空题: 30 right once,
    // its unjudged answer counts nowhere.
    EXPECT_EQ(categoriesOf(dialog.TypeChart),
              QStringList({QStringLiteral("单选题\n4/8"), QStringLiteral("多选题\n0/1"),
                           QStringLiteral("填空题\n1/1")}));
    // Each bar is the right share in percent: 4/8 = 50, 0/1 = 0, 1/1 = 100.
    EXPECT_EQ(barsOf(dialog.TypeChart), QList<double>({50, 0, 100}));
    EXPECT_EQ(categoriesOf(dialog.ChapterChart), QStringList{QStringLiteral("第1章 基础\n5/10")});
    EXPECT_EQ(barsOf(dialog.ChapterChart), QList<double>{50});
}

// With no stored tests, the trend title says so and the series exist but are empty.
TEST_F(Progress, AnEmptyHistorySaysSo) {
    TFrmProgress dialog;
    EXPECT_TRUE(dialog.TrendChart->title().contains(QStringLiteral("还没有保存的测试")));
    EXPECT_TRUE(pointsOf(dialog.TrendChart, 0).isEmpty());
    EXPECT_TRUE(barsOf(dialog.TypeChart).isEmpty());
}
