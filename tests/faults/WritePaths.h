#pragma once

// The write paths of the data file and of the files the program writes beside
// it, for the fault families: each runs as the program's dialog or handler
// runs it, on the program folder set by SetProgramFolder, and tells afterwards
// whether its change is whole, absent or partial.

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TDataModule1;
class TDbConnection;

namespace WritePaths {

// What the path told the user.
enum class Told { Success, Failure };

// The state of the change, read back after a reopen.
enum class Change { Whole, Absent, Partial };

struct WritePath {
    const char* slug; // its name on the command line of tikora-writepath
    const char* name;
    // Writes files besides the data file (a backup, a restore, a generated file).
    bool filesBeside;
    // The path opens the data file itself (the start-up); else it is open when
    // `run` starts.
    bool opens;
    std::function<Told(TDataModule1&)> run;
    // `data` is the data file of `folder`, reopened.
    std::function<Change(TDbConnection& data, const QString& folder)> state;
};

const std::vector<WritePath>& All();
// Those of the data file and the files beside it, and those of the banks
// (BankPaths): the fault families run each group as a test of its own.
std::vector<const WritePath*> DataFilePaths();
std::vector<const WritePath*> BankWritePaths();
// Null when no path has this slug.
const WritePath* Find(const QString& slug);

// Makes a fresh program folder (a TestProgramFolder) the state every case
// starts from: two favourites, a stored test, an older backup and a backup to
// restore, a page and a stylesheet of before, and the same data in a file of
// the first version.
void Prepare(const QString& folder);

// Where the data file and a journal of a test save cut off at its commit lie
// (the test's driver makes them; the recovery path starts from them).
QString HotJournalFolder(const QString& folder);
// Stores a test of 200 questions through DataModule1, as grading does.
void SaveTestOf200(const QDateTime& at);

// Readies a copy of the prepared folder for one run of `path`.
void SetUpCase(const WritePath& path, const QString& folder);

// The data every case starts from that no path changes, and may not lose.
QString Kept(TDbConnection& data);

// Copies a folder with everything in it into `to`, which is created.
void CopyFolder(const QString& from, const QString& to);

} // namespace WritePaths
