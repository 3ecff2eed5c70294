/*
 * Builds an up and a down tool button, stacked with no margin or spacing, and forwards their
 * clicks as the up and down signals.
 */
#include "ScoreArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrow(QWidget* parent, Qt::ArrowType type) {
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    // Held down, an arrow goes on stepping, as a spin box's arrows do.
    button->setAutoRepeat(true);
    // Without focus, pressing an arrow does not take the focus from the score edit, so the edit's
    // check on leaving does not run.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

TScoreArrows::TScoreArrows(QWidget* parent)
    : QWidget(parent)
    , Up(arrow(this, Qt::UpArrow))
    , Down(arrow(this, Qt::DownArrow)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Up);
    layout->addWidget(Down);
    connect(Up, &QToolButton::clicked, this, &TScoreArrows::up);
    connect(Down, &QToolButton::clicked, this, &TScoreArrows::down);
}
