/*
 * Wraps one prepared statement for repeated use. It is prepared once, then each use goes Reset,
 * Bind, then Run or Step, and reads columns between steps. Text given as QStringView is encoded
 * into a buffer kept per parameter and bound without a copy, so repeated runs reuse memory.
 * TReadTransaction opens a transaction only when none is open, and its destructor ends only one it
 * began.
 */
#include "PreparedStatement.h"

#include "DataError.h"
#include "DbConnection.h"

#include <QStringEncoder>
#include <sqlite3.h>

TPreparedStatement::TPreparedStatement(TDbConnection& connection, const QString& sql)
    : connection_(connection) {
    const QByteArray text = sql.toUtf8();
    // SQLITE_PREPARE_PERSISTENT marks the statement as long-lived. Text that prepares to no
    // statement is refused like a failed prepare.
    if (sqlite3_prepare_v3(connection.Handle(), text.constData(), int(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK ||
        !stmt_)
        throw DbError(connection.LastError());
    // One reusable UTF-8 buffer for each parameter, indexed from 0 for parameter 1.
    texts_.resize(size_t(sqlite3_bind_parameter_count(stmt_)));
}

TPreparedStatement::~TPreparedStatement() {
    sqlite3_finalize(stmt_);
}

// The text buffers stay allocated for the next Bind. Clearing the bindings means no statement
// still points at them.
TPreparedStatement& TPreparedStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return *this;
}

TPreparedStatement& TPreparedStatement::Bind(int index, qint64 value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
    return *this;
}

TPreparedStatement& TPreparedStatement::BindReal(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK)
        throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
    return *this;
}

// The range is checked here because the index also selects a buffer. The other overloads leave
// range checks to the engine.
TPreparedStatement& TPreparedStatement::Bind(int index, QStringView text) {
    if (index < 1 || index > int(texts_.size()))
        throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
    QByteArray& utf8 = texts_[size_t(index - 1)];
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // requiredSpace is a worst-case size. The buffer only grows, so repeated binds of similar
    // texts stop allocating.
    const qsizetype room = encoder.requiredSpace(text.size());
    if (utf8.size() < room)
        utf8.resize(room);
    // The length comes from the end pointer the encoder returns, not from the buffer size, which
    // may be larger.
    qsizetype length = encoder.appendToBuffer(utf8.data(), text) - utf8.constData();
    if (encoder.hasError()) { // a lone surrogate: the bytes QString::toUtf8 gives it
        utf8 = text.toUtf8();
        length = utf8.size();
    }
    // The buffer stays until the next Bind of this parameter; Reset unbinds it.
    if (sqlite3_bind_text(stmt_, index, length ? utf8.constData() : "", int(length),
                          SQLITE_STATIC) != SQLITE_OK)
        throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
    return *this;
}

// SQLITE_TRANSIENT makes the engine copy the bytes, so the caller's array may change or die right
// after.
TPreparedStatement& TPreparedStatement::Bind(int index, const QByteArray& utf8) {
    if (sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
    return *this;
}

// Follows the same type rules as bindValue in DbQuery, with text going through the buffered
// QStringView overload.
TPreparedStatement& TPreparedStatement::Bind(int index, const QVariant& value) {
    if (value.isNull()) {
        if (sqlite3_bind_null(stmt_, index) != SQLITE_OK)
            throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
        return *this;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return Bind(index, qint64(value.toLongLong()));
    case QMetaType::Double:
        if (sqlite3_bind_double(stmt_, index, value.toDouble()) != SQLITE_OK)
            throw DbError(QStringLiteral("无法绑定参数 %1。").arg(index));
        return *this;
    default:
        return Bind(index, QStringView(value.toString()));
    }
}

// Steps to the end and discards any rows. Errors raise from Step.
void TPreparedStatement::Run() {
    while (Step())
        ;
}

// The error text is taken before the reset. The reset makes the statement usable again after a
// failure.
bool TPreparedStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString error = connection_.LastError();
    sqlite3_reset(stmt_);
    throw DbError(error);
}

QString TPreparedStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A NULL column gives a null QString.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)) : QString();
}

// The view points into the engine's memory and lasts only until the next Step, Reset or column
// conversion.
QByteArrayView TPreparedStatement::Utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt_, column)) : QByteArrayView();
}

qint64 TPreparedStatement::Integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double TPreparedStatement::Real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

TReadTransaction::TReadTransaction(TDbConnection& connection)
    : connection_(connection) {
    // Inside an already open transaction nothing is begun, so began_ stays false and the
    // destructor leaves that transaction alone.
    if (sqlite3_get_autocommit(connection.Handle())) {
        connection.Execute(QStringLiteral("BEGIN"));
        began_ = true;
    }
}

// Only reads ran, so ending it either way changes nothing in the file; what
// matters is that it ends, so that later writes are not held in it.
TReadTransaction::~TReadTransaction() {
    if (!began_ || !connection_.Connected())
        return;
    sqlite3* db = connection_.Handle();
    // A failed COMMIT falls back to ROLLBACK so that the transaction still ends.
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}
