#pragma once

#include <QString>

// The style a question page is printed with: the paper without the links under
// each question ("显示答案", "收藏本题"), which mean nothing on paper.
QString PaperPrintStyle();
