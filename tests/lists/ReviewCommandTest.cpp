// The "温故知新" command: the dialog's paper becomes the page in the main
// browser; leaving the dialog changes nothing the user sees.

#include "ReviewCommand.h"
#include "BrowserHost.h"
#include "DataError.h"
#include "Global.h"
#include "ModalRunner.h"
#include "PaperList.h"
#include "ReviewTest.h"
#include "WGZX.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace {

// Gives each command test a browser on a blank page and one stored test whose questions are 1 to
// 25.
class CommandTest : public ReviewTest {
protected:
    void SetUp() override {
        ReviewTest::SetUp();
        // Sets the UI font colour before the browser is created, so that it has a known value.
        UIFontColor = QStringLiteral("#000000");
        // The browser is given a sized widget to live in, so the page has room to lay out.
        place_.resize(800, 600);
        browser = new TBrowserHost(&place_);
        // Starting from about:blank gives every test a known location to compare against after the
        // command runs.
        browser->Navigate(QStringLiteral("about:blank"));
        test = storeTest(QStringLiteral("2024-03-01 10:00:00"), 25, 13, 25, 13, 0.52, Range(1, 25));
    }

    // Uses native separators because it is compared with the browser's reported location.
    QString pagePath() const {
        return QDir::toNativeSeparators(ProgramFolder() + QStringLiteral("css/Question.html"));
    }

    // Reads the numbers from the question objects of the current paper, so it checks which
    // questions were loaded, not only the list of numbers asked for.
    std::vector<int> answerKey() const {
        std::vector<int> numbers;
        numbers.reserve(CurrentPaper().ShiTiList.size());
        for (const auto& question : CurrentPaper().ShiTiList)
            numbers.push_back(question->XiaoTiHao);
        return numbers;
    }

    TBrowserHost* browser = nullptr;
    int test = 0;

private:
    QWidget place_;
};

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The user's actions run inside the dialog that ShowReview opens. They are double-clicking the
// first stored test and pressing "生成试卷".
TEST_F(CommandTest, PaperOfAStoredTestShowsInTheMainBrowser) {
    QWidget owner;
    const TFrmWGZX* shown = nullptr;
    standInForUser([&](TFrmWGZX& d) {
        shown = &d;
        // The dialog must be parented to the widget passed to ShowReview.
        EXPECT_EQ(d.parentWidget(), &owner);
        DoubleClickRow(d, 0);
        d.BitBtn2->click();
        // Inside the dialog the paper already carries page mode 5. The test checks afterwards that
        // the command keeps this mode when it takes the paper over.
        EXPECT_EQ(int(d.Paper().PageMode), 5);
    });
    ShowReview(*browser, &owner);

    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sorted(PaperNumbers()), Range(1, 25));
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 5);
    EXPECT_EQ(browser->Location(), pagePath());
    EXPECT_EQ(browser->RunScript(QStringLiteral("document.title")).toString(),
              QStringLiteral("温故知新"));
    // Every question of the test is on the page.
    EXPECT_EQ(sorted(answerKey()), Range(1, 25));
    EXPECT_TRUE(CurrentPaper().PaperShown);
    // No message box may appear along the way.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// A double-click on a single question, instead of "生成试卷", makes a paper of just that question.
TEST_F(CommandTest, OneQuestionMakesThePaper) {
    std::vector<int> listed;
    standInForUser([&](TFrmWGZX& d) {
        DoubleClickRow(d, 0);
        // The question view's numbers are recorded before the second double-click, so that row 4
        // can be mapped back to its question number.
        listed = RowNumbers(d);
        DoubleClickRow(d, 4);
    });
    ShowReview(*browser, nullptr);
    ASSERT_EQ(listed.size(), 25u);
    EXPECT_EQ(PaperNumbers(), std::vector<int>{listed[4]});
    EXPECT_EQ(answerKey(), PaperNumbers());
    EXPECT_EQ(browser->Location(), pagePath());
}

// Leaving the dialog, from either view or with nothing stored, keeps the
// paper, the page file and the main browser as they were.
struct LeaveCase {
    const char* name;
    bool emptyHistory;
    std::function<void(TFrmWGZX&)> user;
};

// Each case gets its own fixture, so emptying the history in one case does not affect the others.
class LeaveTest : public CommandTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, ChangesNothingTheUserSees) {
    // With no stored test, the grid shows only the notice row.
    if (GetParam().emptyHistory)
        sql(QStringLiteral("DELETE FROM 测试结果"));
    // A page other than blank is loaded so that any navigation by the command would be seen.
    const QString article = ProgramFolder() + QStringLiteral("css/文章/大纲.html");
    browser->Navigate(article);
    // Paper {7, 8} stands for whatever the user had before and must survive the dialog.
    SetPaper({7, 8});
    bool ran = false;
    standInForUser([&](TFrmWGZX& d) {
        ran = true;
        GetParam().user(d);
    });
    ShowReview(*browser, nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(PaperNumbers(), (std::vector<int>{7, 8}));
    EXPECT_EQ(browser->Location(), QDir::toNativeSeparators(article));
    // The page file must not even be written, not merely left unshown.
    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_FALSE(CurrentPaper().PaperShown);
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeaveTest,
                         ::testing::Values(LeaveCase{"exit_in_test_view", false,
                                                     [](TFrmWGZX& d) { d.BitBtn3->click(); }},
                                           LeaveCase{"exit_in_question_view", false,
                                                     [](TFrmWGZX& d) {
                                                         DoubleClickRow(d, 0);
                                                         d.BitBtn3->click();
                                                     }},
                                           LeaveCase{"escape_key", false,
                                                     [](TFrmWGZX& d) {
                                                         QTest::keyClick(&d, Qt::Key_Escape);
                                                     }},
                                           LeaveCase{"exit_with_nothing_stored", true,
                                                     [](TFrmWGZX& d) {
                                                         // With nothing stored, "生成试卷" and a double-click on
                                                         // the notice row do nothing, and only "退出" ends the
                                                         // dialog.
                                                         d.BitBtn2->click();
                                                         DoubleClickRow(d, 0);
                                                         d.BitBtn3->click();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Dropping the history table makes the dialog's constructor throw (see
// FailingStatementsRaiseTheEnginesError), so the user's actions never run.
TEST_F(CommandTest, UnreadableHistoryRaisesBeforeTheDialogShows) {
    sql(QStringLiteral("DROP TABLE 测试结果"));
    bool ran = false;
    standInForUser([&](TFrmWGZX&) { ran = true; });
    // A page mode set beforehand shows that a failed command leaves the request as it was.
    SetPageMode(1);
    EXPECT_THROW(ShowReview(*browser, nullptr), DbError);
    EXPECT_FALSE(ran);
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
    EXPECT_EQ(browser->Location(), QStringLiteral("about:blank"));
}

} // namespace
