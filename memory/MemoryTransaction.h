#pragma once

#include <functional>

class TDbConnection;

// Runs `change` inside the write transaction the caller has open, or in one
// of its own (committed when `change` returns, rolled back when it raises).
void InWriteTransaction(TDbConnection& connection, const std::function<void()>& change);
