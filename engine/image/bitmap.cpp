/*
 * Keeps a picture's pixels row after row in one block with no gaps, and checks its size, tests its
 * opacity, flips it in place and finds connected regions in it. A sized bitmap takes its memory
 * from Recycled and the destructor gives it back there.
 */
#include "image/bitmap.h"

#include "core/error.h"
#include "core/limits.h"
#include "core/recycled.h"

namespace vizire {

void checkPictureSize(double width, double height) {
  require(width >= 1 && height >= 1, "the width and the height must be at least 1");
  // The product is taken in doubles, so two large sides cannot overflow it.
  if (width > limits::pixelsPerSide || height > limits::pixelsPerSide || width * height > limits::pixels) {
    fail("the size is over the limit of " + std::to_string(limits::pixelsPerSide) + " pixels a side and " +
         std::to_string(limits::pixels) + " in all");
  }
}

Bitmap::Bitmap(int width, int height, Rgba fill) : width_(width), height_(height) {
  checkPictureSize(width, height);
  const std::size_t size = static_cast<std::size_t>(width) * height;
  pixels_ = Recycled<Rgba>::take(size);
  pixels_.resize(size);
  // A fill of zero bits is skipped and relies on resize having added zeroed pixels.
  if (fill.bits() != 0) fillPixels(pixels_.data(), size, fill);
}

Bitmap::~Bitmap() { Recycled<Rgba>::give(std::move(pixels_)); }

bool Bitmap::isOpaque() const {
  // A block of pixels at a time, so that the test needs no branch for each.
  constexpr std::size_t block = 64;
  const std::size_t size = pixels_.size();
  std::size_t at = 0;
  for (; at + block <= size; at += block) {
    // The AND stays 255 only while each alpha is 255; a single 254 leaves 254 or less.
    std::uint8_t all = 255;
    for (std::size_t i = 0; i < block; ++i) all &= pixels_[at + i].alpha;
    if (all != 255) return false;
  }
  // Fewer than 64 pixels are left here. A bitmap without pixels counts as opaque.
  return std::all_of(pixels_.begin() + static_cast<std::ptrdiff_t>(at), pixels_.end(),
                     [](Rgba pixel) { return pixel.alpha == 255; });
}

void Bitmap::flipHorizontally() {
  for (int y = 0; y < height_; ++y) std::reverse(row(y), row(y) + width_);
}

void Bitmap::flipVertically() {
  // With five rows, 0 swaps with 4 and 1 with 3, and the middle row stays.
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y) + width_, row(height_ - 1 - y));
}

std::vector<std::uint8_t> connectedRegion(const Bitmap& bitmap, int x, int y, const Rect& bounds,
                                          const std::function<bool(Rgba)>& belongs) {
  std::vector<std::uint8_t> region(bitmap.pixels().size());
  const auto indexOf = [&](int column, int row) { return static_cast<std::size_t>(row) * bitmap.width() + column; };
  const auto isOpen = [&](int column, int row) {
    return bitmap.contains(column, row) && bounds.contains(pixelCenter(column, row)) && !region[indexOf(column, row)] &&
           belongs(bitmap.row(row)[column]);
  };
  // A seed may have been filled through another one since it was pushed, so it is tested again
  // when popped. The bytes of the region double as the marks of visited pixels, which is what ends
  // the search.
  for (std::vector<std::pair<int, int>> seeds = {{x, y}}; !seeds.empty();) {
    auto [first, row] = seeds.back();
    seeds.pop_back();
    if (!isOpen(first, row)) continue;
    int last = first;
    while (isOpen(first - 1, row)) --first;
    while (isOpen(last + 1, row)) ++last;
    std::fill_n(&region[indexOf(first, row)], last - first + 1, 1);
    for (const int next : {row - 1, row + 1}) {
      for (int column = first; column <= last; ++column) {
        // One seed is enough for each open run in the next row: under columns 2 to 5 with 4
        // closed, the seeds are 2 and 5.
        if (isOpen(column, next) && (column == first || !isOpen(column - 1, next))) seeds.emplace_back(column, next);
      }
    }
  }
  return region;
}

}  // namespace vizire
