#pragma once

struct sqlite3_stmt;

// Owns one prepared statement and finalises it once, however the run ends.
// It moves but never copies: a copy would finalise the same statement twice.
class TStatementHandle final {
public:
    TStatementHandle() = default;
    ~TStatementHandle();
    TStatementHandle(const TStatementHandle&) = delete;
    TStatementHandle& operator=(const TStatementHandle&) = delete;
    TStatementHandle(TStatementHandle&& other) noexcept;
    TStatementHandle& operator=(TStatementHandle&& other) noexcept;

    sqlite3_stmt* Get() const { return handle_; }
    // Where sqlite3_prepare writes the new statement; finalises the old one first.
    sqlite3_stmt** Receive();

private:
    sqlite3_stmt* handle_ = nullptr;
};
