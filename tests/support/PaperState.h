#pragma once

#include "Global.h"

class TDataModule1;

// Saves the whole shared paper state while it lives and puts it back when it
// ends, so that no test leaks a paper, a mode, a key, the paper's title and
// kind, earlier answers, the appearance, the data module or the program folder
// into the next one.
class PaperStateGuard final {
public:
    PaperStateGuard();
    ~PaperStateGuard();
    PaperStateGuard(const PaperStateGuard&) = delete;
    PaperStateGuard& operator=(const PaperStateGuard&) = delete;

private:
    std::vector<TXiaoTi> paper_;
    std::vector<TShiTi> key_;
    int pageMode_;
    bool paperShown_;
    QString paperTitle_;
    QString paperKind_;
    QHash<int, QString> earlierAnswers_;
    std::vector<QString> looks_;
    TDataModule1* module_;
    QString programFolder_;
    QString dataFolder_;
};
