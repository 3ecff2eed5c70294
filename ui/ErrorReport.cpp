#include "ErrorReport.h"

#include "MessageBox.h"

void ReportError(const std::exception& error) {
    ShowMessage(QString::fromUtf8(error.what()), QStringLiteral("错误"), MsgIcon::Error);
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

bool TikoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    return false;
}
