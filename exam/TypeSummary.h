#pragma once

#include "TextAnswers.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TTest;

// One question type over the whole graded paper: its runs summed, and the
// fill-in and subjective questions that were judged.
struct TTypeSum {
    QString type;
    int questions = 0;
    int right = 0;
    double total = 0; // points available
    double score = 0; // points earned
};

// The types in the order they first appear: the choice tallies first, then the
// judged text answers. A tally without questions (the placeholder of a paper
// without choice questions) adds nothing.
std::vector<TTypeSum> SumByType(const std::vector<std::unique_ptr<TTest>>& tallies,
                                const std::vector<TTextAnswer>& texts);
// Text answers that were not judged, so count nowhere.
int UnjudgedCount(const std::vector<TTextAnswer>& texts);

// The table "按题型汇总" that the report shows below its own rows, with a note
// on the questions that were not judged.
QStringList TypeSummaryLines(const std::vector<TTypeSum>& sums, int unjudged);
