// Rollback journals belong to one data file: the file's own journal is played
// back after a crash; a journal of another file, or one left beside a file
// that was replaced, never is. Engine errors reach the user in Chinese.

#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "EngineErrorText.h"
#include "QueryRows.h"
#include "ShiftedVfs.h"
#include "TestBank.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The questions and the test history, as text.
QStringList questionTexts(TDbConnection& connection) {
    return QueryRows(connection, QStringLiteral("SELECT 题目内容 FROM 小题 UNION ALL "
                                                "SELECT 测试时间 FROM 测试结果"));
}

// A history long enough that a rewrite of it does not fit the engine's cache.
void growHistory(const QString& dataFile) {
    TDbConnection connection;
    OpenDataFile(connection, dataFile);
    connection.Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                       "INSERT INTO 测试结果(试题数,答对,总分,得分,正确率,测试时间) "
                       "SELECT i, 0, 0, 0, 0, printf('2026-01-01 %08d', i) FROM n"));
}

QString integrity(TDbConnection& connection) {
    TDbQuery query(connection);
    query.OpenLines({QStringLiteral("PRAGMA integrity_check")});
    return query.FieldAsString(QStringLiteral("integrity_check"));
}

// A write cut off by a crash: the journal holds the pages as they were and the
// image already holds some pages of the write. Returns the image and the
// journal as they lay on disk at the crash; the connection then rolls back.
struct Crash {
    QByteArray image;
    QString journalName; // the journal's file name
    QByteArray journal;
};

Crash crashDuringRewrite(const QString& dataFile) {
    TDbConnection connection;
    OpenDataFile(connection, dataFile);
    // A tiny cache makes the engine write changed pages into the image before
    // the commit, as a long write does.
    connection.Execute(QStringLiteral("PRAGMA cache_size=5; BEGIN; "
                                      "UPDATE 测试结果 SET 测试时间=printf('%0300d', 编号);"));
    Crash crash;
    crash.image = ReadAll(dataFile);
    const QStringList journals = ShiftedVfs::OwnJournals(dataFile);
    EXPECT_EQ(journals.size(), 1);
    if (!journals.isEmpty()) {
        crash.journalName = QFileInfo(journals.first()).fileName();
        crash.journal = ReadAll(journals.first());
    }
    connection.Execute(QStringLiteral("ROLLBACK"));
    return crash;
}

class Journals : public ::testing::Test {
protected:
    void SetUp() override {
        growHistory(folder.DataFile());
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        before = questionTexts(connection);
    }
    QString beside(const QString& name) const { return folder.File(name); }

    TestProgramFolder folder;
    QStringList before;
};

} // namespace

TEST_F(Journals, TheFilesOwnJournalIsPlayedBackAfterACrash) {
    const Crash crash = crashDuringRewrite(folder.DataFile());
    ASSERT_NE(crash.image, ReadAll(folder.DataFile())) << "the image held no page of the write";
    WriteAll(folder.DataFile(), crash.image);
    WriteAll(beside(crash.journalName), crash.journal);

    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    EXPECT_EQ(integrity(connection), QStringLiteral("ok"));
    EXPECT_EQ(questionTexts(connection), before);
    EXPECT_TRUE(ShiftedVfs::OwnJournals(folder.DataFile()).isEmpty());
}

// Journals that are not this file's: under the engine's plain name, of another
// data file, and the file's own journal beside an older copy of the file.
TEST_F(Journals, AJournalOfAnotherFileOrOfAReplacedFileIsNeverPlayedBack) {
    const QByteArray older = ReadAll(folder.DataFile());
    {
        // The file goes on: one more write, then a write cut off by a crash.
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        connection.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1"));
    }
    const Crash crash = crashDuringRewrite(folder.DataFile());

    TestProgramFolder other;
    growHistory(other.DataFile());
    const Crash foreign = crashDuringRewrite(other.DataFile());

    struct Case {
        const char* what;
        QByteArray file;
        QString journalName;
        QByteArray journal;
    };
    const Case cases[] = {
        {"plain name", older, QStringLiteral("TIKO.db-journal"), crash.journal},
        {"another file's", older, foreign.journalName, foreign.journal},
        {"another file's under this file's name", older, crash.journalName, foreign.journal},
        {"own, beside an older copy", older, crash.journalName, crash.journal}};
    for (const Case& c : cases) {
        WriteAll(folder.DataFile(), c.file);
        WriteAll(beside(c.journalName), c.journal);
        {
            TDbConnection connection;
            OpenDataFile(connection, folder.DataFile());
            EXPECT_EQ(integrity(connection), QStringLiteral("ok")) << c.what;
            EXPECT_EQ(questionTexts(connection), before) << c.what;
        }
        EXPECT_EQ(ReadAll(folder.DataFile()), c.file) << c.what;
        // Left where it lies: never moved or deleted.
        EXPECT_EQ(ReadAll(beside(c.journalName)), c.journal) << c.what;
        QFile::remove(beside(c.journalName));
    }
}

QStringList favourites(TDbConnection& connection) {
    return QueryRows(connection, QStringLiteral("SELECT 小题号 FROM 小题 WHERE 是否收藏=1"));
}

// A plain copy of the folder keeps the file's identity. The original's write
// is cut off (its journal names the state both shared); the copy goes on and
// stores three favourites and rewrites every stored test in one write. The original's journal put
// beside the copy is not the copy's: it is never played back, and the start sets it aside under a
// plain name.
TEST_F(Journals, AJournalOfACopyThatWentOnWithoutItIsSetAsideNotPlayedBack) {
    TestProgramFolder copy;
    WriteAll(copy.DataFile(), ReadAll(folder.DataFile()));
    const Crash crash = crashDuringRewrite(folder.DataFile());
    {
        TDbConnection connection;
        OpenDataFile(connection, copy.DataFile());
        connection.Execute(
            QStringLiteral("BEGIN; UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN (1,2,3); "
                           "UPDATE 测试结果 SET 测试时间='副本 ' || 测试时间; COMMIT"));
    }
    const QByteArray went = ReadAll(copy.DataFile());
    const QString journal = copy.File(crash.journalName);
    WriteAll(journal, crash.journal);
    EXPECT_TRUE(ShiftedVfs::AcceptedJournal(copy.DataFile()).isEmpty());
    {
        TDbConnection connection;
        OpenDataFile(connection, copy.DataFile());
        EXPECT_EQ(integrity(connection), QStringLiteral("ok"));
        EXPECT_EQ(favourites(connection),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_EQ(QueryRows(connection, QStringLiteral("SELECT count(*) FROM 测试结果 WHERE "
                                                       "测试时间 NOT LIKE '副本 %'")),
                  QStringList{QStringLiteral("0")});
    }
    EXPECT_EQ(ReadAll(copy.DataFile()), went);
    const QStringList setAside = ShiftedVfs::SetAsideForeignJournals(copy.DataFile());
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_TRUE(setAside[0].contains(QStringLiteral("不属于这个数据文件")))
        << setAside[0].toStdString();
    EXPECT_EQ(ReadAll(setAside[0]), crash.journal);
    EXPECT_FALSE(QFileInfo::exists(journal));
    // The file's own journal of a cut-off write is never set aside.
    const Crash own = crashDuringRewrite(copy.DataFile());
    WriteAll(copy.DataFile(), own.image);
    WriteAll(copy.File(own.journalName), own.journal);
    EXPECT_EQ(QFileInfo(ShiftedVfs::AcceptedJournal(copy.DataFile())).fileName(), own.journalName);
    EXPECT_TRUE(ShiftedVfs::SetAsideForeignJournals(copy.DataFile()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(copy.File(own.journalName)));
}

// A file no write of this version has touched (its token still zero) plays
// back the journal of the earlier version's naming: a cut-off write of before
// is not lost by the update.
TEST_F(Journals, AFileOfTheEarlierVersionPlaysBackItsJournalOfThatNaming) {
    const Crash crash = crashDuringRewrite(folder.DataFile());
    QByteArray image = crash.image;
    image.replace(DataFileFormat::TokenOffset, DataFileFormat::TokenSize,
                  QByteArray(DataFileFormat::TokenSize, '\0'));
    const qint64 counterAt = DataFileFormat::HeaderSize + 24;
    const quint32 counter =
        quint32(quint8(image[counterAt])) << 24 | quint32(quint8(image[counterAt + 1])) << 16 |
        quint32(quint8(image[counterAt + 2])) << 8 | quint32(quint8(image[counterAt + 3]));
    const QString identity =
        QString::fromLatin1(DataFileFormat::ReadIdentity(folder.DataFile()).toHex());
    // The write began one counter lower than the image shows: it reached the image.
    const QString legacy = QStringLiteral("TIKO.db-journal_%1_%2").arg(identity).arg(counter - 1);
    WriteAll(folder.DataFile(), image);
    WriteAll(beside(legacy), crash.journal);
    TDbConnection connection;
    OpenDataFile(connection, folder.DataFile());
    EXPECT_EQ(integrity(connection), QStringLiteral("ok"));
    EXPECT_EQ(questionTexts(connection), before);
    EXPECT_FALSE(QFileInfo::exists(beside(legacy)));
}

TEST(EngineErrors, EachKindReadsAsAChineseSentenceWithTheEngineTextAsDetail) {
    const struct {
        int code;
        const char* sentence;
    } cases[] = {{SQLITE_FULL, "磁盘空间已满"},         {SQLITE_IOERR_WRITE, "磁盘错误"},
                 {SQLITE_IOERR_FSYNC, "磁盘错误"},      {SQLITE_READONLY, "只读"},
                 {SQLITE_BUSY, "正被其他程序使用"},     {SQLITE_LOCKED, "正被其他程序使用"},
                 {SQLITE_CORRUPT, "已经损坏"},          {SQLITE_NOTADB, "已经损坏"},
                 {SQLITE_CANTOPEN, "无法打开数据文件"}, {SQLITE_ERROR, "数据库操作失败"}};
    for (const auto& c : cases) {
        const QString text =
            EngineErrorText::ForCode(c.code, QString::fromUtf8(sqlite3_errstr(c.code)));
        EXPECT_TRUE(text.startsWith(EngineErrorText::Sentence(c.code))) << c.code;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.sentence))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(
            QStringLiteral("（详细信息：%1）").arg(QString::fromUtf8(sqlite3_errstr(c.code)))))
            << text.toStdString();
    }
}

// A write waits while another process holds the file, and a write that still
// cannot go ahead is told in Chinese.
TEST(EngineErrors, AWriteWaitsForAReaderAndThenSaysTheFileIsInUse) {
    TestProgramFolder folder;
    TDbConnection reader;
    TDbConnection writer;
    OpenDataFile(reader, folder.DataFile());
    OpenDataFile(writer, folder.DataFile());
    reader.Execute(QStringLiteral("BEGIN; SELECT count(*) FROM 小题;"));
    // The reader holds a shared lock; a committing writer waits for it.
    QElapsedTimer waited;
    waited.start();
    QString told;
    try {
        writer.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1"));
    } catch (const DbError& error) {
        told = QString::fromUtf8(error.what());
    }
    EXPECT_GE(waited.elapsed(), TDbConnection::BusyTimeoutMs - 500);
    EXPECT_TRUE(told.startsWith(QStringLiteral("数据文件正被其他程序使用"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("database is locked"))) << told.toStdString();
    reader.Execute(QStringLiteral("ROLLBACK"));
    writer.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1"));
}
