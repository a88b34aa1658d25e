// Locally weighted regression: at each point, a straight line fitted to its nearest neighbours in x.
#pragma once

#include "core/numbers.h"

namespace vizire {

// `smoothness` is the part of the points that each fit uses (at least two of them), `iterations` the rounds that
// weigh down points far from the curve. Points with a gap in x or y are left out of the fits and give a gap.
// Throws Error for a smoothness that is not above 0.
Series lowess(const Series& xs, const Series& ys, double smoothness, int iterations);

}  // namespace vizire
