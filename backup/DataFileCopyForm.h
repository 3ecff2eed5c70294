#pragma once

#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls the backup and restore dialogs share: in a group box a labelled
// file name edit with a "..." button and an explanation; "确定" and "取消" below.
struct DataFileCopyForm {
    QGroupBox* group = nullptr;
    QLabel* editLabel = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton* pick = nullptr;
    QLabel* note = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Builds the form into `dialog` with its caption, the edit's label and the
// explanation; "取消" rejects the dialog. The caller connects "..." and "确定".
DataFileCopyForm BuildDataFileCopyForm(QDialog* dialog, const QString& caption,
                                       const QString& editLabel, const QString& note);

// Shows the wait cursor while a copy blocks the window.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
