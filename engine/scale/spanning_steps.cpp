#include "scale/spanning_steps.h"

#include "core/limits.h"
#include "scale/ticks.h"

namespace vizire {
namespace {

// The multiples of a power of ten that make round steps, with the parts a minor step cuts each into.
struct Multiple {
  double value;
  int parts;
};
constexpr Multiple multiples[] = {{1, 5}, {1.5, 3}, {2, 4}, {2.5, 5}, {3, 3}, {4, 4}, {5, 5}, {6, 3}, {8, 4}};

bool isWhole(double value) { return std::abs(value - std::round(value)) <= 1e-9 * std::max(1.0, std::abs(value)); }

double powerOf(double step) { return std::pow(10.0, std::floor(std::log10(step) + 1e-9)); }

// The smallest round step of at most `maxIntervals` intervals that divides the span, on multiples of itself or not.
double roundDividingStep(double low, double high, double maxIntervals, bool onMultiples) {
  const double span = high - low, rough = span / maxIntervals;
  for (double power = powerOf(rough); power <= span * (1 + 1e-9); power *= 10) {
    for (const Multiple& multiple : multiples) {
      const double step = multiple.value * power;
      if (step < rough * (1 - 1e-9) || step > span * (1 + 1e-9)) continue;
      if (isWhole(span / step) && (!onMultiples || (isWhole(low / step) && isWhole(high / step)))) return step;
    }
  }
  return 0;
}

}  // namespace

double spanningStep(double low, double high, double maxIntervals) {
  const double span = high - low;
  if (!(span > 0) || !std::isfinite(span)) return 0;
  const double most = std::clamp(std::floor(maxIntervals), 1.0, static_cast<double>(limits::ticks));
  for (const bool onMultiples : {true, false}) {
    const double step = roundDividingStep(low, high, most, onMultiples);
    if (step > 0) return step;
  }
  // An awkward range, such as 0 to 7.3: equal parts, the fewest decimals first and then the fewest parts, at least
  // two where the labels leave room for two.
  double best = span;
  int bestDecimals = decimalsOfStep(span);
  for (double parts = 2; parts <= most; ++parts) {
    const int decimals = decimalsOfStep(span / parts);
    if (decimals < bestDecimals || best == span) best = span / parts, bestDecimals = decimals;
  }
  return best;
}

Series ticksFrom(double low, double high, double step, std::size_t maxTicks) {
  Series ticks;
  if (!(step > 0) || !(high >= low) || !std::isfinite(low) || !std::isfinite(high)) return ticks;
  const double count = std::floor((high - low) / step * (1 + 1e-9) + 1e-9);
  if (!(count < static_cast<double>(std::min<std::size_t>(maxTicks, limits::ticks)))) return ticks;
  // Counted, not stepped, and the last one exactly at the end that it stands for.
  for (double i = 0; i <= count; ++i) {
    const double tick = i == count && isWhole((high - low) / step) ? high : low + i * step;
    ticks.push_back(std::abs(tick) < step * 1e-9 ? 0 : tick);
  }
  return ticks;
}

double minorStepOf(double majorStep) {
  if (!(majorStep > 0)) return 0;
  const double mantissa = majorStep / powerOf(majorStep);
  for (const Multiple& multiple : multiples) {
    if (std::abs(mantissa - multiple.value) < 1e-6) return majorStep / multiple.parts;
  }
  return majorStep / 5;
}

}  // namespace vizire
