// What a shape is filled with, once palette entries and special colours have been looked up.
#pragma once

#include <memory>

#include "image/bitmap.h"
#include "paint/codes.h"

namespace vizire {

// A colour that depends on the place.
class Shader {
 public:
  virtual ~Shader() = default;
  virtual Rgba at(Point point) const = 0;
};

struct Paint {
  Paint(Rgba solid = {}) : color(solid) {}
  Paint(Rgba representative, std::shared_ptr<const Shader> source) : color(representative), shader(std::move(source)) {}
  bool isInvisible() const { return !shader && color.alpha == 0; }

  Rgba color;  // with a shader, the one colour that stands for it
  std::shared_ptr<const Shader> shader;
};

struct GradientStop {
  double position;  // from 0 to 1, never less than the one before; two alike make a hard edge
  Rgba color;
};
using GradientStops = std::vector<GradientStop>;

Rgba colorAt(const GradientStops& stops, double position);

class Gradient : public Shader {
 public:
  enum class Kind { Linear, Radial };

  static Paint linear(Point start, Point end, GradientStops stops, bool repeats = false);
  static Paint radial(Point center, Size radii, GradientStops stops, bool repeats = false);

  Gradient(Kind shape, Point start, Point span, GradientStops colorStops, bool repeating);
  Rgba at(Point point) const override;

  const Kind kind;
  const Point origin, extent;  // the start and the way to the end, or the centre and the radii
  const GradientStops stops;   // the first at 0, the last at 1
  const bool repeats;
};

// Turns with the angle, clockwise from twelve o'clock, between two angles and two radii; elsewhere transparent.
Paint angleGradient(Point center, double startAngle, double endAngle, double innerRadius, double outerRadius,
                    GradientStops stops);

class Pattern : public Shader {
 public:
  static Paint of(std::shared_ptr<const Bitmap> tile, Point origin);

  Pattern(std::shared_ptr<const Bitmap> tileBitmap, Point tileOrigin)
      : tile(std::move(tileBitmap)), origin(tileOrigin) {}
  Rgba at(Point point) const override;

  const std::shared_ptr<const Bitmap> tile;
  const Point origin;
};

// The sheen stretches across the bounds.
Paint metalPaint(const Metal& metal, const Rect& bounds);

// The pixels of a shader, for formats that cannot describe it.
Bitmap sampled(const Shader& shader, const Rect& wholePixels);

}  // namespace vizire
