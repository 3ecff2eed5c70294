#pragma once

#include <QHash>
#include <QString>
#include <vector>

// What the test history says about single questions: every stored outcome in
// the order the tests were stored, and the answers as given.
//
// An outcome is a choice question's 回答正确 in 测试题目, or the judgement of a
// fill-in or subjective question in 测试作答 (not judged: no outcome).

// The outcomes of one question and what they make of it.
struct TMastery {
    int wrong = 0;       // outcomes that were wrong
    int rightStreak = 0; // right outcomes after the last wrong one
    bool mastered = false;
};
// Right three times in a row after the last mistake: "已掌握".
constexpr int MasteryStreak = 3;
TMastery MasteryOf(const std::vector<bool>& outcomes);

// A question answered wrong at least once.
struct TWrongQuestion {
    int XiaoTiHao = 0;
    QString text;        // 题目内容, as stored (markup)
    QString type;        // 题目类型
    int chapter = 0;     // 编号 of its chapter (the category two levels below the top)
    QString chapterName; // 名称 of that chapter
    QString lastWrong;   // 测试时间 of the last test that had it wrong
    TMastery mastery;
};

// Every question ever answered wrong that is still in the bank, by 小题号.
// Runs on ADOQuery2; raises DbError.
std::vector<TWrongQuestion> ReadWrongQuestions();

// The last answer given to each of these questions over all stored tests.
QHash<int, QString> LatestAnswers(const std::vector<int>& numbers);
// The answers given in one stored test (none for a test stored before answers were kept).
QHash<int, QString> AnswersOfTest(int test);
