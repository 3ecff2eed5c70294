// The answer-sheet toolbar: the paper guard, the two toggles and the page
// functions it runs.

#include "AnswerToolbar.h"
#include "AppearanceNumberBox.h"
#include "Global.h"
#include "MainWindowFixture.h"
#include "PictureButton.h"
#include "TileBar.h"
#include "TileImage.h"
#include "UISet.h"

#include "ModalStandIn.h"
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the main window's answer-sheet toolbar through its click handlers and checks the results
// in three places: the message requests the fixture's ui records, the loaded page read back by
// page() script evaluation, and each button's Tag and Picture. Tests that open a dialog wrap the
// click in a ModalStandIn scope, whose callback plays the user and returns the dialog result.
// Every test needs start() to succeed first. Answer1Shown reads the first answer block's inline
// display: "none" while hidden and an empty string once shown.
const QString Answer1Shown = QStringLiteral("document.getElementById('Answer1').style.display");

} // namespace

TEST_F(MainWindowTest, TheGuardRefusesCommandsThatNeedAPaper) {
    ASSERT_TRUE(start());
    // Tile 8 switches to the tips catalogue, so no paper is current when the three commands below
    // run.
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(8)); // tips: no paper
    window->ToolButton1Click();
    window->ToolButton5Click();
    window->CoolBar1->ToolButton10->click(); // 导出PDF
    // Three commands give three requests: each is refused with the same message and opens nothing
    // else.
    ASSERT_EQ(ui.Shown().size(), 3);
    for (const MessageRequest& m : ui.Shown()) {
        EXPECT_EQ(m.text, QStringLiteral("请先选择试卷！"));
        EXPECT_EQ(m.caption, QStringLiteral("未选择试卷"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }
    // Tag 0 is the toggle's off state, so the refused click must not have switched it.
    EXPECT_EQ(window->CoolBar1->ToolButton1->Tag, 0);
}

TEST_F(MainWindowTest, ShowAllAnswersTogglesAndResetsWithANewPaper) {
    ASSERT_TRUE(start());
    TPictureButton* button = window->CoolBar1->ToolButton1;
    EXPECT_EQ(page(Answer1Shown).toString(), QStringLiteral("none"));
    window->ToolButton1Click();
    // Picture names what the next click does: once answers are shown, the button offers to hide
    // them.
    EXPECT_EQ(button->Picture(), QStringLiteral("tb-hideanswers"));
    EXPECT_EQ(page(Answer1Shown).toString(), QString());
    window->ToolButton1Click();
    EXPECT_EQ(button->Picture(), QStringLiteral("tb-showanswers"));
    EXPECT_EQ(page(Answer1Shown).toString(), QStringLiteral("none"));

    window->ToolButton1Click();
    // The toggle is left on here, so the reset checked below really comes from loading the other
    // paper.
    clickNode(QStringLiteral("第2章 进阶")); // another paper resets the toggle
    EXPECT_EQ(button->Tag, 0);
    EXPECT_EQ(button->Picture(), QStringLiteral("tb-showanswers"));
    window->ToolButton1Click();
    EXPECT_EQ(page(Answer1Shown).toString(), QString());
}

TEST_F(MainWindowTest, TextSizeStopsAtBothEndsOfTheScale) {
    ASSERT_TRUE(start());
    const QString size = QStringLiteral("document.body.style.fontSize");
    // Five shrink clicks go past the smallest step; the size must stop at xx-small rather than
    // wrap around.
    for (int i = 0; i < 5; ++i)
        window->ToolButton3Click();
    EXPECT_EQ(page(size).toString(), QStringLiteral("xx-small"));
    // Nine enlarge clicks are more than the steps from xx-small to xx-large, so the last ones must
    // be ignored.
    for (int i = 0; i < 9; ++i)
        window->ToolButton2Click();
    EXPECT_EQ(page(size).toString(), QStringLiteral("xx-large"));
}

TEST_F(MainWindowTest, AnswerAgainAsksFirstAndClearsOnYes) {
    ASSERT_TRUE(start());
    const QString ticked = QStringLiteral("document.getElementById('1/1').checked");
    // Ticks option 1/1 through the page's own click so its handlers run, then shows answers so the
    // test can see whether answering again hides them.
    page(QStringLiteral("document.getElementById('1/1').click()"));
    window->ToolButton1Click(); // answers shown
    ASSERT_TRUE(page(ticked).toBool());

    // ui.Answer sets the reply to the next question; with No, both the tick and the shown answers
    // must stay.
    ui.Answer(MsgResult::No);
    window->ToolButton5Click();
    EXPECT_TRUE(page(ticked).toBool());
    EXPECT_EQ(page(Answer1Shown).toString(), QString());

    ui.Answer(MsgResult::Yes);
    window->ToolButton5Click();
    EXPECT_FALSE(page(ticked).toBool());
    EXPECT_EQ(page(Answer1Shown).toString(), QStringLiteral("none"));
    // Only the two confirmations were asked, one per click, with the same wording.
    ASSERT_EQ(ui.Shown().size(), 2);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("重新答题会清空当前的回答,继续吗?"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("重新答题"));
    // The toggle keeps its state.
    EXPECT_EQ(window->CoolBar1->ToolButton1->Tag, 1);
}

// Fill-in answers are inputs, subjective ones text areas: "重新答题" empties both.
TEST_F(MainWindowTest, AnswerAgainClearsTypedAnswers) {
    ASSERT_TRUE(start());
    // Each paper holds one kind of typed field: the first an input, the second a text area.
    const std::pair<QString, QString> papers[] = {
        {QStringLiteral("第1章 基础"), QStringLiteral("input[type=text]")},
        {QStringLiteral("1.1 小节"), QStringLiteral("textarea")}};
    for (const auto& [paper, selector] : papers) {
        SCOPED_TRACE(paper.toStdString());
        clickNode(paper);
        const QString field = QStringLiteral("document.querySelector('%1')").arg(selector);
        page(field + QStringLiteral(".value='我的回答'"));
        ui.Answer(MsgResult::No);
        window->ToolButton5Click();
        EXPECT_EQ(page(field + QStringLiteral(".value")).toString(), QStringLiteral("我的回答"));
        ui.Answer(MsgResult::Yes);
        window->ToolButton5Click();
        EXPECT_EQ(page(field + QStringLiteral(".value")).toString(), QString());
    }
}

// "界面设置" with OK gives the shown paper the new look and keeps what the
// candidate entered: ticks, typed answers and shown answers.
TEST_F(MainWindowTest, AppearanceKeepsTicksAndTypedAnswers) {
    ASSERT_TRUE(start());
    const QString ticked = QStringLiteral("document.getElementById('1/1').checked");
    const QString typed = QStringLiteral("document.querySelector('input[type=text]').value");
    const QString fontSize = QStringLiteral("getComputedStyle(document.body).fontSize");
    page(QStringLiteral("document.getElementById('1/1').click()"));
    page(typed + QStringLiteral("='六'"));
    window->ToolButton1Click(); // every answer shown
    // The new size must differ from the current one, or the wait below could pass with no change.
    ASSERT_NE(page(fontSize).toString(), QStringLiteral("20px"));

    {
        // Plays the 界面设置 dialog: sets the size field to 20 and presses OK, returning the dialog's
        // own result.
        const ModalStandIn standIn([](QDialog& dialog) {
            auto& look = dynamic_cast<TFrmUISet&>(dialog);
            look.SpinEdit2->SetValue(20);
            look.BitBtn2->click(); // 确定
            return dialog.result();
        });
        window->ToolButton4Click();
    }

    // The new look reaches the page asynchronously, so the computed font size is polled for up to
    // ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page(fontSize).toString() == QStringLiteral("20px"); },
                                10000));
    EXPECT_TRUE(page(ticked).toBool());
    EXPECT_EQ(page(typed).toString(), QStringLiteral("六"));
    EXPECT_EQ(page(Answer1Shown).toString(), QString());
    // Applying the look asks nothing and reports nothing.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(MainWindowTest, FullScreenHidesAndRestoresTheBars) {
    ASSERT_TRUE(start());
    window->show();
    // Recorded before going full screen so the restored width can be compared with it.
    const int width = window->Panel6->width();
    window->ToolButton9Click();
    EXPECT_FALSE(window->Panel1->isVisible());
    EXPECT_FALSE(window->Panel6->isVisible());
    EXPECT_EQ(window->CoolBar1->ToolButton9->Picture(), QStringLiteral("tb-exitfullscreen"));
    window->ToolButton9Click();
    EXPECT_TRUE(window->Panel1->isVisible());
    EXPECT_TRUE(window->Panel6->isVisible());
    EXPECT_EQ(window->Panel6->width(), width);
    EXPECT_EQ(window->CoolBar1->ToolButton9->Picture(), QStringLiteral("tb-fullscreen"));
}

// The grade button grades the shown paper and opens the report; answering Yes
// to its close question stores the test.
TEST_F(MainWindowTest, TheGradeButtonGradesAndTheReportStoresTheTest) {
    ASSERT_TRUE(start());
    page(QStringLiteral("document.getElementById('1/1').click()")); // question 1: B, right
    int reports = 0;
    {
        // Counts report dialogs; rejecting the report stands for the Yes to its close question,
        // which stores the test.
        const ModalStandIn standIn([&](QDialog& dialog) {
            ++reports;
            dialog.reject(); // the close question is answered Yes
            return int(QDialog::Rejected);
        });
        window->CoolBar1->ToolButton8->click();
    }
    EXPECT_EQ(reports, 1);
    // Only question 1 was ticked, and correctly, so questions 2 to 4 count as wrong.
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 4u);
    EXPECT_TRUE(CurrentPaper().ShiTiList[0]->IsRight);
    EXPECT_FALSE(CurrentPaper().ShiTiList[1]->IsRight);
    // The wrong question's element turns red; the right one keeps no inline colour.
    EXPECT_EQ(page(QStringLiteral("document.getElementById('T2_2').style.color")).toString(),
              QStringLiteral("red"));
    EXPECT_EQ(page(QStringLiteral("document.getElementById('T1_1').style.color")).toString(),
              QString());
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 测试结果")), 1);
    // Three of the four stored questions are marked wrong, matching the one right answer.
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 测试题目 WHERE 回答正确=0")), 3);
}
