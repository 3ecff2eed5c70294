#pragma once

#include <QDialog>
#include <vector>

class QPushButton;
class QTableView;
class TListedQuestions;
class TQuestionListModel;

// The question list dialog ("收藏夹试题"): lists the questions handed to it and
// chooses all of them, or the one double-clicked, for a paper (Chosen()),
// closing with QDialog::Accepted; the caller builds the page.
// It serves the favourites and, with "取消收藏" hidden, the search results.
// It never runs a query of its own to fill itself: the caller decides what is
// listed (only "取消收藏" lists the favourites anew).
class TFrmSCJST final : public QDialog {
    Q_OBJECT
public:
    // One listed question: entry i of Rows() belongs to row i of the grid.
    class TBH {
    public:
        int XiaoTiHao = 0; // 小题号
    };

    explicit TFrmSCJST(QWidget* parent = nullptr);

    // Lists `listed` (rows of a result set with the columns 小题号, 题目内容,
    // 题目类型, which TListedQuestions checks) numbered from 1, or one row
    // "没有题目" when it is empty.
    void FillData(TListedQuestions listed);

    // "生成试卷": puts every listed question on the paper and closes with OK, or
    // tells the user that the list is empty.
    void BitBtn1Click();
    // "取消收藏": takes the current row's question off the favourites at once,
    // without asking, and lists the rest. Only a click removes a favourite: Esc
    // and the window's close button close the dialog with no result.
    void BitBtn2Click();
    // A double click on a row: that question alone goes on the paper.
    void StringGrid1DblClick();

    const std::vector<TBH>& Rows() const { return rows_; }
    // The questions chosen for the paper, in list order; empty until chosen.
    const std::vector<int>& Chosen() const { return chosen_; }

    QTableView* StringGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 生成试卷
    QPushButton* BitBtn2 = nullptr; // 取消收藏
    QPushButton* BitBtn3 = nullptr; // 关闭

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void fitNumberColumn();
    // The current row when it shows a listed question, otherwise -1.
    int currentEntry() const;

    std::vector<TBH> rows_;
    std::vector<int> chosen_;
    TQuestionListModel* questions_ = nullptr; // what StringGrid1 shows
};
