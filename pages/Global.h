#pragma once

#include "ProgramFolders.h"
#include <QString>

// Process-wide state shared by the page writers, the main window and the
// dialogs, and the records of a paper. Touched only on the GUI thread.

// Appearance settings and the window title, loaded from 系统参数 at start-up.
extern QString UIFontName;
extern QString UIFontSize;
extern QString UIToolbarFontSize;
extern QString UIFontColor;
extern QString UIBackColor;
extern QString UILineSpacing;
extern QString SoftwareTitle;
extern QString SoftwareBrand;

// One question of the paper to build.
class TXiaoTi {
public:
    int XiaoTiHao = 0; // 小题号
};

// One choice question of the shown paper: its answer key and, after grading,
// whether it was answered right.
class TShiTi {
public:
    int XiaoTiHao = 0; // 小题号
    int NumOfSel = 0;  // options written; their inputs are numbered 0 to NumOfSel - 1
    QString TiMuType;  // 题目类型
    QString Answer;    // 答案, as stored
    bool IsRight = false;
    QString GivenAnswer; // after grading: the ticked letters in option order
};

// One tally of a grading: the outcome of one run of consecutive questions of
// the same type on the shown paper.
class TTest final {
public:
    QString TiMuType;   // 题目类型 of the run
    int NumOfShiTi = 0; // questions graded, Right + Error
    int Right = 0;
    int Error = 0;
    float Total = 0; // points available: score per question × NumOfShiTi
    float Score = 0; // points earned: score per question × Right
    float MNPP = 0;  // share of right answers, a fraction from 0 to 1
};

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

// The current paper, what was asked of it and what it holds once shown and
// graded, is in ShownPaper.h.
