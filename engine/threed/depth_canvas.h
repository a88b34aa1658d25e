// Pixels with depth, several samples to a pixel: the surface is drawn here so that what lies behind is hidden and
// cells meet without seams, then handed to the chart as one picture.
#pragma once

#include <functional>

#include "image/bitmap.h"
#include "paint/scene.h"

namespace vizire {

class DepthCanvas {
 public:
  // Over the whole pixels of `bounds`, in the chart's coordinates, with three samples along each side of a pixel, or
  // fewer where that would take too much memory.
  explicit DepthCanvas(const Rect& bounds);

  struct Vertex {
    Point at;      // in the chart's pixels
    double depth;  // larger is farther
    double u, v;   // carried across the triangle to the shader
  };
  struct Hit {
    double u, v;
    bool front;
  };
  using Shader = std::function<Rgba(const Hit&)>;
  // `shade` gives the colours of the samples where the triangle is seen, once `shade()` is called; without one, the
  // triangle hides what lies behind it and shows nothing.
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, Shader shade);
  // Colours the samples of the triangles drawn since the last time, once for a pixel that one triangle fills.
  void shade();
  // A line that lies on what is drawn: it shows where it is no farther than `slack` behind it, on the side asked for
  // (1 the front, -1 the back, 0 both). A line where nothing is drawn shows only if `alone`.
  void line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
            bool alone = false);

  // What is drawn at the centre of a chart pixel, front most.
  std::optional<Hit> hitAt(Point pixel) const;
  Picture picture() const;
  Point corner() const { return bounds_.topLeft(); }

 private:
  struct Sample {
    float depth = std::numeric_limits<float>::infinity();
    float u = 0, v = 0;
    Rgba color;
    std::uint32_t shader = 0;  // one more than its index among the shaders waiting, or none
    bool front = false, covered = false;
  };
  Sample* sampleAt(int x, int y) { return &samples_[static_cast<std::size_t>(y) * width_ + x]; }

  Rect bounds_;
  int perSide_ = 3;             // samples along each side of a pixel
  int width_ = 0, height_ = 0;  // in samples
  std::vector<int> order_;      // of the samples of a pixel, from the middle out
  std::vector<Sample> samples_;
  std::vector<Shader> shaders_;
};

}  // namespace vizire
