/*
 * Rebuilds every state from the log, then reads the states back. Each state becomes one
 * tab-separated row, with retrievability taken on the local day of `at`.
 */
#include "MemoryReport.h"

#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStates.h"

QStringList RebuildAndReportMemory(TDbConnection& connection, const QDateTime& at) {
    RebuildMemoryStates(connection);
    // The model is built from the same stored settings the rebuild replayed with, so the printed
    // retrievability matches the rebuilt stabilities.
    const MemoryModel model(ReadMemorySettings(connection).Weights());
    const int day = MemoryDays::DayOf(at);
    QStringList lines{QStringLiteral("小题号\t难度\t稳定性\t可提取性\t到期日期")};
    for (const StoredMemory& stored : ReadMemoryStates(connection)) {
        const QuestionMemory& m = stored.memory;
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(stored.question)
                     .arg(m.difficulty, 0, 'f', 4)
                     .arg(m.stability, 0, 'f', 4)
                     .arg(model.RetrievabilityOn(m, day), 0, 'f', 4)
                     .arg(MemoryDays::DateText(m.DueDay()));
    }
    return lines;
}
