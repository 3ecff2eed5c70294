#include "ScoreEdit.h"

#include "Beep.h"
#include "ScoreText.h"

#include <QFocusEvent>

TScoreEdit::TScoreEdit(QWidget* parent)
    : QLineEdit(parent) {}

void TScoreEdit::SetScore(const QString& text) {
    lastValid_ = text;
    setText(text);
}

bool TScoreEdit::Check() {
    if (ScoreText::Parse(text())) {
        lastValid_ = text();
        return true;
    }
    Beep();
    setText(lastValid_);
    return false;
}

void TScoreEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu is no end of the edit.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}
