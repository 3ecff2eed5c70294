#pragma once

#include <QString>
#include <memory>

class QTemporaryFile;

// Whole-file copies of data files. Every failure raises DbError with a text for
// the user; a failed copy leaves the file it was meant to replace as it was.
namespace DataFileCopy {

// Copies `from` byte for byte over `to` (created or replaced): the bytes go to
// a temporary file beside `to`, which is then renamed into place.
void CopyWhole(const QString& from, const QString& to);

// Copies `from` byte for byte into a new temporary file named after
// `nameTemplate` (a path ending in "XXXXXX"). The file is closed and removed
// when the returned object goes, unless it has been renamed away.
std::unique_ptr<QTemporaryFile> CopyToTemporary(const QString& from, const QString& nameTemplate);

// Renames `from` to `to`, replacing `to`; both lie in the same folder.
void ReplaceByRename(const QString& from, const QString& to);

// The rollback journal SQLite keeps beside a data file during a write.
QString JournalOf(const QString& dataFile);

// True when both names lead to the same existing file.
bool SameFile(const QString& a, const QString& b);

// A file name as the user reads it: absolute, with the platform's separators.
QString Shown(const QString& path);

} // namespace DataFileCopy
