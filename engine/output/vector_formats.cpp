/*
 * Gives the SVG and PDF writers the shown size, stamps merged into one bitmap and paths kept to
 * moderate coordinates; the functions share no state and need no order of calls.
 */
#include "output/vector_formats.h"

#include "paint/raster.h"

namespace vizire {

// A given side is taken as it is, and width sets the scale if both are given: 400 x 200 with width
// 600 has scale 1.5 and height 300.
Size VectorOptions::shownSize(Size own) const {
  const double scale = width ? *width / own.width : height ? *height / own.height : 1;
  return {width.value_or(own.width * scale), height.value_or(own.height * scale)};
}

std::optional<item::Image> stampsAsImage(const item::Stamps& stamps, const Rect& visible) {
  Rect bounds = Rect::none();
  for (const Point corner : stamps.corners) bounds.include(Rect::at(corner, stamps.picture.size));
  // With whole pixels the bitmap matches the bounds one to one.
  bounds = wholePixels(bounds.intersection(visible));
  if (bounds.isEmpty()) return std::nullopt;
  const auto bitmap = std::make_shared<Bitmap>(roundToInt(bounds.width()), roundToInt(bounds.height()));
  const Scene::Item item = stamps;
  rasterize({&item, 1}, *bitmap, -bounds.topLeft());
  return item::Image{bitmap, bounds};
}

Path withinReach(const Path& path, const Rect& visible) {
  const Rect reach = visible.grown(10'000);
  if (std::all_of(path.points().begin(), path.points().end(), [&](Point p) { return reach.contains(p); })) return path;
  const auto pressed = [&](Point p) {
    return Point{std::clamp(p.x, reach.left, reach.right), std::clamp(p.y, reach.top, reach.bottom)};
  };
  Path near;
  path.flatten([&](std::span<const Point> points, bool isClosed) {
    near.moveTo(pressed(points[0]));
    // A closed outline has one more line, from the last point back to the first, hence the modulo.
    for (std::size_t i = 0; i + 1 < points.size() + isClosed; ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      // Cut wherever the line crosses a side or its extension; what lies outside then runs along the sides.
      Series cuts = {1};
      // A line parallel to a side divides by zero here; the infinity or NaN fails the test below
      // and adds no cut.
      for (const double share : {(reach.left - a.x) / (b.x - a.x), (reach.right - a.x) / (b.x - a.x),
                                 (reach.top - a.y) / (b.y - a.y), (reach.bottom - a.y) / (b.y - a.y)}) {
        if (share > 0 && share < 1) cuts.push_back(share);
      }
      std::sort(cuts.begin(), cuts.end());
      for (const double share : cuts) near.lineTo(pressed(between(a, b, share)));
    }
    if (isClosed) near.close();
  });
  return near;
}

}  // namespace vizire
