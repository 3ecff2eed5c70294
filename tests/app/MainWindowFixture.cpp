/*
 * Test helpers over a started main window: start must run first, because page reaches its browser
 * and clickNode its tree, while sql and sqlNumber go through the global data module's connection.
 */
#include "MainWindowFixture.h"

#include "BrowserHost.h"
#include "DataModule.h"
#include "QueryRows.h"

#include <QTreeWidget>

bool MainWindowTest::start() {
    window = std::make_unique<TFrmMain>();
    window->resize(1200, 800);
    return window->FormCreate();
}

QVariant MainWindowTest::page(const QString& script) {
    return window->WebBrowser1->RunScript(script);
}

void MainWindowTest::sql(const QString& statement) {
    DataModule1->ADOConnection1.Execute(statement);
}

int MainWindowTest::sqlNumber(const QString& query) {
    const std::vector<int> numbers = QueryNumbers(DataModule1->ADOConnection1, query);
    return numbers.empty() ? -1 : numbers.front();
}

void MainWindowTest::clickNode(const QString& caption) {
    const auto found = window->TreeView1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    // ASSERT_EQ returns from this void method when it fails, so nothing is selected or clicked
    // when the caption is missing or repeated.
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    window->TreeView1->setCurrentItem(found[0]);
    window->TreeView1Click();
}
