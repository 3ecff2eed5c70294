// The main window's "收藏夹" command: the empty favourites, and the paper a
// closed list leaves in the real browser.

#include "FavouriteSearchTest.h"
#include "Global.h"
#include "ListCommands.h"
#include "PaperList.h"
#include "SCJST.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class FavouriteCommand : public ListsTest {};

const QString Blank = QStringLiteral("about:blank");

} // namespace

TEST_F(FavouriteCommand, NoFavouritesIsToldAndNoDialogOpens) {
    setFavourites({});
    SetPaper({999});
    ShowFavourites(*browser, nullptr);
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("收藏夹是空的，没有可以显示的试题信息！"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("收藏夹空"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(dialogsRun.isEmpty());
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    EXPECT_EQ(location(), Blank);
}

// One use of the command: what the user does in the list, and the paper the
// main browser shows afterwards ({} when it still shows about:blank).
struct CommandCase {
    const char* name;
    std::function<void(TFrmSCJST&)> act;
    std::vector<int> paper; // XiaoTiList afterwards, {999} when untouched
    std::vector<int> shown; // the questions of the page shown
    std::vector<int> left;  // the favourites afterwards
};

class FavouriteCommandCase : public FavouriteCommand,
                             public ::testing::WithParamInterface<CommandCase> {};

TEST_P(FavouriteCommandCase, ShowsThePaperMadeInTheList) {
    const CommandCase& c = GetParam();
    setFavourites({2, 7, 9});
    SetPaper({999});
    QWidget mainWindow;
    QStringList listed;
    onDialogs([&](QDialog& dialog) {
        auto& list = dynamic_cast<TFrmSCJST&>(dialog);
        EXPECT_EQ(list.parentWidget(), &mainWindow);
        // The shown paper stays what it was until the list makes a new one.
        EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
        EXPECT_FALSE(list.BitBtn2->isHidden());
        listed = GridColumn(list.StringGrid1, 0);
        c.act(list);
    });
    ShowFavourites(*browser, &mainWindow);

    EXPECT_EQ(dialogsRun, QStringList{QStringLiteral("收藏夹试题")});
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), c.shown.empty() ? 1 : 4);
    EXPECT_EQ(PaperNumbers(), c.paper);
    EXPECT_EQ(favourites(), c.left);
    if (c.shown.empty()) {
        EXPECT_EQ(location(), Blank);
        return;
    }
    EXPECT_EQ(location(), folder->File(QStringLiteral("css/Question.html")));
    EXPECT_EQ(pageTitle(), QStringLiteral("收藏夹试题"));
    EXPECT_EQ(pageQuestions(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, FavouriteCommandCase,
    ::testing::Values(
        CommandCase{"make_paper",
                    [](TFrmSCJST& d) { d.BitBtn1->click(); },
                    {2, 7, 9},
                    {2, 7, 9},
                    {2, 7, 9}},
        CommandCase{"double_click_second_row",
                    [](TFrmSCJST& d) { DoubleClickRow(d.StringGrid1, 1); },
                    {7},
                    {7},
                    {2, 7, 9}},
        CommandCase{"escape_shows_nothing_and_keeps_favourites",
                    [](TFrmSCJST& d) { QTest::keyClick(d.StringGrid1, Qt::Key_Escape); },
                    {999},
                    {},
                    {2, 7, 9}},
        CommandCase{"close", [](TFrmSCJST& d) { d.BitBtn3->click(); }, {999}, {}, {2, 7, 9}},
        CommandCase{"remove_then_close",
                    [](TFrmSCJST& d) {
                        d.BitBtn2->click();
                        d.close();
                    },
                    {999},
                    {},
                    {7, 9}}),
    [](const auto& info) { return std::string(info.param.name); });
