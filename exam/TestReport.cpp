/*
 * Builds the report page as a list of HTML lines, each written to the document as one line.
 * ReportHeadLines gives the document start, stylesheet, caption, an optional time line and the
 * table's head row. TallyRowLines gives one row per tally, and ReportTailLines gives the totals
 * row and the closing tags. TestReportLines joins these parts in that order. A page can also be
 * written in stages: the head and rows go out first, and the answer cells are filled in later from
 * TallyAnswerCellTexts. Because those texts are built with the same formatting as the rows, the
 * staged page matches one written at once.
 */
#include "TestReport.h"

#include "DurationText.h"
#include "Grading.h"
#include "QuestionPage.h"

#include <QStringView>

namespace {

// After the document start: the stylesheet and the caption.
constexpr QStringView ReportHead[] = {
    u"<style type=\"text/css\">",
    u".TestBody{background-color:#EFF8FF;color:Red;FONT-SIZE:28px;font-family:宋体,宋体;"
    u"LINE-HEIGHT:140%;}",
    u".TestCaption{font-weight:bold;font-size:18px;font-family:宋体, serif;LINE-HEIGHT:140%;"
    u"text-align:center;margin-top:4px;margin-bottom:8px;}",
    u".table3{font-weight:bold;background-color:#c9e9f9;color:#000000;border:#7F9DB9 1px solid;"
    u"cursor:hand;}",
    u".table4{font-weight:bold;background-color:#c9e9f9;color:#000000;border-bottom:#7F9DB9 1px "
    u"solid;border-top:#7F9DB9 1px solid;border-left:#7F9DB9 1px solid;cursor:hand;}",
    u".table1{background-color:#eff8ff;color:#000000;border-left:#7F9DB9 1px solid;"
    u"border-right:#7F9DB9 1px solid;border-bottom:#7F9DB9 1px solid;cursor:hand;}",
    u"</style>",
    u"</head>",
    u"<body class=\"TestBody\">",
    u"<div align=\"center\"><span class=\"TestCaption\">本次测试结果</span></div></div>",
};

// The head row of the table.
constexpr QStringView TableHead[] = {
    u"<table width=\"532\" align=\"center\" cellspacing=\"0\">",
    u"<tr>",
    u"<td width=\"28%\" align=\"center\" class=\"table4\">题型</td>",
    u"<td width=\"15%\" align=\"center\" class=\"table4\">试题数</td>",
    u"<td width=\"12%\" align=\"center\" class=\"table4\">答对</td>",
    u"<td width=\"15%\" align=\"center\" class=\"table4\">总分</td>",
    u"<td width=\"15%\" align=\"center\" class=\"table4\">得分</td>",
    u"<td width=\"15%\" align=\"center\" class=\"table3\">正确率</td>",
    u"</tr>",
};

// `width` is the percentage as digits, so u"28" yields width="28%".
QString cell(const char16_t* width) {
    return QStringLiteral("<td width=\"%1%\" align=\"center\" class=\"table1\">")
        .arg(QStringView(width));
}

// One row of six cells. The two point cells have no closing tag: the next
// cell closes them.
QStringList row(const QString& type, int questions, int right, double total, double score,
                double percent) {
    // Lines one to three and six close their cells. Lines four and five end right after their
    // numbers, which is what the texts of TallyAnswerCellTexts reproduce.
    const QString end = QStringLiteral("</td>");
    return {QStringLiteral("<tr>") + cell(u"28") + type + end,
            cell(u"15") + QString::number(questions) + end,
            cell(u"12") + QString::number(right) + end,
            cell(u"15") + FormatFixed2(total),
            cell(u"15") + FormatFixed2(score),
            cell(u"15") + FormatPercent(percent) + QStringLiteral("</tr>")};
}

} // namespace

// Rounds to two decimals with QString::number's fixed notation, so 3.456 gives "3.46" and 2 gives
// "2.00".
QString FormatFixed2(double value) {
    return QString::number(value, 'f', 2);
}

// 87.5 gives "87.50%". Scaling by 100 is the caller's job.
QString FormatPercent(double percent) {
    return FormatFixed2(percent) + QLatin1Char('%');
}

// MNPP is scaled by 100 here, so a tally with MNPP 0.75 shows "75.00%".
QStringList TallyRowLines(const TTest& tally) {
    return row(tally.TiMuType, tally.NumOfShiTi, tally.Right, tally.Total, tally.Score,
               double(tally.MNPP) * 100);
}

// The order is 答对, 得分, 正确率, and each text is formatted exactly as `row` writes it.
QStringList TallyAnswerCellTexts(const TTest& tally) {
    // The 得分 cell is not closed on its line: the line break that ends it is
    // part of its text.
    return {QString::number(tally.Right), FormatFixed2(tally.Score) + QLatin1Char('\n'),
            FormatPercent(double(tally.MNPP) * 100)};
}

// The time line, when present, sits between the caption and the table. Without `secondsTaken`,
// nothing is written for it.
QStringList ReportHeadLines(std::optional<int> secondsTaken) {
    QStringList lines = DocumentStartLines(QStringLiteral("测试结果"));
    for (const QStringView line : ReportHead)
        lines << line.toString();
    if (secondsTaken)
        lines << QStringLiteral("<div align=\"center\" style=\"color:#000000;font-size:16px;"
                                "margin-bottom:8px;\">用时：%1</div>")
                     .arg(DurationText(*secondsTaken));
    for (const QStringView line : TableHead)
        lines << line.toString();
    return lines;
}

QStringList ReportTailLines(const std::vector<std::unique_ptr<TTest>>& tallies, TTestTotals& totals,
                            const QStringList& below) {
    // Reset first, so calling this again on the same totals does not add the tallies twice.
    totals = TTestTotals();
    for (const auto& t : tallies) {
        totals.SumNumOfShiTi += t->NumOfShiTi;
        totals.SumRight += t->Right;
        totals.SumTotal += t->Total;
        totals.SumScore += t->Score;
    }
    // The totals row shows the share of right answers, not of points.
    const double rate =
        totals.SumNumOfShiTi == 0 ? 0.0 : double(totals.SumRight) / totals.SumNumOfShiTi * 100;
    QStringList lines = row(QStringLiteral("合计"), totals.SumNumOfShiTi, totals.SumRight,
                            totals.SumTotal, totals.SumScore, rate);
    // With nothing below, the table and document close on a single line; otherwise the `below`
    // lines go between the two closing tags.
    if (below.isEmpty()) {
        lines << QStringLiteral("</table></body></html>");
    } else {
        lines << QStringLiteral("</table>") << below << QStringLiteral("</body></html>");
    }
    return lines;
}

// With no tallies the page still has its head and a totals row of zeros. `totals` is filled as a
// side effect of building the tail.
QStringList TestReportLines(const std::vector<std::unique_ptr<TTest>>& tallies, TTestTotals& totals,
                            std::optional<int> secondsTaken, const QStringList& below) {
    QStringList lines = ReportHeadLines(secondsTaken);
    for (const auto& t : tallies)
        lines << TallyRowLines(*t);
    return lines << ReportTailLines(tallies, totals, below);
}
