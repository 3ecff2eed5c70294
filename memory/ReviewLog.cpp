/*
 * Appends graded answers to 复习记录 and moves each question's row in 记忆状态 forward with the bank's
 * model and desired retention. RecordReviews does this inside one write transaction: it first
 * completes the states, then for each review inserts the log row and hands the review to
 * StateUpdate. StateUpdate reads the question's current state, applies the model for the review's
 * day and upserts the result. A review older than the question's last recorded one is not applied
 * on top; that question's state is rebuilt from the log instead.
 */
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
    // StoredTest falls through to the text after the switch, which is also what any value outside
    // the enumerators gets.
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
        , upsert_(connection, QString::fromUtf8(MemoryStateRows::UpsertSql))
        , read_(connection,
                QStringLiteral("SELECT 难度,稳定性,上次复习,复习次数,遗忘次数 FROM 记忆状态 "
                               "WHERE 小题号=?")) {}

    void Add(const Review& review, const QString& time) {
        read_.Reset().Bind(1, qint64(review.question));
        // With no state row this is the question's first review, and the model starts from an
        // empty state.
        std::optional<QuestionMemory> before;
        if (read_.Step()) {
            const QString last = read_.Text(2);
            // Text order is time order for the stored form.
            if (time < last) {
                // Resetting releases the pending row of the read before the rebuild runs on the
                // same connection.
                read_.Reset();
                RebuildMemoryState(connection_, review.question);
                return;
            }
            before = memoryOf(read_, last);
        }
        read_.Reset();
        const QuestionMemory memory = model_.Review(before, MemoryDays::DayOf(review.time),
                                                    review.grade, settings_.desiredRetention);
        MemoryStateRows::Write(upsert_, review.question, memory, time.toUtf8());
    }

private:
    // The interval is not read: a review's own interval never depends on it.
    static QuestionMemory memoryOf(const TPreparedStatement& row, const QString& last) {
        QuestionMemory m;
        m.difficulty = row.Real(0);
        m.stability = row.Real(1);
        // An unreadable stored time gives day 0.
        m.lastDay = MemoryDays::DayOfText(last).value_or(0);
        m.reviews = int(row.Integer(3));
        m.lapses = int(row.Integer(4));
        return m;
    }

    TDbConnection& connection_;
    MemorySettings settings_;
    MemoryModel model_;
    TPreparedStatement upsert_;
    TPreparedStatement read_;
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
            // The log row goes in before the state update, so a rebuild from the log already
            // includes this review.
            insert(log, review, time);
            states.Add(review, time);
        }
    });
}
