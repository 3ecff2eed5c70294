#pragma once

#include <QDateTime>
#include <QString>

// What the program remembers about the banks between runs: which bank was
// open last (a note of its own), and in the user's settings file
// (UserMemoryPath) when each was last used and the shipped version whose
// update the user declined.
namespace BankMemory {

// The bank as the settings name it: its path relative to the data folder.
QString RelativeName(const QString& bankPath);

// The bank open at the end of the last run; empty when none was remembered.
QString RememberedBank();
// It is noted in OpenBankNotePath(), the bank's path relative to the data
// folder.
// The bank just opened: remembered for the next start, with the time. False
// when the settings file could not be written.
bool RememberOpened(const QString& bankPath);
// When the bank was last opened; invalid when never.
QDateTime LastUsed(const QString& bankPath);
// A bank renamed on disk or deleted keeps (or drops) its remembered values.
void Move(const QString& fromPath, const QString& toPath);

// The settings key under which the open bank keeps `key`: the shipped bank
// keeps the keys it always had, every other bank a group of its own.
QString KeyOfOpenBank(const QString& key);

// The shipped version the user chose not to take; empty when none.
QString DeclinedVersion();
void DeclineVersion(const QString& version);

} // namespace BankMemory
