// Surfaces of z over x and y as meshes of triangles, on which z is linear: from a grid or from scattered points,
// smoothed, and asked for z at a place. Plain data, no drawing: contours, fills and 3-D surfaces are all made from it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vizire::contour {

struct Vertex {
  double x, y, z;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::array<std::uint32_t, 3>> triangles;
};

// A grid of z values, row by row, each row running through x; x and y each rise or each fall. Each cell is cut into
// four triangles about its middle, or in a grid of more than fineGridCells into two; a gap (NaN) leaves out the
// triangles that would touch it.
inline constexpr std::size_t fineGridCells = 40'000;
Mesh gridMesh(std::span<const double> xs, std::span<const double> ys, std::span<const double> z);

// The Delaunay triangulation of scattered points. Points with a gap are left out, and points at one place are one,
// with the mean of their z values. Points that all lie on one line give no triangles.
Mesh scatteredMesh(std::span<const double> x, std::span<const double> y, std::span<const double> z);

// A grid sampled `factor` times as finely along cubic curves through each row and then each column, so a smooth
// surface through its values. A curve that would need a gap runs straight, and a step that touches a gap stays one.
struct Grid {
  std::vector<double> xs, ys, z;
};
Grid refinedGrid(std::span<const double> xs, std::span<const double> ys, std::span<const double> z, int factor);

// A smooth surface through the same values: each triangle cut into `cuts` squared triangles on a cubic patch whose
// slopes at the corners are fitted to the neighbours. Neighbouring patches meet without a step.
Mesh smoothed(const Mesh& mesh, int cuts);

// Linear within the triangle that holds (x, y); NaN outside the mesh.
double zAt(const Mesh& mesh, double x, double y);

}  // namespace vizire::contour
