// How a layer of an XY chart draws itself: bars, lines and areas, depth, symbols, labels and the fills between lines.
#include "xy/layer.h"

#include "core/recycled.h"
#include "paint/box_style.h"
#include "paint/symbol.h"
#include "xy/axis.h"
#include "xy/column_thinner.h"
#include "xy/mark.h"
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

void Layer::paintBars(Painter painter, const Axis& x, const Axis&,
                      const std::vector<std::vector<PlacedPoint>>& points) const {
  const double subWidth = subBarWidth(x);
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    // A line width is the width of the bars' edges.
    const double edgeWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
    for (const PlacedPoint& point : points[s]) {
      const double center = point.category + sideOffset(x, s);
      Rect bar = barRect(center, subWidth, point.basePixel, point.valuePixel);
      if (bar.height() < 1 && point.value != 0) bar.top = bar.bottom - 1;
      if (bar.width() < 1 && point.value != 0) bar.right = bar.left + 1;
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
          const double along = rises ? unit.y : 1 - unit.y;
          corners.push_back(swapped ? Point{bar.left + along * bar.width(), bar.top + unit.x * bar.height()}
                                    : Point{bar.left + unit.x * bar.width(), bar.bottom - along * bar.height()});
        }
        painter.shape(Path::polygon(corners), set.color, edge, edgeWidth);
        continue;
      }
      if (shape && shape->kind != ShapeCode::Square) {
        painter.shape(symbolPath(*shape, bar.center(), bar.size()), set.color, edge, edgeWidth);
        continue;
      }
      BoxStyle style{set.color, edge, effect_, barCorners_, edgeWidth};
      paintBox(painter, bar, style,
               swapsXY() ? (rises ? Alignment::Right : Alignment::Left) : (rises ? Alignment::Top : Alignment::Bottom));
    }
  }
}

void Layer::paintLines(Painter painter, const std::vector<std::vector<PlacedPoint>>& points, const Axis&) const {
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const double width = set.lineWidth.value_or(lineWidth_.value_or(kind_ == Kind::Area ? 0 : 1));
    // An edge round an area, or on either side of a line; the faces in depth take the shadow colour where the data set
    // has one, as a bar's do.
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    const Color shade = set.shadowColor.value_or(set.color);
    const Color side = painter.palette().brightened(shade, set.shadowColor ? 1 : 0.75),
                top = painter.palette().brightened(shade, set.shadowColor ? 1.1 : 1.15);
    // A gap breaks the line, and the area under it.
    std::vector<std::vector<const PlacedPoint*>> runs(1);
    for (const PlacedPoint& point : points[s]) {
      if (point.followsGap && !runs.back().empty()) runs.emplace_back();
      runs.back().push_back(&point);
    }
    std::erase_if(runs, [](const auto& run) { return run.empty(); });
    const auto baseOf = [&](const PlacedPoint& point) {
      return swapsXY() ? Point{point.basePixel, point.at.y} : Point{point.at.x, point.basePixel};
    };
    // Across a gap: a fill down to the base for areas, a line of its own for lines.
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
      const PlacedPoint &before = *runs[r].back(), &after = *runs[r + 1].front();
      if (kind_ == Kind::Area && gapFill_)
        painter.fill(Path::polygon({before.at, after.at, baseOf(after), baseOf(before)}), *gapFill_);
      if (kind_ != Kind::Area && gapLine_) {
        std::vector<Point> bridge{before.at};
        if (kind_ == Kind::StepLine) stepTo(bridge, after.at);
        bridge.push_back(after.at);
        painter.strokeRound(Path::polyline(bridge), *gapLine_, gapWidth_.value_or(width));
      }
    }
    // A line whose points carry marks is placed whole; its line is thinned here, as one without them was.
    const bool thins = isFast_ || isDense();
    for (auto& run : runs) {
      std::vector<PlacedPoint> kept;
      if (thins && run.size() > 2) {
        kept = thinned(run, swapsXY());
        if (kept.size() < run.size()) {
          run.clear();
          for (const PlacedPoint& point : kept) run.push_back(&point);
        }
      }
      std::vector<Point> line;
      for (const PlacedPoint* point : run) {
        if (kind_ == Kind::StepLine && !line.empty()) stepTo(line, point->at);
        line.push_back(point->at);
      }
      // Through many points in each column of pixels, a spline is the line through them.
      const Path drawn =
          kind_ == Kind::Spline && !isDense() ? splinePath(line, tension_, monotonicity_) : Path::polyline(line);
      // In depth, the line sweeps a band back to the depth behind it, and an area has a top and a right end there.
      if (hasDepth() && line.size() > 1) {
        std::vector<Point> traced;
        drawn.flatten(
            [&](std::span<const Point> part, bool) { traced.insert(traced.end(), part.begin(), part.end()); });
        const bool isArea = kind_ == Kind::Area;
        if (isArea) {
          const std::array end{baseOf(*run.back()), line.back()};
          painter.fill(ribbonOf(end, depthShift()), side);
        }
        painter.fill(ribbonOf(traced, depthShift()), isArea ? top : side);
      }
      if (kind_ == Kind::Area && run.size() > 1) {
        std::vector<Point> outline = line;
        for (auto point = run.rbegin(); point != run.rend(); ++point) outline.push_back(baseOf(**point));
        if (effect_.isNone())
          painter.shape(Path::polygon(outline), set.color, edge);
        else
          paintRaised(painter, Path::polygon(outline), set.color, edge, effect_);
      }
      if (kind_ != Kind::Area && edge != colors::transparent && width > 0 && line.size() > 1)
        painter.strokeRound(drawn, edge, width + 2);
      if (width > 0 && line.size() > 1) painter.strokeRound(drawn, set.color, width);
    }
  }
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
  // Bars in depth, or raised, or of other shapes than rectangles, keep each its own look.
  const bool barsThin = kind_ == Kind::Bar && !hasDepth() && effect_.isNone() && itemShapes_.empty() &&
                        itemPolygons_.empty() && (!barShape_ || barShape_->kind == ShapeCode::Square);
  const bool linesThin = kind_ == Kind::Line || kind_ == Kind::Spline || kind_ == Kind::StepLine || kind_ == Kind::Area;
  const bool thins = (linesThin && (isFast_ || isDense())) || (barsThin && isDense());
  auto points = place(x, y, thins && !marksPoints);
  const Painter painter(stack, scene, theme);
  painter.clipped(Path::rectangle(plotArea.grown(kind_ == Kind::Bar ? 0 : 0.5)), [&](Painter inside) {
    if (kind_ == Kind::Bar) paintBars(inside, x, y, points);
    if (kind_ == Kind::InterLine) paintInterLine(inside);
    if (kind_ == Kind::Special) paintMarks(inside, x, y, points);
    if (kind_ != Kind::Bar && kind_ != Kind::Scatter && kind_ != Kind::InterLine && kind_ != Kind::Special)
      paintLines(inside, points, y);
  });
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
  const bool isStacked = (kind_ == Kind::Bar || kind_ == Kind::Area) &&
                         (combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage);
  struct Stack {
    double total;
    PlacedPoint highest, lowest;  // the ends of the stack, where a total above or below zero stands
  };
  std::map<std::size_t, Stack> totals;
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
      const bool isSmall =
          (kind_ == Kind::Bar || kind_ == Kind::Area) && std::abs(point.valuePixel - point.basePixel) < minLabelSize_;
      if (isSmall && !label->isOwn) continue;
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
      paintPointLabel(painter, *label, expand(*label->format, fieldsOf(x, point), notation), place);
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

void Layer::stepTo(std::vector<Point>& line, Point next) const {
  const bool swapped = swapsXY();
  const Point last = line.back();
  // Along the x axis and along the y axis, whichever way they run.
  const auto at = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  const double lastAlong = swapped ? last.y : last.x, nextAlong = swapped ? next.y : next.x;
  const double lastValue = swapped ? last.x : last.y, nextValue = swapped ? next.x : next.y;
  if (stepAlign_ == Alignment::Left) {
    line.push_back(at(nextAlong, lastValue));
  } else if (stepAlign_ == Alignment::Right) {
    line.push_back(at(lastAlong, nextValue));
  } else {
    const double middle = (lastAlong + nextAlong) / 2;
    line.push_back(at(middle, lastValue));
    line.push_back(at(middle, nextValue));
  }
}

bool Layer::isDense() const {
  const Rect& area = chart_->getPlotArea().place;
  const double columns = std::max(swapsXY() ? area.height() : area.width(), 1.0);
  return static_cast<double>(pointCount()) >= 4 * columns;
}

Layer::Trace Layer::traceOf(const Object& line) const {
  const bool swapped = swapsXY();
  const auto flip = [&](Point p) { return swapped ? Point{p.y, p.x} : p; };
  Trace trace;
  if (const auto* mark = dynamic_cast<const Mark*>(&line)) {
    const Rect& area = chart_->getPlotArea().place;
    const double value = mark->axis->pixelOf(mark->value);
    trace.points = swapped ? std::vector<Point>{{area.top, value}, {area.bottom, value}}
                           : std::vector<Point>{{area.left, value}, {area.right, value}};
    return trace;
  }
  const auto& data = dynamic_cast<const DataLine&>(line);
  const Layer& layer = *data.layer;
  if (const std::optional<std::vector<Point>> drawn = layer.drawnLine(data.dataSet)) {
    for (const Point& p : *drawn) trace.points.push_back(flip(p));
    std::sort(trace.points.begin(), trace.points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    return trace;
  }
  const auto placed = layer.place(chart_->xAxis(), chart_->yAxisOf(layer));
  if (data.dataSet >= placed.size()) return trace;
  std::size_t expected = 0;
  std::vector<Point> run;
  const auto finish = [&] {
    if (run.empty()) return;
    if (!trace.points.empty()) trace.gaps.push_back({trace.points.back().x, flip(run.front()).x});
    if (layer.kind_ == Kind::Spline && run.size() > 2) {
      splinePath(run, layer.tension_, layer.monotonicity_).flatten([&](std::span<const Point> points, bool) {
        for (const Point& p : points) trace.points.push_back(flip(p));
      });
    } else {
      for (const Point& p : run) trace.points.push_back(flip(p));
    }
    run.clear();
  };
  for (const PlacedPoint& point : placed[data.dataSet]) {
    if (point.item != expected) finish();
    if (layer.kind_ == Kind::StepLine && !run.empty()) layer.stepTo(run, point.at);
    run.push_back(point.at);
    expected = point.item + 1;
  }
  finish();
  // Lines that run right to left are walked the other way.
  if (trace.points.size() > 1 && trace.points.front().x > trace.points.back().x) {
    std::reverse(trace.points.begin(), trace.points.end());
    for (Range& hole : trace.gaps) hole = {std::min(hole.low, hole.high), std::max(hole.low, hole.high)};
  }
  return trace;
}

namespace {

// The value pixel of a trace at a position along it, by straight lines between its points.
double traceAt(const std::vector<Point>& points, double along) {
  const auto after =
      std::upper_bound(points.begin(), points.end(), along, [](double u, const Point& p) { return u < p.x; });
  if (after == points.begin()) return points.front().y;
  if (after == points.end()) return points.back().y;
  const Point &b = *after, &a = *(after - 1);
  return b.x > a.x ? a.y + (b.y - a.y) * (along - a.x) / (b.x - a.x) : b.y;
}

}  // namespace

// Fills between two lines, one colour where the first is above the second and another where it is below.
void Layer::paintInterLine(Painter painter) const {
  if (!line1_ || !line2_) return;
  const Trace a = traceOf(*line1_), b = traceOf(*line2_);
  if (a.points.size() < 2 || b.points.size() < 2) return;
  const double low = std::max(a.points.front().x, b.points.front().x),
               high = std::min(a.points.back().x, b.points.back().x);
  if (!(low < high)) return;
  std::vector<double> stops{low, high};
  for (const Trace* trace : {&a, &b}) {
    for (const Point& p : trace->points) {
      if (p.x > low && p.x < high) stops.push_back(p.x);
    }
  }
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  // Where the lines cross, the colour changes.
  for (std::size_t i = 0, count = stops.size(); i + 1 < count; ++i) {
    const double d0 = traceAt(a.points, stops[i]) - traceAt(b.points, stops[i]),
                 d1 = traceAt(a.points, stops[i + 1]) - traceAt(b.points, stops[i + 1]);
    if (d0 * d1 < 0) stops.push_back(stops[i] + (stops[i + 1] - stops[i]) * d0 / (d0 - d1));
  }
  std::sort(stops.begin(), stops.end());
  // Larger values lie at smaller pixels on an upright axis that runs the usual way.
  const Axis& y = chart_->yAxisOf(*this);
  const bool valuesFall = y.pixelOf(y.range().high) < y.pixelOf(y.range().low);
  const bool swapped = swapsXY();
  const auto inGap = [](const Trace& trace, double along) {
    return std::any_of(trace.gaps.begin(), trace.gaps.end(),
                       [&](const Range& hole) { return along > hole.low && along < hole.high; });
  };
  const auto colorAt = [&](double along) -> std::optional<Color> {
    const double difference = traceAt(a.points, along) - traceAt(b.points, along);
    const bool above = valuesFall ? difference < 0 : difference > 0;
    if (inGap(a, along) || inGap(b, along)) return above ? gapInter12_ : gapInter21_;
    return above ? color12_ : color21_;
  };
  const auto point = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  for (std::size_t start = 0; start + 1 < stops.size();) {
    const std::optional<Color> color = colorAt((stops[start] + stops[start + 1]) / 2);
    std::size_t end = start + 1;
    while (end + 1 < stops.size() && colorAt((stops[end] + stops[end + 1]) / 2) == color) ++end;
    if (color && *color != colors::transparent) {
      std::vector<Point> outline;
      for (std::size_t i = start; i <= end; ++i) outline.push_back(point(stops[i], traceAt(a.points, stops[i])));
      for (std::size_t i = end + 1; i-- > start;) outline.push_back(point(stops[i], traceAt(b.points, stops[i])));
      const Color edge = borderColor_.value_or(colors::transparent);
      if (effect_.isNone())
        painter.shape(Path::polygon(outline), *color, edge, lineWidth_.value_or(1));
      else
        paintRaised(painter, Path::polygon(outline), *color, edge, effect_, lineWidth_.value_or(1));
    }
    start = end;
  }
}

}  // namespace vizire
