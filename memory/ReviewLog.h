#pragma once

#include "MemoryModel.h"

#include <QDateTime>
#include <optional>
#include <vector>

class TDbConnection;

// Where a review came from, as 复习记录.来源 keeps it.
enum class ReviewSource { StoredTest, DailyPaper, PracticeAnswer };
QString SourceText(ReviewSource source);

// One graded answer: a review of its question.
struct Review {
    int question = 0; // 小题号
    QDateTime time;   // local time, kept to the second
    ReviewGrade grade = ReviewGrade::Good;
    ReviewSource source = ReviewSource::StoredTest;
    std::optional<qint64> test; // the stored test (测试结果.编号) it belongs to
};

// Appends the reviews to the log and brings the states of their questions up
// to date, with the bank's parameters and desired retention. A review dated
// before its question's last one has its question's state rebuilt from the
// log. Runs in the caller's write transaction, or in one of its own.
// Raises DbError.
void RecordReviews(TDbConnection& connection, const std::vector<Review>& reviews);
