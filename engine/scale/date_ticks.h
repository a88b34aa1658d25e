// Ticks at round dates and times: whole seconds, minutes, hours, days, weeks, months or years, with a label format
// that suits the step.
#pragma once

#include <string>

#include "core/numbers.h"
#include "data/calendar.h"

namespace vizire {

struct DateStep {
  TimeUnit unit = TimeUnit::Day;
  int count = 1;
  double seconds() const;  // roughly, for months and years
};

// The smallest round step that divides the span into at most so many intervals.
DateStep roundDateStep(double span, double maxIntervals);
// A step of about so many seconds, in the unit that suits it.
DateStep dateStepOf(double seconds);

// The times of the step from `low` to `high`; at most `maxTicks`.
Series dateTicks(double low, double high, DateStep step, std::size_t maxTicks);
// `low` and `high` moved out to times of the step.
Range roundedOutDates(double low, double high, DateStep step);

// A label format that shows what changes from one tick to the next.
std::string dateFormatFor(DateStep step);

}  // namespace vizire
