// What every layer of an XY chart draws alike: the faces and bands of depth, the symbols at its points and their
// labels, over the marks that its kind paints.
#include "xy/layer.h"

#include "core/recycled.h"
#include "paint/symbol.h"
#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {
namespace {

// Beyond this many points, a data set's symbols are stamped from one picture.
constexpr std::size_t stampedSymbols = 256;

}  // namespace

void Layer::paintDepthFaces(Painter painter, const Rect& box, Point shift, Color side, Color top, Color edge) {
  painter.shape(Path::polygon({{box.right, box.top},
                               {box.right, box.bottom},
                               Point{box.right, box.bottom} + shift,
                               Point{box.right, box.top} + shift}),
                side, edge);
  painter.shape(Path::polygon({{box.left, box.top},
                               {box.right, box.top},
                               Point{box.right, box.top} + shift,
                               Point{box.left, box.top} + shift}),
                top, edge);
}

Path Layer::ribbonOf(std::span<const Point> line, Point shift) {
  Path ribbon;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i], b = line[i + 1];
    if (isGap(a) || isGap(b)) continue;
    const Point along = b - a;
    const double turn = along.x * shift.y - along.y * shift.x;
    if (turn == 0) continue;
    const std::array<Point, 4> quad{a, b, b + shift, a + shift};
    ribbon.moveTo(quad[0]);
    for (std::size_t corner = 1; corner < 4; ++corner) ribbon.lineTo(quad[turn > 0 ? corner : 4 - corner]);
    ribbon.close();
  }
  return ribbon;
}

std::optional<std::pair<Point, Size>> Layer::symbolPlace(const DataSet& set, const PlacedPoint& point, const Axis& x,
                                                         const Axis& y) const {
  const Point at = point.at + set.symbolOffset;
  if (!symbolScale_.isSet()) return std::pair(at, Size{set.symbolSize.width, set.symbolSize.height});
  const Series& zY = symbolScale_.zY();
  return symbolScale_.place(at, dataAt(symbolScale_.zX(), point.item), zY.empty() ? gap : dataAt(zY, point.item),
                            {[&](double v) { return x.pixelOf(v); }, point.x},
                            {[&](double v) { return y.pixelOf(v); }, point.top}, swapsXY());
}

void Layer::paintSymbols(Painter painter, const Axis& x, const Axis& y,
                         const std::vector<std::vector<PlacedPoint>>& points) const {
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const Color fill = set.symbolFill.value_or(set.color);
    // A symbol without an edge colour of its own takes the layer's border colour, or a darker shade of its fill.
    const Color edge = set.symbolEdge.value_or(borderColor_.value_or(painter.palette().brightened(fill, 0.7)));
    const Size plainSize{set.symbolSize.width, set.symbolSize.height};
    const auto drawOne = [&](Painter on, Point at, Size size) { set.symbol.paint(on, at, size, fill, edge); };
    // Many symbols all alike are drawn once and stamped at each point's pixel, at most half a pixel from where
    // each would be drawn alone, and far sooner.
    if (!symbolScale_.isSet() && !set.symbol.image && set.symbol.isShown() && points[s].size() > stampedSymbols) {
      const double side =
          2 * std::ceil((std::max(plainSize.width, plainSize.height) + set.symbol.edgeWidth + 2) / 2) + 1;
      const Point middle{std::floor(side / 2) + 0.5, std::floor(side / 2) + 0.5};
      const Picture mark =
          makePicture({side, side}, painter.theme(), [&](Painter on) { drawOne(on, middle, plainSize); });
      std::vector<Point> centers;
      centers.reserve(points[s].size());
      for (const PlacedPoint& point : points[s]) centers.push_back(point.at + set.symbolOffset);
      painter.stamp(mark, std::move(centers));
      continue;
    }
    for (const PlacedPoint& point : points[s]) {
      if (const auto place = symbolPlace(set, point, x, y)) drawOne(painter, place->first, place->second);
    }
  }
}

void Layer::paint(DepthStack& stack, int scene, const Axis& x, const Axis& y, const Rect& plotArea,
                  const Theme& theme) const {
  // A fast line with no marks on its points needs only what shows in each pixel column.
  const bool marksPoints = labels_.labelsAny() || aggregateFormat_ || !customTotals_.empty() || !groupLabels_.empty() ||
                           std::any_of(dataSets_.begin(), dataSets_.end(),
                                       [](const DataSet& set) { return set.labels.format() || set.symbol.isShown(); });
  auto points = place(x, y, thinsPoints() && !marksPoints);
  const Painter painter(stack, scene, theme);
  painter.clipped(Path::rectangle(plotArea.grown(clipMargin())),
                  [&](Painter inside) { paintMarks(inside, x, y, points); });
  paintSymbols(painter, x, y, points);
  paintLabels(painter, x, y, points);
  for (auto& set : points) Recycled<PlacedPoint>::give(std::move(set));
}

void Layer::paintLabels(Painter painter, const Axis& x, const Axis& y,
                        const std::vector<std::vector<PlacedPoint>>& points) const {
  const Notation& notation = chart_->theme().notation;
  // Most layers have no labels at all, and a long line should not pay for looking.
  const bool labelsPoints =
      labels_.labelsAny() || std::any_of(dataSets_.begin(), dataSets_.end(),
                                         [](const DataSet& set) { return set.labels.format().has_value(); });
  const bool labelsTotals = aggregateFormat_ || !customTotals_.empty();
  const bool isStacked = labelsWithinSegments();
  struct Stack {
    double total;
    PlacedPoint highest, lowest;  // the ends of the stack, where a total above or below zero stands
  };
  std::map<std::size_t, Stack> totals;
  std::map<std::size_t, std::vector<Rect>> stackLabels;
  for (const auto& placed : points) {
    if (!labelsPoints && !labelsTotals) break;
    for (const PlacedPoint& point : placed) {
      const DataSet& set = dataSets_[point.dataSet];
      if (labelsTotals) {
        Stack& stack = totals.try_emplace(point.item, Stack{0.0, point, point}).first->second;
        stack.total += point.value;
        if (point.top >= stack.highest.top) stack.highest = point;
        if (point.top < stack.lowest.top) stack.lowest = point;
      }
      if (!labelsPoints) continue;
      const auto label = labels_.of(static_cast<int>(point.dataSet), static_cast<int>(point.item), &set.labels);
      if (!label) continue;
      // Bars and areas too short to hold a label go without.
      const bool isSmall = std::abs(point.valuePixel - point.basePixel) < minLabelSize_;
      if (isSmall && !label->isOwn) continue;
      // A segment of nothing in a stack has no place for a label: it would stand on the segments beside it.
      if (isStacked && point.value == 0 && !label->isOwn) continue;
      // Above a point or the end of a bar, or below where the value is negative, beyond the symbol.
      const bool below = point.value < 0, swapped = swapsXY();
      const double beside = sideOffset(x, point.dataSet);
      const Point way = swapped ? Point{below ? -1.0 : 1.0, 0} : Point{0, below ? 1.0 : -1.0};
      const Size size{set.symbolSize.width, set.symbolSize.height};
      const auto bubble = symbolScale_.isSet() && set.symbol.isShown() ? symbolPlace(set, point, x, y) : std::nullopt;
      LabelPlace place = bubble ? labelWithin(bubble->first)
                                : labelBeside(point.at + (swapped ? Point{0, beside} : Point{beside, 0}), way,
                                              labelClearance(set.symbol, size, way, symbolScale_.isSet()));
      if (isStacked) {
        // Beyond its end a segment's label would stand in the next segment and read as that one's value.
        const double middle = (point.valuePixel + point.basePixel) / 2;
        place = {swapped ? Point{middle, point.at.y + beside} : Point{point.at.x + beside, middle}, Alignment::Center};
      }
      std::string text = expand(*label->format, fieldsOf(x, point), notation);
      if (isStacked && !label->isOwn) {
        // Segments too thin for their labels would pile them on each other: the first keeps its place.
        const Rect box =
            Rect::at(place.anchor, TextBlock(chart_->theme(), text, label->style->style).size(), place.side);
        std::vector<Rect>& taken = stackLabels[point.item];
        if (std::any_of(taken.begin(), taken.end(), [&](const Rect& other) { return other.overlaps(box); })) continue;
        taken.push_back(box);
      }
      paintPointLabel(painter, *label, std::move(text), place);
    }
  }
  for (const auto& [item, stack] : totals) {
    const auto custom = customTotals_.find({-1, static_cast<int>(item)});
    if (!aggregateFormat_ && custom == customTotals_.end()) continue;
    // A total below zero stands beyond the lower end of its stack.
    const bool below = stack.total < 0;
    const PlacedPoint& end = below ? stack.lowest : stack.highest;
    PlacedPoint sum = end;
    sum.value = stack.total;
    const bool isCustom = custom != customTotals_.end();
    const std::string expanded = expand(isCustom ? custom->second.text : *aggregateFormat_, fieldsOf(x, sum), notation);
    const bool swapped = swapsXY();
    const double away = below ? 3 : -3;
    const Point anchor = end.at + (swapped ? Point{-away, 0} : Point{0, away});
    const Alignment side =
        swapped ? (below ? Alignment::Right : Alignment::Left) : (below ? Alignment::Top : Alignment::Bottom);
    if (isCustom) {
      custom->second.style.paintWith(expanded, painter, anchor, side);
      continue;
    }
    const TextBlock text(chart_->theme(), expanded, aggregateStyle_.style);
    text.draw(painter, Rect::at(anchor, text.size(), side).topLeft());
  }
  // Group labels over the top of their group's stack.
  for (const auto& [key, custom] : groupLabels_) {
    const auto [group, item] = key;
    const PlacedPoint* top = nullptr;
    for (const auto& placed : points) {
      for (const PlacedPoint& point : placed) {
        if (point.item == static_cast<std::size_t>(item) && dataSets_[point.dataSet].group == group &&
            (!top || point.top > top->top))
          top = &point;
      }
    }
    if (!top) continue;
    PlacedPoint sum = *top;
    sum.value = top->top - baseLine_;
    const bool swapped = swapsXY();
    const double beside = sideOffset(x, top->dataSet);
    custom.style.paintWith(expand(custom.text, fieldsOf(x, sum), notation), painter,
                           top->at + (swapped ? Point{3, beside} : Point{beside, -3}),
                           swapped ? Alignment::Left : Alignment::Bottom);
  }
}

bool Layer::isDense() const {
  const Rect& area = chart_->getPlotArea().place;
  const double columns = std::max(swapsXY() ? area.height() : area.width(), 1.0);
  return static_cast<double>(pointCount()) >= 4 * columns;
}

}  // namespace vizire
