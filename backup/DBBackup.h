#pragma once

#include "DataFileCopyForm.h"

// The backup dialog ("数据备份"): copies the data file to a ".db" file that the
// user names. "确定" closes the dialog with QDialog::Accepted after a backup;
// a refused name or a failed copy is told in a message box and the dialog
// stays open for another try.
class TFrmDBBackup final : public TDataFileCopyDialog {
    Q_OBJECT
public:
    // A parent centres the dialog over it.
    explicit TFrmDBBackup(QWidget* parent = nullptr);

    // "...": the save picker; a picked name goes into LabeledEdit1, with ".db"
    // added when it has no extension. Cancelling leaves the edit as it was.
    void BitBtn1Click();
    // "确定": checks the name and copies DataFilePath() to it.
    void BitBtn2Click();
};
