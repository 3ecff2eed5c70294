#pragma once

#include "Global.h"

#include <QVariant>
#include <vector>

// The text answers of the text fields that grading read off the paper
// (TPaperReading::textFields: [number, typed text, self-score] per question,
// the first field of each in page order); a fill-in question with a short
// exact key is judged by comparing the typed text with it. Raises DbError.
std::vector<TTextAnswer> TextAnswersFrom(const QVariant& fields);
