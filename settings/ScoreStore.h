#pragma once

#include <QStringList>

class TDbQuery;

// The scores of the question types in 类型说明. Raise DbError.
namespace ScoreStore {

// The names of the question types (题目类型) in table order.
QStringList LoadTypes(TDbQuery& query);

// Sets 分数 of every row of type `type`; the name and the score are bound.
void Store(TDbQuery& query, const QString& type, double score);

} // namespace ScoreStore
