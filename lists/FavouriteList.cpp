#include "FavouriteList.h"

#include "DbQuery.h"
#include "ReviewCells.h"

void OpenFavourites(TDbQuery& query) {
    query.OpenLines({QStringLiteral("SELECT 小题号,题目内容,题目类型 FROM 小题 WHERE 是否收藏=1")});
}

void RemoveFavourite(TDbQuery& query, int number) {
    query.SetLines(
        {QStringLiteral("UPDATE 小题 SET 是否收藏=0 WHERE 小题号=") + QString::number(number)});
    query.ExecSQL();
}

std::vector<ListedQuestion> ReadListedQuestions(TDbQuery& query) {
    std::vector<ListedQuestion> rows;
    rows.reserve(size_t(query.RecordCount()));
    for (; !query.Eof(); query.Next())
        rows.push_back({query.FieldAsInteger(QStringLiteral("小题号")),
                        ReviewPlainText(query.FieldAsString(QStringLiteral("题目内容"))),
                        query.FieldAsString(QStringLiteral("题目类型"))});
    return rows;
}
