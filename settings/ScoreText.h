#pragma once

#include <QString>
#include <optional>

// The score of a question type as the user sees it in an edit.
namespace ScoreText {

// The highest and lowest scores the arrows reach; a typed score may lie outside.
constexpr double Highest = 100;
constexpr double Lowest = 0;
// No score beyond this, either way: a sum of a paper's scores must stay finite.
constexpr double Limit = 10000;

// The number in a score text: a decimal number with a point, blanks around it
// allowed, e.g. "2", "0.5", "1.", "-3", "1e2". Empty when it is not a number
// or lies beyond ±Limit.
std::optional<double> Parse(const QString& text);

// The "0.0" form: at least one digit before the point and one after it.
QString Format(double score);

// A stored score as a row first shows it: the "0.0" form, or every digit the
// score needs where one decimal would change it (2.25 stays 2.25).
QString Show(double score);

// The text after one step of the arrows (`step` is 1 or -1), or empty when the
// text is not a number, or a step up would go above Highest, or a step down
// below Lowest.
std::optional<QString> Step(const QString& text, int step);

} // namespace ScoreText
