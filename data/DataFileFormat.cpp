/*
 * Reads and writes the header in front of the SQLite image: magic and version at 0..11, then the
 * identity, token and header block at fixed offsets. Readers check HasFileHeader or the file
 * length before seeking; writers open with ReadWrite so the image behind the header stays
 * untouched. Identity and token come from the system random generator.
 */
#include "DataFileFormat.h"

#include "DataError.h"
#include "MessageDetails.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

namespace DataFileFormat {

QByteArray Magic() {
    return QByteArrayLiteral("TIKORADB");
}

QByteArray NewFileHeader(const QByteArray& block) {
    // The header starts as zeros, so the write token at 28..35 stays zero until a write sets it.
    QByteArray header(HeaderSize, '\0');
    header.replace(0, 8, Magic());
    // The version as four little-endian bytes at 8..11, right after the eight-byte magic.
    qToLittleEndian<quint32>(Version, header.data() + 8);
    header.replace(IdentityOffset, IdentitySize, NewIdentity());
    // Only the first BlockSize bytes of the block are used.
    header.replace(BlockOffset, BlockSize, block.left(BlockSize));
    return header;
}

QByteArray NewIdentity() {
    QByteArray identity(IdentitySize, '\0');
    // Fills the buffer as 32-bit words: four of them for the 16 identity bytes.
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32*>(identity.data()),
        reinterpret_cast<quint32*>(identity.data() + IdentitySize));
    return identity;
}

QByteArray NewToken() {
    QByteArray token(TokenSize, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(token.data()),
                                         reinterpret_cast<quint32*>(token.data() + TokenSize));
    return token;
}

QByteArray ReadIdentity(const QString& path) {
    // A file not of this format gives an empty identity rather than bytes of a foreign file.
    if (!HasFileHeader(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(IdentityOffset))
        return {};
    const QByteArray identity = file.read(IdentitySize);
    // A short read counts as no identity at all.
    return identity.size() == IdentitySize ? identity : QByteArray();
}

void RenewIdentity(const QString& path) {
    QFile file(path);
    if (!HasFileHeader(path) || !file.open(QIODevice::ReadWrite))
        throw DbError(QStringLiteral("无法写入数据文件 %1。").arg(path) +
                      DetailsPart(file.errorString()));
    // Only bytes 12..27 change; flush hands them to the system without syncing them to disk.
    if (!file.seek(IdentityOffset) || file.write(NewIdentity()) != IdentitySize || !file.flush())
        throw DbError(QStringLiteral("写入数据文件 %1 失败。").arg(path) +
                      DetailsPart(file.errorString()));
}

bool HasFileHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < HeaderSize)
        return false;
    // Only magic and version are read, but HasFileHeader also needs the whole 4096 bytes present,
    // so a truncated copy fails.
    const QByteArray head = file.read(12);
    return head.left(8) == Magic() && qFromLittleEndian<quint32>(head.constData() + 8) == Version;
}

QByteArray ReadHeaderBlock(const QString& path) {
    QFile file(path);
    // A file shorter than 106 bytes (66 + 40) gives an empty block; unlike ReadIdentity no magic
    // is checked.
    if (!file.open(QIODevice::ReadOnly) || file.size() < BlockOffset + BlockSize)
        return {};
    file.seek(BlockOffset);
    return file.read(BlockSize);
}

void WriteHeaderBlock(const QString& path, const QByteArray& block) {
    QFile file(path);
    // Only a file of our format has a header block: writing into anything else
    // (a plain SQLite file, a truncated copy) would damage it.
    if (!file.exists() || !HasFileHeader(path))
        return;
    // Checked after the format test, so a wrongly sized block for a foreign file is ignored rather
    // than raised.
    if (block.size() != BlockSize)
        throw DbError(QStringLiteral("数据文件头的长度不正确。"));
    // ReadWrite keeps the contents: a plain WriteOnly open would truncate the file.
    if (!file.open(QIODevice::ReadWrite))
        throw DbError(QStringLiteral("无法写入数据文件 %1。").arg(path) +
                      DetailsPart(file.errorString()));
    // Writes exactly bytes 66..105 and flushes; a partial write raises.
    if (!file.seek(BlockOffset) || file.write(block) != BlockSize || !file.flush())
        throw DbError(QStringLiteral("写入数据文件 %1 失败。").arg(path) +
                      DetailsPart(file.errorString()));
}

} // namespace DataFileFormat
