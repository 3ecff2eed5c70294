// The question map and the keys of a paper on a real page: cells in page
// order whose states follow ticks, flags and grading; each key acts on the
// right question; the window's own keys run their commands.

#include "QuestionMap.h"
#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "Global.h"
#include "MainWindowFixture.h"
#include "ModalStandIn.h"
#include "ShowTestResult.h"

#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

namespace {

using Grade = TQuestionMapModel::Grade;

// The paper of 第1章 基础: 1 单选题 (A-D, key B), 2 多选题 (A-C, key AC), the group
// of 3 and 4 (综合题, A-B, key A), 5 填空题.
class QuestionMapTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        clickNode(QStringLiteral("第1章 基础"));
        QTRY_COMPARE_WITH_TIMEOUT(model().rowCount(), 5, 10000);
    }

    TQuestionMapModel& model() { return window->QuestionMap->Model(); }
    int current() { return page(QStringLiteral("tikoraPaper.current()")).toInt(); }
    bool checked(const QString& id) {
        return page(QStringLiteral("document.getElementById('%1').checked").arg(id)).toBool();
    }
    // A key pressed on the paper, as the user types it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (modifiers & Qt::ControlModifier) {
            pressWindowKey(key, modifiers); // every Ctrl key of a paper is the window's
            return;
        }
        QWebEngineView* view = window->WebBrowser1->View();
        view->setFocus();
        // Keys reach the page on their own way, script on another: count them in.
        const int seen = page(QStringLiteral("window.keysSeen || 0")).toInt();
        if (seen == 0)
            page(QStringLiteral("window.keysSeen = 0; document.addEventListener('keyup', "
                                "function () { window.keysSeen++; })"));
        QTest::keyClick(view->focusProxy(), Qt::Key(key), modifiers);
        QTRY_COMPARE_WITH_TIMEOUT(page(QStringLiteral("window.keysSeen")).toInt(), seen + 1, 5000);
    }
    // A key of the window's own, pressed on the paper: the window takes it before
    // the page sees it, and runs its command before the key press returns.
    void pressWindowKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWebEngineView* view = window->WebBrowser1->View();
        view->setFocus();
        QTest::keyClick(view->focusProxy(), Qt::Key(key), modifiers);
    }

    int dialogs = 0;
    // The user at each dialog: a report is closed at once.
    ModalStandIn standIn_{[this](QDialog& d) {
        ++dialogs;
        if (auto* report = dynamic_cast<TFrmShowTestResult*>(&d))
            report->BitBtn1->click();
        return d.result();
    }};
};

} // namespace

TEST_F(QuestionMapTest, CellsFollowTicksFlagsAndGrading) {
    std::vector<int> numbers;
    for (int row = 0; row < model().rowCount(); ++row)
        numbers.push_back(model().index(row).data().toInt());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(model().Answered(row) || model().Flagged(row)) << row;

    // Ticks and typing on the page reach the map by themselves.
    page(QStringLiteral("document.getElementById('1/1').click()"));
    page(QStringLiteral("var f = document.getElementsByName('5_5')[0]; f.focus();"));
    QTest::keyClicks(window->WebBrowser1->View()->focusProxy(), QStringLiteral("6"));
    QTRY_VERIFY_WITH_TIMEOUT(model().Answered(0) && model().Answered(4), 5000);
    EXPECT_FALSE(model().Answered(1));

    window->QuestionMap->ToggleFlag(2);
    EXPECT_TRUE(model().Flagged(2));
    EXPECT_TRUE(page(QStringLiteral("document.getElementById('T3_3').classList.contains("
                                    "'tikora-flag')"))
                    .toBool());

    ui.Answer(MsgResult::No); // not stored
    window->ToolButton8Click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(model().GradeOf(0), Grade::Right);
    EXPECT_EQ(model().GradeOf(1), Grade::Wrong);
    EXPECT_EQ(model().GradeOf(4), Grade::None); // fill-in questions are not graded

    window->ToolButton5Click(); // answer again, Yes
    EXPECT_EQ(model().GradeOf(0), Grade::None);
    EXPECT_FALSE(model().Answered(0));
    EXPECT_TRUE(model().Flagged(2)); // the flag is the candidate's own
}

// A big paper takes seconds to load: the marks of the paper before do not stay
// beside it meanwhile, and the new paper's cells come when it is there.
TEST_F(QuestionMapTest, TheMapOfThePaperBeforeGoesWhenTheNextStartsLoading) {
    page(QStringLiteral("document.getElementById('1/1').click()"));
    ui.Answer(MsgResult::No); // not stored
    window->ToolButton8Click();
    ASSERT_EQ(model().GradeOf(0), Grade::Right);

    int cellsAtStart = -1;
    const QMetaObject::Connection watch =
        QObject::connect(window->WebBrowser1, &TBrowserHost::loadStarting,
                         [&] { cellsAtStart = model().rowCount(); });
    clickNode(QStringLiteral("第2章 进阶"));
    QObject::disconnect(watch);
    EXPECT_EQ(cellsAtStart, 0);
    QTRY_VERIFY_WITH_TIMEOUT(model().rowCount() > 0, 10000);
    EXPECT_EQ(model().GradeOf(0), Grade::None);
}

TEST_F(QuestionMapTest, AClickOnACellBringsItsQuestionIntoView) {
    window->resize(900, 300); // room for a question or two only
    QTest::qWait(100);
    QListView* cells = window->QuestionMap->Cells();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {},
                      cells->visualRect(model().index(4)).center());
    EXPECT_EQ(current(), 4);
    EXPECT_TRUE(page(QStringLiteral("var r = document.getElementById('T5_5')"
                                    ".getBoundingClientRect(); r.top >= 0 && r.top < innerHeight"))
                    .toBool());
}

TEST_F(QuestionMapTest, TheMapCollapsesToAStripAndOpensAgain) {
    QWidget* map = window->QuestionMap;
    const int open = map->width();
    window->QuestionMap->SetCollapsed(true);
    EXPECT_LT(map->width(), 30);
    EXPECT_FALSE(window->QuestionMap->Cells()->isVisibleTo(map));
    window->QuestionMap->SetCollapsed(false);
    EXPECT_EQ(map->width(), open);
}

struct KeyCase {
    const char* name;
    int start; // the question made current first
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    std::vector<const char*> ticked; // option ids ticked afterwards
    int current;                     // the current question afterwards
};

class PaperKeys : public QuestionMapTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PaperKeys, ActOnTheRightQuestion) {
    const KeyCase& c = GetParam();
    window->QuestionMap->GoTo(c.start);
    for (const auto& [key, modifiers] : c.keys)
        press(key, modifiers);
    QStringList ticked;
    for (const QString& id : {QStringLiteral("1/0"), QStringLiteral("1/1"), QStringLiteral("1/2"),
                              QStringLiteral("1/3"), QStringLiteral("2/0"), QStringLiteral("2/1"),
                              QStringLiteral("2/2"), QStringLiteral("3/0"), QStringLiteral("3/1"),
                              QStringLiteral("4/0"), QStringLiteral("4/1")})
        if (checked(id))
            ticked << id;
    QStringList expected;
    for (const char* id : c.ticked)
        expected << QString::fromLatin1(id);
    EXPECT_EQ(ticked, expected);
    EXPECT_EQ(current(), c.current);
}

constexpr auto None = Qt::NoModifier;
constexpr auto Ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, PaperKeys,
    ::testing::Values(
        KeyCase{"letter_ticks_single_choice", 0, {{Qt::Key_B, None}}, {"1/1"}, 0},
        KeyCase{"single_choice_changes", 0, {{Qt::Key_B, None}, {Qt::Key_D, None}}, {"1/3"}, 0},
        KeyCase{"digits_toggle_multiple_choice",
                1,
                {{Qt::Key_1, None}, {Qt::Key_3, None}, {Qt::Key_2, None}, {Qt::Key_2, None}},
                {"2/0", "2/2"},
                1},
        KeyCase{"option_beyond_the_last_does_nothing", 2, {{Qt::Key_C, None}}, {}, 2},
        KeyCase{"j_moves_on_and_ticks_there",
                0,
                {{Qt::Key_J, None}, {Qt::Key_J, None}, {Qt::Key_A, None}},
                {"3/0"},
                2},
        KeyCase{"k_moves_back", 3, {{Qt::Key_K, None}, {Qt::Key_B, None}}, {"3/1"}, 2},
        KeyCase{
            "ctrl_arrows_move",
            0,
            {{Qt::Key_Down, Ctrl}, {Qt::Key_Right, Ctrl}, {Qt::Key_Up, Ctrl}, {Qt::Key_A, None}},
            {"2/0"},
            1},
        KeyCase{"no_move_past_the_end", 4, {{Qt::Key_J, None}}, {}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionMapTest, MFlagsTheCurrentQuestionAndTextFieldsKeepTheirLetters) {
    window->QuestionMap->GoTo(1);
    press(Qt::Key_M);
    QTRY_VERIFY_WITH_TIMEOUT(model().Flagged(1), 5000);
    press(Qt::Key_M);
    QTRY_VERIFY_WITH_TIMEOUT(!model().Flagged(1), 5000);

    window->QuestionMap->GoTo(4);
    page(QStringLiteral("document.getElementsByName('5_5')[0].focus()"));
    QTest::keyClicks(window->WebBrowser1->View()->focusProxy(), QStringLiteral("am"));
    QTRY_COMPARE_WITH_TIMEOUT(
        page(QStringLiteral("document.getElementsByName('5_5')[0].value")).toString(),
        QStringLiteral("am"), 5000);
    EXPECT_FALSE(model().Flagged(4));
    EXPECT_FALSE(checked(QStringLiteral("1/0")));
}

TEST_F(QuestionMapTest, WindowKeysRunTheirCommands) {
    const QString size = QStringLiteral("document.body.style.fontSize");
    pressWindowKey(Qt::Key_Plus, Ctrl);
    EXPECT_EQ(page(size).toString(), QStringLiteral("large"));
    pressWindowKey(Qt::Key_Minus, Ctrl);
    pressWindowKey(Qt::Key_Minus, Ctrl);
    EXPECT_EQ(page(size).toString(), QStringLiteral("small"));

    pressWindowKey(Qt::Key_F11);
    EXPECT_FALSE(window->Panel1->isVisible());
    pressWindowKey(Qt::Key_F11);
    EXPECT_TRUE(window->Panel1->isVisible());

    ui.Answer(MsgResult::No);
    pressWindowKey(Qt::Key_Return, Ctrl); // grades: the report opens
    EXPECT_EQ(dialogs, 1);
    pressWindowKey(Qt::Key_F1); // the key list
    EXPECT_EQ(dialogs, 2);
}
