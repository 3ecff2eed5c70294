#pragma once

#include "QuestionSetCheck.h"

#include <functional>

class TDbConnection;

// What an append added to a data file, and what it refused.
struct AppendReport {
    // Every problem of what was not added, as "place: message" (CheckQuestionSet).
    BankErrors refused;
    // The question number (小题号) each question of the set got, 0 for a refused one.
    std::vector<int> numbers;
    // The category number (编号) each added category got, by its number in the set.
    QHash<int, int> categories;
    int questions = 0;
    int groups = 0;
    int types = 0;
};

// Adds what is sound of a set to an open data file: the types the file lacks,
// the categories, the groups and the questions with their options, numbered
// after every number the file holds and with the texts converted as a build
// converts them (hand over a set that is no longer needed as it was read).
// All in one write transaction of its own (none may be open on the
// connection): it raises DbError, and then nothing was added. `alsoWrite`,
// when given, writes more in the same transaction once something
// was added (a caller's record of the append), before the commit.
AppendReport AppendQuestions(TDbConnection& connection, QuestionSet set,
                             const std::function<void(const AppendReport&)>& alsoWrite = {});
