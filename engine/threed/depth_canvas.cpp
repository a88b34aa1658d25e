#include "threed/depth_canvas.h"

#include <cstring>

#include "core/limits.h"

namespace vizire {
namespace {

// Pixel rows in a band of samples drawn at once.
constexpr int bandPixels = 32;

enum : std::uint8_t { covered = 1, seenFromFront = 2 };

// Edge i faces corner i: its weight at a sample is that corner's share of the area, a plane in x and y. Samples on a
// shared edge go to one of the two triangles only: ties break by the edge's direction.
struct Edge {
  double a, b, c;
  bool ownsTies;
};

struct Setup {
  Edge edges[3];
  double total;
};

// None for a triangle without area.
std::optional<Setup> setUp(const DepthCanvas::Vertex (&corners)[3]) {
  const Point p[3] = {corners[0].at, corners[1].at, corners[2].at};
  const double area = cross(p[1] - p[0], p[2] - p[0]);
  if (!(std::abs(area) > 1e-12)) return std::nullopt;
  const double sign = area > 0 ? 1 : -1;
  Setup setup;
  for (int i = 0; i < 3; ++i) {
    const Point from = p[(i + 1) % 3], to = p[(i + 2) % 3];
    const Point d = (to - from) * sign;
    setup.edges[i] = {-d.y, d.x, d.y * from.x - d.x * from.y, d.y > 0 || (d.y == 0 && d.x < 0)};
  }
  setup.total = std::abs(area);
  return setup;
}

// The corners' shares at the middle of a sample, if it is within the triangle.
inline __attribute__((always_inline)) bool weigh(const Setup& setup, double sx, double sy, double (&w)[3]) {
  for (int i = 0; i < 3; ++i) {
    w[i] = setup.edges[i].a * sx + setup.edges[i].b * sy + setup.edges[i].c;
    if (!(w[i] > 0 || (w[i] == 0 && setup.edges[i].ownsTies))) return false;
  }
  return true;
}

}  // namespace

DepthCanvas::DepthCanvas(const Rect& bounds, bool withLines) : bounds_(wholePixels(bounds)), withLines_(withLines) {
  checkPictureSize(std::max(bounds_.width(), 1.0), std::max(bounds_.height(), 1.0));
  const double area = std::max(bounds_.width(), 1.0) * std::max(bounds_.height(), 1.0);
  require(area <= static_cast<double>(limits::pixels), "the surface is too large to draw");
  // Some 150 MB at most, should lines need the whole canvas.
  while (perSide_ > 1 && area * perSide_ * perSide_ > 16e6) --perSide_;
  for (int k = 0; k < perSide_ * perSide_; ++k) order_.push_back(k);
  const auto distance = [this](int k) {
    const double dx = k % perSide_ - (perSide_ - 1) / 2.0, dy = k / perSide_ - (perSide_ - 1) / 2.0;
    return dx * dx + dy * dy;
  };
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return distance(a) < distance(b); });
  width_ = std::max(roundToInt(bounds_.width()), 1) * perSide_;
  height_ = std::max(roundToInt(bounds_.height()), 1) * perSide_;
}

void DepthCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, Shader shade) {
  require(depths_.empty() && !bitmap_, "a triangle is drawn after the surface is shaded");
  // In samples, from the canvas's corner.
  const auto place = [&](const Vertex& vertex) {
    return Vertex{{(vertex.at.x - bounds_.left) * perSide_, (vertex.at.y - bounds_.top) * perSide_},
                  vertex.depth,
                  vertex.u,
                  vertex.v};
  };
  Triangle drawn{{place(a), place(b), place(c)}, front, 0, 0, 0, 0, 0};
  const Point p[3] = {drawn.corners[0].at, drawn.corners[1].at, drawn.corners[2].at};
  if (!(std::abs(cross(p[1] - p[0], p[2] - p[0])) > 1e-12)) return;
  drawn.top = std::max(0, floorToInt(std::min({p[0].y, p[1].y, p[2].y})));
  drawn.bottom = std::min(height_ - 1, ceilToInt(std::max({p[0].y, p[1].y, p[2].y})));
  drawn.left = std::max(0, floorToInt(std::min({p[0].x, p[1].x, p[2].x})));
  drawn.right = std::min(width_ - 1, ceilToInt(std::max({p[0].x, p[1].x, p[2].x})));
  if (drawn.top > drawn.bottom || drawn.left > drawn.right) return;
  if (shade) {
    shaders_.push_back(std::move(shade));
    drawn.shader = static_cast<std::uint32_t>(shaders_.size());
  }
  triangles_.push_back(std::move(drawn));
}

void DepthCanvas::shade() { settle(true); }

void DepthCanvas::settle(bool shading) {
  if (!depths_.empty() || bitmap_) return;
  if (!withLines_) {
    bitmap_ = std::make_shared<Bitmap>(width_ / perSide_, height_ / perSide_);
    render(shading, false, [&](const Sample* rows, int first, int count, int from, int to) {
      resolveRows([&](int x, int y) { return rows[static_cast<std::size_t>(y - first) * width_ + x].color; }, first,
                  count, from, to);
    });
    shaders_ = {};
    return;
  }
  const std::size_t size = static_cast<std::size_t>(width_) * height_;
  depths_.resize(size), colors_.resize(size), kinds_.resize(size);
  render(shading, true, [&](const Sample* rows, int first, int count, int, int) {
    const std::size_t from = static_cast<std::size_t>(first) * width_;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count) * width_; ++k) {
      depths_[from + k] = rows[k].covered ? rows[k].depth : std::numeric_limits<float>::infinity();
      colors_[from + k] = rows[k].color;
      kinds_[from + k] =
          static_cast<std::uint8_t>((rows[k].covered ? covered : 0) | (rows[k].front ? seenFromFront : 0));
    }
  });
  // The shaders may use what their caller holds no longer.
  shaders_ = {};
}

void DepthCanvas::draw(const Triangle& triangle, Sample* rows, int first, int last) const {
  const std::optional<Setup> setup = setUp(triangle.corners);
  if (!setup) return;
  const Vertex* v[3] = {&triangle.corners[0], &triangle.corners[1], &triangle.corners[2]};
  const int left = triangle.left, right = triangle.right;
  const double perArea = 1 / setup->total;
  const int base = left - 3;
  double perA[3];
  for (int i = 0; i < 3; ++i) perA[i] = setup->edges[i].a != 0 ? 1 / setup->edges[i].a : 0;
  for (int y = std::max(first, triangle.top); y <= std::min(last, triangle.bottom); ++y) {
    const double sy = y + 0.5;
    Sample* row = rows + static_cast<std::size_t>(y - first) * width_;
    // The run of the row within all three edges, a sample wider at each end so that the exact test below decides.
    int x = left, end = right;
    for (int i = 0; i < 3; ++i) {
      const Edge& edge = setup->edges[i];
      const double rest = edge.b * sy + edge.c;
      // Where the edge crosses the row, from a little before the run, held within it so that it makes a whole number.
      const auto crossing = [&] { return std::clamp(-rest * perA[i] - 0.5 - base, 1.0, right + 2.0 - base); };
      if (edge.a > 0) x = std::max(x, static_cast<int>(crossing()) + base - 1);
      if (edge.a < 0) {
        const double at = crossing();
        const int whole = static_cast<int>(at);
        end = std::min(end, whole + (whole < at) + base + 1);
      }
      if (edge.a == 0 && rest < 0) x = right + 1;
    }
    x = std::min(x, right + 1), end = std::max(end, left - 1);
    // Each weight runs one way along the row, so the samples within all three edges are one run: its ends are found
    // by the exact test, and those between need no test.
    double w[3];
    while (x <= end && !weigh(*setup, x + 0.5, sy, w)) ++x;
    while (end > x && !weigh(*setup, end + 0.5, sy, w)) --end;
    const Edge &e0 = setup->edges[0], &e1 = setup->edges[1];
    const double rest0 = e0.b * sy, rest1 = e1.b * sy;
    for (; x <= end; ++x) {
      const double sx = x + 0.5;
      const double l0 = (e0.a * sx + rest0 + e0.c) * perArea, l1 = (e1.a * sx + rest1 + e1.c) * perArea,
                   l2 = 1 - l0 - l1;
      const double depth = l0 * v[0]->depth + l1 * v[1]->depth + l2 * v[2]->depth;
      Sample& sample = row[x];
      if (!(depth < (sample.covered ? sample.depth : std::numeric_limits<float>::infinity()))) continue;
      sample.depth = static_cast<float>(depth);
      sample.u = static_cast<float>(l0 * v[0]->u + l1 * v[1]->u + l2 * v[2]->u);
      sample.v = static_cast<float>(l0 * v[0]->v + l1 * v[1]->v + l2 * v[2]->v);
      sample.front = triangle.front, sample.covered = true;
      sample.color = {}, sample.shader = triangle.shader;
    }
  }
}

void DepthCanvas::shade(Sample* rows, int pixelRows, int from, int to) const {
  const int count = perSide_ * perSide_;
  Sample* in[9];
  for (int y = 0; y < pixelRows; ++y) {
    for (int x = from; x < to; ++x) {
      // Each triangle seen in the pixel is shaded once, at the sample of it nearest the middle.
      bool waiting = false, isOne = true;
      const std::uint32_t first = rows[static_cast<std::size_t>(y * perSide_) * width_ + x * perSide_].shader;
      for (int j = 0; j < perSide_; ++j) {
        Sample* row = rows + static_cast<std::size_t>(y * perSide_ + j) * width_ + x * perSide_;
        for (int i = 0; i < perSide_; ++i) {
          in[j * perSide_ + i] = row + i, waiting |= row[i].shader != 0, isOne &= row[i].shader == first;
        }
      }
      if (!waiting) continue;
      if (isOne) {
        // One triangle fills the pixel, as most do.
        const Sample& middle = *in[order_[0]];
        const Rgba color = shaders_[first - 1]({middle.u, middle.v, middle.front});
        for (int s = 0; s < count; ++s) in[s]->color = color, in[s]->shader = 0;
        continue;
      }
      for (const int k : order_) {
        const std::uint32_t shader = in[k]->shader;
        if (shader == 0) continue;
        const Rgba color = shaders_[shader - 1]({in[k]->u, in[k]->v, in[k]->front});
        for (int s = 0; s < count; ++s) {
          if (in[s]->shader == shader) in[s]->color = color, in[s]->shader = 0;
        }
      }
    }
  }
}

void DepthCanvas::render(
    bool shading, bool wholeRows,
    const std::function<void(const Sample* rows, int first, int count, int from, int to)>& done) const {
  const int band = bandPixels * perSide_;
  std::vector<Sample> samples(static_cast<std::size_t>(width_) * std::min(band, height_));
  // The triangles by the first band that they reach, in the order drawn.
  std::vector<std::vector<std::uint32_t>> starting(static_cast<std::size_t>((height_ + band - 1) / band));
  for (std::uint32_t t = 0; t < triangles_.size(); ++t) starting[triangles_[t].top / band].push_back(t);
  std::vector<std::uint32_t> active, merged;
  for (int first = 0, b = 0; first < height_; first += band, ++b) {
    const int count = std::min(band, height_ - first), last = first + count - 1;
    merged.clear();
    std::merge(active.begin(), active.end(), starting[b].begin(), starting[b].end(), std::back_inserter(merged));
    active.swap(merged);
    // Only the pixels that the band's triangles reach, unless every sample is asked for.
    int from = wholeRows ? 0 : width_ / perSide_, to = wholeRows ? width_ / perSide_ : 0;
    for (const std::uint32_t t : active) {
      from = std::min(from, triangles_[t].left / perSide_), to = std::max(to, triangles_[t].right / perSide_ + 1);
    }
    to = std::min(to, width_ / perSide_);
    for (int row = 0; row < count && from < to; ++row) {
      std::memset(static_cast<void*>(samples.data() + static_cast<std::size_t>(row) * width_ + from * perSide_), 0,
                  sizeof(Sample) * static_cast<std::size_t>(to - from) * perSide_);
    }
    for (const std::uint32_t t : active) draw(triangles_[t], samples.data(), first, last);
    if (shading) shade(samples.data(), count / perSide_, from, to);
    std::erase_if(active, [&](std::uint32_t t) { return triangles_[t].bottom <= last; });
    done(samples.data(), first, count, from, std::max(from, to));
  }
}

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

void DepthCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
                       bool alone) {
  require(withLines_ && !bitmap_, "a line is drawn where none was expected");
  settle(false);
  const Point pa{(a.x - bounds_.left) * perSide_, (a.y - bounds_.top) * perSide_};
  const Point pb{(b.x - bounds_.left) * perSide_, (b.y - bounds_.top) * perSide_};
  const double half = std::max(width, 0.5) * perSide_ / 2, span = length(pb - pa);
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
        depths_[at] = static_cast<float>(depth);
        colors_[at] = color;
        continue;
      }
      if (depth - slack > depths_[at]) continue;
      const bool front = kinds_[at] & seenFromFront;
      if ((side > 0 && !front) || (side < 0 && front)) continue;
      blend(colors_[at], color, color.alpha);
    }
  }
}

template <class ColorAt>
void DepthCanvas::resolveRows(const ColorAt& colorAt, int first, int count, int from, int to) {
  Rgba colors[9];
  for (int y = first / perSide_; y < (first + count) / perSide_; ++y) {
    Rgba* row = bitmap_->row(y);
    for (int x = from; x < to; ++x) {
      for (int j = 0; j < perSide_; ++j) {
        for (int i = 0; i < perSide_; ++i) colors[j * perSide_ + i] = colorAt(x * perSide_ + i, y * perSide_ + j);
      }
      if (const std::optional<Rgba> color = resolve(colors)) row[x] = *color;
    }
  }
}

void DepthCanvas::finish() {
  settle(false);
  if (depths_.empty()) return;
  bitmap_ = std::make_shared<Bitmap>(width_ / perSide_, height_ / perSide_);
  resolveRows([&](int x, int y) { return colors_[static_cast<std::size_t>(y) * width_ + x]; }, 0, height_, 0,
              bitmap_->width());
  depths_ = {}, colors_ = {}, kinds_ = {};
}

std::optional<DepthCanvas::Hit> DepthCanvas::hitAt(Point pixel) const {
  const int x = floorToInt((pixel.x + 0.5 - bounds_.left) * perSide_),
            y = floorToInt((pixel.y + 0.5 - bounds_.top) * perSide_);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  // The triangle nearest at the sample, as drawing found it.
  float nearest = std::numeric_limits<float>::infinity();
  std::optional<Hit> hit;
  for (const Triangle& triangle : triangles_) {
    if (y < triangle.top || y > triangle.bottom) continue;
    const std::optional<Setup> setup = setUp(triangle.corners);
    double w[3];
    if (!setup || !weigh(*setup, x + 0.5, y + 0.5, w)) continue;
    const Vertex(&v)[3] = triangle.corners;
    const double perArea = 1 / setup->total;
    const double l0 = w[0] * perArea, l1 = w[1] * perArea, l2 = 1 - l0 - l1;
    const double depth = l0 * v[0].depth + l1 * v[1].depth + l2 * v[2].depth;
    if (!(depth < nearest)) continue;
    nearest = static_cast<float>(depth);
    hit = Hit{static_cast<float>(l0 * v[0].u + l1 * v[1].u + l2 * v[2].u),
              static_cast<float>(l0 * v[0].v + l1 * v[1].v + l2 * v[2].v), triangle.front};
  }
  return hit;
}

}  // namespace vizire
