#include "DataFolderSetup.h"

#include "DataFolderNames.h"
#include "OwnFolder.h"
#include "ProgramFolders.h"
#include "SyncedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtGlobal>

namespace {

bool holdsShippedFiles(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/css")).isDir();
}

QString findProgramFolder(const QString& executableFolder) {
    if (holdsShippedFiles(executableFolder))
        return executableFolder;
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/tikora"));
    return holdsShippedFiles(installed) ? installed : executableFolder;
}

// Tried rather than read from the permission bits: those do not tell the whole
// truth on Windows (access lists) nor for root.
bool canWriteIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.tikora-probe-XXXXXX"));
    return probe.open();
}

// Through a new file of its own, created exclusively beside the target (so a
// link planted at any name is never followed), synced and renamed.
bool copyThroughNewFile(const QString& from, const QString& to, const QString& suffix) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    TSyncedFile target(to, suffix);
    if (!target.Open())
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || !target.Write(chunk))
            return false;
    }
    return target.Commit();
}

bool present(const QString& path) {
    return QFileInfo::exists(path);
}

bool copyMissingFile(const QString& from, const QString& to) {
    if (present(to))
        return true;
    return QDir().mkpath(QFileInfo(to).absolutePath()) &&
           copyThroughNewFile(from, to, QStringLiteral(".new-"));
}

bool copyMissingTree(const QString& from, const QString& to) {
    // New files of copies that a kill cut off before their rename.
    QDirIterator cutOff(to, {QStringLiteral("*.new-*")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (cutOff.hasNext())
        QFile::remove(cutOff.next());
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!copyMissingFile(file, to + QLatin1Char('/') + QDir(from).relativeFilePath(file)))
            return false;
    }
    return true;
}

// The shipped data file reaches the user's folder whole or not at all. It runs
// under the single-instance lock, so no other start copies at the same time:
// what a cut-off copy left is removed, and a data file already there is never
// replaced.
bool copyDataFile(const QString& from, const QString& to) {
    const QFileInfo target(to);
    const QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList({target.fileName() + CopyingSuffix + u'*'},
                                                QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(name));
    if (present(to) || !present(from))
        return true;
    return copyThroughNewFile(from, to, QString(CopyingSuffix) + u'-');
}

bool fillUserFolder(const QString& programFolder, const QString& userFolder) {
    const QString ini = QStringLiteral("/") + DeploymentSettingsName;
    return copyMissingTree(programFolder + QStringLiteral("/css"),
                           userFolder + QStringLiteral("/css")) &&
           copyMissingTree(programFolder + QStringLiteral("/images"),
                           userFolder + QStringLiteral("/images")) &&
           (!present(programFolder + ini) ||
            copyMissingFile(programFolder + ini, userFolder + ini)) &&
           copyDataFile(programFolder + QStringLiteral("/") + DataFileName,
                        userFolder + QStringLiteral("/") + DataFileName);
}

QString unpreparedMessage(const QString& userFolder) {
    return QStringLiteral("无法在用户文件夹 %1 中准备数据文件，程序将中止！")
        .arg(QDir::toNativeSeparators(userFolder));
}

// Filled by FillDataFolder: the folder of the shipped files when the data
// folder is a per-user one, else empty.
QString toFillFrom;

} // namespace

QString UserDataLocation() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg))
        return QDir::homePath() + QStringLiteral("/.local/share/") +
               QCoreApplication::applicationName();
#endif
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ChooseFolders(const QString& executableFolder, const QString& userFolder) {
    const QString programFolder = findProgramFolder(QDir::cleanPath(executableFolder));
    SetProgramFolder(programFolder);
    toFillFrom.clear();
    if (programFolder == QDir::cleanPath(executableFolder) && canWriteIn(programFolder))
        return {};
    if (userFolder.isEmpty() || !MakeOwnFolder(userFolder))
        return unpreparedMessage(userFolder);
    if (QString problem = OwnFolderProblem(userFolder); !problem.isEmpty())
        return problem;
    SetDataFolder(userFolder);
    toFillFrom = programFolder;
    return {};
}

QString FillDataFolder() {
    if (toFillFrom.isEmpty())
        return {};
    const QString userFolder = QDir::cleanPath(DataFolder());
    if (!fillUserFolder(toFillFrom, userFolder))
        return unpreparedMessage(userFolder);
    toFillFrom.clear();
    return {};
}

QString SetUpFolders(const QString& executableFolder, const QString& userFolder) {
    const QString problem = ChooseFolders(executableFolder, userFolder);
    return problem.isEmpty() ? FillDataFolder() : problem;
}

QString ChooseFoldersOfThisProgram() {
    return ChooseFolders(QCoreApplication::applicationDirPath(), UserDataLocation());
}

QString SetUpFoldersOfThisProgram() {
    return SetUpFolders(QCoreApplication::applicationDirPath(), UserDataLocation());
}
