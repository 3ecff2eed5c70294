#pragma once

#include <QString>

// The bank files of the data folder: made, copied, renamed, deleted and
// restored. Each is whole or absent: a new file is written under a staged
// name beside its place, flushed to the disk and only then renamed there
// (never over another file); a name is one transaction inside the bank; a
// delete and a restore are one rename between BankFolder() and
// DeletedBankFolder(). Every failure raises DbError with a text for the user
// and leaves the banks as they were.
namespace BankFiles {

// The problem with a name the user typed for a bank; empty when it will do.
QString NameProblem(const QString& name);

// A new, empty bank named `name` in BankFolder(): the schema, the question
// types with their notes and points and the parameters of `shipped` (a bank
// file of the program), and a catalogue of one source, one subject and one
// chapter, so that every question added to it can be drawn by a mock exam.
// Returns its path.
QString CreateEmpty(const QString& name, const QString& shipped);

// A copy of the bank `from` with everything in it, under the name `name` (also
// its caption), in BankFolder(). `from` must not be written meanwhile (the program's own open
// bank rests between statements). Returns its path.
QString Copy(const QString& from, const QString& name);

// Gives the bank a new name (and the caption, where it was the old name).
void Rename(const QString& bank, const QString& name);

// Moves a bank into DeletedBankFolder() (the shipped bank and the open one are
// refused); returns its new path.
QString Delete(const QString& bank);
// Moves a deleted bank back into BankFolder(); returns its new path.
QString Restore(const QString& deletedBank);

// Removes what a crash or a kill left of new bank files. At start-up.
void Tidy();

} // namespace BankFiles
