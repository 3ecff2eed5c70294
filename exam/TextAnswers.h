#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// A fill-in or subjective question of the graded paper: what was typed and how
// it was judged. Choice questions are in ShiTiList.
struct TTextAnswer {
    int XiaoTiHao = 0;       // 小题号
    QString TiMuType;        // 题目类型
    QString Given;           // the typed text, as typed
    int Judged = -1;         // 1 right, 0 wrong, -1 not judged
    bool SelfScored = false; // judged by the candidate ("自评"), not by its key
    float PerQuestion = 0;   // 分数 of the type
};

// The text answers of the last grading, in page order.
extern std::vector<TTextAnswer> TextAnswerList;

// The text answers of the text fields that grading read off the paper
// (TPaperReading::textFields: [number, typed text, self-score] per question,
// the first field of each in page order); a fill-in question with a short
// exact key is judged by comparing the typed text with it. Raises DbError.
std::vector<TTextAnswer> TextAnswersFrom(const QVariant& fields);
