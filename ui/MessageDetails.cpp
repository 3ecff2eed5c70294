/*
 * Separates marked detail parts from a message and builds such parts. SplitDetails finds each
 * opening marker and its matching full-width closing bracket. It collects the enclosed words as
 * details and joins the surrounding pieces into the text.
 */
#include "MessageDetails.h"

#include <QStringList>

namespace {

const QString Opening = QStringLiteral("（详细信息：");

// The index just past the closing bracket of the part that opens at `at`;
// brackets inside the details nest.
qsizetype partEnd(const QString& message, qsizetype at) {
    int depth = 0;
    for (qsizetype i = at; i < message.size(); ++i) {
        if (message[i] == u'（')
            ++depth;
        else if (message[i] == u'）' && --depth == 0)
            return i + 1;
    }
    // Returned when the brackets never balance; SplitDetails then keeps the rest of the message as
    // text.
    return -1;
}

} // namespace

MessageParts SplitDetails(const QString& message) {
    MessageParts parts;
    QStringList details;
    qsizetype from = 0;
    for (qsizetype at = message.indexOf(Opening); at >= 0; at = message.indexOf(Opening, from)) {
        const qsizetype end = partEnd(message, at);
        if (end < 0)
            break;
        parts.text += message.mid(from, at - from);
        // Example: "甲（详细信息：x（y））乙" gives the text "甲乙" and the details "x（y）".
        details << message.mid(at + Opening.size(), end - 1 - at - Opening.size());
        from = end;
    }
    parts.text += message.mid(from);
    parts.details = details.join(u'\n');
    return parts;
}

QString DetailsPart(const QString& details) {
    return details.isEmpty() ? QString() : Opening + details + u'）';
}
