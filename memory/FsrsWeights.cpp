/*
 * Supplies the default parameter set and the bounds for each parameter, and clamps any parameter
 * set into those bounds. Clipped builds the bounds afresh on each call and pairs them with the
 * weights by index.
 */
#include "FsrsWeights.h"

#include <algorithm>

namespace Fsrs {

Weights DefaultWeights() {
    return {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
            1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
}

std::array<Bound, WeightCount> WeightBounds() {
    return {{{0.001, 100},  {0.001, 100},  {0.001, 100}, {0.001, 100}, {1, 10},      {0.001, 4},
             {0.001, 4},    {0.001, 0.75}, {0, 4.5},     {0, 0.8},     {0.001, 3.5}, {0.001, 5},
             {0.001, 0.25}, {0.001, 0.9},  {0, 4},       {0, 1},       {1, 6},       {0, 2},
             {0, 2},        {0.01, 0.8},   {0.1, 0.8}}};
}

Weights Clipped(const Weights& weights) {
    const auto bounds = WeightBounds();
    Weights clipped{};
    // Each entry is clamped on its own, so a value already inside its bound is kept as it is. For
    // example, w4 = 12 becomes 10 under its bound {1, 10}.
    for (int i = 0; i < WeightCount; ++i)
        clipped[i] = std::clamp(weights[i], bounds[i].low, bounds[i].high);
    return clipped;
}

} // namespace Fsrs
