// Statistics over a window of the last `interval` entries. An entry is a gap until the window is full, counted from
// the first entry, and where the window holds no value; gaps inside a window are left out of it. `interval` is
// at least 1, and one beyond the series gives gaps throughout.
#pragma once

#include "core/numbers.h"

namespace vizire {

// Sums, extremes, deviations and correlations take time linear in the series, whatever the interval.
Series movingAverages(const Series& values, int interval);
Series movingHighest(const Series& values, int interval);
Series movingLowest(const Series& values, int interval);
Series movingStandardDeviations(const Series& values, int interval);  // of the population
Series movingPercentiles(const Series& values, int interval, double percentile);
// The correlation with `others` over each window, leaving out the pairs with a gap; a gap where either side does
// not vary.
Series movingCorrelations(const Series& values, const Series& others, int interval);

// Each value moves the average `factor` (above 0, up to 1) of the way towards it, starting at the first value. A gap
// gives a gap and leaves the average as it was.
Series exponentialAverages(const Series& values, double factor);

}  // namespace vizire
