#include "DataImageCheck.h"

#include "DbQuery.h"
#include "Schema.h"

namespace {

QStringList column(TDbConnection& connection, const QString& sql) {
    TDbQuery query(connection);
    query.OpenLines({sql});
    QStringList values;
    const QString name = QStringLiteral("v");
    for (; !query.Eof(); query.Next())
        values << query.FieldAsString(name);
    return values;
}

} // namespace

QStringList IntegrityProblems(TDbConnection& connection) {
    const QStringList lines = column(
        connection, QStringLiteral("SELECT integrity_check AS v FROM pragma_integrity_check"));
    QStringList problems;
    if (lines != QStringList{QStringLiteral("ok")})
        for (const QString& line : lines)
            problems << QStringLiteral("完整性检查：%1").arg(line);
    return problems;
}

QStringList MissingTables(TDbConnection& connection) {
    const QStringList present = column(
        connection, QStringLiteral("SELECT name AS v FROM sqlite_master WHERE type='table'"));
    QStringList missing;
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
