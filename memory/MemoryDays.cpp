/*
 * Converts between calendar dates, stored time text and the model's integer day numbers, and
 * formats a day back as YYYY-MM-DD text. DateText goes through DateBytes, which writes the digits
 * itself for years 1 to 9999 and uses QDate formatting for any other year.
 */
#include "MemoryDays.h"

#include <QStringList>

namespace MemoryDays {

int DayOf(const QDate& date) {
    return int(date.toJulianDay());
}

int DayOf(const QDateTime& localTime) {
    // The time is converted to local time first, so a UTC timestamp lands on the candidate's local
    // date.
    return DayOf(localTime.toLocalTime().date());
}

std::optional<int> DayOfText(const QString& storedTime) {
    // Only the text before the first space is read, and each dash-separated part goes through
    // toInt, so unpadded months and days parse too.
    const QString datePart = storedTime.trimmed().section(u' ', 0, 0);
    const QStringList parts = datePart.split(u'-');
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3] = {};
    const QDate date(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]));
    // Rejects parts that are not numbers, and impossible dates such as month 13.
    if (!ok[0] || !ok[1] || !ok[2] || !date.isValid())
        return std::nullopt;
    return DayOf(date);
}

QString DateText(int day) {
    return QString::fromLatin1(DateBytes(day));
}

QByteArray DateBytes(int day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    QDate::fromJulianDay(day).getDate(&year, &month, &dayOfMonth);
    // The fixed-width writer below needs a positive year of at most four digits.
    if (year < 1 || year > 9999)
        return QDate::fromJulianDay(day).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    char text[10];
    const auto digits = [&](int value, int at, int count) {
        // Writes `count` digits from right to left and pads with zeros, so month 3 written at
        // offset 5 becomes "03".
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    digits(year, 0, 4);
    text[4] = '-';
    digits(month, 5, 2);
    text[7] = '-';
    digits(dayOfMonth, 8, 2);
    return QByteArray(text, 10);
}

} // namespace MemoryDays
