#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

// The connection to a data file. It opens a file only while the file's header
// block holds the opening header for the password of the connection string;
// anything else is refused like a wrong password.
class TDbConnection final {
public:
    TDbConnection() = default;
    ~TDbConnection();
    TDbConnection(const TDbConnection&) = delete;
    TDbConnection& operator=(const TDbConnection&) = delete;

    // "...Data Source=<file>;...Database Password=<password>" as the program builds it.
    QString ConnectionString;
    static QString BuildConnectionString(const QString& programFolder, const QString& password);
    static QString ConnectionStringFor(const QString& dataFile, const QString& password);

    // Opens the file named by ConnectionString; raises DbError on any failure.
    void Open();
    // Opens a database image without the header check; `create` makes a new data
    // file with the given header block. For the data-file tool only.
    void OpenImage(const QString& path, bool create, const QByteArray& block = {});
    void Close();
    // How long a statement waits for another process that holds the file.
    static constexpr int BusyTimeoutMs = 5000;
    bool Connected() const { return db_ != nullptr; }

    // Marks the open image as made for `password`; Open refuses any other password.
    void StampPassword(const QString& password);

    // Runs statements that return no rows (schema, pragmas); raises DbError.
    void Execute(const QString& sql);
    sqlite3* Handle() const;
    // The last engine error as a Chinese sentence with the engine's text as a detail.
    QString LastError() const;

private:
    void openSqlite(const QString& path, int flags);
    bool imageMadeFor(const QString& password);

    sqlite3* db_ = nullptr;
};
