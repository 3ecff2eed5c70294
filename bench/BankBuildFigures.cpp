/*
 * Measures building the bench bank that BenchBankFolder(100000) names with the tikora-db tool, and
 * gives floors to compare it against. bankBuild times the tool's CPU as a child process. The two
 * floors time only reading the bank's text files plus inserting rows that were built beforehand:
 * once through prepared statements, once by the engine copying from an attached file. Rows come
 * from the bench folder's data file and are read before timing starts. bankBuildMemory reports
 * peak resident memory per byte of bank text.
 */
#include "BankBuildFigures.h"

#include "DataFileOpening.h"
#include "DataFolderNames.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>

namespace {

// The tables a bank build fills.
const char* const BankTables[] = {"题目类别", "试题技巧", "技巧说明", "类型说明",
                                  "大题",     "小题",     "答案选项", "系统参数"};

QString bankFolder() {
    return BenchBankFolder(100000) + QStringLiteral("bank");
}

template <typename Each> void forEachBankFile(Each each) {
    // Visits every .txt file, in subfolders too. A file that cannot be opened ends the measurement
    // with an exception.
    for (QDirIterator it(bankFolder(), {QStringLiteral("*.txt")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the bank");
        each(file);
    }
}

qint64 bankTextBytes() {
    qint64 bytes = 0;
    forEachBankFile([&](QFile& file) { bytes += file.size(); });
    return bytes;
}

void runBuild(const QTemporaryDir& out) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The tool is started from the running program's folder, and its stderr is passed through to
    // this process.
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tikora-db"),
               {QStringLiteral("build"), bankFolder(), out.filePath(DataFileName),
                QStringLiteral("--css"), BenchBankFolder(100000) + QStringLiteral("css")});
    // Waits with no timeout. A crash or a nonzero exit code fails the figure.
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        throw std::runtime_error("tikora-db build failed");
}

// `tikora-db build` of the bank, as its own process; its CPU time.
double bankBuild() {
    QTemporaryDir out;
    // The difference of ChildCpuSeconds around the run is taken as the build's CPU time.
    const double start = ChildCpuSeconds();
    runBuild(out);
    return ChildCpuSeconds() - start;
}

// The peak resident memory of the build's process over the bytes of the bank's text.
double bankBuildMemory() {
    QTemporaryDir out;
    runBuild(out);
    rusage usage{};
    // RUSAGE_CHILDREN gives the largest peak among waited-for children, in kilobytes on Linux,
    // hence the * 1024. E.g. 204800 KB over 104857600 bytes of text gives 2.0.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) * 1024 / double(bankTextBytes());
}

// Every row of a table, each column as SQLite holds it.
using Row = std::vector<QVariant>;

std::vector<Row> readRows(sqlite3* db, const char* table) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("SELECT * FROM ") + table).constData(), -1, &stmt, nullptr);
    std::vector<Row> rows;
    // Each value keeps its storage class: integers as qint64, floats as double, NULL as an empty
    // QVariant, anything else as a QByteArray of the column's text.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row.emplace_back(qint64(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_NULL:
                row.emplace_back();
                break;
            default:
                row.emplace_back(
                    QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

void insertRows(sqlite3* db, const char* table, const std::vector<Row>& rows) {
    if (rows.empty())
        return;
    // The placeholder count comes from the first row, e.g. three columns give VALUES(?,?,?). The
    // rows of one table all have the same width.
    QByteArray sql = QByteArray("INSERT INTO ") + table + " VALUES(?";
    for (size_t c = 1; c < rows.front().size(); ++c)
        sql += ",?";
    sql += ')';
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (const Row& row : rows) {
        for (int c = 0; c < int(row.size()); ++c) {
            const QVariant& v = row[size_t(c)];
            if (v.isNull())
                sqlite3_bind_null(stmt, c + 1);
            else if (v.typeId() == QMetaType::LongLong)
                sqlite3_bind_int64(stmt, c + 1, v.toLongLong());
            else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(stmt, c + 1, v.toDouble());
            else {
                const QByteArray& text = *static_cast<const QByteArray*>(v.constData());
                // SQLITE_STATIC holds because the row's bytes stay alive until the step below has
                // run.
                sqlite3_bind_text(stmt, c + 1, text.constData(), int(text.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        // Reset lets the one prepared statement be bound and stepped again for the next row.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

// Reading every file of the bank once, then inserting the rows of the built
// data file into a new one in one transaction, one prepared INSERT per table.
double bankBuildFloor() {
    std::vector<std::pair<const char*, std::vector<Row>>> tables;
    {
        TDbConnection built;
        OpenDataFile(built, BenchBankFolder(100000) + DataFileName);
        for (const char* table : BankTables)
            tables.emplace_back(table, readRows(built.Handle(), table));
    }
    QTemporaryDir out;
    const double start = CpuSeconds();
    qsizetype characters = 0;
    forEachBankFile([&](QFile& file) {
        // Each file is decoded from UTF-8 in full. The character count only guards against an
        // empty bank, checked after the work.
        QStringDecoder decoder(QStringDecoder::Utf8);
        characters += QString(decoder.decode(file.readAll())).size();
    });
    TDbConnection connection;
    // The new file is opened with the defaults' resting header, and the program's schema is
    // created in it.
    connection.OpenImage(out.filePath(DataFileName), true,
                         DeploymentSettings::Defaults().restingHeader);
    Schema::Create(connection);
    // One transaction around all tables, so the rows are not committed one by one.
    connection.Execute(QStringLiteral("BEGIN"));
    for (const auto& [table, rows] : tables)
        insertRows(connection.Handle(), table, rows);
    connection.Execute(QStringLiteral("COMMIT"));
    connection.Close();
    if (characters == 0)
        throw std::runtime_error("empty bank");
    return CpuSeconds() - start;
}

void exec(sqlite3* db, const QByteArray& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        // The engine's message is copied before it is freed; a null message becomes "?".
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

// A plain SQLite file holding the program's schema, for the copy floor.
sqlite3* openPlain(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    return db;
}

// Reading the bytes of every file of the bank, then a new file with the same
// schema and the same rows copied into it by the engine in one transaction,
// from a plain file that holds them (written beforehand, untimed).
double bankBuildCopyFloor() {
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("rows.db"));
    {
        TDbConnection built;
        OpenDataFile(built, BenchBankFolder(100000) + DataFileName);
        sqlite3* plain = openPlain(source);
        exec(plain, Schema::CreateSql().toUtf8());
        exec(plain, "BEGIN");
        for (const char* table : BankTables)
            insertRows(plain, table, readRows(built.Handle(), table));
        exec(plain, "COMMIT");
        sqlite3_close(plain);
    }
    const double start = CpuSeconds();
    qint64 bytes = 0;
    // Here the text files are only read as bytes, not decoded.
    forEachBankFile([&](QFile& file) { bytes += file.readAll().size(); });
    sqlite3* db = openPlain(work.filePath(DataFileName));
    exec(db, Schema::CreateSql().toUtf8());
    // The source is attached as rows, so each table copies with INSERT INTO main.T SELECT * FROM
    // rows.T.
    exec(db, "ATTACH " + QByteArray("'") + source.toUtf8() + "' AS rows");
    exec(db, "BEGIN");
    for (const char* table : BankTables)
        exec(db, QByteArray("INSERT INTO main.") + table + " SELECT * FROM rows." + table);
    exec(db, "COMMIT");
    sqlite3_close(db);
    if (bytes == 0)
        throw std::runtime_error("empty bank");
    return CpuSeconds() - start;
}

} // namespace

std::vector<Figure> BankBuildFigures() {
    // Each figure pairs a name with its measurement and its floor. The memory figure has no floor.
    return {{QStringLiteral("bank_build_100k"), bankBuild, bankBuildFloor},
            {QStringLiteral("bank_build_100k_copy"), bankBuild, bankBuildCopyFloor},
            {QStringLiteral("bank_build_memory"), bankBuildMemory, {}}};
}
