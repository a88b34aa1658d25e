/*
 * Turns the placed points of each data set into strokes and fills. paintMarks drives the drawing:
 * it splits a set's points into runs at the gaps, bridges the gaps, thins dense runs, adds corners
 * and hands each run to paintRun. The kinds of layer differ only in the hooks called on the way:
 * cornersTo, pathThrough, bridgeGap and paintRun. lineThrough gives the same kind of line as plain
 * points, without painting.
 */
#include "xy/line_layers.h"

#include "paint/box_style.h"
#include "xy/column_thinner.h"

namespace vizire {

void LineLayer::setGapColor(Color lineColor, OrAuto<double> lineWidth) {
  require(!lineWidth || *lineWidth >= 0, "lineWidth is negative");
  // Without a width here, bridgeGap falls back to the width of the data set's own line.
  gapLine_ = lineColor, gapWidth_ = lineWidth;
}

std::vector<Point> LineLayer::lineThrough(std::vector<Point> run) const {
  std::vector<Point> line;
  for (const Point& point : run) {
    // cornersTo reads the last point of the line, so the first point goes in without corners.
    if (!line.empty()) cornersTo(line, point);
    line.push_back(point);
  }
  return line;
}

std::vector<Point> LineLayer::pointsOf(const Path& path) {
  std::vector<Point> points;
  path.flatten([&](std::span<const Point> part, bool) { points.insert(points.end(), part.begin(), part.end()); });
  return points;
}

void LineLayer::paintMarks(Painter painter, const Axis&, const Axis&,
                           const std::vector<std::vector<PlacedPoint>>& points) const {
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const double width = widthOf(set);
    // An edge round an area, or on either side of a line; the faces in depth take the shadow colour where the data set
    // has one, as a bar's do.
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    const Color shade = set.shadowColor.value_or(set.color);
    const Color side = painter.palette().brightened(shade, set.shadowColor ? 1 : 0.75),
                top = painter.palette().brightened(shade, set.shadowColor ? 1.1 : 1.15);
    // A gap breaks the line, and the area under it.
    std::vector<std::vector<const PlacedPoint*>> runs(1);
    // The runs hold pointers into points[s], not copies. A gap before the very first point starts
    // no second run, since the first is still empty.
    for (const PlacedPoint& point : points[s]) {
      if (point.followsGap && !runs.back().empty()) runs.emplace_back();
      runs.back().push_back(&point);
    }
    // Only a data set without points leaves an empty run; front() and back() below need at least
    // one point.
    std::erase_if(runs, [](const auto& run) { return run.empty(); });
    // Bridges come before the runs, so that the lines cover their ends, and before thinning, which
    // repoints runs at a list that lasts for one turn of the loop.
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) bridgeGap(painter, *runs[r].back(), *runs[r + 1].front(), width);
    // A line whose points carry marks is placed whole; its line is thinned here, as one without them was.
    const bool thins = thinsPoints();
    for (auto& run : runs) {
      // Declared outside the thinning block because run may point into it until paintRun returns.
      std::vector<PlacedPoint> kept;
      if (thins && run.size() > 2) {
        kept = thinned(run, swapsXY());
        // The run itself is replaced, not just its line, so an area's base is later traced through
        // the same points as its top.
        if (kept.size() < run.size()) {
          run.clear();
          for (const PlacedPoint& point : kept) run.push_back(&point);
        }
      }
      std::vector<Point> line;
      for (const PlacedPoint* point : run) {
        if (!line.empty()) cornersTo(line, point->at);
        line.push_back(point->at);
      }
      const Path drawn = pathThrough(line);
      paintRun(painter, {set, run, line, drawn, width, edge, side, top});
    }
  }
}

void LineLayer::bridgeGap(Painter painter, const PlacedPoint& before, const PlacedPoint& after, double width) const {
  if (!gapLine_) return;
  std::vector<Point> bridge{before.at};
  // The bridge turns at the same corners as the line, so a stepped line has a stepped bridge.
  cornersTo(bridge, after.at);
  bridge.push_back(after.at);
  painter.strokeRound(Path::polyline(bridge), *gapLine_, gapWidth_.value_or(width));
}

void LineLayer::paintRun(Painter painter, const Run& run) const {
  // A lone point between two gaps has no line to stroke.
  if (run.line.size() < 2) return;
  // In depth, the line sweeps a band back to the depth behind it.
  if (hasDepth()) painter.fill(ribbonOf(pointsOf(run.drawn), depthShift()), run.side);
  // The edge goes under the line and shows one pixel on either side: a line of width 3 lies on an
  // edge stroke of width 5.
  if (run.edge != colors::transparent && run.width > 0) painter.strokeRound(run.drawn, run.edge, run.width + 2);
  if (run.width > 0) painter.strokeRound(run.drawn, run.set.color, run.width);
}

std::vector<Point> SplineLayer::lineThrough(std::vector<Point> run) const {
  // Two points or fewer are returned as they are, since there is nothing to curve.
  return run.size() > 2 ? pointsOf(splinePath(run, tension_, monotonicity_)) : run;
}

Path SplineLayer::pathThrough(const std::vector<Point>& line) const {
  return isDense() ? Path::polyline(line) : splinePath(line, tension_, monotonicity_);
}

void StepLineLayer::setAlignment(Alignment a) {
  // cornersTo treats whatever is neither Left nor Right as centred, so other alignments are
  // refused here.
  require(a == Alignment::Left || a == Alignment::Center || a == Alignment::Right, "a is not Left, Center or Right");
  align_ = a;
}

// The line must not be empty. With x along, going from (10, 50) to (20, 30) adds (20, 50) for
// Left, (10, 30) for Right, and (15, 50) then (15, 30) for Center. The caller adds the next point
// itself.
void StepLineLayer::cornersTo(std::vector<Point>& line, Point next) const {
  const bool swapped = swapsXY();
  const Point last = line.back();
  // Along the x axis and along the y axis, whichever way they run.
  const auto at = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  const double lastAlong = swapped ? last.y : last.x, nextAlong = swapped ? next.y : next.x;
  const double lastValue = swapped ? last.x : last.y, nextValue = swapped ? next.x : next.y;
  if (align_ == Alignment::Left) {
    line.push_back(at(nextAlong, lastValue));
  } else if (align_ == Alignment::Right) {
    line.push_back(at(lastAlong, nextValue));
  } else {
    const double middle = (lastAlong + nextAlong) / 2;
    line.push_back(at(middle, lastValue));
    line.push_back(at(middle, nextValue));
  }
}

Point AreaLayer::baseOf(const PlacedPoint& point) const {
  return swapsXY() ? Point{point.basePixel, point.at.y} : Point{point.at.x, point.basePixel};
}

void AreaLayer::bridgeGap(Painter painter, const PlacedPoint& before, const PlacedPoint& after, double) const {
  // Along the tops and back along the bases, so that the sides of the polygon don't cross.
  if (gapFill_) painter.fill(Path::polygon({before.at, after.at, baseOf(after), baseOf(before)}), *gapFill_);
}

void AreaLayer::paintRun(Painter painter, const Run& run) const {
  // In depth, the top of the area and its right end lie back to the depth behind it.
  if (hasDepth() && run.line.size() > 1) {
    // The end face runs from the base of the last point up to the end of the line, which is that
    // same point.
    const std::array end{baseOf(*run.points.back()), run.line.back()};
    painter.fill(ribbonOf(end, depthShift()), run.side);
    painter.fill(ribbonOf(pointsOf(run.drawn), depthShift()), run.top);
  }
  if (run.points.size() > 1) {
    std::vector<Point> outline = run.line;
    // The bases are followed backwards to close the outline: tops (0, 5) and (10, 3) over a base
    // at 20 give (0, 5), (10, 3), (10, 20), (0, 20). Each point has its own base, so a stacked
    // area follows the one beneath it.
    for (auto point = run.points.rbegin(); point != run.points.rend(); ++point) outline.push_back(baseOf(**point));
    if (effect_.isNone())
      painter.shape(Path::polygon(outline), run.set.color, run.edge);
    else
      paintRaised(painter, Path::polygon(outline), run.set.color, run.edge, effect_);
  }
  // Stroked last, over the fill; the width is 0 unless the layer or the data set has one.
  if (run.width > 0 && run.line.size() > 1) painter.strokeRound(run.drawn, run.set.color, run.width);
}

}  // namespace vizire
