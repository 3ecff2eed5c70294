#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The model counts time in the candidate's local calendar days: a review is on
// the same day as another when both fall on the same local date. Days are
// Julian day numbers.
namespace MemoryDays {

int DayOf(const QDate& date);
int DayOf(const QDateTime& localTime);
// The day of a stored time ("YYYY-MM-DD HH:MM:SS", or an older form such as
// "2010-2-16 15:40:29"); empty when the text holds no date.
std::optional<int> DayOfText(const QString& storedTime);
// "YYYY-MM-DD", as 记忆状态.到期日期 stores a due date.
QString DateText(int day);
// The same as UTF-8 bytes, made without a date format (a rebuild writes one
// per question).
QByteArray DateBytes(int day);

} // namespace MemoryDays
