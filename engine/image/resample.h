#pragma once

#include "core/argument.h"
#include "image/bitmap.h"

namespace vizire {

enum class Filter {
  Box,
  Linear,
  Quadratic,
  BSpline,
  Hermite,
  Catrom,
  Mitchell,
  Sinc,
  Lanczos,
  Gaussian,
  Hanning,
  Hamming,
  Blackman,
  Bessel
};

template <>
struct FromArgument<Filter> : Enumerated<Filter::Box, Filter::Bessel> {};

struct Sampling {
  Filter filter = Filter::Linear;
  double blur = 1;  // widens the filter
};

Bitmap resized(const Bitmap& source, int width, int height, Sampling sampling = {});

// A picture of the same size, each point of which shows the source at `origin(point)`; the background where that is
// a gap or lies outside.
Bitmap warped(const Bitmap& source, const std::function<Point(Point)>& origin, Rgba background, Sampling sampling);

}  // namespace vizire
