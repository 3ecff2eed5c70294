// A table of bad data files, each met at start-up (as TIKO.db) and offered as
// the source of a restore: each is refused with a Chinese message, or opens
// sound (a journal that is not the file's own is never played back); the file
// is left as it was, and a refused restore changes nothing.

#include "DataError.h"
#include "DataFileCopyRestore.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "FaultSummary.h"
#include "ShiftedVfs.h"
#include "TestBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct BadFile {
    const char* kind;
    // The file opens sound: what is wrong lies beside it, or is mended by the
    // opening itself (the header block is rewritten at every opening).
    bool opens;
    // Makes the bad file at `path` from a sound one, or the journal beside it.
    std::function<void(const QString& path, const QByteArray& sound)> make;
};

// Copies the sound bytes into a temporary folder, runs `sql` on that copy, and returns the bytes
// it leaves behind. The connection lives in the inner block, so it is gone before ReadAll reads
// the file. The temporary folder is removed on return, so only the bytes outlive the call.
QByteArray changedImage(const QByteArray& sound, const QString& sql) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.db"));
    WriteAll(path, sound);
    {
        TDbConnection c;
        OpenDataFile(c, path);
        c.Execute(sql);
    }
    return ReadAll(path);
}

// Overwrites each byte in [from, to) with a value worked out from its offset alone, and stops at
// the array's end. For example, (H + Page, H + 3 * Page) rewrites two whole pages. The same input
// therefore always gives the same damaged bytes. `bytes` is taken by value, so the caller's array
// stays as it was.
QByteArray scrambled(QByteArray bytes, qint64 from, qint64 to) {
    for (qint64 at = from; at < to && at < bytes.size(); ++at)
        bytes[at] = char(at * 31 % 253);
    return bytes;
}

// A journal of a write to another data file that was cut off by a crash.
QByteArray foreignJournal(QString* name) {
    // A second program folder gives a data file that has nothing to do with the one under test, so
    // the journal made here is never the tested file's own.
    TestProgramFolder other;
    TDbConnection c;
    OpenDataFile(c, other.DataFile());
    // 2000 rows, each carrying 200 characters of padded text, make 测试结果 span many pages.
    c.Execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
        "INSERT INTO 测试结果(试题数,测试时间) SELECT i, printf('%0200d', i) FROM n"));
    // The cache is held to five pages and the transaction is left open, so the update spills
    // changed pages while the journal still holds the pages as they were before the update.
    c.Execute(QStringLiteral("PRAGMA cache_size=5; BEGIN; UPDATE 测试结果 SET 试题数=-1;"));
    // If the list is empty, value(0) yields an empty path rather than failing.
    const QString journal = ShiftedVfs::OwnJournals(other.DataFile()).value(0);
    QByteArray bytes = ReadAll(journal);
    *name = QFileInfo(journal).fileName();
    // The rollback runs only after the bytes are copied, so the other file ends unchanged while
    // the copy keeps the journal of the cut-off write.
    c.Execute(QStringLiteral("ROLLBACK"));
    return bytes;
}

// 测试题目 defined anew as `columns` (the same columns, with a clause of
// another maker's), its rows and index kept.
QByteArray redefinedTestQuestions(const QByteArray& sound, const QString& columns) {
    // Rows are copied with INSERT OR IGNORE, so rows that the new clause refuses are dropped
    // instead of ending the statement. SELECT * needs `columns` to keep the old column order. The
    // index is made again under its old name.
    return changedImage(
        sound, QStringLiteral("ALTER TABLE 测试题目 RENAME TO 旧; CREATE TABLE 测试题目(%1); "
                              "INSERT OR IGNORE INTO 测试题目 SELECT * FROM 旧; DROP TABLE 旧; "
                              "CREATE INDEX 测试题目_测试编号 ON 测试题目(测试编号)")
                   .arg(columns));
}

// The offset at which the engine's own image starts inside a data file. The "plain SQLite" case
// keeps only the bytes after it.
const qint64 H = DataFileFormat::HeaderSize;
// The engine's page size, as wide as the offsets it is added to.
const qint64 Page = 4096;

// Each case is run, in table order, once at start-up and once as a restore source. Every lambda
// gets a fresh path and the same sound bytes. The "a directory" lambda captures nothing because it
// never writes.
std::vector<BadFile> badFiles() {
    const auto write = [](const QString& p, const QByteArray& b) { WriteAll(p, b); };
    return {
        {"empty", false, [=](const QString& p, const QByteArray&) { write(p, {}); }},
        {"shorter than the header", false,
         [=](const QString& p, const QByteArray& s) { write(p, s.left(100)); }},
        {"header only", false, [=](const QString& p, const QByteArray& s) { write(p, s.left(H)); }},
        {"wrong magic", false,
         [=](const QString& p, const QByteArray& s) {
             // Only the first eight bytes change; the rest of the header and the image stay sound.
             write(p, QByteArray(s).replace(0, 8, "NOTOURS!"));
         }},
        {"wrong header block", true,
         [=](const QString& p, const QByteArray& s) {
             // This case is expected to open, because the block is rewritten when the file is
             // opened.
             write(p, scrambled(s, DataFileFormat::BlockOffset,
                                DataFileFormat::BlockOffset + DataFileFormat::BlockSize));
         }},
        {"zeroed image", false,
         [=](const QString& p, const QByteArray& s) {
             // Keeps the header and the file's length, but every byte of the image becomes zero.
             write(p, s.left(H) + QByteArray(s.size() - H, '\0'));
         }},
        {"truncated mid-page", false,
         [=](const QString& p, const QByteArray& s) { write(p, s.left(H + 5 * Page + 1000)); }},
        {"flipped bytes", false,
         [=](const QString& p, const QByteArray& s) {
             // Inverts one byte every 997 bytes, starting 100 bytes into the image. Because 997
             // does not divide the page size, the flips fall at a different place in each page.
             QByteArray b = s;
             for (qint64 at = H + 100; at < b.size(); at += 997)
                 b[at] = char(~b[at]);
             write(p, b);
         }},
        {"plain SQLite", false, [=](const QString& p, const QByteArray& s) { write(p, s.mid(H)); }},
        {"another password", false,
         [=](const QString& p, const QByteArray& s) {
             // The password is stamped on a throwaway copy, and only the resulting bytes are
             // written to `p`.
             QTemporaryDir dir;
             const QString x = dir.filePath(QStringLiteral("x.db"));
             WriteAll(x, s);
             {
                 TDbConnection c;
                 OpenDataFile(c, x);
                 c.StampPassword(QStringLiteral("另一个密码"));
             }
             write(p, ReadAll(x));
         }},
        {"missing tables", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, changedImage(s, QStringLiteral("DROP TABLE 测试题目")));
         }},
        {"corrupt page", false,
         [=](const QString& p, const QByteArray& s) {
             // Rewrites the image's second and third pages. The first page, which holds the
             // engine's own header, is left intact.
             write(p, scrambled(s, H + Page, H + 3 * Page));
         }},
        {"triggers", false,
         [=](const QString& p, const QByteArray& s) {
             // A trigger that would wipe every test result on each update of 小题.
             write(p, changedImage(s, QStringLiteral("CREATE TRIGGER t AFTER UPDATE ON 小题 BEGIN "
                                                     "DELETE FROM 测试结果; END")));
         }},
        {"views", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, changedImage(s, QStringLiteral("CREATE VIEW v AS SELECT 1")));
         }},
        {"expression index", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, changedImage(s, QStringLiteral("CREATE INDEX i ON 小题(length(题目内容))")));
         }},
        {"extra column", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, changedImage(s, QStringLiteral("ALTER TABLE 小题 ADD COLUMN x TEXT")));
         }},
        // Clauses that refuse or change the program's own writes for ever.
        {"CHECK constraint", false,
         [=](const QString& p, const QByteArray& s) {
             // Existing rows that fail the CHECK are lost while the table is copied.
             write(p, redefinedTestQuestions(
                          s, QStringLiteral("测试编号 INTEGER NOT NULL, 小题号 INTEGER NOT "
                                            "NULL, 回答正确 INTEGER NOT NULL CHECK(回答正确>5)")));
         }},
        {"foreign key", false,
         [=](const QString& p, const QByteArray& s) {
             write(p,
                   redefinedTestQuestions(
                       s, QStringLiteral("测试编号 INTEGER NOT NULL REFERENCES 测试结果(编号) ON "
                                         "DELETE CASCADE, 小题号 INTEGER NOT NULL, 回答正确 "
                                         "INTEGER NOT NULL")));
         }},
        {"conflict clause", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, redefinedTestQuestions(
                          s, QStringLiteral("测试编号 INTEGER NOT NULL ON CONFLICT IGNORE, 小题号 "
                                            "INTEGER NOT NULL, 回答正确 INTEGER NOT NULL")));
         }},
        {"unique column", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, redefinedTestQuestions(
                          s, QStringLiteral("测试编号 INTEGER NOT NULL, 小题号 INTEGER NOT NULL "
                                            "UNIQUE, 回答正确 INTEGER NOT NULL")));
         }},
        {"collation", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, changedImage(
                          s, QStringLiteral(
                                 "ALTER TABLE 系统参数 RENAME TO 旧; CREATE TABLE "
                                 "系统参数(参数名 TEXT PRIMARY KEY COLLATE NOCASE, 参数值 "
                                 "TEXT); INSERT INTO 系统参数 SELECT * FROM 旧; DROP TABLE 旧")));
         }},
        {"another brand", false,
         [=](const QString& p, const QByteArray& s) {
             // Only the brand value changes; atStartUp reports this as 品牌不同.
             write(p, changedImage(s, QStringLiteral("UPDATE 系统参数 SET 参数值='别家' "
                                                     "WHERE 参数名='软件品牌'")));
         }},
        {"WAL mode", false,
         [=](const QString& p, const QByteArray& s) {
             QByteArray b = s;
             // Bytes 18 and 19 of an SQLite header are the file format's write and read versions;
             // the value 2 marks WAL.
             b[H + 18] = 2;
             b[H + 19] = 2;
             write(p, b);
         }},
        {"over the size limit", false,
         [=](const QString& p, const QByteArray& s) {
             write(p, s);
             // The file is made larger than the format's limit by one page.
             QFile(p).resize(DataFileFormat::MaxFileSize + 4096);
         }},
        {"a directory", false, [](const QString& p, const QByteArray&) { QDir().mkpath(p); }},
        {"text", false, [=](const QString& p, const QByteArray&) { write(p, "这不是数据文件"); }},
        {"foreign journal", true,
         [=](const QString& p, const QByteArray& s) {
             // The sound file is written as is; it is the journal beside it that is foreign.
             write(p, s);
             QString name;
             const QByteArray journal = foreignJournal(&name);
             // The journal is placed both under the engine's usual "-journal" name and under the
             // name it had beside the other file, so whichever name the opening looks for, it
             // finds the foreign journal.
             WriteAll(p + QStringLiteral("-journal"), journal);
             WriteAll(QFileInfo(p).absoluteDir().filePath(name), journal);
         }},
        {"own stale journal after a replaced file", true,
         [=](const QString& p, const QByteArray& s) {
             write(p, s);
             // The file went on and a write of it was cut off; then an older copy
             // of it was put back by hand, beside the journal of that write.
             TDbConnection c;
             OpenDataFile(c, p);
             // The committed favourites change makes this journal's pages differ from `s`. If the
             // journal were played back, favouritesAndTests would report something other than the
             // sound state.
             c.Execute(QStringLiteral("UPDATE 小题 SET 是否收藏=1"));
             c.Execute(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                 "INSERT INTO 测试结果(试题数,测试时间) SELECT i, printf('%0200d', i) FROM n"));
             c.Execute(
                 QStringLiteral("PRAGMA cache_size=5; BEGIN; UPDATE 测试结果 SET 试题数=-1;"));
             // The journal is read while the transaction is still open.
             const QString journal = ShiftedVfs::OwnJournals(p).value(0);
             const QByteArray bytes = ReadAll(journal);
             // The rollback clears the journal, so its saved bytes are written back only after the
             // connection is closed.
             c.Execute(QStringLiteral("ROLLBACK"));
             c.Close();
             WriteAll(journal, bytes);
             // `s` is written last, so the file is older than the journal that lies beside it.
             write(p, s);
         }},
    };
}

// Which files a case leaves in its folder, with their bytes (a folder or a big
// file by its size only).
QMap<QString, QByteArray> snapshot(const QString& folder) {
    // Hidden entries are included so that journals count. A folder is recorded only as "folder",
    // and a file above 64 MiB only by its size, so the oversize case is not read whole.
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(info.fileName(), info.isDir()              ? QByteArray("folder")
                                      : info.size() > (1 << 26) ? QByteArray::number(info.size())
                                                                : ReadAll(info.filePath()));
    return files;
}

// Returns every question's favourite flag joined with commas, a slash, and then the number of test
// results. Two equal strings mean neither favourites nor results changed.
QString favouritesAndTests(const QString& path) {
    TDbConnection c;
    OpenDataFile(c, path);
    TDbQuery q(c);
    q.OpenLines({QStringLiteral("SELECT (SELECT group_concat(是否收藏) FROM 小题) || '/' || "
                                "(SELECT count(*) FROM 测试结果) AS v")});
    return q.FieldAsString(QStringLiteral("v"));
}

// What start-up makes of a file: refused (with the reason) or opened and sound.
QString atStartUp(const QString& path, bool* sound) {
    *sound = false;
    // `sound` stays false on every path except one where no problem is found.
    TDbConnection c;
    try {
        OpenDataFile(c, path, DeploymentSettings::Defaults());
        // Every kind of problem is collected rather than stopping at the first, and the problems
        // are joined with a full-width semicolon.
        QStringList problems = CheckDataImage(c) + SchemaDifferences(c);
        TDbQuery q(c);
        q.OpenLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='软件品牌'")});
        // A missing brand row counts as a different brand.
        if (q.Eof() ||
            q.FieldAsString(QStringLiteral("参数值")) != DeploymentSettings::Defaults().brand)
            problems << QStringLiteral("品牌不同");
        *sound = problems.isEmpty();
        return problems.join(u'；');
    } catch (const DbError& error) {
        // A refusal thrown by the opening is passed on as its message.
        return QString::fromUtf8(error.what());
    }
}

// True as soon as one character lies in the CJK Unified Ideographs block (U+4E00 to U+9FFF). Text
// made only of punctuation or Latin letters gives false.
bool chinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

} // namespace

TEST(BadFiles, EachIsRefusedOrOpensSoundAtStartUpAndAsARestoreSource) {
    TestProgramFolder program;
    // The sound bytes and state are taken once from a fresh program folder, and every case starts
    // from them.
    const QByteArray sound = ReadAll(program.DataFile());
    const QString soundState = favouritesAndTests(program.DataFile());
    FaultFigures figures;
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.kind);
        // At start-up, as the data file.
        {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("TIKO.db"));
            bad.make(path, sound);
            // The snapshot is taken after the maker runs, so any journal it placed is part of
            // "before".
            const auto before = snapshot(dir.path());
            bool opened = false;
            const QString told = atStartUp(path, &opened);
            ++figures.cases;
            // The message is streamed so that an unexpected outcome shows the reason given.
            EXPECT_EQ(opened, bad.opens) << told.toStdString();
            if (opened) {
                // Counts an opening that should have been a refusal. EXPECT_EQ above also fails in
                // that case.
                figures.falseSuccess += !bad.opens;
                const bool untouched = favouritesAndTests(path) == soundState;
                EXPECT_TRUE(untouched) << "a journal was played back";
                figures.lost += !untouched;
            } else {
                EXPECT_TRUE(chinese(told)) << told.toStdString();
            }
            const auto after = snapshot(dir.path());
            // An opening may rewrite the header block, so an opened file is held only to the same
            // set of names. A refused file must keep its exact bytes.
            const bool kept = opened ? after.keys() == before.keys() : after == before;
            EXPECT_TRUE(kept) << "the file was changed";
            figures.lost += !kept;
        }
        // As the source of a restore.
        {
            QTemporaryDir dir;
            const QString source = dir.filePath(QStringLiteral("备份.db"));
            bad.make(source, sound);
            const auto sourceBefore = snapshot(dir.path());
            // Saved so a refused restore can be checked for leaving the data file unchanged, and
            // so an accepted one can be undone.
            const QByteArray dataBefore = ReadAll(program.DataFile());
            TDbConnection connection;
            OpenDataFile(connection, program.DataFile());
            QString told;
            try {
                // The restore is given the live connection and a callback that reopens the
                // program's data file and reports success.
                RestoreDataFile(source, program.DataFile(), &connection,
                                DeploymentSettings::Defaults(), [&] {
                                    OpenDataFile(connection, program.DataFile());
                                    return true;
                                });
            } catch (const DbError& error) {
                told = QString::fromUtf8(error.what());
            }
            ++figures.cases;
            // An empty message means the restore went through, which only the cases that open
            // should do.
            EXPECT_EQ(told.isEmpty(), bad.opens) << told.toStdString();
            if (told.isEmpty()) {
                figures.falseSuccess += !bad.opens;
                EXPECT_EQ(favouritesAndTests(program.DataFile()), soundState);
                // Puts back the data file and removes its safety copy, so the next case starts
                // from the same folder.
                WriteAll(program.DataFile(), dataBefore);
                QFile::remove(SafetyCopyOf(program.DataFile()));
            } else {
                EXPECT_TRUE(chinese(told)) << told.toStdString();
                const bool kept = ReadAll(program.DataFile()) == dataBefore;
                EXPECT_TRUE(kept) << "the data file was changed";
                figures.lost += !kept;
            }
            // The source must be left untouched whether the restore was accepted or refused.
            EXPECT_EQ(snapshot(dir.path()), sourceBefore) << "the source was changed";
            // The program's connection must be open again after either outcome.
            EXPECT_TRUE(connection.Connected());
        }
    }
    // The counts are recorded under "bad files".
    RecordFaultFigures(QStringLiteral("bad files"), figures);
}
