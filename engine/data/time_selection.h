// Which points of a series of chart times, or of positions, get a label: 1 for those that do, 0 for the others.
#pragma once

#include "core/numbers.h"
#include "data/calendar.h"

namespace vizire {

// 1 at every `step`-th time that lies in another unit than the time before it, counting from the first such time.
// The first time counts as one when the next unit begins at least `margin` seconds after it. A gap gives 0.
Series startsOfUnits(const Series& times, TimeUnit unit, int step, double margin);

// From index `margin` on, 1 at every `majorStep`-th entry, 2 at every other `minorStep`-th, 0 elsewhere; a minor
// step of 0 or below marks nothing.
Series regularSpacing(std::size_t count, int majorStep, int minorStep, int margin);

}  // namespace vizire
