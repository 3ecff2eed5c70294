#include "GradingState.h"

#include "PaperState.h"

GradingStateGuard::GradingStateGuard()
    : paper_(CopyOfPaper(CurrentPaper())) {}

// The paper shown meanwhile keeps its key and verdicts; only the tallies and
// the typed answers go back.
GradingStateGuard::~GradingStateGuard() {
    TGrading before;
    for (const auto& entry : CurrentPaper().ShiTiList)
        before.Verdicts.push_back({entry->IsRight, entry->GivenAnswer});
    before.TestList = std::move(paper_.TestList);
    before.TextAnswerList = std::move(paper_.TextAnswerList);
    RecordGrading(std::move(before));
}
