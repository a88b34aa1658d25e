/*
 * Turns a seed into repeatable numbers and builds series, timestamps and prices from them. Every
 * draw comes down to next(), which moves the generator's one word of state on; uniform() scales
 * its result, and gaussian() combines pairs of uniform draws and keeps the second result for the
 * following call. The series functions take the generator by reference, so their data depends on
 * the draws made before, and reordering draws changes what a seed yields.
 */
#include "data/random.h"

#include "core/error.h"
#include "core/limits.h"
#include "data/calendar.h"

namespace vizire {
namespace {

bool onWeekend(double time) {
  const int day = dateTimeOf(time).weekDay;
  return day == 0 || day == 6;
}

// The Monday after a weekend day, at the same time of day.
double nextMonday(double time) {
  // Day 0 must be a Monday for this to land right: day 5 at noon falls in week 0 and goes to day 7
  // at noon. Rounding down, not towards zero, keeps times before day 0 in their own week.
  const double day = std::floor(time / secondsPerDay), timeOfDay = time - day * secondsPerDay;
  const double week = std::floor(day / 7);
  return (week + 1) * secondsPerWeek + timeOfDay;
}

}  // namespace

std::uint64_t Random::seedOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  // Without the cast, bytes above 127 would be negative where char is signed, and the same text
  // would give another seed there.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

// SplitMix64: one addition and three mixing steps a number, and no state but one word.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and never
// 1.
double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// Marsaglia's polar method, which needs a logarithm and a square root, both exact enough to be the same everywhere.
double Random::gaussian() {
  if (!isGap(spare_)) {
    const double value = spare_;
    spare_ = gap;
    return value;
  }
  // Pairs outside the unit circle are drawn again, and so is the centre, where the logarithm and
  // the division by s would fail.
  double u = 0, v = 0, s = 0;
  do {
    u = 2 * uniform() - 1, v = 2 * uniform() - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  const double factor = std::sqrt(-2 * portableLog(s) / s);
  spare_ = v * factor;
  return u * factor;
}

double portableLog(double x) {
  int exponent = 0;
  double mantissa = std::frexp(x, &exponent);
  // Brings the mantissa to between about 0.707 and 1.414, so that |t| stays below 0.172. For x =
  // 8, the pair 0.5 and 4 becomes 1 and 3, and the result is 3 ln 2.
  if (mantissa < 0.70710678118654752) mantissa *= 2, --exponent;
  // ln(m) = 2 atanh((m - 1) / (m + 1)); with m within a factor of the square root of 2 from 1, 20 terms suffice.
  const double t = (mantissa - 1) / (mantissa + 1), t2 = t * t;
  double term = t, sum = 0;
  for (int k = 1; k < 40; k += 2) sum += term / k, term *= t2;
  return 2 * sum + exponent * 0.69314718055994530942;
}

Series uniformSeries(Random& random, std::size_t length, double low, double high) {
  Series values(length);
  for (double& value : values) value = random.uniform(low, high);
  return values;
}

Series randomWalk(Random& random, std::size_t length, double start, double minDelta, double maxDelta, double lower,
                  double upper) {
  Series values(length);
  double value = std::clamp(start, std::min(lower, upper), std::max(lower, upper));
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 0)
      value = std::clamp(value + random.uniform(minDelta, maxDelta), std::min(lower, upper), std::max(lower, upper));
    values[i] = value;
  }
  return values;
}

Series gaussianSeries(Random& random, std::size_t length, double mean, double deviation) {
  Series values(length);
  for (double& value : values) value = mean + deviation * random.gaussian();
  return values;
}

Series timeSeries(std::size_t length, double start, double step, bool weekDaysOnly) {
  require(step > 0, "tickInc is not above 0");
  Series times(length);
  double time = start;
  for (double& value : times) {
    // Moving `time` itself shifts the later entries too: daily steps from a Friday give Friday,
    // Monday, Tuesday.
    if (weekDaysOnly && onWeekend(time)) time = nextMonday(time);
    value = time;
    time += step;
  }
  return times;
}

Prices simulatedPrices(Random& random, double start, double end, double resolution) {
  require(resolution > 0, "resolution is not above 0");
  if ((end - start) / resolution > static_cast<double>(limits::seriesLength) || start + resolution == start)
    fail("the time span holds too many periods");
  Prices prices;
  // Changes over a period grow with the square root of its length, as those of a random walk do.
  const double volatility = std::clamp(0.015 * std::sqrt(resolution / secondsPerDay), 0.0005, 0.1);
  double close = random.uniform(20, 200);
  for (double time = start; time <= end;) {
    // Skipping a weekend can carry time past the end, hence the second check.
    if (onWeekend(time)) time = nextMonday(time);
    if (time > end) break;
    if (prices.times.size() >= limits::seriesLength) fail("the time span holds too many periods");
    // The clamps keep each factor above 0, at least 0.95 here and 0.7 for the close, so that
    // prices stay positive.
    const double open = close * (1 + std::clamp(0.1 * volatility * random.gaussian(), -0.05, 0.05));
    close = open * (1 + std::clamp(volatility * random.gaussian(), -0.3, 0.3));
    const double high = std::max(open, close) * (1 + std::min(0.3, std::abs(0.5 * volatility * random.gaussian())));
    const double low = std::min(open, close) * (1 - std::min(0.3, std::abs(0.5 * volatility * random.gaussian())));
    prices.times.push_back(time);
    prices.opens.push_back(open);
    prices.closes.push_back(close);
    prices.highs.push_back(high);
    prices.lows.push_back(low);
    prices.volumes.push_back(std::floor(random.uniform(0.5, 1.5) * 1e6 * std::sqrt(resolution / secondsPerDay) + 100));
    time += resolution;
  }
  return prices;
}

}  // namespace vizire
