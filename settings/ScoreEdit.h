#pragma once

#include <QLineEdit>

// The edit of one score row. Typing is free, so a field can be emptied to
// type a new value; the text is checked only when the edit loses the focus to
// another control of the dialog and when the owner asks (on "确定").
class TScoreEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit TScoreEdit(QWidget* parent = nullptr);

    // Shows `text`, a valid score, and keeps it as the row's last valid value.
    void SetScore(const QString& text);
    // A number is kept as the last valid value; any other text beeps and goes
    // back to the last valid value. False when the text went back.
    bool Check();

signals:
    // The focus went to another control of the same window.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString lastValid_;
};
