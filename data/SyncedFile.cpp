/*
 * Writes a file under a unique sibling name and puts it over the target only after every step
 * succeeds. Open creates the sibling exclusively. Write loops until all bytes are taken. Finish
 * flushes, syncs and closes. RenameOverTarget replaces the target and syncs its folder; Commit
 * runs those last two in order. Each failure goes through fail, which records which step failed on
 * which target and removes the sibling, while staged_ tells Discard and the destructor whether one
 * exists.
 */
#include "SyncedFile.h"

#include "MessageDetails.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// On Linux fdatasync skips metadata not needed to read the data back; other POSIX systems use
// fsync and Windows _commit.
bool syncHandle(int fd) {
#if defined(Q_OS_WIN)
    return _commit(fd) == 0;
#elif defined(Q_OS_LINUX)
    return ::fdatasync(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Takes 24 random bits in base 36, padded to six characters: 0x00ffff gives "1ekf", padded to
// "001ekf".
QString randomTail() {
    return QString::number(QRandomGenerator::global()->generate() & 0xffffff, 36)
        .rightJustified(6, QLatin1Char('0'));
}

} // namespace

TSyncedFile::TSyncedFile(const QString& target, const QString& suffix)
    : target_(target)
    , suffix_(suffix) {}

TSyncedFile::~TSyncedFile() {
    Discard();
}

bool TSyncedFile::fail(const QString& what, const QString& reason) {
    error_ = QStringLiteral("无法写入文件“%1”（%2失败）。请检查该文件夹是否存在、是否允许写入，"
                            "以及磁盘空间是否足够。")
                 .arg(shown(target_), what) +
             DetailsPart(reason);
    if (file_.isOpen())
        file_.close();
    Discard();
    return false;
}

bool TSyncedFile::Open() {
    // NewOnly refuses an existing name, so only a clash with an existing file draws a new tail (up
    // to 20 tries); any other open failure stops at once.
    for (int attempt = 0; attempt < 20; ++attempt) {
        file_.setFileName(target_ + suffix_ + randomTail());
        // Unbuffered: every write reaches the system at once and its result is seen here.
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            staged_ = true;
            return true;
        }
        if (QFileInfo::exists(file_.fileName()))
            continue;
        break;
    }
    return fail(QStringLiteral("创建临时文件"), file_.errorString());
}

bool TSyncedFile::Write(const QByteArray& bytes) {
    if (!file_.isOpen())
        return fail(QStringLiteral("写入"), file_.errorString());
    qint64 done = 0;
    // A write may take fewer bytes than asked, so it loops on the remainder; zero or a negative
    // count fails instead of looping forever.
    while (done < bytes.size()) {
        const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(QStringLiteral("写入"), file_.errorString());
        done += n;
    }
    return true;
}

bool TSyncedFile::Finish() {
    if (!file_.isOpen())
        return fail(QStringLiteral("写入"), file_.errorString());
    if (!file_.flush())
        return fail(QStringLiteral("写入"), file_.errorString());
    // flush only hands the bytes to the system; syncing the handle puts them on the disk before
    // the rename can expose the file.
    if (!syncHandle(file_.handle()))
        return fail(QStringLiteral("保存到磁盘"), systemError());
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        return fail(QStringLiteral("关闭"), file_.errorString());
    return true;
}

bool TSyncedFile::RenameOverTarget() {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file_.fileName().toStdU16String()),
                            std::filesystem::path(target_.toStdU16String()), error);
    if (error) {
        return fail(QStringLiteral("替换原文件"), QString::fromStdString(error.message()));
    }
    // After the rename the staged name is gone, so Discard must not remove anything; a folder sync
    // failure then leaves the new contents in place and returns false with a message of its own.
    staged_ = false;
    if (!SyncFolder(QFileInfo(target_).absolutePath())) {
        error_ =
            QStringLiteral("文件“%1”已经写入，但无法确认它已保存到磁盘上。").arg(shown(target_)) +
            DetailsPart(systemError());
        return false;
    }
    return true;
}

bool TSyncedFile::Commit() {
    return Finish() && RenameOverTarget();
}

void TSyncedFile::Discard() {
    if (file_.isOpen())
        file_.close();
    if (staged_)
        QFile::remove(file_.fileName());
    staged_ = false;
}

bool TSyncedFile::SyncExisting(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && syncHandle(file.handle());
}

bool TSyncedFile::SyncFolder(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return true; // NTFS keeps the rename with the file's own flush
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    // errno is restored after close, so the caller's systemError still reports the fsync failure.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
#endif
}
