/*
 * A spin box for whole numbers that lets typed text leave the range and clamps it only on steps,
 * Enter and focus loss. validate limits the text, Value parses it, and every text change passes
 * through textChanged, which emits changed only when the parsed number differs from the last one
 * reported.
 */
#include "AppearanceNumberBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

TNumberBox::TNumberBox(int minimum, int maximum, int start, QWidget* parent)
    : QAbstractSpinBox(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , reported_(start) {
    lineEdit()->setText(QString::number(start));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TNumberBox::textChanged);
}

int TNumberBox::Value() const {
    bool ok = false;
    const int number = text().trimmed().toInt(&ok);
    return ok ? number : minimum_;
}

void TNumberBox::SetValue(int value) {
    lineEdit()->setText(QString::number(bounded(value)));
}

int TNumberBox::bounded(qint64 value) const {
    // Taking qint64 lets Value() plus one at the int maximum be formed before clamping, without
    // overflow.
    return int(std::clamp<qint64>(value, minimum_, maximum_));
}

void TNumberBox::textChanged() {
    const int number = Value();
    // Changing "5" to "05" keeps 5 and emits nothing.
    if (number == reported_)
        return;
    reported_ = number;
    emit changed(number);
}

QValidator::State TNumberBox::validate(QString& input, int&) const {
    // A sign and up to nine digits: any such text is a number or the minimum.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d{0,9}\\s*$"));
    // Nine digits stay below the int limit, so toInt cannot overflow; an empty text or a lone sign
    // fails to parse and reads as the minimum.
    return digits.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void TNumberBox::stepBy(int steps) {
    SetValue(bounded(qint64(Value()) + steps));
}

QAbstractSpinBox::StepEnabled TNumberBox::stepEnabled() const {
    const int now = Value();
    StepEnabled enabled = StepNone;
    if (bounded(qint64(now) + 1) != now)
        enabled |= StepUpEnabled;
    if (bounded(qint64(now) - 1) != now)
        enabled |= StepDownEnabled;
    return enabled;
}

void TNumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const int now = Value();
        if (bounded(now) != now)
            SetValue(now);
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TNumberBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    const int now = Value();
    if (bounded(now) != now)
        SetValue(now);
}
