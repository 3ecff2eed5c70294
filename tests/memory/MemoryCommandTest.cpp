// `tikora-db memory` rebuilds the states from the log alone and lists them at
// the time asked for.

#include "DataFileOpening.h"
#include "DbConnection.h"
#include "MemoryDays.h"
#include "MemoryModel.h"
#include "TestBank.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Exit code, non-empty standard output lines and standard error text of one run of the tool.
struct ToolRun {
    int code = -1;
    QStringList lines;
    QString errors;
};

// Runs the TIKORA_DB executable and waits up to sixty seconds; empty output lines are dropped, so
// lines holds the header and one line per listed question.
ToolRun tool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TIKORA_DB), args);
    process.waitForFinished(60000);
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(MemoryCommand, RebuildsFromTheLogAndListsEveryQuestionWithAState) {
    TestProgramFolder folder;
    {
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        // A state that the log does not give: the rebuild replaces it.
        connection.Execute(QStringLiteral(
            "INSERT INTO 复习记录(小题号,复习时间,评分,来源) VALUES(3,'2026-05-01 08:00:00',3,"
            "'测试'),(3,'2026-05-01 20:00:00',1,'逐题练习'),(3,'2026-05-04 09:00:00',3,'测试'),"
            "(7,'2026-05-02 10:00:00',1,'每日练习');"
            "INSERT INTO 记忆状态 VALUES(5,5,5,'2026-01-01 00:00:00','2026-01-06',1,0)"));
    }
    // States are asked for at noon on 2026-05-10, nine days after 2026-05-01.
    const ToolRun run = tool({QStringLiteral("memory"), folder.DataFile(), QStringLiteral("--at"),
                              QStringLiteral("2026-05-10 12:00:00")});
    ASSERT_EQ(run.code, 0) << run.errors.toStdString();
    // Header plus questions 3 and 7; the hand-inserted state for question 5 has no log rows behind
    // it, so the rebuild drops it.
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines[0], QStringLiteral("小题号\t难度\t稳定性\t可提取性\t到期日期"));

    // The expected state for question 3 replays its logged reviews by date: Good then Again on May
    // 1, twelve hours apart, and Good on May 4, all at retention 0.9.
    const MemoryModel model;
    std::optional<QuestionMemory> three;
    const int may1 = *MemoryDays::DayOfText(QStringLiteral("2026-05-01"));
    three = model.Review(three, may1, ReviewGrade::Good, 0.9);
    three = model.Review(three, may1, ReviewGrade::Again, 0.9);
    three = model.Review(three, may1 + 3, ReviewGrade::Good, 0.9);
    const QStringList cells = run.lines[1].split(u'\t');
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], QStringLiteral("3"));
    EXPECT_NEAR(cells[1].toDouble(), three->difficulty, 1e-4);
    EXPECT_NEAR(cells[2].toDouble(), three->stability, 1e-4);
    // may1 + 9 is the date of the --at time.
    EXPECT_NEAR(cells[3].toDouble(), model.RetrievabilityOn(*three, may1 + 9), 1e-4);
    EXPECT_EQ(cells[4], MemoryDays::DateText(three->DueDay()));
    EXPECT_TRUE(run.lines[2].startsWith(QStringLiteral("7\t")));
}

TEST(MemoryCommand, RefusesATimeItCannotRead) {
    TestProgramFolder folder;
    const ToolRun run = tool({QStringLiteral("memory"), folder.DataFile(), QStringLiteral("--at"),
                              QStringLiteral("10.5.2026")});
    // An --at it cannot read gives exit code 2 and an error naming the expected format.
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("YYYY-MM-DD HH:MM:SS")));
}
