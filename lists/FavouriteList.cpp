/*
 * Holds the favourites statements and TListedQuestions, which keeps the result rows of an open
 * query so a list can read 小题号, 题目内容 and 题目类型 by index after the query is closed.
 */
#include "FavouriteList.h"

#include "DbQuery.h"
#include "DbRows.h"

void OpenFavourites(TDbQuery& query) {
    query.OpenLines({QStringLiteral("SELECT 小题号,题目内容,题目类型 FROM 小题 WHERE 是否收藏=1")});
}

void RemoveFavourite(TDbQuery& query, int number) {
    query.SetLines(
        {QStringLiteral("UPDATE 小题 SET 是否收藏=0 WHERE 小题号=") + QString::number(number)});
    query.ExecSQL();
}

TListedQuestions ReadFavourites(TDbQuery& query) {
    OpenFavourites(query);
    // Built while the query is still open; the list keeps its own reference to the rows, so
    // closing the query afterwards leaves them readable.
    TListedQuestions favourites(query);
    query.Close();
    return favourites;
}

TListedQuestions::TListedQuestions(const TDbQuery& query) {
    if (query.Eof())
        return; // nothing to read, so no column is asked for
    rows_ = query.Rows();
    number_ = rows_->Column(QStringLiteral("小题号"));
    content_ = rows_->Column(QStringLiteral("题目内容"));
    type_ = rows_->Column(QStringLiteral("题目类型"));
    // Starts at the query's current row, so rows already passed are left out, and count_ is the
    // rest.
    first_ = query.Position();
    count_ = rows_->Count() - first_;
}

int TListedQuestions::Number(size_t i) const {
    // Index i counts from first_ and must be below Count().
    return rows_->Integer(first_ + i, number_);
}

QString TListedQuestions::Content(size_t i) const {
    return rows_->Text(first_ + i, content_);
}

QString TListedQuestions::Type(size_t i) const {
    return rows_->Text(first_ + i, type_);
}
