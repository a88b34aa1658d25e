/*
 * Supplies the shaders behind gradient, pattern and metal paints. The makers first bring positions
 * and sizes into a range that the shading can divide by, and gradients too small for that become a
 * plain colour. Otherwise a paint carries one representative colour and a shader that answers for
 * single points. Gradients find their colour through colorAt, which relies on the stops put in
 * order by coveringWholeRange; sampled turns any shader into a bitmap.
 */
#include "paint/paint.h"

namespace vizire {
namespace {

GradientStops coveringWholeRange(GradientStops stops) {
  double reached = 0;
  // A position may not fall behind the one before it: 0.5 and then 0.2 become 0.5 and 0.5. With
  // the ends filled in below, the stops stand at 0, 0.5, 0.5 and 1.
  for (GradientStop& stop : stops)
    stop.position = reached = stop.position > reached ? std::min(stop.position, 1.0) : reached;
  // An empty list gets one stop of the default colour, so that front and back exist.
  if (stops.empty()) stops.push_back({0, {}});
  if (stops.front().position > 0) stops.insert(stops.begin(), {0, stops.front().color});
  if (stops.back().position < 1) stops.push_back({1, stops.back().color});
  return stops;
}

// Beyond this nothing is on the picture, and squares stay finite.
Point near(Point point) {
  const auto bring = [](double value) { return isGap(value) ? 0 : std::clamp(value, -1e9, 1e9); };
  return {bring(point.x), bring(point.y)};
}

// Wraps a function as a shader. It is called through a const method, so it cannot change its
// captures, and it is kept with the paint, so it must not refer to locals of its maker.
template <class Function>
Paint computed(Rgba representative, Function function) {
  struct Computed : Shader {
    explicit Computed(Function shade) : function(std::move(shade)) {}
    Rgba at(Point point) const override { return function(point); }
    Function function;
  };
  return {representative, std::make_shared<Computed>(std::move(function))};
}

// From -1 to 1, the same for the same numbers.
double noise(int a, int b) {
  std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^ static_cast<std::uint32_t>(b) * 0x85EBCA77u;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  // The top 16 bits, from 0 to 65535, are spread over -1 to 1. The unsigned products above are
  // meant to wrap.
  return ((bits ^ bits >> 13) * 0x297A2D39u >> 16) / 32767.5 - 1;
}

}  // namespace

Rgba colorAt(const GradientStops& stops, double position) {
  // Finds the first stop beyond the position. Where two stops share a position, the later one
  // therefore gives the colour there, and the two stops mixed below never coincide, so the divisor
  // is above 0. The list must not be empty.
  const auto after = std::upper_bound(stops.begin(), stops.end(), position,
                                      [](double value, const GradientStop& stop) { return value < stop.position; });
  if (after == stops.begin()) return after->color;
  const GradientStop& before = after[-1];
  if (after == stops.end()) return before.color;
  return mixed(before.color, after->color, (position - before.position) / (after->position - before.position));
}

Gradient::Gradient(Kind shape, Point start, Point span, GradientStops colorStops, bool repeating)
    : kind(shape), origin(start), extent(span), stops(coveringWholeRange(std::move(colorStops))), repeats(repeating) {}

Paint Gradient::linear(Point start, Point end, GradientStops stops, bool repeats) {
  const auto gradient =
      std::make_shared<Gradient>(Kind::Linear, near(start), near(end) - near(start), std::move(stops), repeats);
  // The shader divides by the squared length, so a gradient of almost no length becomes the plain
  // colour of its last stop.
  if (length(gradient->extent) < 1e-6) return gradient->stops.back().color;
  return {colorAt(gradient->stops, 0.5), gradient};
}

Paint Gradient::radial(Point center, Size radii, GradientStops stops, bool repeats) {
  const Point extent = near({std::abs(radii.width), std::abs(radii.height)});
  const auto gradient = std::make_shared<Gradient>(Kind::Radial, near(center), extent, std::move(stops), repeats);
  // The shader divides by both radii, so one tiny radius is enough to give up the gradient.
  if (std::min(extent.x, extent.y) < 1e-6) return gradient->stops.back().color;
  return {colorAt(gradient->stops, 0.5), gradient};
}

Rgba Gradient::at(Point point) const {
  const Point way = point - origin;
  // A linear position is the share of the way along the extent: with an extent of (100, 0), a
  // point 25 to the right and 40 down lies at 0.25. A radial one is 1 on the ellipse itself.
  const double position =
      kind == Kind::Linear ? dot(way, extent) / dot(extent, extent) : length({way.x / extent.x, way.y / extent.y});
  // When repeating, 1.25 and -0.75 both become 0.25; otherwise colorAt holds the end colours.
  return colorAt(stops, repeats ? position - std::floor(position) : position);
}

Paint angleGradient(Point center, double startAngle, double endAngle, double innerRadius, double outerRadius,
                    GradientStops stops) {
  stops = coveringWholeRange(std::move(stops));
  // Equal angles mean a full turn, not an empty slice, and a negative sweep runs the colours the
  // other way.
  const double sweep = endAngle == startAngle ? 360 : std::clamp(endAngle - startAngle, -360.0, 360.0);
  return computed(colorAt(stops, 0.5), [=](Point point) {
    const Point way = point - center;
    const double radius = length(way);
    // The rims are soft by a pixel, and so are the ends, where the colour holds on.
    const double cover = std::min({1.0, innerRadius > 0 ? radius - innerRadius + 1 : 1, outerRadius - radius + 1});
    // The turn is measured clockwise from twelve o'clock and from the middle of the sweep.
    // Rounding below keeps it within half a turn, so the jump lies opposite the middle. For a
    // sweep from 0 to 90 degrees, a point at 90 is 0.125 turns on and gets position 1.
    const double turns = (std::atan2(way.x, -way.y) / radians(360) - (startAngle + sweep / 2) / 360);
    const double position = 0.5 + (turns - std::round(turns)) * 360 / sweep;
    // The length of arc past the nearer end, in pixels, and negative within the sweep.
    const double beyondEnd = (std::abs(position - 0.5) - 0.5) * radians(std::abs(sweep)) * radius;
    const Rgba color = colorAt(stops, position);
    return color.withAlpha(toChannel(color.alpha * std::min(cover, 1 - beyondEnd)));
  });
}

Paint Pattern::of(std::shared_ptr<const Bitmap> tile, Point origin) {
  // Read before the tile is moved away; the tile needs at least one pixel.
  const Rgba first = tile->row(0)[0];
  return {first, std::make_shared<Pattern>(std::move(tile), rounded(near(origin)))};
}

Rgba Pattern::at(Point point) const {
  // The remainder of a negative number is negative, so the size is added and the remainder taken
  // again: -1 in a tile of 4 gives 3.
  const auto wrapped = [](double position, int size) { return (floorToInt(position) % size + size) % size; };
  return tile->row(wrapped(point.y - origin.y, tile->height()))[wrapped(point.x - origin.x, tile->width())];
}

Paint metalPaint(const Metal& metal, const Rect& bounds) {
  const Rgba base = Rgba::of(metal.base);
  const Point direction = heading(metal.angle);
  // Half the extent of the bounds along the direction, so that the sheen just spans them corner to
  // corner: 100 by 40 with direction (0.6, 0.8) gives 46.
  const Point reach =
      direction * ((std::abs(direction.x) * bounds.width() + std::abs(direction.y) * bounds.height()) / 2);
  Paint sheen = Gradient::linear(bounds.center() - reach, bounds.center() + reach,
                                 {{0, brightened(base, 0.9)},
                                  {0.375, brightened(base, 3.5)},
                                  {0.69, brightened(base, 1.5)},
                                  {1, brightened(base, 0.9)}});
  sheen.color = base;
  // Bounds of almost no size give a plain colour without a shader, which the streaks below would
  // need.
  if (metal.texture == 0 || !sheen.shader) return sheen;
  // Fine streaks along the sheen, each fading into the next.
  return computed(base, [sheen, direction, strength = metal.texture * 4.0](Point point) {
    const int streak = floorToInt(cross(direction, point));
    // Each streak is one pixel wide and changes its grain every 48 pixels. Its own noise shifts
    // where that happens, so that the changes do not line up across streaks.
    const double along = dot(direction, point) / 48 + noise(streak, -1), share = along - std::floor(along);
    const double grain =
        strength * std::lerp(noise(streak, floorToInt(along)), noise(streak, floorToInt(along) + 1), share);
    const Rgba color = sheen.shader->at(point);
    // All three channels get the same grain, which changes the lightness: a texture of 2 moves
    // each by up to 8.
    return Rgba{toChannel(color.blue + grain), toChannel(color.green + grain), toChannel(color.red + grain), 255};
  });
}

Bitmap sampled(const Shader& shader, const Rect& wholePixels) {
  Bitmap bitmap(roundToInt(wholePixels.width()), roundToInt(wholePixels.height()));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) bitmap.row(y)[x] = shader.at(wholePixels.topLeft() + pixelCenter(x, y));
  }
  return bitmap;
}

}  // namespace vizire
