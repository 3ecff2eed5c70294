/*
 * Formats a count of seconds as Chinese duration text or as a clock face; negative counts are
 * shown as zero.
 */
#include "DurationText.h"

#include <algorithm>

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DurationText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    // Example: 3909 seconds gives 1 hour, 5 minutes and 9 seconds, since minutes are taken modulo
    // 60 after dividing by 60.
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1小时%2分%3秒").arg(hours).arg(twoDigits(minutes), twoDigits(rest));
    if (minutes > 0)
        return QStringLiteral("%1分%2秒").arg(minutes).arg(twoDigits(rest));
    return QStringLiteral("%1秒").arg(rest);
}

QString ClockText(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const QString minutesSeconds =
        twoDigits(seconds / 60 % 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    // Hours are padded to two digits but not capped, so 360000 seconds shows as "100:00:00".
    return hours > 0 ? twoDigits(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}
