/*
 * Toolbar buttons drawn as a picture that swaps to a hot variant under the mouse. SetPicture loads
 * the normal picture at once and drops the cached hot one; hotPicture loads the hot one the first
 * time it is needed, and leaveEvent puts the normal one back.
 */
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
    hot_ = QPixmap();
    // When the picture is changed while the mouse is over the button, the new hot picture shows at
    // once.
    setIcon(underMouse() ? hotPicture() : normal_);
}

// The hot picture is read when the mouse first comes: start-up reads only the
// pictures it shows.
const QPixmap& TPictureButton::hotPicture() {
    if (hot_.isNull())
        hot_ = LoadPicture(name_ + QStringLiteral("-hot.png"), pictureSize_);
    return hot_;
}

void TPictureButton::enterEvent(QEnterEvent* event) {
    setIcon(hotPicture());
    QToolButton::enterEvent(event);
}

void TPictureButton::leaveEvent(QEvent* event) {
    setIcon(normal_);
    QToolButton::leaveEvent(event);
}
