#include "scale/ticks.h"

#include <algorithm>
#include <optional>

#include "core/limits.h"

namespace vizire {

double roundStep(double span, double maxIntervals, std::span<const double> multiples) {
  if (!(span > 0) || !std::isfinite(span) || !(maxIntervals >= 1)) return 0;
  const double rough = span / std::floor(maxIntervals);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (int scale = 0; scale < 2; ++scale) {
    for (const double multiple : multiples) {
      const double step = multiple * power * (scale ? 10 : 1);
      // A little slack, so that a span of exactly ten steps gives ten intervals.
      if (step >= rough * (1 - 1e-9)) return step;
    }
  }
  return power * 10;
}

double coarserStep(double step) {
  if (!(step > 0) || !std::isfinite(step)) return step;
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9)), multiple = step / power;
  return (multiple < 1.5 ? 2 : multiple < 3.5 ? 5 : 10) * power;
}

bool labelsLeaveRoom(const Series& places, const Series& extents, double spacing) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < places.size() && i < extents.size(); ++i) {
    if (!(extents[i] > 0)) continue;
    if (last && std::abs(places[i] - places[*last]) < (extents[i] + extents[*last]) / 2 + spacing) return false;
    last = i;
  }
  return true;
}

Series ticksWithin(double low, double high, double step, std::size_t maxTicks) {
  Series ticks;
  if (!(step > 0) || !(high >= low) || !std::isfinite(low) || !std::isfinite(high)) return ticks;
  const double slack = step * 1e-9;
  const double first = std::ceil((low - slack) / step), last = std::floor((high + slack) / step);
  if (!(last - first < static_cast<double>(std::min<std::size_t>(maxTicks, limits::ticks)))) return ticks;
  // Counted, not stepped: far from zero a tiny step can be too small to change the index it is added to.
  // A tick that the rounding of the product puts a hair beyond an end, as 5 * 2e307 is beyond 1e308, is at that end.
  for (double i = 0, count = last - first; i <= count; ++i) {
    const double tick = std::clamp((first + i) * step, low, high);
    if (ticks.empty() || tick != ticks.back()) ticks.push_back(std::abs(tick) < slack ? 0 : tick);
  }
  return ticks;
}

Range roundedOut(double low, double high, double step) {
  if (!(step > 0)) return {low, high};
  const double slack = step * 1e-9;
  return {std::floor((low + slack) / step) * step, std::ceil((high - slack) / step) * step};
}

int decimalsOfStep(double step) {
  int decimals = 0;
  double scaled = step;
  for (; decimals < 15 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::abs(scaled); ++decimals) scaled *= 10;
  // A step finer than fifteen decimals can write, such as one of 1e-301, is written as it is: in fifteen decimals
  // every label would read 0.
  if (decimals == 15 && std::abs(step) < 1e-9 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::abs(scaled))
    return -1;
  return decimals;
}

LogScale logScaleOf(Range values, double pixels, double maxIntervals, double leastGap, bool roundLow, bool roundHigh,
                    const StepTest& accepts) {
  const double low = values.low, high = values.high;
  const auto decades = [&] {
    LogScale scale{values, 0};
    if (roundLow) scale.range.low = std::pow(10.0, std::floor(std::log10(low) + 1e-9));
    if (roundHigh) scale.range.high = std::pow(10.0, std::ceil(std::log10(high) - 1e-9));
    if (!(scale.range.high > scale.range.low)) scale.range.high = scale.range.low * 10;
    return scale;
  };
  if (!(low > 0) || !(high > low) || !std::isfinite(high) || high >= 10 * low * (1 - 1e-9) || !(pixels > 0))
    return decades();
  // 1, 2 and 5 times a power of ten, from the finest step that the intervals allow up.
  for (double step = roundStep(high - low, maxIntervals); step > 0 && std::isfinite(step);) {
    const double slack = step * 1e-9;
    const Range range{roundLow ? std::floor((low + slack) / step) * step : low,
                      roundHigh ? std::ceil((high - slack) / step) * step : high};
    if (!(range.low > 0)) break;
    const Series ticks = ticksWithin(range.low, range.high, step, limits::ticks);
    if (ticks.size() < 2) break;
    // Ticks of a linear step crowd towards the high end of a logarithmic scale.
    const double perDecade = pixels / std::log10(range.high / range.low);
    if (perDecade * std::log10(ticks.back() / ticks[ticks.size() - 2]) >= leastGap &&
        (!accepts || accepts(range, step)))
      return {range, step};
    step = coarserStep(step);
  }
  return decades();
}

Range boxedRange(const Series& values) {
  Series sorted;
  for (const double value : values) {
    if (std::isfinite(value)) sorted.push_back(value);
  }
  std::sort(sorted.begin(), sorted.end());
  Range range;
  if (sorted.empty()) return range;
  range.include(Range{sorted.front(), sorted.back()});
  double step = 0;
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    const double apart = sorted[i] - sorted[i - 1];
    if (apart > 0 && (step == 0 || apart < step)) step = apart;
  }
  if (step > 0) range = {range.low - step / 2, range.high + step / 2};
  return range;
}

}  // namespace vizire
