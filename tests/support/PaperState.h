#pragma once

#include "ShownPaper.h"

class TDataModule1;

// Saves the current paper while it lives and puts it back when it ends, with
// the appearance, the data module and the program folder, so that no test
// leaks a paper, its grading, the appearance or a data file into the next one.
class PaperStateGuard final {
public:
    PaperStateGuard();
    ~PaperStateGuard();
    PaperStateGuard(const PaperStateGuard&) = delete;
    PaperStateGuard& operator=(const PaperStateGuard&) = delete;

private:
    TShownPaper paper_;
    std::vector<QString> looks_;
    TDataModule1* module_;
    QString programFolder_;
    QString dataFolder_;
};

// A copy of `paper`, every entry of its lists copied.
TShownPaper CopyOfPaper(const TShownPaper& paper);
