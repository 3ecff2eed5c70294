#include "DataFileCopyRestore.h"

#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "LongWork.h"
#include "StatementText.h"
#include "SyncedFile.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <optional>

using namespace DataFileCopy;

namespace {

QString text(const DbError& error) {
    return QString::fromStdString(error.what());
}

bool reopened(const std::function<bool()>& reopen) {
    try {
        return reopen && reopen();
    } catch (const std::exception&) {
        return false;
    }
}

void checkIncoming(const QString& incoming) {
    const QFileInfo info(incoming);
    if (info.isDir())
        throw DbError(
            QStringLiteral("“%1”是一个文件夹，不是本程序的数据文件。").arg(Shown(incoming)));
    if (!info.isFile())
        throw DbError(QStringLiteral("找不到文件“%1”。").arg(Shown(incoming)));
    if (info.size() >= DataFileFormat::MaxFileSize)
        throw DbError(QStringLiteral("文件“%1”超过 1 GB，不能用来还原。").arg(Shown(incoming)));
    if (!DataFileFormat::HasFileHeader(incoming))
        throw DbError(QStringLiteral("文件“%1”不是本程序的数据文件。").arg(Shown(incoming)));
}

// A file of another brand would end every later start with the brand message.
void checkBrand(TDbConnection& connection, const QString& incoming,
                const DeploymentSettings& settings) {
    TDbQuery query(connection);
    query.OpenLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名="),
                     StatementText::Quoted(QStringLiteral("软件品牌"))});
    const QString brand = query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
    if (brand != settings.brand)
        throw DbError(QStringLiteral("文件“%1”不是本程序的数据文件：它属于另一个软件品牌。")
                          .arg(Shown(incoming)));
}

// Opens the staged copy the way the program will open it after the rename.
void checkStaged(const QString& staged, const QString& incoming,
                 const DeploymentSettings& settings) {
    TDbConnection connection;
    try {
        OpenDataFile(connection, staged, settings);
    } catch (const DbError&) {
        throw DbError(QStringLiteral("文件“%1”无法作为本程序的数据文件打开，它可能已经损坏，"
                                     "或者来自设置了其他数据库密码的安装。")
                          .arg(Shown(incoming)));
    }
    // SQLite's own lines are for the data-file tool; the user learns the outcome.
    bool damaged = false;
    QStringList missing;
    QStringList differences;
    try {
        damaged = !IntegrityProblems(connection).isEmpty();
        missing = MissingTables(connection);
        differences = SchemaDifferences(connection);
    } catch (const DbError&) {
        damaged = true;
    }
    if (damaged)
        throw DbError(
            QStringLiteral("文件“%1”已经损坏（完整性检查未通过）。").arg(Shown(incoming)));
    if (!missing.isEmpty())
        throw DbError(QStringLiteral("文件“%1”缺少本程序的数据表：%2。")
                          .arg(Shown(incoming), missing.join(QStringLiteral("、"))));
    if (!differences.isEmpty())
        throw DbError(QStringLiteral("文件“%1”不是本程序的数据文件：它的数据结构与本程序的不同"
                                     "（%2）。")
                          .arg(Shown(incoming), differences.mid(0, 3).join(QStringLiteral("；"))));
    checkBrand(connection, incoming, settings);
}

// After a failure with the original file still in place; `safety` is empty when
// no safety copy was made.
[[noreturn]] void failWithOriginal(const QString& reason, const QString& safety,
                                   const std::function<bool()>& reopen) {
    if (reopened(reopen))
        throw DbError(reason + QStringLiteral("\n原来的数据没有改动。"));
    QString message =
        reason + QStringLiteral("\n原来的数据没有改动，但数据文件未能重新打开，请重新启动程序。");
    if (!safety.isEmpty())
        message += QStringLiteral("原来的数据文件另有一份副本“%1”。").arg(Shown(safety));
    throw DbError(message);
}

// The restored file did not open: the safety copy goes back in its place.
[[noreturn]] void putOriginalBack(const QString& dataFile, const QString& safety,
                                  TDbConnection* connection, const std::function<bool()>& reopen) {
    if (connection)
        connection->Close();
    bool copiedBack = true;
    try {
        CopyWhole(safety, dataFile);
    } catch (const DbError&) {
        copiedBack = false;
    }
    if (copiedBack && reopened(reopen))
        throw DbError(QStringLiteral("还原后的数据文件无法打开，已经恢复原来的数据。"));
    throw DbError(QStringLiteral("还原后的数据文件无法打开，原来的数据也未能重新打开。原来的数据"
                                 "文件保存在“%1”。请重新启动程序；如果仍然无法打开，请把这个文件"
                                 "改名为 %2。")
                      .arg(Shown(safety), QFileInfo(dataFile).fileName()));
}

} // namespace

QString SafetyCopyOf(const QString& dataFile) {
    return dataFile + SafetyCopySuffix;
}

void RestoreDataFile(const QString& incoming, const QString& dataFile, TDbConnection* connection,
                     const DeploymentSettings& settings, const std::function<bool()>& reopen) {
    // Checking and copying take the time; the reopening may ask the user things.
    std::optional<TLongWork> work(std::in_place, QStringLiteral("正在还原数据……"));
    checkIncoming(incoming);
    // Staged beside the data file, so the final rename stays on one file system;
    // flushed to the disk and closed before anything opens or renames it.
    const std::unique_ptr<TSyncedFile> staged =
        CopyToStaged(incoming, dataFile, QString::fromUtf16(StagedSuffix));
    // A new identity: no journal left beside the data file, by a crash of this
    // file or of any other, is ever played back into the restored one.
    DataFileFormat::RenewIdentity(staged->StagedName());
    checkStaged(staged->StagedName(), incoming, settings);
    // The restored file keeps the access rights of the file it replaces.
    if (QFileInfo::exists(dataFile))
        QFile::setPermissions(staged->StagedName(), QFile::permissions(dataFile));
    if (!TSyncedFile::SyncExisting(staged->StagedName()))
        throw DbError(
            QStringLiteral("无法把文件“%1”保存到磁盘上。").arg(Shown(staged->StagedName())));

    // A connection must never outlive a rename of its file: it would go on
    // writing into the replaced one.
    if (connection)
        connection->Close();
    const QString safety = SafetyCopyOf(dataFile);
    bool safetyKept = false;
    try {
        CopyWhole(dataFile, safety);
        safetyKept = true;
        RenameStaged(*staged);
    } catch (const DbError& error) {
        work.reset();
        failWithOriginal(text(error), safetyKept ? safety : QString(), reopen);
    }
    work.reset();
    if (!reopened(reopen))
        putOriginalBack(dataFile, safety, connection, reopen);
}

int RemoveStaleStagedCopies(const QString& dataFile) {
    const QFileInfo info(dataFile);
    const QDir folder = info.absoluteDir();
    int removed = 0;
    // Staged restores, and new files of whole-file copies cut off by a crash.
    const QStringList patterns = {info.fileName() + QString::fromUtf16(StagedSuffix) + u'*',
                                  info.fileName() + QStringLiteral(".new-*"),
                                  QFileInfo(SafetyCopyOf(dataFile)).fileName() +
                                      QStringLiteral(".new-*")};
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Hidden))
        if (QFile::remove(folder.filePath(name)))
            ++removed;
    return removed;
}
