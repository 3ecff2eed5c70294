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
// 12..27: the file's identity, a random value given to every new data file and
// to every restored copy; SQLite's rollback journal carries it in its name, so
// that a journal is only ever played back into the file it was written for.
constexpr qint64 IdentityOffset = 12;
constexpr qint64 IdentitySize = 16;
// 28..35: the write token, drawn anew (and synced) before each write of the
// image begins its rollback journal, which carries it in its name: a journal
// is played back only into the file whose token it names, so never into a
// copy that went on without it. Zero in a file no write has touched yet.
constexpr qint64 TokenOffset = 28;
constexpr qint64 TokenSize = 8;
// SQLite keeps its lock bytes at 1 GiB; the image must stay below them.
constexpr qint64 MaxFileSize = qint64(1) << 30;

QByteArray Magic();

// A fresh file header holding the given header block and a new identity.
QByteArray NewFileHeader(const QByteArray& block);
QByteArray NewIdentity();
// A new write token, never zero in practice (64 random bits).
QByteArray NewToken();

// True when the file starts with a file header of our format.
bool HasFileHeader(const QString& path);

// Reads the header block; empty when the file is too short or unreadable.
QByteArray ReadHeaderBlock(const QString& path);

// The identity of a file of our format; empty when it has no file header.
QByteArray ReadIdentity(const QString& path);
// Gives a file of our format a new identity, in place; raises DbError.
void RenewIdentity(const QString& path);

// Writes the block in place: the file is opened without truncation, written at
// BlockOffset and flushed. A missing file, or one that is not of our format,
// is left alone; a file that cannot be written raises DbError.
void WriteHeaderBlock(const QString& path, const QByteArray& block);

} // namespace DataFileFormat
