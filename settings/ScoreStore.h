#pragma once

#include <QString>
#include <vector>

class TDbQuery;

// The scores of the question types in 类型说明. Raise DbError.
namespace ScoreStore {

// One question type (题目类型) and its stored score (分数).
struct TypeScore {
    QString type;
    double score = 0;
};

// Every question type with its score, in table order.
std::vector<TypeScore> Load(TDbQuery& query);

// Sets 分数 of every row of type `type`; the name and the score are bound.
void Store(TDbQuery& query, const QString& type, double score);

} // namespace ScoreStore
