#pragma once

#include <array>

// The 21 parameters (w0 … w20) of the memory model, their defaults and the
// bounds a fit keeps them in.
namespace Fsrs {

inline constexpr int WeightCount = 21;
using Weights = std::array<double, WeightCount>;

struct Bound {
    double low;
    double high;
};

// The medians fitted over 10,000 collections.
Weights DefaultWeights();
// The bounds of ts-fsrs with the short-term formula on and at most one
// relearning step (w17 and w18 up to 2).
std::array<Bound, WeightCount> WeightBounds();
Weights Clipped(const Weights& weights);

} // namespace Fsrs
