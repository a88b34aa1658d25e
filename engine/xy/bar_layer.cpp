/*
 * Sizes the bars of each category and draws them. The setters check and store gaps, widths, shapes
 * and overlap; the geometry is worked out afresh whenever painting or a hot spot asks for it.
 * slotCount() says how many bars share a category, sideOffset() and subBarWidth() derive place and
 * width from it by one slot formula, and barRect() turns both into whole pixels. paintMarks() and
 * eachHotSpot() go through the same helpers, so that a hot spot lies where its bar is drawn. In
 * painting, a polygon goes before a symbol and a symbol before a plain box.
 */
#include "xy/bar_layer.h"

#include "paint/box_style.h"
#include "paint/symbol.h"
#include "scale/ticks.h"
#include "xy/axis.h"

namespace vizire {

// Gaps are shares of the room, so 1 or more would leave no bar and is refused. Negative gaps count
// as 0; bars that cover one another are the business of setOverlapRatio().
void BarLayer::setBarGap(double barGap, double subBarGap) {
  require(barGap < 1 && subBarGap < 1, "a gap is not less than the whole");
  barGap_ = barGap == -1.7e-100 ? 0 : std::max(barGap, 0.0);
  subBarGap_ = std::max(subBarGap, 0.0);
  // Drops the category width that an earlier setBarWidth() fixed.
  barWidth_.reset();
}

void BarLayer::setBarWidth(double barWidth, OrAuto<double> subBarWidth) {
  require(barWidth > 0, "barWidth is not positive");
  barWidth_ = barWidth;
  subBarWidth_ = subBarWidth;
}

void BarLayer::setBarShape(ShapeCode shape, int dataGroup, int dataItem) {
  // With both indices negative the shape becomes the default of the layer, kept apart from the
  // map; paintMarks() falls back on it after looking for the item and then for the whole data set.
  if (dataGroup < 0 && dataItem < 0) {
    barShape_ = shape;
  } else {
    itemShapes_[{dataGroup, dataItem}] = shape;
  }
}

void BarLayer::setBarShape2(Series polygon, int dataGroup, int dataItem) {
  // Coordinates come in pairs, x first, so the count must be even, and three points are the least
  // that enclose an area.
  require(polygon.size() >= 6 && polygon.size() % 2 == 0, "shape needs x and y of at least three points");
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
    require(!isGap(polygon[i]) && !isGap(polygon[i + 1]), "shape has a gap");
    points.push_back({polygon[i], polygon[i + 1]});
  }
  // Unlike the shape codes, a polygon for the whole layer stays in the map, under the key (-1,
  // -1), where paintMarks() looks last. A second call with the same key replaces the first.
  itemPolygons_[{dataGroup, dataItem}] = std::move(points);
}

void BarLayer::setOverlapRatio(double overlapRatio, bool firstOnTop) {
  // Below 1, the bars keep a step between them; a negative ratio spreads them apart. Within these
  // bounds the divisor count - (count - 1) * overlap_ stays positive for any count of at least
  // one.
  require(overlapRatio > -1 && overlapRatio < 1, "overlapRatio is not between -1 and 1");
  overlap_ = overlapRatio, isFirstOnTop_ = firstOnTop;
}

// A bar from its base to its value, about the middle of its category, in whole pixels.
Rect BarLayer::barRect(double center, double width, double base, double value) const {
  // Both edges are rounded, not the width, so that touching bars share an edge: width 5 about 10.3
  // gives 8 to 13, and about 15.3 gives 13 to 18. Across, a bar is at least one pixel; along its
  // value it may come out empty, which paintMarks() handles.
  const double low = std::round(center - width / 2), high = std::max(std::round(center + width / 2), low + 1);
  const double a = std::round(base), b = std::round(value);
  return swapsXY() ? Rect{std::min(a, b), low, std::max(a, b), high} : Rect{low, std::min(a, b), high, std::max(a, b)};
}

// Where the bar of a data set stands in its category, beside the others.
double BarLayer::sideOffset(const Axis& x, std::size_t dataSet) const {
  const double count = slotCount();
  if (count < 2) return 0;
  // The slots, overlaps counted once, fill the category width exactly. For three bars in 100
  // pixels with an overlap of 0.5, the slot is 100 / (3 - 1) = 50 and the step 25, so the offsets
  // are -25, 0 and 25 and the bars reach from -50 to 50.
  const double slot = barWidth(x) / (count - (count - 1) * overlap_);
  return (slotOf(dataSet) - (count - 1) / 2) * slot * (1 - overlap_);
}

// Bars side by side in a category: one for each data set, or for each stacked group.
double BarLayer::slotCount() const {
  if (combine_ == DataCombine::Side) return std::max<double>(static_cast<double>(dataSets_.size()), 1);
  // Data sets drawn over one another share a single slot, as do those of a lone stack.
  return stacks() ? static_cast<double>(groupNames_.size()) : 1;
}

double BarLayer::slotOf(std::size_t dataSet) const {
  // Outside side-by-side mode the group number picks the slot; it matters just for several stacked
  // groups, as sideOffset() returns before this with fewer than two slots.
  return combine_ == DataCombine::Side ? static_cast<double>(dataSet) : dataSets_[dataSet].group;
}

// The width of one bar: its share of the category, less the gap between bars, or the width given.
double BarLayer::subBarWidth(const Axis& x) const {
  const double count = slotCount();
  if (count < 2) return barWidth(x);
  // Must stay the same formula as in sideOffset(), or the bars no longer fit their steps.
  const double slot = barWidth(x) / (count - (count - 1) * overlap_);
  // A fixed width is cut to the slot, so that it can't cause more overlap than was asked for.
  if (subBarWidth_) return std::min(*subBarWidth_, slot);
  // A positive overlap cancels the gap. Without overlap, three bars in 90 pixels with a gap of 0.2
  // have slots of 30 and are 24 wide.
  return std::max(1.0, slot * (1 - (overlap_ > 0 ? 0 : subBarGap_)));
}

Range BarLayer::xReach() const {
  Range range = xRange();
  // Without x values the points have no steps to measure, and an empty range has nothing to widen.
  if (!hasXData() || range.isEmpty()) return range;
  Series xs;
  for (std::size_t i = 0, count = pointCount(); i < count; ++i) xs.push_back(xOf(i));
  // Including the wider range can extend the reach but never shrink it.
  range.include(boxedRange(xs));
  return range;
}

bool BarLayer::thinsPoints() const {
  // A Square for the whole layer still counts as plain, because paintMarks() draws it as an
  // ordinary box. One shape or polygon for an item is enough to stop thinning for the layer.
  return !hasDepth() && effect_.isNone() && itemShapes_.empty() && itemPolygons_.empty() &&
         (!barShape_ || barShape_->kind == ShapeCode::Square) && isDense();
}

void BarLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled()) return;
  const auto points = place(x, y);
  const double subWidth = subBarWidth(x);
  const SharedText query = ownMap_.query(pointQuery);
  for (std::size_t s = 0; s < points.size(); ++s) {
    for (const PlacedPoint& point : points[s]) {
      // The index s is the data set number that sideOffset() needs. Any change to the rectangle in
      // paintMarks() has to be made here too.
      const Rect bar = barRect(point.category + sideOffset(x, s), subWidth, point.basePixel, point.valuePixel);
      visit(HotSpot::rectangle(pointableRect(bar), fieldsOf(x, point), query));
    }
  }
}

void BarLayer::paintMarks(Painter painter, const Axis& x, const Axis&,
                          const std::vector<std::vector<PlacedPoint>>& points) const {
  const double subWidth = subBarWidth(x);
  // Later bars cover earlier ones, so this order decides which is in front where they overlap or
  // have depth. The index still names the data set, whatever its turn.
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    // A line width is the width of the bars' edges.
    const double edgeWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
    for (const PlacedPoint& point : points[s]) {
      const double center = point.category + sideOffset(x, s);
      Rect bar = barRect(center, subWidth, point.basePixel, point.valuePixel);
      // A small value can round to the same pixel as its base; it gets one pixel so that it stays
      // visible, while a value of exactly zero stays flat.
      if (bar.height() < 1 && point.value != 0) bar.top = bar.bottom - 1;
      if (bar.width() < 1 && point.value != 0) bar.right = bar.left + 1;
      // The depth faces come before the front, which is then painted over them.
      if (depthX_ > 0 || depthY_ > 0) {
        const Point shift{depthX_, -depthY_};
        // The faces in depth take the shadow colour where the data set has one.
        const Color shade = set.shadowColor.value_or(set.color);
        const Color side = painter.palette().brightened(shade, set.shadowColor ? 1 : 0.75),
                    top = painter.palette().brightened(shade, set.shadowColor ? 1.1 : 1.15);
        paintDepthFaces(painter, bar, shift, side, top, set.shadowEdgeColor.value_or(edge));
      }
      const bool rises = point.value >= 0;
      const auto shaped = itemShapes_.find({static_cast<int>(s), static_cast<int>(point.item)});
      const auto forSet = itemShapes_.find({static_cast<int>(s), -1});
      // The most specific choice wins: the item, then its data set, then the layer.
      const std::optional<ShapeCode> shape = shaped != itemShapes_.end()   ? shaped->second
                                             : forSet != itemShapes_.end() ? forSet->second
                                                                           : barShape_;
      const auto polygon = [&]() -> const std::vector<Point>* {
        for (const std::pair<int, int>& key : {std::pair(static_cast<int>(s), static_cast<int>(point.item)),
                                               std::pair(static_cast<int>(s), -1), std::pair(-1, -1)}) {
          if (const auto found = itemPolygons_.find(key); found != itemPolygons_.end()) return &found->second;
        }
        return nullptr;
      }();
      if (polygon) {
        // Unit y runs up from the base, whichever way the bar grows.
        const bool swapped = swapsXY();
        std::vector<Point> corners;
        for (const Point& unit : *polygon) {
          // For a bar below its base, y is turned round: unit y 0 becomes 1, which is the top
          // edge, where the base of such a bar lies.
          const double along = rises ? unit.y : 1 - unit.y;
          corners.push_back(swapped ? Point{bar.left + along * bar.width(), bar.top + unit.x * bar.height()}
                                    : Point{bar.left + unit.x * bar.width(), bar.bottom - along * bar.height()});
        }
        painter.shape(Path::polygon(corners), set.color, edge, edgeWidth);
        continue;
      }
      if (shape && shape->kind != ShapeCode::Square) {
        // The symbol is stretched to the bar's size and, unlike a polygon, not turned round for
        // negative values.
        painter.shape(symbolPath(*shape, bar.center(), bar.size()), set.color, edge, edgeWidth);
        continue;
      }
      // Effect and rounded corners reach plain boxes alone, as both other branches have moved on
      // by now. The side passed along is the one where the value ends, not the base.
      BoxStyle style{set.color, edge, effect_, barCorners_, edgeWidth};
      paintBox(painter, bar, style,
               swapsXY() ? (rises ? Alignment::Right : Alignment::Left) : (rises ? Alignment::Top : Alignment::Bottom));
    }
  }
}

}  // namespace vizire
