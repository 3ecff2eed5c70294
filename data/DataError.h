#pragma once

#include <QString>
#include <stdexcept>

// An error of the data file or the database engine; its text is shown to the user.
class DbError final : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};
