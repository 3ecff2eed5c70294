/*
 * Searches the bank for questions whose text holds the typed text, within the ticked categories.
 * The constructor fills the category list with every scope entry, all ticked. 开始查找 turns the
 * ticked names into scope numbers, runs the match on the shared ADOQuery2, copies the rows out and
 * closes the query. It then hides this dialog while the question list dialog runs; a paper chosen
 * there is built and shown in the browser held by reference.
 */
#include "STCZ.h"

#include "BrowserHost.h"
#include "DataModule.h"
#include "DialogLook.h"
#include "FavouriteList.h"
#include "FavouriteListLayout.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperDisplay.h"
#include "PaperRequest.h"
#include "QuestionSearch.h"
#include "SCJST.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Every failed search is reported the same way, as a warning titled 提示; the caller then returns
// and the dialog stays open.
void warn(const QString& text) {
    ShowMessage(text, QStringLiteral("提示"), MsgIcon::Warning);
}

} // namespace

TFrmSTCZ::TFrmSTCZ(TBrowserHost& mainBrowser, QWidget* parent)
    : QDialog(parent)
    , mainBrowser_(mainBrowser) {
    buildForm();
    FormCreate();
}

void TFrmSTCZ::buildForm() {
    MakeFixedDialog(*this, QStringLiteral("试题查找"), 501, 312);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 497, 249);
    TabSheet1 = AddTab(PageControl1, "TabSheet1", QStringLiteral("查找内容"));
    TabSheet2 = AddTab(PageControl1, "TabSheet2", QStringLiteral("查找范围"));
    buildTextPage();
    buildScopePage();
    PageControl1->setCurrentIndex(0);
    LabeledEdit1->setFocus(); // the user types the text first

    BitBtn1 = FavouriteListLayout::AddButton(this, "BitBtn1", QStringLiteral("开始查找"), 86,
                                             QStyle::SP_DialogOkButton);
    BitBtn1->move(315, 255);
    // As the default button, Enter in the text field starts the search.
    BitBtn1->setDefault(true);
    BitBtn2 = FavouriteListLayout::AddButton(this, "BitBtn2", QStringLiteral("取消"), 86,
                                             QStyle::SP_DialogCancelButton);
    BitBtn2->move(407, 255);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmSTCZ::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSTCZ::buildTextPage() {
    LabeledEdit1 = new QLineEdit(TabSheet1);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setGeometry(80, 88, 297, 22);
    LabeledEdit1Label = new QLabel(QStringLiteral("要查找的内容"), TabSheet1);
    LabeledEdit1Label->setGeometry(80, 66, 297, 19);
    LabeledEdit1Label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LabeledEdit1Label->setBuddy(LabeledEdit1);
}

void TFrmSTCZ::buildScopePage() {
    // The model has no rows and only gives Header1 its one caption, 选择范围. The layout stacks this
    // header over the check list with no margins, so it reads as the list's column title.
    auto* caption = new QStandardItemModel(0, 1, TabSheet2);
    caption->setHorizontalHeaderLabels({QStringLiteral("选择范围")});
    Header1 = new QHeaderView(Qt::Horizontal, TabSheet2);
    Header1->setObjectName(QStringLiteral("Header1"));
    Header1->setModel(caption);
    Header1->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Header1->setHighlightSections(false);
    Header1->resizeSection(0, 64);
    Header1->setFixedHeight(25);
    CheckListBox1 = new QListWidget(TabSheet2);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Header1);
    layout->addWidget(CheckListBox1);
}

void TFrmSTCZ::FormCreate() {
    // Every entry starts ticked, so a search with no changes covers every category; the items can
    // be ticked but not edited.
    for (const QString& name : QuestionSearch::ScopeEntryNames(DataModule1->ADOQuery2)) {
        auto* entry = new QListWidgetItem(name, CheckListBox1);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
}

QStringList TFrmSTCZ::tickedNames() const {
    QStringList names;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            names << CheckListBox1->item(i)->text();
    return names;
}

void TFrmSTCZ::BitBtn1Click() {
    const QStringList names = tickedNames();
    if (names.isEmpty()) {
        warn(QStringLiteral("至少选择一个试题科目！"));
        return;
    }
    TDbQuery& query = DataModule1->ADOQuery2;
    // An empty scope stops here, before the match query runs.
    const std::vector<int> scope = QuestionSearch::ScopeNumbers(query, names);
    if (scope.empty()) {
        warn(QStringLiteral("没有相应的科目！"));
        return;
    }
    QuestionSearch::OpenMatches(query, LabeledEdit1->text(), scope);
    // The matches are copied out of the open result set here, so this must come before the Close
    // on the next line.
    TListedQuestions found(query);
    query.Close();
    if (found.Count() == 0) {
        warn(QStringLiteral("没有相应的小题！"));
        return;
    }
    // accept follows whether or not the list produced a paper, because the search itself found
    // questions.
    showResults(std::move(found));
    accept();
}

// Lists what the search found in place of this dialog.
void TFrmSTCZ::showResults(TListedQuestions found) {
    // Hidden first so that only the result list is on screen; the list is parented to this
    // dialog's parent and centres over it.
    hide();
    TFrmSCJST list(parentWidget());
    list.FillData(std::move(found));
    // Search results are not favourites, so the button that removes a favourite is hidden.
    list.BitBtn2->hide();
    list.setWindowTitle(QStringLiteral("试题查找"));
    // Anything but Accepted, such as Esc, builds no paper.
    if (RunModal(list) != QDialog::Accepted)
        return;
    BuildAndShowPaper(mainBrowser_,
                      PaperRequest(TPageMode::Search, QStringLiteral("试题查找"), list.Chosen()));
}
