#include "ReviewColumns.h"

#include <QFontMetrics>

namespace {

// A column as wide as `sample` in the dialog's font, with room to spare.
int widthOf(const QFontMetrics& metrics, const QString& sample) {
    return metrics.horizontalAdvance(sample) + 8;
}

} // namespace

std::vector<ReviewColumn> ReviewTestColumns(const QFontMetrics& metrics) {
    // The headers' leading blanks set them off from the left-aligned header edge.
    // The time column fits the longest time it shows (two-digit month, day and
    // hour), which the item view would otherwise cut short with an ellipsis.
    const int time = widthOf(metrics, QStringLiteral("2010-12-16 15:40:29"));
    const int figure = widthOf(metrics, QStringLiteral(" 题目类型 "));
    return {{QStringLiteral("    测试时间"), time},
            {QStringLiteral("  试题数量"), figure},
            {QStringLiteral("  答对题数"), figure},
            {QStringLiteral("  总分"), figure},
            {QStringLiteral("  得分"), figure},
            {QStringLiteral(" 正确率"), figure},
            // How long a mock exam took; other tests leave it empty.
            {QStringLiteral("  用时"), widthOf(metrics, QStringLiteral("1小时05分09秒"))}};
}

std::vector<ReviewColumn> ReviewQuestionColumns(const QFontMetrics& metrics) {
    return {{QStringLiteral("序号"), widthOf(metrics, QStringLiteral(" 100"))},
            {QStringLiteral("    题目内容"), 480},
            {QStringLiteral("题目类型"), widthOf(metrics, QStringLiteral("题目类型"))}};
}
