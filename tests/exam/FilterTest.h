#pragma once

#include "BankFixture.h"
#include "PaperList.h"

#include <QMap>
#include <QStringList>
#include <vector>

// The bank of the filter tests. Chapter 11 holds the paper of 20 questions:
//   1-8 单选题, 9-12 多选题, a group of three 综合题 (13-15, led by 13),
//   16-18 填空题, 19-20 主观题.
// Chapter 21 holds two more 单选题 (21, 22) that are never on the paper.
// 类型说明 lists 单选题, 多选题, 综合题, 填空题, 主观题, in that order.
QMap<QString, QString> FilterBank();

// The question types of the bank, in the order of 类型说明.
QStringList FilterTypes();

// The numbers from..to, ascending.
std::vector<int> Numbers(int from, int to);
// `numbers` ascending: the filter keeps the order the engine returns.
std::vector<int> Sorted(std::vector<int> numbers);
// `a` followed by `b`.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b);

// A data module on a temporary program folder with the filter bank; it is the
// program's DataModule1 while the test runs, with no paper.
class FilterTest : public BankTest {
protected:
    void SetUp() override;
};
