#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <vector>

class TDbConnection;
struct sqlite3_stmt;

// One statement prepared once and run many times with new values bound, its
// rows read one at a time as they come (no copy of the result). For loops that
// run the same lookup for every row of another statement.
class TPreparedStatement final {
public:
    TPreparedStatement(TDbConnection& connection, const QString& sql);
    ~TPreparedStatement();
    TPreparedStatement(const TPreparedStatement&) = delete;
    TPreparedStatement& operator=(const TPreparedStatement&) = delete;

    // Ends the last run and binds new values (index from 1). Raises DbError.
    TPreparedStatement& Reset();
    TPreparedStatement& Bind(int index, qint64 value);
    TPreparedStatement& BindReal(int index, double value);
    // The text is encoded into a buffer the statement keeps for that parameter,
    // so rebinding for every row allocates nothing once the buffer is big enough.
    TPreparedStatement& Bind(int index, QStringView text);
    TPreparedStatement& Bind(int index, const QByteArray& utf8);
    // As TDbQuery binds a value: NULL, whole numbers, reals, else text.
    TPreparedStatement& Bind(int index, const QVariant& value);

    // The next row; false when there are no more. Raises DbError.
    bool Step();
    // Runs a statement that returns no rows. Raises DbError.
    void Run();
    // Columns of the current row, from 0; NULL reads as "" or 0.
    QString Text(int column) const;
    // The column's UTF-8 bytes, valid until the next Step or Reset.
    QByteArrayView Utf8(int column) const;
    qint64 Integer(int column) const;
    double Real(int column) const;

private:
    TDbConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<QByteArray> texts_; // UTF-8 of the bound texts, one per parameter
};

// A read transaction around a run of statements, so that they see one state of
// the file and do not each take and drop its lock. Nothing happens when a
// transaction is already open on the connection.
class TReadTransaction final {
public:
    explicit TReadTransaction(TDbConnection& connection);
    ~TReadTransaction();
    TReadTransaction(const TReadTransaction&) = delete;
    TReadTransaction& operator=(const TReadTransaction&) = delete;

private:
    TDbConnection& connection_;
    bool began_ = false;
};
