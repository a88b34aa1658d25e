// Where a surface of triangles crosses a level: the contour lines, and the region above the level.
#pragma once

#include "contour/mesh.h"

namespace vizire::contour {

struct PointXY {
  double x, y;
};
using Polyline = std::vector<PointXY>;  // a closed one ends where it starts

// The lines where z equals the level, joined across triangles into runs as long as they go.
std::vector<Polyline> isolines(const Mesh& mesh, double level);

// The part of each triangle where z is at least `level`, as convex polygons. Triangles that lie wholly at or above
// `coveredFrom`, and whose neighbours do too, are left out: a region drawn over this one from there up covers them.
std::vector<Polyline> regionAbove(const Mesh& mesh, double level, double coveredFrom);

// The regions above each of the rising levels at once: region k is where z is at least levels[k], leaving out
// triangles that lie wholly at or above levels[k + 1] with every triangle that shares a corner with them, which
// region k + 1 covers. Drawn in order, they fill each band between two levels with no seam, since each overlaps the
// one before, and lies whole under the soft edges of the next.
std::vector<std::vector<Polyline>> regionsAbove(const Mesh& mesh, std::span<const double> levels);

// The same regions as closed outlines, the pieces of each joined where they meet: filled by the non-zero rule, they
// cover what the pieces cover, with a fraction of the edges. The outside of a region turns as the triangles do, and
// its holes the other way; each outline ends where it starts.
std::vector<std::vector<Polyline>> regionOutlines(const Mesh& mesh, std::span<const double> levels);

}  // namespace vizire::contour
