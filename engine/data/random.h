// Random data from a seed. Only exact arithmetic is used, so a seed gives the same data on every platform.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/numbers.h"

namespace vizire {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // A seed that is text.
  static std::uint64_t seedOf(std::string_view text);

  double uniform();  // from 0 up to 1
  double uniform(double low, double high) { return low + uniform() * (high - low); }
  double gaussian();  // mean 0, standard deviation 1

 private:
  std::uint64_t next();
  std::uint64_t state_;
  double spare_ = gap;
};

// The natural logarithm of a positive number from arithmetic alone, since the platforms' own may differ in the
// last bit.
double portableLog(double x);

Series uniformSeries(Random& random, std::size_t length, double low, double high);
// From `start`, each step from `minDelta` to `maxDelta`; every value is held within the limits.
Series randomWalk(Random& random, std::size_t length, double start, double minDelta, double maxDelta, double lower,
                  double upper);
Series gaussianSeries(Random& random, std::size_t length, double mean, double deviation);
// `step` seconds apart from `start`. A time on a Saturday or Sunday moves, with those after it, to the Monday after
// at the same time of day when `weekDaysOnly`. Throws Error for a step that is not above 0.
Series timeSeries(std::size_t length, double start, double step, bool weekDaysOnly);

struct Prices {
  Series times, highs, lows, opens, closes, volumes;
};
// Trading periods of `resolution` seconds that begin from `start` to `end`, on week days only; each opens near the
// close before it, and low <= open, close <= high.
Prices simulatedPrices(Random& random, double start, double end, double resolution);

}  // namespace vizire
