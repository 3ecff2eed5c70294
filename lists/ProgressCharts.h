#pragma once

#include "ProgressData.h"

#include <QDialog>

class QTabWidget;
class QChart;

// "学习曲线": the stored tests as charts. One page shows the share of points of
// every test in the order stored with its moving average; two pages show the
// share answered right per question type and per chapter over all tests.
class TFrmProgress final : public QDialog {
    Q_OBJECT
public:
    // Reads the history (raises DbError) and builds the three charts.
    explicit TFrmProgress(QWidget* parent = nullptr);

    QTabWidget* Pages = nullptr;
    QChart* TrendChart = nullptr;
    QChart* TypeChart = nullptr;
    QChart* ChapterChart = nullptr;
};

// The charts, built from their figures; each says so when there is nothing to draw.
QChart* MakeTrendChart(const std::vector<TTestPoint>& tests);
QChart* MakeShareChart(const QString& title, const std::vector<TShareRow>& rows);
