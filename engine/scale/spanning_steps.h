// Steps for a scale whose range is fixed and labelled at both of its ends: each step divides the range.
#pragma once

#include "core/numbers.h"

namespace vizire {

// The smallest step that cuts the range from `low` to `high` into at most `maxIntervals` whole intervals: a round
// step whose multiples fall on both ends where there is one, else a round step counted from `low`, else the range
// cut into as few equal parts as writes them with the fewest decimals; 0 for an empty range.
double spanningStep(double low, double high, double maxIntervals);

// The ticks from `low` to `high` by `step`, counted from `low`: both ends where the step divides the range.
Series ticksFrom(double low, double high, double step, std::size_t maxTicks);

// A step that cuts a major step into even parts: 10 into 5, 20 into 4, 30 into 3.
double minorStepOf(double majorStep);

}  // namespace vizire
