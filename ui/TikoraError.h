#pragma once

#include <QString>
#include <stdexcept>

// The base of the program's own errors: a failure whose text is written for the
// user. The general error report and callers that only show the text catch this.
class TikoraError : public std::runtime_error {
public:
    explicit TikoraError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}

    const QString& Message() const { return message_; }

private:
    QString message_;
};
