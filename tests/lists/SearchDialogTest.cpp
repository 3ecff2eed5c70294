// The search dialog and the main window's "试题查找" command: what the dialog
// offers, the searches it refuses, and the result list with the paper it leaves
// in the real browser.

#include "DialogChecks.h"
#include "FavouriteSearchTest.h"
#include "Global.h"
#include "ListCommands.h"
#include "ModalRunner.h"
#include "PaperList.h"
#include "SCJST.h"
#include "STCZ.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace {

// Uses the lists fixture, which provides a browser, the scripted dialogs and the favourites.
class SearchDialog : public ListsTest {};

const QString Blank = QStringLiteral("about:blank");
// Scope entries in list order. Two entries share the name "共同章" (places 1 and 3), and the tests
// check that each one finds the same questions.
const QStringList Entries = {QStringLiteral("第1章 基础"), QStringLiteral("共同章"),
                             QStringLiteral("第2章 进阶"), QStringLiteral("共同章")};

QStringList entryTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

std::vector<bool> ticks(const QListWidget* list) {
    std::vector<bool> states;
    states.reserve(size_t(list->count()));
    for (int i = 0; i < list->count(); ++i)
        states.push_back(list->item(i)->checkState() == Qt::Checked);
    return states;
}

// Ticks only the entries at these places ({} unticks all).
void tickOnly(QListWidget* list, const std::vector<int>& places) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(std::count(places.begin(), places.end(), i) ? Qt::Checked
                                                                                 : Qt::Unchecked);
}

std::vector<int> rowNumbers(const TFrmSCJST& list) {
    std::vector<int> numbers;
    for (const TFrmSCJST::TBH& row : list.Rows())
        numbers.push_back(row.XiaoTiHao);
    return numbers;
}

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

TEST_F(SearchDialog, OffersTheTextAndEveryScopeEntryTicked) {
    // Shown so that the focus widget and label layout can be checked.
    TFrmSTCZ d(*browser);
    d.show();
    ExpectDialogLook(d, QStringLiteral("试题查找"), QSize(501, 312), DialogSizing::Fixed);

    EXPECT_EQ(d.PageControl1->geometry(), QRect(0, 0, 497, 249));
    ASSERT_EQ(d.PageControl1->count(), 2);
    EXPECT_EQ(d.PageControl1->tabText(0), QStringLiteral("查找内容"));
    EXPECT_EQ(d.PageControl1->tabText(1), QStringLiteral("查找范围"));
    EXPECT_EQ(d.PageControl1->widget(0), d.TabSheet1);
    EXPECT_EQ(d.PageControl1->widget(1), d.TabSheet2);
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);

    EXPECT_EQ(d.LabeledEdit1->parentWidget(), d.TabSheet1);
    EXPECT_EQ(d.LabeledEdit1->geometry(), QRect(80, 88, 297, 22));
    EXPECT_TRUE(d.LabeledEdit1->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), d.LabeledEdit1);
    EXPECT_EQ(d.LabeledEdit1Label->text(), QStringLiteral("要查找的内容"));
    // The label sits above the edit and starts at its left edge.
    EXPECT_LT(d.LabeledEdit1Label->geometry().bottom(), 88);
    EXPECT_EQ(d.LabeledEdit1Label->x(), 80);

    EXPECT_TRUE(d.TabSheet2->isAncestorOf(d.Header1));
    EXPECT_EQ(d.Header1->count(), 1);
    EXPECT_EQ(d.Header1->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("选择范围"));
    EXPECT_EQ(d.Header1->sectionSize(0), 64);
    EXPECT_EQ(d.Header1->height(), 25);
    EXPECT_TRUE(d.TabSheet2->isAncestorOf(d.CheckListBox1));
    EXPECT_EQ(entryTexts(d.CheckListBox1), Entries);
    // All entries start ticked, so by default a search covers every category.
    EXPECT_EQ(ticks(d.CheckListBox1), std::vector<bool>(4, true));

    EXPECT_EQ(d.BitBtn1->text(), QStringLiteral("开始查找"));
    EXPECT_EQ(d.BitBtn1->geometry(), QRect(315, 255, 86, 25));
    // As the default button, BitBtn1 is what Enter in the text triggers (see
    // enter_starts_the_search).
    EXPECT_TRUE(d.BitBtn1->isDefault());
    EXPECT_EQ(d.BitBtn2->text(), QStringLiteral("取消"));
    EXPECT_EQ(d.BitBtn2->geometry(), QRect(407, 255, 86, 25));
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(SearchDialog, CancelAndEscClose) {
    // The same check runs for the button and for Esc pressed in the text field.
    for (const bool escape : {false, true}) {
        TFrmSTCZ dialog(*browser);
        // onDialogs runs the script while RunModal holds the dialog, and the dialog must already
        // be hidden when the script ends.
        onDialogs([&](QDialog&) {
            if (escape)
                QTest::keyClick(dialog.LabeledEdit1, Qt::Key_Escape);
            else
                dialog.BitBtn2->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    }
    // dialogsRun records each modal run, two here, one per pass.
    EXPECT_EQ(dialogsRun.size(), 2);
    EXPECT_EQ(location(), Blank);
}

// A search that cannot run or finds nothing: its message, and the dialog stays
// open as the user left it.
struct RefusalCase {
    const char* name;
    QString text;
    std::vector<int> ticked; // places of the ticked entries
    QString change;          // a statement run after the dialog opened
    QString message;
};

class SearchRefusal : public SearchDialog, public ::testing::WithParamInterface<RefusalCase> {};

// For a refused search a message is shown, and the text and ticks stay as the user left them. No
// result list opens, and the paper and browser stay unchanged.
TEST_P(SearchRefusal, TellsWhyAndStaysOpen) {
    const RefusalCase& c = GetParam();
    SetPaper({999});
    TFrmSTCZ dialog(*browser);
    // The statement runs only after the dialog is built, so the change reaches the search but not
    // the scope list that is already shown.
    if (!c.change.isEmpty())
        sql(c.change);
    onDialogs([&](QDialog&) {
        dialog.LabeledEdit1->setText(c.text);
        tickOnly(dialog.CheckListBox1, c.ticked);
        // The ticks are recorded after tickOnly, so the check is that the search leaves them
        // alone, not that they match the case.
        const std::vector<bool> before = ticks(dialog.CheckListBox1);
        dialog.BitBtn1->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.LabeledEdit1->text(), c.text);
        EXPECT_EQ(ticks(dialog.CheckListBox1), before);
    });
    // NE instead of EQ Rejected, because only acceptance matters here.
    EXPECT_NE(RunModal(dialog), QDialog::Accepted);
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, c.message);
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);
    // The result list has the same title, so a single entry shows it never ran.
    EXPECT_EQ(dialogsRun, QStringList{QStringLiteral("试题查找")}); // no result list
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    EXPECT_EQ(location(), Blank);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SearchRefusal,
    ::testing::Values(RefusalCase{"nothing_ticked",
                                  QStringLiteral("题目"),
                                  {},
                                  {},
                                  QStringLiteral("至少选择一个试题科目！")},
                      RefusalCase{"ticked_category_renamed",
                                  QStringLiteral("题目"),
                                  {2},
                                  QStringLiteral("UPDATE 题目类别 SET 名称='改名' WHERE 编号=21"),
                                  QStringLiteral("没有相应的科目！")},
                      RefusalCase{"nothing_found",
                                  QStringLiteral("没有这样的题目"),
                                  {0, 1, 2, 3},
                                  {},
                                  QStringLiteral("没有相应的小题！")},
                      RefusalCase{"found_only_outside_the_scope",
                                  QStringLiteral("sure"),
                                  {0, 1},
                                  {},
                                  QStringLiteral("没有相应的小题！")},
                      RefusalCase{"wildcards_that_match_nothing",
                                  QStringLiteral("1%1%1"),
                                  {0, 1, 2, 3},
                                  {},
                                  QStringLiteral("没有相应的小题！")}),
    [](const auto& info) { return std::string(info.param.name); });

// A search that finds questions, run through the main window's command: what
// the result list offers and the paper it leaves in the main browser.
struct FoundCase {
    const char* name;
    QString text;
    std::vector<int> ticked;
    std::vector<int> found;              // ascending
    std::function<void(TFrmSCJST&)> act; // the user in the result list
    bool enter;                          // start the search with Enter in the text
    // Maps the listed order to the paper expected. An empty result means no paper was made.
    std::function<std::vector<int>(const std::vector<int>&)> paper; // of the listed order
};

class SearchFound : public SearchDialog, public ::testing::WithParamInterface<FoundCase> {};

// Goes through ShowSearch as the main window does. The search dialog is filled and accepted first,
// then the result list's script runs, and each dialog is told apart by its type.
TEST_P(SearchFound, ListsTheQuestionsAndShowsThePaperMadeThere) {
    const FoundCase& c = GetParam();
    // The favourites are set so the test can show that the search list never touches them.
    setFavourites({7, 8});
    SetPaper({999});
    // Page mode 1 marks the paper that was showing before. It must stay until the list makes a
    // paper.
    SetPageMode(1);
    QWidget mainWindow;
    TFrmSTCZ* search = nullptr;
    std::vector<int> listed;
    int searchResult = -1;
    onDialogs([&](QDialog& dialog) {
        if (auto* s = dynamic_cast<TFrmSTCZ*>(&dialog)) {
            search = s;
            // The shown paper stays what it was until the list makes a new one.
            EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
            s->LabeledEdit1->setText(c.text);
            tickOnly(s->CheckListBox1, c.ticked);
            if (c.enter)
                QTest::keyClick(s->LabeledEdit1, Qt::Key_Return);
            else
                s->BitBtn1->click();
            searchResult = s->result();
            EXPECT_FALSE(s->isVisible());
            return;
        }
        // Any dialog other than the search dialog must be the result list, and dynamic_cast throws
        // if it is not.
        auto& list = dynamic_cast<TFrmSCJST&>(dialog);
        EXPECT_FALSE(search->isVisible()); // the list takes the search dialog's place
        EXPECT_EQ(list.parentWidget(), &mainWindow);
        EXPECT_TRUE(list.BitBtn2->isHidden());
        // With BitBtn2 hidden, BitBtn3 is placed where BitBtn2 would have been.
        EXPECT_EQ(list.BitBtn3->x(), 120); // in the hidden button's place
        listed = rowNumbers(list);
        // The grid must show one line per listed question.
        EXPECT_EQ(GridColumn(list.StringGrid1, 0).size(), qsizetype(listed.size()));
        c.act(list);
    });
    ShowSearch(*browser, &mainWindow);

    // Both dialogs carry the title "试题查找", so the list's run appears as a second entry with the
    // same title.
    EXPECT_EQ(dialogsRun, (QStringList{QStringLiteral("试题查找"), QStringLiteral("试题查找")}));
    EXPECT_EQ(searchResult, QDialog::Accepted);
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(sorted(listed), c.found);
    EXPECT_EQ(favourites(), (std::vector<int>{7, 8}));
    const std::vector<int> paper = c.paper(listed);
    // Closing the list without a paper leaves the paper, the page mode and the blank page as they
    // were.
    if (paper.empty()) {
        EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
        EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
        EXPECT_EQ(location(), Blank);
        return;
    }
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 3);
    EXPECT_EQ(CurrentPaper().Request.PaperKind, QStringLiteral("试题查找"));
    EXPECT_EQ(PaperNumbers(), paper);
    EXPECT_EQ(location(), folder->File(QStringLiteral("css/Question.html")));
    EXPECT_EQ(pageTitle(), QStringLiteral("试题查找"));
    // The page's questions are compared as sets, because their order on the page is not fixed.
    EXPECT_EQ(sorted(pageQuestions()), sorted(paper));
}

namespace {

std::vector<int> all(const std::vector<int>& listed) {
    return listed;
}
std::vector<int> second(const std::vector<int>& listed) {
    // at(1) throws if the list has fewer than two rows, which makes a case with too few results
    // fail.
    return {listed.at(1)};
}
std::vector<int> none(const std::vector<int>&) {
    return {};
}
void make(TFrmSCJST& d) {
    d.BitBtn1->click();
}
void closeList(TFrmSCJST& d) {
    d.BitBtn3->click();
}

} // namespace

// The found numbers are ascending and compared after sorting. An empty text with entry 0 ticked
// lists the whole of that entry (1 to 4), and either "共同章" entry gives 6 and 10. Closing the list
// or pressing Esc in it makes no paper.
INSTANTIATE_TEST_SUITE_P(
    Searches, SearchFound,
    ::testing::Values(
        FoundCase{
            "make_paper_of_all", QStringLiteral("题目"), {0, 1, 2, 3}, {6, 10}, make, false, all},
        FoundCase{
            "empty_text_finds_the_whole_scope", QString(), {0}, {1, 2, 3, 4}, make, false, all},
        FoundCase{"category_without_sub_categories", QString(), {2}, {7, 8, 9}, make, false, all},
        FoundCase{"first_of_two_entries_of_one_name", QString(), {1}, {6, 10}, make, false, all},
        FoundCase{"second_of_two_entries_of_one_name", QString(), {3}, {6, 10}, make, false, all},
        FoundCase{"apostrophe", QStringLiteral("I'm"), {2}, {7}, make, false, all},
        FoundCase{"wildcard_keeps_its_meaning",
                  QStringLiteral("1%1"),
                  {0, 1, 2, 3},
                  {1},
                  make,
                  false,
                  all},
        FoundCase{
            "enter_starts_the_search", QStringLiteral("偶数"), {0, 1, 2, 3}, {2}, make, true, all},
        FoundCase{"double_click_second_row",
                  QStringLiteral("sure"),
                  {2},
                  {7, 8},
                  [](TFrmSCJST& d) { DoubleClickRow(d.StringGrid1, 1); },
                  false,
                  second},
        FoundCase{"close_list", QString(), {2}, {7, 8, 9}, closeList, false, none},
        FoundCase{"escape_closes_the_list_removing_nothing",
                  QString(),
                  {2},
                  {7, 8, 9},
                  [](TFrmSCJST& d) { QTest::keyClick(d.StringGrid1, Qt::Key_Escape); },
                  false,
                  none}),
    [](const auto& info) { return std::string(info.param.name); });
