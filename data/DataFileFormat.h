#pragma once

#include <QByteArray>
#include <QString>

// A data file is a 4096-byte file header of our own followed by an ordinary
// SQLite database image. The header carries a magic, a format version and,
// at offset 66, the 40-byte header block that gates opening.
namespace DataFileFormat {

constexpr qint64 HeaderSize = 4096;
constexpr qint64 BlockOffset = 66;
constexpr qint64 BlockSize = 40;
constexpr quint32 Version = 1;
// SQLite keeps its lock bytes at 1 GiB; the image must stay below them.
constexpr qint64 MaxFileSize = qint64(1) << 30;

QByteArray Magic();

// A fresh file header holding the given header block.
QByteArray NewFileHeader(const QByteArray& block);

// True when the file starts with a file header of our format.
bool HasFileHeader(const QString& path);

// Reads the header block; empty when the file is too short or unreadable.
QByteArray ReadHeaderBlock(const QString& path);

// Writes the block in place: the file is opened without truncation, written at
// BlockOffset and flushed. A missing file, or one that is not of our format,
// is left alone; a file that cannot be written raises DbError.
void WriteHeaderBlock(const QString& path, const QByteArray& block);

} // namespace DataFileFormat
