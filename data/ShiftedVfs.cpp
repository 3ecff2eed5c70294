#include "ShiftedVfs.h"

#include "DataFileFormat.h"

#include <cstring>
#include <sqlite3.h>

namespace {

// Our file object: the shifted methods in front, the real file right behind.
struct ShiftedFile {
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_int64 shift; // HeaderSize for a main database file, 0 for journals
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<ShiftedFile*>(file)->real;
}
sqlite3_int64 shiftOf(sqlite3_file* file) {
    return reinterpret_cast<ShiftedFile*>(file)->shift;
}

int shiftedClose(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int shiftedRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xRead(real, buffer, amount, offset + shiftOf(file));
}

int shiftedWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const sqlite3_int64 shift = shiftOf(file);
    if (shift && offset + amount + shift > DataFileFormat::MaxFileSize)
        return SQLITE_FULL;
    sqlite3_file* real = realOf(file);
    return real->pMethods->xWrite(real, buffer, amount, offset + shift);
}

int shiftedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xTruncate(real, size + shiftOf(file));
}

int shiftedSync(sqlite3_file* file, int flags) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSync(real, flags);
}

int shiftedFileSize(sqlite3_file* file, sqlite3_int64* size) {
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods->xFileSize(real, size);
    const sqlite3_int64 shift = shiftOf(file);
    if (rc == SQLITE_OK)
        *size = *size > shift ? *size - shift : 0;
    return rc;
}

int shiftedLock(sqlite3_file* file, int level) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xLock(real, level);
}

int shiftedUnlock(sqlite3_file* file, int level) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}

int shiftedCheckReservedLock(sqlite3_file* file, int* result) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, result);
}

int shiftedFileControl(sqlite3_file* file, int op, void* arg) {
    // Size hints speak of image sizes; passing them on would truncate the real file.
    if (shiftOf(file) && (op == SQLITE_FCNTL_SIZE_HINT || op == SQLITE_FCNTL_MMAP_SIZE))
        return SQLITE_NOTFOUND;
    sqlite3_file* real = realOf(file);
    return real->pMethods->xFileControl(real, op, arg);
}

int shiftedSectorSize(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSectorSize(real);
}

int shiftedDeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

// Version 1 methods: no shared memory and no memory mapping, so SQLite can use
// neither WAL nor mmap on a data file.
const sqlite3_io_methods ShiftedMethods = {
    1,
    shiftedClose,
    shiftedRead,
    shiftedWrite,
    shiftedTruncate,
    shiftedSync,
    shiftedFileSize,
    shiftedLock,
    shiftedUnlock,
    shiftedCheckReservedLock,
    shiftedFileControl,
    shiftedSectorSize,
    shiftedDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

sqlite3_vfs* baseVfs = nullptr;

int shiftedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shifted = reinterpret_cast<ShiftedFile*>(file);
    shifted->base.pMethods = nullptr;
    shifted->real = reinterpret_cast<sqlite3_file*>(shifted + 1);
    const int rc = baseVfs->xOpen(baseVfs, name, shifted->real, flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    shifted->shift = (flags & SQLITE_OPEN_MAIN_DB) ? DataFileFormat::HeaderSize : 0;
    shifted->base.pMethods = &ShiftedMethods;
    return SQLITE_OK;
}

sqlite3_vfs shiftedVfs;

} // namespace

namespace ShiftedVfs {

const char* Name() {
    static const bool registered = [] {
        baseVfs = sqlite3_vfs_find(nullptr);
        shiftedVfs = *baseVfs;
        shiftedVfs.iVersion = 2; // the system-call hooks of version 3 stay with the base
        shiftedVfs.xSetSystemCall = nullptr;
        shiftedVfs.xGetSystemCall = nullptr;
        shiftedVfs.xNextSystemCall = nullptr;
        shiftedVfs.zName = "tikora-shifted";
        shiftedVfs.szOsFile = int(sizeof(ShiftedFile)) + baseVfs->szOsFile;
        shiftedVfs.xOpen = shiftedOpen;
        shiftedVfs.pNext = nullptr;
        return sqlite3_vfs_register(&shiftedVfs, 0) == SQLITE_OK;
    }();
    return registered ? shiftedVfs.zName : nullptr;
}

} // namespace ShiftedVfs
