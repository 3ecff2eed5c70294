/*
 * Runs the favourites dialog: a grid of the listed questions above a row of three buttons.
 * FillData hands the list to the model and keeps rows_, the question numbers in row order,
 * alongside it. The buttons and a double click reach rows_ through the grid's current row.
 * Generating a paper puts every listed number into chosen_, while a double click puts in only that
 * row's number; both then accept. Removing a favourite passes its number to RemoveFavourite on
 * ADOQuery2 and refills the list in place. Closing rejects.
 */
#include "SCJST.h"

#include "DataModule.h"
#include "DialogLook.h"
#include "FavouriteList.h"
#include "FavouriteListLayout.h"
#include "MessageBox.h"
#include "QuestionListModel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

TFrmSCJST::TFrmSCJST(QWidget* parent)
    : QDialog(parent) {
    // The widgets must exist before FillData runs, since it reads the grid's current index.
    FormCreate();
}

void TFrmSCJST::FormCreate() {
    setWindowTitle(QStringLiteral("收藏夹试题"));
    setFont(DialogFont());
    resize(740, 428);

    questions_ = new TQuestionListModel(this);
    StringGrid1 = FavouriteListLayout::AddGrid(this, questions_);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    BitBtn1 = FavouriteListLayout::AddButton(Panel1, "BitBtn1", QStringLiteral("生成试卷"), 105,
                                             QStyle::SP_DialogOkButton);
    BitBtn2 = FavouriteListLayout::AddButton(Panel1, "BitBtn2", QStringLiteral("取消收藏"), 105,
                                             QStyle::SP_DialogDiscardButton);
    BitBtn3 = FavouriteListLayout::AddButton(Panel1, "BitBtn3", QStringLiteral("关闭"), 89,
                                             QStyle::SP_DialogCloseButton);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmSCJST::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmSCJST::BitBtn2Click);
    // Close rejects, so the caller builds no paper.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(StringGrid1, &QTableView::doubleClicked, this, &TFrmSCJST::StringGrid1DblClick);

    // A row of buttons from the left: a hidden button leaves no gap.
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(9, 6, 9, 10);
    buttons->setSpacing(6);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1);
    layout->addWidget(Panel1);
}

void TFrmSCJST::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base class handles the event first; the content column then follows the new width.
    FormResize();
}

// A list of thousands of questions widens 序号 to its last number, which would
// otherwise show as "1…"; the content column gives up the difference.
void TFrmSCJST::fitNumberColumn() {
    const QFontMetrics metrics(StringGrid1->font());
    const int wanted =
        metrics.horizontalAdvance(QLatin1Char(' ') + QString::number(questions_->rowCount())) + 8;
    // The column only ever widens, so a shorter list keeps the wider column.
    if (wanted <= StringGrid1->columnWidth(0))
        return;
    StringGrid1->setColumnWidth(0, wanted);
    // The pixels 序号 gains come out of the content column at once.
    FormResize();
}

// The content column takes what the other two leave of the outer width.
void TFrmSCJST::FormResize() {
    // With a 740-pixel frame, 序号 50 wide and 题目类型 80 wide, the content column gets 740 - 50 - 80 -
    // 56 = 554 pixels.
    StringGrid1->setColumnWidth(1, frameGeometry().width() - StringGrid1->columnWidth(0) -
                                       StringGrid1->columnWidth(2) - 56);
}

void TFrmSCJST::FillData(TListedQuestions listed) {
    // The current row is read before the model reset, which drops the current index.
    const int current = StringGrid1->currentIndex().row();
    rows_.clear();
    rows_.reserve(listed.Count());
    for (size_t i = 0; i < listed.Count(); ++i)
        rows_.push_back(TBH{listed.Number(i)});
    questions_->SetQuestions(std::move(listed));
    fitNumberColumn();
    // The selection stays where it was, or on the last row when that is gone.
    const int row = std::clamp(current, 0, questions_->rowCount() - 1);
    StringGrid1->setCurrentIndex(questions_->index(row, 0));
}

int TFrmSCJST::currentEntry() const {
    const int row = StringGrid1->currentIndex().row();
    // The placeholder row of an empty list has no entry in rows_, so it yields -1.
    return row >= 0 && size_t(row) < rows_.size() ? row : -1;
}

void TFrmSCJST::BitBtn1Click() {
    // rows_ is empty once the last favourite has been removed while the dialog stayed open.
    if (rows_.empty()) {
        ShowMessage(QStringLiteral("现在没有试题！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    chosen_.clear();
    // Every listed question goes into the paper, whatever row is selected.
    for (const TBH& row : rows_)
        chosen_.push_back(row.XiaoTiHao);
    accept();
}

void TFrmSCJST::StringGrid1DblClick() {
    const int entry = currentEntry();
    if (entry < 0)
        return;
    // A double click makes a paper of that one question.
    chosen_ = {rows_[size_t(entry)].XiaoTiHao};
    accept();
}

void TFrmSCJST::BitBtn2Click() {
    const int entry = currentEntry();
    if (entry < 0)
        return;
    TDbQuery& query = DataModule1->ADOQuery2;
    RemoveFavourite(query, rows_[size_t(entry)].XiaoTiHao);
    // The list is read again after the removal, and the dialog stays open on the new list.
    FillData(ReadFavourites(query));
}
