#pragma once

#include "TikoraError.h"

// A page or stylesheet that could not be built or written; its text is shown to the user.
class PageError final : public TikoraError {
public:
    using TikoraError::TikoraError;
};
