#pragma once

#include "DataFileCopyForm.h"
#include <functional>

// The restore dialog ("数据还原"): replaces the data file by a backup that the
// user names, after checking it, and reopens the data file. "确定" closes the
// dialog with QDialog::Accepted after a restore; a refused name or a failed
// restore is told in a message box, the data stay as they were and the dialog
// stays open for another try.
class TFrmDBRestore final : public TDataFileCopyDialog {
    Q_OBJECT
public:
    // `reopen` is the program's opening sequence for DataModule1's connection:
    // it returns false when the data file did not open, and tells the user
    // nothing, since the restore reports the outcome. A parent centres the
    // dialog over it.
    explicit TFrmDBRestore(std::function<bool()> reopen, QWidget* parent = nullptr);

    // "...": the open picker; a picked file goes into LabeledEdit1. Cancelling
    // leaves the edit as it was.
    void BitBtn1Click();
    // "确定": checks the name and restores DataFilePath() from the file.
    void BitBtn2Click();

private:
    std::function<bool()> reopen_;
};
