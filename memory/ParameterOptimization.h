#pragma once

#include "ParameterFit.h"

#include <QString>
#include <optional>

class TDbConnection;

// "优化参数": the memory model's parameters fitted to the bank's own review
// log, kept only when they predict the newest fifth of the reviews better.
struct OptimizationReport {
    static constexpr int MinimumUsableReviews = 1000;

    int usableReviews = 0;
    bool enough = false; // at least MinimumUsableReviews, else nothing was fitted
    // Log losses on the held-out newest fifth of the usable reviews.
    double defaultLoss = 0;
    std::optional<double> currentLoss; // the fitted parameters in use, if any
    double fittedLoss = 0;
    bool kept = false; // the fitted parameters are the bank's now
    Fsrs::Weights weights{};
    bool stopped = false; // the progress call stopped the fit; nothing was written
};

// Reads the log, fits on all but the newest fifth of its usable reviews, and
// when the fit is better there than the defaults and the parameters in use,
// writes it as the bank's parameters in one transaction that also moves every
// due date. Raises DbError.
OptimizationReport OptimizeParameters(TDbConnection& connection,
                                      const ParameterFit::Progress& progress = {});
// The write of a kept fit: the parameters become the bank's and every state
// is rebuilt with them, in one transaction. Raises DbError.
void KeepFittedParameters(TDbConnection& connection, const Fsrs::Weights& weights);
// The report as the sentence to show the candidate.
QString OptimizationText(const OptimizationReport& report);
