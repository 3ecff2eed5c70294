/*
 * Reads 记忆状态 rows back into memories and rebuilds them from 复习记录. A rebuild deletes the affected
 * states, then replays the log sorted by question, time and 编号. Each review is fed to a Replay,
 * and a question's state is written when the next question begins and once more at the end. Day
 * numbers come from the stored time text; due dates are stored as dates and turned back into
 * intervals when read.
 */
#include "MemoryStates.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStateRows.h"
#include "MemoryTransaction.h"
#include "PreparedStatement.h"

#include <algorithm>

namespace {

const QString StateColumns =
    QStringLiteral("SELECT 小题号,难度,稳定性,上次复习,到期日期,复习次数,遗忘次数 FROM 记忆状态");

StoredMemory storedOf(const TDbQuery& query) {
    StoredMemory stored;
    stored.question = query.FieldAsInteger(QStringLiteral("小题号"));
    stored.lastReview = query.FieldAsString(QStringLiteral("上次复习"));
    QuestionMemory& m = stored.memory;
    m.difficulty = query.FieldAsFloat(QStringLiteral("难度"));
    m.stability = query.FieldAsFloat(QStringLiteral("稳定性"));
    // An unreadable last review gives day 0, and an unreadable due date gives interval 0 below, so
    // DueDay then falls back to lastDay.
    m.lastDay = MemoryDays::DayOfText(stored.lastReview).value_or(0);
    const auto due = MemoryDays::DayOfText(query.FieldAsString(QStringLiteral("到期日期")));
    // A due date two days after the last review gives an interval of 2.
    m.interval = due ? *due - m.lastDay : 0;
    m.reviews = query.FieldAsInteger(QStringLiteral("复习次数"));
    m.lapses = query.FieldAsInteger(QStringLiteral("遗忘次数"));
    return stored;
}

bool hasRows(TDbConnection& connection, const QString& table) {
    TPreparedStatement statement(connection,
                                 QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1)").arg(table));
    // EXISTS yields a single row holding 1 or 0.
    return statement.Step() && statement.Integer(0) != 0;
}

// Walks the reviews of `where` in question and time order and writes each
// question's state when its last review is read.
int replayLog(TDbConnection& connection, const QString& where, qint64 question) {
    // Settings are read on each call, so the replay uses the retention and parameters stored at
    // that moment.
    const MemorySettings settings = ReadMemorySettings(connection);
    const MemoryModel model(settings.Weights());
    TPreparedStatement reviews(connection,
                               QStringLiteral("SELECT 小题号,复习时间,评分 FROM 复习记录 ") +
                                   where + QStringLiteral(" ORDER BY 小题号,复习时间,编号"));
    // Only the one-question form has a placeholder, and it is bound only when a question number is
    // given.
    if (question >= 0)
        reviews.Bind(1, question);
    TPreparedStatement upsert(connection, QString::fromUtf8(MemoryStateRows::UpsertSql));
    MemoryStateRows::DayReader days;
    MemoryStateRows::Replay replay(model, settings.desiredRetention);
    // When the first row's question is not 0, it triggers finish on an empty replay, which writes
    // nothing.
    int current = 0;
    int written = 0;
    QByteArray lastReview;
    auto finish = [&] {
        if (const auto memory = replay.Memory()) {
            MemoryStateRows::Write(upsert, current, *memory, lastReview);
            ++written;
        }
        // Resetting to no memory makes each question replay from its first logged review.
        replay.Start(std::nullopt);
    };
    while (reviews.Step()) {
        const int number = int(reviews.Integer(0));
        if (number != current)
            finish();
        current = number;
        const auto day = days.DayOf(reviews.Utf8(1));
        // A row whose time has no readable date is skipped, but it does not end the question, and
        // it does not become lastReview.
        if (!day)
            continue;
        // Add drops grades outside 1 to 4, but the row's time still becomes lastReview below.
        replay.Add(*day, int(reviews.Integer(2)));
        // Copied into the same buffer each time: no allocation per row.
        const QByteArrayView time = reviews.Utf8(1);
        lastReview.resize(time.size());
        std::copy(time.begin(), time.end(), lastReview.begin());
    }
    // The last question has no following row to trigger its write.
    finish();
    return written;
}

} // namespace

std::vector<StoredMemory> ReadMemoryStates(TDbConnection& connection) {
    TDbQuery query(connection);
    query.OpenLines({StateColumns + QStringLiteral(" ORDER BY 小题号")});
    std::vector<StoredMemory> states;
    states.reserve(size_t(query.RecordCount()));
    for (; !query.Eof(); query.Next())
        states.push_back(storedOf(query));
    return states;
}

std::optional<StoredMemory> ReadMemoryState(TDbConnection& connection, int question) {
    TDbQuery query(connection);
    query.OpenLines({StateColumns + QStringLiteral(" WHERE 小题号=") + QString::number(question)});
    if (query.Eof())
        return std::nullopt;
    return storedOf(query);
}

int RebuildMemoryStates(TDbConnection& connection) {
    int written = 0;
    InWriteTransaction(connection, [&] {
        // Deleting first means a question with no usable review is left without a state.
        connection.Execute(QStringLiteral("DELETE FROM 记忆状态"));
        written = replayLog(connection, QString(), -1);
    });
    return written;
}

void RebuildMemoryState(TDbConnection& connection, int question) {
    // Deleting first leaves no row when the question's log yields no readable review.
    connection.Execute(QStringLiteral("DELETE FROM 记忆状态 WHERE 小题号=") +
                       QString::number(question));
    replayLog(connection, QStringLiteral("WHERE 小题号=?"), question);
}

bool CompleteMemoryStates(TDbConnection& connection) {
    // Only an empty state table with a non-empty log starts a rebuild. A file with any state, or
    // with no reviews, is left as it is.
    if (hasRows(connection, QStringLiteral("记忆状态")) ||
        !hasRows(connection, QStringLiteral("复习记录")))
        return false;
    RebuildMemoryStates(connection);
    return true;
}

void CompleteMemoryStatesAfterOpen(TDbConnection& connection) {
    try {
        // Only DbError is swallowed; any other exception still propagates.
        CompleteMemoryStates(connection);
    } catch (const DbError&) {
        // The states are derived; the log they come from is whole.
    }
}
