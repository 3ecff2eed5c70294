#pragma once

#include "ShownPaper.h"

// Saves the outcome of the last grading of the current paper (its verdicts,
// TestList and TextAnswerList) while it lives and puts it back when it ends,
// so that no test leaks its tallies or typed answers into the next one.
class GradingStateGuard final {
public:
    GradingStateGuard();
    ~GradingStateGuard();
    GradingStateGuard(const GradingStateGuard&) = delete;
    GradingStateGuard& operator=(const GradingStateGuard&) = delete;

private:
    TShownPaper paper_;
};
