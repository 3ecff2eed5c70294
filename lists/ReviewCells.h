#pragma once

#include <QString>
#include <QStringList>

class TDbQuery;

// The texts of the review dialog's cells, read from the current row of a
// result set.

// A row of 测试结果: time, number of questions, right answers, total points,
// points earned, rate of points, time a mock exam took.
QStringList ReviewTestCells(const TDbQuery& test);
// A row of 小题 as the `position`-th question (from 1): number, text, type.
QStringList ReviewQuestionCells(int position, const TDbQuery& question);

// A stored time ("YYYY-MM-DD HH:MM:SS") as "YYYY-M-D H:MM:SS"; any other text
// is shown as it is stored.
QString ReviewTime(const QString& stored);
// Two decimals: 20 gives "20.00".
QString ReviewAmount(double value);
// A share as a percentage with two decimals: 0.75 gives "75.00％".
QString ReviewRate(double share);
// Stored seconds (用时) as "5分09秒"; empty for a test that was no timed exam.
QString ReviewTimeTaken(const QString& seconds);
// The visible text of a bank text (HTML fragment) on one line.
QString ReviewPlainText(const QString& html);
