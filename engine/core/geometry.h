// Pixels count from the top left. Pixel (3, 5) is the square from (3, 5) to (4, 6), so its centre is (3.5, 5.5).
#pragma once

#include <numbers>

#include "core/numbers.h"

namespace vizire {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double length(Point a) { return std::sqrt(dot(a, a)); }
constexpr Point between(Point a, Point b, double share) { return a + (b - a) * share; }
inline bool isGap(Point point) { return isGap(point.x) || isGap(point.y); }
inline Point rounded(Point point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }
constexpr Point pixelCenter(double x, double y) { return {x + 0.5, y + 0.5}; }

constexpr double radians(double degrees) { return degrees * (std::numbers::pi / 180); }
// The unit vector at an angle clockwise from twelve o'clock.
inline Point heading(double degrees) { return {std::sin(radians(degrees)), -std::cos(radians(degrees))}; }
// Turned counterclockwise as seen on the screen.
inline Point turned(Point a, double degrees) {
  const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
  return {a.x * cosine + a.y * sine, a.y * cosine - a.x * sine};
}

struct Size {
  double width = 0, height = 0;
};

// As on a numeric keypad.
enum class Alignment { BottomLeft = 1, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// Where the alignment's point lies in a box, from (0, 0) at the top left to (1, 1).
constexpr Point shareOf(Alignment alignment) {
  const int key = static_cast<int>(alignment) - 1;
  return {key % 3 * 0.5, (2 - key / 3) * 0.5};
}
constexpr Alignment opposite(Alignment alignment) { return static_cast<Alignment>(10 - static_cast<int>(alignment)); }

// The point of a box to hold at an anchor so that the box lies in the given direction from it.
inline Alignment anchorFor(Point direction) {
  const double threshold = 0.3 * length(direction);
  const auto side = [&](double component) { return component > threshold ? 0 : component < -threshold ? 2 : 1; };
  return static_cast<Alignment>(1 + side(direction.x) + 3 * side(-direction.y));
}

struct Margins {
  double left = 0, right = 0, top = 0, bottom = 0;
};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Rect at(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }
  // With the given point of it at the anchor.
  static constexpr Rect at(Point anchor, Size size, Alignment alignment) {
    const Point share = shareOf(alignment);
    return at({anchor.x - size.width * share.x, anchor.y - size.height * share.y}, size);
  }
  static constexpr Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  // Contains nothing, and takes the shape of whatever it is made to include.
  static constexpr Rect none() { return {1e300, 1e300, -1e300, -1e300}; }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Point topLeft() const { return {left, top}; }
  constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Point point(Alignment alignment) const {
    return {left + width() * shareOf(alignment).x, top + height() * shareOf(alignment).y};
  }
  constexpr bool isEmpty() const { return !(left < right && top < bottom); }
  constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }

  constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect grown(Margins by) const {
    return {left - by.left, top - by.top, right + by.right, bottom + by.bottom};
  }
  constexpr Rect shrunk(Margins by) const {
    return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
  }
  constexpr Rect intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // Moved, not resized, so that its corner is a whole pixel's.
  Rect snapped() const { return at(rounded(topLeft()), size()); }

  constexpr void include(Point p) { include(Rect{p.x, p.y, p.x, p.y}); }
  constexpr void include(const Rect& other) {
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
  }
};

}  // namespace vizire
