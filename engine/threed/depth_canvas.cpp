/*
 * Draws triangles and lines with hidden parts removed, at several samples per pixel, and averages
 * the samples into a bitmap. Triangles are first only collected. Shading then settles them band by
 * band, keeping the nearest triangle at each sample and asking the shader for colours a row at a
 * time. Without lines, each band goes straight into the bitmap; with lines, depth, colour and kind
 * are kept for every sample, so that lines can be tested against the surface before finish()
 * averages. The order is therefore triangles, shade(), lines, finish(), while hitAt() needs only
 * the triangles.
 */
#include "threed/depth_canvas.h"

#include <cstring>

#include "core/limits.h"

namespace vizire {
namespace {

// Pixel rows in a band of samples drawn at once.
constexpr int bandPixels = 32;

// Bits of an entry in `kinds_`: 3 is a front face, 1 a back face, 0 a sample that no triangle
// covers.
enum : std::uint8_t { covered = 1, seenFromFront = 2 };

}  // namespace

// Bounds without area still get one pixel. The samples per side are lowered until the canvas has
// at most 16 million samples: 2 million pixels at 3 per side would be 18 million, so 2 per side
// are used, giving 8 million.
DepthCanvas::DepthCanvas(const Rect& bounds, bool withLines) : bounds_(wholePixels(bounds)), withLines_(withLines) {
  checkPictureSize(std::max(bounds_.width(), 1.0), std::max(bounds_.height(), 1.0));
  const double area = std::max(bounds_.width(), 1.0) * std::max(bounds_.height(), 1.0);
  require(area <= static_cast<double>(limits::pixels), "the surface is too large to draw");
  // Some 150 MB at most, should lines need the whole canvas.
  while (perSide_ > 1 && area * perSide_ * perSide_ > 16e6) --perSide_;
  for (int k = 0; k < perSide_ * perSide_; ++k) order_.push_back({k, k % perSide_, k / perSide_});
  const auto distance = [this](const Sample& sample) {
    const double dx = sample.column - (perSide_ - 1) / 2.0, dy = sample.row - (perSide_ - 1) / 2.0;
    return dx * dx + dy * dy;
  };
  // The samples nearest the pixel's middle come first, as shadeRow() takes its hits in this order.
  // With 3 per side, sample 4 leads; with 2 per side all are equally far, and the stable sort
  // leaves them row by row.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](const Sample& a, const Sample& b) { return distance(a) < distance(b); });
  // Both are counted in samples and are whole multiples of `perSide_`, which the divisions back to
  // pixels rely on.
  width_ = std::max(roundToInt(bounds_.width()), 1) * perSide_;
  height_ = std::max(roundToInt(bounds_.height()), 1) * perSide_;
}

DepthCanvas::~DepthCanvas() { Recycled<Triangle>::give(std::move(triangles_)); }

// Does nothing once triangles are held, since replacing the vector would lose them.
void DepthCanvas::reserve(std::size_t triangles) {
  if (triangles_.empty()) triangles_ = Recycled<Triangle>::take(triangles);
}

void DepthCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) {
  // Either one is set by settle(), and `bitmap_` stays set after finish(), so no triangle can be
  // added from then on.
  require(depths_.empty() && !bitmap_, "a triangle is drawn after the surface is shaded");
  // In samples, from the canvas's corner.
  const auto place = [&](const Vertex& vertex) {
    return Vertex{{(vertex.at.x - bounds_.left) * perSide_, (vertex.at.y - bounds_.top) * perSide_},
                  vertex.depth,
                  vertex.u,
                  vertex.v};
  };
  const Vertex corners[3] = {place(a), place(b), place(c)};
  Triangle drawn{front, look, 0, 0, 0, 0, {}, {}, {}, {}};
  const Point p[3] = {corners[0].at, corners[1].at, corners[2].at};
  const double area = cross(p[1] - p[0], p[2] - p[0]);
  // This is twice the area, in square samples. Written as a negation, the test also turns away NaN
  // from bad corners, and it keeps the division below from a zero.
  if (!(std::abs(area) > 1e-12)) return;
  // The sign makes the edge weights positive inside the triangle whichever way round its corners
  // run.
  const double sign = area > 0 ? 1 : -1, perArea = 1 / std::abs(area);
  for (int i = 0; i < 3; ++i) {
    const Point from = p[(i + 1) % 3], to = p[(i + 2) % 3];
    const Point d = (to - from) * sign;
    // The weight is zero along the edge facing corner i and reaches the doubled area at that
    // corner, so times `perArea` it is the corner's share. For corners (0,0), (4,0), (0,4) the
    // first weight is 16 - 4x - 4y: 16 of 16 at the first corner, 8 of 16 at (1,1).
    const Plane weight{-d.y, d.x, d.y * from.x - d.x * from.y};
    // Two triangles on either side of a shared edge run along it in opposite directions, and just
    // one direction passes this test. A sample exactly on the edge thus belongs to one of them,
    // with neither a gap nor a double hit.
    drawn.edges[i] = {weight, d.y > 0 || (d.y == 0 && d.x < 0)};
    // Each value is the corners' values weighed by their shares.
    const Vertex& corner = corners[i];
    for (auto [plane, value] : {std::pair{&drawn.depth, corner.depth}, {&drawn.u, corner.u}, {&drawn.v, corner.v}}) {
      plane->a += weight.a * perArea * value, plane->b += weight.b * perArea * value;
      plane->c += weight.c * perArea * value;
    }
  }
  // The box is rounded outwards and then held to the canvas. render() picks a band by `top` and
  // draw() writes between `left` and `right` unchecked, so both depend on these limits.
  drawn.top = std::max(0, floorToInt(std::min({p[0].y, p[1].y, p[2].y})));
  drawn.bottom = std::min(height_ - 1, ceilToInt(std::max({p[0].y, p[1].y, p[2].y})));
  drawn.left = std::max(0, floorToInt(std::min({p[0].x, p[1].x, p[2].x})));
  drawn.right = std::min(width_ - 1, ceilToInt(std::max({p[0].x, p[1].x, p[2].x})));
  if (drawn.top > drawn.bottom || drawn.left > drawn.right) return;
  triangles_.push_back(drawn);
}

// Only the first settling counts: after line() or finish() this call has no effect.
void DepthCanvas::shade(const Shader& shader) { settle(&shader); }

// A null shader still settles depths and kinds but gives no colours, which is how line() and
// finish() call it when shade() was left out.
void DepthCanvas::settle(const Shader* shader) {
  if (!depths_.empty() || bitmap_) return;
  const int n = perSide_;
  if (!withLines_) {
    // Here the samples live only in the band's buffers, so `depths_` stays empty and finish() has
    // nothing left to do.
    bitmap_ = std::make_shared<Bitmap>(width_ / n, height_ / n);
    render(false, [&](const Band& band, int first, int rowCount, int from, int to) {
      for (int y = 0; y < rowCount / n; ++y) {
        Rgba* out = bitmap_->row(first / n + y);
        shadeRow(band, first, y, from, to, shader, [&](int x, const Rgba* colors, bool isOne) {
          if (isOne) {
            // Pixels without colour are left as the new bitmap has them.
            if (colors[0].alpha != 0) out[x] = colors[0];
          } else if (const std::optional<Rgba> color = resolve(colors)) {
            out[x] = *color;
          }
        });
      }
    });
    return;
  }
  const std::size_t size = static_cast<std::size_t>(width_) * height_;
  depths_.resize(size), colors_.resize(size), kinds_.resize(size);
  // Whole rows are asked for because every sample needs its depth written, including the infinity
  // of empty ones, against which line() compares.
  render(true, [&](const Band& band, int first, int rowCount, int, int) {
    for (int y = 0; y < rowCount / n; ++y) {
      shadeRow(band, first, y, 0, width_ / n, shader, [&](int x, const Rgba* colors, bool isOne) {
        for (int j = 0; j < n; ++j) {
          // `in` counts from the band's first row, `at` from the canvas's. With `width_` 12, n 3,
          // x 1, y 1 and j 2, `in` is 5 * 12 + 3 = 63; in the band that starts at row 96, `at` is
          // 1215.
          const std::size_t in = static_cast<std::size_t>(y * n + j) * width_ + x * n;
          const std::size_t at = in + static_cast<std::size_t>(first) * width_;
          for (int i = 0; i < n; ++i) {
            const std::uint32_t drawn = band.drawn[in + i];
            depths_[at + i] = band.depths[in + i];
            // For a pixel of one triangle, shadeRow() fills only the first colour.
            colors_[at + i] = colors[isOne ? 0 : j * n + i];
            kinds_[at + i] =
                static_cast<std::uint8_t>(drawn ? covered | (triangles_[drawn - 1].front ? seenFromFront : 0) : 0);
          }
        }
      });
    }
  });
}

// The exact test for a sample's middle. draw() falls back on it at doubtful ends and hitAt() uses
// it throughout, so that both agree on the edges.
bool DepthCanvas::covers(const Triangle& triangle, double x, double y) {
  for (const Edge& edge : triangle.edges) {
    const double w = edge.weight.at(x, y);
    if (!(w > 0 || (w == 0 && edge.ownsTies))) return false;
  }
  return true;
}

// Finds the run of samples in each row from the edges' crossings instead of testing every sample,
// then keeps those nearer than what the band holds. `first` and `last` are the band's rows on the
// canvas.
void DepthCanvas::draw(std::uint32_t index, Band& band, int first, int last) const {
  const Triangle& triangle = triangles_[index];
  const std::uint32_t drawn = index + 1;
  const int left = triangle.left, right = triangle.right;
  // Where each edge that is not level crosses a row of samples: `across` y + `rest` for the row's middle y. Samples
  // beyond the crossing on the side that the edge's weight grows to are within the edge. Where the crossing lies
  // nearer than `tolerance` to the edge of a sample, its reckoning may differ from the exact test: the run is then
  // taken a sample wider at that end, for the exact test below to decide.
  struct Crossing {
    double across, rest, tolerance;
  };
  Crossing starts[3], ends[3];
  const Edge* levels[3];
  int startCount = 0, endCount = 0, levelCount = 0;
  for (const Edge& edge : triangle.edges) {
    const Plane& weight = edge.weight;
    // The weight of a level edge does not change along a row, so it has no crossing and admits or
    // refuses the row as a whole.
    if (weight.a == 0) {
      levels[levelCount++] = &edge;
      continue;
    }
    const double perA = 1 / weight.a;
    // The bound of the errors of a x + b y + c over the rows and columns that the triangle may cover.
    const double tolerance =
        1e-12 * (std::abs(weight.a) * (right + 2) + std::abs(weight.b) * (triangle.bottom + 1) + std::abs(weight.c)) *
            std::abs(perA) +
        1e-9;
    (weight.a > 0 ? starts[startCount++] : ends[endCount++]) = {-weight.b * perA, -weight.c * perA - 0.5, tolerance};
  }
  // The crossing of a row, held within a sample of the columns, and the sample before it.
  const auto crossed = [left, right](const Crossing& crossing, double sy, int& below) {
    double at = crossing.across * sy + crossing.rest;
    // Nearly level edges can cross far outside the columns; the limits keep the rounding to int in
    // range, and the negated tests catch NaN. A limited value is whole and so counts as near,
    // which costs only some exact tests.
    if (!(at >= left - 1)) at = left - 1;
    if (!(at <= right + 1)) at = right + 1;
    below = floorToInt(at);
    return at - below < crossing.tolerance || below + 1 - at < crossing.tolerance;
  };
  for (int y = std::max(first, triangle.top); y <= std::min(last, triangle.bottom); ++y) {
    const double sy = y + 0.5;
    float* depths = band.depths.data() + static_cast<std::size_t>(y - first) * width_;
    std::uint32_t* seen = band.drawn.data() + static_cast<std::size_t>(y - first) * width_;
    int x = left, end = right;
    bool testStart = false, testEnd = false;
    for (int i = 0; i < levelCount; ++i) {
      // As the exact test reckons it, for the whole row.
      const double rest = levels[i]->weight.b * sy + levels[i]->weight.c;
      if (!(rest > 0 || (rest == 0 && levels[i]->ownsTies))) x = right + 1;
    }
    for (int i = 0; i < startCount; ++i) {
      int below = 0;
      const bool isNear = crossed(starts[i], sy, below);
      // A crossing at 4.3 makes sample 5 the first inside, or sample 4 the last for an end. At 4
      // plus less than the tolerance, the start is tried from 4 and the end from 5.
      x = std::max(x, isNear ? below : below + 1);
      testStart |= isNear;
    }
    for (int i = 0; i < endCount; ++i) {
      int below = 0;
      const bool isNear = crossed(ends[i], sy, below);
      end = std::min(end, isNear ? below + 1 : below);
      testEnd |= isNear;
    }
    // Keeps an empty run empty without leaving the row by more than one sample.
    x = std::min(x, right + 1), end = std::max(end, left - 1);
    if (testStart) {
      while (x <= end && !covers(triangle, x + 0.5, sy)) ++x;
    }
    if (testEnd) {
      while (end >= x && !covers(triangle, end + 0.5, sy)) --end;
    }
    const double perX = triangle.depth.a, rest = triangle.depth.b * sy + triangle.depth.c;
    for (; x <= end; ++x) {
      const double depth = perX * (x + 0.5) + rest;
      // The test also skips NaN. hitAt() repeats this comparison of a double with the stored
      // float, so a change here is needed there too.
      if (!(depth < depths[x])) continue;
      depths[x] = static_cast<float>(depth), seen[x] = drawn;
    }
  }
}

// `drawn` is the triangle's index plus one, leaving 0 for an empty sample. A triangle of look 0
// gives no hit, yet it has taken the depth and so hides what lies behind it.
std::optional<DepthCanvas::Hit> DepthCanvas::hitOf(std::uint32_t drawn, int x, int y) const {
  if (drawn == 0) return std::nullopt;
  const Triangle& triangle = triangles_[drawn - 1];
  if (triangle.look == 0) return std::nullopt;
  const double sx = x + 0.5, sy = y + 0.5;
  return Hit{triangle.u.at(sx, sy), triangle.v.at(sx, sy), triangle.front, triangle.look};
}

// Works in three passes: gather the row's hits, have the shader colour them in one call, then give
// each pixel to `done`. The row buffers are members reused by each call, so two rows cannot be
// shaded at the same time.
template <class Done>
void DepthCanvas::shadeRow(const Band& band, int first, int y, int from, int to, const Shader* shader,
                           const Done& done) {
  const int n = perSide_, count = n * n;
  rowHits_.clear(), rowPixels_.clear(), rowSamples_.clear();
  for (int x = from; x < to; ++x) {
    // Read in place: copied out, the few samples of a row would each be a call to copy memory.
    const std::uint32_t* const corner = band.drawn.data() + static_cast<std::size_t>(y * n) * width_ + x * n;
    const std::uint32_t one = corner[0];
    bool isOne = true;
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) isOne &= corner[j * width_ + i] == one;
    }
    const auto hitAt = [&](const Sample& sample, std::uint32_t drawn) {
      const std::optional<Hit> hit =
          shader ? hitOf(drawn, x * n + sample.column, first + y * n + sample.row) : std::nullopt;
      if (!hit) return -1;
      rowHits_.push_back(*hit);
      return static_cast<int>(rowHits_.size()) - 1;
    };
    if (isOne) {
      // One triangle fills the pixel, as most do, or none.
      rowPixels_.push_back({x, hitAt(order_[0], one), -1});
      continue;
    }
    // Each triangle seen in the pixel, with its hit.
    const auto samples = static_cast<int>(rowSamples_.size());
    // The place is kept as an offset, not a pointer, since the vector may move as later pixels
    // enlarge it.
    rowSamples_.resize(rowSamples_.size() + count);
    // Nine entries are enough for at most 3 samples per side; more would need larger arrays here
    // and in finish().
    std::uint32_t seen[9];
    int seenHits[9];
    int seenCount = 0;
    // Each triangle is shaded once per pixel, at its sample nearest the middle. A pixel split five
    // to four between two triangles costs two hits, not nine.
    for (const Sample& sample : order_) {
      const std::uint32_t triangle = corner[sample.row * width_ + sample.column];
      int s = 0;
      while (s < seenCount && seen[s] != triangle) ++s;
      if (s == seenCount) seen[s] = triangle, seenHits[s] = hitAt(sample, triangle), ++seenCount;
      rowSamples_[samples + sample.index] = seenHits[s];
    }
    rowPixels_.push_back({x, -1, samples});
  }
  rowColors_.resize(rowHits_.size());
  // A null shader leaves `rowHits_` empty, so it is never called.
  if (!rowHits_.empty()) (*shader)(rowHits_, rowColors_.data());
  const auto colorOf = [&](int hit) { return hit < 0 ? Rgba{} : rowColors_[hit]; };
  Rgba colors[9];
  for (const Planned& pixel : rowPixels_) {
    if (pixel.samples < 0) {
      colors[0] = colorOf(pixel.hit);
      done(pixel.x, colors, true);
      continue;
    }
    for (int k = 0; k < count; ++k) colors[k] = colorOf(rowSamples_[pixel.samples + k]);
    done(pixel.x, colors, false);
  }
}

// Goes down the canvas in bands so that the buffers need hold only one band. `done` gets the
// band's samples, its first row and row count, and the pixel columns `from` up to but not
// including `to`.
void DepthCanvas::render(
    bool wholeRows, const std::function<void(const Band& band, int first, int count, int from, int to)>& done) const {
  const int band = bandPixels * perSide_;
  const std::size_t size = static_cast<std::size_t>(width_) * std::min(band, height_);
  Band samples{Recycled<float>::take(size), Recycled<std::uint32_t>::take(size)};
  samples.depths.resize(size), samples.drawn.resize(size);
  // The triangles by the first band that they reach, in the order drawn.
  std::vector<std::vector<std::uint32_t>> starting(static_cast<std::size_t>((height_ + band - 1) / band));
  for (std::uint32_t t = 0; t < triangles_.size(); ++t) starting[triangles_[t].top / band].push_back(t);
  std::vector<std::uint32_t> active, merged;
  for (int first = 0, b = 0; first < height_; first += band, ++b) {
    const int count = std::min(band, height_ - first), last = first + count - 1;
    merged.clear();
    // Both lists are in ascending order, and the merge keeps them so. Triangles are thus drawn in
    // the order added, which matters where depths are equal or nearly so.
    std::merge(active.begin(), active.end(), starting[b].begin(), starting[b].end(), std::back_inserter(merged));
    active.swap(merged);
    // Only the pixels that the band's triangles reach, unless every sample is asked for.
    int from = wholeRows ? 0 : width_ / perSide_, to = wholeRows ? width_ / perSide_ : 0;
    for (const std::uint32_t t : active) {
      // With 3 samples per side, a triangle from column 7 to 16 reaches pixels 2 to 5, so `from`
      // is 2 and `to` is 6.
      from = std::min(from, triangles_[t].left / perSide_), to = std::max(to, triangles_[t].right / perSide_ + 1);
    }
    to = std::min(to, width_ / perSide_);
    for (int row = 0; row < count && from < to; ++row) {
      const std::size_t at = static_cast<std::size_t>(row) * width_ + from * perSide_,
                        cleared = static_cast<std::size_t>(to - from) * perSide_;
      // Outside this range the buffers still hold earlier contents, so `done` must not read there.
      std::fill_n(samples.depths.data() + at, cleared, std::numeric_limits<float>::infinity());
      std::memset(samples.drawn.data() + at, 0, sizeof(std::uint32_t) * cleared);
    }
    for (const std::uint32_t t : active) draw(t, samples, first, last);
    std::erase_if(active, [&](std::uint32_t t) { return triangles_[t].bottom <= last; });
    // If no triangle reaches the band, `from` is still the full width, and the larger of the two
    // makes the range empty.
    done(samples, first, count, from, std::max(from, to));
  }
  Recycled<float>::give(std::move(samples.depths)), Recycled<std::uint32_t>::give(std::move(samples.drawn));
}

// Gives nothing when all samples are clear, so that callers leave the pixel alone. Three opaque
// red samples among nine give full red with alpha 85, not a darker red.
std::optional<Rgba> DepthCanvas::resolve(const Rgba* colors) const {
  // Colours weighed by how opaque each sample is, so that the edge fades rather than darkens.
  const int count = perSide_ * perSide_;
  // Most pixels are wholly covered, or not at all.
  int opaque = 0, clear = 0, reds = 0, greens = 0, blues = 0;
  for (int k = 0; k < count; ++k) {
    opaque += colors[k].alpha == 255, clear += colors[k].alpha == 0;
    reds += colors[k].red, greens += colors[k].green, blues += colors[k].blue;
  }
  if (clear == count) return std::nullopt;
  // The mean, rounded half up as toChannel() does.
  const auto mean = [count](int sum) { return static_cast<std::uint8_t>((2 * sum + count) / (2 * count)); };
  // Whole numbers suffice when every sample is opaque: 10, 10, 11 and 11 sum to 42, and (84 + 4) /
  // 8 gives 11.
  if (opaque == count) return Rgba{mean(blues), mean(greens), mean(reds), 255};
  double red = 0, green = 0, blue = 0, alpha = 0;
  for (int k = 0; k < count; ++k) {
    const Rgba c = colors[k];
    const double opacity = c.alpha / 255.0;
    red += c.red * opacity, green += c.green * opacity, blue += c.blue * opacity, alpha += opacity;
  }
  if (alpha <= 0) return std::nullopt;
  return Rgba{toChannel(blue / alpha), toChannel(green / alpha), toChannel(red / alpha),
              toChannel(alpha / count * 255)};
}

// Blends into the samples at once, so overlapping lines depend on the order of calls. `slack` is
// how far behind the surface a line may lie and still show; `side` above 0 keeps it to front
// faces, below 0 to back faces; `alone` lets it show where there is no surface.
void DepthCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
                       bool alone) {
  require(withLines_ && !bitmap_, "a line is drawn where none was expected");
  settle(nullptr);
  const Point pa{(a.x - bounds_.left) * perSide_, (a.y - bounds_.top) * perSide_};
  const Point pb{(b.x - bounds_.left) * perSide_, (b.y - bounds_.top) * perSide_};
  // Half the width in samples, for a line at least half a pixel wide: width 2 at 3 per side gives
  // 3, width 0 gives 0.75.
  const double half = std::max(width, 0.5) * perSide_ / 2, span = length(pb - pa);
  // A line without length gets an arbitrary direction rather than a division by zero.
  const Point way = span > 1e-9 ? (pb - pa) * (1 / span) : Point{1, 0};
  const int left = std::max(0, floorToInt(std::min(pa.x, pb.x) - half));
  const int right = std::min(width_ - 1, ceilToInt(std::max(pa.x, pb.x) + half));
  const int top = std::max(0, floorToInt(std::min(pa.y, pb.y) - half));
  const int bottom = std::min(height_ - 1, ceilToInt(std::max(pa.y, pb.y) + half));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Point s = Point{x + 0.5, y + 0.5} - pa;
      const double t = dot(s, way), across = std::abs(cross(way, s));
      if (t < 0 || t > span || across > half) continue;
      const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
      const double depth = std::lerp(depthA, depthB, span > 0 ? t / span : 0);
      if (!(kinds_[at] & covered)) {
        if (!alone || !(depth < depths_[at])) continue;
        // The depth is stored so that a nearer line replaces a farther one. The sample is not
        // marked as covered, so later lines are compared here in the same way, and the colour is
        // replaced rather than blended.
        depths_[at] = static_cast<float>(depth);
        colors_[at] = color;
        continue;
      }
      // With the surface at depth 10 and a slack of 0.5, the line shows down to depth 10.5. The
      // surface's depth is left as it is.
      if (depth - slack > depths_[at]) continue;
      const bool front = kinds_[at] & seenFromFront;
      if ((side > 0 && !front) || (side < 0 && front)) continue;
      blend(colors_[at], color, color.alpha);
    }
  }
}

void DepthCanvas::finish() {
  settle(nullptr);
  // True when settling went straight to the bitmap, and also on a second call.
  if (depths_.empty()) return;
  const int n = perSide_;
  bitmap_ = std::make_shared<Bitmap>(width_ / n, height_ / n);
  Rgba colors[9];
  for (int y = 0; y < bitmap_->height(); ++y) {
    Rgba* row = bitmap_->row(y);
    for (int x = 0; x < bitmap_->width(); ++x) {
      for (int j = 0; j < n; ++j) {
        const Rgba* samples = colors_.data() + static_cast<std::size_t>(y * n + j) * width_ + x * n;
        std::copy_n(samples, n, colors + j * n);
      }
      if (const std::optional<Rgba> color = resolve(colors)) row[x] = *color;
    }
  }
  // Frees the samples. `bitmap_` now marks the canvas as settled, so lines are refused from here
  // on.
  depths_ = {}, colors_ = {}, kinds_ = {};
}

// Searches all triangles at the sample under the pixel's middle, without needing the depth
// buffers, so it works before shading and after finish(). At 3 per side and a left bound of 0,
// pixel 2 gives 2.5 * 3 = 7.5, hence sample 7, the middle of 6 to 8. Unlike hitOf(), it also
// reports triangles of look 0.
std::optional<DepthCanvas::Hit> DepthCanvas::hitAt(Point pixel) const {
  const int x = floorToInt((pixel.x + 0.5 - bounds_.left) * perSide_),
            y = floorToInt((pixel.y + 0.5 - bounds_.top) * perSide_);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  // The triangle nearest at the sample, as drawing found it.
  float nearest = std::numeric_limits<float>::infinity();
  std::optional<Hit> hit;
  const double sx = x + 0.5, sy = y + 0.5;
  for (const Triangle& triangle : triangles_) {
    if (y < triangle.top || y > triangle.bottom || !covers(triangle, sx, sy)) continue;
    const double depth = triangle.depth.at(sx, sy);
    if (!(depth < nearest)) continue;
    // Narrowed to float as draw() stores it, so that near ties are judged by the same rule.
    nearest = static_cast<float>(depth);
    hit = Hit{triangle.u.at(sx, sy), triangle.v.at(sx, sy), triangle.front, triangle.look};
  }
  return hit;
}

}  // namespace vizire
