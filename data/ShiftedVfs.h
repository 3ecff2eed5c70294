#pragma once

#include <QStringList>

// The SQLite VFS that reads a data file: it passes everything to the default
// VFS, but shifts every offset of a main database file by the size of our file
// header, so SQLite sees only the database image. Journals pass unshifted,
// under a name that ties them to the file's identity (see ShiftedVfs.cpp).
namespace ShiftedVfs {

// Registers the VFS once (not as the default) and returns its name.
const char* Name();

// The rollback journals of a data file lying beside it: those written for the
// file's identity. A journal of another file is not among them.
QStringList OwnJournals(const QString& dataFile);

// The journal that opening the data file plays back: the one whose write token
// (or, for a file no write of this version has touched, whose change counter)
// the file's header names. Empty when there is none.
QString AcceptedJournal(const QString& dataFile);

// Before the data file opens: every other journal beside it (of another file,
// under the engine's plain name, or of a copy of the file that went on without
// it) is never played back; one that holds anything is renamed to a plain
// name that says so ("TIKO.db-journal（不属于这个数据文件，未使用）-<time>-<n>"),
// an empty one removed. Returns the new names.
QStringList SetAsideForeignJournals(const QString& dataFile);

} // namespace ShiftedVfs
