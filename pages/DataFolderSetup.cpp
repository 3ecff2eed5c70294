#include "DataFolderSetup.h"

#include "DataFolderNames.h"
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

bool copyMissingFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to))
        return true;
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
        return false;
    // A copy of a file the package installed read-only is still the user's own.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    return true;
}

bool copyMissingTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!copyMissingFile(file, to + QLatin1Char('/') + QDir(from).relativeFilePath(file)))
            return false;
    }
    return true;
}

// The shipped data file reaches the user's folder whole or not at all: it is
// copied to a scratch name and renamed. The rename never replaces a data file
// that appeared meanwhile (a second start racing this one keeps the first copy).
bool copyDataFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to) || !QFileInfo::exists(from))
        return true;
    const QString scratch = to + CopyingSuffix;
    QFile source(from);
    QFile target(scratch);
    if (!source.open(QIODevice::ReadOnly) ||
        !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = true;
    while (written && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        written = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    written = written && target.flush();
    target.close();
    if (written && QFile::rename(scratch, to))
        return true;
    QFile::remove(scratch);
    return QFileInfo::exists(to) && written;
}

bool fillUserFolder(const QString& programFolder, const QString& userFolder) {
    const QString ini = QStringLiteral("/") + DeploymentSettingsName;
    return QDir().mkpath(userFolder) &&
           copyMissingTree(programFolder + QStringLiteral("/css"),
                           userFolder + QStringLiteral("/css")) &&
           copyMissingTree(programFolder + QStringLiteral("/images"),
                           userFolder + QStringLiteral("/images")) &&
           (!QFileInfo::exists(programFolder + ini) ||
            copyMissingFile(programFolder + ini, userFolder + ini)) &&
           copyDataFile(programFolder + QStringLiteral("/") + DataFileName,
                        userFolder + QStringLiteral("/") + DataFileName);
}

} // namespace

QString SetUpFolders(const QString& executableFolder, const QString& userFolder) {
    const QString programFolder = findProgramFolder(QDir::cleanPath(executableFolder));
    SetProgramFolder(programFolder);
    if (programFolder == QDir::cleanPath(executableFolder) && canWriteIn(programFolder))
        return {};
    if (userFolder.isEmpty() || !fillUserFolder(programFolder, userFolder))
        return QStringLiteral("无法在用户文件夹 %1 中准备数据文件，程序将中止！")
            .arg(QDir::toNativeSeparators(userFolder));
    SetDataFolder(userFolder);
    return {};
}

QString SetUpFoldersOfThisProgram() {
    return SetUpFolders(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
