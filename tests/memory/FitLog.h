#pragma once

#include "ParameterFit.h"

#include <vector>

// The committed log of a simulated candidate (fixtures/fit-log.tsv, written by
// tools/fsrs-reference/fit.mjs).
struct FitLogRow {
    int question = 0;
    int day = 0; // days from the start of the log
    int grade = 0;
};
std::vector<FitLogRow> FitLogRows();
// Each question's reviews in time order, numbered by their place in the log.
std::vector<ParameterFit::Sequence> FitLogSequences();
