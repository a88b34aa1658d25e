// Ticks at round dates and times: whole seconds, minutes, hours, days, weeks, months or years, with a label format
// that suits the step.
#pragma once

#include <functional>
#include <string>

#include "core/notation.h"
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

// The labels of ticks at this step, in the format that suits it. The first label, and each one at the start of the
// larger unit (a day for steps under a day, a year for steps of days, weeks and months), names that unit as well.
Texts dateLabels(const Series& ticks, DateStep step, const Notation& notation);

// Whether values are chart times of the years 1900 to 2199, and so read as dates when nothing says otherwise.
bool holdsDates(Range values);
// Labels of dates in the order given, stepped by the smallest gap between them; a value that is not finite has none.
Texts dateLabelsOf(const Series& values, const Notation& notation);

// Date ticks over `pixels`, each labelled by `label` and taking `extent` pixels along the axis.
struct DateTicks {
  DateStep step;
  Series ticks;
  Texts labels;
};
using DateLabeller = std::function<Texts(const Series& ticks, DateStep step)>;
using LabelExtent = std::function<double(const std::string& label)>;
// The finest step, from that of at most `maxIntervals` intervals up, whose labels leave `spacing` pixels between
// neighbours.
DateTicks fittedDateTicks(Range range, double pixels, double maxIntervals, const DateLabeller& label,
                          const LabelExtent& extent, double spacing);

}  // namespace vizire
