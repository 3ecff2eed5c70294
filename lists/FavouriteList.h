#pragma once

#include <QString>
#include <memory>

class TDbQuery;
class TDbRows;

// The statements of the favourites and the rows a question list shows.

// Opens the favourite questions (是否收藏=1) on `query`, in the order the
// database returns them.
void OpenFavourites(TDbQuery& query);
// Takes question `number` off the favourites; the query is left closed.
void RemoveFavourite(TDbQuery& query, int number);

class TListedQuestions;
// The favourite questions as a list shows them (OpenFavourites), read on
// `query`, which is left closed. Raises DbError.
TListedQuestions ReadFavourites(TDbQuery& query);

// The rows of a question list: the result set open on a query, from its
// current row on, read through the columns 小题号, 题目内容 and 题目类型. It keeps
// them after the query has moved on, and makes a text only when it is read.
class TListedQuestions final {
public:
    TListedQuestions() = default; // no question
    // Raises DbError when there is a row to read and one of the three
    // columns is missing.
    explicit TListedQuestions(const TDbQuery& query);

    size_t Count() const { return count_; }
    int Number(size_t i) const;      // 小题号
    QString Content(size_t i) const; // 题目内容 as the bank stores it (markup)
    QString Type(size_t i) const;    // 题目类型

private:
    std::shared_ptr<const TDbRows> rows_;
    size_t first_ = 0;
    size_t count_ = 0;
    int number_ = 0;
    int content_ = 0;
    int type_ = 0;
};
