// Switching between banks in the running program, and which bank a start
// opens: each bank brings its own caption, catalogue, favourites, history,
// look and what is remembered for it.

#include "BankFiles.h"
#include "BankMemory.h"
#include "BankTransfer.h"
#include "BrowserHost.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "Global.h"
#include "MainWindowFixture.h"
#include "ModalStandIn.h"
#include "ProgramFolders.h"
#include "ShownPaper.h"
#include "TKGL.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// These tests cover switching banks in the running main window and which bank a start opens.
// makeSecondBank copies the shipped bank under a new name, then through its own connection gives
// it a distinct caption, chapter name, two favourites, one stored test and font size, so each
// check can tell whose data is showing. SwitchToBank returns false and keeps the current bank when
// the target cannot be opened. A restart is made by closing the window, deleting DataModule1 and
// clearing the data file path before start().
class BankSwitchTest : public MainWindowTest {
protected:
    // A second bank: a copy of the shipped one with a caption, a chapter, a
    // favourite, a stored test and a look of its own.
    QString makeSecondBank() {
        QString bank = BankFiles::Copy(DataFilePath(), QStringLiteral("第二题库"));
        TDbConnection c;
        OpenDataFile(c, bank);
        c.Execute(
            QStringLiteral("UPDATE 系统参数 SET 参数值='第二题库的标题' WHERE 参数名='软件标题'"));
        c.Execute(QStringLiteral("UPDATE 系统参数 SET 参数值='30px' WHERE 参数名='字号'"));
        c.Execute(QStringLiteral("UPDATE 题目类别 SET 名称='第二题库的章' WHERE 编号=11"));
        c.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2)"));
        c.Execute(QStringLiteral("INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                                 "VALUES(9,3,10,6,0.6,'2026-01-02 08:00:00')"));
        return bank;
    }

    // Read as Latin-1; the checks only look for ASCII text in it.
    QString styleSheet() { return QString::fromLatin1(ReadAll(StyleSheetPath())); }
    QString shownNode() { return window->TreeView1->currentItem()->text(0); }
    // The font size set on the page body.
    QString fontSize() { return page(QStringLiteral("document.body.style.fontSize")).toString(); }
};

} // namespace

TEST_F(BankSwitchTest, EachBankBringsItsOwnCaptionCatalogueDataLookAndRememberedChapter) {
    ASSERT_TRUE(start());
    const QString shipped = DataFilePath();
    const QString title = window->windowTitle();
    const QString second = makeSecondBank();
    // A chapter is shown in the shipped bank first, so that remembering it can be checked on the
    // way back.
    clickNode(QStringLiteral("第2章 进阶"));

    ASSERT_TRUE(window->SwitchToBank(second));
    EXPECT_EQ(DataFilePath(), second);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("第二题库的标题"));
    EXPECT_EQ(window->TreeView1
                  ->findItems(QStringLiteral("第二题库的章"), Qt::MatchExactly | Qt::MatchRecursive)
                  .size(),
              1);
    EXPECT_EQ(shownNode(), QStringLiteral("第二题库的章")); // nothing remembered here yet
    EXPECT_TRUE(CurrentPaper().PaperShown);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 小题 WHERE 是否收藏=1")), 2);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 测试结果 WHERE 试题数=9")), 1);
    EXPECT_TRUE(styleSheet().contains(QStringLiteral("FONT-SIZE:30px")));
    // Two clicks leave the page at "x-large" in the second bank. The switches below show that this
    // size belongs to that bank alone.
    window->ToolButton2Click();
    window->ToolButton2Click();
    EXPECT_EQ(fontSize(), QStringLiteral("x-large"));

    // Back in the shipped bank, the chapter shown before the switch returns, and none of the
    // second bank's data or look remains.
    ASSERT_TRUE(window->SwitchToBank(shipped));
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(shownNode(), QStringLiteral("第2章 进阶"));
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 测试结果 WHERE 试题数=9")), 0);
    EXPECT_FALSE(styleSheet().contains(QStringLiteral("FONT-SIZE:30px")));
    EXPECT_NE(fontSize(), QStringLiteral("x-large"));

    ASSERT_TRUE(window->SwitchToBank(second));
    EXPECT_EQ(fontSize(), QStringLiteral("x-large"));
    EXPECT_EQ(shownNode(), QStringLiteral("第二题库的章"));
}

TEST_F(BankSwitchTest, ABankThatCannotBeOpenedLeavesTheOpenOneInUse) {
    ASSERT_TRUE(start());
    const QString shipped = DataFilePath();
    QDir().mkpath(BankFolder());
    const QString broken = BankFolder() + QStringLiteral("坏的.db");
    // 8192 bytes of 'x' are not a data file, so opening it fails.
    WriteAll(broken, QByteArray(8192, 'x'));
    EXPECT_FALSE(window->SwitchToBank(broken));
    EXPECT_EQ(DataFilePath(), shipped);
    ASSERT_FALSE(ui.Shown().isEmpty());
    EXPECT_TRUE(ui.Shown().last().text.contains(QStringLiteral("仍在使用原来的题库")));
    // The old bank stays connected and its paper stays shown.
    EXPECT_TRUE(DataModule1->ADOConnection1.Connected());
    EXPECT_GT(sqlNumber(QStringLiteral("SELECT count(*) FROM 小题")), 0);
    EXPECT_TRUE(CurrentPaper().PaperShown);
}

TEST_F(BankSwitchTest, AStartOpensTheBankOfTheLastRunOrSaysWhyItOpensTheShippedOne) {
    ASSERT_TRUE(start());
    const QString second = makeSecondBank();
    ASSERT_TRUE(window->SwitchToBank(second));
    // Destroying the window and data module and clearing the path makes start() choose the bank on
    // its own.
    window->close();
    window.reset();
    delete DataModule1;
    DataModule1 = nullptr;
    SetDataFilePath({});

    ASSERT_TRUE(start());
    EXPECT_EQ(DataFilePath(), second);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("第二题库的标题"));
    window->close();
    window.reset();
    delete DataModule1;
    DataModule1 = nullptr;
    SetDataFilePath({});

    // With the remembered file gone, the start falls back to the shipped bank, says why, and
    // remembers the shipped bank from then on.
    QFile::remove(second);
    // The count before this start locates the first message it shows.
    const int before = int(ui.Shown().size());
    ASSERT_TRUE(start());
    EXPECT_EQ(DataFilePath(), ShippedDataFilePath());
    ASSERT_GT(ui.Shown().size(), before);
    EXPECT_TRUE(ui.Shown()[before].text.contains(QStringLiteral("上次使用的题库")));
    EXPECT_TRUE(ui.Shown()[before].text.contains(QStringLiteral("文件已经不存在")));
    EXPECT_EQ(BankMemory::RememberedBank(), ShippedDataFilePath());
}

TEST_F(BankSwitchTest, TheManagerMarksTheOpenBankAndHandsTheChosenOneToTheWindow) {
    ASSERT_TRUE(start());
    const QString second = makeSecondBank();
    TFrmTKGL dialog(window.get());
    // Two rows: the open shipped bank, marked current, and the second bank.
    ASSERT_EQ(dialog.StringGrid1->rowCount(), 2);
    EXPECT_TRUE(dialog.StringGrid1->item(0, 0)->text().contains(QStringLiteral("（当前）")));
    EXPECT_EQ(dialog.StringGrid1->item(1, 0)->text(), QStringLiteral("第二题库"));
    EXPECT_EQ(dialog.StringGrid1->item(1, 2)->text(), QStringLiteral("1"));
    dialog.StringGrid1->selectRow(1);
    // Choosing a bank only hands its path back in SwitchRequest; the switch itself is left to the
    // window.
    dialog.BitBtn4Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SwitchRequest, second);

    // Deleting asks with the bank's name and its test count.
    TFrmTKGL again(window.get());
    again.StringGrid1->selectRow(1);
    // The confirmation is answered Yes in advance.
    ui.Answer(MsgResult::Yes);
    again.BitBtn7Click();
    EXPECT_TRUE(ui.Shown().last().text.contains(QStringLiteral("“第二题库”")));
    EXPECT_TRUE(ui.Shown().last().text.contains(QStringLiteral("1 次测试")));
    // The deleted bank moves from the first grid to the second; BitBtn9 restores it and moves it
    // back.
    EXPECT_EQ(again.StringGrid1->rowCount(), 1);
    ASSERT_EQ(again.StringGrid2->rowCount(), 1);
    again.StringGrid2->selectRow(0);
    again.BitBtn9Click();
    EXPECT_EQ(again.StringGrid1->rowCount(), 2);
    EXPECT_EQ(again.StringGrid2->rowCount(), 0);
}

TEST_F(BankSwitchTest, ANewEmptyBankShowsItsCatalogueAndSaysHowToAddQuestions) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(CurrentPaper().PaperShown);
    // Created from the open bank's file, but without questions.
    const QString empty = BankFiles::CreateEmpty(QStringLiteral("空题库"), DataFilePath());
    ASSERT_TRUE(window->SwitchToBank(empty));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("空题库"));
    EXPECT_FALSE(CurrentPaper().PaperShown); // the paper of the bank before is gone
    EXPECT_TRUE(CurrentPaper().Request.XiaoTiList.empty());
    // A single top node, named after the bank.
    EXPECT_EQ(window->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(window->TreeView1->topLevelItem(0)->text(0), QStringLiteral("空题库"));
    ASSERT_FALSE(ui.Shown().isEmpty());
    EXPECT_EQ(ui.Shown().last().icon, MsgIcon::Information);
    EXPECT_TRUE(ui.Shown().last().text.contains(QStringLiteral("还没有试题")));
}

TEST_F(BankSwitchTest, AnExportWritesTheChosenBankAsAWorkbook) {
    ASSERT_TRUE(start());
    const QString second = makeSecondBank();
    const QString target = folder.File(QStringLiteral("导出的题库"));
    const ModalStandIn picker(
        ModalHandlers{{}, [&target](const QString&) { return QString(target); }, {}});
    ExportBankCommand(window.get(), second);
    const QByteArray workbook = ReadAll(target + QStringLiteral(".xlsx"));
    EXPECT_TRUE(workbook.startsWith("PK")); // a zip container
    ASSERT_FALSE(ui.Shown().isEmpty());
    // The question count is read from the open bank, which equals the copy's because the copy took
    // every question.
    EXPECT_EQ(ui.Shown().last().text,
              QStringLiteral("已经把 %1 道题导出到“%2”。")
                  .arg(sqlNumber(QStringLiteral("SELECT count(*) FROM 小题")))
                  .arg(QDir::toNativeSeparators(target + QStringLiteral(".xlsx"))));
}
