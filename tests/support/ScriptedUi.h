#pragma once

#include "MessageBox.h"

#include <QList>

// Stands in for the user at every message box while it lives: answers from a
// script (Yes by default) and records what was shown.
class ScriptedUi final {
public:
    ScriptedUi();
    ~ScriptedUi();

    void Answer(MsgResult result) { answers_.append(result); }
    const QList<MessageRequest>& Shown() const { return shown_; }
    QStringList Texts() const;

private:
    QList<MsgResult> answers_;
    QList<MessageRequest> shown_;
};
