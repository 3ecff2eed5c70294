// The user settings dialog: its score rows from 类型说明, the arrows and the
// check of a typed score, what "确定" stores, and the appearance button.
// The test bank stores the scores 1, 2, 2, 2 and 5.

#include "BrowserHost.h"
#include "DataError.h"
#include "DialogChecks.h"
#include "Global.h"
#include "JMSZ.h"
#include "PaperList.h"
#include "ScoreArrows.h"
#include "ScoreEdit.h"
#include "SettingsCommands.h"
#include "SettingsTest.h"
#include "UISet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The texts the five edits show for the bank's stored scores 1, 2, 2, 2 and 5: one decimal each,
// in the same order as SmallTypes.
const QStringList StoredScores = {QStringLiteral("1.0"), QStringLiteral("2.0"),
                                  QStringLiteral("2.0"), QStringLiteral("2.0"),
                                  QStringLiteral("5.0")};

// The small bank's type names in the order the dialog lays out its rows; the labels are expected
// to read exactly this list.
const QStringList SmallTypes = {QStringLiteral("单选题"), QStringLiteral("多选题"),
                                QStringLiteral("综合题"), QStringLiteral("填空题"),
                                QStringLiteral("主观题")};

// Collects text() of each control in order, so it serves labels and edits alike; the auto
// parameter makes this a function template.
QStringList texts(const auto& controls) {
    QStringList result;
    for (const auto* c : controls)
        result << c->text();
    return result;
}

// A bank whose 类型说明 holds `count` types named 题型1 to 题型N.
QMap<QString, QString> bankWithTypes(int count) {
    // Starts from the small bank and replaces two entries: the type list, where every type gets
    // the score 3, and one subject file whose only question is of type 题型1.
    QMap<QString, QString> files = SmallBankFiles();
    QString types;
    // With a count of zero the loop never runs and the type file is left empty.
    for (int i = 1; i <= count; ++i)
        types += QStringLiteral("@类型 题型%1\n@分数 3\n@选项 单选\n@说明 说明%1。\n").arg(i);
    files[QStringLiteral("类型.txt")] = types;
    files[QStringLiteral("题库/10-科目一.txt")] =
        QStringLiteral("@类别 11 10 1 第1章\n@所属 11\n"
                       "@题 题型1\n题目（　）。\n@A 甲\n@B 乙\n@答案 A\n@解释 无。\n");
    return files;
}

using ScoreTest = SettingsTest;

} // namespace

TEST_F(ScoreTest, OpensWithOneRowPerTypeAtItsStoredScore) {
    TFrmJMSZ d;
    // Checks the caption, the 628 by 362 size and that the dialog cannot be resized.
    ExpectDialogLook(d, QStringLiteral("用户设置"), QSize(628, 362), DialogSizing::Fixed);

    EXPECT_EQ(d.PageControl1->geometry(), QRect(4, 8, 610, 297));
    ASSERT_EQ(d.PageControl1->count(), 2);
    EXPECT_EQ(d.PageControl1->tabText(0), QStringLiteral("分数设置"));
    EXPECT_EQ(d.PageControl1->tabText(1), QStringLiteral("界面设置"));
    // The dialog opens on the score tab, while the second tab holds the appearance page.
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet1);
    EXPECT_EQ(d.PageControl1->widget(1), d.TabSheet2);

    // Each entry gives a button, its expected parent, caption and geometry: OK and cancel sit on
    // the dialog itself, the appearance button on the second tab.
    const std::tuple<QPushButton*, QWidget*, QString, QRect> buttons[] = {
        {d.BitBtn1, &d, QStringLiteral("确定"), {414, 311, 97, 25}},
        {d.BitBtn2, &d, QStringLiteral("取消"), {517, 311, 97, 25}},
        {d.BitBtn3, d.TabSheet2, QStringLiteral("答题界面设置"), {200, 104, 145, 25}}};
    for (const auto& [button, parent, caption, place] : buttons) {
        EXPECT_EQ(button->parentWidget(), parent) << caption.toStdString();
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->geometry(), place) << caption.toStdString();
    }
    // Only OK is the default button, so Enter in the dialog presses it.
    EXPECT_TRUE(d.BitBtn1->isDefault());
    EXPECT_FALSE(d.BitBtn2->isDefault());

    EXPECT_EQ(texts(d.Labels), SmallTypes);
    EXPECT_EQ(texts(d.Edits), StoredScores);
    // One arrow pair per type; the cast matches the container's size type for the comparison.
    ASSERT_EQ(d.Arrows.size(), size_t(SmallTypes.size()));
    for (size_t i = 0; i < d.Labels.size(); ++i) {
        EXPECT_EQ(d.Labels[i]->parentWidget(), d.TabSheet1);
        EXPECT_EQ(d.Labels[i]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(d.Edits[i]->parentWidget(), d.TabSheet1);
        EXPECT_EQ(d.Arrows[i]->parentWidget(), d.TabSheet1);
    }
    // Opening the dialog neither shows a message nor beeps.
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(beeps, 0);
}

// Three rows to a line: eleven types fill four lines, the last with two rows.
TEST_F(ScoreTest, RowsFillLinesOfThree) {
    useBank(bankWithTypes(11));
    TFrmJMSZ d;
    ASSERT_EQ(d.Labels.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        // Worked example for i = 4: x = 200 * 1 = 200 and y = 18 + 30 * 1 = 48, so the label sits
        // at (200, 51), the edit at (300, 48) and the arrows at (350, 47).
        const int x = 200 * (i % 3);
        const int y = 18 + 30 * (i / 3);
        SCOPED_TRACE(i);
        EXPECT_EQ(d.Labels[size_t(i)]->text(), QStringLiteral("题型%1").arg(i + 1));
        // Labels sit three pixels below the top of their line.
        EXPECT_EQ(d.Labels[size_t(i)]->pos(), QPoint(x, y + 3));
        EXPECT_EQ(d.Labels[size_t(i)]->width(), 100);
        EXPECT_EQ(d.Edits[size_t(i)]->pos(), QPoint(x + 100, y));
        EXPECT_EQ(d.Edits[size_t(i)]->width(), 50);
        EXPECT_EQ(d.Arrows[size_t(i)]->pos(), QPoint(x + 150, y - 1));
        EXPECT_EQ(d.Arrows[size_t(i)]->width(), 20);
        // Starting one pixel higher and two pixels taller, the arrows overhang the edit by one
        // pixel at top and bottom.
        EXPECT_EQ(d.Arrows[size_t(i)]->height(), d.Edits[size_t(i)]->height() + 2);
    }
    // Line by line: 3, 3, 3 and 2 rows.
    QList<int> perLine(4, 0);
    // A label's y is 21 + 30k for line k, so (y - 21) / 30 recovers k; for label 10, y = 18 + 90 +
    // 3 = 111 and (111 - 21) / 30 = 3.
    for (const QLabel* label : d.Labels)
        ++perLine[(label->y() - 21) / 30];
    // Eleven rows give three full lines and a fourth with the remaining two.
    EXPECT_EQ(perLine, QList<int>({3, 3, 3, 2}));
}

// A score that one decimal cannot hold shows every digit it needs, so that
// "确定" at once stores every score as it was.
TEST_F(ScoreTest, OkAtOnceKeepsEveryStoredScore) {
    // 2.25 needs a second decimal and 250 has three integer digits, so one fixed decimal would not
    // hold either unchanged.
    sql(QStringLiteral("UPDATE 类型说明 SET 分数=2.25 WHERE 题目类型='多选题'"));
    sql(QStringLiteral("UPDATE 类型说明 SET 分数=250 WHERE 题目类型='主观题'"));
    // Read before the dialog opens, so the comparison covers everything OK writes.
    const QStringList before = scores();
    TFrmJMSZ d;
    EXPECT_EQ(texts(d.Edits),
              QStringList({QStringLiteral("1.0"), QStringLiteral("2.25"), QStringLiteral("2.0"),
                           QStringLiteral("2.0"), QStringLiteral("250.0")}));
    // The lambda clicks OK while the dialog is shown, with no row edited.
    const int result =
        run(d, [](QDialog& shown) { static_cast<TFrmJMSZ&>(shown).BitBtn1->click(); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(scores(), before);
    EXPECT_EQ(beeps, 0);
    // Exactly one message: an information box with a single OK button.
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("分数设置保存成功！"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("操作成功"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);
}

TEST_F(ScoreTest, OkStoresEachRowAsTypedOrStepped) {
    TFrmJMSZ d;
    run(d, [](QDialog& shown) {
        auto& s = static_cast<TFrmJMSZ&>(shown);
        s.Edits[0]->setText(QStringLiteral("250")); // above 100 when typed: kept
        // Spaces around a typed number are accepted; the row stores 2.5.
        s.Edits[1]->setText(QStringLiteral(" 2.5 "));
        // The arrows step the stored 2.0 up to 3.0 and, in the next row, down to 1.0.
        s.Arrows[2]->Up->click();
        s.Arrows[3]->Down->click();
        // Negative typed scores are stored as well; only the arrows keep to 0 to 100.
        s.Edits[4]->setText(QStringLiteral("-3"));
        s.BitBtn1->click();
    });
    EXPECT_EQ(scores(), QStringList({QStringLiteral("单选题=250.0"), QStringLiteral("多选题=2.5"),
                                     QStringLiteral("综合题=3.0"), QStringLiteral("填空题=1.0"),
                                     QStringLiteral("主观题=-3.0")}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(ScoreTest, CancelAndTheCloseBoxStoreNothing) {
    const QStringList before = scores();
    // Both ways of closing yield Rejected, and neither stores the 9 typed into the first row.
    for (const bool closeBox : {false, true}) {
        TFrmJMSZ d;
        const int result = run(d, [closeBox](QDialog& shown) {
            auto& s = static_cast<TFrmJMSZ&>(shown);
            s.Edits[0]->setText(QStringLiteral("9"));
            if (closeBox)
                s.close();
            else
                s.BitBtn2->click();
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
    EXPECT_EQ(scores(), before);
    // Neither closing shows any message.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(ScoreTest, WithoutTypesOkStoresNothingAndStillReports) {
    sql(QStringLiteral("DELETE FROM 类型说明"));
    TFrmJMSZ d;
    // No type rows means no labels, edits or arrows.
    EXPECT_TRUE(d.Labels.empty());
    run(d, [](QDialog& shown) { static_cast<TFrmJMSZ&>(shown).BitBtn1->click(); });
    // The success message appears even though no row was updated.
    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral("分数设置保存成功！")});
}

// The arrows step by one within 0 to 100, shown in the "0.0" form; a step that
// would leave the range beeps and changes nothing.
struct StepCase {
    // The text put into the second row before the click.
    const char* start;
    // True clicks the up arrow, false the down arrow.
    bool up;
    // The text the row shows after the click.
    const char* shown;
    // Beeps expected from the click: 0 or 1.
    int beeps;
};

class ArrowTest : public SettingsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ArrowTest, StepsOrBeeps) {
    const StepCase& c = GetParam();
    TFrmJMSZ d;
    run(d, [&](QDialog& shown) {
        auto& s = static_cast<TFrmJMSZ&>(shown);
        s.Edits[1]->setText(QString::fromUtf8(c.start));
        (c.up ? s.Arrows[1]->Up : s.Arrows[1]->Down)->click();
        EXPECT_EQ(s.Edits[1]->text(), QString::fromUtf8(c.shown));
        // The step touches only its own row.
        EXPECT_EQ(s.Edits[0]->text(), StoredScores[0]); // other rows stay
        EXPECT_EQ(s.Edits[2]->text(), StoredScores[2]);
    });
    EXPECT_EQ(beeps, c.beeps);
}

// Up beeps only when the result would pass 100 and down only when it would fall below 0: -3 up
// gives -2.0, 250 down gives 249.0, and 99.5 up beeps. A refused step leaves the text in its typed
// form, as "250" rather than "250.0".
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowTest,
    ::testing::Values(StepCase{"1.0", true, "2.0", 0}, StepCase{"99.0", true, "100.0", 0},
                      StepCase{"99", true, "100.0", 0}, StepCase{"100.0", true, "100.0", 1},
                      StepCase{"99.5", true, "99.5", 1}, StepCase{"250", true, "250", 1},
                      StepCase{"0.3", true, "1.3", 0}, StepCase{"-3", true, "-2.0", 0},
                      StepCase{"-3", false, "-3", 1}, StepCase{"1.0", false, "0.0", 0},
                      StepCase{"0.5", false, "0.5", 1}, StepCase{"0", false, "0", 1},
                      StepCase{"250", false, "249.0", 0}, StepCase{"100.0", false, "99.0", 0}));

// The check of a row when its edit loses the focus: any number stays as
// typed; anything else beeps and goes back to the row's last valid score.
struct ChangeCase {
    // The text put into the third row.
    const char* typed;
    // The text the row holds after the check.
    const char* shown;
    // 0 when the text passes, 1 when it is refused.
    int beeps;
};

class ChangeTest : public SettingsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTest, KeepsNumbersAndPutsBackTheRest) {
    const ChangeCase& c = GetParam();
    TFrmJMSZ d;
    // setText moves no focus, so the text is not checked here.
    d.Edits[2]->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(beeps, 0); // typing alone is never checked
    // ActChangeExecute returns true exactly when the text passes the check.
    EXPECT_EQ(d.ActChangeExecute(2), c.beeps == 0);
    EXPECT_EQ(d.Edits[2]->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(beeps, c.beeps);
}

// "1." and "1e2" count as numbers, while commas, a lone sign, "inf" and "nan" do not; refused
// texts go back to the row's stored 2.0.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeTest,
                         ::testing::Values(ChangeCase{"250", "250", 0}, ChangeCase{"2.5", "2.5", 0},
                                           ChangeCase{"0", "0", 0}, ChangeCase{"-3", "-3", 0},
                                           ChangeCase{"1.", "1.", 0}, ChangeCase{"1e2", "1e2", 0},
                                           ChangeCase{"", "2.0", 1}, ChangeCase{"abc", "2.0", 1},
                                           ChangeCase{"2,5", "2.0", 1},
                                           ChangeCase{"1,000", "2.0", 1}, ChangeCase{"-", "2.0", 1},
                                           ChangeCase{"inf", "2.0", 1},
                                           ChangeCase{"nan", "2.0", 1}));

// Emptying a field to type a new value is left alone; the text is checked
// when the focus moves on, against the last value that passed.
TEST_F(ScoreTest, TypingIsCheckedWhenTheFocusMovesOn) {
    TFrmJMSZ d;
    run(d, [&](QDialog& shown) {
        auto& s = static_cast<TFrmJMSZ&>(shown);
        // The dialog must be the active window for focus changes between its edits to take effect.
        QApplication::setActiveWindow(&s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QLineEdit* edit = s.Edits[0];
        edit->setFocus();
        edit->selectAll();
        // Deleting the whole selection leaves the edit empty without any check or beep.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QString());
        QTest::keyClicks(edit, QStringLiteral("37.5"));
        EXPECT_EQ(edit->text(), QStringLiteral("37.5"));
        s.Edits[1]->setFocus(); // 37.5 passes and becomes the last valid value
        EXPECT_EQ(edit->text(), QStringLiteral("37.5"));
        EXPECT_EQ(beeps, 0);

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        // End then X appends, giving a text that is no number.
        QTest::keyClick(edit, Qt::Key_X);
        EXPECT_EQ(edit->text(), QStringLiteral("37.5x"));
        EXPECT_EQ(beeps, 0);
        // Tab moves the focus on, so the check runs: the text goes back to 37.5, the last value
        // that passed, not the stored 1.0, and one beep sounds.
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->text(), QStringLiteral("37.5"));
        EXPECT_EQ(beeps, 1);

        // Another window taking the focus ends nothing.
        edit->setFocus();
        // Setting 4 and then an empty text leaves the edit empty with the focus still in it.
        edit->setText(QStringLiteral("4"));
        edit->setText(QString());
        QWidget other;
        other.show();
        // After another window becomes active the edit is still empty and no further beep has
        // sounded.
        QApplication::setActiveWindow(&other);
        EXPECT_EQ(edit->text(), QString());
        EXPECT_EQ(beeps, 1);
    });
}

// "确定" checks every row: a text that is not a number beeps and goes back,
// nothing is stored and the dialog stays open; a second "确定" stores what
// the user now sees.
TEST_F(ScoreTest, OkPutsBackWhatIsNotANumberAndStoresNothing) {
    const QStringList before = scores();
    TFrmJMSZ d;
    const int result = run(d, [&](QDialog& shown) {
        auto& s = static_cast<TFrmJMSZ&>(shown);
        s.Edits[0]->setText(QStringLiteral("7"));
        // A Chinese numeral is not a number, and neither is the empty text two lines below: two
        // beeps.
        s.Edits[3]->setText(QStringLiteral("七"));
        s.Edits[4]->setText(QString());
        // BitBtn1Click is called directly, as OK's handler.
        s.BitBtn1Click();
        EXPECT_TRUE(s.isVisible());
        // A refused OK leaves the dialog open without accepting it.
        EXPECT_EQ(s.result(), QDialog::Rejected);
        EXPECT_EQ(scores(), before);
        EXPECT_TRUE(ui.Shown().isEmpty());
        EXPECT_EQ(beeps, 2);
        // The valid 7 stays as typed; the two refused rows show their stored 2.0 and 5.0 again.
        EXPECT_EQ(texts(s.Edits),
                  QStringList({QStringLiteral("7"), QStringLiteral("2.0"), QStringLiteral("2.0"),
                               QStringLiteral("2.0"), QStringLiteral("5.0")}));
        // All rows now pass, so this OK stores them and accepts the dialog.
        s.BitBtn1Click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(scores(), QStringList({QStringLiteral("单选题=7.0"), QStringLiteral("多选题=2.0"),
                                     QStringLiteral("综合题=2.0"), QStringLiteral("填空题=2.0"),
                                     QStringLiteral("主观题=5.0")}));
    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral("分数设置保存成功！")});
}

// A failing update ends "确定": nothing is stored (the rows before it neither),
// no success message, the dialog stays open.
TEST_F(ScoreTest, AFailingUpdateStoresNoScoreAtAll) {
    // The trigger aborts only the update of 综合题, the third row, so the first two rows come before
    // the failure.
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 类型说明 "
                       "WHEN OLD.题目类型='综合题' BEGIN SELECT RAISE(ABORT, '拒绝更新'); END"));
    TFrmJMSZ d;
    // Every row gets 7, so every row would differ from its stored score.
    for (QLineEdit* edit : d.Edits)
        edit->setText(QStringLiteral("7"));
    const QStringList before = scores();
    // Called directly, so the DbError it throws is caught by EXPECT_THROW.
    EXPECT_THROW(d.BitBtn1Click(), DbError);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // The first two rows, updated before the refused one, keep their old scores too.
    EXPECT_EQ(scores(), before);
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// "答题界面设置" shows the appearance dialog over this one, which stays open; an
// OK gives the main browser's paper the rewritten stylesheet, in place, only
// while one is shown.
struct AppearanceCase {
    // What the appearance dialog returns when it is shown.
    int result;
    // Whether the main browser counts as showing a paper.
    bool paperShown;
    // Whether the paper's stylesheet link is expected to be rewritten.
    bool applies;
};

class AppearanceButtonTest : public SettingsTest,
                             public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(AppearanceButtonTest, GivesTheShownPaperTheNewLookAfterOk) {
    const AppearanceCase& c = GetParam();
    // The paper page links Main.css and holds an element with the id "paper" to tell later whether
    // the same page is still loaded.
    WriteAll(folder->File(QStringLiteral("css/Question.html")),
             "<html><head><link href=\"Main.css\" rel=\"stylesheet\" /></head>"
             "<body><p id=\"paper\">试卷</p></body></html>");
    QWidget mainPlace;
    TBrowserHost mainBrowser(&mainPlace);
    mainBrowser.Navigate(folder->File(QStringLiteral("css/Question.html")));
    SetPaperShown(c.paperShown);

    int shown = 0;
    // Instead of showing the appearance dialog, the handler counts it, checks its type and that
    // the settings dialog is its parent, and returns the case's result.
    onModal([&](QDialog& dialog) {
        ++shown;
        EXPECT_NE(qobject_cast<TFrmUISet*>(&dialog), nullptr);
        EXPECT_EQ(qobject_cast<TFrmJMSZ*>(dialog.parentWidget()) != nullptr, true);
        return c.result;
    });
    TFrmJMSZ d(nullptr, &mainBrowser);
    run(d, [](QDialog& s) {
        auto& jmsz = static_cast<TFrmJMSZ&>(s);
        // The appearance button lives on the second tab.
        jmsz.PageControl1->setCurrentWidget(jmsz.TabSheet2);
        jmsz.BitBtn3->click();
        // The settings dialog stays open and unaccepted after the appearance dialog closes.
        EXPECT_TRUE(jmsz.isVisible());
        EXPECT_EQ(jmsz.result(), QDialog::Rejected);
    });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(mainBrowser.HasElement(QStringLiteral("paper"))); // the same page
    // A link whose href now starts with "Main.css?" means the stylesheet was rewritten in place
    // with a query added.
    EXPECT_EQ(
        mainBrowser
            .RunScript(QStringLiteral("document.querySelector('link[href^=\"Main.css?\"]')!==null"))
            .toBool(),
        c.applies);
}

// Only OK while a paper is shown rewrites the link; a rejected dialog or a hidden paper leaves it
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, AppearanceButtonTest,
                         ::testing::Values(AppearanceCase{QDialog::Accepted, true, true},
                                           AppearanceCase{QDialog::Accepted, false, false},
                                           AppearanceCase{QDialog::Rejected, true, false},
                                           AppearanceCase{QDialog::Rejected, false, false}));

// The main window's command: the dialog runs modally over the window and
// stores through "确定".
TEST_F(ScoreTest, CommandShowsTheDialogOverItsParent) {
    QWidget mainWindow;
    TBrowserHost mainBrowser(&mainWindow);
    QWidget* parent = nullptr;
    // The handler records the dialog's parent, sets the last row to 10, presses OK and returns the
    // result that click left.
    onModal([&](QDialog& dialog) {
        parent = dialog.parentWidget();
        auto& s = dynamic_cast<TFrmJMSZ&>(dialog);
        s.Edits[4]->setText(QStringLiteral("10"));
        s.BitBtn1->click();
        return dialog.result();
    });
    ShowScoreSettings(&mainWindow, mainBrowser);
    EXPECT_EQ(parent, &mainWindow);
    // The last row, 主观题, is stored in the "0.0" form as 10.0.
    EXPECT_EQ(scores().last(), QStringLiteral("主观题=10.0"));
}
