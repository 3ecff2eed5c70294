/*
 * Wraps the formulas for one parameter set, turning a question's memory and a graded review into
 * its next memory and scheduled interval. Advance updates difficulty, stability, the counts and
 * the day. ScheduledInterval then derives the interval; for a later review it also compares the
 * intervals that Hard and Good would have given. Review does both steps in that order. The
 * interval modifier for the last retention asked for is cached in mutable members, so a run of
 * calls with the same retention computes the power only once.
 */
#include "MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxInterval = 36500;

} // namespace

MemoryModel::MemoryModel(const Fsrs::Weights& weights)
    : weights_(weights)
    , formulas_(weights_) {}

double MemoryModel::Retrievability(double elapsedDays, double stability) const {
    // Negative elapsed time is treated as zero days.
    return formulas_.Retrievability(std::max(elapsedDays, 0.0), stability);
}

double MemoryModel::RetrievabilityOn(const QuestionMemory& memory, int day) const {
    // Counts whole calendar days between lastDay and `day`, so a review late on one day and a
    // check early the next gives 1.
    return Retrievability(day - memory.lastDay, memory.stability);
}

double MemoryModel::modifier(double retention) const {
    // The modifier is recomputed only when the retention differs from the cached one. The cache
    // starts at -1, which no retention inside the settings' range equals.
    if (retention != retention_) {
        retention_ = retention;
        modifier_ = Fsrs::Rounded((std::pow(retention, 1.0 / formulas_.Decay()) - 1.0) /
                                  formulas_.Factor());
    }
    return modifier_;
}

// I = S / F * (r^(1/decay) - 1), rounded half up as the package's Math.round.
int MemoryModel::Interval(double stability, double retention) const {
    // Stability 10 with a modifier of 0.95 gives floor(9.5 + 0.5) = 10. The clamp then raises any
    // result under one day to 1.
    const double days = std::floor(stability * modifier(retention) + 0.5);
    return int(std::clamp(days, 1.0, double(MaxInterval)));
}

Fsrs::State<double> MemoryModel::next(const QuestionMemory& before, int elapsed,
                                      ReviewGrade grade) const {
    return formulas_.Next({before.difficulty, before.stability}, elapsed, int(grade));
}

// ts-fsrs keeps the intervals of a review in order, Hard < Good < Easy, each
// at least a day more than the one below (Again stands apart), so a Good
// answer's interval can be a day longer than its stability alone gives.
int MemoryModel::reviewInterval(const QuestionMemory& before, int elapsed, ReviewGrade grade,
                                double stability, double retention) const {
    const int own = Interval(stability, retention);
    // Again keeps its own interval. Hard is capped at the interval that Good would have given from
    // the same memory.
    if (grade == ReviewGrade::Again || grade == ReviewGrade::Hard) {
        if (grade == ReviewGrade::Again)
            return own;
        return std::min(own,
                        Interval(next(before, elapsed, ReviewGrade::Good).stability, retention));
    }
    // For Good and Easy, the interval for Hard is worked out so the grades can be kept in order.
    const int hard = Interval(next(before, elapsed, ReviewGrade::Hard).stability, retention);
    const int good = grade == ReviewGrade::Good
                         ? own
                         : Interval(next(before, elapsed, ReviewGrade::Good).stability, retention);
    // Good gets at least one day more than Hard: hard 5 and good 5 give 6, while hard 3 and good 7
    // keep 7.
    const int orderedGood = std::max(good, std::min(hard, good) + 1);
    // Easy gets at least one day more than the ordered Good, so own 6 with orderedGood 6 gives 7.
    return grade == ReviewGrade::Good ? orderedGood : std::max(own, orderedGood + 1);
}

QuestionMemory MemoryModel::Advance(const std::optional<QuestionMemory>& before, int day,
                                    ReviewGrade grade) const {
    QuestionMemory after;
    after.lastDay = day;
    // A first review takes its state from the grade alone, and no lapse is counted even for Again.
    if (!before) {
        const Fsrs::State<double> first = formulas_.First(int(grade));
        after.difficulty = first.difficulty;
        after.stability = first.stability;
        after.reviews = 1;
        return after;
    }
    // A clock put back counts as the same day, never as negative time.
    const Fsrs::State<double> state = next(*before, std::max(day - before->lastDay, 0), grade);
    after.difficulty = state.difficulty;
    after.stability = state.stability;
    after.reviews = before->reviews + 1;
    after.lapses = before->lapses + (grade == ReviewGrade::Again ? 1 : 0);
    return after;
}

int MemoryModel::ScheduledInterval(const std::optional<QuestionMemory>& before,
                                   const QuestionMemory& after, ReviewGrade grade,
                                   double retention) const {
    if (!before)
        return Interval(after.stability, retention);
    // Elapsed days use the same clamp as Advance, so the interval matches the state it was built
    // from.
    const int elapsed = std::max(after.lastDay - before->lastDay, 0);
    return reviewInterval(*before, elapsed, grade, after.stability, retention);
}

QuestionMemory MemoryModel::Review(const std::optional<QuestionMemory>& before, int day,
                                   ReviewGrade grade, double retention) const {
    // The interval needs after.stability, so Advance must run first.
    QuestionMemory after = Advance(before, day, grade);
    after.interval = ScheduledInterval(before, after, grade, retention);
    return after;
}
