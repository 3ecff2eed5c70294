#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the backup and restore dialogs share: in a group box a labelled file
// name edit with a "..." button and an explanation; "确定" and "取消" below.
// "取消" rejects the dialog; each dialog connects "..." and "确定" itself.
class TDataFileCopyDialog : public QDialog {
public:
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabeledEdit1Label = nullptr; // names the file to give
    QLineEdit* LabeledEdit1 = nullptr;   // the file
    QPushButton* BitBtn1 = nullptr;      // ...
    QLabel* Label1 = nullptr;            // the explanation
    QPushButton* BitBtn2 = nullptr;      // 确定
    QPushButton* BitBtn3 = nullptr;      // 取消

protected:
    // Builds the form with its caption, the edit's label and the explanation.
    TDataFileCopyDialog(QWidget* parent, const QString& caption, const QString& editLabel,
                        const QString& note);

private:
    void buildGroup(const QString& editLabel, const QString& note);
};

// Shows the wait cursor while a copy blocks the window.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
