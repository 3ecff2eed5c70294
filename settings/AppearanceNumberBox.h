#pragma once

#include <QAbstractSpinBox>

// A number box with up and down arrows for a whole number in a range. It holds
// the number typed into it even outside the range; text that is not a number
// counts as the minimum. The number is brought into the range when the box
// loses the focus, on Enter and by every step of its arrows. Any change of the number,
// typed or stepped, is reported by `changed`.
class TNumberBox final : public QAbstractSpinBox {
    Q_OBJECT
public:
    TNumberBox(int minimum, int maximum, int start, QWidget* parent = nullptr);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // The number the box holds now.
    int Value() const;
    // Shows `value`, brought into the range.
    void SetValue(int value);
    // One step of the arrows or the arrow keys, from the number brought into range.
    void stepBy(int steps) override;

signals:
    void changed(int value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    // Enter confirms the dialog: the number is brought into the range first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int bounded(qint64 value) const;
    void textChanged();

    int minimum_;
    int maximum_;
    int reported_;
};
