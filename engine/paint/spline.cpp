/*
 * Turns points into cubic Bézier curves that pass through them. Each point gets a tangent from its
 * neighbours, and each span takes control points a third of the tangent away from its two ends;
 * the open and closed forms differ in how the first and last points find neighbours.
 */
#include "paint/spline.h"

namespace vizire {

Path splinePath(std::span<const Point> points, double tension, Monotonicity monotonicity) {
  Path path;
  if (points.empty()) return path;
  path.moveTo(points[0]);
  if (points.size() == 1) return path;
  if (monotonicity == Monotonicity::Auto) {
    // Equal x in a row still counts as sorted, so vertical steps keep Auto on X.
    const bool rises = std::is_sorted(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
    const bool falls = std::is_sorted(points.begin(), points.end(), [](Point a, Point b) { return a.x > b.x; });
    monotonicity = rises || falls ? Monotonicity::X : Monotonicity::None;
  }
  const bool keepsX = monotonicity == Monotonicity::X || monotonicity == Monotonicity::XY;
  const bool keepsY = monotonicity == Monotonicity::Y || monotonicity == Monotonicity::XY;
  const double scale = (1 - std::clamp(tension, -1.0, 1.0)) / 2;
  std::vector<Point> tangents(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 1, points.size() - 1)];
    // An end has one neighbour, so its difference spans one step instead of two and is doubled. At
    // tension 0, x values 0, 10 and 40 give tangents 10, 20 and 30.
    tangents[i] = (after - before) * (scale * (i == 0 || i + 1 == points.size() ? 2 : 1));
  }
  // A control point stays between the two points of its span in a direction that must not turn back.
  const auto keep = [](double value, double a, double b) { return std::clamp(value, std::min(a, b), std::max(a, b)); };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point a = points[i], b = points[i + 1];
    Point c1 = a + tangents[i] * (1.0 / 3), c2 = b - tangents[i + 1] * (1.0 / 3);
    if (keepsX) c1.x = keep(c1.x, a.x, b.x), c2.x = keep(c2.x, a.x, b.x);
    if (keepsY) c1.y = keep(c1.y, a.y, b.y), c2.y = keep(c2.y, a.y, b.y);
    path.curveTo(c1, c2, b);
  }
  return path;
}

Path closedSplinePath(std::span<const Point> points, double tension) {
  Path path;
  const std::size_t n = points.size();
  if (n < 3) return Path::polygon(points);
  const double scale = (1 - std::clamp(tension, -1.0, 1.0)) / 2;
  // Adding n before subtracting keeps the unsigned index from wrapping below zero.
  const auto tangent = [&](std::size_t i) { return (points[(i + 1) % n] - points[(i + n - 1) % n]) * scale; };
  path.moveTo(points[0]);
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = points[i], b = points[(i + 1) % n];
    path.curveTo(a + tangent(i) * (1.0 / 3), b - tangent((i + 1) % n) * (1.0 / 3), b);
  }
  return path.close();
}

}  // namespace vizire
