/*
 * Lists a bank's past imports in a read-only grid where one row can be selected, and undoes the
 * chosen import. The constructor builds the grid and buttons, then calls FillData, which reloads
 * the records from the connection and rebuilds every row. BitBtn1Click asks for confirmation and
 * runs UndoImport under a TLongWork. It adds the removed count to undone_ and calls FillData
 * again, whether the undo succeeded or raised TikoraError. records_ and the grid rows share
 * indices, so a grid row number picks its record directly.
 */
#include "ImportHistoryDialog.h"

#include "DialogLook.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "TikoraError.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The window title, and also the caption of every message box the dialog shows.
const QString Caption = QStringLiteral("撤销导入");

} // namespace

TImportHistoryDialog::TImportHistoryDialog(QWidget* parent, TDbConnection& connection)
    : QDialog(parent)
    , connection_(connection) {
    setWindowTitle(Caption);
    setFont(DialogFont(font()));
    StringGrid1 = new QTableWidget(0, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("导入时间"), QStringLiteral("文件"),
                                            QStringLiteral("导入题数"),
                                            QStringLiteral("现存题数")});
    // Only the file column stretches; the time and the two counts keep their widths.
    StringGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("撤销导入"), QRect());
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("关闭"), QRect());
    connect(BitBtn1, &QPushButton::clicked, this, &TImportHistoryDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    layout->addLayout(buttons);
    resize(640, 360);
    // Filled at construction, so the rows and the enabled state of BitBtn1 are set before the
    // dialog is first shown.
    FillData();
}

void TImportHistoryDialog::FillData() {
    // Rows are rebuilt from a fresh read on every call, so counts changed by an undo show at once;
    // grid row i is records_[i].
    records_ = ListImports(connection_);
    StringGrid1->setRowCount(int(records_.size()));
    for (int row = 0; row < int(records_.size()); ++row) {
        const ImportRecord& r = records_[std::size_t(row)];
        const QStringList cells = {r.time, r.file, QString::number(r.questions),
                                   QString::number(r.remaining)};
        for (int c = 0; c < cells.size(); ++c)
            StringGrid1->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // Preselecting the first row gives BitBtn1Click a current row; with no records the undo button
    // stays disabled.
    if (!records_.empty())
        StringGrid1->selectRow(0);
    BitBtn1->setEnabled(!records_.empty());
}

void TImportHistoryDialog::BitBtn1Click() {
    const int row = StringGrid1->currentRow();
    // Covers a cleared selection, where currentRow is -1, and any row past the records.
    if (row < 0 || row >= int(records_.size()))
        return;
    const ImportRecord& r = records_[std::size_t(row)];
    // The count named is r.remaining, the questions still in the bank, not r.questions as first
    // imported; e.g. 50 imported with 8 deleted since gives a question about 42.
    const QString question =
        QStringLiteral("撤销 %1 从“%2”的导入，将删除它导入的 %3 道题，以及这些题的收藏和答题记录。"
                       "\n确定要撤销吗？")
            .arg(r.time, r.file)
            .arg(r.remaining);
    if (ShowMessage(question, Caption, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    try {
        // Held to the end of the try block, so it spans UndoImport and the message that follows.
        TLongWork work(QStringLiteral("正在撤销导入…"));
        const int removed = UndoImport(connection_, r.id);
        // Sums what UndoImport reports over every undo while the dialog is open; the caller reads
        // the total through Undone().
        undone_ += removed;
        ShowMessage(QStringLiteral("已撤销这次导入，删除了 %1 道题。").arg(removed), Caption,
                    MsgIcon::Information);
    } catch (const TikoraError& error) {
        // A failed undo is only reported; the dialog stays open for another try.
        ShowMessage(QStringLiteral("没有撤销：%1").arg(error.Message()), Caption, MsgIcon::Error);
    }
    // Reloads after success and failure alike, so the grid shows whatever the bank holds now.
    FillData();
}
