/*
 * Shows groups of points in space as symbols, with their legend and hot spots. placed() is the
 * shared path: it drops points that cannot be shown, projects the rest and sorts them farthest
 * first. paintData() draws in that order so that nearer symbols cover farther ones, and
 * forEachHotSpot() goes through it backwards. Both drawing and legend take their colours from
 * fillOf(). A placed point refers to its group by pointer, so the groups must stay put while the
 * list is used.
 */
#include "threed/scatter_chart.h"

#include "core/limits.h"

namespace vizire {

void ThreeDScatterGroup::setDataSymbol(Argument shape, SymbolSize symbolSize, std::optional<Color> fillColor,
                                       std::optional<Color> edgeColor, Length lineWidth) {
  // When the shape is not taken up, the size and colours stay as they were.
  if (!symbol.setShapeOrFile(shape, {symbolSize.width, symbolSize.height}, lineWidth, *theme)) return;
  size = symbolSize, fill = fillColor, edge = edgeColor;
}

// Only the picture changes; size and colours from earlier calls remain.
void ThreeDScatterGroup::setDataSymbol2(std::string file) { symbol.setImage(theme->loadPicture(file)); }

void ThreeDScatterGroup::setDataSymbol3(const DrawArea& surface) { symbol.setImage(surface.picture()); }

void ThreeDScatterGroup::setDataSymbol4(Series corners, SymbolSize symbolSize, std::optional<Color> fillColor,
                                        std::optional<Color> edgeColor) {
  symbol.setPolygon(corners);
  size = symbolSize, fill = fillColor, edge = edgeColor;
}

void ThreeDScatterGroup::setLegendIcon(Length width, OrAuto<Length> height, std::optional<Color> color) {
  // Without a height the icon is square: a width of 20 gives 20 by 20. A missing colour is kept as
  // such and becomes the group's fill in the legend.
  legendIcon = std::pair(Size{width, height.value_or(width)}, color);
}

std::unique_ptr<ThreeDScatterChart> ThreeDScatterChart::create(Length width, Length height, Color bgColor,
                                                               Color edgeColor, Effect raisedEffect) {
  return std::make_unique<ThreeDScatterChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

ThreeDScatterGroup& ThreeDScatterChart::addScatterGroup(Argument xData, Argument yData, Argument zData,
                                                        std::string name, ShapeCode symbol, SymbolSize symbolSize,
                                                        std::optional<Color> fillColor,
                                                        std::optional<Color> edgeColor) {
  require(groups_.size() < static_cast<std::size_t>(limits::tableCells), "there are too many groups");
  ThreeDScatterGroup& group = groups_.emplace_back(valuesOf(0, xData, false), valuesOf(1, yData, false),
                                                   valuesOf(2, zData, false), std::move(name));
  // The group's setters reach shapes and pictures through this pointer, so it must be set before
  // the group is handed out.
  group.theme = &theme_;
  group.symbol.shape = symbol, group.size = symbolSize, group.fill = fillColor, group.edge = edgeColor;
  return group;
}

ThreeDChart::Ranges ThreeDScatterChart::dataRanges() const {
  Ranges ranges;
  for (const ThreeDScatterGroup& group : groups_) {
    // Series of unequal length are read up to the shortest, here as in placed().
    const std::size_t count = std::min({group.x.size(), group.y.size(), group.z.size()});
    for (std::size_t i = 0; i < count; ++i) {
      // A point with one gap adds nothing to any range, so the axes do not stretch for a point
      // that is never drawn.
      if (isGap(group.x[i]) || isGap(group.y[i]) || isGap(group.z[i])) continue;
      ranges.x.include(group.x[i]), ranges.y.include(group.y[i]), ranges.z.include(group.z[i]);
    }
  }
  return ranges;
}

// An automatic colour is the group's, or that of z on the colour axis once the chart shows one.
Color ThreeDScatterChart::fillOf(const ThreeDScatterGroup& group, std::size_t set,
                                 std::optional<std::size_t> item) const {
  if (group.fill) return *group.fill;
  if (showsColorAxis()) {
    const Range range = colors().range();
    // The legend asks without an item and gets the colour at the middle of the axis: for a range
    // of 0 to 50, that of 25.
    const double z = item ? group.z[*item] : (range.low + range.high) / 2;
    return colors().colorOf(z).color();
  }
  // Follows the group's position in the chart: the first group takes entry 8, the third entry 10.
  return theme_.palette.entry(8 + static_cast<int>(set));
}

std::vector<ThreeDScatterChart::Placed> ThreeDScatterChart::placed() const {
  std::vector<Placed> points;
  for (std::size_t s = 0; s < groups_.size(); ++s) {
    const ThreeDScatterGroup& group = groups_[s];
    const std::size_t count = std::min({group.x.size(), group.y.size(), group.z.size()});
    for (std::size_t i = 0; i < count; ++i) {
      if (isGap(group.x[i]) || isGap(group.y[i]) || isGap(group.z[i])) continue;
      // A logarithmic scale has no place for 0 and below.
      const double values[] = {group.x[i], group.y[i], group.z[i]};
      bool isShown = true;
      // Each coordinate is tested against its own axis, so 0 on a linear x is kept even when z is
      // logarithmic.
      for (int a = 0; a < 3; ++a) isShown = isShown && (values[a] > 0 || !axisOf(a).isLogarithmic());
      if (!isShown) continue;
      const Vec3 world = worldOf(group.x[i], group.y[i], group.z[i]);
      // Outside the scales that the client set.
      const Vec3 half = box() * 0.5;
      // The box is centred on the origin, so half its size bounds each side: in a box 200 wide,
      // 100 is kept and 101 is not. The tolerance keeps points on a wall despite rounding.
      if (std::abs(world.x) > half.x + 1e-6 || std::abs(world.y) > half.y + 1e-6 || std::abs(world.z) > half.z + 1e-6)
        continue;
      // The offset is added in pixels after projection, so it moves the symbol on the screen
      // without changing its depth.
      points.push_back({&group, s, i, view().project(world) + group.offset, view().depthOf(world), world});
    }
  }
  // Points of equal depth keep the order of their groups and items, so the picture does not depend
  // on how the sort treats ties.
  std::stable_sort(points.begin(), points.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  return points;
}

void ThreeDScatterChart::paintData(DepthStack& stack) const {
  const Painter painter(stack, dataDepth, theme_);
  for (const Placed& point : placed()) {
    const ThreeDScatterGroup& group = *point.group;
    if (group.dropLine) {
      // The foot is the same x and y at the floor, moved by the same offset so that the line still
      // meets its symbol. The line is drawn before the symbol that ends it.
      const Point foot = view().project({point.world.x, point.world.y, floorZ()}) + group.offset;
      painter.line(foot, point.at, group.dropLine->first, group.dropLine->second);
    }
    const Color fill = fillOf(group, point.set, point.item);
    const Color edge = group.edge.value_or(painter.palette().brightened(fill, 0.7));
    const Size size{group.size.width, group.size.height};
    group.symbol.paint(painter, point.at, size, fill, edge);
  }
}

std::vector<LegendEntry> ThreeDScatterChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  for (std::size_t s = 0; s < groups_.size(); ++s) {
    const ThreeDScatterGroup& group = groups_[s];
    // Skipped groups still count in s, so the legend's automatic colours match those of the drawn
    // symbols.
    if (group.name.empty()) continue;
    const Color fill = fillOf(group, s, std::nullopt);
    LegendEntry entry{group.name, fill};
    if (group.legendIcon) {
      // An icon set by the client takes the place of the symbol key, with its own size.
      entry.color = group.legendIcon->second.value_or(fill);
      entry.keySize = group.legendIcon->first;
    } else {
      addSymbolKey(entry, group.symbol, {group.size.width, group.size.height}, fill,
                   group.edge.value_or(theme_.palette.brightened(fill, 0.7)), theme_, true);
    }
    entry.fields = fieldsOf({{"dataSetName", Field(group.name)}, {"label", Field(group.name)}});
    entries.push_back(std::move(entry));
  }
  return entries;
}

void ThreeDScatterChart::forEachHotSpot(const SpotVisitor& visit) const {
  // placed() reads the scales, the box and the view, so the layout has to come first.
  layOut();
  std::vector<Placed> points = placed();
  // The nearest first, as the visitor sees them.
  std::reverse(points.begin(), points.end());
  for (const Placed& point : points) {
    const ThreeDScatterGroup& group = *point.group;
    Fields fields =
        fieldsOf({{"x", Field(group.x[point.item])},
                  {"y", Field(group.y[point.item])},
                  {"z", Field(group.z[point.item])},
                  {"dataSet", Field(point.set)},
                  {"dataSetName", Field(group.name)},
                  {"dataItem", Field(point.item)}},
                 [this, item = point.item](std::string_view name) { return extraFields().find(name, item); });
    // The function in the fields holds its own copy of the item but also a pointer to this chart,
    // so the fields must not be used after the chart is gone.
    visit(pointHotSpot(rounded(point.at), group.symbol.drawnSize({group.size.width, group.size.height}), std::nullopt,
                       std::move(fields), "x={x}&y={y}&z={z}&dataSet={dataSet}&dataItem={dataItem}"));
  }
  // The remaining spots of the chart come after the points, so a visitor meets the data first.
  Chart::forEachHotSpot(visit);
}

}  // namespace vizire
