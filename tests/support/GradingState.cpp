#include "GradingState.h"

GradingStateGuard::GradingStateGuard()
    : textAnswers_(TextAnswerList) {
    for (const auto& tally : TestList)
        tallies_.push_back(*tally);
}

GradingStateGuard::~GradingStateGuard() {
    TestList.clear();
    for (const TTest& tally : tallies_)
        TestList.push_back(std::make_unique<TTest>(tally));
    TextAnswerList = textAnswers_;
}
