#pragma once

#include "image/codecs.h"
#include "output/vector_formats.h"

namespace vizire {

struct OutputSettings {
  // Takes "name=value" pairs separated by semicolons: width and height, at which an SVG or a PDF page is shown, and
  // quality, of a JPEG. Throws for any other, and then changes nothing.
  void setOptions(std::string_view options);

  RasterOptions raster;
  VectorOptions vector;  // its `leftOut` is the transparent colour of every format
};

Bytes encode(const Picture& picture, ImageFormat format, const OutputSettings& settings);

}  // namespace vizire
