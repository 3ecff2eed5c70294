// The widgets of the main window and the wiring of their events.

#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "ExamRoom.h"
#include "KeyboardCommands.h"
#include "MainWindow.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "QuestionMap.h"
#include "TileBar.h"
#include "UserMemory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds the left panel on a grid: the header in row 0, the tree in row 1, and the collapse button
// in column 1 spanning both rows. It fills the window's members Header1, TreeView1 and BitBtn1,
// which the window's other methods use later.
QWidget* makeCataloguePanel(TFrmMain& w) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel6"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    w.Header1 = new QLabel(QStringLiteral("试题目录"), panel);
    w.Header1->setObjectName(QStringLiteral("Header1"));
    w.Header1->setFixedHeight(36);
    QFont kai = w.Header1->font();
    // The first family found on the system is used; the later names stand in where the first is
    // not installed.
    kai.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"),
                     QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
    kai.setPixelSize(19);
    w.Header1->setFont(kai);
    w.Header1->setContentsMargins(10, 0, 4, 0);
    // The caption is cut rather than making the window wider than a small screen.
    w.Header1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    w.Header1->setStyleSheet(QStringLiteral("#Header1{background:#e8f1f3;color:#1c4b57;"
                                            "border-bottom:1px solid #b8ccd2;}"));

    w.TreeView1 = new QTreeWidget(panel);
    w.TreeView1->setHeaderHidden(true);
    w.TreeView1->setIndentation(25);
    w.TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.TreeView1->setIconSize(QSize(16, 16));
    // Mouse events of a tree reach its viewport, not the tree itself, so the filter goes there;
    // TFrmMain::eventFilter turns each left-button release into a queued TreeView1Click.
    w.TreeView1->viewport()->installEventFilter(&w);
    // Selecting a node opens it.
    QObject::connect(w.TreeView1, &QTreeWidget::currentItemChanged, &w,
                     [](QTreeWidgetItem* current) {
                         if (current)
                             current->setExpanded(true);
                     });

    // Its width of 17 is also the width the panel shrinks to when BitBtn1Click collapses it.
    w.BitBtn1 = new QPushButton(QStringLiteral("<<"), panel);
    w.BitBtn1->setFixedWidth(17);
    w.BitBtn1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    w.BitBtn1->setFocusPolicy(Qt::NoFocus);
    QObject::connect(w.BitBtn1, &QPushButton::clicked, &w, &TFrmMain::BitBtn1Click);

    grid->addWidget(w.Header1, 0, 0);
    grid->addWidget(w.TreeView1, 1, 0);
    grid->addWidget(w.BitBtn1, 0, 1, 2, 1);
    return panel;
}

} // namespace

// The order matters: WebBrowser1 and CoolBar1 must exist before TExamRoom and TQuestionMap take
// them by reference, and before buildToolbarCommands connects to both. Panel1 holds the tile bar
// on top; below it splitter2_ holds the catalogue panel and panel7, which stacks the answer
// toolbar over a row of browser and question map.
void TFrmMain::buildLayout() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new QWidget(central);
    auto* top = new QVBoxLayout(Panel1);
    top->setContentsMargins(0, 0, 0, 0);
    tileBar_ = new TTileBar(Panel1);
    connect(tileBar_, &TTileBar::commandRequested, this, &TFrmMain::runTileCommand);
    top->addWidget(tileBar_);
    column->addWidget(Panel1);

    // A drag can never shrink either side to nothing; the catalogue is hidden only through
    // BitBtn1Click.
    splitter2_ = new QSplitter(Qt::Horizontal, central);
    splitter2_->setChildrenCollapsible(false);
    Panel6 = makeCataloguePanel(*this);
    splitter2_->addWidget(Panel6);

    auto* panel7 = new QWidget(splitter2_);
    auto* right = new QVBoxLayout(panel7);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    CoolBar1 = new TAnswerToolbar(panel7);
    right->addWidget(CoolBar1);
    auto* paperRow = new QHBoxLayout;
    paperRow->setSpacing(0);
    right->addLayout(paperRow, 1);
    auto* browserPlace = new QWidget(panel7);
    paperRow->addWidget(browserPlace, 1);
    // browserPlace is the widget that takes the stretch in paperRow; the browser host lives inside
    // it, and the question map keeps its own fixed width to the right.
    WebBrowser1 = new TBrowserHost(browserPlace);
    ExamRoom = new TExamRoom(*CoolBar1, *WebBrowser1, this);
    QuestionMap = new TQuestionMap(*WebBrowser1, panel7);
    paperRow->addWidget(QuestionMap);
    // After an exam is handed in, the map colours each cell right or wrong.
    connect(ExamRoom, &TExamRoom::handedIn, QuestionMap, &TQuestionMap::ShowGrades);
    AddKeyboardCommands(*this);
    Memory = std::make_unique<TUserMemory>(*this);
    splitter2_->addWidget(panel7);
    // On resize the extra width goes to the paper side, and the catalogue keeps its width.
    splitter2_->setStretchFactor(1, 1);
    // QSplitter spreads the real space in these proportions, so at first about a quarter goes to
    // the catalogue, whatever the window's width.
    splitter2_->setSizes({337, 1000});
    column->addWidget(splitter2_, 1);
    setCentralWidget(central);
    buildToolbarCommands();
    // The size the window returns to when it leaves the maximized state, unless
    // the caller has chosen one.
    const QScreen* shown = screen();
    // Qt sets WA_Resized once resize() has been called, so an explicit size is kept. Example: an
    // available area of 1920×1040 gives 1632×884.
    if (shown && !testAttribute(Qt::WA_Resized))
        resize(shown->availableGeometry().size() * 0.85);
}

// Each answer-toolbar button runs its own slot; connectPracticeCommands also connects to
// WebBrowser1, so it needs the browser already built.
void TFrmMain::buildToolbarCommands() {
    connect(CoolBar1->ToolButton1, &QToolButton::clicked, this, &TFrmMain::ToolButton1Click);
    connect(CoolBar1->ToolButton2, &QToolButton::clicked, this, &TFrmMain::ToolButton2Click);
    connect(CoolBar1->ToolButton3, &QToolButton::clicked, this, &TFrmMain::ToolButton3Click);
    connect(CoolBar1->ToolButton5, &QToolButton::clicked, this, &TFrmMain::ToolButton5Click);
    connect(CoolBar1->ToolButton4, &QToolButton::clicked, this, &TFrmMain::ToolButton4Click);
    connect(CoolBar1->ToolButton6, &QToolButton::clicked, this, &TFrmMain::ToolButton6Click);
    connect(CoolBar1->ToolButton7, &QToolButton::clicked, this, &TFrmMain::ToolButton7Click);
    connect(CoolBar1->ToolButton10, &QToolButton::clicked, this, &TFrmMain::ExportPdfClick);
    connect(CoolBar1->ToolButton8, &QToolButton::clicked, this, &TFrmMain::ToolButton8Click);
    connect(CoolBar1->ToolButton9, &QToolButton::clicked, this, &TFrmMain::ToolButton9Click);
    connectPracticeCommands();
}

// While collapsed (BitBtn1Tag 1) this gives the width saved before collapsing (Panel6Tag), not the
// button's width, so callers always get the open width.
int TFrmMain::CatalogueWidth() const {
    return BitBtn1Tag == 1 ? Panel6Tag : splitter2_->sizes().value(0);
}

// The total is at least width + 1, so the paper side keeps at least one pixel. Example: sizes
// {300, 900} and width 400 give {400, 800}; before the first layout, with sizes of 0, width 337
// gives {337, 1}.
void TFrmMain::SetCatalogueWidth(int width) {
    const QList<int> sizes = splitter2_->sizes();
    const int total = std::max(sizes.value(0) + sizes.value(1), width + 1);
    splitter2_->setSizes({width, total - width});
}

// BitBtn1Tag is 0 when open and 1 when collapsed; Panel6Tag holds the open width while collapsed.
// Example: with sizes {337, 1000} and a 17-pixel button, collapsing saves 337 and sets {17, 1320};
// expanding sets {337, 1000} again.
void TFrmMain::BitBtn1Click() {
    const QList<int> sizes = splitter2_->sizes();
    const int total = sizes[0] + sizes[1];
    const bool collapse = BitBtn1Tag == 0;
    if (collapse)
        Panel6Tag = sizes[0];
    // Collapsed, the panel holds the button alone: the header and the tree would
    // otherwise keep it as wide as their texts, and it cannot be dragged wider.
    Header1->setVisible(!collapse);
    TreeView1->setVisible(!collapse);
    // Raising the limit back to QWIDGETSIZE_MAX on expand is needed before setSizes, or the panel
    // would stay at the button's width.
    Panel6->setMaximumWidth(collapse ? BitBtn1->width() : QWIDGETSIZE_MAX);
    const int width = collapse ? BitBtn1->width() : Panel6Tag;
    splitter2_->setSizes({width, total - width});
    BitBtn1->setText(collapse ? QStringLiteral(">>") : QStringLiteral("<<"));
    BitBtn1Tag = collapse ? 1 : 0;
}
