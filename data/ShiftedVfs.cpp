#include "ShiftedVfs.h"

#include "DataFileFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Our file object: the shifted methods in front, the real file right behind.
struct ShiftedFile {
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_int64 shift; // HeaderSize for a main database file, 0 for journals
    char* ownedName;     // a journal's real name, kept while the file is open
};

// The main database files open now, by name, and the journal name each of them
// uses. A rollback journal is named "<file>-journal_<identity>_t<token>": the
// identity from our file header, and the write token that the write put into
// the header (synced) before it created the journal. A journal is found, and
// so played back, only while the file's header names its token: a journal
// left beside a file that was replaced or that went on without it (a copy of
// the folder), or one of another file, has another name and is never played
// back. A file whose token is still zero (written by an earlier version)
// accepts the journal names of that version, "<file>-journal_<identity>_<n>"
// with the image's change counter n when its write began (or one lower, the
// write having reached the image). ("_" separates the parts: see
// journalName.)
struct MainFile {
    ShiftedFile* file = nullptr;
    std::string journal; // the real name of the journal in use, empty when none
};
std::mutex registryMutex;
std::map<std::string, MainFile>& registry() {
    static std::map<std::string, MainFile> files;
    return files;
}
constexpr char JournalSuffix[] = "-journal";

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<ShiftedFile*>(file)->real;
}
sqlite3_int64 shiftOf(sqlite3_file* file) {
    return reinterpret_cast<ShiftedFile*>(file)->shift;
}

void unregisterMain(ShiftedFile* file);
void forgetJournal(const char* name);

int shiftedClose(sqlite3_file* file) {
    auto* shifted = reinterpret_cast<ShiftedFile*>(file);
    unregisterMain(shifted);
    if (shifted->ownedName)
        forgetJournal(shifted->ownedName);
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(shifted->ownedName);
    shifted->ownedName = nullptr;
    return rc;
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

void unregisterMain(ShiftedFile* file) {
    const std::lock_guard lock(registryMutex);
    for (auto it = registry().begin(); it != registry().end(); ++it)
        if (it->second.file == file) {
            registry().erase(it);
            return;
        }
}

// A closed journal is found again by its name, through the image's counter.
void forgetJournal(const char* name) {
    const std::lock_guard lock(registryMutex);
    for (auto& [path, main] : registry())
        if (main.journal == name)
            main.journal.clear();
}

QString hex(const unsigned char* bytes, int size) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), size).toHex());
}

bool isZero(const unsigned char* bytes, int size) {
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

// What of the file header names its journals, read through the real file.
struct JournalKeys {
    unsigned char identity[DataFileFormat::IdentitySize] = {};
    unsigned char token[DataFileFormat::TokenSize] = {};
    quint32 counter = 0;
};

JournalKeys keysOf(ShiftedFile* main) {
    JournalKeys keys;
    unsigned char counter[4] = {};
    sqlite3_file* real = main->real;
    // Short reads fill with zeros: a new, empty file has identity and counter 0.
    real->pMethods->xRead(real, keys.identity, int(sizeof keys.identity),
                          DataFileFormat::IdentityOffset);
    real->pMethods->xRead(real, keys.token, int(sizeof keys.token), DataFileFormat::TokenOffset);
    real->pMethods->xRead(real, counter, int(sizeof counter), DataFileFormat::HeaderSize + 24);
    keys.counter = quint32(counter[0]) << 24 | quint32(counter[1]) << 16 |
                   quint32(counter[2]) << 8 | quint32(counter[3]);
    return keys;
}

// The journal names a file accepts: the one of its token, or while the token
// is zero those of the earlier version.
std::vector<std::string> acceptedNames(const std::string& base, const JournalKeys& keys) {
    const std::string identity = hex(keys.identity, int(sizeof keys.identity)).toStdString() + '_';
    if (!isZero(keys.token, int(sizeof keys.token)))
        return {base + identity + 't' + hex(keys.token, int(sizeof keys.token)).toStdString()};
    return {base + identity + std::to_string(keys.counter),
            base + identity + std::to_string(quint32(keys.counter - 1))};
}

// The main file a journal name belongs to, or null when it is no journal of an
// open data file. The registry mutex must be held.
MainFile* mainOfJournal(const char* name) {
    if (!name)
        return nullptr;
    const std::string text(name);
    const size_t suffix = sizeof JournalSuffix - 1;
    if (text.size() <= suffix || text.compare(text.size() - suffix, suffix, JournalSuffix) != 0)
        return nullptr;
    const auto it = registry().find(text.substr(0, text.size() - suffix));
    return it == registry().end() ? nullptr : &it->second;
}

bool exists(const std::string& name) {
    int found = 0;
    return baseVfs->xAccess(baseVfs, name.c_str(), SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK &&
           found;
}

// The real name of a journal: the one in use, or the one the file's header
// accepts; empty when there is none.
std::string existingJournal(MainFile& main, const char* name) {
    if (!main.journal.empty())
        return main.journal;
    // No "-" or "." after "-journal": the default VFS finds the database of a
    // journal by the last "-" of its name.
    for (const std::string& accepted : acceptedNames(std::string(name) + '_', keysOf(main.file)))
        if (exists(accepted))
            return accepted;
    return {};
}

std::string journalName(MainFile& main, const char* name) {
    const std::string found = existingJournal(main, name);
    return found.empty() ? acceptedNames(std::string(name) + '_', keysOf(main.file)).front()
                         : found;
}

// A new write: a new token goes into the header and reaches the disk before
// the journal exists, so a journal on disk always names a token on disk.
int newJournal(MainFile& main, const char* name, std::string& journal) {
    JournalKeys keys = keysOf(main.file);
    const QByteArray token = DataFileFormat::NewToken();
    std::memcpy(keys.token, token.constData(), sizeof keys.token);
    sqlite3_file* real = main.file->real;
    int rc = real->pMethods->xWrite(real, keys.token, int(sizeof keys.token),
                                    DataFileFormat::TokenOffset);
    if (rc == SQLITE_OK)
        rc = real->pMethods->xSync(real, SQLITE_SYNC_NORMAL);
    if (rc == SQLITE_OK)
        journal = acceptedNames(std::string(name) + '_', keys).front();
    return rc;
}

int shiftedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shifted = reinterpret_cast<ShiftedFile*>(file);
    shifted->base.pMethods = nullptr;
    shifted->real = reinterpret_cast<sqlite3_file*>(shifted + 1);
    shifted->ownedName = nullptr;
    std::string realName = name ? std::string(name) : std::string();
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) {
        const std::lock_guard lock(registryMutex);
        if (MainFile* main = mainOfJournal(name)) {
            std::string journal = existingJournal(*main, name);
            if (journal.empty() && (flags & SQLITE_OPEN_CREATE)) {
                if (const int rc = newJournal(*main, name, journal); rc != SQLITE_OK)
                    return rc;
            }
            if (journal.empty())
                journal = journalName(*main, name);
            main->journal = journal;
            realName = journal;
        }
    }
    // SQLite keeps the name it passed for the life of the file; ours must live as long.
    const char* openName = name;
    if (name && realName != name)
        openName = shifted->ownedName = sqlite3_mprintf("%s", realName.c_str());
    const int rc = baseVfs->xOpen(baseVfs, openName, shifted->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        sqlite3_free(shifted->ownedName);
        shifted->ownedName = nullptr;
        return rc;
    }
    shifted->shift = (flags & SQLITE_OPEN_MAIN_DB) ? DataFileFormat::HeaderSize : 0;
    shifted->base.pMethods = &ShiftedMethods;
    if ((flags & SQLITE_OPEN_MAIN_DB) && name) {
        const std::lock_guard lock(registryMutex);
        registry()[name] = MainFile{shifted, {}};
    }
    return SQLITE_OK;
}

int shiftedDelete(sqlite3_vfs*, const char* name, int syncDir) {
    std::string realName = name;
    {
        const std::lock_guard lock(registryMutex);
        if (MainFile* main = mainOfJournal(name)) {
            realName = journalName(*main, name);
            main->journal.clear();
        }
    }
    return baseVfs->xDelete(baseVfs, realName.c_str(), syncDir);
}

int shiftedAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    std::string realName = name;
    {
        const std::lock_guard lock(registryMutex);
        if (MainFile* main = mainOfJournal(name))
            realName = journalName(*main, name);
    }
    return baseVfs->xAccess(baseVfs, realName.c_str(), flags, result);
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
        shiftedVfs.xDelete = shiftedDelete;
        shiftedVfs.xAccess = shiftedAccess;
        shiftedVfs.pNext = nullptr;
        return sqlite3_vfs_register(&shiftedVfs, 0) == SQLITE_OK;
    }();
    return registered ? shiftedVfs.zName : nullptr;
}

} // namespace ShiftedVfs

QStringList ShiftedVfs::OwnJournals(const QString& dataFile) {
    const QByteArray identity = DataFileFormat::ReadIdentity(dataFile);
    if (identity.isEmpty())
        return {};
    const QFileInfo info(dataFile);
    const QString prefix = info.fileName() + QStringLiteral("-journal_") +
                           QString::fromLatin1(identity.toHex()) + QLatin1Char('_');
    QStringList journals;
    const QDir folder = info.absoluteDir();
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        journals << folder.filePath(name);
    return journals;
}

namespace {

JournalKeys keysOfFile(const QString& dataFile) {
    JournalKeys keys;
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    const QByteArray head = file.read(DataFileFormat::HeaderSize + 28);
    const auto copy = [&](unsigned char* to, qint64 offset, qint64 size) {
        if (head.size() >= offset + size)
            std::memcpy(to, head.constData() + offset, size_t(size));
    };
    copy(keys.identity, DataFileFormat::IdentityOffset, DataFileFormat::IdentitySize);
    copy(keys.token, DataFileFormat::TokenOffset, DataFileFormat::TokenSize);
    unsigned char counter[4] = {};
    copy(counter, DataFileFormat::HeaderSize + 24, 4);
    keys.counter = quint32(counter[0]) << 24 | quint32(counter[1]) << 16 |
                   quint32(counter[2]) << 8 | quint32(counter[3]);
    return keys;
}

// A journal whose header SQLite would not play back (nothing was synced into it).
bool holdsNothing(const QString& journal) {
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(28);
    return head.count('\0') == head.size();
}

} // namespace

QString ShiftedVfs::AcceptedJournal(const QString& dataFile) {
    if (DataFileFormat::ReadIdentity(dataFile).isEmpty())
        return {};
    const std::string base = QFile::encodeName(dataFile).toStdString() + JournalSuffix + '_';
    for (const std::string& name : acceptedNames(base, keysOfFile(dataFile))) {
        QString path = QFile::decodeName(QByteArray::fromStdString(name));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QStringList ShiftedVfs::SetAsideForeignJournals(const QString& dataFile) {
    const QFileInfo info(dataFile);
    const QDir folder = info.absoluteDir();
    const QString accepted = QFileInfo(AcceptedJournal(dataFile)).fileName();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QStringList setAside;
    for (const QString& name : folder.entryList({info.fileName() + QStringLiteral("-journal*")},
                                                QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (name == accepted || name.contains(QStringLiteral("不属于")))
            continue;
        if (holdsNothing(path)) {
            QFile::remove(path);
            continue;
        }
        const QString plain = folder.filePath(
            info.fileName() + QStringLiteral("-journal（不属于这个数据文件，未使用）-") + stamp +
            u'-' + QString::number(setAside.size() + 1));
        if (QFile::rename(path, plain))
            setAside << plain;
    }
    return setAside;
}
