#pragma once

#include "PaperState.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <QMap>
#include <gtest/gtest.h>

class TDataModule1;

// A test of the program as it starts: a temporary program folder with a real
// data file, which the program opens itself, and a scripted user at the
// message boxes. The data module the program opened is freed and the paper
// state the test found is put back when the test ends.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
        : ProgramTest(SmallBankFiles()) {}
    // The same on a bank of the test's own.
    explicit ProgramTest(const QMap<QString, QString>& bank);
    ~ProgramTest() override;
    ProgramTest(const ProgramTest&) = delete;
    ProgramTest& operator=(const ProgramTest&) = delete;

private:
    PaperStateGuard paper_; // first, so it is put back last
    TDataModule1* moduleBefore_;

protected:
    TestProgramFolder folder;
    ScriptedUi ui;
};
