#pragma once

// A set of questions to add to the small bank (TestBank.h), as a bank text
// file on disk, and the fixture of the tests that add it.

#include "BankModel.h"
#include "DbConnection.h"
#include "TestBank.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The set's file name, as its places name it.
extern const QString SetFile;
// A chapter and a section below 科目一, a question of the type the set brings
// (TrueOrFalse), a group, and a question in a chapter of the file; each line
// is numbered in QuestionSetFiles.cpp.
extern const QString SetText;

// "SetFile:line: message".
QString SetPlace(int line, const QString& message);

// 判断题, a type the small bank lacks.
BankType TrueOrFalse();

// The small bank's data file, open, and set files written to disk and read.
class QuestionSetTest : public ::testing::Test {
protected:
    QuestionSetTest();

    QuestionSet Read(const QString& text, const QString& name = SetFile);
    // The set with the type it needs.
    QuestionSet ReadWithType(const QString& text = SetText);

    QStringList Rows(const QString& sql);
    QString Count(const QString& table);

    TestProgramFolder folder_;
    TDbConnection connection_;
    QTemporaryDir files_;
};
