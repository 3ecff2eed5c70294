#include "MemoryStateRows.h"

#include "MemoryDays.h"
#include "PreparedStatement.h"

namespace MemoryStateRows {

void Write(TPreparedStatement& upsert, int question, const QuestionMemory& memory,
           QByteArrayView lastReview) {
    upsert.Reset()
        .Bind(1, qint64(question))
        .Bind(2, QVariant(memory.difficulty))
        .Bind(3, QVariant(memory.stability))
        .Bind(4, lastReview.toByteArray())
        .Bind(5, MemoryDays::DateText(memory.DueDay()).toUtf8())
        .Bind(6, qint64(memory.reviews))
        .Bind(7, qint64(memory.lapses));
    upsert.Run();
}

std::optional<int> DayReader::DayOf(QByteArrayView storedTime) {
    const qsizetype space = storedTime.indexOf(' ');
    const QByteArrayView date = space < 0 ? storedTime : storedTime.first(space);
    if (date != QByteArrayView(lastDate_)) {
        lastDate_ = date.toByteArray();
        lastDay_ = MemoryDays::DayOfText(QString::fromUtf8(lastDate_));
    }
    return lastDay_;
}

void Apply(const MemoryModel& model, double retention, std::optional<QuestionMemory>& memory,
           int day, int grade) {
    if (grade < 1 || grade > 4)
        return;
    memory = model.Review(memory, day, ReviewGrade(grade), retention);
}

} // namespace MemoryStateRows
