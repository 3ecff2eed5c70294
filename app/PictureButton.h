#pragma once

#include <QPixmap>
#include <QToolButton>

// A toolbar button that is only a picture: the label is drawn into it. Under
// the mouse it shows its hot picture.
class TPictureButton final : public QToolButton {
    Q_OBJECT
public:
    TPictureButton(const QSize& buttonSize, const QSize& pictureSize, QWidget* parent);

    // Sets the pictures by name: NAME.png and NAME-hot.png of the resources.
    void SetPicture(const QString& name);
    QString Picture() const { return name_; }

    int Tag = 0;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QPixmap& hotPicture();

    QSize pictureSize_;
    QString name_;
    QPixmap normal_;
    QPixmap hot_;
};
