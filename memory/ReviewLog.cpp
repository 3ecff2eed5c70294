#include "ReviewLog.h"

#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStateRows.h"
#include "MemoryStates.h"
#include "MemoryTransaction.h"
#include "PreparedStatement.h"
#include "StatementText.h"

QString SourceText(ReviewSource source) {
    switch (source) {
    case ReviewSource::DailyPaper:
        return QStringLiteral("每日练习");
    case ReviewSource::PracticeAnswer:
        return QStringLiteral("逐题练习");
    case ReviewSource::StoredTest:
        break;
    }
    return QStringLiteral("测试");
}

namespace {

void insert(TPreparedStatement& statement, const Review& review, const QString& time) {
    statement.Reset()
        .Bind(1, qint64(review.question))
        .Bind(2, QStringView(time))
        .Bind(3, qint64(int(review.grade)))
        .Bind(4, QStringView(SourceText(review.source)))
        .Bind(5, review.test ? QVariant(*review.test) : QVariant());
    statement.Run();
}

class StateUpdate final {
public:
    explicit StateUpdate(TDbConnection& connection)
        : connection_(connection)
        , settings_(ReadMemorySettings(connection))
        , model_(settings_.Weights())
        , upsert_(connection, QString::fromUtf8(MemoryStateRows::UpsertSql)) {}

    void Add(const Review& review, const QString& time) {
        const std::optional<StoredMemory> before = ReadMemoryState(connection_, review.question);
        // Text order is time order for the stored form.
        if (before && time < before->lastReview) {
            RebuildMemoryState(connection_, review.question);
            return;
        }
        const QuestionMemory memory =
            model_.Review(before ? std::optional(before->memory) : std::nullopt,
                          MemoryDays::DayOf(review.time), review.grade, settings_.desiredRetention);
        MemoryStateRows::Write(upsert_, review.question, memory, time.toUtf8());
    }

private:
    TDbConnection& connection_;
    MemorySettings settings_;
    MemoryModel model_;
    TPreparedStatement upsert_;
};

} // namespace

void RecordReviews(TDbConnection& connection, const std::vector<Review>& reviews) {
    if (reviews.empty())
        return;
    InWriteTransaction(connection, [&] {
        // States must stand for the whole log before new reviews move them.
        CompleteMemoryStates(connection);
        TPreparedStatement log(
            connection, QStringLiteral("INSERT INTO 复习记录(小题号,复习时间,评分,来源,测试编号) "
                                       "VALUES(?,?,?,?,?)"));
        StateUpdate states(connection);
        for (const Review& review : reviews) {
            const QString time = StatementText::TimeText(review.time);
            insert(log, review, time);
            states.Add(review, time);
        }
    });
}
