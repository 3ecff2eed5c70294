#include "ErrorReport.h"

#include "MessageBox.h"
#include "MessageDetails.h"
#include "TikoraError.h"

void ReportError(const std::exception& error) {
    const auto* own = dynamic_cast<const TikoraError*>(&error);
    // A library's own words (English) go into the folded details part.
    ShowMessage(own ? own->Message()
                    : QStringLiteral("程序遇到了意外的错误，这次操作没有完成。") +
                          DetailsPart(QString::fromUtf8(error.what())),
                QStringLiteral("错误"), MsgIcon::Error);
}

void RunReportingErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

TikoraApplication::TikoraApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

// The program's own errors carry a text for the user; anything else from the
// libraries is shown as well, so that no handler's failure ends the program.
bool TikoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TikoraError& error) {
        ReportError(error);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    return false;
}
