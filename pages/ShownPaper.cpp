/*
 * Keeps the program's one current paper in a function-local static created on first use. Callers
 * can read it, swap it whole or record a grading into it, and each change returns what it
 * displaced so that a caller can put it back.
 */
#include "ShownPaper.h"

#include <utility>

namespace {

TShownPaper& current() {
    static TShownPaper paper;
    return paper;
}

} // namespace

const TShownPaper& CurrentPaper() {
    return current();
}

TShownPaper ReplaceCurrentPaper(TShownPaper paper) {
    return std::exchange(current(), std::move(paper));
}

TGrading RecordGrading(TGrading grading) {
    TShownPaper& paper = current();
    TGrading before;
    before.Verdicts.reserve(paper.ShiTiList.size());
    // The loop runs over the answer key, not the grading, so verdicts past the end of ShiTiList
    // are dropped. Each entry's old IsRight and GivenAnswer go into `before` first, so passing
    // `before` back restores them.
    for (size_t i = 0; i < paper.ShiTiList.size(); ++i) {
        TShiTi& entry = *paper.ShiTiList[i];
        before.Verdicts.push_back({entry.IsRight, entry.GivenAnswer});
        // A grading of fewer entries (none: the one before the first) leaves
        // the rest unjudged.
        const TVerdict verdict = i < grading.Verdicts.size() ? grading.Verdicts[i] : TVerdict{};
        entry.IsRight = verdict.IsRight;
        entry.GivenAnswer = verdict.GivenAnswer;
    }
    before.TestList = std::exchange(paper.TestList, std::move(grading.TestList));
    before.TextAnswerList = std::exchange(paper.TextAnswerList, std::move(grading.TextAnswerList));
    return before;
}

void DropCurrentPaper() {
    ReplaceCurrentPaper({});
}
