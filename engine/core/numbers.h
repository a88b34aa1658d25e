#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizire {

// Inside the engine a gap is NaN. Clients know it as NoValue, and both directions are converted at the boundary.
inline constexpr double gap = std::numeric_limits<double>::quiet_NaN();
inline constexpr double noValue = 1.7e308;
inline bool isGap(double value) { return std::isnan(value); }

using Series = std::vector<double>;
inline double valueAt(const Series& series, std::size_t index) { return index < series.size() ? series[index] : gap; }

// The lowest and highest of some values; empty until one is included.
// A range also knows the least of its values above zero, which is where a logarithmic scale of them starts; a range
// given by its ends alone knows only those.
struct Range {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  double leastPositive = std::numeric_limits<double>::infinity();

  bool isEmpty() const { return !(low <= high); }
  void include(double value) {
    if (value < low) low = value;
    if (value > high) high = value;
    if (value > 0 && value < leastPositive) leastPositive = value;
  }
  void include(Range other) {
    low = std::min(low, other.low), high = std::max(high, other.high);
    leastPositive = std::min(leastPositive, other.positiveLow());
  }
  // The least value above zero, infinity where there is none.
  // An end moved since stays an end.
  double positiveLow() const {
    if (low > 0) return low;
    if (!(high > 0)) return std::numeric_limits<double>::infinity();
    return std::min(leastPositive, high);
  }
  void include(const Series& values) {
    for (double value : values) include(value);
  }
  // The range of the values, leaving out gaps.
  static Range of(const Series& values) {
    Range range;
    range.include(values);
    return range;
  }
};

// Safe for any double: far beyond every limit it saturates, low enough that two results can be added. NaN gives 0.
inline int floorToInt(double value) {
  constexpr double bound = 1'000'000'000;
  if (!(std::abs(value) < bound)) return value > 0 ? int{1'000'000'000} : value < 0 ? -1'000'000'000 : 0;
  const int truncated = static_cast<int>(value);
  return truncated - (value < truncated);
}
inline int ceilToInt(double value) { return -floorToInt(-value); }
inline int roundToInt(double value) { return floorToInt(value + 0.5); }

// Text forms do not depend on the locale.
std::optional<double> parseNumber(std::string_view text);
std::string numberText(double value);                    // up to 15 significant digits
std::string decimalText(double value, int maxDecimals);  // without trailing zeros

}  // namespace vizire
