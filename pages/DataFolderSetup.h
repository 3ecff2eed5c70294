#pragma once

#include <QString>

// Start-up: finds the program folder and decides the data folder of this run.
//
// The program folder is the executable's folder when the shipped files lie
// beside it (the build tree, a portable copy, an unpacked Windows folder), and
// otherwise ../share/tikora of an installed program. When the shipped files lie
// beside the executable and that folder is writable, it is also the data
// folder, as it always was. Otherwise the data folder is `userFolder`, filled
// from the program folder: css/, images/ and tikora.ini file by file where a
// file is missing, TIKO.db only while the user has none. A user's data file is
// never replaced, not even by a newer shipped one.

// Sets ProgramFolder() and DataFolder(). Returns an empty text when the data
// folder is ready, otherwise the message to show before the program ends.
QString SetUpFolders(const QString& executableFolder, const QString& userFolder);

// SetUpFolders for the running executable and the per-user data location.
QString SetUpFoldersOfThisProgram();
