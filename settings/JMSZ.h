#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class TBrowserHost;
class TScoreArrows;
class TScoreEdit;

// The user settings dialog ("用户设置"): the score of one question for every
// question type, and a button that opens the appearance settings. Every row
// starts at its stored score; "确定" stores the scores of all rows.
class TFrmJMSZ final : public QDialog {
    Q_OBJECT
public:
    // Reads the question types from DataModule1 (raises DbError); a parent
    // centres the dialog over it. After the appearance settings end with OK,
    // the paper shown in `mainBrowser` (when given) takes the new look.
    explicit TFrmJMSZ(QWidget* parent = nullptr, TBrowserHost* mainBrowser = nullptr);

    // "确定": stores every row's score, tells the user and closes with OK. A
    // text that is not a number beeps and goes back to its row's last valid
    // score, and nothing is stored: the user sees what would be stored first.
    // A failing statement raises DbError; the rows stored before it stay.
    void BitBtn1Click();
    // "答题界面设置": the appearance settings, shown modally; this dialog stays open.
    void BitBtn3Click();

    // The arrows and the edit of row `row` (from 0).
    void ActUPExecute(int row);
    void ActDownExecute(int row);
    // The check of row `row` when its edit loses the focus (see TScoreEdit::Check).
    bool ActChangeExecute(int row);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // 分数设置
    QWidget* TabSheet2 = nullptr;   // 界面设置
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消
    QPushButton* BitBtn3 = nullptr; // 答题界面设置

    // The score rows, one per question type in table order.
    std::vector<QLabel*> Labels;
    std::vector<TScoreEdit*> Edits;
    std::vector<TScoreArrows*> Arrows;

private:
    void buildForm();
    void FormCreate();
    void addRow(int row, const QString& type, double score);
    void step(int row, int direction);

    TBrowserHost* mainBrowser_;
};
