#pragma once

#include "FileCatalogue.h"

#include <QSet>

// What of a set of questions can go into a data file: the rules of a build,
// checked on the set itself and against what the file holds (its types and
// their options, its categories and their levels, the letters of its papers).
//
// A category number the set declares is the set's own; any other number a
// question or a category names is a category of the file. A set that names
// the file's categories numbers its own after FileCatalogue::lastCategory,
// which is also the numbering they get.
struct SetCheck {
    // Every problem as "place: message"; each refused question has one at its place.
    BankErrors problems;
    std::vector<bool> refused;   // by question of the set
    QSet<int> refusedCategories; // numbers the set declares
    QSet<QString> refusedTypes;  // names the set declares
    // The options of every type a sound question may use, the set's or the file's.
    QHash<QString, OptionStyle> options;

    qsizetype Accepted() const;
};

SetCheck CheckQuestionSet(const QuestionSet& set, const FileCatalogue& file);
