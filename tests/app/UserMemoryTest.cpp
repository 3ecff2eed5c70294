// What the program remembers between runs: written by one run, read back by
// the next, in the settings file of the test's own data folder.

#include "UserMemory.h"
#include "BrowserHost.h"
#include "MainWindowFixture.h"
#include "QuestionMap.h"

#include <QSettings>
#include <QTest>
#include <QTreeWidget>

namespace {

class UserMemoryTest : public MainWindowTest {
protected:
    // One run of the program: started, shown as remembered.
    void run() {
        ASSERT_TRUE(start());
        window->Memory->ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The user closes the window and answers Yes to the close question.
    void closeRun() {
        window->close();
        window.reset();
    }

    QString fontSize() { return page(QStringLiteral("document.body.style.fontSize")).toString(); }
    QString shownNode() { return window->TreeView1->currentItem()->text(0); }
};

} // namespace

TEST_F(UserMemoryTest, TheNextRunOpensAsTheLastOneWasLeft) {
    run();
    EXPECT_TRUE(window->isMaximized()); // a first run
    window->showNormal();
    window->setGeometry(40, 50, 1000, 700);
    QTest::qWait(50);
    window->SetCatalogueWidth(260);
    window->BitBtn1Click(); // collapsed
    window->QuestionMap->SetCollapsed(true);
    clickNode(QStringLiteral("第2章 进阶"));
    window->ToolButton2Click();
    window->ToolButton2Click(); // two steps larger
    EXPECT_EQ(fontSize(), QStringLiteral("x-large"));
    const QSize size = window->size();
    closeRun();

    run();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->BitBtn1Tag, 1);
    EXPECT_EQ(window->CatalogueWidth(), 260);
    EXPECT_TRUE(window->QuestionMap->Collapsed());
    EXPECT_EQ(shownNode(), QStringLiteral("第2章 进阶"));
    EXPECT_TRUE(page(QStringLiteral("document.getElementById('T7_7') !== null")).toBool());
    EXPECT_EQ(fontSize(), QStringLiteral("x-large")); // the paper opened at the step
    clickNode(QStringLiteral("第1章 基础"));
    EXPECT_EQ(fontSize(), QStringLiteral("x-large")); // and so does every other one
    window->ToolButton3Click();
    window->showMaximized();
    QTest::qWait(50);
    closeRun();

    run();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(shownNode(), QStringLiteral("第1章 基础"));
    EXPECT_EQ(fontSize(), QStringLiteral("large"));
}

TEST_F(UserMemoryTest, ANodeThatIsGoneGivesTheUsualStart) {
    TUserMemory::Settings().setValue(QStringLiteral("catalogue/lastNode"), 999);
    run();
    EXPECT_EQ(shownNode(), QStringLiteral("第1章 基础")); // node position 2
    EXPECT_EQ(fontSize(), QString());                     // the page's own size

    // A level-1 node never holds a paper of its own.
    TUserMemory::Settings().setValue(QStringLiteral("catalogue/lastNode"), 10);
    closeRun();
    run();
    EXPECT_EQ(shownNode(), QStringLiteral("第1章 基础"));
}
