/*
 * Turns polygons into runs of pixel coverage with the scanline rasterizer of AGG. Coverage::sweep
 * shifts the edges, cuts them to the bounds, feeds them to a rasterizer that it keeps between
 * calls, and then hands each row's runs to a visitor. If the edges cross too many pixels, it calls
 * itself for one band of rows after another. Mask stores the runs of a path as one byte for each
 * value.
 */
#include "paint/coverage.h"

#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_scanline_p.h>

namespace vizire {
namespace {

// AGG silently drops cells beyond about four million, so edges that cross more pixels than this are swept in bands.
constexpr double cellsPerSweep = 3e6;

}  // namespace

// Holds the state of one sweep at a time. A visitor must not start another sweep on the same
// Coverage, as that would reset the outline and the line still being read.
struct Coverage::Rasterizer {
  // Edges are cut to the bounds here, in floating point; beside them an edge still counts, pressed onto their side.
  void addEdge(Point a, Point b) {
    // The pieces cut by addCutEdge come back here clamped to the bounds. They must count as
    // contained even on the border, or the two functions would call each other without end.
    if (!bounds.contains(a) || !bounds.contains(b)) return addCutEdge(a, b);
    // An estimate from above of the pixels crossed: an edge 3 wide and 4 high counts as 8.
    cells += std::abs(b.x - a.x) + std::abs(b.y - a.y) + 1;
    // Both ends lie in the bounds, so no value is negative and adding a half rounds it.
    const auto fixed = [](double value) {
      return static_cast<int>(value * double(agg::poly_subpixel_scale) + 0.5);  // NOLINT(bugprone-incorrect-roundings)
    };
    const Point from = a - bounds.topLeft(), to = b - bounds.topLeft();
    // Past the limit edges are only counted, since sweep will drop this outline and start again in
    // bands.
    if (cells <= cellsPerSweep || mustFit) outline.edge(fixed(from.x), fixed(from.y), fixed(to.x), fixed(to.y));
  }

  void addCutEdge(Point a, Point b) {
    // `rows` is the share of the edge between top and bottom, however far to the side; `inside` is
    // the share within all four borders.
    const Range rows = partWithin(a, b, {-1e300, bounds.top, 1e300, bounds.bottom}), inside = partWithin(a, b, bounds);
    if (rows.isEmpty()) return;
    const auto at = [&](double share) {
      // The far end is taken as it is, not computed, so that it meets the next edge exactly.
      const Point point = share == 1 ? b : between(a, b, share);
      return Point{std::clamp(point.x, bounds.left, bounds.right), std::clamp(point.y, bounds.top, bounds.bottom)};
    };
    if (inside.isEmpty()) return addEdge(at(rows.low), at(rows.high));
    // With bounds from 0 to 10 both ways, an edge from (-10, 0) to (10, 10) becomes (0, 0) to (0,
    // 5), then (0, 5) to (10, 10), then a piece of no length.
    addEdge(at(rows.low), at(inside.low));
    addEdge(at(inside.low), at(inside.high));
    addEdge(at(inside.high), at(rows.high));
  }

  agg::rasterizer_scanline_aa_nogamma<agg::rasterizer_sl_no_clip> outline;
  agg::scanline32_p8 line;
  Rect bounds;
  double cells = 0;
  bool mustFit = false;
};

Coverage::Coverage() : rasterizer_(std::make_unique<Rasterizer>()) {}
Coverage::~Coverage() = default;

void Coverage::sweep(const Polygons& polygons, Point offset, const Rect& bounds, FillRule rule,
                     const std::function<void(const Run&)>& visit) {
  if (bounds.isEmpty()) return;
  Rasterizer& rasterizer = *rasterizer_;
  rasterizer.outline.reset();
  rasterizer.outline.filling_rule(rule == FillRule::EvenOdd ? agg::fill_even_odd : agg::fill_non_zero);
  rasterizer.bounds = bounds;
  rasterizer.cells = 0;
  // A single row cannot be split further, so its edges are all added whatever their number.
  rasterizer.mustFit = bounds.height() < 2;
  polygons([&](std::span<const Point> points) {
    for (std::size_t i = 0; i < points.size(); ++i)
      rasterizer.addEdge(points[i ? i - 1 : points.size() - 1] + offset, points[i] + offset);
  });

  if (rasterizer.cells > cellsPerSweep && !rasterizer.mustFit) {
    // Half the limit is aimed at, as edges are seldom spread evenly: 9 million cells in 600 rows
    // give bands of 100. A band is always lower than the bounds, so the recursion ends.
    const double band = std::max(std::floor(bounds.height() * cellsPerSweep / rasterizer.cells / 2), 1.0);
    for (int i = 0; bounds.top + i * band < bounds.bottom; ++i) {
      const double top = bounds.top + i * band;
      sweep(polygons, offset, {bounds.left, top, bounds.right, std::min(top + band, bounds.bottom)}, rule, visit);
    }
    return;
  }

  if (!rasterizer.outline.rewind_scanlines()) return;
  const int left = roundToInt(bounds.left), top = roundToInt(bounds.top);
  const int width = roundToInt(bounds.width()), height = roundToInt(bounds.height());
  rasterizer.line.reset(rasterizer.outline.min_x(), rasterizer.outline.max_x());
  // An edge that lies on the bottom border can produce a row just below the bounds; rows come in
  // ascending order, so the loop may stop there.
  while (rasterizer.outline.sweep_scanline(rasterizer.line) && rasterizer.line.y() < height) {
    auto span = rasterizer.line.begin();
    for (unsigned count = rasterizer.line.num_spans(); count > 0; --count, ++span) {
      // AGG marks a run of one value by a negative length: -5 is five pixels that share the first
      // cover.
      const int length = std::min(std::abs(span->len), width - span->x);
      if (length > 0) visit({left + span->x, top + rasterizer.line.y(), length, span->covers, span->len < 0});
    }
  }
}

Coverage::Polygons Coverage::of(const Path& path) {
  // The function returned refers to the path, which must outlive it. Whether a contour is closed
  // is ignored, because sweep joins the last point to the first.
  return [&path](const AddPolygon& add) { path.flatten([&](std::span<const Point> points, bool) { add(points); }); };
}

Mask::Mask(const Path& path, Point offset, const Rect& bounds, FillRule rule) {
  if (bounds.isEmpty()) return;
  left = roundToInt(bounds.left), top = roundToInt(bounds.top);
  width = roundToInt(bounds.width()), height = roundToInt(bounds.height());
  // The values start at 0, which is right for pixels that no run visits.
  values.resize(static_cast<std::size_t>(width) * height);
  Session::current().shared<Coverage>().sweep(Coverage::of(path), offset, bounds, rule,
                                              [this](const Coverage::Run& run) {
                                                run.isUniform ? std::fill_n(at(run.x, run.y), run.length, *run.values)
                                                              : std::copy_n(run.values, run.length, at(run.x, run.y));
                                              });
}

}  // namespace vizire
