/*
 * Checks an opened data image: SQLite's integrity and quick checks, the presence of the schema's
 * tables, and a comparison of its schema with a reference made by running Schema::CreateSql in an
 * in-memory database. describeSchema flattens either schema into lines, one per object, column,
 * table clause, constraint index and index key; the two are compared as sets of lines, so each
 * added or missing detail shows as one "多余" or "缺少" line. ForeignActingObjects keeps only the
 * extra triggers, views and indexes.
 */
#include "DataImageCheck.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "EngineErrorText.h"
#include "Schema.h"
#include "StatementText.h"
#include "TableClauses.h"

#include <sqlite3.h>
#include <vector>

namespace {

// Each check selects its single column as v and reads it through the connection's own query class.
QStringList column(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    return query.OpenColumn(sql);
}

} // namespace

QStringList IntegrityProblems(TDbConnection& connection) {
    const QStringList lines = column(
        connection, QStringLiteral("SELECT integrity_check AS v FROM pragma_integrity_check"));
    QStringList problems;
    // SQLite reports a sound image as the single row "ok"; any other result is reported line by
    // line with a prefix.
    if (lines != QStringList{QStringLiteral("ok")})
        for (const QString& line : lines)
            problems << QStringLiteral("完整性检查：%1").arg(line);
    return problems;
}

QStringList QuickCheckProblems(TDbConnection& connection) {
    const QStringList lines =
        column(connection, QStringLiteral("SELECT quick_check AS v FROM pragma_quick_check"));
    QStringList problems;
    if (lines != QStringList{QStringLiteral("ok")})
        for (const QString& line : lines)
            problems << QStringLiteral("快速检查：%1").arg(line);
    return problems;
}

QStringList MissingTables(TDbConnection& connection) {
    const QStringList present = column(
        connection, QStringLiteral("SELECT name AS v FROM sqlite_master WHERE type='table'"));
    QStringList missing;
    // Exact names as sqlite_master stores them, and only tables: an index or view with a table's
    // name does not count.
    for (const QString& table : Schema::Tables())
        if (!present.contains(table))
            missing << table;
    return missing;
}

QStringList CheckDataImage(TDbConnection& connection) {
    QStringList problems = IntegrityProblems(connection);
    for (const QString& table : MissingTables(connection))
        problems << QStringLiteral("缺少表 %1").arg(table);
    return problems;
}

namespace {

// One line per schema object and per column or index key, so that two schemas
// compare as two sets of lines.
QStringList describeSchema(sqlite3* db) {
    const auto rows = [db](const QString& sql) {
        std::vector<QStringList> out;
        sqlite3_stmt* stmt = nullptr;
        // On a failed prepare the statement stays null, so there is nothing to finalize before
        // raising.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw DbError(EngineErrorText::Last(db));
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // A NULL column still yields an entry, so every row keeps one entry per column and
                // the joins below keep their positions.
                row << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            out.push_back(row);
        }
        // Finalized before rc is checked, so a step error still frees the statement before
        // raising.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw DbError(EngineErrorText::Last(db));
        return out;
    };
    QStringList lines;
    for (const QStringList& object :
         rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                             "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        const QString& type = object[0];
        const QString& name = object[1];
        if (type == QLatin1String("table")) {
            // The table's kind and its WITHOUT ROWID and STRICT flags, e.g. "table,0,0" for a
            // plain table.
            for (const QStringList& t :
                 rows(QStringLiteral("SELECT type, wr, strict FROM pragma_table_list WHERE name=%1")
                          .arg(StatementText::Quoted(name))))
                lines << QStringLiteral("表 %1（%2）").arg(name, t.join(u','));
            // table_xinfo also lists hidden columns; each line holds type, not-null, default,
            // primary-key position and hidden flag.
            for (const QStringList& c :
                 rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk, hidden "
                                     "FROM pragma_table_xinfo(%1)")
                          .arg(StatementText::Quoted(name))))
                lines << QStringLiteral("列 %1.%2（%3）").arg(name, c[0], c.mid(1).join(u','));
            // What the pragmas do not show: CHECK, foreign keys, conflict clauses,
            // collations; and the indexes of UNIQUE and PRIMARY KEY constraints.
            for (const QString& clause : TableClauses(object[3]))
                lines << QStringLiteral("表 %1 的定义（%2）").arg(name, clause);
            // Indexes of origin 'c' come from CREATE INDEX and are described as objects of their
            // own; the UNIQUE and PRIMARY KEY indexes, whose automatic entries were left out
            // above, are described here under their table.
            for (const QStringList& i :
                 rows(QStringLiteral("SELECT name, \"unique\", origin, partial "
                                     "FROM pragma_index_list(%1) WHERE origin<>'c'")
                          .arg(StatementText::Quoted(name))))
                lines << QStringLiteral("表 %1 的约束索引 %2（%3）")
                             .arg(name, i[0], i.mid(1).join(u','));
        } else if (type == QLatin1String("index")) {
            // An explicit index's flags come from its table's index list, object[2] being the
            // table name.
            for (const QStringList& i : rows(
                     QStringLiteral("SELECT \"unique\", origin, partial FROM pragma_index_list(%1) "
                                    "WHERE name=%2")
                         .arg(StatementText::Quoted(object[2]), StatementText::Quoted(name))))
                lines << QStringLiteral("索引 %1 于 %2（%3）").arg(name, object[2], i.join(u','));
            // index_xinfo also lists the auxiliary columns (key 0), such as the rowid, so a change
            // there shows as well.
            for (const QStringList& k :
                 rows(QStringLiteral("SELECT seqno, cid, name, \"desc\", coll, key "
                                     "FROM pragma_index_xinfo(%1)")
                          .arg(StatementText::Quoted(name))))
                lines << QStringLiteral("索引 %1 的键（%2）").arg(name, k.join(u','));
        } else {
            // Triggers and views: never part of the program's schema.
            lines << QStringLiteral("%1 %2").arg(type == QLatin1String("trigger")
                                                     ? QStringLiteral("触发器")
                                                     : QStringLiteral("视图"),
                                                 name);
        }
    }
    return lines;
}

QStringList referenceSchema() {
    sqlite3* db = nullptr;
    // A handle may exist even when opening fails, so it is closed before raising.
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw DbError(EngineErrorText::Sentence(SQLITE_NOMEM));
    }
    QStringList lines;
    try {
        // Running the program's own CreateSql makes the reference exactly what a new file gets.
        if (sqlite3_exec(db, Schema::CreateSql().toUtf8().constData(), nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw DbError(EngineErrorText::Last(db));
        lines = describeSchema(db);
    } catch (...) {
        // The in-memory database is closed on every failure before the error goes on.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return lines;
}

} // namespace

QStringList SchemaDifferences(TDbConnection& connection) {
    // The reference is built anew on each call.
    const QStringList own = referenceSchema();
    const QStringList found = describeSchema(connection.Handle());
    QStringList differences;
    // Lines match only when equal in full; order does not matter, so a line in both lists gives no
    // difference.
    for (const QString& line : own)
        if (!found.contains(line))
            differences << QStringLiteral("缺少") + line;
    for (const QString& line : found)
        if (!own.contains(line))
            differences << QStringLiteral("多余") + line;
    return differences;
}

QStringList ForeignActingObjects(TDbConnection& connection) {
    QStringList acting;
    const QStringList kinds = {QStringLiteral("多余触发器"), QStringLiteral("多余视图"),
                               QStringLiteral("多余索引")};
    // The prefix is "多余" joined to the kind that describeSchema writes first: an extra trigger t
    // gives "多余触发器 t", and both flag and key lines of an extra index start with "多余索引", while
    // extra columns and constraint indexes start otherwise and are not kept.
    for (const QString& line : SchemaDifferences(connection))
        for (const QString& kind : kinds)
            if (line.startsWith(kind))
                acting << line;
    return acting;
}
