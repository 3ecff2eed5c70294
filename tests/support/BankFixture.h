#pragma once

#include "DataModule.h"
#include "PaperState.h"
#include "TestBank.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TBrowserHost;

// A test on a real data file: useBank compiles a bank into a temporary program
// folder, connects a data module to it and makes both the program's. The paper
// state the test found is put back when it ends.
class BankTest : public ::testing::Test {
protected:
    // Replaces the data file with one compiled from `bank`.
    void useBank(const QMap<QString, QString>& bank = SmallBankFiles());
    // Runs a statement on the test's data file.
    void sql(const QString& statement) const;
    // The first column of every row, in the order returned.
    std::vector<int> numbers(const QString& query) const;
    // Every row, its columns joined by "|".
    QStringList rows(const QString& query) const;
    // Builds the paper of these questions under `title` as a catalogue node's
    // paper (page mode 1) and shows it in `browser`.
    static void showPaper(TBrowserHost& browser, const std::vector<int>& numbers,
                          const QString& title);

private:
    PaperStateGuard paper_; // before the module, so it is put back after the module ends

protected:
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDataModule1> module;
};
