// The review dialog: its form, the test view and the question view of a stored
// test, and how it hands a paper over or leaves XiaoTiList alone.

#include "DataError.h"
#include "DialogChecks.h"
#include "Global.h"
#include "PaperList.h"
#include "ReviewTest.h"
#include "WGZX.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace {

using View = TFrmWGZX::View;

// The type shown for questions 1 to 28 of the review bank.
const QString Single = QStringLiteral("单选题");

// Two stored tests and one whose questions are gone from 小题.
class DialogTest : public ReviewTest {
protected:
    // Builds three tests in storage order: first holds questions 1 to 25, and second holds 30, 26
    // and 29, stored in that order to show the list does not depend on it. gone names 901 and 902,
    // which are not in the bank.
    void SetUp() override {
        ReviewTest::SetUp();
        first =
            storeTest(QStringLiteral("2010-02-16 15:40:29"), 25, 19, 25, 19, 0.76, Range(1, 25));
        second = storeTest(QStringLiteral("2024-11-05 08:03:07"), 3, 2, 20, 15, 0.75, {30, 26, 29});
        gone = storeTest(QStringLiteral("2024-11-06 21:00:00"), 2, 0, 2, 0, 0, {901, 902});
        // The two later ones were mock exams that took an hour and five seconds, and two minutes.
        sql(QStringLiteral("UPDATE 测试结果 SET 用时=3605 WHERE 编号=%1").arg(second));
        sql(QStringLiteral("UPDATE 测试结果 SET 用时=120 WHERE 编号=%1").arg(gone));
    }

    // The dialog, shown; `row` of the test view double-clicked.
    std::unique_ptr<TFrmWGZX> openTest(int row) {
        auto d = std::make_unique<TFrmWGZX>();
        d->show();
        DoubleClickRow(*d, row);
        return d;
    }

    int first = 0;
    int second = 0;
    int gone = 0;
};

TEST_F(DialogTest, OpensWithItsFormAndEveryStoredTest) {
    TFrmWGZX d;
    // Sizing is left unchecked there because the dialog is resizable; the next line checks that it
    // really is.
    ExpectDialogLook(d, QStringLiteral("温故知新"), QSize(594, 506), DialogSizing::Unchecked);
    EXPECT_NE(d.minimumSize(), d.maximumSize()); // resizable

    EXPECT_EQ(d.Panel1->height(), 41);
    const QPushButton* buttons[] = {d.BitBtn1, d.BitBtn2, d.BitBtn3};
    const QStringList captions = {QStringLiteral("显示全部测试"), QStringLiteral("生成试卷"),
                                  QStringLiteral("退出")};
    const QRect places[] = {{16, 8, 97, 25}, {119, 8, 97, 25}, {248, 8, 75, 25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        EXPECT_EQ(buttons[i]->geometry(), places[i]);
        EXPECT_EQ(buttons[i]->parentWidget(), d.Panel1);
    }

    const QTableWidget* grid = d.StringGrid1;
    EXPECT_TRUE(grid->verticalHeader()->isHidden()); // no fixed column
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    EXPECT_EQ(GridHeaders(d),
              (QStringList{QStringLiteral("    测试时间"), QStringLiteral("  试题数量"),
                           QStringLiteral("  答对题数"), QStringLiteral("  总分"),
                           QStringLiteral("  得分"), QStringLiteral(" 正确率"),
                           QStringLiteral("  用时")}));
    // The column widths come from the dialog font's metrics plus 8 pixels, so the test measures
    // the same sample texts instead of fixing pixel counts. The five number columns share the
    // width of " 题目类型 ".
    const QFontMetrics metrics(d.font());
    const int figure = metrics.horizontalAdvance(QStringLiteral(" 题目类型 ")) + 8;
    EXPECT_EQ(
        ColumnWidths(d),
        (std::vector<int>{metrics.horizontalAdvance(QStringLiteral("2010-12-16 15:40:29")) + 8,
                          figure, figure, figure, figure, figure,
                          metrics.horizontalAdvance(QStringLiteral("1小时05分09秒")) + 8}));

    EXPECT_EQ(d.CurrentView(), View::Tests);
    ASSERT_EQ(grid->rowCount(), 3);
    // Amounts and rates get two decimals. The rate is 0.76 × 100 followed by the full-width
    // percent sign, and the date loses its leading zero.
    EXPECT_EQ(GridRow(d, 0),
              (QStringList{QStringLiteral("2010-2-16 15:40:29"), QStringLiteral("25"),
                           QStringLiteral("19"), QStringLiteral("25.00"), QStringLiteral("19.00"),
                           QStringLiteral("76.00％"), QString()}));
    EXPECT_EQ(GridRow(d, 1),
              (QStringList{QStringLiteral("2024-11-5 8:03:07"), QStringLiteral("3"),
                           QStringLiteral("2"), QStringLiteral("20.00"), QStringLiteral("15.00"),
                           QStringLiteral("75.00％"), QStringLiteral("1小时00分05秒")}));
    EXPECT_EQ(GridRow(d, 2),
              (QStringList{QStringLiteral("2024-11-6 21:00:00"), QStringLiteral("2"),
                           QStringLiteral("0"), QStringLiteral("2.00"), QStringLiteral("0.00"),
                           QStringLiteral("0.00％"), QStringLiteral("2分00秒")}));
    // Each row keeps its test's 编号, in storage order.
    EXPECT_EQ(RowNumbers(d), (std::vector<int>{first, second, gone}));
    // Opening the dialog must not raise any message box.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(DialogTest, DoubleClickOnATestListsAllOfItsQuestions) {
    auto d = openTest(0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->CurrentView(), View::Questions);
    EXPECT_EQ(GridHeaders(*d), (QStringList{QStringLiteral("序号"), QStringLiteral("    题目内容"),
                                            QStringLiteral("题目类型")}));
    const QFontMetrics metrics(d->font());
    // The question text column is a fixed 480 pixels. The number column is measured on " 100" so
    // that three-digit numbers fit.
    EXPECT_EQ(ColumnWidths(*d),
              (std::vector<int>{metrics.horizontalAdvance(QStringLiteral(" 100")) + 8, 480,
                                metrics.horizontalAdvance(QStringLiteral("题目类型")) + 8}));

    // Right and wrong answers alike, in the order the database returns them.
    std::vector<int> numbers = RowNumbers(*d);
    ASSERT_EQ(d->StringGrid1->rowCount(), 25);
    for (int row = 0; row < 25; ++row) {
        const int n = numbers[size_t(row)];
        // Every bank text 1 to 25 names its own number, so each row's text must match the number
        // behind that row. The first column counts rows from 1, independent of the question
        // number.
        EXPECT_EQ(GridRow(*d, row),
                  (QStringList{QString::number(row + 1),
                               QStringLiteral("第%1题：%1+1 等于（　）。").arg(n), Single}));
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, Range(1, 25));
}

// Row order is not fixed, so the rows are mapped by question number. mid(1) drops the counter
// column.
TEST_F(DialogTest, QuestionTextsShowWithoutTheirMarkup) {
    auto d = openTest(1);
    ASSERT_EQ(d->StringGrid1->rowCount(), 3);
    QMap<int, QStringList> shown;
    for (int row = 0; row < 3; ++row)
        shown[RowNumbers(*d)[size_t(row)]] = GridRow(*d, row).mid(1);
    EXPECT_EQ(shown[26], (QStringList{QStringLiteral("第26题：26+1 等于（　）。"), Single}));
    EXPECT_EQ(shown[29],
              (QStringList{QStringLiteral("下列成立的是（　）。"), QStringLiteral("多选题")}));
    // <p> and <pre> boundaries and the newline each become one blank, and &amp; decodes to &.
    EXPECT_EQ(shown[30], (QStringList{QStringLiteral("阅读程序： int a = 3; int b = a & 1; "
                                                     "b 的值是____。"),
                                      QStringLiteral("填空题")}));
    // The tool tip repeats the full text, which the fixed-width column may cut off.
    EXPECT_EQ(d->StringGrid1->item(2, 1)->toolTip(), GridRow(*d, 2)[1]);
}

TEST_F(DialogTest, ShowAllTestsGoesBackToTheTestView) {
    auto d = openTest(1);
    ASSERT_EQ(d->CurrentView(), View::Questions);
    d->BitBtn1->click();
    EXPECT_EQ(d->CurrentView(), View::Tests);
    EXPECT_EQ(d->StringGrid1->rowCount(), 3);
    EXPECT_EQ(GridHeaders(*d).value(0), QStringLiteral("    测试时间"));
    EXPECT_EQ(RowNumbers(*d), (std::vector<int>{first, second, gone}));
    // Going back selects the first test again instead of keeping the earlier row.
    EXPECT_EQ(d->StringGrid1->currentRow(), 0);

    // A test stored meanwhile shows up.
    storeTest(QStringLiteral("2025-01-02 03:04:05"), 1, 1, 1, 1, 1, {5});
    d->BitBtn1->click();
    EXPECT_EQ(d->StringGrid1->rowCount(), 4);
    EXPECT_EQ(GridRow(*d, 3).value(5), QStringLiteral("100.00％"));
}

// The ways out of the question view with a paper: the dialog closes with OK.
struct PaperCase {
    const char* name;
    int test;                           // the row of the test view opened
    // The return value tells the test which listed question the paper should hold.
    std::function<int(TFrmWGZX&)> user; // the row picked, or -1 for every row
};

class PaperTest : public DialogTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTest, ClosesWithThePaperOfTheQuestions) {
    // The global paper is set first to show that the dialog only returns its paper through Paper()
    // and never installs it.
    SetPaper({999});
    auto d = openTest(GetParam().test);
    const std::vector<int> listed = RowNumbers(*d);
    const int row = GetParam().user(*d);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // "生成试卷" keeps the listed order, while a double-click keeps only the question on that row.
    EXPECT_EQ(d->Paper().Numbers(), row < 0 ? listed : std::vector<int>{listed[size_t(row)]});
    EXPECT_EQ(d->Paper().PageMode, TPageMode::Review);
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperTest,
                         ::testing::Values(PaperCase{"make_paper_of_25", 0,
                                                     [](TFrmWGZX& d) {
                                                         d.BitBtn2->click();
                                                         return -1;
                                                     }},
                                           PaperCase{"make_paper_of_3", 1,
                                                     [](TFrmWGZX& d) {
                                                         d.BitBtn2->click();
                                                         return -1;
                                                     }},
                                           PaperCase{"double_click_first_question", 0,
                                                     [](TFrmWGZX& d) {
                                                         DoubleClickRow(d, 0);
                                                         return 0;
                                                     }},
                                           PaperCase{"double_click_last_question", 0,
                                                     [](TFrmWGZX& d) {
                                                         // Row 24 is the last of the 25 rows of the first
                                                         // test, which checks that the last row still maps to
                                                         // its question.
                                                         DoubleClickRow(d, 24);
                                                         return 24;
                                                     }},
                                           PaperCase{"double_click_middle_question", 1,
                                                     [](TFrmWGZX& d) {
                                                         DoubleClickRow(d, 1);
                                                         return 1;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where there is nothing to act on, a double click and "生成试卷" do nothing.
struct IdleCase {
    const char* name;
    std::function<void()> data;          // changes before the dialog opens
    std::function<void(TFrmWGZX&)> open; // brings the dialog to the view
    std::function<void(TFrmWGZX&)> user; // the action that does nothing
    View view;
};

class IdleTest : public DialogTest, public ::testing::WithParamInterface<IdleCase> {};

// In every case the view, its rows, the first row's text and the global paper stay as they were.
// The dialog's own paper stays empty, and no message is raised.
TEST_P(IdleTest, LeavesTheDialogAndThePaperAsTheyWere) {
    const IdleCase& c = GetParam();
    // History changes run before the dialog is built, because its constructor already lists the
    // tests.
    if (c.data)
        c.data();
    SetPaper({999});
    TFrmWGZX d;
    d.show();
    if (c.open)
        c.open(d);
    // GridRow also reads the notice row, so "unchanged" covers empty views too.
    const QStringList before = GridRow(d, 0);
    const int rows = d.StringGrid1->rowCount();
    c.user(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.CurrentView(), c.view);
    EXPECT_EQ(d.StringGrid1->rowCount(), rows);
    EXPECT_EQ(GridRow(d, 0), before);
    EXPECT_TRUE(d.Paper().XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// A free function cannot reach the fixture's sql(), so it runs the statement on the program's data
// module directly.
void emptyHistory() {
    DataModule1->ADOConnection1.Execute(QStringLiteral("DELETE FROM 测试结果"));
}

// Row 2 is the test whose questions are not in the bank.
void openGoneTest(TFrmWGZX& d) {
    DoubleClickRow(d, 2);
}

void makePaper(TFrmWGZX& d) {
    d.BitBtn2->click();
}

void doubleClickFirst(TFrmWGZX& d) {
    DoubleClickRow(d, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NothingToDo, IdleTest,
    ::testing::Values(
        IdleCase{"make_paper_in_test_view", {}, {}, makePaper, View::Tests},
        IdleCase{"make_paper_no_tests", emptyHistory, {}, makePaper, View::Tests},
        IdleCase{"double_click_no_tests", emptyHistory, {}, doubleClickFirst, View::Tests},
        IdleCase{"make_paper_questions_gone", {}, openGoneTest, makePaper, View::Questions},
        IdleCase{
            "double_click_questions_gone", {}, openGoneTest, doubleClickFirst, View::Questions},
        IdleCase{"handler_questions_gone",
                 {},
                 openGoneTest,
                 [](TFrmWGZX& d) { d.StringGrid1DblClick(); },
                 View::Questions}),
    [](const auto& info) { return std::string(info.param.name); });

// A view with nothing to list: one row, only the notice, nothing selected.
struct EmptyCase {
    const char* name;
    std::function<void()> data;
    std::function<void(TFrmWGZX&)> open;
    View view;
    QStringList row;
};

class EmptyViewTest : public DialogTest, public ::testing::WithParamInterface<EmptyCase> {};

// The notice sits in the second column. Rows() stays empty, so the notice row has no entry behind
// it and cannot be acted on.
TEST_P(EmptyViewTest, ShowsOneRowWithTheNotice) {
    const EmptyCase& c = GetParam();
    if (c.data)
        c.data();
    TFrmWGZX d;
    d.show();
    if (c.open)
        c.open(d);
    EXPECT_EQ(d.CurrentView(), c.view);
    ASSERT_EQ(d.StringGrid1->rowCount(), 1);
    EXPECT_EQ(GridRow(d, 0), c.row);
    EXPECT_TRUE(d.Rows().empty());
    EXPECT_TRUE(d.StringGrid1->selectedItems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Notices, EmptyViewTest,
    ::testing::Values(EmptyCase{"no_tests",
                                emptyHistory,
                                {},
                                View::Tests,
                                QStringList{QString(), QStringLiteral("没有测试"), QString(),
                                            QString(), QString(), QString(), QString()}},
                      EmptyCase{"questions_gone",
                                {},
                                openGoneTest,
                                View::Questions,
                                QStringList{QString(), QStringLiteral("没有题目"), QString()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ExitClosesWithoutAPaperFromEitherView) {
    // Runs both views in one test, resetting the global paper on each pass.
    for (const bool questions : {false, true}) {
        SetPaper({999});
        // openTest already shows the dialog, so show() only matters for the test view.
        auto d = questions ? openTest(0) : std::make_unique<TFrmWGZX>();
        d->show();
        d->BitBtn3->click();
        EXPECT_FALSE(d->isVisible());
        // Rejected, unlike the paper cases, is how a caller tells that leaving produced no paper.
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_TRUE(d->Paper().XiaoTiList.empty());
        EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    }
}

// The dialog is built before any table is dropped, because construction itself reads the history.
TEST_F(DialogTest, FailingStatementsRaiseTheEnginesError) {
    auto d = std::make_unique<TFrmWGZX>();
    sql(QStringLiteral("DROP TABLE 测试题目"));
    // Losing the question table breaks opening a test, and losing the history breaks both
    // reloading and constructing. Each error comes out as DbError.
    EXPECT_THROW(d->StringGrid1DblClick(), DbError);
    sql(QStringLiteral("DROP TABLE 测试结果"));
    EXPECT_THROW(d->BitBtn1Click(), DbError);
    EXPECT_THROW(TFrmWGZX{}, DbError);
}

} // namespace
