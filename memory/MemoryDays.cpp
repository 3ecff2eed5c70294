#include "MemoryDays.h"

#include <QStringList>

namespace MemoryDays {

int DayOf(const QDate& date) {
    return int(date.toJulianDay());
}

int DayOf(const QDateTime& localTime) {
    return DayOf(localTime.toLocalTime().date());
}

std::optional<int> DayOfText(const QString& storedTime) {
    const QString datePart = storedTime.trimmed().section(u' ', 0, 0);
    const QStringList parts = datePart.split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {};
    const QDate date(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]));
    if (!ok[0] || !ok[1] || !ok[2] || !date.isValid())
        return std::nullopt;
    return DayOf(date);
}

QString DateText(int day) {
    return QDate::fromJulianDay(day).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace MemoryDays
