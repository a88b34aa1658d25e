// Meshes, contour lines and the regions between them, checked against z = x² + y², whose level c is the circle of
// radius √c.
#include <cmath>

#include "contour/isolines.h"
#include "support/engine_support.h"

using namespace vizire::contour;

namespace {

// The bowl z = x² + y² on a grid from -2 to 2 with this many steps a side.
Mesh bowl(int steps) {
  std::vector<double> axis, z;
  for (int i = 0; i <= steps; ++i) axis.push_back(-2 + 4.0 * i / steps);
  for (const double y : axis) {
    for (const double x : axis) z.push_back(x * x + y * y);
  }
  return gridMesh(axis, axis, z);
}

// How far the points stray from the circle of radius r, at the most.
double strayFrom(const std::vector<Polyline>& lines, double r) {
  double most = 0;
  for (const Polyline& line : lines) {
    for (const PointXY& p : line) most = std::max(most, std::abs(std::hypot(p.x, p.y) - r));
  }
  return most;
}

double areaOf(const Polyline& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PointXY &a = polygon[i], &b = polygon[(i + 1) % polygon.size()], &o = polygon[0];
    twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
  }
  return twice / 2;
}

// Points spread over the square from -2 to 2, the same each run, with its corners.
Mesh scatteredBowl(int count) {
  std::vector<double> x{-2, 2, 2, -2}, y{-2, -2, 2, 2};
  std::uint32_t seed = 12345;
  const auto next = [&] { return (seed = seed * 1664525 + 1013904223) / 4294967296.0 * 4 - 2; };
  for (int i = 0; i < count; ++i) x.push_back(next()), y.push_back(next());
  std::vector<double> z;
  for (std::size_t i = 0; i < x.size(); ++i) z.push_back(x[i] * x[i] + y[i] * y[i]);
  return scatteredMesh(x, y, z);
}

}  // namespace

TEST(Contours, LevelsOfAGridAreCircles) {
  const Mesh mesh = bowl(40);
  for (const double c : {0.25, 1.0, 2.0}) {
    const auto lines = isolines(mesh, c);
    ASSERT_EQ(lines.size(), 1u) << c;
    EXPECT_EQ(lines[0].front().x, lines[0].back().x) << "closed";
    EXPECT_EQ(lines[0].front().y, lines[0].back().y);
    EXPECT_LT(strayFrom(lines, std::sqrt(c)), 0.01) << c;
  }
  // A circle of radius √5 leaves the square: four arcs, each from one side to the next.
  const auto arcs = isolines(mesh, 5);
  ASSERT_EQ(arcs.size(), 4u);
  for (const Polyline& arc : arcs) {
    EXPECT_NEAR(std::max(std::abs(arc.front().x), std::abs(arc.front().y)), 2, 1e-9);
    EXPECT_NEAR(std::max(std::abs(arc.back().x), std::abs(arc.back().y)), 2, 1e-9);
  }
  EXPECT_TRUE(isolines(mesh, 9).empty()) << "above every value";
}

TEST(Contours, TheRegionAboveALevelLeavesOutItsCircle) {
  const Mesh mesh = bowl(40);
  double area = 0;
  for (const Polyline& piece : regionAbove(mesh, 1, std::numeric_limits<double>::infinity())) {
    const double a = areaOf(piece);
    EXPECT_GT(a, 0) << "every piece turns the same way";
    area += a;
  }
  EXPECT_NEAR(area, 16 - M_PI, 0.01);
  // Triangles wholly above 2 are left to the region above 2.
  double lower = 0;
  for (const Polyline& piece : regionAbove(mesh, 1, 2)) lower += areaOf(piece);
  EXPECT_LT(lower, M_PI + 1.5) << "the ring between the circles of 1 and 2, and the triangles that cross 2";
  EXPECT_GT(lower, M_PI);
}

TEST(Contours, OutlinesCoverWhatThePiecesCover) {
  // A hole in the middle cell: the regions have edges around it as well as around the square and the circles.
  std::vector<double> axis, z;
  for (int i = 0; i <= 20; ++i) axis.push_back(-2 + 0.2 * i);
  for (const double y : axis) {
    for (const double x : axis) z.push_back(x * x + y * y);
  }
  z[10 * 21 + 10] = std::nan("");
  const Mesh mesh = gridMesh(axis, axis, z);
  const double levels[] = {-1, 1, 2, 9};
  const auto pieces = regionsAbove(mesh, levels), outlines = regionOutlines(mesh, levels);
  ASSERT_EQ(outlines.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    double whole = 0, joined = 0;
    std::size_t piecePoints = 0, points = 0;
    for (const Polyline& piece : pieces[k]) whole += areaOf(piece), piecePoints += piece.size();
    for (const Polyline& outline : outlines[k]) {
      EXPECT_EQ(outline.front().x, outline.back().x) << "closed";
      EXPECT_EQ(outline.front().y, outline.back().y);
      joined += areaOf(outline), points += outline.size();
    }
    EXPECT_NEAR(joined, whole, 1e-9) << k;
    if (k == 2) {
      EXPECT_LT(points * 4, piecePoints) << "far fewer edges than the pieces have";
    }
  }
  // The lowest region is the triangles that reach below 1, about the circle of radius 1: one outline around them all
  // and one the other way around the gap at the middle.
  EXPECT_EQ(outlines[0].size(), 2u);
  double holes = 0;
  for (const Polyline& outline : outlines[0]) holes += std::min(areaOf(outline), 0.0);
  EXPECT_NEAR(holes, -0.08, 1e-12) << "half of each of the four cells about the middle corner, 0.2 by 0.2";
  EXPECT_TRUE(outlines[3].empty()) << "nothing reaches 9";
}

TEST(Contours, ScatteredPointsAreTriangulatedTheDelaunayWay) {
  const Mesh mesh = scatteredBowl(300);
  ASSERT_GT(mesh.triangles.size(), 500u);
  // No point lies inside the circle through the corners of any triangle.
  for (const auto& t : mesh.triangles) {
    const Vertex &a = mesh.vertices[t[0]], &b = mesh.vertices[t[1]], &c = mesh.vertices[t[2]];
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    const double r = std::hypot(a.x - ux, a.y - uy);
    for (const Vertex& p : mesh.vertices) ASSERT_GE(std::hypot(p.x - ux, p.y - uy), r * (1 - 1e-9));
  }
  EXPECT_LT(strayFrom(isolines(mesh, 1), 1), 0.06);
  EXPECT_NEAR(zAt(mesh, 2, 2), 8, 1e-9) << "at a corner";
  EXPECT_TRUE(std::isnan(zAt(mesh, 2.5, 0))) << "outside";
}

TEST(Contours, RepeatedAndCollinearPoints) {
  const std::vector<double> x{0, 1, 1, 0, 0}, y{0, 0, 1, 1, 0}, z{1, 2, 3, 4, 3};
  const Mesh square = scatteredMesh(x, y, z);
  EXPECT_EQ(square.vertices.size(), 4u);
  EXPECT_EQ(square.triangles.size(), 2u);
  EXPECT_NEAR(zAt(square, 0, 0), 2, 1e-12) << "the mean of the two values at (0, 0)";
  const std::vector<double> line{0, 1, 2, 3};
  EXPECT_TRUE(scatteredMesh(line, line, line).triangles.empty());
}

TEST(Contours, GapsInAGridLeaveHoles) {
  const std::vector<double> axis{0, 1, 2};
  std::vector<double> z(9, 1.0);
  z[4] = std::nan("");
  const Mesh mesh = gridMesh(axis, axis, z);
  // Each cell loses the corner at the middle and keeps the triangle of its other three.
  EXPECT_EQ(mesh.triangles.size(), 4u);
  EXPECT_TRUE(std::isnan(zAt(mesh, 1, 1)));
  EXPECT_NEAR(zAt(mesh, 0.1, 0.1), 1, 1e-12);
}

TEST(Contours, SmoothingFollowsACurvedSurfaceBetterThanStraightLines) {
  std::vector<double> axis, z;
  for (int i = 0; i <= 8; ++i) axis.push_back(-2 + 0.5 * i);
  for (const double y : axis) {
    for (const double x : axis) z.push_back(x * x + y * y);
  }
  const Grid fine = refinedGrid(axis, axis, z, 6);
  ASSERT_EQ(fine.xs.size(), 49u);
  EXPECT_EQ(fine.z[6 * 49 + 12], z[1 * 9 + 2]) << "the values at the grid points stay as they were";
  // Cubic curves through a square run along it exactly, but for the straight ends.
  EXPECT_NEAR(fine.z[24 * 49 + 27], 0.25 * 0.25, 1e-12);
  const double straight = strayFrom(isolines(bowl(8), 1), 1);
  const double curved = strayFrom(isolines(gridMesh(fine.xs, fine.ys, fine.z), 1), 1);
  EXPECT_LT(curved, straight / 4) << straight << " " << curved;

  const Mesh scattered = scatteredBowl(40);
  const Mesh smooth = smoothed(scattered, 6);
  EXPECT_LT(strayFrom(isolines(smooth, 1), 1), strayFrom(isolines(scattered, 1), 1) * 0.75);
  EXPECT_EQ(isolines(smooth, 1).size(), 1u) << "one closed line, joined across the patches";
  EXPECT_NEAR(zAt(smooth, 2, 2), 8, 1e-9) << "the values at the points stay as they were";
}

TEST(Contours, AFineGridIsCutInTwo) {
  const Mesh mesh = bowl(300);
  EXPECT_EQ(mesh.triangles.size(), 2u * 300 * 300);
  EXPECT_EQ(mesh.vertices.size(), 301u * 301) << "no middles";
  EXPECT_LT(strayFrom(isolines(mesh, 1), 1), 0.001);
}
