#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDbQuery;

// What the mock exam dialog offers, read from the database when it opens.

// A category offered as a box: its number and its name, the box's caption.
struct MockCategory {
    int number = 0; // 编号
    QString name;   // 名称
};

struct MockExamChoices {
    std::vector<MockCategory> sources;  // categories whose 属性 is '0'
    std::vector<MockCategory> subjects; // categories one level below the root
    QStringList types;                  // 题目类型 of every row of 类型说明, in table order
    int examMinutes = 0; // the time limit offered: 考试时长 of 系统参数, 0 none
};

// The longest time limit the dialog offers, in minutes.
constexpr int LongestExamMinutes = 600;

// Reads the choices in the order the rows come; raises DbError.
MockExamChoices LoadMockExamChoices(TDbQuery& query);
