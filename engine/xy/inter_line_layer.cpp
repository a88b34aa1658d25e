/*
 * Fills the region between two lines, whatever mix of data lines and marks they are. setInterLines
 * checks and stores the lines; at painting, traceOf turns each into points ordered along the
 * category axis, and paintMarks cuts the stretch they share into pieces, picks a colour for each
 * and draws polygons. Traces hold (category, value) pixels even when the axes are swapped, and
 * points are turned back only for the outline.
 */
#include "xy/inter_line_layer.h"

#include "xy/axis.h"
#include "xy/mark.h"
#include "xy/xy_chart.h"

namespace vizire {

// Only the addresses of the lines are kept, so both must outlive this layer. They are checked
// before either is stored. Without color21 the region where line1 is below stays unpainted.
void InterLineLayer::setInterLines(const Object& line1, const Object& line2, Color color12,
                                   std::optional<Color> color21) {
  int number = 1;
  for (const Object* line : {&line1, &line2}) {
    const std::string name = "line" + std::to_string(number++);
    const auto* data = dynamic_cast<const DataLine*>(line);
    const auto* mark = dynamic_cast<const Mark*>(line);
    require(data || mark, (name + " is neither the line of a layer nor a mark").c_str());
    require(data ? &data->layer->chart() == chart_ : &mark->owner() == static_cast<const LaidOut*>(chart_),
            (name + " belongs to another chart").c_str());
    // A trace needs a value pixel that holds across the whole plot area, which a mark of an x axis
    // does not have.
    require(!mark || (mark->axis != &chart_->xAxis() && mark->axis != &chart_->xAxis2()),
            (name + " is a mark of an x axis").c_str());
  }
  line1_ = &line1, line2_ = &line2;
  color12_ = color12, color21_ = color21.value_or(colors::transparent);
}

// Until this is called both gap colours are unset and gaps stay unpainted. A single colour serves
// for both sides.
void InterLineLayer::setGapColor(Color gapColor12, std::optional<Color> gapColor21) {
  gap12_ = gapColor12;
  gap21_ = gapColor21.value_or(gapColor12);
}

InterLineLayer::Trace InterLineLayer::traceOf(const Object& line) const {
  const bool swapped = swapsXY();
  const auto flip = [&](Point p) { return swapped ? Point{p.y, p.x} : p; };
  Trace trace;
  if (const auto* mark = dynamic_cast<const Mark*>(&line)) {
    const Rect& area = chart_->getPlotArea().place;
    const double value = mark->axis->pixelOf(mark->value);
    // A mark has one value everywhere, so two points at the ends of the plot area describe it.
    trace.points = swapped ? std::vector<Point>{{area.top, value}, {area.bottom, value}}
                           : std::vector<Point>{{area.left, value}, {area.right, value}};
    return trace;
  }
  const auto& data = dynamic_cast<const DataLine&>(line);
  const Layer& layer = *data.layer;
  // A layer that can tell the line it draws is taken at its word; otherwise the line is built
  // below from placed points.
  if (const std::optional<std::vector<Point>> drawn = layer.drawnLine(data.dataSet)) {
    for (const Point& p : *drawn) trace.points.push_back(flip(p));
    std::sort(trace.points.begin(), trace.points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    return trace;
  }
  const auto placed = layer.place(chart_->xAxis(), chart_->yAxisOf(layer));
  // The data set may not exist, as getLine does not check for it. The empty trace makes paintMarks
  // draw nothing.
  if (data.dataSet >= placed.size()) return trace;
  std::size_t expected = 0;
  std::vector<Point> run;
  const auto finish = [&] {
    if (run.empty()) return;
    // The gap is noted before the new run is added, while the last point is still the end of the
    // run before. Items 0, 1, 3 and 4 give two runs and one gap, from item 1 to item 3.
    if (!trace.points.empty()) trace.gaps.push_back({trace.points.back().x, flip(run.front()).x});
    for (const Point& p : layer.lineThrough(std::move(run))) trace.points.push_back(flip(p));
    run.clear();
  };
  for (const PlacedPoint& point : placed[data.dataSet]) {
    if (point.item != expected) finish();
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
  // The search needs points in rising order. Between (0, 10) and (10, 20), position 4 gives 14;
  // beyond either end the end value holds. Where several points share a position, the last of them
  // counts.
  const auto after =
      std::upper_bound(points.begin(), points.end(), along, [](double u, const Point& p) { return u < p.x; });
  if (after == points.begin()) return points.front().y;
  if (after == points.end()) return points.back().y;
  const Point &b = *after, &a = *(after - 1);
  return b.x > a.x ? a.y + (b.y - a.y) * (along - a.x) / (b.x - a.x) : b.y;
}

}  // namespace

void InterLineLayer::paintMarks(Painter painter, const Axis&, const Axis&,
                                const std::vector<std::vector<PlacedPoint>>&) const {
  if (!line1_ || !line2_) return;
  const Trace a = traceOf(*line1_), b = traceOf(*line2_);
  if (a.points.size() < 2 || b.points.size() < 2) return;
  // Only the stretch that both lines cover is filled.
  const double low = std::max(a.points.front().x, b.points.front().x),
               high = std::min(a.points.back().x, b.points.back().x);
  if (!(low < high)) return;
  // With a stop at each point of either line, both are straight between neighbouring stops, so
  // they cross there at most once.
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
    // Opposite signs mean a crossing. With differences 4 and -12 at stops 100 and 120, it lies at
    // 100 + 20 * 4 / 16 = 105. The count was taken before the loop, so crossings added at the end
    // are not walked themselves.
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
    if (inGap(a, along) || inGap(b, along)) return above ? gap12_ : gap21_;
    return above ? color12_ : color21_;
  };
  const auto point = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  for (std::size_t start = 0; start + 1 < stops.size();) {
    // The middle of a piece decides its colour, since at the stops the lines may touch or a gap
    // may begin. Neighbours of one colour join into one polygon, so that no edge is drawn between
    // them.
    const std::optional<Color> color = colorAt((stops[start] + stops[start + 1]) / 2);
    std::size_t end = start + 1;
    while (end + 1 < stops.size() && colorAt((stops[end] + stops[end + 1]) / 2) == color) ++end;
    if (color && *color != colors::transparent) {
      std::vector<Point> outline;
      // Along the first line and back along the second, which closes the outline.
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
