// Round steps between ticks, and the ticks themselves. Ticks are computed from whole indices, never by adding steps,
// so that the thousandth tick is as exact as the first.
#pragma once

#include <span>

#include "core/numbers.h"

namespace vizire {

// The usual multiples of a power of ten for a step.
inline constexpr double roundMultiples[] = {1, 2, 5};

// The smallest step of the form m * 10^k, m from `multiples`, that divides `span` into at most `maxIntervals`
// intervals; 0 for an empty or degenerate span.
double roundStep(double span, double maxIntervals, std::span<const double> multiples = roundMultiples);

// The multiples of `step` from `low` to `high`, both included where they fall on a tick; at most `maxTicks`.
Series ticksWithin(double low, double high, double step, std::size_t maxTicks);

// `low` and `high` moved out to the nearest multiples of `step`.
Range roundedOut(double low, double high, double step);

// The fewest decimals that write every multiple of the step exactly.
int decimalsOfStep(double step);

}  // namespace vizire
