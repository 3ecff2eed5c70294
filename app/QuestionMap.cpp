/*
 * Shows a side panel of cells, one per question of the page in the browser, coloured by answered,
 * flagged and graded state. TQuestionMapModel holds parallel vectors of position numbers, 小题号,
 * state digits and grades, and TCellPainter draws each cell from the model's roles. TQuestionMap
 * feeds the model from the page script: it empties the model when a load starts, asks for a
 * snapshot when the load ends, and polls for state changes every 300 ms. A generation counter is
 * raised at each page change and refresh, so late script answers meant for an older page are
 * dropped. Grades come from the current paper's key after grading.
 */
#include "QuestionMap.h"

#include "BrowserHost.h"
#include "Global.h"
#include "PaperAssist.h"
#include "ShownPaper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <unordered_map>

namespace {

// These are the fixed widths SetCollapsed gives the whole widget.
constexpr int ExpandedWidth = 184;
constexpr int CollapsedWidth = 22;
constexpr int PollMs = 300;

const QColor Unanswered(0xff, 0xff, 0xff);
const QColor Answered(0x8f, 0xbb, 0xe8);
const QColor Right(0x9e, 0xd8, 0x9e);
const QColor Wrong(0xf2, 0x9a, 0x9a);
const QColor FlagMark(0xe0, 0x70, 0x00);
const QColor Frame(0x9f, 0xb4, 0xbb);

// A cell: its colour says answered or not, or right or wrong after grading;
// a flag is a triangle in its top right corner.
class TCellPainter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        using Grade = TQuestionMapModel::Grade;
        // The 2-pixel inset leaves a gap between neighbouring cells in the 36×26 grid; the further
        // -1 keeps the 1-pixel frame inside the cell.
        const QRect cell = option.rect.adjusted(2, 2, -2, -2);
        const auto grade = Grade(index.data(TQuestionMapModel::GradeRole).toInt());
        QColor fill = index.data(TQuestionMapModel::AnsweredRole).toBool() ? Answered : Unanswered;
        // A grade, once given, overrides the answered colour.
        if (grade == Grade::Right)
            fill = Right;
        else if (grade == Grade::Wrong)
            fill = Wrong;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Frame);
        painter->setBrush(fill);
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        if (index.data(TQuestionMapModel::FlaggedRole).toBool()) {
            const QPoint corner = cell.topRight();
            // The three points make a right triangle with 9-pixel legs, filled in the cell's top
            // right corner.
            const QPoint triangle[] = {corner, corner - QPoint(9, 0), corner + QPoint(0, 9)};
            painter->setPen(Qt::NoPen);
            painter->setBrush(FlagMark);
            painter->drawPolygon(triangle, 3);
        }
        painter->setPen(Qt::black);
        painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    // This matches the view's grid size, which makes every cell the same size.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {36, 26};
    }
};

} // namespace

// The model is a flat list: a valid parent has no children.
int TQuestionMapModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(numbers_.size());
}

QVariant TQuestionMapModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // Out-of-range rows get an empty value, so a view that is behind a reset reads nothing.
    if (!index.isValid() || row >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return numbers_[size_t(row)];
    case Qt::ToolTipRole: {
        QString tip = QStringLiteral("第%1题：%2")
                          .arg(numbers_[size_t(row)])
                          .arg(Answered(row) ? QStringLiteral("已答") : QStringLiteral("未答"));
        if (GradeOf(row) != Grade::None)
            tip +=
                GradeOf(row) == Grade::Right ? QStringLiteral("，答对") : QStringLiteral("，答错");
        if (Flagged(row))
            tip += QStringLiteral("，已标记");
        return tip + QStringLiteral("\n单击转到该题，右击标记或取消标记");
    }
    case AnsweredRole:
        return Answered(row);
    case FlaggedRole:
        return Flagged(row);
    case GradeRole:
        return int(GradeOf(row));
    default:
        return {};
    }
}

// questions_ is resized to the length of numbers_ so the rows line up: missing 小题号 are padded with
// 0 and extra ones are dropped. The states and grades of the previous page are all reset.
void TQuestionMapModel::SetQuestions(std::vector<int> numbers, std::vector<int> questions) {
    beginResetModel();
    numbers_ = std::move(numbers);
    questions_ = std::move(questions);
    questions_.resize(numbers_.size());
    states_.assign(numbers_.size(), 0);
    grades_.assign(numbers_.size(), Grade::None);
    endResetModel();
}

// There is one digit per row. An answer of another length is ignored, for example a poll for a
// 20-question page arriving after a 30-question page is loaded. dataChanged is sent only when some
// digit differs.
void TQuestionMapModel::SetStates(const QString& states) {
    if (states.size() != qsizetype(states_.size()))
        return; // about another paper
    bool changed = false;
    for (size_t i = 0; i < states_.size(); ++i) {
        const auto state = static_cast<unsigned char>(states[qsizetype(i)].digitValue());
        changed = changed || state != states_[i];
        states_[i] = state;
    }
    if (changed && !states_.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

// This maps each 小题号 to IsRight and looks up each row. Rows whose 小题号 is not in the key stay
// ungraded; with duplicate 小题号 in the key, the later entry wins.
void TQuestionMapModel::SetGrades(const std::vector<std::unique_ptr<TShiTi>>& key) {
    std::unordered_map<int, bool> right;
    for (const auto& entry : key)
        right[entry->XiaoTiHao] = entry->IsRight;
    for (size_t i = 0; i < questions_.size(); ++i) {
        const auto found = right.find(questions_[i]);
        grades_[i] =
            found == right.end() ? Grade::None : (found->second ? Grade::Right : Grade::Wrong);
    }
    if (!grades_.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

void TQuestionMapModel::ClearGrades() {
    grades_.assign(grades_.size(), Grade::None);
    if (!grades_.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

// Bit 1 marks answered and bit 2 flagged; the digit 3 means both.
bool TQuestionMapModel::Answered(int row) const {
    return states_[size_t(row)] & 1;
}

bool TQuestionMapModel::Flagged(int row) const {
    return states_[size_t(row)] & 2;
}

TQuestionMapModel::Grade TQuestionMapModel::GradeOf(int row) const {
    return grades_[size_t(row)];
}

// The assist script is installed on the browser, so every page it loads offers tikoraPaper. The
// poll timer runs from the start; poll() itself does nothing while the model is empty.
TQuestionMap::TQuestionMap(TBrowserHost& browser, QWidget* parent)
    : QWidget(parent)
    , browser_(browser)
    , body_(new QWidget(this))
    , summary_(new QLabel(body_))
    , cells_(new QListView(body_))
    , collapse_(new QToolButton(this)) {
    setObjectName(QStringLiteral("QuestionMap"));
    browser_.AddPageScript(PaperAssistName, PaperAssistScript());

    auto* title = new QLabel(QStringLiteral("答题卡"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    collapse_->setAutoRaise(true);
    collapse_->setFocusPolicy(Qt::NoFocus);
    connect(collapse_, &QToolButton::clicked, this, [this] { SetCollapsed(!collapsed_); });
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(collapse_);
    head->addWidget(title, 1);

    cells_->setModel(&model_);
    cells_->setItemDelegate(new TCellPainter(cells_));
    cells_->setViewMode(QListView::IconMode);
    cells_->setFlow(QListView::LeftToRight);
    cells_->setWrapping(true);
    cells_->setResizeMode(QListView::Adjust);
    cells_->setMovement(QListView::Static);
    cells_->setUniformItemSizes(true);
    cells_->setLayoutMode(QListView::Batched);
    // This matches TCellPainter::sizeHint.
    cells_->setGridSize({36, 26});
    cells_->setSpacing(0);
    // There is no selection, so a cell's colour alone shows its state.
    cells_->setSelectionMode(QAbstractItemView::NoSelection);
    cells_->setFocusPolicy(Qt::NoFocus);
    cells_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A left click scrolls to the question, and a right click on a cell toggles its flag; a right
    // click on empty space does nothing.
    connect(cells_, &QListView::clicked, this, [this](const QModelIndex& i) { GoTo(i.row()); });
    connect(cells_, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = cells_->indexAt(at);
        if (i.isValid())
            ToggleFlag(i.row());
    });
    summary_->setWordWrap(true);
    auto* legend = new QLabel(QStringLiteral("<span style='background-color:#8fbbe8'>　</span>已答 "
                                             "<span style='background-color:#9ed89e'>　</span>答对 "
                                             "<span style='background-color:#f29a9a'>　</span>答错 "
                                             "<span style='color:#e07000'>◥</span>标记"),
                              body_);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(summary_);
    column->addWidget(cells_, 1);
    column->addWidget(legend);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(head);
    layout->addWidget(body_, 1);
    // This sets the initial arrow, tooltip and width.
    SetCollapsed(false);

    connect(&browser_, &TBrowserHost::loadStarting, this, &TQuestionMap::pageLeaving);
    connect(&browser_, &TBrowserHost::loaded, this, &TQuestionMap::pageLoaded);
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &TQuestionMap::poll);
    poll_.start();
}

// Only body_ is hidden; the head row with the button stays, within the 22-pixel width.
void TQuestionMap::SetCollapsed(bool collapsed) {
    collapsed_ = collapsed;
    body_->setVisible(!collapsed);
    collapse_->setText(collapsed ? QStringLiteral("«") : QStringLiteral("»"));
    collapse_->setToolTip(collapsed ? QStringLiteral("展开答题卡") : QStringLiteral("收起答题卡"));
    setFixedWidth(collapsed ? CollapsedWidth : ExpandedWidth);
    emit collapsedChanged(collapsed);
}

// The map of the page before goes at once: a big paper takes seconds to load,
// and its marks must not stand beside the new one meanwhile.
void TQuestionMap::pageLeaving() {
    ++generation_;
    waiting_ = false;
    model_.SetQuestions({}, {});
    summary_->clear();
}

// waiting_ stays true until the snapshot arrives, so poll() waits for it. The lambda keeps the
// generation it started in and drops its answer if another page change came first. A page without
// tikoraPaper answers null, which leaves the model empty and shows "没有试题".
void TQuestionMap::pageLoaded() {
    // The answers of the page before are late now; the new page says what it holds.
    ++generation_;
    waiting_ = true;
    model_.SetQuestions({}, {});
    summary_->clear();
    browser_.RunScriptLater(QStringLiteral("window.tikoraPaper ? tikoraPaper.snapshot() : null"),
                            [this, generation = generation_](const QVariant& value) {
                                if (generation != generation_)
                                    return;
                                waiting_ = false;
                                applyLayout(value);
                            });
}

// A poll is skipped while an answer is still pending, while there are no questions, or while the
// map is hidden. The script's poll() answers null when nothing changed, and applyStates then only
// recounts.
void TQuestionMap::poll() {
    if (waiting_ || model_.rowCount() == 0 || !isVisible())
        return;
    waiting_ = true;
    browser_.RunScriptLater(QStringLiteral("window.tikoraPaper ? tikoraPaper.poll() : null"),
                            [this, generation = generation_](const QVariant& value) {
                                if (generation != generation_)
                                    return;
                                waiting_ = false;
                                applyStates(value);
                            });
}

// This reads the snapshot synchronously, unlike pageLoaded, and raises the generation so any
// pending answer drops.
void TQuestionMap::Refresh() {
    ++generation_; // whatever is under way is older than this
    waiting_ = false;
    applyLayout(
        browser_.RunScript(QStringLiteral("window.tikoraPaper ? tikoraPaper.snapshot() : null")));
}

// Missing keys give empty lists, so a null answer leaves an empty model.
void TQuestionMap::applyLayout(const QVariant& value) {
    const QVariantMap snapshot = value.toMap();
    std::vector<int> numbers;
    std::vector<int> questions;
    for (const QVariant& n : snapshot.value(QStringLiteral("numbers")).toList())
        numbers.push_back(n.toInt());
    for (const QVariant& q : snapshot.value(QStringLiteral("questions")).toList())
        questions.push_back(q.toInt());
    model_.SetQuestions(std::move(numbers), std::move(questions));
    applyStates(snapshot.value(QStringLiteral("states")));
}

void TQuestionMap::applyStates(const QVariant& value) {
    if (value.typeId() == QMetaType::QString)
        model_.SetStates(value.toString());
    int answered = 0;
    int flagged = 0;
    int right = 0;
    int wrong = 0;
    for (int row = 0; row < model_.rowCount(); ++row) {
        answered += model_.Answered(row);
        flagged += model_.Flagged(row);
        right += model_.GradeOf(row) == TQuestionMapModel::Grade::Right;
        wrong += model_.GradeOf(row) == TQuestionMapModel::Grade::Wrong;
    }
    QString text = model_.rowCount() == 0 ? QStringLiteral("没有试题")
                                          : QStringLiteral("已答 %1/%2　标记 %3")
                                                .arg(answered)
                                                .arg(model_.rowCount())
                                                .arg(flagged);
    // The right/wrong line appears only once some row is graded.
    if (right + wrong > 0)
        text += QStringLiteral("\n答对 %1　答错 %2").arg(right).arg(wrong);
    summary_->setText(text);
}

// The key is the current paper's ShiTiList; the empty argument only refreshes the summary.
void TQuestionMap::ShowGrades() {
    model_.SetGrades(CurrentPaper().ShiTiList);
    applyStates({});
}

void TQuestionMap::ClearGrades() {
    model_.ClearGrades();
    // The page has just cleared its answers, so the states are read again at once rather than at
    // the next poll.
    Refresh();
}

void TQuestionMap::GoTo(int row) {
    browser_.RunScript(QStringLiteral("window.tikoraPaper ? tikoraPaper.go(%1) : -1").arg(row));
    // Focus moves to the web view so the page's keys act on the question just reached.
    if (browser_.View())
        browser_.View()->setFocus();
}

void TQuestionMap::ToggleFlag(int row) {
    browser_.RunScript(
        QStringLiteral("window.tikoraPaper ? tikoraPaper.flag(%1) : false").arg(row));
    // The states are read back at once, so the cell shows the new flag without waiting for a poll.
    applyStates(
        browser_.RunScript(QStringLiteral("window.tikoraPaper ? tikoraPaper.states() : null")));
}
