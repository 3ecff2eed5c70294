#pragma once

#include <QString>
#include <vector>

class QFontMetrics;

// The columns of the review dialog's two views: header texts and widths, the
// widths measured in the dialog's font.
struct ReviewColumn {
    QString header;
    int width = 0;
};

// 测试时间, 试题数量, 答对题数, 总分, 得分, 正确率.
std::vector<ReviewColumn> ReviewTestColumns(const QFontMetrics& metrics);
// 序号, 题目内容, 题目类型.
std::vector<ReviewColumn> ReviewQuestionColumns(const QFontMetrics& metrics);
