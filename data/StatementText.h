#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// Pieces of statement text built from the program's own values (numbers and
// names read from the database or from its own constants). Values from the user
// or from page script are bound as parameters instead.
namespace StatementText {

// "IN(" the numbers separated by "," ")"; an empty list raises DbError.
QString InList(const std::vector<int>& numbers);
// A literal in single quotes, inner quotes doubled.
QString Quoted(const QString& text);
// A real number with a point as decimal separator.
QString Real(double value);
// The stored form of a point in time: "YYYY-MM-DD HH:MM:SS", local time.
QString TimeText(const QDateTime& time);

} // namespace StatementText
