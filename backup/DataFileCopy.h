#pragma once

#include <QString>
#include <memory>

class TSyncedFile;

// Whole-file copies of data files. Every failure raises DbError with a text for
// the user; a failed copy leaves the file it was meant to replace as it was.
namespace DataFileCopy {

// Copies `from` byte for byte over `to` (created or replaced): the bytes go to
// a new file beside `to`, which is flushed to the disk and renamed into place.
void CopyWhole(const QString& from, const QString& to);

// Copies `from` byte for byte into a new file "<to><suffix>XXXXXX" beside `to`,
// flushed to the disk and closed. The file is removed when the returned object
// goes, unless it has been renamed over `to` (RenameStaged).
std::unique_ptr<TSyncedFile> CopyToStaged(const QString& from, const QString& to,
                                          const QString& suffix);

// Renames a staged copy over its target; raises DbError.
void RenameStaged(TSyncedFile& staged);

// True when both names lead to the same existing file.
bool SameFile(const QString& a, const QString& b);

// A file name as the user reads it: absolute, with the platform's separators.
QString Shown(const QString& path);

} // namespace DataFileCopy
