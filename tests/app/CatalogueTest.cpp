// The two catalogues: what is preselected, what a click shows, and the tiles
// that switch between them.

#include "BrowserHost.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MainWindowFixture.h"
#include "TileBar.h"
#include "TileImage.h"

#include "AnswerToolbar.h"
#include "MLKC.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "PictureButton.h"
#include <QDialog>
#include <QFile>
#include <QLabel>

#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>

namespace {

QString location(TFrmMain& w) {
    return w.WebBrowser1->Location();
}

} // namespace

TEST_F(MainWindowTest, StartUpShowsTheBankAndThePaperOfTheThirdNode) {
    ASSERT_TRUE(start());
    EXPECT_EQ(window->Header1->text(), QStringLiteral("试题库(官网：www.tikora.cn)"));
    EXPECT_EQ(window->TreeView1->topLevelItemCount(), 1);
    ASSERT_TRUE(window->TreeView1->currentItem());
    EXPECT_EQ(window->TreeView1->currentItem()->text(0), QStringLiteral("第1章 基础"));
    EXPECT_TRUE(window->TreeView1->topLevelItem(0)->child(0)->isExpanded());
    EXPECT_TRUE(CurrentPaper().PaperShown);
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
    EXPECT_TRUE(location(*window).endsWith(QStringLiteral("css/Question.html")));
    EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("第1章 基础"));
    // Questions in number order; the fill-in question has no answer-key entry.
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 4u);
    for (size_t i = 0; i < CurrentPaper().ShiTiList.size(); ++i)
        EXPECT_EQ(CurrentPaper().ShiTiList[i]->XiaoTiHao, int(i) + 1);
    EXPECT_TRUE(ui.Shown().isEmpty()) << ui.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, AClickOnANodeShowsItsPaperFromLevelTwoOn) {
    ASSERT_TRUE(start());
    clickNode(QStringLiteral("1.1 小节"));
    EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("1.1 小节"));
    EXPECT_EQ(CurrentPaper().ShiTiList.size(), 0u); // one subjective question only
    EXPECT_EQ(page(QStringLiteral("document.getElementsByTagName('textarea').length")).toInt(), 1);

    // Level 0 and 1 nodes leave the page as it is.
    for (const QString& caption : {QStringLiteral("科目二"), QStringLiteral("测试考试")}) {
        clickNode(caption);
        EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("1.1 小节"));
    }
    clickNode(QStringLiteral("第2章 进阶"));
    EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("第2章 进阶"));
    ASSERT_EQ(CurrentPaper().ShiTiList.size(), 1u);
    EXPECT_EQ(CurrentPaper().ShiTiList[0]->XiaoTiHao, 7);
}

TEST_F(MainWindowTest, PreselectionFallsBackOnShortCatalogues) {
    // Only the top node and one subject: the first node is selected, and no paper.
    ASSERT_TRUE(start());
    sql(QStringLiteral("DELETE FROM 题目类别 WHERE 编号 NOT IN (1, 10)"));
    SetPaperShown(false);
    window->ActShiTiKuExecute();
    ASSERT_TRUE(window->TreeView1->currentItem());
    EXPECT_EQ(window->TreeView1->currentItem()->text(0), QStringLiteral("测试考试"));
    EXPECT_EQ(location(*window), QStringLiteral("about:blank"));
    EXPECT_FALSE(CurrentPaper().PaperShown);

    // An empty catalogue selects nothing and a click does nothing.
    sql(QStringLiteral("DELETE FROM 题目类别"));
    window->ActShiTiKuExecute();
    EXPECT_EQ(window->TreeView1->currentItem(), nullptr);
    window->TreeView1Click();
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(MainWindowTest, TheTipTilesShowTheTipsAndTheirArticles) {
    ASSERT_TRUE(start());
    for (int tile : {8, 9}) {
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(tile));
        EXPECT_EQ(window->Header1->text(), QStringLiteral("官网：www.tikora.cn"));
        EXPECT_EQ(window->TreeView1Tag, 1);
        EXPECT_FALSE(CurrentPaper().PaperShown);
        ASSERT_TRUE(window->TreeView1->currentItem());
        EXPECT_EQ(window->TreeView1->currentItem()->text(0), QStringLiteral("大纲"));
        EXPECT_TRUE(location(*window).endsWith(QStringLiteral("css/文章/大纲.html")));
    }
    // A tip without an article leaves the browser blank, without a message.
    clickNode(QStringLiteral("要点"));
    EXPECT_EQ(location(*window), QStringLiteral("about:blank"));
    EXPECT_TRUE(ui.Shown().isEmpty());
    // A missing article file is left to the browser's own error page.
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("css/文章/大纲.html"))));
    clickNode(QStringLiteral("大纲"));
    EXPECT_TRUE(location(*window).endsWith(QStringLiteral("css/文章/大纲.html")));
    EXPECT_TRUE(ui.Shown().isEmpty()) << ui.Texts().join(QLatin1Char('\n')).toStdString();

    // Tile 0 brings the question bank back with its first paper.
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(0));
    EXPECT_EQ(window->TreeView1Tag, 0);
    EXPECT_TRUE(CurrentPaper().PaperShown);
    EXPECT_EQ(window->TreeView1->currentItem()->text(0), QStringLiteral("第1章 基础"));
}

// Collapsed, the catalogue panel is as wide as its button and shows no tree;
// restored, it has the width it had, also one the user set with the splitter.
TEST_F(MainWindowTest, TheCollapseButtonShrinksToItselfAndRestoresTheWidth) {
    ASSERT_TRUE(start());
    window->show();
    auto* splitter = qobject_cast<QSplitter*>(window->Panel6->parentWidget());
    ASSERT_NE(splitter, nullptr);
    for (const int dragged : {0, 250}) {
        SCOPED_TRACE(dragged);
        if (dragged) {
            const QList<int> sizes = splitter->sizes();
            splitter->setSizes({dragged, sizes[0] + sizes[1] - dragged});
        }
        const int before = window->Panel6->width();
        window->BitBtn1Click();
        EXPECT_EQ(window->BitBtn1->text(), QStringLiteral(">>"));
        EXPECT_EQ(window->Panel6->width(), window->BitBtn1->width());
        EXPECT_FALSE(window->TreeView1->isVisible());
        EXPECT_FALSE(window->Header1->isVisible());
        EXPECT_TRUE(window->BitBtn1->isVisible());
        window->BitBtn1Click();
        EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("<<"));
        EXPECT_EQ(window->Panel6->width(), before);
        EXPECT_TRUE(window->TreeView1->isVisible());
        EXPECT_TRUE(window->Header1->isVisible());
    }
}

// The mock exam tile: a cancelled dialog changes nothing; OK shows the drawn
// paper in mock-exam mode.
TEST_F(MainWindowTest, TheMockExamTileShowsTheDrawnPaper) {
    ASSERT_TRUE(start());
    {
        const ModalStandIn cancelled([](QDialog&) { return int(QDialog::Rejected); });
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(1));
    }
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 1);
    EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("第1章 基础"));

    {
        const ModalStandIn drawn([](QDialog& dialog) {
            auto& exam = dynamic_cast<TFrmMLKC&>(dialog);
            for (QSpinBox* quantity : exam.QuantityFields)
                quantity->setValue(1);
            exam.BitBtn1Click();
            return exam.result();
        });
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(1));
    }
    EXPECT_EQ(int(CurrentPaper().Request.PageMode), 2);
    EXPECT_EQ(page(QStringLiteral("document.title")).toString(), QStringLiteral("模拟考场"));
    EXPECT_TRUE(CurrentPaper().PaperShown);
}

// Every tile with a dialog opens its own; favourites with none marked says so.
TEST_F(MainWindowTest, EachTileOpensItsDialog) {
    ASSERT_TRUE(start());
    QStringList opened;
    const ModalStandIn standIn([&](QDialog& dialog) {
        opened << QString::fromLatin1(dialog.metaObject()->className());
        return int(QDialog::Rejected);
    });
    for (int tile : {1, 2, 3, 4, 5, 6, 7})
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(tile));
    sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号=1"));
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(3));
    window->CoolBar1->ToolButton4->click();
    window->CoolBar1->ToolButton6->click();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("TFrmMLKC"), QStringLiteral("TFrmSTCZ"),
                                   QStringLiteral("TFrmWGZX"), QStringLiteral("TFrmDBBackup"),
                                   QStringLiteral("TFrmDBRestore"), QStringLiteral("TFrmJMSZ"),
                                   QStringLiteral("TFrmSCJST"), QStringLiteral("TFrmUISet"),
                                   QStringLiteral("TFrmSTGL")}));
    EXPECT_TRUE(ui.Texts().contains(QStringLiteral("收藏夹是空的，没有可以显示的试题信息！")));
}
