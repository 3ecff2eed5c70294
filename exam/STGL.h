#pragma once

#include "QuestionFilter.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The question filter dialog ("试题过滤"): the user chooses a scope and the
// question types to keep; "确定" narrows the current paper into a paper of its
// own (Paper()) and closes the dialog with QDialog::Accepted. The caller then
// builds the page. Every opening starts with the scope "全部试题" and every
// type ticked.
class TFrmSTGL final : public QDialog {
    Q_OBJECT
public:
    // Reads the types from DataModule1 (raises DbError). The dialog has no
    // owner; it is centred over `mainWindow` when one is given.
    explicit TFrmSTGL(QWidget* mainWindow = nullptr);

    // "确定": checks the choices and narrows the paper. A failed check is told
    // in a message box and the dialog stays open with no paper made; a failing
    // statement raises DbError, again making none.
    void BitBtn1Click();

    // The narrowed paper: empty until "确定" made one.
    const TPaperRequest& Paper() const { return paper_; }

    // The scope item selected: 0 全部试题, 1 收藏夹, 2 错题重做.
    int RadioGroup1ItemIndex() const;
    void SetRadioGroup1ItemIndex(int index);
    // The ticked types, in list order.
    QStringList TickedTypes() const;

    QGroupBox* RadioGroup1 = nullptr; // 试题范围
    QLabel* Label1 = nullptr;         // 选择题型
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消

private:
    void buildForm();
    void centreOver(QWidget* mainWindow);
    void FormCreate();
    FilterSettings settings() const;

    QButtonGroup* scopeItems_ = nullptr;
    TPaperRequest paper_;
};
