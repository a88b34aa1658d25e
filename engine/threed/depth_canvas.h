// Pixels with depth, several samples to a pixel: the surface is drawn here so that what lies behind is hidden and
// cells meet without seams, then handed to the chart as one picture.
#pragma once

#include <functional>
#include <span>

#include "core/recycled.h"
#include "image/bitmap.h"
#include "paint/scene.h"

namespace vizire {

// What a surface is drawn into: triangles that a shader colours once what hides what is known, and lines on them.
class SurfaceCanvas {
 public:
  virtual ~SurfaceCanvas() = default;

  struct Vertex {
    Point at;      // in the chart's pixels
    double depth;  // larger is farther
    double u, v;   // carried across the triangle to the shader
  };
  struct Hit {
    double u, v;
    bool front;
    std::uint32_t look;  // as the triangle was given it
  };
  // Gives colors[k] the colour of hits[k], for each of the hits.
  using Shader = std::function<void(std::span<const Hit> hits, Rgba* colors)>;

  // Room for this many triangles, so that drawing them need not move those drawn.
  virtual void reserve(std::size_t triangles) = 0;
  // Where the triangle is seen, the shader given to shade() colours it, told its `look`; with a look of 0, the
  // triangle hides what lies behind it and shows nothing. Triangles come before shade() and the lines.
  virtual void triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) = 0;
  virtual void shade(const Shader& shader) = 0;
  // A line that lies on what is drawn: it shows where it is no farther than `slack` behind it, on the side asked for
  // (1 the front, -1 the back, 0 both). A line where nothing is drawn shows only if `alone`.
  virtual void line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
                    bool alone = false) = 0;
  // Ends the drawing.
  virtual void finish() = 0;
};

class DepthCanvas : public SurfaceCanvas {
 public:
  // Over the whole pixels of `bounds`, in the chart's coordinates, with three samples along each side of a pixel, or
  // fewer where that would take too much memory. Without `withLines`, the canvas keeps no samples once it is shaded,
  // and takes no lines.
  DepthCanvas(const Rect& bounds, bool withLines);
  DepthCanvas(const DepthCanvas&) = delete;
  DepthCanvas& operator=(const DepthCanvas&) = delete;
  ~DepthCanvas() override;
  void reserve(std::size_t triangles) override;
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool front, std::uint32_t look) override;
  // Colours the samples of the triangles by `shader`, once for a pixel that one triangle fills, and a row of pixels
  // at a time. The shader is called now only.
  void shade(const Shader& shader) override;
  void line(Point a, double depthA, Point b, double depthB, double width, Rgba color, double slack, int side,
            bool alone = false) override;
  // Ends the drawing: picture() and hitAt() show what was drawn until now.
  void finish() override;

  // What is drawn at the centre of a chart pixel, front most.
  std::optional<Hit> hitAt(Point pixel) const;
  Picture picture() const { return Picture::of(bitmap_); }
  Point corner() const { return bounds_.topLeft(); }

 private:
  // The triangles are kept until they are shaded, then drawn and shaded a band of rows at a time, each band into the
  // same few samples; of each sample of the canvas only what the lines look at is kept.
  // A band of samples, row by row: the nearest depth drawn at each, infinite where nothing is, and the triangle seen
  // there, as one more than its index, or none.
  struct Band {
    std::vector<float> depths;
    std::vector<std::uint32_t> drawn;
  };
  // A value across a triangle, at a sample's middle (x, y): a x + b y + c.
  struct Plane {
    double a = 0, b = 0, c = 0;
    double at(double x, double y) const { return a * x + b * y + c; }
  };
  // Edge i faces corner i: its weight at a sample is that corner's share of the area, a plane in x and y. Samples on
  // a shared edge go to one of the two triangles only: ties break by the edge's direction.
  struct Edge {
    Plane weight;
    bool ownsTies;
  };
  struct Triangle {
    bool front;
    std::uint32_t look;
    int top, bottom;  // the rows of samples that it may cover
    int left, right;  // and the columns
    Edge edges[3];
    Plane depth, u, v;
  };
  // Whether the middle of sample (x, y) lies within the triangle.
  static bool covers(const Triangle& triangle, double x, double y);
  // Draws the triangle's samples in rows from `first` to `last`, of the band that starts at row `first`.
  void draw(std::uint32_t index, Band& band, int first, int last) const;
  // What is to be shaded at sample (x, y), of the triangle `drawn` there as in a sample; nothing where no triangle is
  // drawn there, or it shows nothing.
  std::optional<Hit> hitOf(std::uint32_t drawn, int x, int y) const;
  // Colours the pixels from `from` up to `to` of row `y` of the band that starts at row `first`: each triangle of a
  // pixel is shaded once, at its sample nearest the middle, by one call of `shader` for the whole row; without a
  // shader, all are clear. `done(x, colors, isOne)` is then given each pixel: one colour where one triangle, or none,
  // fills it, else one for each sample.
  template <class Done>
  void shadeRow(const Band& band, int first, int y, int from, int to, const Shader* shader, const Done& done);
  // Draws every triangle, band by band; `done` is given each band once drawn: its rows from `first` on, whole if
  // asked, else only the pixel columns from `from` up to `to`, beyond which the band is empty.
  void render(bool wholeRows,
              const std::function<void(const Band& band, int first, int count, int from, int to)>& done) const;
  // Draws the triangles into the samples of the whole canvas, shaded if there is a shader, unless they are there.
  void settle(const Shader* shader);
  // The colour of a pixel from those of its samples; none where none of them shows anything.
  std::optional<Rgba> resolve(const Rgba* colors) const;

  Rect bounds_;
  bool withLines_;
  int perSide_ = 3;             // samples along each side of a pixel
  int width_ = 0, height_ = 0;  // in samples
  // The samples of a pixel from the middle out: each one's index in the pixel, row by row, its column and its row.
  struct Sample {
    int index, column, row;
  };
  std::vector<Sample> order_;
  std::vector<Triangle> triangles_;
  // Of the row that shadeRow() shades: what the shader is asked about and answers, and each pixel, with the hit that
  // colours it or, where it has more than one, where its samples' hits begin among `rowSamples_`; -1 for clear.
  struct Planned {
    int x, hit, samples;
  };
  std::vector<Hit> rowHits_;
  std::vector<Rgba> rowColors_;
  std::vector<Planned> rowPixels_;
  std::vector<int> rowSamples_;
  // Of the whole canvas, once the triangles are drawn there: the nearest depth of each sample, its colour, and whether
  // a triangle covers it (1) from the front (2).
  std::vector<float> depths_;
  std::vector<Rgba> colors_;
  std::vector<std::uint8_t> kinds_;
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace vizire
