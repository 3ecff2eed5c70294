/*
 * Lists the stored tests, opens one to list its questions, and hands the caller a paper of them,
 * or one from the wrong-answer book, before accepting. All grid filling runs through startView,
 * which empties the row list and lays out one blank row. FillDataTR or FillDataXT then reads the
 * open result set of the shared ADOQuery2 and pushes one row-list entry per grid row, so grid row
 * i is Rows()[i]. An empty result leaves that blank row as a notice with no entry behind it, so
 * double clicks and 生成试卷 do nothing there.
 */
#include "WGZX.h"

#include "AnswerHistory.h"
#include "CTB.h"
#include "DataModule.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgressCharts.h"
#include "ReviewCells.h"
#include "ReviewColumns.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The dialog's font: 14-pixel 宋体, or the CJK face that stands in for it.
QTableWidget* grid(QWidget* parent) {
    // Builds the read-only grid: no row header, fixed 20-pixel rows, user-resizable columns and
    // single whole-row selection.
    auto* g = new QTableWidget(parent);
    g->setObjectName(QStringLiteral("StringGrid1"));
    g->verticalHeader()->hide(); // no fixed column
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setMinimumSectionSize(20);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The narrow 序号 column keeps the width it is given.
    g->horizontalHeader()->setMinimumSectionSize(8);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setStretchLastSection(false);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    g->setShowGrid(true);
    return g;
}

} // namespace

TFrmWGZX::TFrmWGZX(QWidget* parent)
    : QDialog(parent) {
    buildForm();
    FormCreate();
}

void TFrmWGZX::buildForm() {
    setWindowTitle(QStringLiteral("温故知新"));
    setFont(DialogFont());
    resize(594, 506);

    StringGrid1 = grid(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(41);
    BitBtn1 = AddButton(Panel1, "BitBtn1", QStringLiteral("显示全部测试"), {16, 8, 97, 25});
    BitBtn2 = AddButton(Panel1, "BitBtn2", QStringLiteral("生成试卷"), {119, 8, 97, 25});
    BitBtn3 = AddButton(Panel1, "BitBtn3", QStringLiteral("退出"), {248, 8, 75, 25});
    WrongBookButton =
        AddButton(Panel1, "WrongBookButton", QStringLiteral("错题本"), {340, 8, 97, 25});
    ProgressButton =
        AddButton(Panel1, "ProgressButton", QStringLiteral("学习曲线"), {443, 8, 97, 25});
    connect(WrongBookButton, &QPushButton::clicked, this, &TFrmWGZX::ShowWrongBook);
    connect(ProgressButton, &QPushButton::clicked, this, &TFrmWGZX::ShowProgress);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmWGZX::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmWGZX::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // The cell coordinates are dropped; StringGrid1DblClick works from the current row, which the
    // first press of the double click sets.
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TFrmWGZX::StringGrid1DblClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1);
    layout->addWidget(Panel1);
}

void TFrmWGZX::FormCreate() {
    startView(View::Tests, ReviewTestColumns(QFontMetrics(font())));
    BitBtn1Click();
}

void TFrmWGZX::BitBtn1Click() {
    // Every row of 测试结果, in the order the database returns them.
    DataModule1->ADOQuery2.OpenLines({QStringLiteral("SELECT * FROM 测试结果")});
    FillDataTR();
}

void TFrmWGZX::startView(View view, const std::vector<ReviewColumn>& columns) {
    rows_.clear();
    view_ = view;
    StringGrid1->clear();
    // The blank row gives showNotice cells to write into; a non-empty result set resizes the grid
    // afterwards.
    StringGrid1->setRowCount(1);
    StringGrid1->setColumnCount(int(columns.size()));
    QStringList headers;
    for (int c = 0; c < int(columns.size()); ++c) {
        headers << columns[size_t(c)].header;
        StringGrid1->setColumnWidth(c, columns[size_t(c)].width);
    }
    StringGrid1->setHorizontalHeaderLabels(headers);
    setRow(0, QStringList(int(columns.size()), QString()));
    StringGrid1->setCurrentCell(0, 0);
}

void TFrmWGZX::setRow(int row, const QStringList& texts) {
    // Each cell gets a new item that can be selected but not edited; the table owns it.
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        StringGrid1->setItem(row, c, item);
    }
}

void TFrmWGZX::showNotice(const QString& notice) {
    // Needs the blank row from startView and at least two columns. rows_ stays empty, so the
    // bounds check in StringGrid1DblClick and the empty check in BitBtn2Click both skip this row.
    StringGrid1->item(0, 1)->setText(notice);
    // Nothing to pick: the row does not look like a selected entry.
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        StringGrid1->item(0, c)->setFlags(Qt::ItemIsEnabled);
    StringGrid1->setCurrentIndex(QModelIndex());
    StringGrid1->clearSelection();
}

void TFrmWGZX::FillDataTR() {
    startView(View::Tests, ReviewTestColumns(QFontMetrics(font())));
    TDbQuery& tests = DataModule1->ADOQuery2;
    tests.First();
    if (tests.Eof()) {
        showNotice(QStringLiteral("没有测试"));
        return;
    }
    // Sized from RecordCount up front, then the loop fills row n from the nth record. For example,
    // three tests give grid rows 0 to 2 and rows_ holding their three 编号 in the same order.
    StringGrid1->setRowCount(tests.RecordCount());
    for (int row = 0; !tests.Eof(); tests.Next(), ++row) {
        setRow(row, ReviewTestCells(tests));
        rows_.push_back({tests.FieldAsInteger(QStringLiteral("编号"))});
    }
    StringGrid1->setCurrentCell(0, 0);
}

void TFrmWGZX::FillDataXT() {
    startView(View::Questions, ReviewQuestionColumns(QFontMetrics(font())));
    TDbQuery& questions = DataModule1->ADOQuery2;
    questions.First();
    if (questions.Eof()) {
        showNotice(QStringLiteral("没有题目"));
        return;
    }
    StringGrid1->setRowCount(questions.RecordCount());
    for (int row = 0; !questions.Eof(); questions.Next(), ++row) {
        // Passes row + 1 as the shown number, so the first question reads 1.
        const QStringList cells = ReviewQuestionCells(row + 1, questions);
        setRow(row, cells);
        // The text may be longer than its column.
        StringGrid1->item(row, 1)->setToolTip(cells[1]);
        rows_.push_back({questions.FieldAsInteger(QStringLiteral("小题号"))});
    }
    StringGrid1->setCurrentCell(0, 0);
}

void TFrmWGZX::StringGrid1DblClick() {
    const int row = StringGrid1->currentRow();
    // Rejects -1 (no current row) and the notice row of an empty view, which has no entry.
    if (row < 0 || size_t(row) >= rows_.size())
        return;
    const TBH entry = rows_[size_t(row)];
    if (view_ == View::Questions) {
        acceptPaper({entry});
        return;
    }
    // Every question of the test, answered right or wrong; the number is our own.
    openedTest_ = entry.XiaoTiHao;
    // For 编号 7 the inner line reads SELECT 小题号 FROM 测试题目 WHERE 测试编号=7, so the query returns that
    // test's 小题 rows, and FillDataXT switches the grid to the question view.
    DataModule1->ADOQuery2.OpenLines(
        {QStringLiteral("SELECT * FROM 小题 WHERE 小题号 IN("),
         QStringLiteral("SELECT 小题号 FROM 测试题目 WHERE 测试编号=") +
             QString::number(entry.XiaoTiHao),
         QStringLiteral(")")});
    FillDataXT();
}

void TFrmWGZX::BitBtn2Click() {
    if (view_ != View::Questions || rows_.empty())
        return;
    acceptPaper(rows_);
}

void TFrmWGZX::acceptPaper(const std::vector<TBH>& questions) {
    std::vector<int> numbers;
    // The numbers keep row-list order, so the paper follows the grid from top to bottom.
    numbers.reserve(questions.size());
    for (const TBH& question : questions)
        numbers.push_back(question.XiaoTiHao);
    paper_ = PaperRequest(TPageMode::Review, PaperKindOf(TPageMode::Review), numbers);
    // The paper shows what was answered in that test beside each key.
    paper_.EarlierAnswers = AnswersOfTest(openedTest_);
    accept();
}

void TFrmWGZX::ShowWrongBook() {
    TFrmCTB book(this);
    // An empty book is reported and never opened.
    if (book.Empty()) {
        ShowMessage(QStringLiteral("错题本是空的：测试历史中还没有答错的题目。"),
                    QStringLiteral("错题本"), MsgIcon::Information);
        return;
    }
    if (RunModal(book) != QDialog::Accepted)
        return;
    // The book's paper replaces any earlier one, and this dialog closes as Accepted too, so the
    // caller reads it through Paper().
    paper_ = book.Paper();
    accept();
}

void TFrmWGZX::ShowProgress() {
    TFrmProgress progress(this);
    // The charts are shown only; their result is ignored and this dialog stays open.
    RunModal(progress);
}
