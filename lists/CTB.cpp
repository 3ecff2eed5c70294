/*
 * Shows the wrong-answer book and turns a choice from it into a paper request. The constructor
 * reads the book once with ReadWrongQuestions, fills the chapter box, then calls FillList.
 * FillList rebuilds listed_ from book_ with the chapter and mastered filters whenever either
 * control changes. The paper buttons and a double-click read listed_, not the grid, and all go
 * through acceptPaper, which stores paper_ with the latest answers and accepts the dialog. picker_
 * chooses the random positions and starts as a uniform shuffle.
 */
#include "CTB.h"

#include "DialogLook.h"
#include "ReviewCells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace {

// Shuffles all positions with the global generator, keeps the first count, then sorts them so the
// paper follows list order; e.g. size 5 and count 2 might draw {3, 0}, returned as {0, 3}. A count
// above size returns every position.
std::vector<size_t> shuffledPick(size_t size, size_t count) {
    std::vector<size_t> positions(size);
    std::iota(positions.begin(), positions.end(), size_t(0));
    std::shuffle(positions.begin(), positions.end(), *QRandomGenerator::global());
    positions.resize(std::min(count, size));
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The streak is shown only when there is one: streak 0 gives 未掌握, streak 2 gives 未掌握（连对2次）.
QString masteryText(const TMastery& m) {
    if (m.mastered)
        return QStringLiteral("已掌握");
    return m.rightStreak == 0 ? QStringLiteral("未掌握")
                              : QStringLiteral("未掌握（连对%1次）").arg(m.rightStreak);
}

// Cells can be selected but not edited.
QTableWidgetItem* item(const QString& text) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

TFrmCTB::TFrmCTB(QWidget* parent)
    : QDialog(parent)
    , book_(ReadWrongQuestions())
    , picker_(shuffledPick) {
    buildForm();
    // The chapters must be in the box before FillList reads its current data.
    fillChapters();
    FillList();
}

void TFrmCTB::buildForm() {
    setWindowTitle(QStringLiteral("错题本"));
    setFont(DialogFont());
    resize(900, 520);

    ChapterBox = new QComboBox(this);
    ShowMastered = new QCheckBox(QStringLiteral("显示已掌握的题目"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("章节："), this));
    top->addWidget(ChapterBox, 1);
    top->addWidget(ShowMastered);

    Grid = new QTableWidget(this);
    Grid->setColumnCount(7);
    Grid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("题目内容"),
                                     QStringLiteral("题目类型"), QStringLiteral("所属章节"),
                                     QStringLiteral("答错次数"), QStringLiteral("最近答错"),
                                     QStringLiteral("掌握情况")});
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setWordWrap(false);
    for (const auto& [column, width] :
         {std::pair{0, 44}, {1, 250}, {2, 70}, {3, 150}, {4, 70}, {5, 150}, {6, 80}})
        Grid->setColumnWidth(column, width);
    // The question text takes what the window gives; the other columns keep their width.
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    WholeButton = new QPushButton(QStringLiteral("生成试卷"), this);
    RandomCount = new QSpinBox(this);
    RandomCount->setSuffix(QStringLiteral(" 题"));
    RandomButton = new QPushButton(QStringLiteral("随机抽题"), this);
    ExitButton = new QPushButton(QStringLiteral("退出"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(WholeButton);
    bottom->addSpacing(24);
    bottom->addWidget(new QLabel(QStringLiteral("从列出的题目中随机抽取"), this));
    bottom->addWidget(RandomCount);
    bottom->addWidget(RandomButton);
    bottom->addStretch(1);
    bottom->addWidget(ExitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    layout->addLayout(bottom);

    connect(ChapterBox, &QComboBox::currentIndexChanged, this, &TFrmCTB::FillList);
    connect(ShowMastered, &QCheckBox::toggled, this, &TFrmCTB::FillList);
    connect(WholeButton, &QPushButton::clicked, this, &TFrmCTB::MakeWholePaper);
    connect(RandomButton, &QPushButton::clicked, this, &TFrmCTB::MakeRandomPaper);
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::reject);
    // The bounds check also covers the message row shown when listed_ is empty, whose row 0 has no
    // question.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row >= 0 && size_t(row) < listed_.size())
            acceptPaper({listed_[size_t(row)].XiaoTiHao});
    });
}

// "全部章节" and every chapter that has a question in the book, by number.
void TFrmCTB::fillChapters() {
    // Blocked so that adding the first item, which changes the current index, does not call
    // FillList; the constructor calls it once afterwards.
    const QSignalBlocker quiet(ChapterBox);
    // Data 0 is what FillList reads as "no chapter filter".
    ChapterBox->addItem(QStringLiteral("全部章节"), 0);
    std::vector<std::pair<int, QString>> chapters;
    for (const TWrongQuestion& q : book_)
        if (std::none_of(chapters.begin(), chapters.end(),
                         [&](const auto& c) { return c.first == q.chapter; }))
            chapters.emplace_back(q.chapter, q.chapterName);
    // Pairs sort by chapter number first.
    std::sort(chapters.begin(), chapters.end());
    for (const auto& [number, name] : chapters)
        ChapterBox->addItem(name, number);
}

void TFrmCTB::FillList() {
    const int chapter = ChapterBox->currentData().toInt();
    listed_.clear();
    for (const TWrongQuestion& q : book_)
        if ((ShowMastered->isChecked() || !q.mastery.mastered) &&
            (chapter == 0 || q.chapter == chapter))
            listed_.push_back(q);
    Grid->clearContents();
    // At least one row, to hold the message in column 1 when nothing is listed.
    Grid->setRowCount(int(std::max<size_t>(listed_.size(), 1)));
    if (listed_.empty())
        Grid->setItem(0, 1,
                      item(book_.empty() ? QStringLiteral("还没有答错过的题目")
                                         : QStringLiteral("没有符合条件的错题")));
    for (int row = 0; row < int(listed_.size()); ++row) {
        const TWrongQuestion& q = listed_[size_t(row)];
        const QStringList cells = {QString::number(row + 1),
                                   ReviewPlainText(q.text),
                                   q.type,
                                   q.chapterName,
                                   QString::number(q.mastery.wrong),
                                   ReviewTime(q.lastWrong),
                                   masteryText(q.mastery)};
        for (int c = 0; c < cells.size(); ++c)
            Grid->setItem(row, c, item(cells[c]));
        // The full plain text goes in a tooltip, since the column does not wrap.
        Grid->item(row, 1)->setToolTip(cells[1]);
    }
    const int count = int(listed_.size());
    // With nothing listed the range is 0..0 and both paper buttons are off; e.g. 25 listed gives
    // 1..25 with 10 preset, 4 listed presets 4.
    RandomCount->setRange(count == 0 ? 0 : 1, count);
    RandomCount->setValue(std::min(count, 10));
    WholeButton->setEnabled(count > 0);
    RandomButton->setEnabled(count > 0);
}

void TFrmCTB::MakeWholePaper() {
    std::vector<int> numbers;
    for (const TWrongQuestion& q : listed_)
        numbers.push_back(q.XiaoTiHao);
    acceptPaper(numbers);
}

void TFrmCTB::MakeRandomPaper() {
    std::vector<int> numbers;
    // Positions index listed_, so a picker set through SetPicker must return positions below size.
    for (const size_t position : picker_(listed_.size(), size_t(RandomCount->value())))
        numbers.push_back(listed_[position].XiaoTiHao);
    acceptPaper(numbers);
}

void TFrmCTB::acceptPaper(const std::vector<int>& numbers) {
    // An empty choice makes no paper and leaves the dialog open.
    if (numbers.empty())
        return;
    // The title comes from PaperKindOf for the wrong-book mode.
    paper_ = PaperRequest(TPageMode::WrongBook, PaperKindOf(TPageMode::WrongBook), numbers);
    // The answers given last in any stored test, for showing beside the keys.
    paper_.EarlierAnswers = LatestAnswers(numbers);
    accept();
}
