#pragma once

#include <vector>

class TDbConnection;

// What today's paper holds: the due questions, the most forgotten first, then
// the day's new questions in the bank's order; a question of a multi-question
// group brings its whole group, next to it.
struct DailyPaperChoice {
    std::vector<int> questions; // 小题号, in the paper's order
    int due = 0;                // of them due for a review
    int fresh = 0;              // of them never answered before
};

// Chooses the paper of local calendar day `today` (a Julian day) with the
// bank's settings. With an exam date still ahead, no question's next review
// falls after it: one due later is due on the exam day instead. Raises DbError.
DailyPaperChoice ChooseDailyPaper(TDbConnection& connection, int today);

// How many questions are due for a review on `today`, by the same rule.
int DueQuestionCount(TDbConnection& connection, int today);
