/*
 * Shows a colour as a raised frame's filled background and emits clicked on a left-button release
 * inside it; SetColor keeps the colour for Color and paints it.
 */
#include "AppearanceSwatch.h"

#include <QMouseEvent>
#include <QPalette>

TColorSwatch::TColorSwatch(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

void TColorSwatch::SetColor(const QColor& color) {
    color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the frame before release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
