// Every write path (WritePaths) under the fault VFS: an I/O error, a full disk
// or a crash at the N-th write, truncation, sync or deletion of the data
// file's engine, N rising until the path runs through. After each the next
// start finds the file sound, the data it held before there, and the change
// whole or absent; the user got a message, never a success, unless the change
// is whole.

#include "FaultVfs.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DataModule.h"
#include "FaultSummary.h"
#include "Global.h"
#include "ProgramFolders.h"
#include "ScriptedUi.h"
#include "StartFolders.h"
#include "TestBank.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace WritePaths;

namespace {

// Runs `path` in a fresh copy of the start folder with `fault` armed at the
// N-th operation; true when the fault never came (the path ran through).
bool runWithFault(const WritePath& path, FaultVfs::Fault fault, int n, const QString& folder,
                  Told& told) {
    SetProgramFolder(folder + u'/');
    SetUpCase(path, folder);
    ScriptedUi ui;
    TDataModule1 module;
    if (!path.opens)
        OpenDataFile(module.ADOConnection1, DataFilePath());
    TDataModule1* saved = DataModule1;
    DataModule1 = &module;
    told = Told::Failure;
    FaultVfs::Arm(fault, n);
    try {
        told = path.run(module);
    } catch (const std::exception&) {
        told = Told::Failure; // the general error report shows it
    }
    const bool ranThrough = !FaultVfs::Triggered();
    // A crash ends the process here: nothing more reaches the disk.
    module.ADOConnection1.Close();
    FaultVfs::Disarm();
    DataModule1 = saved;
    return ranThrough;
}

// Every path of `paths` under every fault, counted as the family `family`.
void runFamily(const std::vector<const WritePath*>& paths, const QString& family) {
    TestProgramFolder prepared;
    const StartFolder start = PrepareStart(QStringLiteral("test bank"), prepared);
    const QString programFolder = ProgramFolder();
    FaultFigures figures;
    const std::pair<FaultVfs::Fault, const char*> faults[] = {
        {FaultVfs::Fault::IoError, "I/O error"},
        {FaultVfs::Fault::DiskFull, "full disk"},
        {FaultVfs::Fault::Crash, "crash"}};
    for (const WritePath* each : paths) {
        const WritePath& path = *each;
        for (const auto& [fault, faultName] : faults) {
            bool ranThrough = false;
            // Each write of the data file also syncs a new write token first.
            for (int n = 1; n < 800 && !ranThrough; ++n) {
                SCOPED_TRACE(QStringLiteral("%1, %2 at %3")
                                 .arg(QString::fromUtf8(path.name), QString::fromUtf8(faultName))
                                 .arg(n)
                                 .toStdString());
                QTemporaryDir dir;
                const QString folder = dir.filePath(QStringLiteral("program"));
                CopyFolder(start.folder, folder);
                Told told = Told::Failure;
                ranThrough = runWithFault(path, fault, n, folder, told);
                const NextStart found = FindAtNextStart(start, path, folder);
                EXPECT_EQ(found.leftovers, QStringList());
                ++figures.cases;
                const bool lost = !found.sound || found.change == Change::Partial;
                const bool falseSuccess = fault != FaultVfs::Fault::Crash &&
                                          told == Told::Success && found.change != Change::Whole;
                figures.lost += lost;
                figures.falseSuccess += falseSuccess;
                EXPECT_FALSE(lost);
                EXPECT_FALSE(falseSuccess);
                if (ranThrough) {
                    EXPECT_EQ(found.change, Change::Whole);
                }
            }
            EXPECT_TRUE(ranThrough) << path.name << " never ran through under " << faultName;
        }
    }
    SetProgramFolder(programFolder);
    RecordFaultFigures(family, figures);
}

} // namespace

TEST(FaultVfs, EveryWritePathUnderIoErrorFullDiskAndCrashLosesNothing) {
    runFamily(DataFilePaths(), QStringLiteral("fault VFS"));
}

TEST(FaultVfs, EveryBankWritePathUnderIoErrorFullDiskAndCrashLosesNothing) {
    runFamily(BankWritePaths(), QStringLiteral("fault VFS of the banks"));
}
