#include "threed/shape_canvas.h"

namespace vizire {

void ShapeCanvas::triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) {
  // One that shows nothing only hides, and a painter hides what it paints over.
  if (look == 0 || !(std::abs(cross(b.at - a.at, c.at - a.at)) > 1e-12)) return;
  triangles_.push_back({{a.at, b.at, c.at},
                        {Point{a.u, a.v}, Point{b.u, b.v}, Point{c.u, c.v}},
                        (a.depth + b.depth + c.depth) / 3,
                        {(a.u + b.u + c.u) / 3, (a.v + b.v + c.v) / 3, front, look}});
  deepest_ = std::max(deepest_, std::max({a.depth, b.depth, c.depth}) - std::min({a.depth, b.depth, c.depth}));
}

void ShapeCanvas::shade(const Shader& shader) {
  // A triangle is one colour: a few large ones are cut into smaller ones, so that smooth shades stay smooth.
  const int cuts = triangles_.size() < 2000 ? 2 : triangles_.size() < 20000 ? 1 : 0;
  std::vector<Drawn> pieces;
  for (const Drawn& drawn : triangles_) cut(drawn, cuts, pieces);
  std::vector<Hit> hits;
  hits.reserve(pieces.size());
  for (const Drawn& piece : pieces) hits.push_back(piece.middle);
  std::vector<Rgba> colors(hits.size());
  if (!hits.empty()) shader(hits, colors.data());
  shapes_.reserve(shapes_.size() + pieces.size());
  for (std::size_t k = 0; k < pieces.size(); ++k)
    shapes_.push_back({pieces[k].depth, pieces[k].corners, false, 0, colors[k]});
  triangles_ = {};
}

// Into four at the middles of its sides, so many times over; the depth of each piece stays the whole's, so that the
// pieces of one triangle keep together in depth order.
void ShapeCanvas::cut(const Drawn& drawn, int times, std::vector<Drawn>& pieces) {
  if (times <= 0) {
    pieces.push_back(drawn);
    return;
  }
  const auto& [a, b, c] = drawn.corners;
  const auto& [ua, ub, uc] = drawn.uv;
  const Point ab = (a + b) * 0.5, bc = (b + c) * 0.5, ca = (c + a) * 0.5;
  const Point uab = (ua + ub) * 0.5, ubc = (ub + uc) * 0.5, uca = (uc + ua) * 0.5;
  const std::array<std::array<Point, 3>, 4> corners{{{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}};
  const std::array<std::array<Point, 3>, 4> uvs{{{ua, uab, uca}, {uab, ub, ubc}, {uca, ubc, uc}, {uab, ubc, uca}}};
  for (std::size_t k = 0; k < 4; ++k) {
    const Point middle = (uvs[k][0] + uvs[k][1] + uvs[k][2]) * (1.0 / 3);
    cut({corners[k], uvs[k], drawn.depth, {middle.x, middle.y, drawn.middle.front, drawn.middle.look}}, times - 1,
        pieces);
  }
}

void ShapeCanvas::line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int,
                       bool) {
  if (color.alpha == 0) return;
  shapes_.push_back({(depthA + depthB) / 2 - slack, {a, b, b}, true, std::max(width, 0.5), color});
}

void ShapeCanvas::finish() {
  // A line goes after every triangle that it may lie on, though their middles be nearer than its own.
  for (Shape& shape : shapes_) {
    if (shape.isLine) shape.depth -= deepest_;
  }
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
