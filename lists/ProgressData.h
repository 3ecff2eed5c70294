#pragma once

#include <QString>
#include <vector>

// The figures behind the charts of the test history.

// One stored test: when, and its share of points (正确率, 0 to 1).
struct TTestPoint {
    int number = 0;
    QString time; // 测试时间 as stored
    double share = 0;
};

// Every stored test in the order it was stored. Runs on ADOQuery2.
std::vector<TTestPoint> ReadTestPoints();

// The mean of each value and up to `window` - 1 values before it.
std::vector<double> MovingAverage(const std::vector<double>& values, int window);
constexpr int ProgressWindow = 3;

// Questions answered and answered right in one group, over all stored tests.
struct TShareRow {
    QString name;
    int answered = 0;
    int right = 0;
    double Share() const { return answered == 0 ? 0.0 : double(right) / answered; }
};

// By question type (in the order of 类型说明) and by chapter (the category two
// levels below the top, by number), from every stored outcome: choice questions
// and the judged fill-in and subjective ones.
std::vector<TShareRow> ShareByType();
std::vector<TShareRow> ShareByChapter();
