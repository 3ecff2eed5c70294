#include "MainWindowFixture.h"

#include "BrowserHost.h"
#include "DbQuery.h"
#include "Global.h"

#include <QTreeWidget>

void MainWindowTest::SetUp() {
    SetProgramFolder(folder.Path());
}

void MainWindowTest::TearDown() {
    window.reset();
    delete DataModule1;
    DataModule1 = nullptr;
}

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
    TDbQuery q(DataModule1->ADOConnection1);
    q.AddLine(query);
    q.Open();
    return q.Eof() ? -1 : q.FieldAsInteger(q.FieldNames().value(0));
}

void MainWindowTest::clickNode(const QString& caption) {
    const auto found = window->TreeView1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    window->TreeView1->setCurrentItem(found[0]);
    window->TreeView1Click();
}
