#pragma once

#include "MockExamChoices.h"
#include "PaperDrawing.h"

#include <QDialog>
#include <random>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

// The mock exam dialog ("模拟考场"): the user chooses the scope, the sources
// and subjects and how many questions of each type; "开始考试" draws the paper
// (Paper()) and closes the dialog with QDialog::Accepted. The caller then
// builds the page. Every opening starts afresh from the database.
class TFrmMLKC final : public QDialog {
    Q_OBJECT
public:
    // Reads the choices from DataModule1 (raises DbError); a parent centres the
    // dialog over it.
    explicit TFrmMLKC(QWidget* parent = nullptr);

    // "开始考试": checks the settings and draws the paper. A failed check is
    // told in a message box and the dialog stays open with no paper drawn; a
    // failing statement raises DbError, again drawing none.
    void BitBtn1Click();

    // The paper drawn: empty until "开始考试" drew one.
    const TPaperRequest& Paper() const { return paper_; }

    // The time limit chosen, in minutes; 0 is an exam without a limit.
    int ExamMinutes() const;

    // The scope item selected: 0 全部试题, 1 收藏夹, 2 错题重做.
    int RadioGroup1ItemIndex() const;
    void SetRadioGroup1ItemIndex(int index);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 试题范围
    QWidget* TabSheet2 = nullptr; // 试题来源
    QWidget* TabSheet3 = nullptr; // 试题科目
    QWidget* TabSheet4 = nullptr; // 设置题量
    QGroupBox* RadioGroup1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;    // 开始考试
    QPushButton* BitBtn2 = nullptr;    // 取消
    QSpinBox* ExamTimeField = nullptr; // 考试时间, minutes

    // The controls built from the database, in the order of their rows.
    std::vector<QCheckBox*> SourceBoxes;
    std::vector<QCheckBox*> SubjectBoxes;
    std::vector<QSpinBox*> QuantityFields;
    std::vector<QLabel*> TypeLabels;

private:
    void buildForm();
    void FormCreate();
    MockExamSettings settings() const;

    QButtonGroup* scopeItems_ = nullptr;
    MockExamChoices choices_;
    std::mt19937 random_ = ClockSeededGenerator();
    TPaperRequest paper_;
};
