#pragma once

#include "BankFixture.h"
#include "PaperList.h"

#include <QMap>
#include <QStringList>
#include <vector>

// The bank of the mock exam tests. Sources (属性 0) 科目一 to 科目四 under the
// root; questions are drawn from the sections two levels below a source.
//   科目一: chapter 11 holds one 单选题 (number 1, never drawn: not a section);
//           section 111 holds 50 单选题 (2-51), 4 多选题 (52-55) and a group of
//           three 综合题 (56-58, led by 56); section 112 holds 2 填空题 (59, 60).
//   科目二: section 211 holds 3 单选题 (61-63), a 主观题 (64) and a group of
//           two 综合题 (65, 66, led by 65).
//   科目三: chapter 31 holds a 单选题 (67) and no section.
//   科目四: section 411 is empty.
// With `sources` false no category is marked as a source.
QMap<QString, QString> MockBank(bool sources = true);

// The question types of the bank, in the order of 类型说明.
QStringList MockTypes();

// A data module on a temporary program folder with the mock exam bank; it is
// the program's DataModule1 while the test runs, with no paper.
class MockExamTest : public BankTest {
protected:
    void SetUp() override;

    // The questions a paper may take from these categories: lone questions and
    // group leads, ascending.
    std::vector<int> leadsIn(const QString& categories, const QString& type = {});
};
