#pragma once

// A VFS for tests that sits under the data file's shim (it becomes SQLite's
// default before the shim registers, so the shim passes everything to it) and
// counts every write, truncation and sync of every file. Armed, it fails the
// N-th of them as the chosen fault, and every later one as well.
namespace FaultVfs {

enum class Fault {
    IoError,  // the operation fails with an I/O error
    DiskFull, // the operation fails as on a full disk
    Crash     // the operation and all later writes, syncs and deletions are
              // dropped while reporting success: the machine went down there
};

void Arm(Fault fault, int n);
void Disarm();
// Writes, truncations and syncs seen since Arm.
int Count();
bool Triggered();

} // namespace FaultVfs
