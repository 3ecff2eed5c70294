#pragma once

#include "TikoraError.h"

// A browser operation that failed: a page that did not load, a script statement
// the page could not run, a failed print.
class BrowserError final : public TikoraError {
public:
    using TikoraError::TikoraError;
};
