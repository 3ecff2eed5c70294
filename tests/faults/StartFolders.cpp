/*
 * Builds the start folders that every fault case copies, and judges a case's folder as the next
 * start would find it. PrepareStart loads an optional data file and runs WritePaths::Prepare. It
 * then leaves a cut-off test save in a subfolder and records the rows no path may lose.
 * FindAtNextStart runs both start-up tidies on the case's folder and lists the cut-off copies
 * still there. It then opens the data file and checks it against that record and against the
 * path's own state.
 */
#include "StartFolders.h"

#include "BankFiles.h"
#include "DataError.h"
#include "DataFileCheck.h"
#include "DataFileOpening.h"
#include "DataFileStartup.h"
#include "DataImageCheck.h"
#include "DataModule.h"
#include "FaultVfs.h"
#include "ProgramFolders.h"
#include "ShiftedVfs.h"
#include "TestBank.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace WritePaths;

namespace {

// A test save cut off at its commit, the journal not yet deleted: the fault
// VFS drops the deletion and all after it, as a crash there would.
void makeCutOffTestSave(const QString& folder) {
    const QString dataFile = QDir(HotJournalFolder(folder)).filePath(QStringLiteral("TIKO.db"));
    QDir().mkpath(HotJournalFolder(folder));
    const QByteArray clean = ReadAll(QDir(folder).filePath(QStringLiteral("TIKO.db")));
    // Two passes: the first is armed beyond reach and only counts the save's operations. The
    // second arms at that count, so the last counted operation and everything after it are
    // dropped.
    int operations = 1 << 30;
    for (int pass = 0; pass < 2; ++pass) {
        WriteAll(dataFile, clean);
        TDataModule1 module;
        OpenDataFile(module.ADOConnection1, dataFile);
        TDataModule1* saved = DataModule1;
        DataModule1 = &module;
        FaultVfs::Arm(FaultVfs::Fault::Crash, operations);
        SaveTestOf200(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        operations = FaultVfs::Count();
        module.ADOConnection1.Close();
        FaultVfs::Disarm();
        DataModule1 = saved;
    }
    // Journals of the copy must be left behind for the recovery path to roll back.
    EXPECT_FALSE(ShiftedVfs::OwnJournals(dataFile).isEmpty());
}

} // namespace

StartFolder PrepareStart(const QString& bank, const TestProgramFolder& folder,
                         const QString& dataFile) {
    if (!dataFile.isEmpty())
        WriteAll(folder.DataFile(), ReadAll(dataFile));
    Prepare(folder.Path());
    makeCutOffTestSave(folder.Path());
    TDbConnection c;
    OpenDataFile(c, folder.DataFile());
    return {bank, folder.Path(), Kept(c)};
}

NextStart FindAtNextStart(const StartFolder& start, const WritePath& path, const QString& folder) {
    const QString dataFile = QDir(folder).filePath(QStringLiteral("TIKO.db"));
    const QString programFolder = ProgramFolder();
    // The tidies work on the program folder, so it points at the case's folder while they run and
    // is restored afterwards.
    SetProgramFolder(folder + u'/');
    DataFileStartup::Tidy(dataFile);
    BankFiles::Tidy();
    SetProgramFolder(programFolder);
    NextStart found;
    found.leftovers = QDir(folder).entryList({QStringLiteral("TIKO.db.*-*")}, QDir::Files);
    for (const QString& name :
         QDir(folder + QStringLiteral("/css")).entryList({QStringLiteral("*.new-*")}, QDir::Files))
        found.leftovers << QStringLiteral("css/") + name;
    for (const QString& name :
         QDir(folder + QStringLiteral("/题库")).entryList({QStringLiteral("*.new-*")}, QDir::Files))
        found.leftovers << QStringLiteral("题库/") + name;
    found.leftovers << QDir(folder).entryList({QStringLiteral(".tikora-shipped-*")},
                                              QDir::Files | QDir::Hidden);
    TDbConnection after;
    try {
        OpenDataFile(after, dataFile);
        // What `tikora-db check` checks: the image, the tables, the relations.
        found.sound = CheckDataImage(after).isEmpty() && CheckDataFile(after, {}).isEmpty() &&
                      Kept(after) == start.kept;
        found.change = path.state(after, folder);
    } catch (const DbError& error) {
        ADD_FAILURE() << error.what();
    }
    return found;
}
