#pragma once

#include "TikoraError.h"

// A question file that cannot be read at all (not what its name says, damaged,
// encrypted, empty, no question in it). The text is for the user; nothing has
// been written when it is raised.
class ImportError final : public TikoraError {
public:
    using TikoraError::TikoraError;
};
