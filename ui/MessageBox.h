#pragma once

#include <QString>
#include <functional>

// Every message box of the program goes through ShowMessage, so that tests can
// answer them from a script and read back what the user would have seen.

enum class MsgIcon { Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString caption;
    MsgIcon icon;
    MsgButtons buttons;
};

MsgResult ShowMessage(const QString& text, const QString& caption, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok);

// Replaces the real message box; an empty handler restores it.
using MessageHandler = std::function<MsgResult(const MessageRequest&)>;
void SetMessageHandler(MessageHandler handler);
