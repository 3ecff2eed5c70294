/*
 * Reads the fit-log fixture into rows of question, day and grade, then regroups them into one
 * review sequence per question for the parameter fit. FitLogSequences first ranks every row in
 * time with a stable sort on day, so rows on the same day keep their file order. It then groups
 * rows by question, and each review carries its rank in the whole log.
 */
#include "FitLog.h"

#include "ReferenceTable.h"

#include <algorithm>
#include <map>
#include <tuple>

std::vector<FitLogRow> FitLogRows() {
    const ReferenceTable table(QStringLiteral("fit-log.tsv"));
    std::vector<FitLogRow> rows;
    rows.reserve(size_t(table.Rows()));
    for (int row = 0; row < table.Rows(); ++row)
        rows.push_back({table.Whole(row, QStringLiteral("question")),
                        table.Whole(row, QStringLiteral("day")),
                        table.Whole(row, QStringLiteral("grade"))});
    return rows;
}

// The file lists the log question by question; its time order is by day,
// the file's order within a day.
std::vector<ParameterFit::Sequence> FitLogSequences() {
    const std::vector<FitLogRow> rows = FitLogRows();
    std::vector<size_t> byTime(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        byTime[i] = i;
    std::stable_sort(byTime.begin(), byTime.end(),
                     [&](size_t a, size_t b) { return rows[a].day < rows[b].day; });
    // order inverts byTime: for days 3, 1, 1, byTime is 1, 2, 0 and order is 2, 0, 1, so each row
    // learns its place in time.
    std::vector<int> order(rows.size());
    for (size_t place = 0; place < byTime.size(); ++place)
        order[byTime[place]] = int(place);
    // std::map keys sort ascending, so sequences come out by question number; within a sequence,
    // reviews stay in file order.
    std::map<int, ParameterFit::Sequence> byQuestion;
    for (size_t i = 0; i < rows.size(); ++i)
        byQuestion[rows[i].question].push_back({rows[i].day, rows[i].grade, order[i]});
    std::vector<ParameterFit::Sequence> log;
    log.reserve(byQuestion.size());
    for (auto& entry : byQuestion)
        log.push_back(std::move(entry.second));
    return log;
}
