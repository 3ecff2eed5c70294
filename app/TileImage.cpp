/*
 * A picture label that reports the mouse entering, moving over and leaving it, and left-button
 * clicks, each signal carrying the tile itself.
 */
#include "TileImage.h"

#include <QMouseEvent>

TTileImage::TTileImage(int tag, QWidget* parent)
    : QLabel(parent)
    , Tag(tag) {
    // Tracking makes move events arrive without a button held down.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TTileImage::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(this);
    QLabel::mouseMoveEvent(event);
}

void TTileImage::enterEvent(QEnterEvent* event) {
    emit mouseMoved(this);
    QLabel::enterEvent(event);
}

void TTileImage::leaveEvent(QEvent* event) {
    emit mouseLeft(this);
    QLabel::leaveEvent(event);
}

void TTileImage::mouseReleaseEvent(QMouseEvent* event) {
    // The click counts only if the button is released inside the tile, so dragging off the tile
    // cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
    QLabel::mouseReleaseEvent(event);
}
