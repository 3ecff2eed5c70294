/*
 * Copies go through a TSyncedFile staged beside the target. CopyToStaged reads the source into it
 * in 1 MiB chunks and finishes it, and RenameStaged moves it over the target, so CopyWhole is
 * those two steps with the ".new-" suffix. Each failure becomes a DbError that names the file as
 * Shown gives it.
 */
#include "DataFileCopy.h"

#include "DataError.h"
#include "LongWork.h"
#include "SyncedFile.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace DataFileCopy {

namespace {

// 2^20 = 1,048,576 bytes per read, so a whole file is never held in memory at once.
constexpr qint64 ChunkSize = qint64(1) << 20;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

void openSource(QFile& source) {
    if (!source.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("无法读取文件“%1”。").arg(Shown(source.fileName())));
}

// Raises DbError when a read or a write fails part-way.
void copyBytes(QFile& source, TSyncedFile& target) {
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        // An empty read before atEnd means the read failed; without this check the loop would
        // never end.
        if (chunk.isEmpty())
            throw DbError(QStringLiteral("读取文件“%1”失败。").arg(Shown(source.fileName())));
        if (!target.Write(chunk))
            throw DbError(target.ErrorText());
        // Called once per chunk, for example 1,024 times for a 1 GiB file.
        TLongWork::Tick();
    }
}

} // namespace

void CopyWhole(const QString& from, const QString& to) {
    const std::unique_ptr<TSyncedFile> staged = CopyToStaged(from, to, QStringLiteral(".new-"));
    RenameStaged(*staged);
}

std::unique_ptr<TSyncedFile> CopyToStaged(const QString& from, const QString& to,
                                          const QString& suffix) {
    QFile source(from);
    openSource(source);
    auto target = std::make_unique<TSyncedFile>(to, suffix);
    if (!target->Open())
        throw DbError(target->ErrorText());
    copyBytes(source, *target);
    // Flushed to the disk and closed, so that SQLite and the rename may take the
    // file (Windows refuses both while a handle is open).
    if (!target->Finish())
        throw DbError(target->ErrorText());
    return target;
}

void RenameStaged(TSyncedFile& staged) {
    if (!staged.RenameOverTarget())
        throw DbError(staged.ErrorText());
}

bool SameFile(const QString& a, const QString& b) {
    std::error_code error;
    // A missing file yields false, with the error code set or not, instead of throwing.
    return std::filesystem::equivalent(fsPath(a), fsPath(b), error) && !error;
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace DataFileCopy
