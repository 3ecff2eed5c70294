#pragma once

#include "BankModel.h"
#include "ImportPlan.h"

class TDbConnection;

struct ImportOutcome {
    int imported = 0;                   // questions appended
    int recordId = 0;                   // the row of 导入记录
    std::vector<ImportProblem> refused; // questions the bank refused, with their places
};

// The plan as a set of the question library.
QuestionSet QuestionSetOf(const ImportPlan& plan);

// The group of the plan's question `number` (counted from 1), which opens a
// group in `groups` where its group key changes from `lastKey`, the one before;
// a question without a key is a group of its own.
int GroupOfQuestion(std::vector<BankGroup>& groups, const ParsedQuestion& q, int number,
                    QString& lastKey, const SourcePlace& at);

// Appends the plan to the open data file in one write transaction: the
// subjects, chapters and types it names, then its questions with their groups
// and options through the question library's append path (numbered after what
// the file holds, texts converted as a build converts them), and the record of
// the import (ImportRecord.h). A failure raises DbError and leaves the file as
// it was; so does a plan of which the bank takes nothing.
ImportOutcome RunImport(TDbConnection& connection, const ImportPlan& plan, const QString& file);
