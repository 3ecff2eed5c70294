#include "ErrorReport.h"

#include "MessageBox.h"
#include "TikoraError.h"

void ReportError(const std::exception& error) {
    const auto* own = dynamic_cast<const TikoraError*>(&error);
    ShowMessage(own ? own->Message() : QString::fromUtf8(error.what()), QStringLiteral("错误"),
                MsgIcon::Error);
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
