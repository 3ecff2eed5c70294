#include "ParameterFit.h"

#include "Dual.h"
#include "FsrsFormulas.h"

#include <algorithm>
#include <cmath>
#include <nlopt.h>

namespace ParameterFit {

namespace {

constexpr int Evaluations = 300;
constexpr double Closest = 1e-7; // R is kept this far from 0 and 1 in the log loss

// How far each parameter spreads across collections (fsrs-rs): the fit is
// pulled towards the defaults by the squared distance in these units, weighed
// as one review each, so that a few thousand reviews do not push parameters
// they say little about to their bounds.
constexpr std::array<double, Fsrs::WeightCount> Spread = {
    6.43, 9.66, 17.58, 27.85, 0.57, 0.28, 0.6,  0.12, 0.39, 0.18, 0.33,
    0.3,  0.09, 0.16,  0.57,  0.25, 1.03, 0.31, 0.32, 0.14, 0.27};
constexpr double Pull = 1.0;

bool counts(const Review& review, Split split, Part part) {
    return part == Part::Training ? review.order < split.heldOutFrom
                                  : review.order >= split.heldOutFrom;
}

template <class T> T loss(const T& r, int grade) {
    const T p = Fsrs::Within(r, Closest, 1 - Closest);
    return grade > 1 ? -log(p) : -log(1.0 - p);
}

// The summed log loss of one sequence and the number of reviews counted.
template <class T>
std::pair<T, int> sequenceLoss(const Fsrs::Formulas<T>& f, const Sequence& reviews, Split split,
                               Part part) {
    T sum(0.0);
    int counted = 0;
    Fsrs::State<T> state = f.First(reviews.front().grade);
    for (size_t i = 1; i < reviews.size(); ++i) {
        const Review& review = reviews[i];
        // Training needs no review after the held-out ones begin.
        if (part == Part::Training && !counts(review, split, part))
            break;
        const int elapsed = std::max(review.day - reviews[i - 1].day, 0);
        if (elapsed > 0 && counts(review, split, part)) {
            sum = sum + loss(f.Retrievability(T(double(elapsed)), state.stability), review.grade);
            ++counted;
        }
        state = f.Next(state, elapsed, review.grade);
    }
    return {sum, counted};
}

template <class T>
std::pair<T, int> summedLoss(const std::array<T, Fsrs::WeightCount>& w,
                             const std::vector<Sequence>& log, Split split, Part part) {
    const Fsrs::Formulas<T> f(w);
    T sum(0.0);
    int counted = 0;
    for (const Sequence& reviews : log) {
        if (reviews.empty())
            continue;
        const auto [s, n] = sequenceLoss(f, reviews, split, part);
        sum = sum + s;
        counted += n;
    }
    return {sum, counted};
}

// What the fit minimises: the training log loss and the pull to the defaults.
Fsrs::Dual objective(const std::array<Fsrs::Dual, Fsrs::WeightCount>& w,
                     const std::vector<Sequence>& log, Split split) {
    auto [sum, counted] = summedLoss(w, log, split, Part::Training);
    const Fsrs::Weights defaults = Fsrs::DefaultWeights();
    for (int i = 0; i < Fsrs::WeightCount; ++i) {
        const Fsrs::Dual off = (w[size_t(i)] - defaults[i]) / Spread[size_t(i)];
        sum = sum + Pull * off * off;
    }
    return counted > 0 ? sum / double(counted) : Fsrs::Dual(0.0);
}

} // namespace

int UsableReviews(const std::vector<Sequence>& log) {
    int usable = 0;
    for (const Sequence& reviews : log)
        for (size_t i = 1; i < reviews.size(); ++i)
            usable += reviews[i].day > reviews[i - 1].day;
    return usable;
}

Split NewestFifth(const std::vector<Sequence>& log) {
    std::vector<int> orders;
    for (const Sequence& reviews : log)
        for (size_t i = 1; i < reviews.size(); ++i)
            if (reviews[i].day > reviews[i - 1].day)
                orders.push_back(reviews[i].order);
    if (orders.empty())
        return {};
    std::sort(orders.begin(), orders.end());
    const size_t heldOut = orders.size() / 5;
    if (heldOut == 0)
        return {orders.back() + 1};
    return {orders[orders.size() - heldOut]};
}

double LogLoss(const Fsrs::Weights& weights, const std::vector<Sequence>& log, Split split,
               Part part) {
    const auto [sum, counted] = summedLoss(weights, log, split, part);
    return counted > 0 ? sum / counted : 0.0;
}

namespace {

// The first stability of a grade from the outcomes of the second reviews
// after it, as the reference optimizer starts: a search on log S.
double firstStability(const Fsrs::Weights& w, const std::vector<Sequence>& log, Split split,
                      int grade) {
    std::vector<std::pair<double, int>> outcomes;
    for (const Sequence& reviews : log)
        if (reviews.size() > 1 && reviews[0].grade == grade && reviews[1].day > reviews[0].day &&
            counts(reviews[1], split, Part::Training))
            outcomes.emplace_back(reviews[1].day - reviews[0].day, reviews[1].grade);
    if (outcomes.empty())
        return w[size_t(grade - 1)];
    const Fsrs::Formulas<double> f(w);
    auto total = [&](double logS) {
        double sum = 0;
        for (const auto& [elapsed, g] : outcomes)
            sum += loss(f.Retrievability(elapsed, std::exp(logS)), g);
        return sum;
    };
    const auto bound = Fsrs::WeightBounds()[size_t(grade - 1)];
    double low = std::log(bound.low);
    double high = std::log(bound.high);
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = high - golden * (high - low);
        const double b = low + golden * (high - low);
        if (total(a) < total(b))
            high = b;
        else
            low = a;
    }
    return std::exp((low + high) / 2);
}

// The four first stabilities are searched in log S, the rest as they are.
bool logScale(int i) {
    return i < 4;
}

std::array<Fsrs::Dual, Fsrs::WeightCount> dual(const Fsrs::Weights& w) {
    std::array<Fsrs::Dual, Fsrs::WeightCount> parameters;
    for (int i = 0; i < Fsrs::WeightCount; ++i)
        parameters[size_t(i)] = Fsrs::Dual::Parameter(w[i], i);
    return parameters;
}

// The search runs on theta: log w for the first stabilities, w for the rest.
Fsrs::Weights weightsOf(const double* theta) {
    Fsrs::Weights w{};
    for (int i = 0; i < Fsrs::WeightCount; ++i)
        w[i] = logScale(i) ? std::exp(theta[i]) : theta[i];
    return Fsrs::Clipped(w);
}

struct Search {
    const std::vector<Sequence>& log;
    Split split;
    const Progress& progress;
    nlopt_opt optimizer;
    Fsrs::Weights best{};
    double bestLoss = HUGE_VAL;
    int evaluations = 0;
    bool stopped = false;
};

double searchObjective(unsigned, const double* theta, double* gradient, void* data) {
    Search& search = *static_cast<Search*>(data);
    const Fsrs::Weights w = weightsOf(theta);
    const Fsrs::Dual l = objective(dual(w), search.log, search.split);
    if (l.v < search.bestLoss) {
        search.bestLoss = l.v;
        search.best = w;
    }
    if (gradient)
        for (int i = 0; i < Fsrs::WeightCount; ++i)
            gradient[i] = l.d[i] * (logScale(i) ? w[i] : 1.0);
    ++search.evaluations;
    if (search.progress &&
        !search.progress(std::min(search.evaluations, Evaluations), Evaluations)) {
        search.stopped = true;
        nlopt_force_stop(search.optimizer);
    }
    return l.v;
}

} // namespace

Fsrs::Weights Fit(const std::vector<Sequence>& log, Split split, const Progress& progress) {
    Fsrs::Weights start = Fsrs::DefaultWeights();
    for (int grade = 1; grade <= 4; ++grade)
        start[size_t(grade - 1)] = firstStability(start, log, split, grade);
    start = Fsrs::Clipped(start);
    // Bounded L-BFGS on theta, with the exact gradient.
    const auto bounds = Fsrs::WeightBounds();
    std::array<double, Fsrs::WeightCount> theta{};
    std::array<double, Fsrs::WeightCount> low{};
    std::array<double, Fsrs::WeightCount> high{};
    for (int i = 0; i < Fsrs::WeightCount; ++i) {
        theta[i] = logScale(i) ? std::log(start[i]) : start[i];
        low[i] = logScale(i) ? std::log(bounds[i].low) : bounds[i].low;
        high[i] = logScale(i) ? std::log(bounds[i].high) : bounds[i].high;
    }
    nlopt_opt optimizer = nlopt_create(NLOPT_LD_LBFGS, Fsrs::WeightCount);
    Search search{log, split, progress, optimizer};
    search.best = start;
    nlopt_set_lower_bounds(optimizer, low.data());
    nlopt_set_upper_bounds(optimizer, high.data());
    nlopt_set_min_objective(optimizer, searchObjective, &search);
    nlopt_set_maxeval(optimizer, Evaluations);
    nlopt_set_ftol_rel(optimizer, 1e-10);
    double found = 0;
    // Whatever the outcome (converged, out of evaluations, stopped, or a
    // line search that could not go on), the best point seen is the fit.
    nlopt_optimize(optimizer, theta.data(), &found);
    nlopt_destroy(optimizer);
    if (search.progress && !search.stopped && search.evaluations < Evaluations)
        search.progress(Evaluations, Evaluations); // converged early: done
    return search.best;
}

} // namespace ParameterFit
