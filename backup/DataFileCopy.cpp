#include "DataFileCopy.h"

#include "DataError.h"
#include "LongWork.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace DataFileCopy {

namespace {

constexpr qint64 ChunkSize = qint64(1) << 20;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

void openSource(QFile& source) {
    if (!source.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("无法读取文件“%1”。").arg(Shown(source.fileName())));
}

DbError writeError(const QString& path) {
    return DbError(QStringLiteral("无法写入文件“%1”，请检查该文件夹是否存在、是否允许写入，"
                                  "以及磁盘空间是否足够。")
                       .arg(Shown(path)));
}

// False when a read or a write fails part-way.
bool copyBytes(QFile& source, QFileDevice& target) {
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
        TLongWork::Tick();
    }
    return target.flush();
}

} // namespace

void CopyWhole(const QString& from, const QString& to) {
    QFile source(from);
    openSource(source);
    QSaveFile target(to);
    // Writing straight into `to` would leave it half-written when the copy fails.
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        throw writeError(to);
    if (!copyBytes(source, target)) {
        target.cancelWriting();
        throw writeError(to);
    }
    if (!target.commit())
        throw writeError(to);
}

std::unique_ptr<QTemporaryFile> CopyToTemporary(const QString& from, const QString& nameTemplate) {
    QFile source(from);
    openSource(source);
    auto target = std::make_unique<QTemporaryFile>(nameTemplate);
    if (!target->open())
        throw writeError(QFileInfo(nameTemplate).absolutePath());
    if (!copyBytes(source, *target))
        throw writeError(target->fileName());
    // Closed, so that SQLite and the rename may take the file (Windows refuses both
    // while a handle is open).
    target->close();
    return target;
}

void ReplaceByRename(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error)
        throw DbError(QStringLiteral("无法把“%1”改名为“%2”。").arg(Shown(from), Shown(to)));
}

QString JournalOf(const QString& dataFile) {
    return dataFile + QStringLiteral("-journal");
}

bool SameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(fsPath(a), fsPath(b), error) && !error;
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace DataFileCopy
