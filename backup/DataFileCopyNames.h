#pragma once

#include <QString>

// The names the backup and restore dialogs accept.
namespace DataFileCopyNames {

// The only extension a data file may have; compared case-sensitively.
inline constexpr char16_t DataExtension[] = u".db";

// True when the file name part of `path` ends in DataExtension, counted from its
// last ".": "备份.db" passes; "", "备份", "备份.DB" and "备份.db.txt" do not.
bool HasDataExtension(const QString& path);

// A picked file name as the save picker's default extension leaves it: a name
// without any "." gets DataExtension; anything else is kept as it is.
QString WithDefaultExtension(const QString& path);

} // namespace DataFileCopyNames
