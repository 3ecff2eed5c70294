/*
 * Runs SQL text, joined from lines, on the shared connection and keeps the whole result as a
 * TDbRows. A caller sets the text with SetLines or AddLine, queues parameters with Bind, then
 * calls Open or ExecSQL. Both go through run, which drops the old result, prepares exactly one
 * statement, binds, steps to the end and only then publishes the rows. The cursor is just an index
 * row_ into the kept rows. The Field readers check through column that a current row exists.
 * Bindings stay queued across runs until ClearSql or SetLines clears them.
 */
#include "DbQuery.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DbRows.h"
#include "StatementHandle.h"

#include <sqlite3.h>

namespace {

// NULL is checked first. Every integer kind, Bool included, binds as a 64-bit integer. Any other
// type binds as its UTF-8 string form, which SQLITE_TRANSIENT copies because the local text dies
// on return.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

TDbQuery::TDbQuery(TDbConnection& connection)
    : connection_(connection) {}

// Keeps the text and the queued bindings, so the same statement can be opened again.
void TDbQuery::Close() {
    active_ = false;
    rows_.reset();
    row_ = 0;
}

void TDbQuery::ClearSql() {
    lines_.clear();
    bindings_.clear();
}

void TDbQuery::AddLine(const QString& line) {
    lines_.append(line);
}

// Clearing the bindings too stops parameters meant for the old text from reaching the new one.
void TDbQuery::SetLines(const QStringList& lines) {
    Close();
    ClearSql();
    lines_ = lines;
}

void TDbQuery::OpenLines(const QStringList& lines) {
    SetLines(lines);
    Open();
}

// With no rows this returns an empty list, and a statement without columns reads an empty name.
QStringList TDbQuery::OpenColumn(const QString& sql) {
    OpenLines({sql});
    QStringList values;
    const QString name = FieldNames().value(0);
    for (; !Eof(); Next())
        values << FieldAsString(name);
    return values;
}

// Bindings are appended, never replaced. Binding one parameter twice binds it twice in order, so
// the later value wins.
void TDbQuery::Bind(int index, const QVariant& value) {
    bindings_.push_back({index, QString(), value});
}

void TDbQuery::Bind(const QString& name, const QVariant& value) {
    bindings_.push_back({0, name, value});
}

void TDbQuery::Open() {
    run(true);
}

void TDbQuery::ExecSQL() {
    run(false);
}

// Only Open sets active_, so after ExecSQL or Close, Eof is true and rows_ is never dereferenced.
bool TDbQuery::Eof() const {
    return !active_ || row_ >= rows_->Count();
}

int TDbQuery::RecordCount() const {
    return rows_ ? int(rows_->Count()) : 0;
}

QStringList TDbQuery::FieldNames() const {
    return rows_ ? rows_->Names() : QStringList();
}

// Stops at Count, so Next at the end is harmless.
void TDbQuery::Next() {
    if (!Eof())
        ++row_;
}

// Only resets the index; it neither checks nor changes active_.
void TDbQuery::First() {
    row_ = 0;
}

// Prepares the text's one statement. A second statement after it would be
// dropped silently by the engine, so the text is refused instead.
TStatementHandle TDbQuery::prepareOne(const QByteArray& sql) const {
    // The statement handle is null for text holding only whitespace or comments. That case gets
    // its own message.
    sqlite3* db = connection_.Handle();
    TStatementHandle stmt;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), stmt.Receive(), &tail) !=
        SQLITE_OK)
        throw DbError(connection_.LastError());
    if (!stmt.Get())
        throw DbError(QStringLiteral("语句为空。"));
    // Whitespace, semicolons and comments after the statement prepare to nothing.
    const char* end = sql.constData() + sql.size();
    TStatementHandle rest;
    // The tail is prepared only to see whether anything is left. It is discarded either way.
    if (sqlite3_prepare_v2(db, tail, int(end - tail), rest.Receive(), nullptr) != SQLITE_OK ||
        rest.Get())
        throw DbError(QStringLiteral("一次只能执行一条语句，第一条语句之后还有：%1")
                          .arg(QString::fromUtf8(tail, int(end - tail)).trimmed()));
    return stmt;
}

// Close comes first, so a failure anywhere below leaves the query closed with no rows.
void TDbQuery::run(bool wantRows) {
    Close();
    sqlite3* db = connection_.Handle();
    const QByteArray sql = Text().toUtf8();
    TStatementHandle stmt = prepareOne(sql);
    for (const Binding& binding : bindings_) {
        const int index =
            binding.name.isEmpty()
                ? binding.index
                : sqlite3_bind_parameter_index(stmt.Get(), binding.name.toUtf8().constData());
        // A name not found in the statement gives index 0, so unknown names and out-of-range
        // numbers are both refused here.
        if (index <= 0 || index > sqlite3_bind_parameter_count(stmt.Get()) ||
            bindValue(stmt.Get(), index, binding.value) != SQLITE_OK)
            throw DbError(
                QStringLiteral("无法绑定参数 %1。")
                    .arg(binding.name.isEmpty() ? QString::number(binding.index) : binding.name));
    }
    // The rows are filled while stepping but published only after SQLITE_DONE, so a step that
    // fails keeps no partial result.
    auto rows = wantRows ? std::make_shared<TDbRows>(stmt.Get()) : nullptr;
    int rc;
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW)
        if (rows)
            rows->Keep(stmt.Get());
    if (rc != SQLITE_DONE)
        throw DbError(connection_.LastError());
    // The engine's last insert id belongs to the connection. After a SELECT it still reports the
    // latest insert made by any statement on it.
    lastInsertId_ = sqlite3_last_insert_rowid(db);
    rows_ = std::move(rows);
    active_ = wantRows;
}

// The name is checked before the row. An unknown field raises even on an empty result, and a known
// one raises only when there is no current row.
int TDbQuery::column(const QString& name) const {
    if (!rows_)
        throw DbError(QStringLiteral("找不到字段“%1”。").arg(name));
    const int column = rows_->Column(name);
    if (Eof())
        throw DbError(QStringLiteral("没有当前记录，无法读取字段“%1”。").arg(name));
    return column;
}

QString TDbQuery::FieldAsString(const QString& name) const {
    return rows_->Text(row_, column(name));
}

int TDbQuery::FieldAsInteger(const QString& name) const {
    return rows_->Integer(row_, column(name));
}

double TDbQuery::FieldAsFloat(const QString& name) const {
    return rows_->Real(row_, column(name));
}
