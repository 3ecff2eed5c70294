#pragma once

#include <QColor>
#include <QFrame>

// A raised panel that shows a colour and reports a click on it.
class TColorSwatch final : public QFrame {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
};
