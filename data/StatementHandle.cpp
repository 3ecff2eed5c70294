/*
 * Keeps one prepared statement and finalises it on destruction, on move assignment and before each
 * Receive. SQLite treats finalising a null pointer as a no-op, so empty or moved-from handles need
 * no check.
 */
#include "StatementHandle.h"

#include <sqlite3.h>

#include <utility>

TStatementHandle::~TStatementHandle() {
    sqlite3_finalize(handle_);
}

TStatementHandle::TStatementHandle(TStatementHandle&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

TStatementHandle& TStatementHandle::operator=(TStatementHandle&& other) noexcept {
    // The self check stops self-assignment from finalising the statement it would then keep.
    if (this != &other) {
        sqlite3_finalize(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

sqlite3_stmt** TStatementHandle::Receive() {
    sqlite3_finalize(std::exchange(handle_, nullptr));
    return &handle_;
}
