#pragma once

#include "TestReport.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class TShiTi;

// Storing a test failed; nothing of it was kept.
class TestHistoryError final : public std::runtime_error {
public:
    // The row that failed: the test's own row or one of its question rows.
    enum class Part { Test, Questions };

    TestHistoryError(Part part, const std::string& message)
        : std::runtime_error(message)
        , part_(part) {}
    Part Failed() const { return part_; }

private:
    Part part_;
};

// Stores a test in the history: its row in 测试结果 (saved at `savedAt`, to the
// second) and a row in 测试题目 for every entry of `questions`, all or nothing.
// A mock exam stores the seconds it took (用时); other tests leave it empty.
// Returns the test's number (编号). Runs on ADOQuery2.
qint64 StoreTest(const TTestTotals& totals, const std::vector<std::unique_ptr<TShiTi>>& questions,
                 const QDateTime& savedAt, std::optional<int> secondsTaken = std::nullopt);
