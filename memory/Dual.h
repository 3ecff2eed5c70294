#pragma once

#include "FsrsWeights.h"

#include <cmath>

// A number with its derivatives by the 21 parameters of the memory model
// (forward-mode automatic differentiation), so the fit gets exact gradients
// from the same formulas that schedule.
namespace Fsrs {

struct Dual {
    double v = 0;
    Weights d{};

    Dual() = default;
    Dual(double value) // NOLINT: constants of the formulas read as numbers
        : v(value) {}
    static Dual Parameter(double value, int index) {
        Dual x(value);
        x.d[size_t(index)] = 1;
        return x;
    }
};

// Derivatives of a * f(x) where only the chain factor matters.
inline Dual scaled(const Dual& x, double value, double slope) {
    Dual r(value);
    for (int i = 0; i < WeightCount; ++i)
        r.d[i] = x.d[i] * slope;
    return r;
}

inline Dual operator+(const Dual& a, const Dual& b) {
    Dual r(a.v + b.v);
    for (int i = 0; i < WeightCount; ++i)
        r.d[i] = a.d[i] + b.d[i];
    return r;
}
inline Dual operator-(const Dual& a, const Dual& b) {
    Dual r(a.v - b.v);
    for (int i = 0; i < WeightCount; ++i)
        r.d[i] = a.d[i] - b.d[i];
    return r;
}
inline Dual operator-(const Dual& a) {
    return scaled(a, -a.v, -1);
}
inline Dual operator*(const Dual& a, const Dual& b) {
    Dual r(a.v * b.v);
    for (int i = 0; i < WeightCount; ++i)
        r.d[i] = a.d[i] * b.v + b.d[i] * a.v;
    return r;
}
inline Dual operator/(const Dual& a, const Dual& b) {
    Dual r(a.v / b.v);
    const double inverse = 1 / b.v;
    for (int i = 0; i < WeightCount; ++i)
        r.d[i] = (a.d[i] - r.v * b.d[i]) * inverse;
    return r;
}
inline Dual operator+(const Dual& a, double b) {
    Dual r = a;
    r.v += b;
    return r;
}
inline Dual operator+(double a, const Dual& b) {
    return b + a;
}
inline Dual operator-(const Dual& a, double b) {
    return a + -b;
}
inline Dual operator-(double a, const Dual& b) {
    return scaled(b, a - b.v, -1);
}
inline Dual operator*(const Dual& a, double b) {
    return scaled(a, a.v * b, b);
}
inline Dual operator*(double a, const Dual& b) {
    return b * a;
}
inline Dual operator/(const Dual& a, double b) {
    return a * (1 / b);
}
inline bool operator<(const Dual& a, const Dual& b) {
    return a.v < b.v;
}

inline Dual exp(const Dual& x) {
    const double e = std::exp(x.v);
    return scaled(x, e, e);
}
inline Dual log(const Dual& x) {
    return scaled(x, std::log(x.v), 1 / x.v);
}
// The value rounded as the scheduler rounds it; the slope stays.
inline Dual Rounded(const Dual& x) {
    Dual r = x;
    r.v = std::floor(x.v * 1e8 + 0.5) / 1e8;
    return r;
}

} // namespace Fsrs
