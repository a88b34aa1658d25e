// A surface as shapes, for a chart that keeps all it draws as shapes in a vector format: its triangles and the lines
// on them, each in one colour, painted from the farthest to the nearest.
#pragma once

#include "paint/painter.h"
#include "threed/depth_canvas.h"

namespace vizire {

class ShapeCanvas : public SurfaceCanvas {
 public:
  void reserve(std::size_t triangles) override { triangles_.reserve(triangles); }
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) override;
  // Each triangle takes the colour of its middle.
  void shade(const Shader& shader) override;
  // The line is painted just in front of the triangles about it, on whichever side it lies.
  void line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
            bool alone = false) override;
  void finish() override;

  void paint(Painter painter) const;

 private:
  struct Shape {
    double depth;
    std::array<Point, 3> corners;  // of a triangle; a line has the first two
    bool isLine;
    double width;
    Rgba color;
  };
  struct Drawn {
    std::array<Point, 3> corners, uv;
    double depth;
    Hit middle;
  };
  static void cut(const Drawn& drawn, int times, std::vector<Drawn>& pieces);
  std::vector<Drawn> triangles_;
  std::vector<Shape> shapes_;
  double deepest_ = 0;  // the most that the depth changes across one triangle
};

}  // namespace vizire
