/*
 * Shows every message through a test-installed handler or a real QMessageBox. It maps the
 * program's icon and button enums onto Qt's, and maps the clicked button back to MsgResult. Marked
 * detail parts are split off, so the box shows only the main text and folds the rest away.
 */
#include "MessageBox.h"

#include "MessageDetails.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageHandler& handlerSlot() {
    static MessageHandler handler;
    return handler;
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return QMessageBox::NoIcon;
}

} // namespace

void SetMessageHandler(MessageHandler handler) {
    handlerSlot() = std::move(handler);
}

MsgResult ShowMessage(const QString& text, const QString& caption, MsgIcon icon,
                      MsgButtons buttons) {
    // The handler gets the raw text, with the detail markers still in it.
    if (handlerSlot())
        return handlerSlot()({text, caption, icon, buttons});

    // The engine's and the system's words go into the folded "详细信息" part.
    const MessageParts parts = SplitDetails(text);
    QMessageBox box(toQtIcon(icon), caption, parts.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (!parts.details.isEmpty())
        box.setDetailedText(parts.details);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result other than Yes, including closing the box, counts as No.
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgResult::Ok;
}
