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

// One review of the log applied to what came before it; a grade outside 1 to
// 4 is passed over.
void Apply(const MemoryModel& model, double retention, std::optional<QuestionMemory>& memory,
           int day, int grade);

} // namespace MemoryStateRows
