/*
 * Turns the program's own values into statement text: integer IN lists, single-quoted literals,
 * reals and stored timestamps, each formatted the same way wherever used.
 */
#include "StatementText.h"

#include "DataError.h"

#include <QStringList>

namespace StatementText {

QString InList(const std::vector<int>& numbers) {
    if (numbers.empty())
        throw DbError(QStringLiteral("语句错误：IN 列表为空。"));
    QStringList parts;
    parts.reserve(qsizetype(numbers.size()));
    for (const int n : numbers)
        parts.append(QString::number(n));
    return QStringLiteral("IN(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Quoted(const QString& text) {
    QString escaped = text;
    // Doubling each quote keeps the text one literal: it's becomes 'it''s'.
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString Real(double value) {
    // Fifteen significant digits with 'g': 0.1 gives 0.1 and 1e20 gives 1e+20, always with a
    // point.
    return QString::number(value, 'g', 15);
}

QString TimeText(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace StatementText
