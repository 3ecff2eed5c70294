// The data file: its header block gates opening, SQLite sees only the image.

#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "TestBank.h"

#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// This reads the block on disk, so each check sees the file's current state, not a cached one.
QByteArray block(const QString& path) {
    return DataFileFormat::ReadHeaderBlock(path);
}

// This runs one SQL statement through TDbQuery and returns how many records it produced.
int countRows(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.AddLine(sql);
    query.Open();
    return query.RecordCount();
}

// This makes an ordinary SQLite file with one table and one row and no header block in front.
void makePlainSqlite(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

} // namespace

// The block equals the resting header before the open and again after OpenDataFile returns.
// Meanwhile the connection stays live and reads the 6 category rows. So the opening header is
// present only during the open itself.
TEST(DataFile, OpensThroughTheHeaderExchangeAndRestsAfterwards) {
    TestProgramFolder folder;
    const QString path = folder.DataFile();
    EXPECT_EQ(block(path), DeploymentSettings::Defaults().restingHeader);

    TDbConnection connection;
    OpenDataFile(connection, path);
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(block(path), DeploymentSettings::Defaults().restingHeader);
    EXPECT_EQ(countRows(connection, QStringLiteral("SELECT * FROM 题目类别")), 6);
}

// Here the connection is opened straight from a connection string, without OpenDataFile. The file
// then still carries its resting header, so Open must throw DbError and stay disconnected.
TEST(DataFile, AFileAtRestDoesNotOpenWithoutTheOpeningHeader) {
    TestProgramFolder folder;
    TDbConnection connection;
    connection.ConnectionString = TDbConnection::BuildConnectionString(
        folder.Path(), DeploymentSettings::Defaults().password);
    EXPECT_THROW(connection.Open(), DbError);
    EXPECT_FALSE(connection.Connected());
}

TEST(DataFile, TheImageBehindTheHeaderIsAnOrdinaryDatabase) {
    TestProgramFolder folder;
    const QByteArray bytes = ReadAll(folder.DataFile());
    ASSERT_GT(bytes.size(), DataFileFormat::HeaderSize);
    EXPECT_EQ(bytes.left(8), DataFileFormat::Magic());
    // The layout is the magic at offset 0, then HeaderSize bytes of header, then an SQLite image.
    // QByteArray("SQLite format 3", 16) includes the terminating zero, making the 16-byte SQLite
    // signature.
    EXPECT_EQ(bytes.mid(DataFileFormat::HeaderSize, 16), QByteArray("SQLite format 3", 16));

    // Cut off the header: a plain SQLite library then reads the image and finds it sound.
    const QString image = folder.File(QStringLiteral("image.sqlite"));
    WriteAll(image, bytes.mid(DataFileFormat::HeaderSize));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(image).constData(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // integrity_check returns a single row reading "ok" when the image is sound.
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(DataFile, WritesLandInTheImageAndSurviveReopening) {
    TestProgramFolder folder;
    {
        TDbConnection connection;
        OpenDataFile(connection, folder.DataFile());
        // The block ends the connection before the checks below, so they see the file after the
        // close.
        connection.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号=2"));
    }
    // No journal is left under the engine's plain "-journal" name once the connection has closed.
    EXPECT_FALSE(QFile::exists(folder.DataFile() + QStringLiteral("-journal")));
    TDbConnection again;
    OpenDataFile(again, folder.DataFile());
    // Reopening shows exactly one marked row, the one the update changed.
    EXPECT_EQ(countRows(again, QStringLiteral("SELECT * FROM 小题 WHERE 是否收藏=1")), 1);
}

// The name labels each instantiated test, and make turns the good data file at the path into one
// bad case.
struct BadFile {
    const char* name;
    std::function<void(const QString& path)> make;
};

class BadDataFile : public ::testing::TestWithParam<BadFile> {};

// Whatever lies where the data file should be, opening fails with an error and
// leaves the file exactly as it was.
TEST_P(BadDataFile, IsRefusedAndLeftAsItWas) {
    TestProgramFolder folder;
    const QString path = folder.DataFile();
    GetParam().make(path);
    // Existence and content are recorded first, so the test can check that the failed open neither
    // created, removed nor rewrote the file.
    const bool existed = QFile::exists(path);
    const QByteArray before = ReadAll(path);

    TDbConnection connection;
    EXPECT_THROW(OpenDataFile(connection, path), DbError);
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(QFile::exists(path), existed);
    EXPECT_EQ(ReadAll(path), before);
}

// The last argument names each generated test after BadFile::name, such as
// Files/BadDataFile.IsRefusedAndLeftAsItWas/Empty.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDataFile,
    ::testing::Values(BadFile{"Missing", [](const QString& p) { QFile::remove(p); }},
                      BadFile{"Empty", [](const QString& p) { WriteAll(p, {}); }},
                      BadFile{"Truncated",
                              [](const QString& p) { WriteAll(p, ReadAll(p).left(3000)); }},
                      BadFile{"TruncatedImage",
                              [](const QString& p) { WriteAll(p, ReadAll(p).left(4096 + 1000)); }},
                      BadFile{"Garbage",
                              [](const QString& p) {
                                  // There are 20000 bytes from the global generator, so the
                                  // content differs on each run.
                                  QByteArray noise(20000, '\0');
                                  for (char& c : noise)
                                      c = char(QRandomGenerator::global()->bounded(256));
                                  WriteAll(p, noise);
                              }},
                      BadFile{"GarbageImage",
                              [](const QString& p) {
                                  QByteArray bytes = ReadAll(p);
                                  // This overwrites 100 bytes from offset 4096 with 'x' and keeps
                                  // the file's length.
                                  bytes.replace(4096, 100, QByteArray(100, 'x'));
                                  WriteAll(p, bytes);
                              }},
                      BadFile{"PlainSqlite",
                              [](const QString& p) {
                                  // The file is removed first so that sqlite3_open creates a fresh
                                  // database instead of opening the bank's file.
                                  QFile::remove(p);
                                  makePlainSqlite(p);
                              }},
                      BadFile{"WrongPassword",
                              [](const QString& p) {
                                  // The deployment names a password the file was not made for.
                                  WriteAll(QFileInfo(p).absolutePath() +
                                               QStringLiteral("/tikora.ini"),
                                           "[database]\npassword=another0passwd\n");
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// WriteHeaderBlock leaves a file without the format byte for byte unchanged, and it does not
// create a file that is missing.
TEST(DataFile, HeaderWriterLeavesForeignFilesAlone) {
    TestProgramFolder folder;
    const QString plain = folder.File(QStringLiteral("plain.db"));
    makePlainSqlite(plain);
    const QByteArray before = ReadAll(plain);
    DataFileFormat::WriteHeaderBlock(plain, DeploymentSettings::Defaults().OpeningHeader());
    EXPECT_EQ(ReadAll(plain), before);
    // A missing file stays missing.
    const QString missing = folder.File(QStringLiteral("missing.db"));
    DataFileFormat::WriteHeaderBlock(missing, DeploymentSettings::Defaults().OpeningHeader());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(DataFile, DeploymentOverridesComeFromTheFileBesideTheData) {
    TestProgramFolder folder;
    WriteAll(folder.File(QStringLiteral("tikora.ini")),
             "[database]\npassword=zz9zz9zz9zz9zz\nopening_salt=0102030405060708\n");
    const DeploymentSettings s = DeploymentSettings::ForFolder(folder.Path());
    EXPECT_EQ(s.password, QStringLiteral("zz9zz9zz9zz9zz"));
    EXPECT_EQ(s.openingSalt, QByteArray::fromHex("0102030405060708"));
    // The resting header keeps its default, while the opening header built from the new salt keeps
    // BlockSize bytes but differs from the default one.
    EXPECT_EQ(s.restingHeader, DeploymentSettings::Defaults().restingHeader);
    EXPECT_EQ(s.OpeningHeader().size(), DataFileFormat::BlockSize);
    EXPECT_NE(s.OpeningHeader(), DeploymentSettings::Defaults().OpeningHeader());
}
