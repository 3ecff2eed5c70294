#pragma once

#include <QString>

// A message's own text and the engine's or the system's words behind it. The
// program writes those words into a message as "（详细信息：…）"; the message
// box shows the Chinese text and keeps them in its folded "详细信息" part, for
// whoever needs them, instead of English in the middle of a sentence.
struct MessageParts {
    QString text;
    QString details; // one line per part found, empty when there is none
};

MessageParts SplitDetails(const QString& message);

// The marked form of `details`, to append to a message.
QString DetailsPart(const QString& details);
