// Round steps between ticks, and the ticks themselves. Ticks are computed from whole indices, never by adding steps,
// so that the thousandth tick is as exact as the first.
#pragma once

#include <functional>
#include <span>

#include "core/numbers.h"

namespace vizire {

// The usual multiples of a power of ten for a step.
inline constexpr double roundMultiples[] = {1, 2, 5};

// The smallest step of the form m * 10^k, m from `multiples`, that divides `span` into at most `maxIntervals`
// intervals; 0 for an empty or degenerate span.
double roundStep(double span, double maxIntervals, std::span<const double> multiples = roundMultiples);

// The next round step above `step`: 1, 2 and 5 times a power of ten.
double coarserStep(double step);

// Whether labels centred on their places, each `extents` long along the axis, leave `spacing` pixels between
// neighbours. A label of no extent takes no room.
bool labelsLeaveRoom(const Series& places, const Series& extents, double spacing);

// The multiples of `step` from `low` to `high`, both included where they fall on a tick; at most `maxTicks`.
Series ticksWithin(double low, double high, double step, std::size_t maxTicks);

// `low` and `high` moved out to the nearest multiples of `step`.
Range roundedOut(double low, double high, double step);

// The fewest decimals that write every multiple of the step exactly, at most 15; -1 for a step too fine for fifteen
// decimals to write, whose multiples are written as they are.
int decimalsOfStep(double step);

// The ends of a logarithmic scale, and the step of its ticks: 0 for ticks at powers of ten and their 2 and 5 times.
struct LogScale {
  Range range;  // the values themselves, not their logarithms
  double step = 0;
};
// The logarithmic scale of positive values from `values.low` to `values.high` over `pixels`. Values that span a power
// of ten or more take whole powers of ten. Narrower ones take round steps as a linear scale does, at most
// `maxIntervals` of them and no two ticks closer than `leastGap` pixels, the ends moved out to a tick; where no such
// step keeps the low end above 0, powers of ten again. An end that is not to be rounded stays where it is.
// `accepts`, where given, may refuse a round step, such as one whose labels would run into each other.
using StepTest = std::function<bool(Range range, double step)>;
LogScale logScaleOf(Range values, double pixels, double maxIntervals, double leastGap, bool roundLow, bool roundHigh,
                    const StepTest& accepts = {});

// The range of values widened by half the least step between them at each end, so that a box centred on each value,
// no wider than that step, lies whole within it. Values that are not finite are left out.
Range boxedRange(const Series& values);

}  // namespace vizire
