#pragma once

#include <QString>
#include <stdexcept>

// A page or stylesheet that could not be built or written; its text is shown to the user.
class PageError final : public std::runtime_error {
public:
    explicit PageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
