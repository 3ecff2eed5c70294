#pragma once

#include "MemoryModel.h"

#include <QString>
#include <optional>
#include <vector>

class TDbConnection;

// The memory states of a data file (记忆状态), derived from its review log
// (复习记录) alone.

struct StoredMemory {
    int question = 0; // 小题号
    QuestionMemory memory;
    QString lastReview; // 上次复习: "YYYY-MM-DD HH:MM:SS", local time
};

std::vector<StoredMemory> ReadMemoryStates(TDbConnection& connection);
std::optional<StoredMemory> ReadMemoryState(TDbConnection& connection, int question);

// Replaces every state by the one the log gives, with the bank's parameters
// and desired retention; returns the number of questions with a state. Runs
// in the caller's write transaction, or in one of its own. Raises DbError.
int RebuildMemoryStates(TDbConnection& connection);
// The state of one question again from its reviews (or none when it has
// none), in the caller's write transaction.
void RebuildMemoryState(TDbConnection& connection, int question);
// A file whose log has reviews but no state yet (its history became its first
// reviews when it was upgraded) gets its states. Returns whether it did.
bool CompleteMemoryStates(TDbConnection& connection);
// CompleteMemoryStates as start-up and a restore run it: a failure is no fault
// of the opening, and the next recorded review completes the states instead.
void CompleteMemoryStatesAfterOpen(TDbConnection& connection);
