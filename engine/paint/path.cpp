/*
 * Builds outlines as a list of steps beside a list of points, and reduces them to straight lines
 * when asked. The shape builders go through moveTo, lineTo, curveTo and close, which keep the rule
 * that flatten and asRectangle depend on: an outline begins with a Move, and each step owns a
 * fixed number of points. Points are limited on the way in, and gaps are dropped there.
 */
#include "paint/path.h"

namespace vizire {
namespace {

// Far enough out that a line towards it keeps its direction on any picture, near enough to compute with.
constexpr double farthest = 1e9;

Point tamed(Point point) {
  return {std::clamp(point.x, -farthest, farthest), std::clamp(point.y, -farthest, farthest)};
}

// Adds a curve that starts at the last point already in the list, so the list must not be empty.
// That point is copied, as push_back may move the storage.
void appendCurve(std::vector<Point>& points, const Point* controls) {
  const Point a = points.back(), b = controls[0], c = controls[1], d = controls[2];
  const double bend = std::max(length(a - b * 2 + c), length(b - c * 2 + d));
  // Straight pieces stray from a cubic by at most 0.75 * bend / pieces². A bend of 15 gives 15
  // pieces and 0.05 pixels. The cap bounds the work for huge curves.
  const int pieces = std::clamp(ceilToInt(std::sqrt(bend * 15)), 1, 200);
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, s = 1 - t;
    points.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
  }
}

}  // namespace

Path Path::rectangle(const Rect& rect, Corners corners) {
  if (corners.areSquare()) {
    return polygon(
        {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}});
  }
  const auto share = [](double side, double a, double b) {
    return side / std::max(std::max(a, 0.0) + std::max(b, 0.0), 1e-9);
  };
  // All radii shrink by the same factor when two don't fit on a side. On a width of 100, radii 80
  // and 60 give 100 / 140, so they become about 57 and 43.
  const double fit = std::min({1.0, share(rect.width(), corners.topLeft, corners.topRight),
                               share(rect.width(), corners.bottomLeft, corners.bottomRight),
                               share(rect.height(), corners.topLeft, corners.bottomLeft),
                               share(rect.height(), corners.topRight, corners.bottomRight)});
  Path path;
  const auto corner = [&](Point at, Point inwards, double radius, double startAngle) {
    radius = std::max(radius * fit, 0.0);
    // Both calls draw a line from the previous corner, or begin the outline at the first one.
    radius > 0 ? path.arc(at + inwards * radius, {radius, radius}, startAngle, startAngle + 90) : path.lineTo(at);
  };
  corner({rect.left, rect.top}, {1, 1}, corners.topLeft, 270);
  corner({rect.right, rect.top}, {-1, 1}, corners.topRight, 0);
  corner({rect.right, rect.bottom}, {-1, -1}, corners.bottomRight, 90);
  corner({rect.left, rect.bottom}, {1, -1}, corners.bottomLeft, 180);
  return path.close();
}

Path Path::ellipse(Point center, Size radii) { return Path().arc(center, radii, 0, 360).close(); }

// A full ring becomes two closed outlines; the inner one runs backwards, so the non-zero rule
// leaves the hole empty. A partial ring is one outline: the inner arc's opening line forms one
// straight edge and the final close the other.
Path Path::sector(Point center, Size radii, double startAngle, double endAngle, Size innerRadii) {
  const bool isWhole = std::abs(endAngle - startAngle) >= 360 - 1e-9, hasHole = innerRadii.width > 0;
  Path path;
  path.arc(center, radii, startAngle, endAngle);
  if (isWhole) path.close();
  if (hasHole) path.arc(center, innerRadii, endAngle, startAngle);
  if (!hasHole && !isWhole) path.lineTo(center);
  return path.close();
}

Path Path::polyline(std::span<const Point> points) {
  Path path;
  path.steps_.reserve(points.size() + 1);
  path.points_.reserve(points.size());
  bool isBroken = false;
  for (const Point point : points) {
    isBroken ? path.moveTo(point) : path.lineTo(point);
    // The gap itself adds nothing, but makes the next real point start a new outline.
    isBroken = isGap(point);
  }
  return path;
}

// Unlike in a polyline, a gap is skipped and its neighbours are joined.
Path Path::polygon(std::span<const Point> points) {
  Path path;
  path.steps_.reserve(points.size() + 1);
  path.points_.reserve(points.size());
  for (const Point point : points) path.lineTo(point);
  path.close();
  return path;
}

Path& Path::moveTo(Point point) {
  if (isGap(point)) return *this;
  steps_.push_back(Step::Move);
  points_.push_back(tamed(point));
  return *this;
}

Path& Path::lineTo(Point point) {
  if (isGap(point)) return *this;
  // After a close the next point starts afresh, without a line from the outline just closed.
  steps_.push_back(isOpen() ? Step::Line : Step::Move);
  points_.push_back(tamed(point));
  return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
  // A curve needs a starting point, and flatten counts on one. Without it, or with a gap among the
  // controls, a line to the end is drawn instead.
  if (!isOpen() || isGap(control1) || isGap(control2) || isGap(end)) return lineTo(end);
  steps_.push_back(Step::Curve);
  points_.insert(points_.end(), {tamed(control1), tamed(control2), tamed(end)});
  return *this;
}

Path& Path::arc(Point center, Size radii, double startAngle, double endAngle) {
  const auto stretched = [&](double angle) {
    return Point{heading(angle).x * radii.width, heading(angle).y * radii.height};
  };
  const double sweep = std::clamp(endAngle - startAngle, -360.0, 360.0);
  // A piece spans up to 90 degrees, or 45 for radii above 100, where the error of a curve would
  // show more. The small deduction keeps a rounding error from adding a piece.
  const int pieces = ceilToInt(std::abs(sweep) / (std::max(radii.width, radii.height) > 100 ? 45 : 90) - 1e-9);
  lineTo(center + stretched(startAngle));
  for (int i = 0; i < pieces; ++i) {
    const double from = startAngle + sweep * i / pieces, to = startAngle + sweep * (i + 1) / pieces;
    // For a quarter turn this is about 0.552 of the radius. A negative sweep makes it negative,
    // which turns the tangents round for anticlockwise arcs.
    const double reach = 4.0 / 3 * std::tan(radians(to - from) / 4);
    const Point end = center + stretched(to);
    curveTo(center + stretched(from) + stretched(from + 90) * reach, end - stretched(to + 90) * reach, end);
  }
  return *this;
}

Path& Path::close() {
  if (isOpen()) steps_.push_back(Step::Close);
  return *this;
}

Path& Path::append(const Path& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  return *this;
}

// The map must be affine, because only then do moved control points describe the moved curve. A
// single result that is a gap empties the whole path.
Path Path::mapped(const std::function<Point(Point)>& affineMap) const {
  Path path = *this;
  for (Point& point : path.points_) {
    point = tamed(affineMap(point));
    if (isGap(point)) return {};
  }
  return path;
}

Path Path::moved(Point by) const {
  return mapped([by](Point point) { return point + by; });
}

Rect Path::bounds() const {
  Rect bounds = Rect::none();
  // Control points can lie outside the curve they shape, so the points themselves serve only when
  // there are no curves.
  if (std::find(steps_.begin(), steps_.end(), Step::Curve) == steps_.end()) {
    for (const Point point : points_) bounds.include(point);
    return bounds;
  }
  flatten([&](std::span<const Point> points, bool) {
    for (const Point point : points) bounds.include(point);
  });
  return bounds;
}

std::optional<Rect> Path::asRectangle() const {
  // Three lines and a close leave one step, which must be the Move at the start, so there are
  // exactly four points. The first side has to be horizontal, as in Path::rectangle.
  if (steps_.size() != 5 || steps_[4] != Step::Close || std::count(steps_.begin(), steps_.end(), Step::Line) != 3)
    return std::nullopt;
  const std::vector<Point>& p = points_;
  if (p[0].y != p[1].y || p[1].x != p[2].x || p[2].y != p[3].y || p[3].x != p[0].x) return std::nullopt;
  return Rect::spanning(p[0], p[2]);
}

// The span given to `visit` refers to a buffer that is reused for the next outline, so it must not
// be kept.
void Path::flatten(const std::function<void(std::span<const Point>, bool)>& visit) const {
  std::vector<Point> outline;
  outline.reserve(points_.size());
  const auto finish = [&](bool isClosed) {
    if (!outline.empty()) visit(outline, isClosed);
    outline.clear();
  };
  const Point* next = points_.data();
  for (const Step step : steps_) {
    if (step == Step::Move || step == Step::Close) finish(step == Step::Close);
    if (step == Step::Move || step == Step::Line) outline.push_back(*next++);
    // The curve starts at the last point of the outline, and its three points are then skipped to
    // stay in step.
    if (step == Step::Curve) appendCurve(outline, next), next += 3;
  }
  finish(false);
}

Range partWithin(Point a, Point b, const Rect& rect) {
  Range part{0, 1};
  const auto narrow = [&](double from, double change, double low, double high) {
    if (change == 0) {
      if (from < low || from > high) part = {};
      return;
    }
    // From x = 0 to 10 with a rectangle from 2 to 5, the shares are 0.2 and 0.5. Going the other
    // way they come out as 0.8 and 0.5, hence the min and max. If the line misses, the low end
    // passes the high one.
    const double first = (low - from) / change, second = (high - from) / change;
    part = {std::max(part.low, std::min(first, second)), std::min(part.high, std::max(first, second))};
  };
  narrow(a.x, b.x - a.x, rect.left, rect.right);
  narrow(a.y, b.y - a.y, rect.top, rect.bottom);
  return part;
}

}  // namespace vizire
