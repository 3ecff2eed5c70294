// The question list dialog on its own: its layout, what FillData lists, and
// what its buttons, Esc and a double click do to the paper and the favourites.

#include "DataError.h"
#include "DialogChecks.h"
#include "FavouriteList.h"
#include "FavouriteSearchTest.h"
#include "Global.h"
#include "ModalRunner.h"
#include "PaperList.h"
#include "SCJST.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Fixture for the question list dialog, filled from the favourites as the command fills it.
class FavouriteDialog : public ListsTest {
protected:
    // The dialog as the favourites command fills it.
    void fill(TFrmSCJST& dialog) { dialog.FillData(ReadFavourites(module->ADOQuery2)); }

    // The 题目内容 of these questions, in this order.
    QStringList contents(const std::vector<int>& questions) {
        QStringList texts;
        for (const int n : questions) {
            // One query per question keeps the texts in the order given rather than the table's
            // order.
            TDbQuery q(module->ADOConnection1);
            q.OpenLines({QStringLiteral("SELECT 题目内容 FROM 小题 WHERE 小题号=%1").arg(n)});
            texts << q.FieldAsString(QStringLiteral("题目内容"));
        }
        return texts;
    }
};

// Column 1 is used so the current index lands on the content cell of that row.
void selectRow(TFrmSCJST& dialog, int row) {
    dialog.StringGrid1->setCurrentIndex(dialog.StringGrid1->model()->index(row, 1));
}

// The numbers of the questions the dialog holds. A placeholder row is not among them.
std::vector<int> rowNumbers(const TFrmSCJST& dialog) {
    std::vector<int> numbers;
    for (const TFrmSCJST::TBH& row : dialog.Rows())
        numbers.push_back(row.XiaoTiHao);
    return numbers;
}

} // namespace

TEST_F(FavouriteDialog, IsLaidOutAsAResizableListWithThreeButtons) {
    TFrmSCJST d;
    d.show();
    // The dialog is shown before checking so that its layout and sizes have been applied.
    ExpectDialogLook(d, QStringLiteral("收藏夹试题"), QSize(740, 428), DialogSizing::Resizable);

    const QTableView* grid = d.StringGrid1;
    ASSERT_EQ(grid->model()->columnCount(), 3);
    const QStringList headers = {QStringLiteral("序号"), QStringLiteral("    题目内容"),
                                 QStringLiteral("题目类型")};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
        EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(c), QHeaderView::Interactive);
    }
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 20);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(grid->showGrid());
    const QFontMetrics metrics(d.font());
    // The number column fits " 100", a leading space and three digits, plus 8 pixels. The type
    // column fits its header plus 8.
    EXPECT_EQ(grid->columnWidth(0), metrics.horizontalAdvance(QStringLiteral(" 100")) + 8);
    EXPECT_EQ(grid->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("题目类型")) + 8);

    EXPECT_EQ(d.Panel1->height(), 41);
    // Panel1 is 41 high and sits at the bottom; the grid fills everything above it.
    EXPECT_EQ(d.Panel1->geometry().bottom(), d.height() - 1);
    EXPECT_EQ(grid->geometry(), QRect(0, 0, d.width(), d.height() - 41));
    const struct {
        const QPushButton* button;
        QString caption;
        QRect place; // within Panel1
    } buttons[] = {
        {d.BitBtn1, QStringLiteral("生成试卷"), QRect(9, 6, 105, 25)},
        {d.BitBtn2, QStringLiteral("取消收藏"), QRect(120, 6, 105, 25)},
        {d.BitBtn3, QStringLiteral("关闭"), QRect(231, 6, 89, 25)},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->parentWidget(), d.Panel1);
        EXPECT_EQ(b.button->geometry(), b.place) << b.caption.toStdString();
        EXPECT_FALSE(b.button->icon().isNull());
    }
    EXPECT_TRUE(d.Rows().empty());
}

TEST_F(FavouriteDialog, ContentColumnTakesWhatTheOtherColumnsLeave) {
    TFrmSCJST d;
    d.show();
    // Widths both above and below the starting 740 check that the content column grows and
    // shrinks.
    for (const int width : {740, 1000, 500, 1600}) {
        d.resize(width, 428);
        const QTableView* grid = d.StringGrid1;
        // The content column takes the frame width less the two other columns and 56. For example,
        // a frame of 760 with columns of 40 and 70 leaves 760-40-70-56 = 594.
        EXPECT_EQ(grid->columnWidth(1),
                  d.frameGeometry().width() - grid->columnWidth(0) - grid->columnWidth(2) - 56)
            << width;
    }
}

// A list of thousands of rows shows its last number whole; the content column
// still takes what the others leave.
TEST_F(FavouriteDialog, TheNumberColumnFitsTheLastNumberOfALongList) {
    TFrmSCJST d;
    d.show();
    // The width for a short list, kept to show the column widens for a long one.
    const int narrow = d.StringGrid1->columnWidth(0);
    // The recursive CTE counts 1..1000, and the cross join repeats every question 1000 times. A
    // bank of ten or more questions therefore gives at least 10000 rows.
    module->ADOQuery2.OpenLines(
        {QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                        "WHERE x < 1000) SELECT 小题.* FROM 小题, n")});
    d.FillData(TListedQuestions(module->ADOQuery2));
    const QTableView* grid = d.StringGrid1;
    const int rows = grid->model()->rowCount();
    ASSERT_GE(rows, 10000);
    const QFontMetrics metrics(grid->font());
    EXPECT_GT(grid->columnWidth(0), narrow);
    // The column must fit a space plus the row count, measured with the grid's font, plus 8.
    EXPECT_GE(grid->columnWidth(0),
              metrics.horizontalAdvance(QLatin1Char(' ') + QString::number(rows)) + 8);
    EXPECT_EQ(grid->columnWidth(1),
              d.frameGeometry().width() - grid->columnWidth(0) - grid->columnWidth(2) - 56);
}

// FillData lists whatever result set is open on ADOQuery2, not only favourites. In ListsBank,
// scope 21 holds questions 7, 8 and 9.
TEST_F(FavouriteDialog, FillDataListsTheResultSetOpenOnTheSecondQuery) {
    const struct {
        const char* name;
        std::vector<int> favourites;
        QString query; // empty: the favourites
        std::vector<int> listed;
    } cases[] = {
        {"three favourites", {2, 7, 9}, {}, {2, 7, 9}},
        {"one favourite", {10}, {}, {10}},
        {"any result set", {}, QStringLiteral("SELECT * FROM 小题 WHERE 所属编号=21"), {7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setFavourites(c.favourites);
        TFrmSCJST d;
        // An empty query means the favourites are opened the way the command opens them.
        if (c.query.isEmpty())
            OpenFavourites(module->ADOQuery2);
        else
            module->ADOQuery2.OpenLines({c.query});
        d.FillData(TListedQuestions(module->ADOQuery2));
        EXPECT_EQ(rowNumbers(d), c.listed);
        QStringList numbering, types;
        for (size_t i = 0; i < c.listed.size(); ++i) {
            numbering << QString::number(i + 1);
            types << QStringLiteral("单选题");
        }
        // Question 2 is the bank's one 多选题; every other listed question is a 单选题.
        if (c.listed.front() == 2)
            types[0] = QStringLiteral("多选题");
        EXPECT_EQ(GridColumn(d.StringGrid1, 0), numbering);
        EXPECT_EQ(GridColumn(d.StringGrid1, 1), contents(c.listed));
        EXPECT_EQ(GridColumn(d.StringGrid1, 2), types);
        // After filling, the first row is current.
        EXPECT_EQ(d.StringGrid1->currentIndex().row(), 0);
    }
}

// The list reads as the page does: tags gone, entities decoded, one line; the
// whole text as a tooltip.
TEST_F(FavouriteDialog, ListsTheTextAsThePageShowsIt) {
    // The inline <b> leaves no gap, while the line break and the <pre> block each part the text
    // with one space; &lt; decodes to <.
    sql(QStringLiteral("UPDATE 小题 SET 题目内容='<b>输出</b>语句 cout &lt;&lt; x;<br />"
                       "<pre>int a;</pre>对吗（　）？' WHERE 小题号=2"));
    setFavourites({2});
    TFrmSCJST d;
    fill(d);
    const QString shown = QStringLiteral("输出语句 cout << x; int a; 对吗（　）？");
    EXPECT_EQ(GridColumn(d.StringGrid1, 1), QStringList{shown});
    // The tooltip carries the same cleaned text as the cell.
    EXPECT_EQ(d.StringGrid1->model()->index(0, 1).data(Qt::ToolTipRole).toString(), shown);
}

// The list reads its rows when it shows them, from what the query held when
// FillData ran: later statements on the query change nothing in it.
TEST_F(FavouriteDialog, ListsWhatTheQueryHeldWhenItWasFilled) {
    setFavourites({2, 7, 9});
    SetPaper({999});
    TFrmSCJST d;
    fill(d);
    // The query is reopened on another question after filling. The grid and the chosen paper must
    // still come from the earlier rows.
    module->ADOQuery2.OpenLines({QStringLiteral("SELECT * FROM 小题 WHERE 小题号=1")});
    EXPECT_EQ(GridColumn(d.StringGrid1, 1), contents({2, 7, 9}));
    // Called directly, without a modal loop, to read what the list would hand over.
    d.BitBtn1Click();
    EXPECT_EQ(d.Chosen(), (std::vector<int>{2, 7, 9}));
}

TEST_F(FavouriteDialog, AnEmptyResultSetShowsOneRowSayingSo) {
    setFavourites({2, 7, 9});
    TFrmSCJST d;
    fill(d);
    ASSERT_EQ(d.StringGrid1->model()->rowCount(), 3);
    // Refilling the same dialog after clearing the favourites replaces three rows with a single
    // placeholder row.
    setFavourites({});
    fill(d);
    // The placeholder has empty number and type cells and is not counted among Rows().
    EXPECT_EQ(GridColumn(d.StringGrid1, 0), QStringList{QString()});
    EXPECT_EQ(GridColumn(d.StringGrid1, 1), QStringList{QStringLiteral("没有题目")});
    EXPECT_EQ(GridColumn(d.StringGrid1, 2), QStringList{QString()});
    EXPECT_TRUE(d.Rows().empty());
}

// With no row to read the list asks for no column: a closed query or an empty
// result of any columns lists "没有题目".
TEST_F(FavouriteDialog, NothingToReadNeedsNoColumns) {
    setFavourites({2, 7});
    for (const bool closed : {true, false}) {
        TFrmSCJST d;
        // Filling first gives the grid real rows, so the placeholder is shown to replace them.
        fill(d);
        if (closed)
            module->ADOQuery2.Close();
        else
            module->ADOQuery2.OpenLines({QStringLiteral("SELECT 1 AS 其他 WHERE 0")});
        d.FillData(TListedQuestions(module->ADOQuery2));
        EXPECT_TRUE(d.Rows().empty()) << closed;
        EXPECT_EQ(GridColumn(d.StringGrid1, 1), QStringList{QStringLiteral("没有题目")}) << closed;
    }
}

TEST_F(FavouriteDialog, AResultSetWithoutTheColumnsLeavesTheGridAsItWas) {
    setFavourites({2, 7});
    TFrmSCJST d;
    fill(d);
    // This set has rows but lacks other columns the list reads, so FillData throws DbError.
    module->ADOQuery2.OpenLines({QStringLiteral("SELECT 小题号, 题目内容 FROM 小题")});
    EXPECT_THROW(d.FillData(TListedQuestions(module->ADOQuery2)), DbError);
    // The throw leaves the rows from the earlier fill in place.
    EXPECT_EQ(rowNumbers(d), (std::vector<int>{2, 7}));
    EXPECT_EQ(GridColumn(d.StringGrid1, 1), contents({2, 7}));
}

// What one action of the user does: the dialog's result, the paper, the
// favourites left and, when the dialog stays open, what it lists.
struct ActionCase {
    const char* name;
    std::vector<int> favourites;
    // Index into the filled grid, starting at 0.
    int row; // the row the user selects first
    std::function<void(TFrmSCJST&)> act;
    // Whether the modal run ended with QDialog::Accepted.
    bool accepted;
    // Also what Chosen() returns; {999} stands for an empty choice.
    std::vector<int> paper; // {999}: left as it was
    std::vector<int> left;
    std::vector<int> listed; // afterwards
    int current;             // the current row afterwards
};

// Runs the fixture once per ActionCase below.
class FavouriteAction : public FavouriteDialog, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(FavouriteAction, ChangesPaperAndFavouritesAsTheUserAsked) {
    const ActionCase& c = GetParam();
    setFavourites(c.favourites);
    SetPaper({999});
    TFrmSCJST dialog;
    fill(dialog);
    onDialogs([&](QDialog&) {
        selectRow(dialog, c.row);
        c.act(dialog);
    });
    const int result = RunModal(dialog);
    EXPECT_EQ(result == QDialog::Accepted, c.accepted);
    // The list hands its choice over; the current paper stays until a caller builds one.
    const std::vector<int> untouched{999};
    // The dialog only hands its choice over. The shown paper stays {999} in every case.
    EXPECT_EQ(dialog.Chosen(), c.paper == untouched ? std::vector<int>{} : c.paper);
    EXPECT_EQ(PaperNumbers(), untouched);
    EXPECT_EQ(favourites(), c.left);
    EXPECT_EQ(rowNumbers(dialog), c.listed);
    EXPECT_EQ(dialog.StringGrid1->currentIndex().row(), c.current);
    EXPECT_TRUE(ui.Shown().isEmpty());
}

namespace {

// The 生成试卷 button.
void make(TFrmSCJST& d) {
    d.BitBtn1->click();
}
// The 取消收藏 button, acting on the current row.
void removeCurrent(TFrmSCJST& d) {
    d.BitBtn2->click();
}
void escape(TFrmSCJST& d) {
    QTest::keyClick(d.StringGrid1, Qt::Key_Escape);
}
void closeWindow(TFrmSCJST& d) {
    d.close(); // the window's close button
}
void doubleClickCurrent(TFrmSCJST& d) {
    DoubleClickRow(d.StringGrid1, d.StringGrid1->currentIndex().row());
}
// The 关闭 button.
void closeList(TFrmSCJST& d) {
    d.BitBtn3->click();
}

} // namespace

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Actions, FavouriteAction,
    ::testing::Values(
        ActionCase{
            "make_paper_of_all", {2, 7, 9}, 1, make, true, {2, 7, 9}, {2, 7, 9}, {2, 7, 9}, 1},
        ActionCase{"double_click_second_row",
                   {2, 7, 9},
                   0,
                   [](TFrmSCJST& d) { DoubleClickRow(d.StringGrid1, 1); },
                   true,
                   {7},
                   {2, 7, 9},
                   {2, 7, 9},
                   1},
        ActionCase{"double_click_first_row",
                   {2, 7, 9},
                   0,
                   doubleClickCurrent,
                   true,
                   {2},
                   {2, 7, 9},
                   {2, 7, 9},
                   0},
        ActionCase{
            "remove_middle_row", {2, 7, 9}, 1, removeCurrent, false, {999}, {2, 9}, {2, 9}, 1},
        ActionCase{"remove_last_row_selects_the_new_last",
                   {2, 7, 9},
                   2,
                   removeCurrent,
                   false,
                   {999},
                   {2, 7},
                   {2, 7},
                   1},
        ActionCase{"escape_keeps_every_favourite",
                   {2, 7, 9},
                   1,
                   escape,
                   false,
                   {999},
                   {2, 7, 9},
                   {2, 7, 9},
                   1},
        ActionCase{"escape_after_a_removal_keeps_the_rest",
                   {2, 7, 9},
                   0,
                   [](TFrmSCJST& d) {
                       // Removing row 0 leaves 7 and 9, with row 0 still current. Escape then
                       // closes without restoring question 2.
                       removeCurrent(d);
                       escape(d);
                   },
                   false,
                   {999},
                   {7, 9},
                   {7, 9},
                   0},
        ActionCase{"window_close_keeps_every_favourite",
                   {2, 7},
                   0,
                   closeWindow,
                   false,
                   {999},
                   {2, 7},
                   {2, 7},
                   0},
        ActionCase{"remove_then_make",
                   {2, 7, 9},
                   0,
                   [](TFrmSCJST& d) {
                       // After question 2 is removed, making a paper uses only the rows that
                       // remain, 7 and 9.
                       removeCurrent(d);
                       make(d);
                   },
                   true,
                   {7, 9},
                   {7, 9},
                   {7, 9},
                   0},
        ActionCase{"remove_only_favourite", {7}, 0, removeCurrent, false, {999}, {}, {}, 0},
        ActionCase{"close", {2, 7}, 1, closeList, false, {999}, {2, 7}, {2, 7}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With the list emptied by a removal, each action either warns or does nothing, and only Escape
// ends the dialog.
TEST_F(FavouriteDialog, WithTheLastFavouriteGoneNothingIsLeftToDo) {
    setFavourites({7});
    SetPaper({999});
    TFrmSCJST dialog;
    fill(dialog);
    onDialogs([&](QDialog&) {
        dialog.BitBtn2->click();
        ASSERT_TRUE(dialog.Rows().empty());
        EXPECT_EQ(GridColumn(dialog.StringGrid1, 1), QStringList{QStringLiteral("没有题目")});

        // Making a paper from no rows shows one warning and does not accept.
        dialog.BitBtn1->click(); // 生成试卷
        ASSERT_EQ(ui.Shown().size(), 1);
        EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("现在没有试题！"));
        EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("提示"));
        EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);

        // A double click on the placeholder and a removal with no rows neither close the dialog
        // nor show a message.
        DoubleClickRow(dialog.StringGrid1, 0);
        dialog.BitBtn2->click();
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(dialog.StringGrid1, Qt::Key_Escape);
    });
    EXPECT_NE(RunModal(dialog), QDialog::Accepted);
    // Only the single warning was shown over the whole run.
    EXPECT_EQ(ui.Shown().size(), 1);
    EXPECT_TRUE(dialog.Chosen().empty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    EXPECT_TRUE(favourites().empty());
    EXPECT_EQ(GridColumn(dialog.StringGrid1, 1), QStringList{QStringLiteral("没有题目")});
}

// A trigger aborting every UPDATE on 小题 makes the removal fail in the database.
TEST_F(FavouriteDialog, ARefusedRemovalLeavesFlagAndGridAsTheyWere) {
    setFavourites({2, 7});
    sql(QStringLiteral("CREATE TRIGGER 拒绝 BEFORE UPDATE ON 小题 "
                       "BEGIN SELECT RAISE(ABORT, '不能修改'); END"));
    TFrmSCJST d;
    fill(d);
    selectRow(d, 1);
    // The grid changes only after the flag is stored, so the failure leaves both untouched.
    EXPECT_THROW(d.BitBtn2Click(), DbError);
    EXPECT_EQ(favourites(), (std::vector<int>{2, 7}));
    EXPECT_EQ(rowNumbers(d), (std::vector<int>{2, 7}));
    EXPECT_EQ(GridColumn(d.StringGrid1, 1), contents({2, 7}));
}
