/*
 * Reads the test history for the charts from ADOQuery2: each stored test's time and share, and
 * every stored outcome grouped by question type or by chapter. Each read opens, walks and closes
 * the query in turn, so no two reads overlap on it. MovingAverage works on figures alone.
 */
#include "ProgressData.h"

#include "Chapters.h"
#include "DataModule.h"

#include <QMap>

namespace {

// Every stored outcome with the question's type and category.
const QString Outcomes =
    QStringLiteral("(SELECT q.题目类型 AS 题目类型, q.所属编号 AS 所属编号, o.对 AS 对 FROM ("
                   " SELECT 小题号, CASE WHEN 回答正确=0 THEN 0 ELSE 1 END AS 对 FROM 测试题目"
                   " UNION ALL SELECT 小题号, 评判 FROM 测试作答 WHERE 评判 IS NOT NULL) o"
                   " JOIN 小题 q ON q.小题号=o.小题号)");

} // namespace

std::vector<TTestPoint> ReadTestPoints() {
    TDbQuery& query = DataModule1->ADOQuery2;
    // Tests with the same time keep the order of 编号.
    query.OpenLines(
        {QStringLiteral("SELECT 编号, 测试时间, 正确率 FROM 测试结果 ORDER BY 测试时间, 编号")});
    std::vector<TTestPoint> points;
    for (; !query.Eof(); query.Next())
        points.push_back({query.FieldAsInteger(QStringLiteral("编号")),
                          query.FieldAsString(QStringLiteral("测试时间")),
                          query.FieldAsFloat(QStringLiteral("正确率"))});
    query.Close();
    return points;
}

std::vector<double> MovingAverage(const std::vector<double>& values, int window) {
    std::vector<double> averages;
    double sum = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        // Once the window is full, the value that falls out of it is taken back off the running
        // sum.
        if (i >= size_t(window))
            sum -= values[i - size_t(window)];
        // Early points divide by how many values exist so far: the second point of 60 and 90
        // averages to 75, not 50.
        averages.push_back(sum / double(std::min(i + 1, size_t(window))));
    }
    return averages;
}

std::vector<TShareRow> ShareByType() {
    // Types with a row in 类型说明 keep that table's row order. The types without one sort among
    // themselves by type, after all the others.
    TDbQuery& query = DataModule1->ADOQuery2;
    // Types without a row in 类型说明 come last.
    query.OpenLines(
        {QStringLiteral(
             "SELECT o.题目类型 AS 题目类型, count(*) AS 答题, sum(o.对) AS 答对 FROM ") +
             Outcomes + QStringLiteral(" o"),
         QStringLiteral("LEFT JOIN 类型说明 t ON t.题目类型=o.题目类型"),
         QStringLiteral("GROUP BY o.题目类型 ORDER BY ifnull(min(t.rowid), 1e18), o.题目类型")});
    std::vector<TShareRow> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back({query.FieldAsString(QStringLiteral("题目类型")),
                        query.FieldAsInteger(QStringLiteral("答题")),
                        query.FieldAsInteger(QStringLiteral("答对"))});
    query.Close();
    return rows;
}

std::vector<TShareRow> ShareByChapter() {
    TDbQuery& query = DataModule1->ADOQuery2;
    // Grouping is by category in SQL; the categories of one chapter are merged below.
    query.OpenLines(
        {QStringLiteral("SELECT 所属编号, count(*) AS 答题, sum(对) AS 答对 FROM ") + Outcomes,
         QStringLiteral(" GROUP BY 所属编号")});
    QMap<int, TShareRow> byChapter;
    std::vector<std::pair<int, std::pair<int, int>>> counts;
    for (; !query.Eof(); query.Next())
        counts.push_back({query.FieldAsInteger(QStringLiteral("所属编号")),
                          {query.FieldAsInteger(QStringLiteral("答题")),
                           query.FieldAsInteger(QStringLiteral("答对"))}});
    // The counts are copied out and the query is closed before the chapters are consulted.
    query.Close();
    const TChapters chapters;
    for (const auto& [category, count] : counts) {
        // Several categories can map to one chapter, whose row then sums their counts.
        const int chapter = chapters.Of(category);
        TShareRow& row = byChapter[chapter];
        row.name = chapters.Name(chapter);
        row.answered += count.first;
        row.right += count.second;
    }
    // QMap keeps its keys in order, so the rows come out sorted by chapter number.
    return {byChapter.begin(), byChapter.end()};
}
