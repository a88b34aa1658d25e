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
  // fewer where that would take too much memory. Without `withLines`, the canvas keeps no samples once it is shaded,
  // and takes no lines.
  DepthCanvas(const Rect& bounds, bool withLines);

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
  // triangle hides what lies behind it and shows nothing. Triangles come before shade() and the lines.
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, Shader shade);
  // Colours the samples of the triangles, once for a pixel that one triangle fills. Their shaders are called now only.
  void shade();
  // A line that lies on what is drawn: it shows where it is no farther than `slack` behind it, on the side asked for
  // (1 the front, -1 the back, 0 both). A line where nothing is drawn shows only if `alone`.
  void line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
            bool alone = false);
  // Ends the drawing: picture() and hitAt() show what was drawn until now.
  void finish();

  // What is drawn at the centre of a chart pixel, front most.
  std::optional<Hit> hitAt(Point pixel) const;
  Picture picture() const { return Picture::of(bitmap_); }
  Point corner() const { return bounds_.topLeft(); }

 private:
  // The triangles are kept until they are shaded, then drawn and shaded a band of rows at a time, each band into the
  // same few samples; of each sample of the canvas only what the lines look at is kept.
  // Empty, all its bytes are zero, which is the quickest to set.
  struct Sample {
    float depth = 0;  // meant only once covered, infinite before
    float u = 0, v = 0;
    Rgba color;
    std::uint32_t shader = 0;  // one more than its index among the shaders, or none once it is shaded
    bool front = false, covered = false;
  };
  struct Triangle {
    Vertex corners[3];  // in samples, from the canvas's corner
    bool front;
    std::uint32_t shader;  // as in the samples
    int top, bottom;       // the rows of samples that it may cover
    int left, right;       // and the columns
  };
  // Draws the triangle's samples in rows from `first` to `last`, of which `rows` holds the band from `first` on.
  void draw(const Triangle& triangle, Sample* rows, int first, int last) const;
  // Colours the waiting samples of a band's pixels from column `from` up to `to`.
  void shade(Sample* rows, int pixelRows, int from, int to) const;
  // Draws every triangle, band by band, shaded if asked; `done` is given the finished samples of each: its rows from
  // `first` on, whole if asked, else only the pixel columns from `from` up to `to`, beyond which the band is empty.
  void render(bool shading, bool wholeRows,
              const std::function<void(const Sample* rows, int first, int count, int from, int to)>& done) const;
  // Draws the triangles into the samples of the whole canvas, unless they are there.
  void settle(bool shading);
  // Colours the bitmap's pixels of the rows of samples from `first` on, in columns `from` up to `to`, from the
  // colours of the samples.
  template <class ColorAt>
  void resolveRows(const ColorAt& colorAt, int first, int count, int from, int to);
  // The colour of a pixel from those of its samples; none where none of them shows anything.
  std::optional<Rgba> resolve(const Rgba* colors) const;

  Rect bounds_;
  bool withLines_;
  int perSide_ = 3;             // samples along each side of a pixel
  int width_ = 0, height_ = 0;  // in samples
  std::vector<int> order_;      // of the samples of a pixel, from the middle out
  std::vector<Triangle> triangles_;
  std::vector<Shader> shaders_;
  // Of the whole canvas, once the triangles are drawn there: the nearest depth of each sample, its colour, and whether
  // a triangle covers it (1) from the front (2).
  std::vector<float> depths_;
  std::vector<Rgba> colors_;
  std::vector<std::uint8_t> kinds_;
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace vizire
