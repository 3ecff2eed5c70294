#include "PictureButton.h"

#include "Pictures.h"

TPictureButton::TPictureButton(const QSize& buttonSize, const QSize& pictureSize, QWidget* parent)
    : QToolButton(parent)
    , pictureSize_(pictureSize) {
    setFixedSize(buttonSize);
    setIconSize(pictureSize);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TPictureButton::SetPicture(const QString& name) {
    name_ = name;
    normal_ = LoadPicture(name + QStringLiteral(".png"), pictureSize_);
    hot_ = LoadPicture(name + QStringLiteral("-hot.png"), pictureSize_);
    setIcon(underMouse() ? hot_ : normal_);
}

void TPictureButton::enterEvent(QEnterEvent* event) {
    setIcon(hot_);
    QToolButton::enterEvent(event);
}

void TPictureButton::leaveEvent(QEvent* event) {
    setIcon(normal_);
    QToolButton::leaveEvent(event);
}
