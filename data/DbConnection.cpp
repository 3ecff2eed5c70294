/*
 * Opens the program's SQLite data file and turns engine failures into DbError. Open reads the file
 * path and password out of the connection string, then refuses the file unless it exists, carries
 * the program's file header, stays under the size limit and has a header block holding the salted
 * SHA-256 of that password. After the engine opens the file, Open also requires the password stamp
 * in the application id and user version. OpenImage skips both password checks and can write a new
 * header first. Both go through openSqlite, which sets up the handle and closes it again if any
 * setup step throws.
 */
#include "DbConnection.h"

#include "ContainsText.h"
#include "DataError.h"
#include "DataFileFormat.h"
#include "DataFolderNames.h"
#include "EngineErrorText.h"
#include "PinyinCollation.h"
#include "ShiftedVfs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

const QString SourceKey = QStringLiteral("Data Source=");
const QString PasswordKey = QStringLiteral("Database Password=");

// Returns the text after `key` up to the next ';' or the end of the text, or an empty string when
// the key is absent. For example, "…Data Source=D:/q.dat;Persist…" with SourceKey gives
// "D:/q.dat". The password is the last field ConnectionStringFor writes, so its value runs to the
// end.
QString connectionValue(const QString& text, const QString& key) {
    const int start = text.indexOf(key);
    if (start < 0)
        return {};
    const int from = start + key.size();
    const int end = text.indexOf(QLatin1Char(';'), from);
    return text.mid(from, end < 0 ? -1 : end - from);
}

// The opening header for a password: the block's own salt, then the hash.
bool blockOpensWith(const QByteArray& block, const QString& password) {
    // A block of any other size is refused before any hashing.
    if (block.size() != DataFileFormat::BlockSize)
        return false;
    const QByteArray salt = block.left(8);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    // Bytes 8 onward must equal the 32-byte digest of the salt followed by the UTF-8 password.
    return block.mid(8) == hash.result();
}

// The image carries 64 bits derived from its password in SQLite's application id
// and user version, so that a data file also refuses a password it was not made for.
std::pair<qint32, qint32> passwordStamp(const QString& password) {
    // The fixed prefix keeps this digest apart from the header hash, which is made from the same
    // password.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayLiteral("tikora-password-stamp:") + password.toUtf8(),
                                 QCryptographicHash::Sha256);
    // Reads four digest bytes big-endian into a signed 32-bit value. For example, bytes 80 00 00
    // 01 give -2147483647.
    const auto word = [&](int at) {
        return qint32(quint32(quint8(digest[at])) << 24 | quint32(quint8(digest[at + 1])) << 16 |
                      quint32(quint8(digest[at + 2])) << 8 | quint32(quint8(digest[at + 3])));
    };
    // Only the first eight bytes of the digest are used: four for the application id and four for
    // the user version.
    return {word(0), word(4)};
}

qint64 pragmaValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    qint64 value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

} // namespace

TDbConnection::~TDbConnection() {
    Close();
}

QString TDbConnection::BuildConnectionString(const QString& programFolder,
                                             const QString& password) {
    // The folder and DataFileName are joined exactly as they stand; no separator is added.
    return ConnectionStringFor(programFolder + DataFileName, password);
}

// Open reads only two fields from this text. Its PasswordKey search finds "Database Password="
// inside "Jet OLEDB:Database Password=", so the rest of the provider text plays no part.
QString TDbConnection::ConnectionStringFor(const QString& dataFile, const QString& password) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + dataFile +
           QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=") + password;
}

// Closing first means a throw from any check below leaves the connection closed. The cheap file
// checks run before the hash, and the hash check runs before the engine touches the file.
void TDbConnection::Open() {
    Close();
    const QString path = connectionValue(ConnectionString, SourceKey);
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("找不到数据文件“%1”。").arg(path));
    if (!DataFileFormat::HasFileHeader(path))
        throw DbError(QStringLiteral("“%1”不是本程序的数据文件。").arg(path));
    // SQLite's lock bytes lie at 1 GiB: an image that reaches them is not ours.
    if (QFileInfo(path).size() >= DataFileFormat::MaxFileSize)
        throw DbError(QStringLiteral("数据文件“%1”超过 1 GB，程序无法使用它。").arg(path));
    const QString password = connectionValue(ConnectionString, PasswordKey);
    if (!blockOpensWith(DataFileFormat::ReadHeaderBlock(path), password))
        throw DbError(QStringLiteral("数据库密码无效。"));
    openSqlite(path, SQLITE_OPEN_READWRITE);
    // The stamp can only be read once the engine has the file open, so this check comes last. The
    // handle is closed again so that a wrong password leaves nothing open.
    if (!imageMadeFor(password)) {
        Close();
        throw DbError(QStringLiteral("数据库密码无效。"));
    }
}

bool TDbConnection::imageMadeFor(const QString& password) {
    const auto [application, version] = passwordStamp(password);
    return pragmaValue(db_, "PRAGMA application_id") == application &&
           pragmaValue(db_, "PRAGMA user_version") == version;
}

void TDbConnection::StampPassword(const QString& password) {
    const auto [application, version] = passwordStamp(password);
    Execute(QStringLiteral("PRAGMA application_id=%1; PRAGMA user_version=%2;")
                .arg(application)
                .arg(version));
}

// With `create`, an existing file at `path` is truncated. The header write must return exactly
// HeaderSize bytes, or the file is refused.
void TDbConnection::OpenImage(const QString& path, bool create, const QByteArray& block) {
    Close();
    if (create) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(DataFileFormat::NewFileHeader(block)) != DataFileFormat::HeaderSize)
            throw DbError(QStringLiteral("无法创建数据文件“%1”。").arg(path));
    } else if (!DataFileFormat::HasFileHeader(path)) {
        throw DbError(QStringLiteral("“%1”不是本程序的数据文件。").arg(path));
    }
    openSqlite(path, SQLITE_OPEN_READWRITE);
}

// SQLITE_OPEN_FULLMUTEX gives a serialized handle, and the file is reached through the VFS named
// by ShiftedVfs::Name().
void TDbConnection::openSqlite(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   flags | SQLITE_OPEN_FULLMUTEX, ShiftedVfs::Name());
    // sqlite3_open_v2 can hand back a handle even when it fails. That handle supplies the message
    // and is then closed, and sqlite3_close accepts a null handle.
    if (rc != SQLITE_OK) {
        const QString message =
            db ? EngineErrorText::Last(db)
               : EngineErrorText::ForCode(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(db);
        throw DbError(QStringLiteral("无法打开数据库：%1").arg(message));
    }
    db_ = db;
    // Extended codes let EngineErrorText report, for example, an I/O error's exact kind as a
    // detail.
    sqlite3_extended_result_codes(db_, 1);
    // A write waits a few seconds for a reader (tikora-db, a backup tool) instead
    // of failing at once.
    sqlite3_busy_timeout(db_, BusyTimeoutMs);
    // db_ is already set, so Execute works here, and the catch must close the handle before
    // rethrowing.
    try {
        PinyinCollation::Register(db_);
        ContainsText::Register(db_);
        // Reading the schema proves that the image is a database; the page limit keeps
        // the file below SQLite's lock bytes.
        Execute(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA max_page_count=%1;"
                               "SELECT count(*) FROM sqlite_master;")
                    .arg((DataFileFormat::MaxFileSize - DataFileFormat::HeaderSize) / 4096 - 1));
    } catch (const DbError&) {
        Close();
        throw;
    }
}

// sqlite3_close_v2 defers the real release until every statement still prepared on the handle is
// finalized, so open statements do not make Close fail.
void TDbConnection::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Throws rather than returning null, so callers need no null check of their own.
sqlite3* TDbConnection::Handle() const {
    if (!db_)
        throw DbError(QStringLiteral("数据库连接没有打开。"));
    return db_;
}

QString TDbConnection::LastError() const {
    return db_ ? EngineErrorText::Last(db_) : QString();
}

// sqlite3_exec runs every statement in the text in turn and stops at the first failure. Its
// malloc'd message is freed before the throw.
void TDbConnection::Execute(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(Handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = EngineErrorText::ForCode(
            sqlite3_extended_errcode(db_), QString::fromUtf8(error ? error : sqlite3_errmsg(db_)));
        sqlite3_free(error);
        throw DbError(message);
    }
}
