#pragma once

#include <QWidget>

class QToolButton;

// An up/down arrow pair that belongs to no edit of its own: it only reports
// which arrow was pressed, and its owner decides what a step means.
class TScoreArrows final : public QWidget {
    Q_OBJECT
public:
    explicit TScoreArrows(QWidget* parent = nullptr);

    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;

signals:
    void up();
    void down();
};
