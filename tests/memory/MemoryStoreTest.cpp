// The review log and the memory states in a real data file: recorded reviews
// move the states as a rebuild from the log alone would, an older file's
// history becomes its first reviews, and the settings keep their bounds.

#include "DataFileOpening.h"
#include "DbConnection.h"
#include "MemoryDays.h"
#include "MemorySettings.h"
#include "MemoryStates.h"
#include "QueryRows.h"
#include "ReviewLog.h"
#include "Schema.h"
#include "TestBank.h"

#include <gtest/gtest.h>
#include <map>

namespace {

QDateTime at(const char* text) {
    return QDateTime::fromString(QString::fromUtf8(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Review review(int question, const char* time, bool right) {
    return {question, at(time), GradeOf(right), ReviewSource::StoredTest, std::nullopt};
}

// The states as "number|difficulty|stability|last review|due|reviews|lapses".
QStringList states(TDbConnection& connection) {
    return QueryRows(connection, QStringLiteral("SELECT 小题号, round(难度, 9), round(稳定性, 9), "
                                                "上次复习, 到期日期, 复习次数, 遗忘次数 FROM "
                                                "记忆状态 ORDER BY 小题号"));
}

class MemoryStore : public ::testing::Test {
protected:
    void SetUp() override { OpenDataFile(connection, folder.DataFile()); }

    TestProgramFolder folder;
    TDbConnection connection;
};

} // namespace

TEST_F(MemoryStore, RecordedReviewsLeaveTheStatesARebuildGives) {
    // Reviews in batches as tests store them: same-day reviews, lapses, a
    // review dated before the last one (a clock put back).
    RecordReviews(connection, {review(1, "2026-03-01 09:00:00", true),
                               review(2, "2026-03-01 09:00:00", false)});
    RecordReviews(connection, {review(1, "2026-03-01 21:30:00", false),
                               review(2, "2026-03-04 08:00:00", true)});
    RecordReviews(connection,
                  {review(1, "2026-03-09 10:00:00", true), review(2, "2026-03-03 12:00:00", true)});
    const QStringList recorded = states(connection);
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(RebuildMemoryStates(connection), 2);
    EXPECT_EQ(states(connection), recorded);

    // The same as the model gives for the reviews in time order.
    const MemoryModel model;
    std::optional<QuestionMemory> one;
    for (const auto& [time, right] : std::vector<std::pair<const char*, bool>>{
             {"2026-03-01", true}, {"2026-03-01", false}, {"2026-03-09", true}})
        one =
            model.Review(one, *MemoryDays::DayOfText(QString::fromUtf8(time)), GradeOf(right), 0.9);
    const auto stored = ReadMemoryState(connection, 1);
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->memory.stability, one->stability, 1e-9);
    EXPECT_NEAR(stored->memory.difficulty, one->difficulty, 1e-9);
    EXPECT_EQ(stored->memory.DueDay(), one->DueDay());
    EXPECT_EQ(stored->memory.lapses, 1);
    EXPECT_EQ(stored->lastReview, QStringLiteral("2026-03-09 10:00:00"));
    // Question 2's last review is the one of 3-4, though it came last.
    EXPECT_EQ(ReadMemoryState(connection, 2)->lastReview, QStringLiteral("2026-03-04 08:00:00"));
    EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT count(*) FROM 复习记录")),
              QStringList{QStringLiteral("6")});
}

TEST_F(MemoryStore, AFailedRecordKeepsNeitherReviewsNorStates) {
    RecordReviews(connection, {review(1, "2026-03-01 09:00:00", true)});
    const QStringList before = states(connection);
    // A row the engine refuses half-way through the batch.
    connection.Execute(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON 复习记录 "
                       "WHEN NEW.小题号=3 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_ANY_THROW(RecordReviews(connection, {review(1, "2026-03-05 09:00:00", false),
                                                review(3, "2026-03-05 09:00:00", true)}));
    EXPECT_EQ(states(connection), before);
    EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT count(*) FROM 复习记录")),
              QStringList{QStringLiteral("1")});
}

TEST_F(MemoryStore, AnOlderFilesHistoryBecomesItsFirstReviews) {
    // The first version's file: no additions, a history of two tests.
    for (const Schema::AddedTable& table : Schema::AddedTables())
        connection.Execute(QStringLiteral("DROP TABLE %1").arg(table.name));
    for (const Schema::AddedColumn& added : Schema::AddedColumns())
        connection.Execute(
            QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(added.table, added.column));
    connection.Execute(QStringLiteral(
        "INSERT INTO 测试结果(编号,试题数,答对,总分,得分,正确率,测试时间) VALUES"
        "(1,2,1,2,1,0.5,'2026-02-01 10:00:00'),(2,2,2,2,2,1,'2026-02-05 20:00:00');"
        "INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES(1,1,-1),(1,2,0),(2,2,-1),(2,1,-1)"));
    connection.Close();
    OpenDataFile(connection, folder.DataFile());
    EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT 小题号, 复习时间, 评分, 来源, 测试编号 "
                                                   "FROM 复习记录 ORDER BY 编号")),
              (QStringList{QStringLiteral("1|2026-02-01 10:00:00|3|测试|1"),
                           QStringLiteral("2|2026-02-01 10:00:00|1|测试|1"),
                           QStringLiteral("2|2026-02-05 20:00:00|3|测试|2"),
                           QStringLiteral("1|2026-02-05 20:00:00|3|测试|2")}));
    EXPECT_TRUE(states(connection).isEmpty());
    EXPECT_TRUE(CompleteMemoryStates(connection));
    const QStringList completed = states(connection);
    EXPECT_EQ(completed.size(), 2);
    EXPECT_FALSE(CompleteMemoryStates(connection));
    // A first answer that is wrong starts the memory; a lapse is a later one.
    EXPECT_EQ(ReadMemoryState(connection, 2)->memory.lapses, 0);
    EXPECT_EQ(ReadMemoryState(connection, 2)->memory.reviews, 2);
    // A file upgraded and opened again is left as it is.
    connection.Close();
    OpenDataFile(connection, folder.DataFile());
    EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT count(*) FROM 复习记录")),
              QStringList{QStringLiteral("4")});
    EXPECT_EQ(states(connection), completed);
}

TEST_F(MemoryStore, JudgedTextAnswersOfAnOlderFileAreReviewsToo) {
    // A file of the version before the memory model: the answers as given are
    // kept, the judged fill-in (5) and the unjudged subjective one (6) among them.
    connection.Execute(QStringLiteral("DROP TABLE 复习记录; DROP TABLE 记忆状态"));
    connection.Execute(QStringLiteral(
        "INSERT INTO 测试结果(编号,试题数,答对,总分,得分,正确率,测试时间) VALUES"
        "(4,1,1,1,1,1,'2026-02-03 09:00:00');"
        "INSERT INTO 测试题目(测试编号,小题号,回答正确) VALUES(4,1,-1);"
        "INSERT INTO 测试作答(测试编号,小题号,所给答案,评判) VALUES(4,1,'B',NULL),(4,5,'6',1),"
        "(4,6,'text',NULL),(4,7,'x',0)"));
    connection.Close();
    OpenDataFile(connection, folder.DataFile());
    EXPECT_EQ(
        QueryRows(connection, QStringLiteral("SELECT 小题号, 评分 FROM 复习记录 ORDER BY 编号")),
        (QStringList{QStringLiteral("1|3"), QStringLiteral("5|3"), QStringLiteral("7|1")}));
}

TEST_F(MemoryStore, SettingsHaveDefaultsKeepTheirBoundsAndMoveDueDates) {
    const MemorySettings defaults = ReadMemorySettings(connection);
    EXPECT_DOUBLE_EQ(defaults.desiredRetention, 0.90);
    EXPECT_EQ(defaults.newPerDay, 20);
    EXPECT_EQ(defaults.reviewsPerDay, 200);
    EXPECT_FALSE(defaults.examDate);
    EXPECT_EQ(defaults.Weights(), Fsrs::DefaultWeights());

    struct Case {
        const char* what;
        void (*change)(MemorySettings&);
        const char* message;
    };
    const Case refused[] = {
        {"retention too low", [](MemorySettings& s) { s.desiredRetention = 0.79; }, "期望记忆率"},
        {"retention too high", [](MemorySettings& s) { s.desiredRetention = 0.98; }, "期望记忆率"},
        {"negative new", [](MemorySettings& s) { s.newPerDay = -1; }, "每日新题数"},
        {"no reviews", [](MemorySettings& s) { s.reviewsPerDay = 0; }, "每日复习上限"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        MemorySettings s = defaults;
        c.change(s);
        EXPECT_TRUE(MemorySettingsProblem(s).contains(QString::fromUtf8(c.message)));
        EXPECT_THROW(WriteMemorySettings(connection, s), MemorySettingsError);
    }

    RecordReviews(connection,
                  {review(1, "2026-03-01 09:00:00", true), review(1, "2026-03-04 09:00:00", true)});
    const QString due = ReadMemoryState(connection, 1)->memory.DueDay() > 0
                            ? MemoryDays::DateText(ReadMemoryState(connection, 1)->memory.DueDay())
                            : QString();
    MemorySettings changed = defaults;
    changed.desiredRetention = 0.80;
    changed.newPerDay = 5;
    changed.reviewsPerDay = 50;
    changed.examDate = QDate(2026, 6, 7);
    WriteMemorySettings(connection, changed);
    const MemorySettings read = ReadMemorySettings(connection);
    EXPECT_DOUBLE_EQ(read.desiredRetention, 0.80);
    EXPECT_EQ(read.newPerDay, 5);
    EXPECT_EQ(read.reviewsPerDay, 50);
    EXPECT_EQ(read.examDate, QDate(2026, 6, 7));
    // A lower retention waits longer.
    EXPECT_GT(MemoryDays::DateText(ReadMemoryState(connection, 1)->memory.DueDay()), due);

    // A value put past its bounds by hand reads as its default.
    connection.Execute(
        QStringLiteral("UPDATE 系统参数 SET 参数值='1.5' WHERE 参数名='期望记忆率'"));
    EXPECT_DOUBLE_EQ(ReadMemorySettings(connection).desiredRetention, 0.90);
    EXPECT_EQ(ReadMemorySettings(connection).newPerDay, 5);
}
