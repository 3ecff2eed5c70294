#pragma once

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TBrowserHost;
class TFrmShowTestResult;
struct TReportOptions;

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

// The tallies of the last grading, in the order their runs appear on the paper.
extern std::vector<std::unique_ptr<TTest>> TestList;

// Grades the paper shown in `browser`: sets IsRight and GivenAnswer of every
// ShiTiList entry, turns the titles of wrong questions red, replaces TestList
// and reads the text answers into TextAnswerList. False, after
// telling the user, when no paper is shown. A failing query or page script
// raises DbError or BrowserError and leaves TestList as it was.
bool GradeShownPaper(TBrowserHost& browser);
// How many gradings have completed in this run: a caller sees whether a
// command it ran graded the paper (IsRight of ShiTiList is then current).
int GradingsDone();

// GradeShownPaper, and the result report of the grading built meanwhile (in a
// browser of its own), centred over `window`; null when no paper is shown.
// The report is returned once the paper's wrong titles are red.
std::unique_ptr<TFrmShowTestResult> GradeIntoReport(TBrowserHost& browser, QWidget* window,
                                                    const TReportOptions& options);

// The grade button: GradeIntoReport, then the report shown modally, centred
// over the window that holds `browser`.
void GradePaper(TBrowserHost& browser);
