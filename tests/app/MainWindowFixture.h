#pragma once

#include "MainWindow.h"
#include "ProgramFixture.h"

#include <QVariant>
#include <memory>

// A started main window on a temporary program folder with the small bank.
class MainWindowTest : public ProgramTest {
protected:
    MainWindowTest() = default;
    // The same on a bank of the test's own.
    explicit MainWindowTest(const QMap<QString, QString>& bank)
        : ProgramTest(bank) {}

    // Starts the window; false when start-up failed.
    bool start();
    // Runs a statement of the shown page's script and returns its value.
    QVariant page(const QString& script);
    // Runs a statement on the open data file.
    static void sql(const QString& statement);
    // Reads one integer from the open data file; -1 when the query has no row.
    static int sqlNumber(const QString& query);
    // Clicks the tree node with this caption (selects it, then the click command).
    void clickNode(const QString& caption);

    std::unique_ptr<TFrmMain> window;
};
