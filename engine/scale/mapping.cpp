/*
 * Turns values into pixels along an axis and back, through a share of the range from 0 to 1.
 * Logarithms are taken before the share and undone after it, and a reversed axis flips the share,
 * so both directions must treat these alike.
 */
#include "scale/mapping.h"

namespace vizire {

double scaleUnitOf(const ScaleMap& map, double value) {
  if (!map.isLog) return value;
  return value > 0 ? std::log10(value) : std::min(map.range.low, map.range.high);
}

double pixelOf(const ScaleMap& map, double value) {
  if (isGap(value)) return gap;
  // A range of 0 to 10 over pixels 100 to 300 puts 2.5 at 150, or at 250 when reversed. An empty
  // span would divide by zero, so its share is 0.
  const double span = map.range.high - map.range.low, unit = scaleUnitOf(map, value);
  // A span past the largest double, as from -1e308 to 1e308, is reckoned on halves.
  double share = span == 0             ? 0
                 : std::isfinite(span) ? (unit - map.range.low) / span
                                       : (unit / 2 - map.range.low / 2) / (map.range.high / 2 - map.range.low / 2);
  if (map.isReversed) share = 1 - share;
  return map.from + share * (map.to - map.from);
}

double valueAt(const ScaleMap& map, double pixel) {
  double share = map.to == map.from ? 0 : (pixel - map.from) / (map.to - map.from);
  if (map.isReversed) share = 1 - share;
  const double span = map.range.high - map.range.low;
  const double unit =
      std::isfinite(span) ? map.range.low + share * span : map.range.low * (1 - share) + map.range.high * share;
  return map.isLog ? std::pow(10.0, unit) : unit;
}

double followedValue(Following following, double value) {
  return following.slope == 0 ? 0 : (value - following.intercept) / following.slope;
}

double followerValue(Following following, double value) { return value * following.slope + following.intercept; }

Range followerRange(Following following, Range followed) {
  Range range;
  // Both ends are included in either order, as a negative slope swaps them: slope -2 and intercept
  // 10 turn 0 to 3 into 4 to 10.
  range.include(followerValue(following, followed.low)), range.include(followerValue(following, followed.high));
  return range;
}

}  // namespace vizire
