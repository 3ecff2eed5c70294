/*
 * Sums a graded paper by question type. The choice tallies are added first, then the judged text
 * answers, each type keeping the place where it first appears. UnjudgedCount gives the number of
 * text answers left out of the sums. TypeSummaryLines writes the sums as an HTML table with the
 * ByType id, plus a note when some answers were not judged. It uses the report's FormatFixed2 and
 * FormatPercent, so its numbers match the report's main table.
 */
#include "TypeSummary.h"

#include "Grading.h"
#include "TestReport.h"

#include <algorithm>

namespace {

// A linear search that appends a zeroed entry for a new type. The returned reference is only valid
// until the next append, so each caller finishes with it before calling again.
TTypeSum& sumOf(std::vector<TTypeSum>& sums, const QString& type) {
    for (TTypeSum& sum : sums)
        if (sum.type == type)
            return sum;
    sums.push_back({type});
    return sums.back();
}

QString cell(const QString& text, const char* cls = "table1") {
    return QStringLiteral("<td align=\"center\" class=\"%1\">%2</td>")
        .arg(QLatin1String(cls), text);
}

QString head(const QString& text) {
    return cell(text, "table4");
}

} // namespace

std::vector<TTypeSum> SumByType(const std::vector<std::unique_ptr<TTest>>& tallies,
                                const std::vector<TTextAnswer>& texts) {
    std::vector<TTypeSum> sums;
    for (const auto& tally : tallies) {
        // A type whose only tallies are empty gets no row at all.
        if (tally->NumOfShiTi == 0)
            continue;
        TTypeSum& sum = sumOf(sums, tally->TiMuType);
        sum.questions += tally->NumOfShiTi;
        sum.right += tally->Right;
        sum.total += tally->Total;
        sum.score += tally->Score;
    }
    // Each judged text answer counts as one question worth its PerQuestion. For example, two 填空题
    // worth 2 points with one right give 2 questions, 1 right, 4.00 total, 2.00 score and 50.00%.
    for (const TTextAnswer& text : texts) {
        if (text.Judged < 0)
            continue;
        TTypeSum& sum = sumOf(sums, text.TiMuType);
        ++sum.questions;
        sum.total += text.PerQuestion;
        if (text.Judged == 1) {
            ++sum.right;
            sum.score += text.PerQuestion;
        }
    }
    return sums;
}

int UnjudgedCount(const std::vector<TTextAnswer>& texts) {
    return int(std::count_if(texts.begin(), texts.end(),
                             [](const TTextAnswer& text) { return text.Judged < 0; }));
}

QStringList TypeSummaryLines(const std::vector<TTypeSum>& sums, int unjudged) {
    QStringList lines{
        QStringLiteral("<div align=\"center\" style=\"margin-top:12px\"><span "
                       "class=\"TestCaption\">按题型汇总</span></div>"),
        QStringLiteral("<table width=\"532\" align=\"center\" cellspacing=\"0\" id=\"ByType\">"),
        QStringLiteral("<tr>") + head(QStringLiteral("题型")) + head(QStringLiteral("试题数")) +
            head(QStringLiteral("答对")) + head(QStringLiteral("总分")) +
            head(QStringLiteral("得分")) + cell(QStringLiteral("正确率"), "table3") +
            QStringLiteral("</tr>")};
    for (const TTypeSum& sum : sums) {
        // The share of right answers, not of points. A type with 0 questions shows 0.00%.
        const double percent = sum.questions == 0 ? 0.0 : double(sum.right) / sum.questions * 100;
        lines << QStringLiteral("<tr>") + cell(sum.type) + cell(QString::number(sum.questions)) +
                     cell(QString::number(sum.right)) + cell(FormatFixed2(sum.total)) +
                     cell(FormatFixed2(sum.score)) + cell(FormatPercent(percent)) +
                     QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    // The note appears only when at least one answer was left unjudged.
    if (unjudged > 0)
        lines << QStringLiteral("<div align=\"center\" style=\"font-size:14px;color:#000000\">"
                                "另有%1道填空题或主观题未评判（主观题请在显示答案后自评），"
                                "不计入成绩。</div>")
                     .arg(unjudged);
    return lines;
}
