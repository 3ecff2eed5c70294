#pragma once

#include <QLatin1String>
#include <QStringView>

// The names of the files the program keeps in its data folder. The paths are
// made by pages/ProgramFolders; data/ names the data file and the deployment
// settings itself, and so the names are kept here, below both.

inline constexpr QLatin1String DataFileName("TIKO.db");
// The deployment's password and header values, beside the data file.
inline constexpr QLatin1String DeploymentSettingsName("tikora.ini");
// What is remembered per user between runs (TUserMemory).
inline constexpr QLatin1String UserMemoryName("tikora-user.ini");
// Held while the program runs on the folder.
inline constexpr QLatin1String LockFileName("tikora.lock");
// The banks the user made, and within it the deleted ones until restored.
inline constexpr QStringView BankFolderName(u"题库");
inline constexpr QStringView DeletedBankFolderName(u"已删除");
// The bank open when the program last ended, relative to the data folder.
inline constexpr QLatin1String OpenBankNoteName("tikora-bank.txt");
// The scratch copy an older version made at start-up; removed when met.
inline constexpr QLatin1String OldScratchCopyName("temp.db");

// Files beside the data file, named after it with these endings.
inline constexpr QLatin1String SafetyCopySuffix(".bak");    // the file before a restore
inline constexpr QLatin1String RunMarkerSuffix(".running"); // while the program runs
inline constexpr QLatin1String CopyingSuffix(".copying");   // the shipped file on its way in
