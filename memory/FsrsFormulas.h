#pragma once

#include "FsrsWeights.h"

#include <algorithm>
#include <cmath>

// The formulas of the memory model (FSRS-6) over any number type: doubles for
// scheduling, numbers that carry their derivatives for the parameter fit.
// They are the formulas of ts-fsrs 5 (short-term formula on, no learning
// steps), with its rounding of intermediate values to 8 decimals: without it a
// stability of a thousand days drifts by 2e-4 over ten reviews.
namespace Fsrs {

using std::exp;
using std::log;

inline constexpr double MinStability = 0.001;
inline constexpr double MaxStability = 36500;

template <class T> struct State {
    T difficulty;
    T stability;
};

// The comparisons of a clamp by value; a derivative follows the side taken.
template <class T> T Larger(const T& a, const T& b) {
    return a < b ? b : a;
}
template <class T> T Smaller(const T& a, const T& b) {
    return b < a ? b : a;
}
template <class T> T Within(const T& x, double low, double high) {
    return Smaller(Larger(x, T(low)), T(high));
}

// Rounds to 8 decimals, half up, as the package's roundTo does.
inline double Rounded(double x) {
    return std::floor(x * 1e8 + 0.5) / 1e8;
}

template <class T> class Formulas final {
public:
    using Parameters = std::array<T, WeightCount>;

    explicit Formulas(const Parameters& w)
        : w_(w)
        , decay_(-w[20])
        , factor_(Rounded(exp(log(T(0.9)) / decay_) - 1.0))
        , growth_(exp(w[8]))
        , lapseCeiling_(exp(w[17] * w[18])) {
        for (int grade = 1; grade <= 4; ++grade)
            initialDifficulty_[size_t(grade - 1)] =
                Rounded(w_[4] - exp(w_[5] * double(grade - 1)) + 1.0);
    }

    // R(t, S) = (1 + F t / S) ^ -w20, so that R(S, S) = 0.9.
    T Retrievability(const T& elapsedDays, const T& stability) const {
        return Rounded(exp(decay_ * log(1.0 + factor_ * elapsedDays / stability)));
    }
    const T& Decay() const { return decay_; }
    const T& Factor() const { return factor_; }

    State<T> First(int grade) const {
        return {Within(initialDifficulty(grade), 1, 10), Larger(w_[grade - 1], T(0.1))};
    }

    // The state after a review `elapsedDays` calendar days after the last one
    // (0: the same day).
    State<T> Next(const State<T>& s, int elapsedDays, int grade) const {
        const T r = Retrievability(T(double(elapsedDays)), s.stability);
        return {nextDifficulty(s.difficulty, grade), nextStability(s, elapsedDays, r, grade)};
    }

private:
    const T& initialDifficulty(int grade) const { return initialDifficulty_[size_t(grade - 1)]; }

    // Linear damping towards 10, then mean reversion to the first difficulty
    // of an Easy answer (not clamped there).
    T nextDifficulty(const T& d, int grade) const {
        const T delta = -w_[6] * double(grade - 3);
        const T damped = d + Rounded(delta * (10.0 - d) / 9.0);
        return Within(Rounded(w_[7] * initialDifficulty(4) + (1.0 - w_[7]) * damped), 1, 10);
    }

    T nextStability(const State<T>& s, int elapsedDays, const T& r, int grade) const {
        if (elapsedDays == 0)
            return shortTerm(s.stability, grade);
        if (grade == 1)
            return lapse(s, r);
        return recall(s, r, grade);
    }

    T recall(const State<T>& s, const T& r, int grade) const {
        T growth = growth_ * (11.0 - s.difficulty) * exp(-w_[9] * log(s.stability)) *
                   (exp(w_[10] * (1.0 - r)) - 1.0);
        if (grade == 2)
            growth = growth * w_[15];
        if (grade == 4)
            growth = growth * w_[16];
        return Rounded(Within(s.stability * (1.0 + growth), MinStability, MaxStability));
    }

    // Never above S / e^(w17 w18), the most a same-day Again could leave.
    T lapse(const State<T>& s, const T& r) const {
        const T forgotten =
            Rounded(Within(w_[11] * exp(w_[14] * (1.0 - r) - w_[12] * log(s.difficulty)) *
                               (exp(w_[13] * log(s.stability + 1.0)) - 1.0),
                           MinStability, MaxStability));
        const T ceiling = Larger(Rounded(s.stability / lapseCeiling_), T(MinStability));
        return Smaller(ceiling, forgotten);
    }

    // A same-day review; a right answer never lowers S.
    T shortTerm(const T& stability, int grade) const {
        T gain = exp(-w_[19] * log(stability) + w_[17] * (double(grade - 3) + w_[18]));
        if (grade >= 2)
            gain = Larger(gain, T(1.0));
        return Rounded(Within(stability * gain, MinStability, MaxStability));
    }

    const Parameters& w_;
    T decay_;
    T factor_;
    // What depends on the parameters alone, computed once.
    T growth_;
    T lapseCeiling_;
    std::array<T, 4> initialDifficulty_;
};

} // namespace Fsrs
