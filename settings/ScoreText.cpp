#include "ScoreText.h"

#include <QLocale>
#include <cmath>

namespace ScoreText {

std::optional<double> Parse(const QString& text) {
    // The C locale reads a point as the decimal separator whatever the
    // system's language; a thousands separator is not part of a score.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > Limit)
        return std::nullopt;
    return value;
}

QString Format(double score) {
    const QString text = QString::number(score, 'f', 1);
    // A score that rounds to zero from below reads "0.0", not "-0.0".
    return text == QStringLiteral("-0.0") ? QStringLiteral("0.0") : text;
}

QString Show(double score) {
    QString text = Format(score);
    if (Parse(text) == score)
        return text;
    return QLocale::c().toString(score, 'g', QLocale::FloatingPointShortest);
}

std::optional<QString> Step(const QString& text, int step) {
    const std::optional<double> score = Parse(text);
    if (!score)
        return std::nullopt;
    // Each arrow guards its own end only: down from a typed 250 still steps.
    const double next = *score + step;
    if ((step > 0 && next > Highest) || (step < 0 && next < Lowest))
        return std::nullopt;
    return Format(next);
}

} // namespace ScoreText
