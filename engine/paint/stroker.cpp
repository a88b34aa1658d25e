/*
 * Turns a path and a pen into polygons to fill. strokeOutline flattens the path, cuts it to the
 * visible part and into dashes, and feeds the points to one Outliner; its add collects a line, and
 * finish computes the sides and ends with AGG, hands each polygon to the visitor and clears the
 * line for the next.
 */
#include "paint/stroker.h"

#include <agg_math_stroke.h>

#include <numeric>

namespace vizire {
namespace {

using Visit = std::function<void(std::span<const Point>)>;

// Where AGG puts the corners of a join or an end.
struct Polygon {
  using value_type = Point;
  // Does nothing, because AGG calls it at the start of every join and cap, which would wipe the
  // corners gathered so far. Outliner::emit clears them instead.
  void remove_all() {}
  void add(Point point) { points.push_back(point); }
  std::vector<Point> points;
};

class Outliner {
 public:
  Outliner(const Pen& pen, const Visit& visit) : visit_(visit) {
    geometry_.width(pen.width);
    // On a hairline a round join cannot be told from a cut one, which is much less work.
    geometry_.line_join(!pen.isRound ? agg::miter_join_revert : pen.width > 1.5 ? agg::round_join : agg::bevel_join);
    geometry_.line_cap(pen.isRound && !pen.dashCode ? agg::round_cap : agg::butt_cap);
    geometry_.inner_join(agg::inner_miter);
    geometry_.miter_limit(4);
  }

  // Room for a line of this many points, and its outline.
  void reserve(std::size_t points) {
    line_.reserve(points + 1);
    polygon_.points.reserve(4 * points + 8);
  }

  void add(Point point) {
    if (!line_.empty()) {
      // Each vertex holds the distance to the one after it. Points closer than 1e-6 are dropped,
      // as AGG divides by these distances.
      line_.back().dist = length(point - Point{line_.back().x, line_.back().y});
      if (line_.back().dist < 1e-6) return;
    }
    line_.emplace_back(point.x, point.y);
  }

  void finish(bool isClosed) {
    if (isClosed && line_.size() > 2) {
      // Adding the first point again sets the last vertex's distance, and the copy is then
      // removed. If the path already ended on its first point, add refuses the copy and the pop
      // takes that duplicate: five points of a square leave four.
      add({line_[0].x, line_[0].y});
      line_.pop_back();
      // The two sides run in opposite directions, so under the winding rule the inside of the ring
      // stays open.
      for (const bool isBack : {false, true}) {
        for (std::size_t i = 0; i < line_.size(); ++i) join(isBack ? line_.size() - 1 - i : i, isBack);
        emit();
      }
    } else if (line_.size() > 1) {
      const std::size_t last = line_.size() - 1;
      geometry_.calc_cap(polygon_, line_[0], line_[1], line_[0].dist);
      for (std::size_t i = 1; i < last; ++i) join(i, false);
      geometry_.calc_cap(polygon_, line_[last], line_[last - 1], line_[last - 1].dist);
      for (std::size_t i = last - 1; i > 0; --i) join(i, true);
      emit();
    }
    line_.clear();
  }

 private:
  void join(std::size_t i, bool isBack) {
    const agg::vertex_dist &before = line_[i ? i - 1 : line_.size() - 1], &at = line_[i],
                           &after = line_[i + 1 < line_.size() ? i + 1 : 0];
    isBack ? geometry_.calc_join(polygon_, after, at, before, at.dist, before.dist)
           : geometry_.calc_join(polygon_, before, at, after, before.dist, at.dist);
  }

  void emit() {
    visit_(polygon_.points);
    polygon_.points.clear();
  }

  const Visit& visit_;
  agg::math_stroke<Polygon> geometry_;
  std::vector<agg::vertex_dist> line_;
  Polygon polygon_;
};

// Draws the dashes of the piece from a to b, which begins `travelled` pixels into the line.
void addDashes(Outliner& outliner, Point a, Point b, double travelled, const std::vector<double>& dashes) {
  const double total = length(b - a), period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
  // With dashes of 6 and 4, a piece that begins 13 pixels in starts at -3, so its first dash shows
  // from 0 to 3.
  double start = -std::fmod(travelled, period);
  for (std::size_t i = 0; start < total; start += dashes[i], i = (i + 1) % dashes.size()) {
    const double end = start + dashes[i];
    if (i % 2 || end <= 0 || total == 0) continue;
    outliner.add(between(a, b, std::max(start, 0.0) / total));
    outliner.add(between(a, b, std::min(end, total) / total));
    // A dash that runs past b stays open, so the next piece carries it round the corner.
    if (end <= total) outliner.finish(false);
  }
}

}  // namespace

std::vector<double> dashLengths(const Pen& pen) {
  // A line without spaces is solid; most are.
  const std::uint32_t code = pen.dashCode;
  if (!(code >> 16 ? (code >> 16 & 0xFF) || (code & 0xFF) : code & 0xFF)) return {};
  std::vector<double> lengths;
  for (int shift = pen.dashCode >> 16 ? 24 : 8; shift >= 0; shift -= 8) {
    lengths.push_back((pen.dashCode >> shift & 0xFF) * std::max(pen.width / 2, 1.0));
  }
  return lengths;
}

void strokeOutline(const Path& path, const Pen& pen, const Rect& visible, const Visit& visit) {
  const std::vector<double> dashes = dashLengths(pen);
  // A mitre limited to 4 half widths reaches 2 widths, so cut ends and their corners stay outside
  // the visible part.
  const Rect reach = visible.grown(2 * pen.width + 2);
  Outliner outliner(pen, visit);
  path.flatten([&](std::span<const Point> points, bool isClosed) {
    outliner.reserve(points.size());
    if (dashes.empty() && std::all_of(points.begin(), points.end(), [&](Point p) { return reach.contains(p); })) {
      for (const Point point : points) outliner.add(point);
      return outliner.finish(isClosed);
    }
    double travelled = 0;
    for (std::size_t i = 0; i + 1 < points.size() + isClosed; ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      const Range part = partWithin(a, b, reach);
      if (!part.isEmpty()) {
        const Point from = between(a, b, part.low), to = between(a, b, part.high);
        dashes.empty() ? (outliner.add(from), outliner.add(to))
                       : addDashes(outliner, from, to, travelled + length(from - a), dashes);
      }
      if (part.isEmpty() || part.high < 1) outliner.finish(false);
      // Parts out of sight count too, so dashes do not shift with the visible area.
      travelled += length(b - a);
    }
    outliner.finish(false);
  });
}

}  // namespace vizire
