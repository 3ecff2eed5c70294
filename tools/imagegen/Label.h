#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

struct LabelStyle {
    QFont font;
    QColor color;
    QColor shadow = Qt::transparent; // drawn one pixel lower, for light text on dark
};

// Draws one line of text vertically centred in `box`, either horizontally
// centred or starting at the box's left edge. The pen position and baseline
// are snapped to whole logical pixels so glyphs stay sharp at 1x.
void drawLabel(QPainter& painter, const QString& text, const QRectF& box, bool centred,
               const LabelStyle& style);

qreal labelWidth(const QString& text, const QFont& font);
