#pragma once

#include <QApplication>
#include <exception>

// Shows an error that no handler caught: the action that raised it ends, the
// program goes on.
void ReportError(const std::exception& error);

// The application object: every event handler runs under the general error report.
class TikoraApplication final : public QApplication {
public:
    TikoraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
