#pragma once

#include "ShownPaper.h"

#include <memory>

class QWidget;
class TBrowserHost;
class TFrmShowTestResult;
struct TReportOptions;

// Grades `paper`, shown in `browser`: reads its ticks and typed answers,
// judges them, turns the titles of wrong questions red and returns what it
// found, recording nothing. A failing query or page script raises DbError or
// BrowserError.
TGrading GradePaperIn(TBrowserHost& browser, const TShownPaper& paper);

// Grades the current paper (GradePaperIn) and records the grading in it. False,
// after telling the user, when no paper is shown. A failure raises as
// GradePaperIn does and leaves the paper's last grading as it was.
bool GradeShownPaper(TBrowserHost& browser);
// How many gradings have completed in this run: a caller sees whether a
// command it ran graded the paper (IsRight of its ShiTiList is then current).
int GradingsDone();

// GradeShownPaper, and the result report of the grading built meanwhile (in a
// browser of its own), centred over `window`; null when no paper is shown.
// The report is returned once the paper's wrong titles are red.
std::unique_ptr<TFrmShowTestResult> GradeIntoReport(TBrowserHost& browser, QWidget* window,
                                                    const TReportOptions& options);

// The grade button: GradeIntoReport, then the report shown modally, centred
// over the window that holds `browser`.
void GradePaper(TBrowserHost& browser);
