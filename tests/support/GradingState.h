#pragma once

#include "Grading.h"
#include "TextAnswers.h"

#include <vector>

// Saves the outcome of the last grading (TestList, TextAnswerList) while it
// lives and puts it back when it ends, so that no test leaks its tallies or
// typed answers into the next one.
class GradingStateGuard final {
public:
    GradingStateGuard();
    ~GradingStateGuard();
    GradingStateGuard(const GradingStateGuard&) = delete;
    GradingStateGuard& operator=(const GradingStateGuard&) = delete;

private:
    std::vector<TTest> tallies_;
    std::vector<TTextAnswer> textAnswers_;
};
