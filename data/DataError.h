#pragma once

#include "TikoraError.h"

// An error of the data file or the database engine; its text is shown to the user.
class DbError final : public TikoraError {
public:
    using TikoraError::TikoraError;
};
