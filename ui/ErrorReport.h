#pragma once

#include <QApplication>
#include <exception>
#include <functional>

// Shows an error that no handler caught: the action that raised it ends, the
// program goes on.
void ReportError(const std::exception& error);

// Runs one step of work outside the event loop (start-up), under the same
// report: an exception it raises is shown, and the caller goes on.
void RunReportingErrors(const std::function<void()>& step);

// The application object: every event handler runs under the general error report.
class TikoraApplication final : public QApplication {
public:
    TikoraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
