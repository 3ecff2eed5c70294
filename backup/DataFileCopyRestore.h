#pragma once

#include <QString>
#include <functional>

class TDbConnection;
struct DeploymentSettings;

// Replaces the data file by a backup:
//  1. checks `incoming` (our file header, size) and stages a copy of it beside
//     the data file (flushed to the disk, closed, with a new identity), which is
//     then opened as the program opens a data file (`settings`) and checked:
//     integrity, the program's own schema and nothing else (no trigger, view or
//     foreign index), the program's brand;
//  2. closes `connection`, keeps a safety copy of the data file (SafetyCopyOf),
//     gives the staged copy the data file's permissions, renames it into place
//     and calls `reopen`, the program's opening sequence (false when it failed).
// `incoming` itself is only read. A journal beside the data file is never moved
// or deleted; the restored file's new identity keeps it from being played back.
//
// On failure raises DbError with a text for the user. The data file then holds
// the data it held before and is open again through `reopen`; only when even
// that fails does the text say so and name the safety copy.
void RestoreDataFile(const QString& incoming, const QString& dataFile, TDbConnection* connection,
                     const DeploymentSettings& settings, const std::function<bool()>& reopen);

// The staged copy's name: the data file's name, this suffix and six characters.
inline constexpr char16_t StagedSuffix[] = u".restore-";
// Removes staged copies and new files of whole-file copies that a crash or a
// kill left beside the data file; returns how many. Run at start-up, before
// the data file opens.
int RemoveStaleStagedCopies(const QString& dataFile);

// Where the restore keeps the data file as it was: "TIKO.db.bak" beside it.
QString SafetyCopyOf(const QString& dataFile);
