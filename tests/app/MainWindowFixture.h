#pragma once

#include "DataModule.h"
#include "MainWindow.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A started main window on a temporary program folder with the small bank.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() = default;
    // The same on a bank of the test's own.
    explicit MainWindowTest(const QMap<QString, QString>& bank)
        : folder(bank) {}

    void SetUp() override;
    void TearDown() override;

    // Starts the window; false when start-up failed.
    bool start();
    // Runs a statement of the shown page's script and returns its value.
    QVariant page(const QString& script);
    // Runs a statement on the open data file.
    void sql(const QString& statement);
    // Reads one integer from the open data file.
    int sqlNumber(const QString& query);
    // Clicks the tree node with this caption (selects it, then the click command).
    void clickNode(const QString& caption);

    TestProgramFolder folder;
    ScriptedUi ui;
    std::unique_ptr<TFrmMain> window;
};
