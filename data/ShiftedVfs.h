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

} // namespace ShiftedVfs
