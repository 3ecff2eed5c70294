/*
 * Makes a per-user data folder that only its owner may enter and, outside Windows, refuses one not
 * owned by the effective user or writable by others.
 */
#include "OwnFolder.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

bool MakeOwnFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    // An existing folder is accepted as it is; its owner and bits are left to OwnFolderProblem.
    if (QFileInfo(clean).isDir())
        return true;
    const QFileInfo info(clean);
    // Parents get default permissions; only the last folder is made owner-only.
    return QDir().mkpath(info.absolutePath()) &&
           QDir().mkdir(clean, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString OwnFolderProblem(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return {}; // access lists, not owners and bits, decide there; the profile is the user's
#else
    const QFileInfo info(QDir::cleanPath(folder));
    const bool others = info.permissions() & QFile::WriteOther;
    if (info.ownerId() == ::geteuid() && !others)
        return {};
    return QStringLiteral(
               "数据文件夹 %1 %2。为了保护你的数据，程序不能使用它，将中止！\n请让这个文件夹"
               "只属于你自己，并且只有你自己可以写入。")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()),
             others ? QStringLiteral("允许其他用户写入") : QStringLiteral("属于另一个用户"));
#endif
}
