// Smooth curves through points.
#pragma once

#include <span>

#include "paint/path.h"

namespace vizire {

// Which way the curve may not turn back between two points: across x, y, both, or x where the points go that way.
enum class Monotonicity { None, X, Y, XY, Auto };

// A cardinal spline: at tension 0 the tangent at a point is half the way between its neighbours; at 1 the curve
// becomes straight lines. A monotonic curve has no bump beyond the points it joins.
Path splinePath(std::span<const Point> points, double tension, Monotonicity monotonicity);

// The same curve through points that go round a loop, from the last point back to the first.
Path closedSplinePath(std::span<const Point> points, double tension);

}  // namespace vizire
