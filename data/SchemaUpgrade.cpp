#include "SchemaUpgrade.h"

#include "DataError.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "Schema.h"
#include "StatementText.h"

#include <QSet>

namespace SchemaUpgrade {

namespace {

QSet<QString> names(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.OpenLines({sql});
    QSet<QString> found;
    for (; !query.Eof(); query.Next())
        found.insert(query.FieldAsString(QStringLiteral("name")));
    return found;
}

QSet<QString> tables(TDbConnection& connection) {
    return names(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
}

// The table names are the program's own, so they go into the statement text.
QSet<QString> columns(TDbConnection& connection, const QString& table) {
    return names(connection, QStringLiteral("SELECT name FROM pragma_table_info(") +
                                 StatementText::Quoted(table) + QLatin1Char(')'));
}

// The statements that bring the file up to date; none when it is.
QStringList missingSteps(TDbConnection& connection) {
    const QSet<QString> present = tables(connection);
    QStringList steps;
    for (const Schema::AddedTable& table : Schema::AddedTables())
        if (!present.contains(table.name))
            steps << table.create;
    // After every table is there, so a fill may read a table added with it.
    for (const Schema::AddedTable& table : Schema::AddedTables())
        if (!present.contains(table.name) && !table.fill.isEmpty())
            steps << table.fill;
    for (const Schema::AddedColumn& added : Schema::AddedColumns())
        if (present.contains(added.table) &&
            !columns(connection, added.table).contains(added.column))
            steps << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                         .arg(added.table, added.column, added.type);
    return steps;
}

} // namespace

void Apply(TDbConnection& connection) {
    const QStringList steps = missingSteps(connection);
    if (steps.isEmpty())
        return;
    connection.Execute(QStringLiteral("BEGIN"));
    try {
        for (const QString& step : steps)
            connection.Execute(step);
        connection.Execute(QStringLiteral("COMMIT"));
    } catch (const DbError&) {
        try {
            connection.Execute(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            // The engine may have ended the transaction itself.
        }
        throw;
    }
}

} // namespace SchemaUpgrade
