#pragma once

#include "PaperRequest.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QFrame;
class QPushButton;
class QTableWidget;
struct ReviewColumn;

// The review dialog ("温故知新"): lists the tests of the history, opens one to
// list its questions and hands a paper of them over (Paper()), closing with
// QDialog::Accepted. The caller then builds the page.
//
// The grid's header row is the table's header; grid row n (from 1) is table
// row n - 1, and its row-list entry is Rows()[n - 1].
class TFrmWGZX final : public QDialog {
    Q_OBJECT
public:
    // What the grid lists; it decides what a double click and "生成试卷" do.
    enum class View { Tests = 0, Questions = 1 };

    // A row of the grid: a test's 编号 in the test view, a 小题号 in the
    // question view.
    struct TBH {
        int XiaoTiHao = 0;
    };

    // Lists every stored test (raises DbError); a parent centres the dialog over it.
    explicit TFrmWGZX(QWidget* parent = nullptr);

    // Fill the grid from the open result set of ADOQuery2: rows of 测试结果 or of 小题.
    void FillDataTR();
    void FillDataXT();

    // "显示全部测试": lists every stored test again.
    void BitBtn1Click();
    // "生成试卷": in the question view, every listed question makes the paper.
    void BitBtn2Click();
    // Test view: lists the questions of the current test. Question view: the
    // current question alone makes the paper.
    void StringGrid1DblClick();

    // "错题本": the wrong-answer book; a paper made there closes this dialog too.
    void ShowWrongBook();
    // "学习曲线": the charts of the stored tests.
    void ShowProgress();

    // The paper handed over: page mode 5 and "温故知新" for a stored test's
    // questions, 6 and "错题本" for one from the wrong-answer book, each with
    // the answers given earlier; empty until one is handed over.
    const TPaperRequest& Paper() const { return paper_; }

    View CurrentView() const { return view_; }
    const std::vector<TBH>& Rows() const { return rows_; }

    QTableWidget* StringGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr;         // 显示全部测试
    QPushButton* BitBtn2 = nullptr;         // 生成试卷
    QPushButton* BitBtn3 = nullptr;         // 退出
    QPushButton* WrongBookButton = nullptr; // 错题本
    QPushButton* ProgressButton = nullptr;  // 学习曲线

private:
    void buildForm();
    void FormCreate();
    // Empties the row list and sets up the grid for `view` with one blank row.
    void startView(View view, const std::vector<ReviewColumn>& columns);
    void setRow(int row, const QStringList& texts);
    // The one row of an empty view, with `notice` in column 1.
    void showNotice(const QString& notice);
    // Hands the questions of the row list over as the paper.
    void acceptPaper(const std::vector<TBH>& questions);

    std::vector<TBH> rows_;
    View view_ = View::Tests;
    int openedTest_ = 0; // the test whose questions the question view lists
    TPaperRequest paper_;
};
