/*
 * Makes dashed, gradient and pattern colours by handing a brush to Brush::add, which yields the
 * colour to use. Each maker passes a key of plain numbers and the paint itself. Gradients and
 * patterns have their colours flattened by the theme's palette on the way. Lists of stops go
 * through gradientStopsOf, whose checks run before Brush::add is entered.
 */
#include "paint/color_makers.h"

#include "core/limits.h"
#include "paint/raster.h"

namespace vizire {
namespace {

// The key that tells one such colour of an owner from another: its kind, then everything that it is made of.
std::vector<double> keyOf(Brush::Kind kind, std::initializer_list<double> numbers, const Series& more = {}) {
  // The numbers of fixed count come before the list of open length, so lists of different lengths
  // give keys of different lengths.
  std::vector<double> key{static_cast<double>(kind)};
  key.insert(key.end(), numbers);
  key.insert(key.end(), more.begin(), more.end());
  return key;
}

// A double holds any 32-bit value exactly, so colours that differ in one bit still differ in the
// key.
double bitsOf(Color color) { return color.bits; }

GradientStops twoStops(const Theme& theme, Color start, Color end) {
  return {{0, theme.palette.flat(start)}, {1, theme.palette.flat(end)}};
}

}  // namespace

GradientStops gradientStopsOf(const Theme& theme, const Series& list) {
  require(list.size() >= 2, "the gradient has no colour");
  GradientStops stops;
  // A position left over at the end has no colour and is ignored: five entries make two stops.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    require(!isGap(list[i]) && !isGap(list[i + 1]), "the gradient has a gap");
    // The way through a signed 64-bit number lets a negative colour wrap, so -16777216 becomes
    // 0xFF000000; turning a negative double straight into an unsigned number is undefined.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(list[i + 1]));
    stops.push_back({std::clamp(list[i] / 256, 0.0, 1.0), theme.palette.flat({bits})});
  }
  // colorAt searches by halving and needs ascending positions. The sort is stable so that two
  // stops at one position keep their order, which decides the colour on each side of a hard edge.
  std::stable_sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.position < b.position; });
  return stops;
}

Color dashedColor(Root& owner, Color color, std::uint32_t patternCode) {
  return Brush::add(owner, keyOf(Brush::dashed, {bitsOf(color), static_cast<double>(patternCode)}),
                    Brush::Dashed{color, patternCode});
}

Color linearGradientColor(Root& owner, const Theme& theme, Point start, Point end, Color startColor, Color endColor,
                          bool periodic) {
  return Brush::add(owner,
                    keyOf(Brush::linear, {start.x, start.y, end.x, end.y, double(periodic), bitsOf(startColor), 256.0,
                                          bitsOf(endColor)}),
                    Gradient::linear(start, end, twoStops(theme, startColor, endColor), periodic));
}

Color linearGradientColor(Root& owner, const Theme& theme, Point start, Point end, const Series& stops, bool periodic) {
  return Brush::add(owner, keyOf(Brush::linear, {start.x, start.y, end.x, end.y, double(periodic)}, stops),
                    Gradient::linear(start, end, gradientStopsOf(theme, stops), periodic));
}

Color radialGradientColor(Root& owner, const Theme& theme, Point center, Size radii, Color startColor, Color endColor,
                          bool periodic) {
  return Brush::add(owner,
                    keyOf(Brush::radial, {center.x, center.y, radii.width, radii.height, double(periodic),
                                          bitsOf(startColor), 256.0, bitsOf(endColor)}),
                    Gradient::radial(center, radii, twoStops(theme, startColor, endColor), periodic));
}

Color radialGradientColor(Root& owner, const Theme& theme, Point center, Size radii, const Series& stops,
                          bool periodic) {
  return Brush::add(owner,
                    keyOf(Brush::radial, {center.x, center.y, radii.width, radii.height, double(periodic)}, stops),
                    Gradient::radial(center, radii, gradientStopsOf(theme, stops), periodic));
}

Color angledGradientColor(Root& owner, const Theme& theme, const Series& stops, double angle, double scale,
                          Point start) {
  // With a scale of 0 both ends would meet and leave the gradient no direction.
  require(scale > 0, "scale1 is not positive");
  // One unit of the list spans `scale` pixels: at 0.5 the whole list takes 128.
  const Point end = start + heading(angle) * (256 * scale);
  return linearGradientColor(owner, theme, start, end, stops, false);
}

Color patternColor(Root& owner, const Theme& theme, const Colors& colors, int height, Point origin) {
  // The height is tested first because a remainder by zero is undefined. An empty list would pass
  // the division test, so it is refused separately.
  require(height > 0 && colors.size() % height == 0 && !colors.empty(), "h does not divide the number of colours");
  const int width = static_cast<int>(colors.size()) / height;
  require(width <= limits::pixelsPerSide && height <= limits::pixelsPerSide, "the pattern is too large");
  const auto tile = std::make_shared<Bitmap>(width, height);
  for (std::size_t i = 0; i < colors.size(); ++i) tile->pixels()[i] = theme.palette.flat(colors[i]);
  Series key;
  for (const Color color : colors) key.push_back(color.bits);
  // The height is part of the key because the same six colours can make a tile of 2 by 3 or of 3
  // by 2.
  return Brush::add(owner, keyOf(Brush::pattern, {origin.x, origin.y, double(height)}, key), Pattern::of(tile, origin));
}

Color patternColor(Root& owner, const Theme& theme, const std::string& image, Point origin) {
  const auto tile = std::make_shared<Bitmap>(rasterize(theme.loadPicture(image)));
  Series name(image.begin(), image.end());
  // The other overload puts a positive height in this place, so -1 keeps a file name from matching
  // a list of colours.
  return Brush::add(owner, keyOf(Brush::pattern, {origin.x, origin.y, -1}, name), Pattern::of(tile, origin));
}

}  // namespace vizire
