#pragma once

#include <memory>

#include "paint/scene.h"

namespace vizire {

// Finds how much of each pixel some polygons cover.
class Coverage {
 public:
  // A run of pixels in one row, with a value from 0 to 255 for each or, when `isUniform`, one for all.
  struct Run {
    int x, y, length;
    const std::uint8_t* values;
    bool isUniform;
  };
  using AddPolygon = std::function<void(std::span<const Point>)>;
  using Polygons = std::function<void(const AddPolygon&)>;

  Coverage();
  ~Coverage();

  // `polygons` may be called more than once. The bounds are whole pixels, and no run leaves them.
  void sweep(const Polygons& polygons, Point offset, const Rect& bounds, FillRule rule,
             const std::function<void(const Run&)>& visit);

  static Polygons of(const Path& path);

 private:
  struct Rasterizer;
  std::unique_ptr<Rasterizer> rasterizer_;
};

// Coverage kept for a rectangle of pixels.
struct Mask {
  Mask() = default;
  Mask(const Path& path, Point offset, const Rect& bounds, FillRule rule);

  const std::uint8_t* at(int x, int y) const { return &values[static_cast<std::size_t>(y - top) * width + (x - left)]; }
  std::uint8_t* at(int x, int y) { return &values[static_cast<std::size_t>(y - top) * width + (x - left)]; }

  int left = 0, top = 0, width = 0, height = 0;
  Bytes values;
};

}  // namespace vizire
