/*
 * Builds and runs the bank manager dialog: a table of banks above a table of deleted banks, each
 * with a button column. FillData reads both lists and refills the tables. The order of Banks and
 * DeletedBanks matches the table rows, which is how chosen and BitBtn9Click map a selected row
 * back to a bank. Each file command runs through attempt, which reports a DbError, and the lists
 * are then refreshed. Switching opens nothing here: it stores the path in SwitchRequest and
 * accepts, and ShowBankManager's caller does the opening.
 */
#include "TKGL.h"

#include "BankFiles.h"
#include "BankTransfer.h"
#include "DataError.h"
#include "DataFileCopy.h"
#include "DialogLook.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgramFolders.h"
#include "TKMC.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("题库管理");

// Makes a read-only table that selects one whole row at a time. The first column, the name, takes
// the spare width, and the others fit their contents.
QTableWidget* grid(QWidget* parent, const char* name, const QStringList& headers) {
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    return table;
}

QString sizeText(qint64 bytes) {
    // Formats with one decimal in the Chinese locale's units, e.g. 1536 bytes shows as 1.5 with
    // the locale's unit name.
    return QLocale(QLocale::Chinese, QLocale::China).formattedDataSize(bytes, 1);
}

QString countText(const TBankInfo& bank, int value) {
    // A bank that could not be opened shows a dash instead of counts.
    return bank.problem.isEmpty() ? QString::number(value) : QStringLiteral("—");
}

void fillRow(QTableWidget& table, int row, const TBankInfo& bank) {
    // Marks are appended in a fixed order, so the open shipped bank reads "name（当前）（随程序提供）".
    QString name = bank.name;
    if (bank.current)
        name += QStringLiteral("（当前）");
    if (bank.shipped)
        name += QStringLiteral("（随程序提供）");
    if (!bank.problem.isEmpty())
        name += QStringLiteral("（无法打开）");
    const QStringList cells = {name, countText(bank, bank.questions), countText(bank, bank.tests),
                               bank.lastUsed.isValid()
                                   ? bank.lastUsed.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                   : QStringLiteral("从未使用"),
                               sizeText(bank.size)};
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bank.current) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // The name cell's tooltip gives the file path, or the reason the bank cannot be opened.
        if (c == 0)
            item->setToolTip(bank.problem.isEmpty() ? DataFileCopy::Shown(bank.path)
                                                    : bank.problem);
        table.setItem(row, c, item);
    }
}

void fill(QTableWidget& table, const std::vector<TBankInfo>& banks) {
    table.setRowCount(int(banks.size()));
    for (int row = 0; row < int(banks.size()); ++row)
        fillRow(table, row, banks[size_t(row)]);
}

// Runs a file operation; its failure is told, and the list shows what is there.
template <typename Work> bool attempt(Work work) {
    try {
        work();
        return true;
    } catch (const DbError& error) {
        // Only DbError is caught here; any other exception leaves the handler.
        ShowMessage(QString::fromUtf8(error.what()), Caption, MsgIcon::Error);
        return false;
    }
}

} // namespace

TFrmTKGL::TFrmTKGL(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Caption);
    setFont(DialogFont());
    // FillData fills the tables that buildLayout makes, so this order is required.
    buildLayout();
    FillData();
}

void TFrmTKGL::buildLayout() {
    StringGrid1 =
        grid(this, "StringGrid1",
             {QStringLiteral("题库名称"), QStringLiteral("试题数"), QStringLiteral("测试数"),
              QStringLiteral("最近使用"), QStringLiteral("大小")});
    StringGrid2 =
        grid(this, "StringGrid2",
             {QStringLiteral("题库名称"), QStringLiteral("试题数"), QStringLiteral("测试数"),
              QStringLiteral("最近使用"), QStringLiteral("大小")});
    StringGrid2->setMaximumHeight(130);
    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("新建题库"), QRect());
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("导入试题…"), QRect());
    BitBtn3 = AddButton(this, "BitBtn3", QStringLiteral("导出题库…"), QRect());
    BitBtn4 = AddButton(this, "BitBtn4", QStringLiteral("切换到此题库"), QRect());
    BitBtn5 = AddButton(this, "BitBtn5", QStringLiteral("重命名"), QRect());
    BitBtn6 = AddButton(this, "BitBtn6", QStringLiteral("复制"), QRect());
    BitBtn7 = AddButton(this, "BitBtn7", QStringLiteral("删除"), QRect());
    BitBtn8 = AddButton(this, "BitBtn8", QStringLiteral("关闭"), QRect());
    BitBtn9 = AddButton(this, "BitBtn9", QStringLiteral("恢复"), QRect());
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmTKGL::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmTKGL::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmTKGL::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmTKGL::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmTKGL::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFrmTKGL::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFrmTKGL::BitBtn7Click);
    // 关闭 rejects, so SwitchRequest stays empty.
    connect(BitBtn8, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn9, &QPushButton::clicked, this, &TFrmTKGL::BitBtn9Click);
    // A double-click on a bank row acts as 切换到此题库.
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TFrmTKGL::BitBtn4Click);

    auto* buttons = new QVBoxLayout;
    // Switching comes first in the column. 恢复 and 关闭 sit beside the deleted-banks table instead.
    for (QPushButton* b : {BitBtn4, BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn6, BitBtn7})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(StringGrid1, 1);
    top->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StringGrid2, 1);
    auto* restore = new QVBoxLayout;
    restore->addWidget(BitBtn9);
    restore->addStretch();
    restore->addWidget(BitBtn8);
    bottom->addLayout(restore);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("题库："), this));
    layout->addLayout(top, 1);
    layout->addWidget(new QLabel(QStringLiteral("已删除的题库（可以恢复）："), this));
    layout->addLayout(bottom);
    resize(820, 520);
}

void TFrmTKGL::FillData() {
    TLongWork work(QStringLiteral("正在读取题库……"));
    // Both vectors are replaced on every call, so any pointer or index into them is good only
    // until the next FillData.
    Banks = ListBanks();
    DeletedBanks = ListDeletedBanks();
    fill(*StringGrid1, Banks);
    fill(*StringGrid2, DeletedBanks);
    // The open bank's row is selected, so commands apply to it until the user picks another.
    for (const TBankInfo& bank : Banks)
        if (bank.current)
            select(bank.path);
}

int TFrmTKGL::RowOf(const QString& path) const {
    for (int row = 0; row < int(Banks.size()); ++row)
        if (Banks[size_t(row)].path == path)
            return row;
    return -1;
}

void TFrmTKGL::select(const QString& path) {
    if (const int row = RowOf(path); row >= 0)
        StringGrid1->selectRow(row);
}

// Returns a pointer into Banks, good until FillData replaces the vector. With no valid row
// selected, it tells the user and returns null.
const TBankInfo* TFrmTKGL::chosen() {
    const int row = StringGrid1->currentRow();
    if (row >= 0 && row < int(Banks.size()))
        return &Banks[size_t(row)];
    ShowMessage(QStringLiteral("请先在列表中选择一个题库。"), Caption, MsgIcon::Information);
    return nullptr;
}

// A bank just made: the user may take it at once.
void TFrmTKGL::offerSwitch(const QString& path, const QString& what) {
    // The list is refreshed first so the new bank has a row for select to find.
    FillData();
    select(path);
    // Yes goes through BitBtn4Click, which reads the selected row, so the switch targets the bank
    // just selected.
    if (ShowMessage(QStringLiteral("%1\n是否现在切换到这个题库？").arg(what), Caption,
                    MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes)
        BitBtn4Click();
}

void TFrmTKGL::BitBtn1Click() {
    const QString name = AskBankName(this, QStringLiteral("新建题库"), QStringLiteral("新题库"));
    if (name.isEmpty())
        return;
    QString path;
    // Uses the same source choice as the import's new bank: the program's shipped bank if present,
    // else the data folder's copy.
    const QString source =
        QFileInfo::exists(ShippedBankOfProgram()) ? ShippedBankOfProgram() : ShippedDataFilePath();
    // path is set inside the lambda and used only when the lambda returned without a DbError.
    if (attempt([&] {
            TLongWork work(QStringLiteral("正在建立题库……"));
            path = BankFiles::CreateEmpty(name, source);
        }))
        offerSwitch(path, QStringLiteral("题库“%1”已经建立。").arg(name));
}

void TFrmTKGL::BitBtn2Click() {
    if (const TBankInfo* bank = chosen())
        ImportQuestionsCommand(this, bank->path, false);
    // The list is refreshed even when no bank was chosen or the import failed, so the counts match
    // the files.
    FillData();
}

void TFrmTKGL::BitBtn3Click() {
    if (const TBankInfo* bank = chosen())
        ExportBankCommand(this, bank->path);
}

void TFrmTKGL::BitBtn4Click() {
    const TBankInfo* bank = chosen();
    if (!bank)
        return;
    // Switching to the open bank, or to one that cannot be opened, is refused before the dialog
    // closes.
    if (bank->current) {
        ShowMessage(QStringLiteral("正在使用的就是题库“%1”。").arg(bank->name), Caption,
                    MsgIcon::Information);
        return;
    }
    if (!bank->problem.isEmpty()) {
        ShowMessage(QStringLiteral("题库“%1”无法打开：%2").arg(bank->name, bank->problem), Caption,
                    MsgIcon::Warning);
        return;
    }
    // Only the path is recorded. accept ends the modal run, and ShowBankManager passes the path
    // on.
    SwitchRequest = bank->path;
    accept();
}

void TFrmTKGL::BitBtn5Click() {
    const TBankInfo* bank = chosen();
    // Banks that cannot be opened are skipped without a message.
    if (!bank || !bank->problem.isEmpty())
        return;
    // A copy is kept because the refresh below replaces Banks, and bank points into that vector.
    const TBankInfo was = *bank;
    const QString name = AskBankName(this, QStringLiteral("重命名题库"), was.name);
    if (name.isEmpty() || name == was.name)
        return;
    // OpenBankRenamed is set only when the rename succeeded and the renamed bank is the open one.
    if (attempt([&] { BankFiles::Rename(was.path, name); }) && was.current)
        OpenBankRenamed = true;
    FillData();
    // select finds a row only if the bank's path is still listed after the rename; otherwise
    // nothing is selected.
    select(was.path);
}

void TFrmTKGL::BitBtn6Click() {
    const TBankInfo* bank = chosen();
    if (!bank || !bank->problem.isEmpty())
        return;
    const TBankInfo was = *bank;
    // The suggested name is cut to 40 characters, the edit's maximum length in TFrmTKMC.
    const QString name = AskBankName(this, QStringLiteral("复制题库"),
                                     QStringLiteral("%1（副本）").arg(was.name).left(40));
    if (name.isEmpty())
        return;
    QString path;
    if (attempt([&] { path = BankFiles::Copy(was.path, name); }))
        offerSwitch(path, QStringLiteral("题库“%1”已经复制为“%2”。").arg(was.name, name));
}

void TFrmTKGL::BitBtn7Click() {
    const TBankInfo* bank = chosen();
    if (!bank)
        return;
    const TBankInfo was = *bank;
    // The test count shown is the one read when the list was last filled.
    if (ShowMessage(QStringLiteral("确定要删除题库“%1”吗？其中保存着 %2 次测试。\n"
                                   "删除的题库可以在“已删除的题库”中恢复。")
                        .arg(was.name)
                        .arg(was.tests),
                    QStringLiteral("删除题库"), MsgIcon::Question,
                    MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // Delete is also offered for banks that cannot be opened. The list is refreshed whether or not
    // it succeeded.
    attempt([&] { BankFiles::Delete(was.path); });
    FillData();
}

void TFrmTKGL::BitBtn9Click() {
    const int row = StringGrid2->currentRow();
    if (row < 0 || row >= int(DeletedBanks.size())) {
        ShowMessage(QStringLiteral("请先在“已删除的题库”中选择要恢复的题库。"), Caption,
                    MsgIcon::Information);
        return;
    }
    // Taken by value, since FillData below replaces DeletedBanks.
    const TBankInfo was = DeletedBanks[size_t(row)];
    QString path;
    if (!attempt([&] { path = BankFiles::Restore(was.path); }))
        return;
    FillData();
    // The path Restore returns is used to select the bank in the main list.
    select(path);
    ShowMessage(QStringLiteral("题库“%1”已经恢复。").arg(was.name), Caption, MsgIcon::Information);
}

TBankManagerResult ShowBankManager(QWidget* parent) {
    TFrmTKGL dialog(parent);
    RunModal(dialog);
    // Read after the modal run. switchTo is empty unless BitBtn4Click accepted.
    return {dialog.SwitchRequest, dialog.OpenBankRenamed};
}
