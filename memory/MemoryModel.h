#pragma once

#include "FsrsFormulas.h"

#include <optional>

// What the memory model knows of one question after its reviews so far.
struct QuestionMemory {
    double difficulty = 0;
    double stability = 0; // days
    int lastDay = 0;      // the local calendar day of the last review (a Julian day)
    int interval = 0;     // days from the last review to the due date
    int reviews = 0;
    int lapses = 0;
    int DueDay() const { return lastDay + interval; }
};

// Grades of a review: Tikora's right answer is Good, a wrong one Again.
enum class ReviewGrade { Again = 1, Hard = 2, Good = 3, Easy = 4 };
inline ReviewGrade GradeOf(bool right) {
    return right ? ReviewGrade::Good : ReviewGrade::Again;
}

// The memory model with one set of parameters: the state after each review,
// retrievability, and the interval for a desired retention.
class MemoryModel final {
public:
    explicit MemoryModel(const Fsrs::Weights& weights = Fsrs::DefaultWeights());

    // The chance of recall `elapsedDays` after the last review.
    double Retrievability(double elapsedDays, double stability) const;
    // On a local calendar day, the days elapsed counted as the scheduler
    // counts them (ts-fsrs's get_retrievability counts whole 24-hour periods
    // instead, so on the day after an evening review it says 0 days).
    double RetrievabilityOn(const QuestionMemory& memory, int day) const;
    // Whole days until R falls to `retention`: at least 1, at most 36500.
    int Interval(double stability, double retention) const;

    // The memory after a review on `day`; `before` is empty for the first one.
    QuestionMemory Review(const std::optional<QuestionMemory>& before, int day, ReviewGrade grade,
                          double retention) const;
    // Review in two steps, for a replay of many reviews that needs the
    // interval of the last one only: the memory without its interval, then the
    // interval of `after`, the review of `grade` that followed `before`.
    QuestionMemory Advance(const std::optional<QuestionMemory>& before, int day,
                           ReviewGrade grade) const;
    int ScheduledInterval(const std::optional<QuestionMemory>& before, const QuestionMemory& after,
                          ReviewGrade grade, double retention) const;

    const Fsrs::Weights& Weights() const { return weights_; }

private:
    Fsrs::State<double> next(const QuestionMemory& before, int elapsed, ReviewGrade grade) const;
    int reviewInterval(const QuestionMemory& before, int elapsed, ReviewGrade grade,
                       double stability, double retention) const;

    double modifier(double retention) const;

    Fsrs::Weights weights_;
    Fsrs::Formulas<double> formulas_;
    // The interval's factor of the last retention asked for.
    mutable double retention_ = -1;
    mutable double modifier_ = 0;
};
