// The mock exam as an exam room: the clock hands the paper in once, the
// answers stay closed while it runs, leaving asks, and the time taken is
// shown and stored.

#include "ExamRoom.h"
#include "AnswerToolbar.h"
#include "BrowserHost.h"
#include "Global.h"
#include "MLKC.h"
#include "MainWindowFixture.h"
#include "ModalStandIn.h"
#include "PictureButton.h"
#include "ShowTestResult.h"
#include "TileBar.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace std::chrono_literals;

namespace {

// The small bank with three 单选题 (8 to 10, key A) in section 1.1, where the
// mock exam draws from, and a time limit of two minutes.
QMap<QString, QString> examBank() {
    QMap<QString, QString> files = SmallBankFiles();
    files[QStringLiteral("参数.txt")] += QStringLiteral("@参数 考试时长 2\n");
    QString questions = QStringLiteral("@所属 111\n");
    for (int i = 1; i <= 3; ++i)
        questions += QStringLiteral("@题 单选题\n考场第%1题（　）。\n@A 甲\n@B 乙\n@答案 A\n"
                                    "@解释 选甲。\n")
                         .arg(i);
    files[QStringLiteral("题库/20-考场.txt")] = questions;
    return files;
}

const QString AnswerShown =
    QStringLiteral("getComputedStyle(document.getElementById('Answer%1')).display != 'none'");

class ExamRoomTest : public MainWindowTest {
protected:
    ExamRoomTest()
        : MainWindowTest(examBank()) {}

    void SetUp() override { ASSERT_TRUE(start()); }

    // The user at each dialog: the mock exam asks for three 单选题 at the time
    // offered; a report is read and closed.
    int stepIn(QDialog& d) {
        if (auto* mock = dynamic_cast<TFrmMLKC*>(&d)) {
            offeredMinutes = mock->ExamMinutes();
            mock->QuantityFields[0]->setValue(3);
            mock->ExamTimeField->setValue(minutes);
            mock->BitBtn1Click();
            return mock->result();
        }
        auto& report = dynamic_cast<TFrmShowTestResult&>(d);
        reportTexts
            << report.WebBrowser1->RunScript(QStringLiteral("document.body.innerText")).toString();
        report.BitBtn1->click();
        return report.result();
    }

    // Starts a mock exam through its tile.
    void startExam() {
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(1));
        ASSERT_EQ(int(CurrentPaper().Request.PageMode), 2);
        ASSERT_EQ(room().CurrentState(), TExamRoom::State::Running);
    }

    TExamRoom& room() { return *window->ExamRoom; }
    int storedTests() { return sqlNumber(QStringLiteral("SELECT COUNT(*) FROM 测试结果")); }
    bool inputsClosed() {
        return page(QStringLiteral("Array.from(document.querySelectorAll('input[type=radio]'))"
                                   ".every(function (e) { return e.disabled; })"))
            .toBool();
    }

    int minutes = 2;
    int offeredMinutes = -1;
    QStringList reportTexts;
    ModalStandIn standIn_{[this](QDialog& d) { return stepIn(d); }};
};

} // namespace

TEST_F(ExamRoomTest, TheDialogOffersTheLimitOfTheParametersAndTheClockShowsIt) {
    startExam();
    EXPECT_EQ(offeredMinutes, 2);
    EXPECT_EQ(room().Clock().Limit(), 2min);
    EXPECT_TRUE(room().ClockLabel()->isVisibleTo(window.get()));
    EXPECT_TRUE(room().HandInButton()->isVisibleTo(window.get()));
    EXPECT_TRUE(room().ClockLabel()->text().startsWith(QStringLiteral("剩余时间 0")));
    // Within the last five minutes the clock turns red.
    EXPECT_TRUE(room().ClockLabel()->styleSheet().contains(QStringLiteral("#d00000")));
}

TEST_F(ExamRoomTest, ALimitThatRunsOutHandsInAndGradesExactlyOnce) {
    startExam();
    page(QStringLiteral("document.querySelectorAll('input[value=A]').forEach("
                        "function (e) { e.checked = true; })"));
    room().Clock().SetTickInterval(20ms);
    room().Begin(1200ms);
    QTRY_COMPARE_WITH_TIMEOUT(reportTexts.size(), 1, 10000);
    QTest::qWait(300); // further ticks change nothing
    EXPECT_EQ(reportTexts.size(), 1);
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::HandedIn);
    EXPECT_TRUE(reportTexts[0].contains(QStringLiteral("用时：1秒")));
    EXPECT_EQ(storedTests(), 1);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT 用时 FROM 测试结果")), 1);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT 答对 FROM 测试结果")), 3);
    EXPECT_TRUE(inputsClosed());
    EXPECT_FALSE(room().HandInButton()->isVisibleTo(window.get()));

    // Grading the handed-in paper again shows the report but stores nothing new
    // and asks nothing.
    const qsizetype asked = ui.Shown().size();
    window->ToolButton8Click();
    EXPECT_EQ(reportTexts.size(), 2);
    EXPECT_EQ(storedTests(), 1);
    EXPECT_EQ(ui.Shown().size(), asked);
    // Nor can the answers be cleared.
    window->ToolButton5Click();
    EXPECT_EQ(ui.Texts().last(), QStringLiteral("本次考试已经交卷，答案不能再修改。"));
    EXPECT_TRUE(page(QStringLiteral("document.getElementById('8/0').checked")).toBool());
}

TEST_F(ExamRoomTest, AnswersStayClosedUntilTheHandIn) {
    startExam();
    window->ToolButton1Click();
    EXPECT_EQ(ui.Texts().last(), QStringLiteral("考试进行中，交卷之前不能查看答案。"));
    EXPECT_EQ(window->CoolBar1->ToolButton1->Tag, 0);
    // The page's own answer labels are closed as well.
    page(QStringLiteral("showAllAnswer(1)"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(page(AnswerShown.arg(n)).toBool()) << n;
    EXPECT_EQ(page(QStringLiteral("getComputedStyle(document.getElementById('ShowButton1'))"
                                  ".display"))
                  .toString(),
              QStringLiteral("none"));

    ui.Answer(MsgResult::No); // not yet
    room().HandInButton()->click();
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Running);
    EXPECT_TRUE(reportTexts.isEmpty());
    ui.Answer(MsgResult::Yes);
    room().HandInButton()->click();
    EXPECT_EQ(reportTexts.size(), 1);
    EXPECT_TRUE(page(AnswerShown.arg(1)).toBool()); // shown by showAllAnswer(1) above
}

TEST_F(ExamRoomTest, TheGradeCommandHandsInAfterAskingAndStoresTheTimeTaken) {
    minutes = 0; // no limit: the clock counts up
    startExam();
    EXPECT_FALSE(room().Clock().Timed());
    EXPECT_TRUE(room().ClockLabel()->text().startsWith(QStringLiteral("已用时间")));
    window->ToolButton8Click(); // Yes to the hand-in, Yes to storing
    EXPECT_EQ(ui.Shown().value(0).text, QStringLiteral("确定要交卷吗？交卷后答案不能再修改。"));
    ASSERT_EQ(reportTexts.size(), 1);
    EXPECT_TRUE(reportTexts[0].contains(QStringLiteral("用时：0秒")));
    EXPECT_EQ(storedTests(), 1);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT 用时 FROM 测试结果")), 0);
}

TEST_F(ExamRoomTest, LeavingAnUnfinishedExamAsksFirst) {
    startExam();
    const QString location = window->WebBrowser1->Location();
    ui.Answer(MsgResult::No);
    clickNode(QStringLiteral("第2章 进阶"));
    EXPECT_EQ(ui.Texts().last(), QStringLiteral("考试尚未交卷，确定要离开吗？"));
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Running);
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 2);

    ui.Answer(MsgResult::No);
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(8));
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Running);
    EXPECT_EQ(window->TreeView1Tag, 0);

    ui.Answer(MsgResult::Yes);
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(8)); // the tips
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Idle);
    EXPECT_EQ(window->TreeView1Tag, 1);
    EXPECT_FALSE(room().ClockLabel()->isVisibleTo(window.get()));
    EXPECT_EQ(storedTests(), 0);
    EXPECT_TRUE(reportTexts.isEmpty());
}

// Only a click that would replace the exam's paper asks; after "否" the
// catalogue shows the exam's node selected again.
TEST_F(ExamRoomTest, ACatalogueClickAsksOnlyWhenAPaperWouldReplaceTheExam) {
    clickNode(QStringLiteral("第1章 基础"));
    startExam();
    const qsizetype asked = ui.Texts().size();
    for (const QString& node : {QStringLiteral("测试考试"), QStringLiteral("科目一")}) {
        SCOPED_TRACE(node.toStdString());
        clickNode(node);
        EXPECT_EQ(ui.Texts().size(), asked);
        EXPECT_EQ(room().CurrentState(), TExamRoom::State::Running);
        EXPECT_EQ(int(CurrentPaper().Request.PageMode), 2);
    }

    ui.Answer(MsgResult::No);
    clickNode(QStringLiteral("第2章 进阶"));
    EXPECT_EQ(ui.Texts().mid(asked), QStringList{QStringLiteral("考试尚未交卷，确定要离开吗？")});
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Running);
    ASSERT_TRUE(window->TreeView1->currentItem());
    EXPECT_EQ(window->TreeView1->currentItem()->text(0), QStringLiteral("第1章 基础"));
}

TEST_F(ExamRoomTest, AnOrdinaryPaperIsNoExam) {
    clickNode(QStringLiteral("第1章 基础"));
    EXPECT_EQ(room().CurrentState(), TExamRoom::State::Idle);
    window->ToolButton1Click();
    EXPECT_TRUE(page(AnswerShown.arg(1)).toBool());
    window->ToolButton8Click(); // ordinary grading: the report asks to store, Yes
    EXPECT_EQ(reportTexts.size(), 1);
    EXPECT_FALSE(reportTexts[0].contains(QStringLiteral("用时")));
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT 用时 IS NULL FROM 测试结果")), 1);
}
