#pragma once

#include <QString>
#include <functional>

class TDbConnection;
struct DeploymentSettings;

// Replaces the data file by a backup:
//  1. checks `incoming` (our file header, size) and stages a copy of it beside
//     the data file, which is then opened as the program opens a data file
//     (`settings`) and checked (integrity, the program's tables);
//  2. closes `connection`, keeps a safety copy of the data file (SafetyCopyOf),
//     renames the staged copy into place and calls `reopen`, the program's
//     opening sequence (false when it failed).
// `incoming` itself is only read. A TIKO.db-journal is never moved or deleted:
// while one lies beside the data file nothing is restored.
//
// On failure raises DbError with a text for the user. The data file then holds
// the data it held before and is open again through `reopen`; only when even
// that fails does the text say so and name the safety copy.
void RestoreDataFile(const QString& incoming, const QString& dataFile, TDbConnection* connection,
                     const DeploymentSettings& settings, const std::function<bool()>& reopen);

// Where the restore keeps the data file as it was: "TIKO.db.bak" beside it.
QString SafetyCopyOf(const QString& dataFile);
