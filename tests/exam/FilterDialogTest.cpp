// The filter dialog: what it offers when it opens, the messages of its checks,
// and how it hands the narrowed paper over or leaves it alone.

#include "DataError.h"
#include "DialogChecks.h"
#include "FilterTest.h"
#include "Global.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "STGL.h"
#include "ScriptedUi.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

// Collects the text of each row in row order, so a whole list can be compared with FilterTypes()
// in one expectation.
QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Ticks only the named types.
void tickOnly(TFrmSTGL& d, const QStringList& types) {
    // Sets the check state of every row and unticks each row not named. The result therefore does
    // not depend on the ticks the dialog opened with. An empty list unticks every row, which is
    // how the tests reach the "no type ticked" check.
    for (int i = 0; i < d.CheckListBox1->count(); ++i) {
        QListWidgetItem* item = d.CheckListBox1->item(i);
        item->setCheckState(types.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

// The fixture adds a ScriptedUi to FilterTest's data module. Its Shown() list holds the message
// boxes the dialog raised, with text, caption, icon and buttons, so tests can prove that a message
// did or did not appear.
class FilterDialog : public FilterTest {
protected:
    ScriptedUi ui;
};

} // namespace

// Covers only the state on opening: title, fixed size, the three scope items with the first
// selected, every type row ticked and user-checkable in FilterTypes() order, and 确定 as the default
// button. Building the dialog raises no message.
TEST_F(FilterDialog, OpensWithTheTypesOfTheDatabaseAllTickedAndTheFirstScope) {
    TFrmSTGL d;
    ExpectDialogLook(d, QStringLiteral("试题过滤"), QSize(419, 269), DialogSizing::Fixed);
    // Built without an owner, the dialog has no parent widget.
    EXPECT_EQ(d.parentWidget(), nullptr);

    EXPECT_EQ(d.RadioGroup1->title(), QStringLiteral("试题范围"));
    EXPECT_EQ(d.RadioGroup1->geometry(), QRect(16, 8, 145, 209));
    QStringList scopes;
    // The expected order relies on findChildren listing the radio buttons in the order they became
    // children of the group.
    for (const QRadioButton* item : d.RadioGroup1->findChildren<QRadioButton*>())
        scopes << item->text();
    EXPECT_EQ(scopes, (QStringList{QStringLiteral("全部试题"), QStringLiteral("收藏夹"),
                                   QStringLiteral("错题重做")}));
    EXPECT_EQ(d.RadioGroup1ItemIndex(), 0);

    EXPECT_EQ(d.Label1->text(), QStringLiteral("选择题型"));
    EXPECT_EQ(d.CheckListBox1->geometry(), QRect(167, 24, 235, 193));
    EXPECT_EQ(itemTexts(d.CheckListBox1), FilterTypes());
    for (int i = 0; i < d.CheckListBox1->count(); ++i) {
        EXPECT_EQ(d.CheckListBox1->item(i)->checkState(), Qt::Checked);
        EXPECT_TRUE(d.CheckListBox1->item(i)->flags() & Qt::ItemIsUserCheckable);
    }
    // TickedTypes() is compared with the full list in the same order, so it reports ticked rows in
    // list order.
    EXPECT_EQ(d.TickedTypes(), FilterTypes());

    EXPECT_EQ(d.BitBtn1->text(), QStringLiteral("确定"));
    EXPECT_EQ(d.BitBtn1->geometry(), QRect(234, 223, 81, 25));
    EXPECT_TRUE(d.BitBtn1->isDefault());
    EXPECT_FALSE(d.BitBtn1->icon().isNull());
    EXPECT_EQ(d.BitBtn2->text(), QStringLiteral("取消"));
    EXPECT_EQ(d.BitBtn2->geometry(), QRect(321, 223, 81, 25));
    EXPECT_FALSE(d.BitBtn2->icon().isNull());
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// The main window is passed in, yet parentWidget() must still be null; only the position follows
// the window. Up to 2 pixels of Manhattan distance between frame centres is allowed for rounding,
// e.g. centres off by (1,1) give 2 and pass.
TEST_F(FilterDialog, IsCentredOverTheMainWindowWithoutBelongingToIt) {
    QWidget mainWindow;
    mainWindow.setGeometry(120, 80, 1000, 700);
    TFrmSTGL d(&mainWindow);
    EXPECT_EQ(d.parentWidget(), nullptr);
    const QPoint offset = d.frameGeometry().center() - mainWindow.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

// The checks of "确定": each shows its message, keeps the dialog open with the
// choices as the user left them and the paper as it was; "取消" then closes it
// without a result.
struct CheckCase {
    const char* name;
    QStringList data;       // statements run on the data file first
    std::vector<int> paper; // XiaoTiList when the dialog opens
    int scope;              // the scope item the user selects
    QStringList ticked;     // the types the user leaves ticked
    // The message that 确定 must raise: its text, caption and icon.
    QString text;
    QString caption;
    MsgIcon icon;
};

// gtest builds a new fixture for each CheckCase, and FilterTest::SetUp loads the bank again. The
// data statements of one case therefore do not reach the next.
class FilterCheck : public FilterDialog, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FilterCheck, ShowsItsMessageStaysOpenAndCancelLeavesThePaper) {
    const CheckCase& c = GetParam();
    // Data changes run before the dialog is built, since construction already reads the type table
    // (see OpeningWithoutTheTypeTableRaises).
    for (const QString& statement : c.data)
        sql(statement);
    SetPaper(c.paper);
    TFrmSTGL dialog;
    // The lambda acts as the user while the dialog is open. Its last step, 取消, ends the run, so
    // the returned code must be Rejected.
    const int result = RunAsUser(dialog, [&](TFrmSTGL& d) {
        d.SetRadioGroup1ItemIndex(c.scope);
        tickOnly(d, c.ticked);
        d.BitBtn1->click();
        // After a refused check the dialog is still visible, the user's scope and ticks are kept,
        // and the shown paper is untouched.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.RadioGroup1ItemIndex(), c.scope);
        EXPECT_EQ(d.TickedTypes(), c.ticked);
        EXPECT_EQ(PaperNumbers(), c.paper);
        d.BitBtn2->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    // Exactly one message was shown, so 取消 itself raises none.
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, c.text);
    EXPECT_EQ(ui.Shown()[0].caption, c.caption);
    EXPECT_EQ(ui.Shown()[0].icon, c.icon);
    EXPECT_EQ(ui.Shown()[0].buttons, MsgButtons::Ok);
    // A refused check hands over no paper: Paper().XiaoTiList stays empty.
    EXPECT_TRUE(dialog.Paper().XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), c.paper);
}

// Scope indexes 0, 1 and 2 follow the radio texts: all, favourites, redo wrong ones. In the last
// case the favourites 2 and 9 are a 单选题 and a 多选题 in the bank. With only 综合题 and 主观题 ticked,
// nothing in scope remains.
INSTANTIATE_TEST_SUITE_P(
    Checks, FilterCheck,
    ::testing::Values(CheckCase{"no_type_ticked",
                                {},
                                Numbers(1, 20),
                                0,
                                {},
                                QStringLiteral(" 必须至少选择一种题型!"),
                                QStringLiteral("选择题型"),
                                MsgIcon::Warning},
                      CheckCase{"empty_paper",
                                {},
                                {},
                                0,
                                FilterTypes(),
                                QStringLiteral("没有可以过滤的题目！"),
                                QStringLiteral("没有题目"),
                                MsgIcon::Question},
                      CheckCase{"paper_without_favourites",
                                {},
                                Numbers(1, 20),
                                1,
                                FilterTypes(),
                                QStringLiteral("没有符合试题范围的试题!"),
                                QStringLiteral("无试题"),
                                MsgIcon::Question},
                      CheckCase{"empty_test_history",
                                {},
                                Numbers(1, 20),
                                2,
                                FilterTypes(),
                                QStringLiteral("没有符合试题范围的试题!"),
                                QStringLiteral("无试题"),
                                MsgIcon::Question},
                      CheckCase{"favourites_of_unticked_types",
                                {QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(2,9)")},
                                Numbers(1, 20),
                                1,
                                {QStringLiteral("综合题"), QStringLiteral("主观题")},
                                QStringLiteral("没有符合试题范围的试题!"),
                                QStringLiteral("无试题"),
                                MsgIcon::Question}),
    [](const auto& info) { return std::string(info.param.name); });

// The first 确定 with nothing ticked is refused and the dialog stays open. The second, with only
// 填空题, is accepted and hands over 16-18, the fill-in questions of the bank. Texts() holds one
// message, so the accepted try raised none.
TEST_F(FilterDialog, ATryAfterAFailedCheckNarrowsThePaper) {
    SetPaper(Numbers(1, 20));
    TFrmSTGL dialog;
    const int result = RunAsUser(dialog, [](TFrmSTGL& d) {
        tickOnly(d, {});
        d.BitBtn1->click();
        ASSERT_TRUE(d.isVisible());
        tickOnly(d, {QStringLiteral("填空题")});
        d.BitBtn1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral(" 必须至少选择一种题型!")});
    EXPECT_EQ(dialog.Paper().Numbers(), Numbers(16, 18));
}

// Each way of closing runs on a fresh dialog with only 主观题 ticked. Accepting ways hand over 19-20,
// the subjective questions, and rejecting ways hand over nothing. In all of them the shown paper
// stays 1-20, because the dialog does not rebuild it.
TEST_F(FilterDialog, TheKeysAndButtonsCloseAsTheySay) {
    struct Case {
        const char* name;
        std::function<void(TFrmSTGL&)> close;
        int result;
    };
    const Case cases[] = {
        {"确定", [](TFrmSTGL& d) { d.BitBtn1->click(); }, QDialog::Accepted},
        {"Enter", [](TFrmSTGL& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Enter in the list",
         [](TFrmSTGL& d) {
             // Return pressed while the list has focus must still accept the dialog.
             d.CheckListBox1->setFocus();
             QTest::keyClick(d.CheckListBox1, Qt::Key_Return);
         },
         QDialog::Accepted},
        {"取消", [](TFrmSTGL& d) { d.BitBtn2->click(); }, QDialog::Rejected},
        {"Esc", [](TFrmSTGL& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        // All closing ways share one test, so the trace names the case in any failure.
        SCOPED_TRACE(c.name);
        SetPaper(Numbers(1, 20));
        TFrmSTGL dialog;
        const int result = RunAsUser(dialog, [&](TFrmSTGL& d) {
            tickOnly(d, {QStringLiteral("主观题")});
            c.close(d);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(dialog.isVisible());
        // The narrowed paper handed over; the shown one stays until the caller builds it.
        EXPECT_EQ(dialog.Paper().Numbers(),
                  c.result == QDialog::Accepted ? Numbers(19, 20) : std::vector<int>{});
        EXPECT_EQ(PaperNumbers(), Numbers(1, 20));
    }
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// Space toggles the current row, here the last one (主观题), and Return then accepts. This leaves
// 1-18, since 19-20 are the subjective questions.
TEST_F(FilterDialog, TheUserUnticksTheLastTypeWithTheKeyboard) {
    SetPaper(Numbers(1, 20));
    TFrmSTGL dialog;
    const int result = RunAsUser(dialog, [](TFrmSTGL& d) {
        d.CheckListBox1->setFocus();
        d.CheckListBox1->setCurrentRow(d.CheckListBox1->count() - 1);
        QTest::keyClick(d.CheckListBox1, Qt::Key_Space);
        EXPECT_EQ(d.CheckListBox1->currentItem()->checkState(), Qt::Unchecked);
        QTest::keyClick(d.CheckListBox1, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.Paper().Numbers(), Numbers(1, 18));
}

// BitBtn1Click is called directly on a shown dialog, so the DbError reaches EXPECT_THROW. Scope 2
// is chosen because it reads the dropped 测试题目. Afterwards the dialog is still shown and not
// accepted, it holds no paper, and it has raised no message.
TEST_F(FilterDialog, AFailingStatementLeavesThePaperAndTheDialog) {
    SetPaper(Numbers(1, 20));
    TFrmSTGL d;
    d.show();
    d.SetRadioGroup1ItemIndex(2);
    sql(QStringLiteral("DROP TABLE 测试题目"));
    EXPECT_THROW(d.BitBtn1Click(), DbError);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.Paper().XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), Numbers(1, 20));
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// Construction reads 类型说明, so with the table dropped the constructor itself throws.
TEST_F(FilterDialog, OpeningWithoutTheTypeTableRaises) {
    sql(QStringLiteral("DROP TABLE 类型说明"));
    EXPECT_THROW(TFrmSTGL{}, DbError);
}

// With 类型说明 emptied, the list has no rows and the no-type check is not applied. Scope 1 alone
// keeps the favourites 4 and 13. The result is sorted because the filter keeps the engine's order.
TEST_F(FilterDialog, WithoutTypesTheScopeAloneNarrows) {
    sql(QStringLiteral("DELETE FROM 类型说明"));
    sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(4,13)"));
    SetPaper(Numbers(1, 20));
    TFrmSTGL dialog;
    EXPECT_EQ(dialog.CheckListBox1->count(), 0);
    const int result = RunAsUser(dialog, [](TFrmSTGL& d) {
        d.SetRadioGroup1ItemIndex(1);
        d.BitBtn1->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(Sorted(dialog.Paper().Numbers()), (std::vector<int>{4, 13}));
}

// Choices made in one dialog end with it. A new dialog starts at scope 0 with every type ticked,
// so nothing carries over between openings.
TEST_F(FilterDialog, EveryOpeningStartsAfresh) {
    {
        TFrmSTGL first;
        first.SetRadioGroup1ItemIndex(2);
        tickOnly(first, {});
    }
    TFrmSTGL second;
    EXPECT_EQ(second.RadioGroup1ItemIndex(), 0);
    EXPECT_EQ(second.TickedTypes(), FilterTypes());
}
