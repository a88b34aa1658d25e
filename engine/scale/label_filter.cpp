/*
 * Packs a label filter into one number for clients, unpacks it again, and decides which labels
 * each filter picks. Calendar filters compare the period of a value with that of the value before
 * it, so the result depends on the order of the values. formatsOf runs the filters over all values
 * and settles which format each one takes.
 */
#include "scale/label_filter.h"

#include "data/calendar.h"

namespace vizire {
namespace {

// The kind takes four bits of a double's 53, the step and the margin 24 each.
constexpr long long fieldSize = 1 << 24;
constexpr double marginSteps = 4095;

// The kinds that are not calendar units never get here, as selects answers them first.
TimeUnit unitOf(LabelFilter::Kind kind) {
  switch (kind) {
    case LabelFilter::Second: return TimeUnit::Second;
    case LabelFilter::Minute: return TimeUnit::Minute;
    case LabelFilter::Hour: return TimeUnit::Hour;
    case LabelFilter::Day: return TimeUnit::Day;
    case LabelFilter::Week: return TimeUnit::Week;
    case LabelFilter::Month: return TimeUnit::Month;
    default: return TimeUnit::Year;
  }
}

}  // namespace

double LabelFilter::encode() const {
  const auto field = [](long long value) { return std::clamp(value, 0LL, fieldSize - 1); };
  // Month is 4, so a filter of every 3 months with no margin gives 4 + 16 * 3 = 52. Fields out of
  // range are clamped, so that none spills into its neighbour.
  return static_cast<double>(kind + 16 * (field(step) + fieldSize * field(roundToInt(margin * marginSteps))));
}

LabelFilter FromArgument<LabelFilter>::from(const Argument& argument) {
  const double number = argument.number();
  // The range is checked before the cast, which is undefined for NaN or a number too large. Such
  // input becomes 0, whose kind lies below Hour and is rejected.
  const long long code = number > 0 && number < 16.0 * fieldSize * fieldSize ? static_cast<long long>(number) : 0;
  if (code % 16 < LabelFilter::Hour || code % 16 > LabelFilter::Second) argument.reject("is not a label filter");
  return {static_cast<LabelFilter::Kind>(code % 16), static_cast<int>(code / 16 % fieldSize),
          static_cast<double>(code / 16 / fieldSize) / marginSteps};
}

bool LabelFilter::selects(const Series& values, std::size_t index) const {
  const auto position = static_cast<long long>(index);
  const int every = std::max(step, 1);
  if (kind == All || kind == None) return kind == All;
  if (kind == Item) return position == step;
  if (kind == RegularSpacing) {
    const int first = roundToInt(margin * marginSteps);
    // With a first label of 2 and a step of 3, this selects 2, 5, 8 and so on.
    return position >= first && (position - first) % every == 0;
  }

  const double time = values[index], previous = index > 0 ? values[index - 1] : gap;
  if (isGap(time)) return false;
  const TimeUnit unit = unitOf(kind);
  const auto periodOf = [&](double t) { return std::floor(unitsBefore(t, unit) / every); };
  const double period = periodOf(time);
  // A value is selected where a new period begins: with a step of 6, units 11 and 12 lie in
  // periods 1 and 2.
  if (!isGap(previous)) return period != periodOf(previous);
  const double start = startOfUnit(period * every, unit), end = startOfUnit((period + 1) * every, unit);
  // With no value before it to compare, a value must lie near the start of its period. A margin of
  // 0.25 on days accepts 05:00 but not 07:00.
  return time - start <= margin * (end - start);
}

std::vector<int> formatsOf(const std::vector<LabelFilter>& filters, const std::vector<bool>& makesMinor,
                           const Series& values, bool promoteFirst) {
  std::vector<int> chosen(values.size(), -1);
  bool hasLabel = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    int rule = -1;
    for (std::size_t f = 0; f < filters.size() && rule < 0; ++f) {
      if (filters[f].selects(values, i)) rule = static_cast<int>(f);
    }
    if (rule < 0 && i == 0 && promoteFirst) rule = 0;
    const bool isMinor = rule >= 0 && makesMinor[rule];
    // Minor ticks keep their own rule and do not use up the promotion: rules 1, 1, 0 become 0, 1,
    // 0 where none is minor.
    if (rule >= 0 && !isMinor && promoteFirst && !hasLabel) rule = 0;
    hasLabel |= rule >= 0 && !isMinor;
    chosen[i] = rule;
  }
  return chosen;
}

}  // namespace vizire
