#pragma once

#include <QString>
#include <stdexcept>

// A browser operation that failed: a page that did not load, a script statement
// the page could not run, a failed print.
class BrowserError final : public std::runtime_error {
public:
    explicit BrowserError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
