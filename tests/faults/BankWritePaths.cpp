/*
 * Builds the bank write-path cases and the banks they start from. PrepareBanks gives each question
 * of the data file an identity and version 1 before copying it, so the second bank, the deleted
 * bank and the next version all carry those stamps. Each entry of BankPaths pairs an action, which
 * turns a DbError into Told::Failure, with a judge that classifies the folder afterwards as
 * Change::Absent, Whole or Partial. The judges open the bank files themselves and decide by the
 * image check, the stored name and the Kept data. A file that is present but fails to open or
 * check therefore counts as Partial, never as absent.
 */
#include "BankWritePaths.h"

#include "BankFiles.h"
#include "BankInfo.h"
#include "BankOpening.h"
#include "BankUpdate.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "ProgramFolders.h"
#include "ShippedBankUpdate.h"
#include "ShippedCopy.h"
#include "TestBank.h"

#include <QDir>
#include <QFileInfo>

namespace WritePaths {

namespace {

const QString SecondName = QStringLiteral("第二题库");
const QString DeletedName = QStringLiteral("删掉的题库");
// The question the next version adds; `Kept` leaves it out.
const QString AddedIdentity = QStringLiteral("fault-added");

// Same path as inBanks(folder, SecondName); the two must stay in step.
QString second(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("题库/第二题库.db"));
}
// Same path as inDeleted(folder, DeletedName).
QString deletedOne(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("题库/已删除/删掉的题库.db"));
}
QString inBanks(const QString& folder, const QString& name) {
    return QDir(folder).filePath(QStringLiteral("题库/") + name + QStringLiteral(".db"));
}
QString inDeleted(const QString& folder, const QString& name) {
    return QDir(folder).filePath(QStringLiteral("题库/已删除/") + name + QStringLiteral(".db"));
}

// The first column of the first row, or an empty string when the query gives no rows.
QString one(TDbConnection& c, const QString& sql) {
    TDbQuery query(c);
    query.OpenLines({sql});
    return query.Eof() ? QString() : query.FieldAsString(query.FieldNames().value(0));
}

// Only a DbError becomes Told::Failure; any other exception escapes to the caller.
Told told(const std::function<void()>& work) {
    try {
        work();
        return Told::Success;
    } catch (const DbError&) {
        return Told::Failure;
    }
}

// A bank file left by a path: absent, or whole (opens, passes the image check,
// holds `expected` as its kept data and its name), else partial.
enum class BankFile { Missing, Sound, Broken };
// A file that exists but cannot be opened is Broken, just like one that opens with the wrong name
// or data.
BankFile bankFile(const QString& path, const QString& name, const QString& expected) {
    if (!QFileInfo::exists(path))
        return BankFile::Missing;
    try {
        TDbConnection c;
        OpenDataFile(c, path);
        return CheckDataImage(c).isEmpty() && BankNameOf(c) == name && Kept(c) == expected
                   ? BankFile::Sound
                   : BankFile::Broken;
    } catch (const DbError&) {
        return BankFile::Broken;
    }
}

// A bank that moves from `from` to `to`: in one place, whole.
Change moved(const QString& from, const QString& to, const QString& name, const QString& kept) {
    // Absent when the bank is sound only at `from`, Whole when it is sound only at `to`. Anything
    // else is Partial: both present, neither present, or either broken.
    const BankFile a = bankFile(from, name, kept);
    const BankFile b = bankFile(to, name, kept);
    if (a == BankFile::Sound && b == BankFile::Missing)
        return Change::Absent;
    if (a == BankFile::Missing && b == BankFile::Sound)
        return Change::Whole;
    return Change::Partial;
}

// A byte copy followed by stamping the bank's name. The name is put into the SQL text as it
// stands.
void copyBank(const QString& from, const QString& to, const QString& name) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    WriteAll(to, ReadAll(from));
    TDbConnection c;
    OpenDataFile(c, to);
    c.Execute(QStringLiteral("INSERT OR REPLACE INTO 系统参数 VALUES('题库名称','%1')").arg(name));
}

// The next version: the first question's text changed, the seventh taken out,
// one added, the version raised.
void makeNextVersion(const QString& dataFile, const QString& next) {
    // Question 100000 (used as both 小题号 and 大题号) is copied from question 2 along with its options.
    // The version is raised both on every identity and in 系统参数.
    QDir().mkpath(QFileInfo(next).absolutePath());
    WriteAll(next, ReadAll(dataFile));
    TDbConnection c;
    OpenDataFile(c, next);
    c.Execute(QStringLiteral(
                  "UPDATE 小题 SET 题目内容=题目内容||'（新版）' WHERE 小题号=1;"
                  "DELETE FROM 答案选项 WHERE 小题号=7; DELETE FROM 小题 WHERE 小题号=7;"
                  "DELETE FROM 题目标识 WHERE 小题号=7; UPDATE 题目标识 SET 题库版本='2';"
                  "INSERT INTO 小题(小题号,大题号,所属编号,题目类型,题目内容,答案,解释) "
                  "SELECT 100000,100000,所属编号,题目类型,'新版本的题',答案,解释 FROM 小题 "
                  "WHERE 小题号=2;"
                  "INSERT INTO 题目标识 VALUES(100000,'%1','2');"
                  "INSERT INTO 答案选项 SELECT 100000,100000,答案编号,答题选项 FROM 答案选项 WHERE "
                  "小题号=2;"
                  "INSERT OR REPLACE INTO 系统参数 VALUES('题库版本','2');")
                  .arg(AddedIdentity));
}

Change updateState(TDbConnection& c) {
    // Each of the four markers is 0 or 1, and their sum picks the result. Four gives Whole, zero
    // gives Absent, anything else gives Partial. For example, a changed text and a raised version
    // with nothing else done sum to 2, which is Partial.
    const int changed = one(c, QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号=1 AND "
                                              "题目内容 LIKE '%（新版）'"))
                            .toInt();
    // Question 7 counts as taken out only if it is still present with 所属编号 set to 0.
    const int removed =
        one(c, QStringLiteral("SELECT count(*) FROM 小题 WHERE 小题号=7 AND 所属编号=0")).toInt();
    const int added =
        one(c, QStringLiteral("SELECT count(*) FROM 题目标识 WHERE 标识='%1'").arg(AddedIdentity))
            .toInt();
    const bool version = one(c, QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE "
                                               "参数名='题库版本'")) == QStringLiteral("2");
    const int sum = changed + removed + added + (version ? 1 : 0);
    return sum == 4 ? Change::Whole : sum == 0 ? Change::Absent : Change::Partial;
}

// The bank the program remembers, stored as the raw contents of tikora-bank.txt.
QString remembered(const QString& folder) {
    return QString::fromUtf8(ReadAll(QDir(folder).filePath(QStringLiteral("tikora-bank.txt"))));
}

// The data file's kept data, which the copied, renamed and moved banks must still hold.
QString keptOfData(const QString& folder) {
    TDbConnection c;
    OpenDataFile(c, QDir(folder).filePath(QStringLiteral("TIKO.db")));
    return Kept(c);
}

} // namespace

QString NextVersionOf(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("next-version/TIKO.db"));
}

void PrepareBanks(const QString& folder) {
    const QString dataFile = QDir(folder).filePath(QStringLiteral("TIKO.db"));
    {
        // Questions of a shipped bank carry their identity and version.
        TDbConnection c;
        OpenDataFile(c, dataFile);
        // Each question gets the identity 'k' followed by its number, and version 1.
        c.Execute(QStringLiteral("INSERT OR REPLACE INTO 题目标识 SELECT 小题号,'k'||小题号,'1' "
                                 "FROM 小题;"
                                 "INSERT OR REPLACE INTO 系统参数 VALUES('题库版本','1');"));
    }
    // The copies are made after the stamping, so they carry the identities.
    copyBank(dataFile, second(folder), SecondName);
    copyBank(dataFile, deletedOne(folder), DeletedName);
    makeNextVersion(dataFile, NextVersionOf(folder));
}

std::vector<WritePath> BankPaths() {
    return {
        {"bank-new", "a new bank", true, false,
         [](TDataModule1&) {
             // Whole only when the bank opens, passes the image check, holds three rows in 题目类别
             // and bears the new name.
             return told([] { BankFiles::CreateEmpty(QStringLiteral("新题库"), DataFilePath()); });
         },
         [](TDbConnection&, const QString& folder) {
             const QString bank = inBanks(folder, QStringLiteral("新题库"));
             if (!QFileInfo::exists(bank))
                 return Change::Absent;
             try {
                 TDbConnection c;
                 OpenDataFile(c, bank);
                 return CheckDataImage(c).isEmpty() &&
                                one(c, QStringLiteral("SELECT count(*) FROM 题目类别")) == u"3" &&
                                BankNameOf(c) == QStringLiteral("新题库")
                            ? Change::Whole
                            : Change::Partial;
             } catch (const DbError&) {
                 return Change::Partial;
             }
         }},
        {"bank-copy", "a copied bank", true, false,
         [](TDataModule1&) {
             return told([] { BankFiles::Copy(DataFilePath(), QStringLiteral("复制的题库")); });
         },
         [](TDbConnection& data, const QString& folder) {
             // The copy must hold the same kept data as the live data file.
             switch (bankFile(inBanks(folder, QStringLiteral("复制的题库")),
                              QStringLiteral("复制的题库"), Kept(data))) {
             case BankFile::Missing:
                 return Change::Absent;
             case BankFile::Sound:
                 return Change::Whole;
             default:
                 return Change::Partial;
             }
         }},
        {"bank-rename", "a renamed bank", true, false,
         [](TDataModule1&) {
             return told(
                 [] { BankFiles::Rename(second(ProgramFolder()), QStringLiteral("改名")); });
         },
         [](TDbConnection&, const QString& folder) {
             // The renamed bank is looked for at the same path: only the name stored inside it
             // decides Whole or Absent.
             const QString kept = keptOfData(folder);
             if (bankFile(second(folder), QStringLiteral("改名"), kept) == BankFile::Sound)
                 return Change::Whole;
             return bankFile(second(folder), SecondName, kept) == BankFile::Sound ? Change::Absent
                                                                                  : Change::Partial;
         }},
        {"bank-delete", "a deleted bank", true, false,
         [](TDataModule1&) { return told([] { BankFiles::Delete(second(ProgramFolder())); }); },
         [](TDbConnection&, const QString& folder) {
             return moved(second(folder), inDeleted(folder, SecondName), SecondName,
                          keptOfData(folder));
         }},
        {"bank-restore", "a restored bank", true, false,
         [](TDataModule1&) {
             return told([] { BankFiles::Restore(deletedOne(ProgramFolder())); });
         },
         [](TDbConnection&, const QString& folder) {
             return moved(deletedOne(folder), inBanks(folder, DeletedName), DeletedName,
                          keptOfData(folder));
         }},
        {"bank-switch", "the switch to another bank", true, false,
         [](TDataModule1&) {
             bool back = false;
             // Success is an empty reason; `back` is not read.
             const QString why = SwitchBankFile(nullptr, second(ProgramFolder()), back);
             return why.isEmpty() ? Told::Success : Told::Failure;
         },
         [](TDbConnection&, const QString& folder) {
             const QString kept = keptOfData(folder);
             // Whatever the switch did, the second bank itself must remain sound.
             if (bankFile(second(folder), SecondName, kept) != BankFile::Sound)
                 return Change::Partial;
             // Whole only when the remembered bank is the second bank, given by its path relative
             // to the folder.
             return remembered(folder) == QStringLiteral("题库/第二题库.db") ? Change::Whole
                                                                             : Change::Absent;
         }},
        {"bank-update", "the update of the shipped bank at start", true, true,
         [](TDataModule1&) {
             return told([] {
                 // The next version, opened as a shipped copy, is applied to the live data file.
                 TShippedCopy next(NextVersionOf(ProgramFolder()), DataFolder());
                 UpdateShippedCopy(DataFilePath(), next.Connection());
             });
         },
         [](TDbConnection& c, const QString&) { return updateState(c); }},
    };
}

} // namespace WritePaths
