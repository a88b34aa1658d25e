#pragma once

#include <functional>
#include <span>

#include "core/geometry.h"

namespace vizire {

// Radii, clockwise from the top left.
struct Corners {
  // An omitted radius is the first one.
  static Corners of(double r1, std::optional<double> r2, std::optional<double> r3, std::optional<double> r4) {
    return {r1, r2.value_or(r1), r3.value_or(r1), r4.value_or(r1)};
  }
  bool areSquare() const { return topLeft <= 0 && topRight <= 0 && bottomRight <= 0 && bottomLeft <= 0; }
  Corners grown(double by) const {
    const auto grow = [by](double radius) { return radius > 0 ? radius + by : 0; };
    return {grow(topLeft), grow(topRight), grow(bottomRight), grow(bottomLeft)};
  }

  double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
};

// Outlines of lines and curves. Any coordinate may be given: a gap is left out, and a far one is drawn nearer.
// Angles are in degrees, clockwise from twelve o'clock.
class Path {
 public:
  enum class Step : unsigned char { Move, Line, Curve, Close };  // with 1, 1, 3 and no points

  static Path rectangle(const Rect& rect, Corners corners = {});
  static Path ellipse(Point center, Size radii);
  static Path circle(Point center, double radius) { return ellipse(center, {radius, radius}); }
  static Path sector(Point center, Size radii, double startAngle, double endAngle, Size innerRadii = {});
  static Path polyline(std::span<const Point> points);  // broken at gaps
  static Path polygon(std::span<const Point> points);
  static Path polygon(std::initializer_list<Point> points) { return polygon(std::span(points)); }

  Path& moveTo(Point point);
  Path& lineTo(Point point);  // begins an outline if none is open
  Path& curveTo(Point control1, Point control2, Point end);
  Path& arc(Point center, Size radii, double startAngle, double endAngle);  // with a line to its start
  Path& close();
  Path& append(const Path& other);

  Path mapped(const std::function<Point(Point)>& affineMap) const;
  Path moved(Point by) const;

  bool isEmpty() const { return steps_.empty(); }
  Rect bounds() const;
  std::optional<Rect> asRectangle() const;
  const std::vector<Step>& steps() const { return steps_; }
  const std::vector<Point>& points() const { return points_; }

  // Each outline as straight lines that stray less than a tenth of a pixel.
  void flatten(const std::function<void(std::span<const Point> points, bool isClosed)>& visit) const;

 private:
  bool isOpen() const { return !steps_.empty() && steps_.back() != Step::Close; }

  std::vector<Step> steps_;
  std::vector<Point> points_;
};

// The share of the way from a to b at which the line enters the rectangle, and leaves it; empty if it misses.
Range partWithin(Point a, Point b, const Rect& rect);

}  // namespace vizire
