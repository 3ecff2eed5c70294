/*
 * Reads and writes the per-type scores of 类型说明 through a query supplied by the caller. Load walks
 * the whole result into a vector and then closes the query; Store runs one bound UPDATE.
 */
#include "ScoreStore.h"

#include "DbQuery.h"

namespace ScoreStore {

std::vector<TypeScore> Load(TDbQuery& query) {
    query.OpenLines({QStringLiteral("SELECT 题目类型, 分数 FROM 类型说明")});
    std::vector<TypeScore> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back({query.FieldAsString(QStringLiteral("题目类型")),
                        query.FieldAsFloat(QStringLiteral("分数"))});
    // The query is closed before returning, so the caller gets it back ready for its next
    // statement.
    query.Close();
    return rows;
}

void Store(TDbQuery& query, const QString& type, double score) {
    query.SetLines({QStringLiteral("UPDATE 类型说明 SET 分数=:score"),
                    QStringLiteral("WHERE 题目类型=:type")});
    query.Bind(QStringLiteral(":score"), score);
    query.Bind(QStringLiteral(":type"), type);
    query.ExecSQL();
}

} // namespace ScoreStore
