#pragma once

#include <QLabel>

// One picture tile of the tile bar. `Tag` is the tile's index.
class TTileImage final : public QLabel {
    Q_OBJECT
public:
    TTileImage(int tag, QWidget* parent);
    int Tag;

signals:
    void mouseMoved(TTileImage* tile);
    void mouseLeft(TTileImage* tile);
    void clicked(TTileImage* tile);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
