#include "ScoreStore.h"

#include "DbQuery.h"

namespace ScoreStore {

QStringList LoadTypes(TDbQuery& query) {
    query.OpenLines({QStringLiteral("SELECT 题目类型 FROM 类型说明")});
    QStringList types;
    for (; !query.Eof(); query.Next())
        types << query.FieldAsString(QStringLiteral("题目类型"));
    query.Close();
    return types;
}

void Store(TDbQuery& query, const QString& type, double score) {
    query.SetLines({QStringLiteral("UPDATE 类型说明 SET 分数=:score"),
                    QStringLiteral("WHERE 题目类型=:type")});
    query.Bind(QStringLiteral(":score"), score);
    query.Bind(QStringLiteral(":type"), type);
    query.ExecSQL();
}

} // namespace ScoreStore
