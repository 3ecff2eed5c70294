/*
 * Stacks a counting VFS on SQLite's default VFS and registers it as the new default during static
 * initialisation. Each file it opens forwards every call to a real file of the base VFS, which is
 * stored right behind it. Writes, truncations and syncs of every file, and deletions through the
 * VFS, all go through decide, which shares one State among them. Arm resets that state with a
 * fault and a number N. From the N-th counted operation on, until Disarm, each one returns the
 * fault's error, or, for a crash, reports success without reaching the disk.
 */
#include "FaultVfs.h"

#include <sqlite3.h>

namespace {

// `triggered` stays set once the N-th operation is reached, so later operations keep failing past
// N; Disarm leaves it and `count` as they are, so Triggered and Count can still read them.
struct State {
    bool armed = false;
    FaultVfs::Fault fault = FaultVfs::Fault::IoError;
    int n = 0;
    int count = 0;
    bool triggered = false;
} state;

// The result for one counted operation: SQLITE_OK to go ahead, anything else
// to return at once. `dropped` is set when a crash swallows it.
int decide(int ioError, bool& dropped) {
    dropped = false;
    if (!state.armed)
        return SQLITE_OK;
    ++state.count;
    // Example: with n 3, counts 1 and 2 go ahead, and the third and every later one get the fault;
    // an n of 1 or less faults the very first.
    if (!state.triggered && state.count < state.n)
        return SQLITE_OK;
    state.triggered = true;
    switch (state.fault) {
    case FaultVfs::Fault::IoError:
        return ioError;
    case FaultVfs::Fault::DiskFull:
        return SQLITE_FULL;
    case FaultVfs::Fault::Crash:
        dropped = true;
        return SQLITE_OK;
    }
    return SQLITE_OK;
}

// SQLite allocates szOsFile bytes for each file: this header first, then the base VFS's own file
// object, which `real` points at.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->real;
}

int fClose(sqlite3_file* f) {
    return realOf(f)->pMethods->xClose(realOf(f));
}
int fRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return realOf(f)->pMethods->xRead(realOf(f), b, n, o);
}
int fWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    bool dropped;
    const int rc = decide(SQLITE_IOERR_WRITE, dropped);
    // A dropped write returns SQLITE_OK without reaching the real file, so SQLite takes it as
    // done.
    if (rc != SQLITE_OK || dropped)
        return rc;
    return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    bool dropped;
    const int rc = decide(SQLITE_IOERR_TRUNCATE, dropped);
    if (rc != SQLITE_OK || dropped)
        return rc;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int fSync(sqlite3_file* f, int flags) {
    bool dropped;
    const int rc = decide(SQLITE_IOERR_FSYNC, dropped);
    if (rc != SQLITE_OK || dropped)
        return rc;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* s) {
    return realOf(f)->pMethods->xFileSize(realOf(f), s);
}
int fLock(sqlite3_file* f, int l) {
    return realOf(f)->pMethods->xLock(realOf(f), l);
}
int fUnlock(sqlite3_file* f, int l) {
    return realOf(f)->pMethods->xUnlock(realOf(f), l);
}
int fCheck(sqlite3_file* f, int* r) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r);
}
int fControl(sqlite3_file* f, int op, void* a) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, a);
}
int fSector(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int fDevice(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

const sqlite3_io_methods Methods = {
    1,        fClose,  fRead,   fWrite,  fTruncate, fSync,   fFileSize, fLock,   fUnlock, fCheck,
    fControl, fSector, fDevice, nullptr, nullptr,   nullptr, nullptr,   nullptr, nullptr};

sqlite3_vfs* base = nullptr;
sqlite3_vfs vfs;

int fOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
    auto* ours = reinterpret_cast<FaultFile*>(file);
    // Left null until the real open succeeds, so SQLite has no methods to call on a file that
    // failed to open.
    ours->base.pMethods = nullptr;
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int rc = base->xOpen(base, name, ours->real, flags, out);
    if (rc == SQLITE_OK)
        ours->base.pMethods = &Methods;
    return rc;
}

int fDelete(sqlite3_vfs*, const char* name, int syncDir) {
    bool dropped;
    const int rc = decide(SQLITE_IOERR_DELETE, dropped);
    if (rc != SQLITE_OK || dropped)
        return rc;
    return base->xDelete(base, name, syncDir);
}

// Registered as the default before anything opens a data file, so the shim,
// which takes the default as its base when it first registers, stacks on it.
const bool installed = [] {
    sqlite3_initialize();
    base = sqlite3_vfs_find(nullptr);
    vfs = *base;
    vfs.iVersion = 2;
    vfs.zName = "tikora-fault";
    // Room for the header and the base's file object together, which fOpen's `ours + 1` relies on.
    vfs.szOsFile = int(sizeof(FaultFile)) + base->szOsFile;
    vfs.xOpen = fOpen;
    vfs.xDelete = fDelete;
    vfs.pNext = nullptr;
    // The 1 makes it the default, so anything that later opens through the default VFS passes
    // through it.
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
}();

} // namespace

namespace FaultVfs {

void Arm(Fault fault, int n) {
    state = State{true, fault, n, 0, false};
}
void Disarm() {
    state.armed = false;
}
int Count() {
    return state.count;
}
bool Triggered() {
    return state.triggered;
}

} // namespace FaultVfs
