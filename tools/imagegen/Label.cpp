#include "Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

qreal labelWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawLabel(QPainter& painter, const QString& text, const QRectF& box, bool centred,
               const LabelStyle& style) {
    // CJK ideographs fill the em box from about -0.12em to 0.88em around the
    // baseline, so this offset puts their visual centre on the box centre.
    const qreal em = style.font.pixelSize();
    const qreal baseline = std::round(box.center().y() + 0.38 * em);
    const qreal width = labelWidth(text, style.font);
    const qreal x = std::round(centred ? box.center().x() - width / 2 : box.left());

    painter.save();
    painter.setFont(style.font);
    if (style.shadow.alpha() > 0) {
        painter.setPen(style.shadow);
        painter.drawText(QPointF(x, baseline + 1), text);
    }
    painter.setPen(style.color);
    painter.drawText(QPointF(x, baseline), text);
    painter.restore();
}
