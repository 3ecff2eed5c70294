/*
 * Opens a query and walks its rows until Eof. QueryRows joins each row's fields, read as strings,
 * with "|". QueryNumbers takes the first field of each row as an integer.
 */
#include "QueryRows.h"

#include "DbQuery.h"

QStringList QueryRows(TDbConnection& connection, const QString& query) {
    TDbQuery q(connection);
    q.OpenLines({query});
    QStringList result;
    for (; !q.Eof(); q.Next()) {
        QStringList cells;
        for (const QString& name : q.FieldNames())
            cells << q.FieldAsString(name);
        result << cells.join(QLatin1Char('|'));
    }
    return result;
}

std::vector<int> QueryNumbers(TDbConnection& connection, const QString& query) {
    TDbQuery q(connection);
    q.OpenLines({query});
    std::vector<int> result;
    for (; !q.Eof(); q.Next())
        result.push_back(q.FieldAsInteger(q.FieldNames().value(0)));
    return result;
}
