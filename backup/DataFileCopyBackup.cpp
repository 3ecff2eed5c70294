#include "DataFileCopyBackup.h"

#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "LongWork.h"
#include "ShiftedVfs.h"
#include "SyncedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The copy is opened as the program would open it after a restore; a copy
// that fails the integrity check is of no use, and its source is damaged.
void verifyCopy(const QString& copy, const QString& dataFile) {
    bool sound = false;
    try {
        TDbConnection connection;
        OpenDataFile(connection, copy, CurrentDeployment());
        sound = IntegrityProblems(connection).isEmpty();
    } catch (const DbError&) {
        sound = false;
    }
    if (!sound)
        throw DbError(QStringLiteral("数据文件“%1”已经损坏（完整性检查未通过），它的备份无法用来"
                                     "还原，所以没有写入备份文件。请用以前做的备份还原数据。")
                          .arg(DataFileCopy::Shown(dataFile)));
}

// New files of earlier backups to this target that a kill cut off before their
// rename: full copies nobody else would ever remove.
void removeCutOffCopies(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({info.fileName() + QStringLiteral(".new-??????")},
                                                QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

} // namespace

void BackUpDataFile(const QString& dataFile, const QString& target) {
    using namespace DataFileCopy;
    TLongWork work(QStringLiteral("正在备份数据……"));
    if (!QFileInfo(dataFile).isFile())
        throw DbError(QStringLiteral("找不到数据文件“%1”。").arg(Shown(dataFile)));
    // Replacing the open data file by a rename would cut the connection off from it.
    if (SameFile(dataFile, target))
        throw DbError(QStringLiteral("不能把数据文件备份到它自己，请选择其他文件。"));
    // A journal of the file means a write was cut off; the file alone may be half-written.
    const QStringList journals = ShiftedVfs::OwnJournals(dataFile);
    if (!journals.isEmpty())
        throw DbError(QStringLiteral("数据文件有未完成的写入记录（%1），现在备份可能得到不完整的"
                                     "数据。请重新启动程序后再备份。")
                          .arg(Shown(journals.first())));
    removeCutOffCopies(target);
    // The copy is flushed to the disk and checked before it replaces a file there.
    const std::unique_ptr<TSyncedFile> staged =
        CopyToStaged(dataFile, target, QStringLiteral(".new-"));
    verifyCopy(staged->StagedName(), dataFile);
    RenameStaged(*staged);
}
