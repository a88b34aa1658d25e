/*
 * Picks calendar steps for a time axis, places ticks on them and writes their labels. A span in
 * seconds becomes a step through one table ordered from fine to coarse. Ticks are then placed by
 * counting whole calendar units with unitsBefore and startOfUnit, since months and years differ in
 * length. The fitting at the end joins these parts: it starts from the finest step allowed, makes
 * ticks and labels, measures them, and takes a coarser step while neighbours collide.
 */
#include "scale/date_ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/limits.h"
#include "text/format.h"

namespace vizire {
namespace {

struct Choice {
  TimeUnit unit;
  int count;
};

// Must stay in ascending order of length: roundDateStep takes the first entry that is long enough,
// and coarser takes the entry after the current one.
constexpr Choice choices[] = {
    {TimeUnit::Second, 1},  {TimeUnit::Second, 2},  {TimeUnit::Second, 5},  {TimeUnit::Second, 10},
    {TimeUnit::Second, 15}, {TimeUnit::Second, 30}, {TimeUnit::Minute, 1},  {TimeUnit::Minute, 2},
    {TimeUnit::Minute, 5},  {TimeUnit::Minute, 10}, {TimeUnit::Minute, 15}, {TimeUnit::Minute, 30},
    {TimeUnit::Hour, 1},    {TimeUnit::Hour, 2},    {TimeUnit::Hour, 3},    {TimeUnit::Hour, 6},
    {TimeUnit::Hour, 12},   {TimeUnit::Day, 1},     {TimeUnit::Day, 2},     {TimeUnit::Week, 1},
    {TimeUnit::Week, 2},    {TimeUnit::Month, 1},   {TimeUnit::Month, 2},   {TimeUnit::Month, 3},
    {TimeUnit::Month, 6},   {TimeUnit::Year, 1},    {TimeUnit::Year, 2},    {TimeUnit::Year, 5},
};

// Months and years have mean lengths here, 365.2425 / 12 being 30.436875 days. These serve to
// compare and estimate steps, not to place ticks.
double unitSeconds(TimeUnit unit) {
  switch (unit) {
    case TimeUnit::Second: return 1;
    case TimeUnit::Minute: return secondsPerMinute;
    case TimeUnit::Hour: return secondsPerHour;
    case TimeUnit::Day: return secondsPerDay;
    case TimeUnit::Week: return secondsPerWeek;
    case TimeUnit::Month: return 30.436875 * secondsPerDay;
    default: return 365.2425 * secondsPerDay;
  }
}

// The next coarser step: the next choice, then 10, 20, 50, 100 years and so on.
DateStep coarser(DateStep step) {
  bool isNext = false;
  for (const Choice& choice : choices) {
    if (isNext) return {choice.unit, choice.count};
    isNext = choice.unit == step.unit && choice.count == step.count;
  }
  // A step that is not in the table, such as 3 days, goes straight to one year.
  if (step.unit != TimeUnit::Year) return {TimeUnit::Year, 1};
  const double power = std::pow(10.0, std::floor(std::log10(std::max(step.count, 1))));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    // Strictly greater, so that the step moves on: 20 years has a power of 10, passes over 10 and
    // 20 and gives 50. From the cap of a million years it stays where it is.
    if (multiple * power > step.count) return {TimeUnit::Year, static_cast<int>(std::min(multiple * power, 1e6))};
  }
  return {TimeUnit::Year, 1'000'000};
}

}  // namespace

double DateStep::seconds() const { return count * unitSeconds(unit); }

DateStep roundDateStep(double span, double maxIntervals) {
  // A day in at most 10 intervals needs 8640 seconds each: 2 hours (7200) are too short, so the
  // loop settles on 3 hours (10800). A limit below 1 counts as one interval.
  const double rough = span / std::max(std::floor(maxIntervals), 1.0);
  for (const Choice& choice : choices) {
    if (choice.count * unitSeconds(choice.unit) >= rough * (1 - 1e-9)) return {choice.unit, choice.count};
  }
  // Many years: 10, 20, 50, 100 and so on.
  const double years = rough / unitSeconds(TimeUnit::Year);
  // Reached only when 5 years are too short. For 12 years the power is 10, and 20 is the first
  // multiple to reach it.
  const double power = std::pow(10.0, std::floor(std::log10(years)));
  for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
    if (multiple * power >= years * (1 - 1e-9))
      return {TimeUnit::Year, static_cast<int>(std::min(multiple * power, 1e6))};
  }
  return {TimeUnit::Year, static_cast<int>(std::min(10 * power, 1e6))};
}

DateStep dateStepOf(double seconds) {
  for (const TimeUnit unit :
       {TimeUnit::Year, TimeUnit::Month, TimeUnit::Week, TimeUnit::Day, TimeUnit::Hour, TimeUnit::Minute}) {
    const double count = seconds / unitSeconds(unit);
    // Real months and years stray from their mean, so they match within 5 percent: 31 days are
    // 1.02 months and become one month. 28 days are only 0.92 and go on to the exact units, as 4
    // weeks.
    const double tolerance = unit >= TimeUnit::Month ? 0.05 : 1e-9;
    if (count >= 1 - tolerance && std::abs(count - std::round(count)) <= tolerance * std::round(count))
      return {unit, std::max(1, roundToInt(count))};
  }
  return {TimeUnit::Second, std::max(1, roundToInt(seconds))};
}

Series dateTicks(double low, double high, DateStep step, std::size_t maxTicks) {
  Series ticks;
  // The negated comparison is also true for NaN, which therefore gives no ticks.
  if (!(high >= low) || !std::isfinite(low) || !std::isfinite(high) || step.count < 1) return ticks;
  // Too many ticks give none at all, rather than a row that stops partway along the axis.
  if (step.seconds() > 0 &&
      (high - low) / step.seconds() > static_cast<double>(std::min<std::size_t>(maxTicks, limits::ticks)))
    return ticks;
  // Counted in whole steps, so that months and years fall on their first days. The first step starts at most one
  // before the low end; beyond the calendar's reach, or where a count of steps is too large for a double to tell it
  // from the next, steps no longer reach the range or move on, and there are no more ticks.
  const double first = std::ceil(unitsBefore(low - 1e-6, step.unit) / step.count - 1e-9);
  double previous = -std::numeric_limits<double>::infinity();
  int before = 0;
  for (double index = first;; ++index) {
    const double time = startOfUnit(index * step.count, step.unit);
    if (time > high + 1e-6 || ticks.size() >= maxTicks || !(time > previous)) break;
    previous = time;
    // A time before the low end is skipped, but the third such time ends the loop, since one is
    // all that rounding should cause.
    if (time >= low - 1e-6)
      ticks.push_back(time);
    else if (++before > 2)
      break;
  }
  return ticks;
}

Range roundedOutDates(double low, double high, DateStep step) {
  const double first = std::floor(unitsBefore(low + 1e-6, step.unit) / step.count);
  double units = unitsBefore(high, step.unit);
  // A high end inside a unit needs the whole of that unit. With steps of 3 months, a high end
  // midway through month 16 counts as 17 and rounds up to 18.
  if (startOfUnit(units, step.unit) < high - 1e-6) units += 1;
  const double last = std::ceil(units / step.count - 1e-9);
  // At least one step wide, even where both ends fall on the same time.
  return {startOfUnit(first * step.count, step.unit), startOfUnit(std::max(last, first + 1) * step.count, step.unit)};
}

std::string dateFormatFor(DateStep step) {
  switch (step.unit) {
    case TimeUnit::Second: return "hh:nn:ss";
    case TimeUnit::Minute:
    case TimeUnit::Hour: return "hh:nn";
    case TimeUnit::Day:
    case TimeUnit::Week: return "mmm d";
    case TimeUnit::Month: return "mmm yyyy";
    default: return "yyyy";
  }
}

Texts dateLabels(const Series& ticks, DateStep step, const Notation& notation) {
  const bool isShort = step.unit <= TimeUnit::Hour;
  const TimeUnit larger = isShort ? TimeUnit::Day : TimeUnit::Year;
  const std::string regular = step.unit == TimeUnit::Month ? "mmm"
                              : step.unit >= TimeUnit::Day ? "mmm d"
                                                           : dateFormatFor(step);
  // Half a second is added before units are counted, so that a tick a hair under midnight counts
  // to the day it stands for.
  const auto yearOf = [](double time) { return unitsBefore(time + 0.5, TimeUnit::Year); };
  // Days named across the turn of a year name their year as well, at the first label and at each new year.
  const bool crossesYears = isShort && !ticks.empty() && yearOf(ticks.front()) != yearOf(ticks.back());
  Texts labels;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double time = ticks[i];
    const bool starts = std::abs(startOfUnit(std::round(unitsBefore(time + 0.5, larger)), larger) - time) < 1e-3;
    const bool isNew = i == 0 || unitsBefore(time + 0.5, larger) != unitsBefore(ticks[i - 1] + 0.5, larger);
    const bool namesYear = crossesYears && (i == 0 || yearOf(time) != yearOf(ticks[i - 1]));
    const std::string named = !isShort ? "yyyy" : namesYear ? "mmm d yyyy" : "mmm d";
    std::string format = regular;
    // With 6-hour steps from 18:00 on 3 March, the first label has the time over "Mar 3", midnight
    // reads "Mar 4" alone, and 06:00 has just the time. Year steps have no larger unit to name.
    if (step.unit == TimeUnit::Year)
      format = "yyyy";
    else if (isShort && starts && isNew)
      format = named;  // midnight names its day in place of 00:00
    else if (isNew)
      format = regular + "\n" + named;
    labels.push_back(formatNumber(time, format, notation));
  }
  return labels;
}

bool holdsDates(Range values) {
  static const double first = chartTime(1900, 1, 1), last = chartTime(2200, 1, 1);
  return !values.isEmpty() && values.low >= first && values.high < last;
}

Texts dateLabelsOf(const Series& values, const Notation& notation) {
  Series times;
  for (const double value : values) {
    if (std::isfinite(value)) times.push_back(value);
  }
  Series sorted = times;
  std::ranges::sort(sorted);
  double closest = 0;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const double apart = sorted[i] - sorted[i - 1];
    // Equal dates, or those within half a second, say nothing about the step.
    if (apart > 0.5 && (closest == 0 || apart < closest)) closest = apart;
  }
  // One date alone reads as a day. Months and years are uneven: dates that all begin one step by it.
  const auto allBegin = [&](TimeUnit unit) {
    return std::ranges::all_of(times, [&](double time) {
      return std::abs(startOfUnit(std::round(unitsBefore(time + 0.5, unit)), unit) - time) < 1e-3;
    });
  };
  const double day = unitSeconds(TimeUnit::Day);
  DateStep step = dateStepOf(closest > 0 ? closest : day);
  // Gaps alone can mislead: 1 January, 1 February and 1 March lie 31 and 28 days apart in a common
  // year, and 28 days would read as 4 weeks. As all begin a month, they are labelled by months.
  if (closest >= 365 * day && allBegin(TimeUnit::Year))
    step = {TimeUnit::Year, 1};
  else if (closest >= 28 * day && closest < 365 * day && allBegin(TimeUnit::Month))
    step = {TimeUnit::Month, 1};
  const Texts named = dateLabels(times, step, notation);
  Texts labels;
  std::size_t next = 0;
  // Only finite values have an entry in `named`, so its index moves on only for those.
  for (const double value : values) labels.push_back(std::isfinite(value) ? named[next++] : std::string());
  return labels;
}

DateTicks fittedDateTicks(Range range, double pixels, double maxIntervals, const DateLabeller& label,
                          const LabelExtent& extent, double spacing) {
  const double span = range.high - range.low;
  DateTicks chosen{roundDateStep(span, maxIntervals), {}, {}};
  for (int tries = 0; tries < 64; ++tries, chosen.step = coarser(chosen.step)) {
    chosen.ticks = dateTicks(range.low, range.high, chosen.step, limits::ticks);
    chosen.labels = label(chosen.ticks, chosen.step);
    bool fits = true;
    for (std::size_t i = 1; i < chosen.ticks.size() && fits; ++i) {
      // Labels are centred on their ticks, so each neighbour takes half its extent of the gap.
      // `label` must return one text for each tick.
      const double apart = (chosen.ticks[i] - chosen.ticks[i - 1]) / span * pixels;
      fits = apart >= (extent(chosen.labels[i]) + extent(chosen.labels[i - 1])) / 2 + spacing;
    }
    if (fits) break;
  }
  return chosen;
}

}  // namespace vizire
