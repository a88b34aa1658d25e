/*
 * Lays out and paints one box per data item, leaving what is drawn in it to a derived layer. The
 * data sets are first reduced by columns to one placed point per item, and labels and hot spots
 * work from those points. A point's category pixel then becomes whole pixels across the x axis in
 * columnOf. The box and line helpers swap coordinates when the chart is swapped, so callers think
 * only in terms of category and value.
 */
#include "xylayers/box_layer.h"

#include "paint/box_style.h"
#include "scale/ticks.h"

#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

void BoxLayer::setDataGap(double spacing) {
  require(spacing < 1, "gap is not less than the whole");
  barGap_ = std::max(spacing, 0.0);
  // A width set earlier would override the gap, so it is dropped and the later of the two calls
  // decides.
  barWidth_.reset();
}

void BoxLayer::setDataWidth(double width) {
  require(width > 0, "width is not positive");
  barWidth_ = width;
}

double BoxLayer::pixelOf(const Axis& y, double value) { return std::round(y.pixelOf(value)); }

BoxLayer::Column BoxLayer::columnOf(const Axis& x, double category) const {
  // Aligned with a layer of bars, a box is no wider than the bar it stands over.
  const std::optional<double> bar = alignedWidth(x);
  // An even width loses one pixel so that a single middle pixel exists; the least width, 1, is
  // already odd. A width of 10 at category 50.6 becomes 9, with middle 50, low 46 and high 55, one
  // past the last pixel.
  double width = std::max(1.0, std::round(bar ? std::min(barWidth(x), *bar) : barWidth(x)));
  if (std::fmod(width, 2) == 0) --width;
  const double middle = std::floor(category), half = (width - 1) / 2;
  return {middle, middle - half, middle + half + 1};
}

Range BoxLayer::xReach() const {
  Range range = xRange();
  if (!hasXData() || range.isEmpty()) return range;
  Series xs;
  for (std::size_t i = 0, count = pointCount(); i < count; ++i) xs.push_back(xOf(i));
  range.include(boxedRange(xs));
  return range;
}

Rect BoxLayer::boxOf(const Column& column, double a, double b) const {
  // The added 1 takes in the far pixel: 30 and 20, in either order, span 20 to 31, and equal
  // pixels still give a box one pixel thick.
  const double low = std::min(a, b), high = std::max(a, b) + 1;
  return swapsXY() ? Rect{low, column.low, high, column.high} : Rect{column.low, low, column.high, high};
}

void BoxLayer::lineAlong(Painter painter, const Column& column, double a, double b, Color color, double width) const {
  const bool swapped = swapsXY();
  painter.line(swapped ? Point{a, column.middle} : Point{column.middle, a},
               swapped ? Point{b, column.middle} : Point{column.middle, b}, color, width);
}

void BoxLayer::lineAcross(Painter painter, double from, double to, double at, Color color, double width) const {
  const bool swapped = swapsXY();
  painter.line(swapped ? Point{at, from} : Point{from, at}, swapped ? Point{at, to} : Point{to, at}, color, width);
}

void BoxLayer::paintBody(Painter painter, const Rect& box, Color fill, Color edge) const {
  if (depthX_ > 0 || depthY_ > 0) {
    // Pixel rows grow downwards, so the negative y puts the back of the box up and to the right.
    const Point shift{depthX_, -depthY_};
    paintDepthFaces(painter, box, shift, painter.palette().brightened(fill, 0.75),
                    painter.palette().brightened(fill, 1.15), edge);
  }
  paintBox(painter, box, {fill, edge, effect_, barCorners_});
}

std::vector<PlacedPoint> BoxLayer::columns(const Axis& x, const Axis& y) const {
  std::vector<PlacedPoint> points;
  const bool swapped = swapsXY();
  // Larger values lie at smaller pixels on an upright axis that runs the usual way.
  const bool valuesFall = y.pixelOf(y.range().high) < y.pixelOf(y.range().low);
  const double aligned = alignedOffset(x);
  for (std::size_t item = 0, count = pointCount(); item < count; ++item) {
    const double xValue = xOf(item);
    Range extent;
    for (std::size_t set = 0; set < extentSets(); ++set) extent.include(valueOf(set, item));
    // Skipped items leave no placeholder, so a position in the result may differ from the item
    // number; look values up by the point's own item.
    if (isGap(xValue) || extent.isEmpty()) continue;
    const double category = x.pixelOf(xValue) + aligned;
    const double top = y.pixelOf(extent.high), bottom = y.pixelOf(extent.low);
    // With the high value at pixel 120 and the low at 300, valuePixel is 120 and basePixel 300; on
    // an axis running the other way, the larger pixel is the value end.
    const double valuePixel = valuesFall ? std::min(top, bottom) : std::max(top, bottom);
    const double basePixel = valuesFall ? std::max(top, bottom) : std::min(top, bottom);
    points.push_back({0, item, xValue, extent.high, extent.low, extent.high,
                      swapped ? Point{valuePixel, category} : Point{category, valuePixel}, category, valuePixel,
                      basePixel});
  }
  return points;
}

void BoxLayer::paint(DepthStack& stack, int scene, const Axis& x, const Axis& y, const Rect& plotArea,
                     const Theme& theme) const {
  const Painter painter(stack, scene, theme);
  // Only the marks are clipped; the labels use the outer painter and may reach past the plot area.
  painter.clipped(Path::rectangle(plotArea.grown(0.5)), [&](Painter inside) { paintMarks(inside, x, y, {}); });
  // Labels stand over the top of each point's box and lines, with the fields of all its values.
  paintLabels(painter, x, y, {columns(x, y)});
}

void BoxLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled()) return;
  const SharedText query = ownMap_.query(defaultQuery());
  for (const PlacedPoint& point : columns(x, y)) {
    const Column column = columnOf(x, point.category);
    // Rounded as pixelOf rounds, so the spot lines up with the drawn marks. It covers the point's
    // whole extent, not just the body of the box.
    const Rect box = boxOf(column, std::round(point.valuePixel), std::round(point.basePixel));
    visit(HotSpot::rectangle(pointableRect(box), fieldsOf(x, point), query));
  }
}

}  // namespace vizire
