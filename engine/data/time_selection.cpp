/*
 * Marks entries in one pass, either where a time falls in another calendar unit than the one
 * before it or at fixed distances between positions.
 */
#include "data/time_selection.h"

#include "core/error.h"

namespace vizire {

Series startsOfUnits(const Series& times, TimeUnit unit, int step, double margin) {
  require(step >= 1, "majorTickStep is below 1");
  Series marks(times.size(), 0);
  double previousUnit = gap;
  long long starts = 0;
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (isGap(times[i])) continue;
    const double units = unitsBefore(times[i], unit);
    bool isStart = false;
    if (isGap(previousUnit)) {
      // With days, a margin of 7200 and a first time of 23:00, the next day is 3600 seconds off,
      // so the time is no start. A time exactly at its unit's beginning counts whatever the
      // margin.
      isStart = startOfUnit(units + 1, unit) - times[i] >= margin || startOfUnit(units, unit) == times[i];
    } else {
      isStart = units != previousUnit;
    }
    previousUnit = units;
    // The counter advances only for starts, because && skips it otherwise.
    if (isStart && starts++ % step == 0) marks[i] = 1;
  }
  return marks;
}

Series regularSpacing(std::size_t count, int majorStep, int minorStep, int margin) {
  require(majorStep >= 1, "majorTickStep is below 1");
  require(margin >= 0, "initialMargin is below 0");
  Series marks(count, 0);
  for (std::size_t i = static_cast<std::size_t>(margin); i < count; ++i) {
    const std::size_t from = i - static_cast<std::size_t>(margin);
    if (from % static_cast<std::size_t>(majorStep) == 0) {
      marks[i] = 1;
    } else if (minorStep > 0 && from % static_cast<std::size_t>(minorStep) == 0) {
      marks[i] = 2;
    }
  }
  return marks;
}

}  // namespace vizire
