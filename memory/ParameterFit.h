#pragma once

#include "FsrsWeights.h"

#include <functional>
#include <vector>

// Fitting the memory model's parameters to one candidate's reviews by maximum
// likelihood: the log loss of the predicted recall against the outcome (right
// or wrong) of every usable review, over each question's sequence.
namespace ParameterFit {

struct Review {
    int day = 0;   // local calendar day
    int grade = 3; // 1 to 4
    int order = 0; // the review's place in the whole log by time
};
// One question's reviews in time order.
using Sequence = std::vector<Review>;

// Which reviews a log loss counts: those before `heldOutFrom` (by order) for
// training, those from it on for the check.
enum class Part { Training, HeldOut };
struct Split {
    int heldOutFrom = 0;
};

// A review is usable when it is not its question's first and not on the same
// day as the one before (its outcome says nothing of the forgetting curve).
int UsableReviews(const std::vector<Sequence>& log);
// The split that holds out the newest fifth of the usable reviews.
Split NewestFifth(const std::vector<Sequence>& log);
// Mean log loss of `weights` over the usable reviews of `part`; 0 when there are none.
double LogLoss(const Fsrs::Weights& weights, const std::vector<Sequence>& log, Split split,
               Part part);

// Called after each evaluation of the log loss with their count and the most
// there will be; false stops the fit, which then returns the best parameters
// so far.
using Progress = std::function<bool(int step, int steps)>;
// The parameters (within their bounds) that minimise the training log loss,
// starting from the defaults.
Fsrs::Weights Fit(const std::vector<Sequence>& log, Split split, const Progress& progress = {});

} // namespace ParameterFit
