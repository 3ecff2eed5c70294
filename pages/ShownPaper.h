#pragma once

#include "Global.h"
#include "PaperRequest.h"

#include <memory>
#include <vector>

// Right or wrong of one choice question, as a grading found it.
struct TVerdict {
    bool IsRight = false;
    QString GivenAnswer; // the ticked letters in option order
};

// What one grading found of the shown paper, before it is recorded.
struct TGrading {
    std::vector<TVerdict> Verdicts; // one per ShiTiList entry, in its order
    std::vector<std::unique_ptr<TTest>> TestList;
    std::vector<TTextAnswer> TextAnswerList;
};

// The paper the main browser shows: what was asked, its answer key and, after
// grading, its tallies and typed answers.
struct TShownPaper {
    TPaperRequest Request;
    // The answer key, one entry per choice question in page order.
    std::vector<std::unique_ptr<TShiTi>> ShiTiList;
    // True while the browser shows a question paper that can be answered.
    bool PaperShown = false;
    // The tallies of the last grading, in the order their runs appear on the paper.
    std::vector<std::unique_ptr<TTest>> TestList;
    // The text answers of the last grading, in page order.
    std::vector<TTextAnswer> TextAnswerList;
};

// The one current paper of the program.
const TShownPaper& CurrentPaper();

// Puts `paper` in the place of the current paper and returns the one before.
// BuildQuestionPage does so with every page it saves; nothing else but tests
// putting back what they found.
TShownPaper ReplaceCurrentPaper(TShownPaper paper);

// Records a grading of the current paper (IsRight and GivenAnswer of its
// entries, its tallies and typed answers) and returns the grading it replaces,
// so that a grading that fails later can put it back.
TGrading RecordGrading(TGrading grading);

// No paper any more: the browser shows none (the tips, another data file).
void DropCurrentPaper();
