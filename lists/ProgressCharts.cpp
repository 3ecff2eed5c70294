/*
 * Turns the stored test history into three charts in a tabbed dialog. The trend chart plots each
 * test's share of points and its moving average over ProgressWindow tests, with one category per
 * test time. The share charts draw one bar per type or chapter, labelled with its right and
 * answered counts. MakeTrendChart and MakeShareChart work only on the figures handed in. The
 * constructor reads those figures and wraps each chart in its own view and tab.
 */
#include "ProgressCharts.h"

#include "DialogLook.h"
#include "ReviewCells.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHash>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Shares are multiplied by 100 before they are plotted, so every series fits this 0 to 100 scale.
QValueAxis* percentAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    axis->setTitleText(title);
    return axis;
}

QChart* newChart(const QString& title, bool empty) {
    auto* chart = new QChart;
    // An empty history still gets a chart, and its title says no test is saved yet.
    chart->setTitle(empty ? title + QStringLiteral("（还没有保存的测试）") : title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The stored time without seconds, on two lines: date and time.
QString shortTime(const QString& stored) {
    const QString shown = ReviewTime(stored);
    const QString date = shown.section(QLatin1Char(' '), 0, 0);
    const QString time = shown.section(QLatin1Char(' '), 1).section(QLatin1Char(':'), 0, 1);
    // "2010-01-06 09:05:00" is shown as "2010-1-6 9:05:00" and becomes "2010-1-6\n9:05". A shown
    // text with no blank has no time part and stays whole.
    return time.isEmpty() ? shown : date + QLatin1Char('\n') + time;
}

// A category axis merges equal names, which would drop points: two tests in the
// same minute, or two chapters of the same name. Repeats get their count.
QStringList distinct(const QStringList& labels) {
    QStringList out;
    QHash<QString, int> seen;
    for (const QString& label : labels) {
        const int n = ++seen[label];
        // For "a", "a", "b" this gives "a", "a（2）", "b"; a third "a" would get "（3）".
        out << (n == 1 ? label : QStringLiteral("%1（%2）").arg(label).arg(n));
    }
    // An empty list yields one blank category, so the axis never has none.
    return out.isEmpty() ? QStringList{QString()} : out;
}

QWidget* viewOf(QChart* chart) {
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

QChart* MakeTrendChart(const std::vector<TTestPoint>& tests) {
    QChart* chart = newChart(QStringLiteral("每次测试的得分率"), tests.empty());
    auto* shares = new QLineSeries;
    shares->setName(QStringLiteral("得分率"));
    shares->setPointsVisible(true);
    auto* average = new QLineSeries;
    average->setName(QStringLiteral("%1次移动平均").arg(ProgressWindow));
    std::vector<double> values;
    QStringList labels;
    for (const TTestPoint& test : tests) {
        // Shares are stored from 0 to 1 and plotted as percentages.
        values.push_back(test.share * 100);
        labels << shortTime(test.time);
    }
    // With window 3, the values 60, 90, 30, 75 average to 60, 75, 60, 65.
    const std::vector<double> averages = MovingAverage(values, ProgressWindow);
    for (size_t i = 0; i < values.size(); ++i) {
        // The x value is the test's index, which lines up with the category of the same index on
        // the time axis.
        shares->append(double(i), values[i]);
        average->append(double(i), averages[i]);
    }
    chart->addSeries(shares);
    chart->addSeries(average);
    auto* x = new QBarCategoryAxis;
    x->setCategories(distinct(labels));
    x->setTitleText(QStringLiteral("测试时间"));
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = percentAxis(QStringLiteral("得分率"));
    chart->addAxis(y, Qt::AlignLeft);
    // The series are attached to the axes only after both axes have been added to the chart.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return chart;
}

QChart* MakeShareChart(const QString& title, const std::vector<TShareRow>& rows) {
    QChart* chart = newChart(title, rows.empty());
    auto* set = new QBarSet(QStringLiteral("答对的比例"));
    QStringList names;
    for (const TShareRow& row : rows) {
        *set << row.Share() * 100;
        // A label puts the name above right/answered, as "name\n3/4" for a bar of 75.
        names << QStringLiteral("%1\n%2/%3").arg(row.name).arg(row.right).arg(row.answered);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPrecision(3);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->setCategories(distinct(names));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = percentAxis(QStringLiteral("答对的比例"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // A single bar set needs no legend.
    chart->legend()->hide();
    return chart;
}

TFrmProgress::TFrmProgress(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("学习曲线"));
    setFont(DialogFont());
    resize(760, 500);
    // A database error raised by these reads propagates out of the constructor.
    TrendChart = MakeTrendChart(ReadTestPoints());
    TypeChart = MakeShareChart(QStringLiteral("各题型答对的比例"), ShareByType());
    ChapterChart = MakeShareChart(QStringLiteral("各章节答对的比例"), ShareByChapter());
    Pages = new QTabWidget(this);
    Pages->addTab(viewOf(TrendChart), QStringLiteral("成绩走势"));
    Pages->addTab(viewOf(TypeChart), QStringLiteral("按题型"));
    Pages->addTab(viewOf(ChapterChart), QStringLiteral("按章节"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
}
