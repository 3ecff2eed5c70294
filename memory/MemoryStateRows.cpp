/*
 * Writes one 记忆状态 row through a reused prepared upsert, maps stored time bytes to day numbers with
 * a one-entry cache, and replays a question's graded reviews. Replay holds the memory before and
 * after the latest review. Start resets it, each Add advances it without an interval, and Memory
 * works out the interval only when asked.
 */
#include "MemoryStateRows.h"

#include "MemoryDays.h"
#include "PreparedStatement.h"

namespace MemoryStateRows {

void Write(TPreparedStatement& upsert, int question, const QuestionMemory& memory,
           QByteArrayView lastReview) {
    // Bindings follow the column order of UpsertSql, and the due date is stored as date text
    // rather than as a day count.
    upsert.Reset()
        .Bind(1, qint64(question))
        .BindReal(2, memory.difficulty)
        .BindReal(3, memory.stability)
        .Bind(4, QByteArray::fromRawData(lastReview.data(), lastReview.size()))
        .Bind(5, MemoryDays::DateBytes(memory.DueDay()))
        .Bind(6, qint64(memory.reviews))
        .Bind(7, qint64(memory.lapses));
    upsert.Run();
}

std::optional<int> DayReader::DayOf(QByteArrayView storedTime) {
    const qsizetype space = storedTime.indexOf(' ');
    const QByteArrayView date = space < 0 ? storedTime : storedTime.first(space);
    // Only a new date part is parsed again. Rows that share a date reuse the cached day, including
    // an empty result for an unreadable date.
    if (date != QByteArrayView(lastDate_)) {
        lastDate_ = date.toByteArray();
        lastDay_ = MemoryDays::DayOfText(QString::fromUtf8(lastDate_));
    }
    return lastDay_;
}

void Replay::Start(const std::optional<QuestionMemory>& memory) {
    before_.reset();
    memory_ = memory;
    scheduled_ = true;
}

void Replay::Add(int day, int grade) {
    if (grade < 1 || grade > 4)
        return;
    // before_ keeps the memory this review started from, which ScheduledInterval needs to order
    // the grades.
    before_ = memory_;
    memory_ = model_.Advance(before_, day, ReviewGrade(grade));
    grade_ = grade;
    scheduled_ = false;
}

std::optional<QuestionMemory> Replay::Memory() const {
    std::optional<QuestionMemory> memory = memory_;
    // After Start alone, the starting memory is returned with its own interval. After any Add, the
    // interval is recomputed on each call and never stored.
    if (memory && !scheduled_)
        memory->interval =
            model_.ScheduledInterval(before_, *memory, ReviewGrade(grade_), retention_);
    return memory;
}

} // namespace MemoryStateRows
