/*
 * Judges lock files and removes stale ones. readOnce classifies the path with one look: links and
 * empty folders are treated as stale, while folders with content are not locks. JudgeLock repeats
 * that look while an unreadable file is new. RemoveDeadLock holds a second ".rmlock" lock and
 * re-judges the path before deleting it.
 */
#include "LockOwner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

namespace {

// How long a lock may stay unreadable while its creator is writing it.
constexpr int WritingMs = 1000;

LockOwner readOnce(const QString& path) {
    const QFileInfo info(path);
    // A link is judged stale without being followed.
    if (info.isSymLink())
        return {LockOwner::Kind::Nobody, {}, 0};
    if (info.isDir()) {
        const bool empty = QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                              QDir::NoDotAndDotDot);
        return {empty ? LockOwner::Kind::Nobody : LockOwner::Kind::NotALock, {}, 0};
    }
    QLockFile reader(path);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!reader.getLockInfo(&pid, &host, &application))
        return {LockOwner::Kind::Nobody, {}, 0};
    // An empty host name counts as this computer.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return {LockOwner::Kind::OtherComputer, host, pid};
    return {LockOwner::Kind::Alive, host, pid};
}

bool isNew(const QString& path) {
    const QDateTime changed = QFileInfo(path).lastModified();
    // qAbs accepts a modification time slightly in the future too; an invalid time never counts as
    // new.
    return changed.isValid() && qAbs(changed.msecsTo(QDateTime::currentDateTime())) < WritingMs;
}

} // namespace

LockOwner JudgeLock(const QString& path) {
    LockOwner owner = readOnce(path);
    // Rereads every 50 ms for at most 1000 ms, so 20 retries at most.
    for (int waited = 0; owner.kind == LockOwner::Kind::Nobody && QFileInfo::exists(path) &&
                         !QFileInfo(path).isDir() && isNew(path) && waited < WritingMs;
         waited += 50) {
        QThread::msleep(50);
        owner = readOnce(path);
    }
    return owner;
}

bool RemoveDeadLock(const QString& path, LockOwner::Kind expected) {
    QLockFile removing(path + QStringLiteral(".rmlock"));
    // tryLock(0) does not wait; the .rmlock lock is released when `removing` goes out of scope.
    if (!removing.tryLock(0))
        return false;
    // Judged again under the second lock: another start may have taken over.
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
        return true;
    // A new unreadable file is a lock being written by the start that took it.
    if (readOnce(path).kind != expected ||
        (expected == LockOwner::Kind::Nobody && !QFileInfo(path).isDir() && isNew(path)))
        return false;
    // rmdir removes only an empty folder, so a folder that filled meanwhile stays.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}
