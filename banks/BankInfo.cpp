/*
 * Reads each bank file's figures for the bank manager. ListBanks and ListDeletedBanks list the
 * *.db files of a folder through BankFilesIn and pass each path to ReadBankInfo, which fills one
 * TBankInfo. ReadBankInfo sets the path, the flags and the last use first, with the file's base
 * name as a fallback name, then reads the name, the counts and the brand from the database. A
 * DbError is kept in `problem` instead of leaving the function, so one unreadable file does not
 * stop the list.
 */
#include "BankInfo.h"

#include "BankMemory.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Gives an empty text when the key has no row; BankNameOf relies on this to fall back to the
// caption.
QString parameter(TDbConnection& connection, const QString& key) {
    TDbQuery query(connection);
    query.SetLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名=:key")});
    query.Bind(QStringLiteral(":key"), key);
    query.Open();
    return query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
}

// The table text is joined into the statement as it is, which lets readFigures pass a table
// followed by a WHERE clause; only literal texts from this file reach it.
int count(TDbConnection& connection, const QString& table) {
    TDbQuery query(connection);
    query.OpenLines({QStringLiteral("SELECT count(*) AS n FROM ") + table});
    return query.FieldAsInteger(QStringLiteral("n"));
}

// A query that throws part way leaves the fields already set; the caller then records the error
// text.
void readFigures(TDbConnection& connection, TBankInfo& info) {
    info.name = BankNameOf(connection);
    // Questions taken out of the catalogue by an update stay for the history only.
    info.questions = count(connection, QStringLiteral("小题 WHERE 所属编号<>0"));
    info.tests = count(connection, QStringLiteral("测试结果"));
    if (parameter(connection, QStringLiteral("软件品牌")) != CurrentDeployment().brand)
        info.problem = QStringLiteral("不是本程序的题库");
}

// Compares cleaned texts only: "a/./b.db" matches "a/b.db", but no link is followed and a relative
// path never matches an absolute one.
bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QString BankNameOf(TDbConnection& connection) {
    const QString name = parameter(connection, QString::fromUtf16(BankNameKey));
    return name.isEmpty() ? parameter(connection, QStringLiteral("软件标题")) : name;
}

TBankInfo ReadBankInfo(const QString& path) {
    TBankInfo info;
    info.path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    info.shipped = samePath(path, ShippedDataFilePath());
    // The open bank counts as current only while DataModule1 exists and its connection is open;
    // otherwise it is opened on a connection of its own like any other bank.
    info.current =
        samePath(path, DataFilePath()) && DataModule1 && DataModule1->ADOConnection1.Connected();
    info.lastUsed = BankMemory::LastUsed(info.path);
    info.name = QFileInfo(path).completeBaseName();
    try {
        if (info.current) {
            readFigures(DataModule1->ADOConnection1, info);
        } else {
            TDbConnection connection;
            OpenDataFile(connection, path, CurrentDeployment());
            readFigures(connection, info);
        }
    } catch (const DbError& error) {
        info.problem = QString::fromUtf8(error.what());
    }
    // The size is read from the disk whether or not the database could be read.
    info.size = QFileInfo(path).size();
    return info;
}

QStringList BankFilesIn(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
        files << QDir::cleanPath(dir.absoluteFilePath(name));
    return files;
}

std::vector<TBankInfo> ListBanks() {
    std::vector<TBankInfo> banks;
    if (QFileInfo::exists(ShippedDataFilePath()))
        banks.push_back(ReadBankInfo(ShippedDataFilePath()));
    for (const QString& file : BankFilesIn(BankFolder()))
        banks.push_back(ReadBankInfo(file));
    return banks;
}

std::vector<TBankInfo> ListDeletedBanks() {
    std::vector<TBankInfo> banks;
    for (const QString& file : BankFilesIn(DeletedBankFolder()))
        banks.push_back(ReadBankInfo(file));
    return banks;
}
