/*
 * Runs the import preview. The chosen file is read into file_ with the column roles picked so far;
 * replan() then builds plan_ for the target selected in the combo box and refreshes the counts,
 * the problem list and an HTML preview paper. Opening a new file drops earlier role picks, and
 * assigning roles to unknown columns rereads the same file with them. The import button is enabled
 * only while plan_ has questions. Accepting leaves the parsed file, the plan and the selected
 * target for the caller to read.
 */
#include "ImportDialog.h"

#include "BrowserHost.h"
#include "DialogLook.h"
#include "ImportError.h"
#include "ImportPreview.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgramFolders.h"
#include "QuestionFileReading.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("导入试题");

// Chapters with no planned questions are left out, while the type counts are printed as given. For
// example, with 12 of 15 questions planned, the first line reads 将导入 12 道题（文件中共 15 道）.
QString countsText(const ImportPlan& plan, const ParsedFile& file) {
    QStringList lines;
    lines << QStringLiteral("将导入 %1 道题（文件中共 %2 道）")
                 .arg(plan.questions.size())
                 .arg(file.questions.size());
    for (const auto& [type, count] : plan.CountsByType())
        lines << QStringLiteral("　%1：%2 道").arg(type).arg(count);
    lines << QStringLiteral("章节：");
    for (const auto& [chapter, count] : plan.CountsByChapter())
        if (count > 0)
            lines << QStringLiteral("　%1：%2 道").arg(chapter).arg(count);
    if (plan.skippedDuplicates > 0)
        lines << QStringLiteral("已在题库中、跳过的题：%1 道").arg(plan.skippedDuplicates);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TImportDialog::TImportDialog(QWidget* parent, TargetBank target, std::vector<Choice> targets)
    : QDialog(parent)
    , target_(std::move(target))
    , targets_(std::move(targets)) {
    // newBank_ is a one-category placeholder that the new-bank choice is planned against; it
    // copies the open bank's per-type points and notes.
    newBank_.categories.push_back({1, 0, QStringLiteral("新题库"), QStringLiteral("0")});
    newBank_.typePoints = target_.typePoints;
    newBank_.typeNotes = target_.typeNotes;
    setWindowTitle(Caption);
    setFont(DialogFont(font()));
    buildLayout();
    resize(1100, 720);
}

TImportDialog::~TImportDialog() = default;

void TImportDialog::buildLayout() {
    auto* top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("（还没有选择文件）"), this);
    auto* pick = AddButton(this, "SpeedButton1", QStringLiteral("选择文件…"), QRect());
    connect(pick, &QPushButton::clicked, this, &TImportDialog::SpeedButton1Click);
    top->addWidget(new QLabel(QStringLiteral("文件："), this));
    top->addWidget(Label1, 1);
    top->addWidget(pick);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const Choice& c : targets_)
        ComboBox1->addItem(c.caption);
    // Items are added before this connection, so filling the box triggers no replan; later changes
    // replan at once.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { replan(); });
    auto* where = new QHBoxLayout;
    where->addWidget(new QLabel(QStringLiteral("导入到："), this));
    where->addWidget(ComboBox1, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* place = new QWidget(split);
    WebBrowser1 = new TBrowserHost(place);
    split->addWidget(place);
    split->addWidget(buildSide());
    place->setMinimumWidth(360);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({660, 440});

    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("导入"), QRect());
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("取消"), QRect());
    // Import stays disabled until a plan with questions exists.
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TImportDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(where);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
}

QWidget* TImportDialog::buildSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(side);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ListBox1 = new QListWidget(side);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setWordWrap(true);
    StringGrid1 = new QTableWidget(0, 2, side);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("文件中的列名"), QStringLiteral("导入为")});
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->verticalHeader()->hide();
    BitBtn3 = AddButton(side, "BitBtn3", QStringLiteral("按所选列重新读取"), QRect());
    connect(BitBtn3, &QPushButton::clicked, this, &TImportDialog::BitBtn3Click);
    layout->addWidget(Label2);
    layout->addWidget(new QLabel(QStringLiteral("发现的问题（标红的题不会导入）："), side));
    layout->addWidget(ListBox1, 2);
    layout->addWidget(new QLabel(QStringLiteral("没有识别的列："), side));
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(BitBtn3);
    return side;
}

void TImportDialog::SpeedButton1Click() {
    const QString path =
        PickOpenFile(this, QStringLiteral("选择要导入的试题文件"), QString(),
                     QStringLiteral("试题文件 (%1);;所有文件 (*)").arg(QuestionFilePatterns()));
    if (!path.isEmpty())
        OpenFile(path);
}

bool TImportDialog::OpenFile(const QString& path) {
    path_ = path;
    // Column role picks refer to the previous file's headers, so they are dropped before reading a
    // new file.
    choices_.clear();
    Label1->setText(QFileInfo(path).fileName());
    Label1->setToolTip(path);
    // When the first choice is a chapter, no target is renamed. Otherwise every subject or
    // new-bank target takes the file's subject name.
    if (!targets_.empty() && targets_[0].target.kind != ImportTarget::Kind::Chapter)
        for (Choice& c : targets_)
            if (c.target.kind != ImportTarget::Kind::Chapter)
                c.target.subject = SubjectNameOfFile(path);
    return readFile();
}

bool TImportDialog::readFile() {
    try {
        TLongWork work(QStringLiteral("正在读取试题文件…"));
        // On failure, file_ and plan_ are cleared so that the plan of an earlier file cannot be
        // imported.
        file_ = ReadQuestionFile(path_, choices_);
    } catch (const ImportError& error) {
        file_ = {};
        plan_ = {};
        BitBtn1->setEnabled(false);
        ShowMessage(error.Message(), Caption, MsgIcon::Warning);
        return false;
    }
    // Rebuilding the grid resets its boxes; roles picked earlier survive only in choices_, which
    // BitBtn3Click fills before rereading.
    showUnknownColumns();
    replan();
    return true;
}

void TImportDialog::replan() {
    if (path_.isEmpty())
        return;
    const ImportTarget& where = Target();
    // The new-bank target is planned against the placeholder, and every other target against the
    // open bank.
    plan_ = PlanImport(file_, where.newBank ? newBank_ : target_, where);
    showSummary();
    showPaper();
    BitBtn1->setEnabled(!plan_.questions.empty());
}

const ImportTarget& TImportDialog::Target() const {
    // An index of -1, with nothing selected, is read as the first choice; at() throws
    // std::out_of_range when targets_ is empty.
    return targets_.at(std::size_t(std::max(0, ComboBox1->currentIndex()))).target;
}

void TImportDialog::showUnknownColumns() {
    StringGrid1->setRowCount(0);
    for (const UnknownColumn& column : file_.unknownColumns) {
        const int row = StringGrid1->rowCount();
        StringGrid1->insertRow(row);
        StringGrid1->setItem(row, 0, new QTableWidgetItem(column.header));
        auto* roles = new QComboBox(StringGrid1);
        // Every row offers the same list. Index 0 is what choices() reads as leaving the column
        // unassigned.
        for (const RoleChoice& role : AssignableRoles())
            roles->addItem(role.caption);
        StringGrid1->setCellWidget(row, 1, roles);
    }
    BitBtn3->setEnabled(!file_.unknownColumns.empty());
}

ColumnChoices TImportDialog::choices() const {
    ColumnChoices chosen = choices_;
    const std::vector<RoleChoice> roles = AssignableRoles();
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const auto* box = qobject_cast<QComboBox*>(StringGrid1->cellWidget(row, 1));
        // The box index is used directly as an index into a fresh AssignableRoles() list, so the
        // boxes must be filled from that list in the same order.
        if (box && box->currentIndex() > 0)
            chosen.insert(StringGrid1->item(row, 0)->text(),
                          roles[std::size_t(box->currentIndex())].role);
    }
    return chosen;
}

void TImportDialog::BitBtn3Click() {
    choices_ = choices();
    readFile();
}

void TImportDialog::showSummary() {
    Label2->setText(countsText(plan_, file_));
    ListBox1->clear();
    // Problems that refuse a question are drawn in dark red; problems found in the file are listed
    // before those found by the plan.
    auto add = [this](const ImportProblem& p) {
        auto* item = new QListWidgetItem(p.Text(), ListBox1);
        if (p.refuses)
            item->setForeground(QColor(0xC0, 0, 0));
    };
    for (const ImportProblem& p : file_.problems)
        add(p);
    for (const ImportProblem& p : plan_.problems)
        add(p);
}

void TImportDialog::showPaper() {
    // An empty plan shows a blank page instead of writing a preview.
    if (plan_.questions.empty()) {
        WebBrowser1->Navigate(QStringLiteral("about:blank"));
        return;
    }
    TLongWork work(QStringLiteral("正在生成预览…"));
    // The page is written into the dialog's scratch folder, and the browser is then confined to
    // the folder holding that page.
    const QString page = WritePreviewPaper(plan_, target_, scratch_.path(), StyleSheetPath());
    WebBrowser1->RestrictToFolder(QFileInfo(page).absolutePath());
    WebBrowser1->Navigate(page);
}

void TImportDialog::BitBtn1Click() {
    // Accepts only with questions in plan_, so an accepted dialog never hands over an empty plan.
    if (plan_.questions.empty())
        return;
    accept();
}
