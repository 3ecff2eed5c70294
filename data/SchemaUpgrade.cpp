#include "SchemaUpgrade.h"

#include "DbConnection.h"
#include "DbQuery.h"

#include <QStringList>

namespace SchemaUpgrade {

namespace {

// A column added after the first version; Schema::Create has it already.
struct AddedColumn {
    const char16_t* table;
    const char16_t* column;
    const char16_t* declaration;
};

constexpr AddedColumn AddedColumns[] = {
    // Seconds a mock exam took from its start to its hand-in; NULL for other tests.
    {u"测试结果", u"用时", u"INTEGER"},
};

QStringList columnsOf(TDbConnection& connection, const QString& table) {
    TDbQuery query(connection);
    query.AddLine(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.Bind(1, table);
    query.Open();
    QStringList names;
    for (; !query.Eof(); query.Next())
        names << query.FieldAsString(QStringLiteral("name"));
    return names;
}

} // namespace

void Apply(TDbConnection& connection) {
    for (const AddedColumn& added : AddedColumns) {
        const QString table = QString::fromUtf16(added.table);
        const QString column = QString::fromUtf16(added.column);
        const QStringList present = columnsOf(connection, table);
        // A file without the table is not ours to repair; its check reports it.
        if (present.isEmpty() || present.contains(column))
            continue;
        connection.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                               .arg(table, column, QString::fromUtf16(added.declaration)));
    }
}

} // namespace SchemaUpgrade
