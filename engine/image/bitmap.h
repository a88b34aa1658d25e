#pragma once

#include <functional>
#include <span>

#include "core/geometry.h"
#include "image/rgba.h"

namespace vizire {

// Throws unless a picture may have this size.
void checkPictureSize(double width, double height);

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {});
  Bitmap(const Bitmap&) = default;
  Bitmap(Bitmap&&) = default;
  Bitmap& operator=(const Bitmap&) = default;
  Bitmap& operator=(Bitmap&&) = default;
  ~Bitmap();

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool isOpaque() const;

  Rgba* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Rgba* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<Rgba> pixels() { return pixels_; }
  std::span<const Rgba> pixels() const { return pixels_; }

  void flipHorizontally();
  void flipVertically();

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

// The pixels that hang together with (x, y), side by side, within the bounds, and pass the test; one byte for each.
std::vector<std::uint8_t> connectedRegion(const Bitmap& bitmap, int x, int y, const Rect& bounds,
                                          const std::function<bool(Rgba)>& belongs);

}  // namespace vizire
