#pragma once

#include "ShownPaper.h"
#include "TestReport.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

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

// Stores a test of `paper` in the history, all or nothing: its row in 测试结果
// (saved at `savedAt`, to the second, with the request's PaperTitle and
// PaperKind), a row in 测试题目 for every entry of its ShiTiList, and the
// answers as given in 测试作答: the letters of its ShiTiList and the typed text
// of its TextAnswerList with its judgement. A mock exam stores the seconds it
// took (用时); other tests leave it empty. Every graded answer becomes a review
// of its question (复习记录) and moves its memory state, in the same
// transaction. Returns the test's number (编号). Runs on ADOQuery2.
qint64 StoreTest(const TTestTotals& totals, const TShownPaper& paper, const QDateTime& savedAt,
                 std::optional<int> secondsTaken = std::nullopt);
