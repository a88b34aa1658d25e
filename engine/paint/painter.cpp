/*
 * Turns drawing calls into scene items, after looking colours up in the theme's palette. Plain
 * colours take a short route; the others pass through withPaint, which unfolds brushes until it
 * reaches paints and hands these to a callback. The callback is told which scene to draw into,
 * because a zoned colour fills a separate scene for each zone. Painters hold bare pointers to
 * scene and theme, so both must outlive them.
 */
#include "paint/painter.h"

#include "image/resample.h"
#include "paint/raster.h"

namespace vizire {
namespace {

// Special colours can refer to each other, and through the palette to themselves.
constexpr int brushesPerShape = 64;
// More symbols than this make a vector file that few readers can open.
constexpr std::size_t mostVectorStamps = 20'000;

// White or black, as transparent as gives this brightness to whatever lies beneath.
Rgba veil(double brightness) {
  // Brightness 2 gives white at alpha 127.5, which lifts black halfway to white; 0.5 gives black
  // at alpha 127.5, which halves what lies beneath. At exactly 1 the veil is fully transparent.
  return brightness > 1 ? opaqueWhite.withAlpha(toChannel(255 - 255 / brightness))
                        : opaqueBlack.withAlpha(toChannel(255 - 255 * brightness));
}

}  // namespace

// The budget is passed by reference, so nested brushes and both halves of a zoned colour draw on
// the same allowance. Once it is used up, the rest is left unpainted, which ends colours that lead
// back to themselves. `bounds` is a function because only metals and zones need the value, and a
// path with curves must be flattened to get it.
void Painter::withPaint(Scene& scene, Color color, const std::function<Rect()>& bounds, std::uint32_t dashCode,
                        int& budget, const Emit& emit) const {
  color = palette().resolved(color);
  if (color.isPlain()) return emit(scene, Rgba::of(color), dashCode);
  if (color.isMetal()) return emit(scene, metalPaint(Metal::decode(color), bounds()), dashCode);
  const Brush::Definition* brush = Brush::of(color);
  if (!brush || --budget < 0) return;
  if (const auto* paint = std::get_if<Paint>(brush)) emit(scene, *paint, dashCode);
  if (const auto* deferred = std::get_if<Brush::Deferred>(brush)) emit(scene, deferred->paint(), dashCode);
  // The innermost dash code wins, since it replaces the one handed in.
  if (const auto* dashed = std::get_if<Brush::Dashed>(brush))
    withPaint(scene, dashed->color, bounds, dashed->code, budget, emit);
  if (const auto* zoned = std::get_if<Brush::Zoned>(brush)) {
    const auto [below, above] = zoned->places();
    for (const auto& [place, zoneColor] : {std::pair(below, zoned->below), std::pair(above, zoned->above)}) {
      if (!place.overlaps(bounds())) continue;
      const auto zone = std::make_shared<Scene>();
      // The zone's content is drawn unclipped and the group around it does the clipping, so zones
      // nested in zones are cut by both rectangles.
      withPaint(*zone, zoneColor, bounds, dashCode, budget, emit);
      scene.add(item::Group{zone, {}, Path::rectangle(place)});
    }
  }
}

// The copy keeps the depth stack, so `at` called on it still leads out of the clip. The inner
// scene is attached only after `paint` has run, and not at all if nothing was drawn.
void Painter::clipped(Path clip, const std::function<void(Painter)>& paint) const {
  const auto inner = std::make_shared<Scene>();
  Painter painter = *this;
  painter.scene_ = inner.get();
  paint(painter);
  if (!inner->items().empty()) add(item::Group{inner, {}, std::move(clip)});
}

void Painter::fill(Path path, Paint paint, FillRule rule) const {
  if (!path.isEmpty() && !paint.isInvisible())
    add(item::Fill{std::move(path), std::move(paint), rule, theme_->antiAlias});
}

void Painter::fill(Path path, Color color, FillRule rule) const {
  if (const Color direct = palette().resolved(color); direct.isPlain())
    return fill(std::move(path), Paint(Rgba::of(direct)), rule);
  // The path is copied for each paint rather than moved, because a zoned colour can emit more than
  // once and `bounds` still reads it. Dash codes mean nothing to a fill and are dropped.
  int budget = brushesPerShape;
  withPaint(
      *scene_, color, [&] { return path.bounds(); }, 0, budget,
      [&](Scene& scene, const Paint& paint, std::uint32_t) { Painter(scene, *theme_).fill(path, paint, rule); });
}

void Painter::fill(const Rect& rect, Color color) const {
  if (!rect.isEmpty()) fill(Path::rectangle(rect), color);
}

// A plain colour is brightened stop by stop into a single gradient. Any other colour is painted as
// it is, and a gradient of white and black veils is laid over it.
void Painter::fillShaded(const Path& path, Color color, const Shades& shades,
                         const std::function<Paint(GradientStops)>& gradient) const {
  const Color direct = palette().resolved(color);
  if (palette().isInvisible(direct)) return;
  const auto shaded = [&](double brightness) {
    return direct.isPlain() ? brightened(Rgba::of(direct), brightness) : veil(brightness);
  };
  GradientStops stops;
  for (std::size_t i = 0; i < shades.size(); ++i) {
    // Between dark and bright lies the colour itself, not a grey.
    if (i > 0 && (shades[i - 1].brightness - 1) * (shades[i].brightness - 1) < 0) {
      // With brightness 1.5 at position 0 and 0.5 at position 1, the share is (1 - 1.5) / (0.5 -
      // 1.5) = 0.5, so the colour itself appears at 0.5. The divisor can't be zero, as the two
      // brightnesses lie on opposite sides of 1.
      const double share = (1 - shades[i - 1].brightness) / (shades[i].brightness - shades[i - 1].brightness);
      const double position = std::lerp(shades[i - 1].position, shades[i].position, share);
      // Two stops share the position because veils change from white to black there. The tiny
      // excess over 1 selects white with practically no alpha, so each side fades out in its own
      // tint.
      stops.push_back({position, shaded(shades[i - 1].brightness > 1 ? 1 + 1e-9 : 1)});
      stops.push_back({position, shaded(shades[i].brightness > 1 ? 1 + 1e-9 : 1)});
    }
    stops.push_back({shades[i].position, shaded(shades[i].brightness)});
  }
  if (!direct.isPlain()) fill(path, direct);
  fill(path, gradient(std::move(stops)));
}

void Painter::fillShaded(const Path& path, Color color, Point start, Point end, const Shades& shades) const {
  fillShaded(path, color, shades, [&](GradientStops stops) { return Gradient::linear(start, end, std::move(stops)); });
}

void Painter::fillShaded(const Path& path, Color color, Point center, Size radii, const Shades& shades) const {
  fillShaded(path, color, shades,
             [&](GradientStops stops) { return Gradient::radial(center, radii, std::move(stops)); });
}

void Painter::stroke(Path path, Color color, Pen pen) const {
  // Written as a negation so that a NaN width is turned away too.
  if (path.isEmpty() || !(pen.width > 0)) return;
  pen.width = std::min(pen.width, 1e5);
  if (const Color direct = palette().resolved(color); direct.isPlain()) {
    return add(item::Stroke{std::move(path), Rgba::of(direct), pen, theme_->antiAlias});
  }
  int budget = brushesPerShape;
  // A mere half of the width lies outside the path, so growing by all of it leaves room to spare
  // when zones are tested for overlap.
  withPaint(
      *scene_, color, [&] { return path.bounds().grown(pen.width); }, 0, budget,
      [&](Scene& scene, const Paint& paint, std::uint32_t dashCode) {
        scene.add(item::Stroke{path, paint, {pen.width, dashCode, pen.isRound}, theme_->antiAlias});
      });
}

void Painter::stroke(Path path, Color color, double width) const { stroke(std::move(path), color, Pen{width}); }
void Painter::strokeRound(Path path, Color color, double width) const {
  stroke(std::move(path), color, Pen{width, 0, true});
}

void Painter::shape(const Path& path, Color fillColor, Color edgeColor, double edgeWidth, FillRule rule) const {
  fill(path, fillColor, rule);
  stroke(path, orMain(edgeColor, fillColor), edgeWidth);
}

void Painter::line(Point a, Point b, Color color, double width) const {
  if (!(width > 0) || isGap(a) || isGap(b)) return;
  const Point first{std::floor(a.x), std::floor(a.y)}, last{std::floor(b.x), std::floor(b.y)};
  // The tolerance absorbs rounding in computed coordinates. A line whose ends coincide counts as
  // horizontal.
  const bool isHorizontal = std::abs(a.y - b.y) < 1e-6, isVertical = std::abs(a.x - b.x) < 1e-6;
  if (!isHorizontal && !isVertical) {
    // Half a unit is added at both ends along the line's direction. The length can't be zero here,
    // since at least one coordinate differs.
    const Point overshoot = (b - a) * (0.5 / length(b - a));
    return stroke(Path().moveTo(a - overshoot).lineTo(b + overshoot), color, width);
  }
  // Thickness 1 puts 0 pixels before the one that holds the point, while 2 and 3 put 1. A
  // horizontal line at y = 10.4 with width 3 therefore covers rows 9 to 11. Widths below 1 stay
  // unrounded, so thin lines don't vanish.
  const double thickness = width < 1 ? width : std::round(width), before = std::floor((thickness - 1) / 2 + 0.5);
  Rect rect = Rect::spanning(first, last).grown(Margins{0, 1, 0, 1});
  if (isHorizontal) {
    // Only the first point sets the row, so ends that differ by a rounding error across a pixel
    // border can't thicken the line.
    rect.top = first.y - std::max(before, 0.0), rect.bottom = rect.top + thickness;
  } else {
    rect.left = first.x - std::max(before, 0.0), rect.right = rect.left + thickness;
  }
  // A fill would lose the dashes of a dashed colour, so colours that aren't plain are stroked
  // along the middle of the same rectangle.
  if (palette().resolved(color).isPlain()) return fill(rect, color);
  stroke(Path()
             .moveTo(rect.point(isHorizontal ? Alignment::Left : Alignment::Top))
             .lineTo(rect.point(isHorizontal ? Alignment::Right : Alignment::Bottom)),
         color, thickness);
}

void Painter::text(item::Text text, Color color) const {
  const Color direct = palette().resolved(color);
  if (palette().isInvisible(direct) || !Rect{}.grown(1e9).contains(text.origin)) return;
  // The outline must be taken before the text is moved into the scene below.
  if (!direct.isPlain()) fill(text.outline(), direct);
  text.color = Rgba::of(direct);
  text.smoothing = theme_->smoothing;
  add(std::move(text));
}

void Painter::picture(const Picture& picture, Point corner, double opacity) const {
  const Rect place = Rect::at(rounded(corner), picture.size);
  if (picture && opacity > 0 && place.overlaps(Rect{}.grown(1e9)))
    add(item::Group{picture.scene, place.topLeft(), Path::rectangle(place), opacity});
}

void Painter::stamp(const Picture& picture, std::vector<Point> centers) const {
  // The same pixel is the middle of an odd size, and the one after the middle of an even size.
  const Point toCorner{std::floor(picture.size.width / 2), std::floor(picture.size.height / 2)};
  // Far centres go before the count is taken, so they can't tip the choice towards pixels.
  std::erase_if(centers, [](Point center) { return !Rect{}.grown(1e6).contains(center); });
  // For a picture 5 wide, a centre at 10.7 becomes 10 - 2 = 8, so it covers pixels 8 to 12.
  for (Point& center : centers) center = Point{std::floor(center.x), std::floor(center.y)} - toCorner;
  const bool asPixels = centers.size() > mostVectorStamps && !theme_->keepsAllShapes;
  if (picture && !centers.empty()) add(item::Stamps{picture, std::move(centers), asPixels});
}

// The painter has no depth stack, so `at` has no effect inside `paint`. The picture shares
// ownership of the scene, but a painter kept after the call does not.
Picture makePicture(Size size, const Theme& theme, const std::function<void(Painter)>& paint) {
  const auto scene = std::make_shared<Scene>();
  paint(Painter(*scene, theme));
  return {size, scene};
}

Picture scaled(const Picture& picture, Size size) {
  // Sizes are rounded to whole pixels and never fall below 1, so a request for 0 still yields a
  // bitmap.
  const int width = std::max(roundToInt(size.width), 1), height = std::max(roundToInt(size.height), 1);
  if (width == picture.size.width && height == picture.size.height) return picture;
  return Picture::of(std::make_shared<Bitmap>(resized(rasterize(picture), width, height)));
}

}  // namespace vizire
