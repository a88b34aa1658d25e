// Transforms of a surface's pixels. Each says, for a point of the result, where in the old picture it comes from.
#include <numbers>

#include "surface/draw_area.h"

namespace vizire {
namespace {

constexpr Point outside{gap, gap};

// From -1 to 1 across a length, centred.
double across(double position, double center, double halfLength) { return (position - center) / halfLength; }

// Where a point of a picture that is wrapped around a curve lies on the flat one; `share` is from -1 to 1.
double unwrapped(double share) { return std::asin(std::clamp(share, -1.0, 1.0)) / (std::numbers::pi / 2); }

}  // namespace

void DrawArea::rAffineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, Filter ft,
                                double blur) {
  transform([=](Point p) { return Point{a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }, bgColor, {ft, blur});
}

void DrawArea::affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, Filter ft,
                               double blur) {
  const double determinant = a * e - b * d;
  require(std::abs(determinant) > 1e-12, "the transform cannot be undone: a * e - b * d is 0");
  // The inverse of x' = a x + b y + c, y' = d x + e y + f.
  const double ia = e / determinant, ib = -b / determinant, id = -d / determinant, ie = a / determinant;
  rAffineTransform(ia, ib, -(ia * c + ib * f), id, ie, -(id * c + ie * f), bgColor, ft, blur);
}

void DrawArea::sphereTransform(Length xDiameter, Length yDiameter, Color bgColor, Filter ft, double blur) {
  require(xDiameter > 0 && yDiameter > 0, "a diameter is 0");
  const Point center{width_ / 2.0, height_ / 2.0};
  const Size half{width_ / 2.0, height_ / 2.0};
  transform(
      [=](Point p) {
        const double u = across(p.x, center.x, xDiameter / 2), v = across(p.y, center.y, yDiameter / 2);
        const double radius = std::hypot(u, v);
        if (radius > 1) return outside;
        const double scale = radius > 1e-9 ? unwrapped(radius) / radius : 2 / std::numbers::pi;
        return Point{center.x + u * scale * half.width, center.y + v * scale * half.height};
      },
      bgColor, {ft, blur});
}

void DrawArea::hCylinderTransform(Length yDiameter, Color bgColor, Filter ft, double blur) {
  require(yDiameter > 0, "yDiameter is 0");
  const double center = height_ / 2.0;
  transform(
      [=](Point p) {
        const double v = across(p.y, center, yDiameter / 2);
        return std::abs(v) > 1 ? outside : Point{p.x, center + unwrapped(v) * center};
      },
      bgColor, {ft, blur});
}

void DrawArea::vCylinderTransform(Length xDiameter, Color bgColor, Filter ft, double blur) {
  require(xDiameter > 0, "xDiameter is 0");
  const double center = width_ / 2.0;
  transform(
      [=](Point p) {
        const double u = across(p.x, center, xDiameter / 2);
        return std::abs(u) > 1 ? outside : Point{center + unwrapped(u) * center, p.y};
      },
      bgColor, {ft, blur});
}

// Squeezed into a triangle with its point at the top and its base at the bottom.
void DrawArea::vTriangleTransform(OrAuto<Length> tHeight, Color bgColor, Filter ft, double blur) {
  const double height = tHeight.value_or(Length{double(height_)});
  require(height > 0, "tHeight is 0");
  const double center = width_ / 2.0, top = height_ - height, fullHeight = height_;
  transform(
      [=](Point p) {
        const double share = (p.y - top) / height;
        if (share <= 0) return outside;
        const Point from{center + (p.x - center) / share, share * fullHeight};
        return std::abs(from.x - center) > center ? outside : from;
      },
      bgColor, {ft, blur});
}

// Squeezed into a triangle with its point at the left and its base at the right.
void DrawArea::hTriangleTransform(OrAuto<Length> tWidth, Color bgColor, Filter ft, double blur) {
  const double width = tWidth.value_or(Length{double(width_)});
  require(width > 0, "tWidth is 0");
  const double center = height_ / 2.0, left = width_ - width, fullWidth = width_;
  transform(
      [=](Point p) {
        const double share = (p.x - left) / width;
        if (share <= 0) return outside;
        const Point from{share * fullWidth, center + (p.y - center) / share};
        return std::abs(from.y - center) > center ? outside : from;
      },
      bgColor, {ft, blur});
}

// About the centre: x moves by xShear times the height above it, y by yShear times the width beside it.
void DrawArea::shearTransform(double xShear, double yShear, Color bgColor, Filter ft, double blur) {
  const Point center{width_ / 2.0, height_ / 2.0};
  const double determinant = 1 - xShear * yShear;
  require(std::abs(determinant) > 1e-12, "the shears undo each other: xShear * yShear is 1");
  transform(
      [=](Point p) {
        const Point way = p - center;
        return center + Point{way.x - xShear * way.y, way.y - yShear * way.x} * (1 / determinant);
      },
      bgColor, {ft, blur});
}

// A sine wave along the direction, clockwise from twelve o'clock: across it, or along it if longitudinal.
void DrawArea::waveTransform(double period, double amplitude, double direction, double startAngle, bool longitudinal,
                             Color bgColor, Filter ft, double blur) {
  require(period > 0, "period is not positive");
  const Point along = heading(direction + 90), side{-along.y, along.x};
  const Point displacement = longitudinal ? along : side;
  transform(
      [=](Point p) {
        const double phase = dot(p, along) / period * 2 * std::numbers::pi + radians(startAngle);
        return p - displacement * (amplitude * std::sin(phase));
      },
      bgColor, {ft, blur});
}

}  // namespace vizire
