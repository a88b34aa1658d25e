#include "threed/shape_canvas.h"

namespace vizire {

void ShapeCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) {
  // One that shows nothing only hides, and a painter hides what it paints over.
  if (look == 0 || !(std::abs(cross(b.at - a.at, c.at - a.at)) > 1e-12)) return;
  triangles_.push_back({{a.at, b.at, c.at},
                        (a.depth + b.depth + c.depth) / 3,
                        {(a.u + b.u + c.u) / 3, (a.v + b.v + c.v) / 3, front, look}});
}

void ShapeCanvas::shade(const Shader& shader) {
  std::vector<Hit> hits;
  hits.reserve(triangles_.size());
  for (const Drawn& drawn : triangles_) hits.push_back(drawn.middle);
  std::vector<Rgba> colors(hits.size());
  if (!hits.empty()) shader(hits, colors.data());
  shapes_.reserve(shapes_.size() + triangles_.size());
  for (std::size_t k = 0; k < triangles_.size(); ++k)
    shapes_.push_back({triangles_[k].depth, triangles_[k].corners, false, 0, colors[k]});
  triangles_ = {};
}

void ShapeCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int,
                       bool) {
  if (color.alpha == 0) return;
  shapes_.push_back({(depthA + depthB) / 2 - slack, {a, b, b}, true, std::max(width, 0.5), color});
}

void ShapeCanvas::finish() {
  std::stable_sort(shapes_.begin(), shapes_.end(), [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
}

void ShapeCanvas::paint(Painter painter) const {
  for (const Shape& shape : shapes_) {
    if (shape.isLine) {
      painter.strokeRound(Path::polyline(std::vector{shape.corners[0], shape.corners[1]}), shape.color.color(),
                          shape.width);
      continue;
    }
    // A little larger than it is, so that neighbours meet without a seam of what lies behind between them.
    const Point middle = (shape.corners[0] + shape.corners[1] + shape.corners[2]) * (1.0 / 3);
    std::array<Point, 3> grown = shape.corners;
    for (Point& corner : grown) {
      const double away = length(corner - middle);
      if (away > 0) corner = corner + (corner - middle) * (0.4 / away);
    }
    painter.fill(Path::polygon(grown), Paint(shape.color));
  }
}

}  // namespace vizire
