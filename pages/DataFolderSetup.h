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

// The choice and the filling are two steps, so that the filling runs under
// the single-instance lock of the data folder: no second start copies at the
// same time. Every file goes through a new file created exclusively (never
// through a link planted at its name), synced, then renamed. A per-user
// folder that belongs to another user or that others may write into is
// refused; a relative XDG_DATA_HOME is ignored.

// Sets ProgramFolder() and DataFolder(), making a per-user data folder that
// only its owner may enter. Returns an empty text when the folders are
// chosen, otherwise the message to show before the program ends.
QString ChooseFolders(const QString& executableFolder, const QString& userFolder);
// Fills the chosen per-user data folder with what it lacks; nothing for a data
// folder beside the executable. Empty when ready, else the message to show.
QString FillDataFolder();

// Both steps at once.
QString SetUpFolders(const QString& executableFolder, const QString& userFolder);

// The per-user data location (~/.local/share/Tikora on Linux). A relative
// XDG_DATA_HOME is ignored, as the XDG base directory specification says (Qt
// 6.4 would use it, relative to wherever the program was started).
QString UserDataLocation();

// ChooseFolders for the running executable and the per-user data location.
QString ChooseFoldersOfThisProgram();
// SetUpFolders for the running executable, for a program that holds no lock.
QString SetUpFoldersOfThisProgram();
