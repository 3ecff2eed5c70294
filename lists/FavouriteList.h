#pragma once

#include <QString>
#include <vector>

class TDbQuery;

// The statements of the favourites and the rows a question list shows.

// One row of a question list: read from the columns 小题号, 题目内容, 题目类型.
struct ListedQuestion {
    int number = 0;  // 小题号
    QString content; // as the page shows it: plain text on one line
    QString type;
};

// Opens the favourite questions (是否收藏=1) on `query`, in the order the
// database returns them.
void OpenFavourites(TDbQuery& query);
// Takes question `number` off the favourites; the query is left closed.
void RemoveFavourite(TDbQuery& query, int number);

// Every row of the result set open on `query`, from its current row on. Raises
// DbError when one of the three columns is missing.
std::vector<ListedQuestion> ReadListedQuestions(TDbQuery& query);
