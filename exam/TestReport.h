#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TTest;

// The totals of a result report: set while its page is built, stored with the test.
struct TTestTotals {
    int SumNumOfShiTi = 0; // questions graded
    int SumRight = 0;      // questions answered right
    float SumTotal = 0;    // points available
    float SumScore = 0;    // points earned
};

// A number in the format "0.00": two decimals, rounded, "." as the point, no grouping.
QString FormatFixed2(double value);
// A number already multiplied by 100 in the format "0.00%".
QString FormatPercent(double percent);

// The lines of the report page of `tallies`, each one writeln of the document:
// a table with a row per tally and a totals row, then the lines `below`.
// `totals` is computed anew. A mock exam's report also says how long the exam took.
QStringList TestReportLines(const std::vector<std::unique_ptr<TTest>>& tallies, TTestTotals& totals,
                            std::optional<int> secondsTaken = std::nullopt,
                            const QStringList& below = {});

// The parts of those lines: the document's start up to the table's head row;
// the row of one tally; the totals row and the end, which compute `totals`.
QStringList ReportHeadLines(std::optional<int> secondsTaken);
QStringList TallyRowLines(const TTest& tally);
QStringList ReportTailLines(const std::vector<std::unique_ptr<TTest>>& tallies, TTestTotals& totals,
                            const QStringList& below);
// The texts of a tally row's cells that depend on the answers (答对, 得分,
// 正确率, the third, fifth and sixth cell) as the written document holds them.
QStringList TallyAnswerCellTexts(const TTest& tally);
