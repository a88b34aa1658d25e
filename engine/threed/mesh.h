// The grid that a surface is drawn from: z, and a value for the colour, at each x and y, with gaps as NaN. Data on a
// grid is resampled, smoothly or straight; scattered data is triangulated and sampled in its triangles.
#pragma once

#include "core/numbers.h"

namespace vizire {

struct Mesh {
  Series xs, ys;  // rising
  Series z, w;    // through x first; w empty when z gives the colour

  std::size_t at(std::size_t i, std::size_t j) const { return j * xs.size() + i; }
  double colorValue(std::size_t i, std::size_t j) const { return w.empty() ? z[at(i, j)] : w[at(i, j)]; }
  // At fractional grid positions, straight between the four around; NaN where one of them is a gap.
  double zAt(double u, double v) const { return bilinear(z, u, v); }
  double colorAt(double u, double v) const { return bilinear(w.empty() ? z : w, u, v); }
  double xAt(double u) const;
  double yAt(double v) const;
  // The fractional grid position of an x or a y value, held within the grid.
  double uOf(double x) const;
  double vOf(double y) const;
  double bilinear(const Series& values, double u, double v) const;
};

// Data on a grid of xs by ys, sorted, and sampled again at this many points if asked.
Mesh gridMesh(const Series& xs, const Series& ys, const Series& z, const Series& w, std::size_t xSamples,
              std::size_t ySamples, bool smooth, bool colorSmooth);

// Points anywhere, joined into triangles and sampled at a grid of xSamples by ySamples; NaN outside them all.
Mesh scatteredMesh(const Series& x, const Series& y, const Series& z, const Series& w, std::size_t xSamples,
                   std::size_t ySamples);

}  // namespace vizire
