#pragma once

#include "MemoryModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class TDbConnection;
class TPreparedStatement;

// The rows of 记忆状态 and the replay of 复习记录 that both the rebuild and
// the recording of new reviews use.
namespace MemoryStateRows {

// 记忆状态 in column order.
const char* const UpsertSql =
    "INSERT OR REPLACE INTO 记忆状态(小题号,难度,稳定性,上次复习,到期日期,"
    "复习次数,遗忘次数) VALUES(?,?,?,?,?,?,?)";

void Write(TPreparedStatement& upsert, int question, const QuestionMemory& memory,
           QByteArrayView lastReview);

// The day of a stored time read as bytes; the last one is remembered, since
// the rows of one day come together.
class DayReader final {
public:
    std::optional<int> DayOf(QByteArrayView storedTime);

private:
    QByteArray lastDate_;
    std::optional<int> lastDay_;
};

// A question's reviews replayed one by one; the interval is worked out only
// for the last one, when the memory is taken.
class Replay final {
public:
    Replay(const MemoryModel& model, double retention)
        : model_(model)
        , retention_(retention) {}

    // Starts from a stored memory, or from none.
    void Start(const std::optional<QuestionMemory>& memory);
    // A grade outside 1 to 4 is passed over.
    void Add(int day, int grade);
    // The memory after the last review with its interval; empty when there was none.
    std::optional<QuestionMemory> Memory() const;

private:
    const MemoryModel& model_;
    double retention_;
    std::optional<QuestionMemory> before_;
    std::optional<QuestionMemory> memory_;
    int grade_ = 0;
    bool scheduled_ = true; // memory_ came with its interval
};

} // namespace MemoryStateRows
