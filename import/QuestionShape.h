#pragma once

#include "ParsedQuestion.h"

// The six types of the shipped bank by the names their files use.
namespace ImportTypes {
inline const QString Single = QStringLiteral("单选题");
inline const QString Multiple = QStringLiteral("多选题");
inline const QString TrueFalse = QStringLiteral("判断题");
inline const QString FillIn = QStringLiteral("填空题");
inline const QString Subjective = QStringLiteral("主观题");
} // namespace ImportTypes

// A stated type as the bank names it: "单选", "单项选择题", "单选题" are 单选题, and
// so on for the five types above ("简答题", "问答题" are 主观题); any other name
// is kept as written, trimmed.
QString CanonicalTypeName(const QString& stated);

// Makes a question as read into one the bank can take, or refuses it:
// - the key in its form (letters "ABD"; a true/false word; blanks kept as written);
// - a type from the shape where none was stated: options and one letter are
//   单选题, several letters 多选题, a true/false key without options 判断题 with
//   the options 正确 and 错误, no options and short keys 填空题, otherwise 主观题;
// - the checks of its key and options, each problem with the question's place.
// A refusing problem sets `refused`; others go into `doubts`. Every problem is
// also appended to `problems`.
void CompleteQuestion(ParsedQuestion& question, std::vector<ImportProblem>& problems);

// Whether a question of this completed form shows options, and as check boxes.
bool TakesOptions(const ParsedQuestion& question);
bool TakesSeveralLetters(const ParsedQuestion& question);
