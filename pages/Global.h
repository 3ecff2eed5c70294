#pragma once

#include "ProgramFolders.h"
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// Process-wide state shared by the page writers, the main window and the
// dialogs. Touched only on the GUI thread.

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

// The paper to build: filled by each entry point before it builds the page.
extern std::vector<std::unique_ptr<TXiaoTi>> XiaoTiList;
// Which kind of paper is built: 1 a catalogue node, 2 the mock exam, 3 search,
// 4 favourites, 5 the review of a stored test, 6 the wrong-answer book.
extern int PageMode;
// The answer key of the shown paper, one entry per choice question in page order.
extern std::vector<std::unique_ptr<TShiTi>> ShiTiList;
// True while the browser shows a question paper that can be answered.
extern bool PaperShown;
// The title the shown paper was built under and the kind of paper it is
// (PaperKindOf its PageMode, or "试题过滤" for a filtered paper); stored with a test.
extern QString PaperTitle;
extern QString PaperKind;
QString PaperKindOf(int pageMode);
// Answers given earlier, by 小题号: the next paper built shows each beside its
// key ("你的答案：…") and empties the map, so it applies to that paper only.
extern QHash<int, QString> EarlierAnswers;
