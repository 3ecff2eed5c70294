#pragma once

#include <QDialog>
#include <QStringList>

class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TBrowserHost;
class TListedQuestions;

// The search dialog ("试题查找"): finds the questions whose text contains the
// typed text within the ticked categories and lists them in the question list
// dialog; a paper made there is built and shown in the browser handed in. It
// closes with QDialog::Accepted once a search has found questions, whatever the
// user did with the list.
class TFrmSTCZ final : public QDialog {
    Q_OBJECT
public:
    // Reads the scope entries from DataModule1 (raises DbError); `mainBrowser`
    // shows the paper; the result list is centred over `parent`.
    explicit TFrmSTCZ(TBrowserHost& mainBrowser, QWidget* parent = nullptr);

    // "开始查找": searches and shows the result list. A search that cannot run or
    // finds nothing is told in a message box and the dialog stays open.
    void BitBtn1Click();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 查找内容
    QWidget* TabSheet2 = nullptr; // 查找范围
    QLineEdit* LabeledEdit1 = nullptr;
    QLabel* LabeledEdit1Label = nullptr; // 要查找的内容
    QHeaderView* Header1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 开始查找
    QPushButton* BitBtn2 = nullptr; // 取消

private:
    void buildForm();
    void buildTextPage();
    void buildScopePage();
    void FormCreate();
    QStringList tickedNames() const;
    void showResults(TListedQuestions found);

    TBrowserHost& mainBrowser_;
};
