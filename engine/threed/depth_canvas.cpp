#include "threed/depth_canvas.h"

#include "core/limits.h"

namespace vizire {

DepthCanvas::DepthCanvas(const Rect& bounds) : bounds_(wholePixels(bounds)) {
  checkPictureSize(std::max(bounds_.width(), 1.0), std::max(bounds_.height(), 1.0));
  const double area = std::max(bounds_.width(), 1.0) * std::max(bounds_.height(), 1.0);
  require(area <= static_cast<double>(limits::pixels), "the surface is too large to draw");
  // Some 400 MB at most.
  while (perSide_ > 1 && area * perSide_ * perSide_ > 16e6) --perSide_;
  for (int k = 0; k < perSide_ * perSide_; ++k) order_.push_back(k);
  const auto distance = [this](int k) {
    const double dx = k % perSide_ - (perSide_ - 1) / 2.0, dy = k / perSide_ - (perSide_ - 1) / 2.0;
    return dx * dx + dy * dy;
  };
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return distance(a) < distance(b); });
  width_ = std::max(roundToInt(bounds_.width()), 1) * perSide_;
  height_ = std::max(roundToInt(bounds_.height()), 1) * perSide_;
  samples_.resize(static_cast<std::size_t>(width_) * height_);
}

void DepthCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, Shader shade) {
  // In samples, from the canvas's corner.
  const auto place = [&](const Vertex& vertex) {
    return Point{(vertex.at.x - bounds_.left) * perSide_, (vertex.at.y - bounds_.top) * perSide_};
  };
  const Point p[3] = {place(a), place(b), place(c)};
  const Vertex* v[3] = {&a, &b, &c};
  const double area = cross(p[1] - p[0], p[2] - p[0]);
  if (!(std::abs(area) > 1e-12)) return;
  const int left = std::max(0, floorToInt(std::min({p[0].x, p[1].x, p[2].x})));
  const int right = std::min(width_ - 1, ceilToInt(std::max({p[0].x, p[1].x, p[2].x})));
  const int top = std::max(0, floorToInt(std::min({p[0].y, p[1].y, p[2].y})));
  const int bottom = std::min(height_ - 1, ceilToInt(std::max({p[0].y, p[1].y, p[2].y})));
  const double sign = area > 0 ? 1 : -1;
  std::uint32_t shader = 0;
  if (shade) {
    shaders_.push_back(std::move(shade));
    shader = static_cast<std::uint32_t>(shaders_.size());
  }
  // Edge i faces corner i: its weight at a sample is that corner's share of the area, a plane in x and y. Samples
  // on a shared edge go to one of the two triangles only: ties break by the edge's direction.
  struct Edge {
    double a, b, c;
    bool ownsTies;
  };
  Edge edges[3];
  for (int i = 0; i < 3; ++i) {
    const Point from = p[(i + 1) % 3], to = p[(i + 2) % 3];
    const Point d = (to - from) * sign;
    edges[i] = {-d.y, d.x, d.y * from.x - d.x * from.y, d.y > 0 || (d.y == 0 && d.x < 0)};
  }
  const double total = std::abs(area);
  for (int y = top; y <= bottom; ++y) {
    const double sy = y + 0.5;
    Sample* row = sampleAt(0, y);
    // The run of the row within all three edges, a sample wider at each end so that the exact test below decides.
    double from = left, to = right;
    for (const Edge& edge : edges) {
      const double rest = edge.b * sy + edge.c;
      if (edge.a > 0) from = std::max(from, std::floor(-rest / edge.a - 0.5) - 1);
      if (edge.a < 0) to = std::min(to, std::ceil(-rest / edge.a - 0.5) + 1);
      if (edge.a == 0 && rest < 0) from = right + 1;
    }
    from = std::min(from, right + 1.0), to = std::max(to, left - 1.0);
    for (int x = static_cast<int>(from), last = static_cast<int>(to); x <= last; ++x) {
      const double sx = x + 0.5;
      double w[3];
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        w[i] = edges[i].a * sx + edges[i].b * sy + edges[i].c;
        inside = w[i] > 0 || (w[i] == 0 && edges[i].ownsTies);
      }
      if (!inside) continue;
      const double l0 = w[0] / total, l1 = w[1] / total, l2 = 1 - l0 - l1;
      const double depth = l0 * v[0]->depth + l1 * v[1]->depth + l2 * v[2]->depth;
      Sample& sample = row[x];
      if (!(depth < sample.depth)) continue;
      sample.depth = static_cast<float>(depth);
      sample.u = static_cast<float>(l0 * v[0]->u + l1 * v[1]->u + l2 * v[2]->u);
      sample.v = static_cast<float>(l0 * v[0]->v + l1 * v[1]->v + l2 * v[2]->v);
      sample.front = front, sample.covered = true;
      sample.color = {}, sample.shader = shader;
    }
  }
}

void DepthCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
                       bool alone) {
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
      Sample& sample = *sampleAt(x, y);
      const double depth = std::lerp(depthA, depthB, span > 0 ? t / span : 0);
      if (!sample.covered) {
        if (!alone || !(depth < sample.depth)) continue;
        sample.depth = static_cast<float>(depth);
        sample.color = color;
        continue;
      }
      if (depth - slack > sample.depth) continue;
      if ((side > 0 && !sample.front) || (side < 0 && sample.front)) continue;
      blend(sample.color, color, color.alpha);
    }
  }
}

void DepthCanvas::shade() {
  const int columns = width_ / perSide_, rows = height_ / perSide_;
  const int count = perSide_ * perSide_;
  std::vector<Sample*> in(static_cast<std::size_t>(count));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // Each triangle seen in the pixel is shaded once, at the sample of it nearest the middle.
      for (int j = 0; j < perSide_; ++j) {
        for (int i = 0; i < perSide_; ++i) in[j * perSide_ + i] = sampleAt(x * perSide_ + i, y * perSide_ + j);
      }
      for (const int k : order_) {
        const std::uint32_t shader = in[k]->shader;
        if (shader == 0) continue;
        const Rgba color = shaders_[shader - 1]({in[k]->u, in[k]->v, in[k]->front});
        for (Sample* sample : in) {
          if (sample->shader == shader) sample->color = color, sample->shader = 0;
        }
      }
    }
  }
  shaders_.clear();
}

std::optional<DepthCanvas::Hit> DepthCanvas::hitAt(Point pixel) const {
  const int x = floorToInt((pixel.x + 0.5 - bounds_.left) * perSide_),
            y = floorToInt((pixel.y + 0.5 - bounds_.top) * perSide_);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  const Sample& sample = samples_[static_cast<std::size_t>(y) * width_ + x];
  if (!sample.covered) return std::nullopt;
  return Hit{sample.u, sample.v, sample.front};
}

Picture DepthCanvas::picture() const {
  auto bitmap = std::make_shared<Bitmap>(width_ / perSide_, height_ / perSide_);
  const int count = perSide_ * perSide_;
  for (int y = 0; y < bitmap->height(); ++y) {
    Rgba* row = bitmap->row(y);
    for (int x = 0; x < bitmap->width(); ++x) {
      // Colours weighed by how opaque each sample is, so that the edge fades rather than darkens.
      double red = 0, green = 0, blue = 0, alpha = 0;
      for (int j = 0; j < perSide_; ++j) {
        for (int i = 0; i < perSide_; ++i) {
          const Rgba c = samples_[static_cast<std::size_t>(y * perSide_ + j) * width_ + x * perSide_ + i].color;
          const double opacity = c.alpha / 255.0;
          red += c.red * opacity, green += c.green * opacity, blue += c.blue * opacity, alpha += opacity;
        }
      }
      if (alpha <= 0) continue;
      row[x] = {toChannel(blue / alpha), toChannel(green / alpha), toChannel(red / alpha),
                toChannel(alpha / count * 255)};
    }
  }
  Picture picture = Picture::of(bitmap);
  return picture;
}

}  // namespace vizire
