#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// A colour number: red + green * 256 + blue * 65536.
using ColorNumber = quint32;

// "#RRGGBB" with upper-case hexadecimal digits, e.g. "#C8EDCC".
QString ColorToHtml(const QColor& color);
QString ColorToHtml(ColorNumber color);

// The colour number of a text such as "#C8EDCC", "C8EDCC" or "#c8edcc": every
// "#", every run of three spaces (counted from the left) and every double
// quotation mark is removed, then characters 1-2, 3-4 and 5-6 are read as red,
// green and blue. A pair that is missing or not hexadecimal counts as 0.
ColorNumber HtmlToColor(const QString& text);

QColor ColorFromNumber(ColorNumber color);
ColorNumber ColorNumberOf(const QColor& color);
