// Where values fall along an axis: on a linear scale, on a logarithmic one, or by dates (a date is its chart time,
// so a date scale maps as a linear one), with margins at the ends; and how an axis that follows another maps its
// values through that one.
#pragma once

#include "core/numbers.h"

namespace vizire {

struct ScaleMap {
  Range range{0, 1};  // in the scale's own units: the logarithms of the values on a logarithmic scale
  bool isLog = false, isReversed = false;
  double from = 0, to = 1;  // the pixels of the low and the high end of the range, the margins already taken off
};

// The scale's own unit of a value. On a logarithmic scale a value of 0 or below has no place: it stands at the low
// end, where a bar or an area that rises from it starts.
double scaleUnitOf(const ScaleMap& map, double value);
double pixelOf(const ScaleMap& map, double value);
double valueAt(const ScaleMap& map, double pixel);

// An axis that follows another shows slope * u + intercept where the other shows u.
struct Following {
  double slope = 1, intercept = 0;
};
double followedValue(Following following, double value);
double followerValue(Following following, double value);
// The follower's lowest and highest values, from those of the axis it follows.
Range followerRange(Following following, Range followed);

}  // namespace vizire
