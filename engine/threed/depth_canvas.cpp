#include "threed/depth_canvas.h"

#include "core/limits.h"

namespace vizire {

DepthCanvas::DepthCanvas(const Rect& bounds) : bounds_(wholePixels(bounds)) {
  checkPictureSize(std::max(bounds_.width(), 1.0), std::max(bounds_.height(), 1.0));
  require(bounds_.width() * bounds_.height() * samples * samples <= static_cast<double>(limits::pixels),
          "the surface is too large to draw");
  width_ = std::max(roundToInt(bounds_.width()), 1) * samples;
  height_ = std::max(roundToInt(bounds_.height()), 1) * samples;
  samples_.resize(static_cast<std::size_t>(width_) * height_);
}

void DepthCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front,
                           const std::function<Rgba(const Hit&)>& shade) {
  // In samples, from the canvas's corner.
  const auto place = [&](const Vertex& vertex) {
    return Point{(vertex.at.x - bounds_.left) * samples, (vertex.at.y - bounds_.top) * samples};
  };
  const Point p[3] = {place(a), place(b), place(c)};
  const Vertex* v[3] = {&a, &b, &c};
  const double area = cross(p[1] - p[0], p[2] - p[0]);
  if (!(std::abs(area) > 1e-12)) return;
  const int left = std::max(0, floorToInt(std::min({p[0].x, p[1].x, p[2].x})));
  const int right = std::min(width_ - 1, ceilToInt(std::max({p[0].x, p[1].x, p[2].x})));
  const int top = std::max(0, floorToInt(std::min({p[0].y, p[1].y, p[2].y})));
  const int bottom = std::min(height_ - 1, ceilToInt(std::max({p[0].y, p[1].y, p[2].y})));
  // Samples on a shared edge go to one of the two triangles only: ties break by the edge's direction.
  const auto owns = [](Point from, Point to, double weight) {
    if (weight != 0) return weight > 0;
    return to.y > from.y || (to.y == from.y && to.x < from.x);
  };
  const double sign = area > 0 ? 1 : -1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Point s{x + 0.5, y + 0.5};
      double w[3];
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        const Point &from = p[(i + 1) % 3], &to = p[(i + 2) % 3];
        w[i] = sign * cross(to - from, s - from);
        inside = owns(sign > 0 ? from : to, sign > 0 ? to : from, w[i]);
      }
      if (!inside) continue;
      const double total = w[0] + w[1] + w[2];
      const double l0 = w[0] / total, l1 = w[1] / total, l2 = w[2] / total;
      const double depth = l0 * v[0]->depth + l1 * v[1]->depth + l2 * v[2]->depth;
      Sample& sample = *sampleAt(x, y);
      if (!(depth < sample.depth)) continue;
      const Hit hit{l0 * v[0]->u + l1 * v[1]->u + l2 * v[2]->u, l0 * v[0]->v + l1 * v[1]->v + l2 * v[2]->v, front};
      sample.depth = static_cast<float>(depth);
      sample.u = static_cast<float>(hit.u), sample.v = static_cast<float>(hit.v);
      sample.front = front, sample.covered = true;
      sample.color = shade ? shade(hit) : Rgba{};
    }
  }
}

void DepthCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
                       bool alone) {
  const Point pa{(a.x - bounds_.left) * samples, (a.y - bounds_.top) * samples};
  const Point pb{(b.x - bounds_.left) * samples, (b.y - bounds_.top) * samples};
  const double half = std::max(width, 0.5) * samples / 2, span = length(pb - pa);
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

std::optional<DepthCanvas::Hit> DepthCanvas::hitAt(Point pixel) const {
  const int x = floorToInt((pixel.x + 0.5 - bounds_.left) * samples),
            y = floorToInt((pixel.y + 0.5 - bounds_.top) * samples);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  const Sample& sample = samples_[static_cast<std::size_t>(y) * width_ + x];
  if (!sample.covered) return std::nullopt;
  return Hit{sample.u, sample.v, sample.front};
}

Picture DepthCanvas::picture() const {
  auto bitmap = std::make_shared<Bitmap>(width_ / samples, height_ / samples);
  constexpr int count = samples * samples;
  for (int y = 0; y < bitmap->height(); ++y) {
    Rgba* row = bitmap->row(y);
    for (int x = 0; x < bitmap->width(); ++x) {
      // Colours weighed by how opaque each sample is, so that the edge fades rather than darkens.
      double red = 0, green = 0, blue = 0, alpha = 0;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          const Rgba c = samples_[static_cast<std::size_t>(y * samples + j) * width_ + x * samples + i].color;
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
