#include "scale/ticks.h"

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

Series ticksWithin(double low, double high, double step, std::size_t maxTicks) {
  Series ticks;
  if (!(step > 0) || !(high >= low) || !std::isfinite(low) || !std::isfinite(high)) return ticks;
  const double slack = step * 1e-9;
  const double first = std::ceil((low - slack) / step), last = std::floor((high + slack) / step);
  if (!(last - first < static_cast<double>(std::min<std::size_t>(maxTicks, limits::ticks)))) return ticks;
  // Counted, not stepped: far from zero a tiny step can be too small to change the index it is added to.
  for (double i = 0, count = last - first; i <= count; ++i) {
    const double tick = (first + i) * step;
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
  for (double scaled = step; decimals < 15 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::abs(scaled);
       ++decimals)
    scaled *= 10;
  return decimals;
}

}  // namespace vizire
