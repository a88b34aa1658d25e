#pragma once

#include "core/argument.h"
#include "image/bitmap.h"

namespace vizire {

enum class Dither { None, Ordered, ErrorDiffusion };

template <>
struct FromArgument<Dither> : Enumerated<Dither::None, Dither::ErrorDiffusion> {};

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<Rgba> palette;
  Bytes indexes;
};

// Without loss; none if the picture has more colours than that. The count is 256 at most.
std::optional<IndexedImage> indexedExactly(const Bitmap& bitmap, int colorCount);
IndexedImage indexed(const Bitmap& bitmap, int colorCount, Dither dither);
// In evenly spaced greys, black first.
IndexedImage indexedInGreys(Bitmap bitmap, int greyCount, Dither dither);

}  // namespace vizire
