/*
 * Answers each message box from the queued answers in order, recording every request. Once the
 * queue is empty, it answers Yes to Yes/No boxes and Ok to others.
 */
#include "ScriptedUi.h"

#include "ApplicationEnd.h"

ScriptedUi::ScriptedUi() {
    // Application-end state is reset both here and in the destructor, so it starts and ends clean
    // for each test.
    ResetApplicationEnd();
    SetMessageHandler([this](const MessageRequest& request) {
        shown_.append(request);
        if (!answers_.isEmpty())
            return answers_.takeFirst();
        return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    });
}

ScriptedUi::~ScriptedUi() {
    SetMessageHandler({});
    ResetApplicationEnd();
}

QStringList ScriptedUi::Texts() const {
    QStringList texts;
    for (const MessageRequest& r : shown_)
        texts << r.text;
    return texts;
}
