/*
 * Builds triangle meshes over x and y from a grid or from loose points, refines them and looks up
 * z in them. Both builders append vertices and hand index triples to addTriangle, which settles
 * the direction of each triangle and drops those without area. refinedGrid works a stage earlier:
 * its result keeps the row-by-row layout that gridMesh takes. smoothed works a stage later, on a
 * finished mesh, and keeps the old vertices in front of the new ones so that the old indices stay
 * valid.
 */
#include "contour/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace vizire::contour {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Twice the signed area of the triangle, positive when a, b, c run counterclockwise with y up:
// (0,0), (1,0), (0,1) gives 1. zAt takes ratios of these areas as weights.
double cross(const Vertex& a, const Vertex& b, const Vertex& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Every triangle turns the same way, counterclockwise as x runs right and y up, so that the pieces cut from
// neighbours fill together without a seam.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const double turn = cross(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]);
  // Only x and y enter the turn, so a gap in z has to be kept out by the caller. A triangle with
  // no area would make zAt divide by zero.
  if (turn == 0 || !std::isfinite(turn)) return;
  if (turn < 0) std::swap(b, c);
  mesh.triangles.push_back({a, b, c});
}

}  // namespace

Mesh gridMesh(std::span<const double> xs, std::span<const double> ys, std::span<const double> z) {
  Mesh mesh;
  const std::size_t nx = xs.size(), ny = ys.size();
  if (nx < 2 || ny < 2 || z.size() < nx * ny) return mesh;
  mesh.vertices.reserve(nx * ny + (nx - 1) * (ny - 1));
  for (std::size_t j = 0; j < ny; ++j) {
    // A gap gets its vertex too, though no triangle uses it, so that the point in column i of row
    // j is always number j * nx + i.
    for (std::size_t i = 0; i < nx; ++i) mesh.vertices.push_back({xs[i], ys[j], z[j * nx + i]});
  }
  // Cells too many to see one by one are cut in two rather than four, which looks the same and draws in half the time.
  const bool isFine = (nx - 1) * (ny - 1) > fineGridCells;
  mesh.triangles.reserve(4 * (nx - 1) * (ny - 1));
  for (std::size_t j = 0; j + 1 < ny; ++j) {
    for (std::size_t i = 0; i + 1 < nx; ++i) {
      const auto at = [nx](std::size_t column, std::size_t row) {
        return static_cast<std::uint32_t>(row * nx + column);
      };
      const std::uint32_t corners[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      int gaps = 0, gapAt = 0;
      for (int k = 0; k < 4; ++k) {
        // gapAt holds the last gap found, so it tells which corner is missing only when gaps is 1.
        if (!std::isfinite(mesh.vertices[corners[k]].z)) ++gaps, gapAt = k;
      }
      if (gaps == 1) {
        // The three corners after the gap, going round, keep half of the cell: a gap at 1 leaves
        // 2, 3 and 0.
        addTriangle(mesh, corners[(gapAt + 1) % 4], corners[(gapAt + 2) % 4], corners[(gapAt + 3) % 4]);
        continue;
      }
      if (gaps > 0) continue;
      if (isFine) {
        // Along the diagonal whose ends are nearer the mean of the four corners, as the middle of the cell is.
        const double a = mesh.vertices[corners[0]].z, b = mesh.vertices[corners[1]].z, c = mesh.vertices[corners[2]].z,
                     d = mesh.vertices[corners[3]].z, mean = (a + b + c + d) / 4;
        const int first = std::abs((a + c) / 2 - mean) <= std::abs((b + d) / 2 - mean) ? 0 : 1;
        // Both triangles share the diagonal from corners[first] to the corner opposite: first = 1
        // gives 1, 2, 3 and 3, 0, 1.
        addTriangle(mesh, corners[first], corners[first + 1], corners[(first + 2) % 4]);
        addTriangle(mesh, corners[(first + 2) % 4], corners[(first + 3) % 4], corners[first]);
        continue;
      }
      // The middle of the cell takes the mean of its corners: four triangles favour no diagonal.
      Vertex middle{0, 0, 0};
      for (const std::uint32_t k : corners) {
        middle.x += mesh.vertices[k].x / 4, middle.y += mesh.vertices[k].y / 4, middle.z += mesh.vertices[k].z / 4;
      }
      const auto m = static_cast<std::uint32_t>(mesh.vertices.size());
      // Middles go behind all the grid points, so the numbers that `at` works out stay right while
      // the vertices grow.
      mesh.vertices.push_back(middle);
      for (int k = 0; k < 4; ++k) addTriangle(mesh, corners[k], corners[(k + 1) % 4], m);
    }
  }
  return mesh;
}

Mesh scatteredMesh(std::span<const double> x, std::span<const double> y, std::span<const double> z) {
  Mesh mesh;
  const std::size_t count = std::min({x.size(), y.size(), z.size()});
  std::vector<Vertex> points;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isfinite(x[i]) && std::isfinite(y[i]) && std::isfinite(z[i])) points.push_back({x[i], y[i], z[i]});
  }
  // The order serves twice: points at one place become neighbours, to be merged next, and the
  // sweep further down relies on x never falling. Gaps are already out, since a NaN would break
  // the comparison.
  std::sort(points.begin(), points.end(),
            [](const Vertex& a, const Vertex& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Points at one place become one, with the mean of their values.
  for (std::size_t i = 0; i < points.size();) {
    std::size_t j = i;
    double sum = 0;
    while (j < points.size() && points[j].x == points[i].x && points[j].y == points[i].y) sum += points[j++].z;
    // j has moved at least one past i, as a point equals itself, so the division is sound and the
    // loop advances. Values 2 and 4 at one place become a single vertex of 3.
    mesh.vertices.push_back({points[i].x, points[i].y, sum / static_cast<double>(j - i)});
    i = j;
  }
  const std::size_t n = mesh.vertices.size();
  if (n < 3) return mesh;

  // Triangulated in a square of side 1, so that x and y of any scale count alike, within a triangle far around it.
  double minX = mesh.vertices.front().x, maxX = mesh.vertices.back().x, minY = 1e308, maxY = -1e308;
  for (const Vertex& v : mesh.vertices) minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  // A span of 1 stands in where all points share an x or a y, which would otherwise divide by
  // zero.
  const double spanX = maxX > minX ? maxX - minX : 1, spanY = maxY > minY ? maxY - minY : 1;
  std::vector<std::pair<double, double>> at(n + 3);
  for (std::size_t i = 0; i < n; ++i)
    at[i] = {(mesh.vertices[i].x - minX) / spanX, (mesh.vertices[i].y - minY) / spanY};
  // The long side runs along x + y = 100, far beyond the unit square. These three corners exist
  // only in `at`, not in mesh.vertices, so triangles that use them must be dropped at the end.
  at[n] = {-100, -100}, at[n + 1] = {200, -100}, at[n + 2] = {-100, 200};

  // The corners with the centre and squared radius of the circle through them, in the scaled
  // coordinates.
  struct Triangle {
    std::uint32_t a, b, c;
    double cx, cy, r2;
  };
  const auto circled = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto [ax, ay] = at[a];
    const auto [bx, by] = at[b];
    const auto [cx, cy] = at[c];
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    // Three points on a line have no circle. With an infinite radius the next point counts as
    // inside, so the triangle is taken apart again, and the finite test in the sweep keeps it from
    // being declared final.
    if (std::abs(d) < 1e-300) return Triangle{a, b, c, 0, 0, std::numeric_limits<double>::infinity()};
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    // The centre is equally far from all three corners: (0,0), (1,0), (0,1) gives d = 2, the
    // centre (0.5, 0.5) and a squared radius of 0.5.
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    return Triangle{a, b, c, ux, uy, (ax - ux) * (ax - ux) + (ay - uy) * (ay - uy)};
  };
  // `open` holds the triangles whose circle a later point may still enter, starting with the outer
  // one; `done` holds those that no later point can reach.
  std::vector<Triangle> open{
      circled(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n + 1), static_cast<std::uint32_t>(n + 2))},
      done;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
  // Points come from left to right, so a triangle whose circle lies wholly to the left of one is final.
  for (std::uint32_t p = 0; p < n; ++p) {
    const auto [px, py] = at[p];
    edges.clear();
    for (std::size_t t = 0; t < open.size();) {
      const Triangle& tri = open[t];
      const double dx = px - tri.cx, dy = py - tri.cy;
      // Later points have at least this x, so none of them can enter the circle either. Moving the
      // triangle out keeps the list that each point must search short.
      if (std::isfinite(tri.r2) && dx > 0 && dx * dx > tri.r2) {
        done.push_back(tri);
      } else if (dx * dx + dy * dy <= tri.r2 * (1 + 1e-12)) {
        // The point lies in the circle, so the triangle goes and leaves its edges, in its own
        // direction. Two neighbours run along their common edge in opposite directions, which is
        // what the search below looks for.
        edges.insert(edges.end(), {{tri.a, tri.b}, {tri.b, tri.c}, {tri.c, tri.a}});
      } else {
        ++t;
        continue;
      }
      // The last triangle fills the freed place and has not been tested yet, so t stays put. `tri`
      // refers to this place and must not be read from here on.
      open[t] = open.back();
      open.pop_back();
    }
    // The edges that only one removed triangle had bound the hole, which the point fills.
    for (std::size_t i = 0; i < edges.size(); ++i) {
      bool isShared = false;
      for (std::size_t j = 0; j < edges.size(); ++j) {
        if (i != j && edges[i].first == edges[j].second && edges[i].second == edges[j].first) isShared = true;
      }
      // Keeping the direction of the edge makes the new triangle turn as the removed one did. The
      // first point removes the outer triangle, whose three edges give three new ones.
      if (!isShared) open.push_back(circled(edges[i].first, edges[i].second, p));
    }
  }
  done.insert(done.end(), open.begin(), open.end());
  for (const Triangle& t : done) {
    // This test has to come before addTriangle, which would otherwise read past the n vertices of
    // the mesh.
    if (t.a < n && t.b < n && t.c < n) addTriangle(mesh, t.a, t.b, t.c);
  }
  return mesh;
}

namespace {

// Through p1 and p2 at the share t between them, with the slopes that p0 and p3 give (Catmull and Rom's curve).
double cubicBetween(double p0, double p1, double p2, double p3, double t) {
  // Next to a gap only a sample exactly on a known end has a value. refinedLine asks for t = 0 at
  // the start of each interval, so a known value beside a gap survives.
  if (!std::isfinite(p1) || !std::isfinite(p2)) return t == 0 ? p1 : t == 1 ? p2 : nan;
  // A missing outer neighbour is put on the line through p1 and p2. With both missing the curve is
  // straight: 1 and 3 get -1 and 5 around them, and halfway lies 2.
  if (!std::isfinite(p0)) p0 = 2 * p1 - p2;
  if (!std::isfinite(p3)) p3 = 2 * p2 - p1;
  return p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
}

// The values sampled `factor` times as finely; the ends go on straight.
std::vector<double> refinedLine(const std::vector<double>& values, int factor) {
  // Needs at least two values, since `at` reads the second and the last but one to extend the
  // ends; refinedGrid makes sure of it.
  const std::size_t n = values.size();
  std::vector<double> out;
  out.reserve((n - 1) * factor + 1);
  const auto at = [&](std::ptrdiff_t i) {
    if (i < 0) return 2 * values[0] - values[1];
    if (i >= static_cast<std::ptrdiff_t>(n)) return 2 * values[n - 1] - values[n - 2];
    return values[static_cast<std::size_t>(i)];
  };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto k = static_cast<std::ptrdiff_t>(i);
    // Each interval gives its start and the points inside it, but not its end, which the next
    // interval gives. The last value is added after the loop, so 3 values at factor 4 become 9.
    for (int step = 0; step < factor; ++step)
      out.push_back(cubicBetween(at(k - 1), at(k), at(k + 1), at(k + 2), static_cast<double>(step) / factor));
  }
  out.push_back(values[n - 1]);
  return out;
}

// Coordinates go straight between their neighbours and come out as many as refinedLine gives
// values, so the two match by index. Uneven spacing is kept: 0, 10, 40 at factor 2 gives 0, 5, 10,
// 25, 40.
std::vector<double> refinedAxis(std::span<const double> axis, int factor) {
  std::vector<double> out;
  for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
    for (int step = 0; step < factor; ++step) out.push_back(axis[i] + (axis[i + 1] - axis[i]) * step / factor);
  }
  out.push_back(axis.back());
  return out;
}

}  // namespace

Grid refinedGrid(std::span<const double> xs, std::span<const double> ys, std::span<const double> z, int factor) {
  const std::size_t nx = xs.size(), ny = ys.size();
  if (factor <= 1 || nx < 2 || ny < 2 || z.size() < nx * ny)
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}, {z.begin(), z.end()}};
  Grid grid{refinedAxis(xs, factor), refinedAxis(ys, factor), {}};
  const std::size_t wide = grid.xs.size(), high = grid.ys.size();
  std::vector<std::vector<double>> rows;
  for (std::size_t j = 0; j < ny; ++j)
    rows.push_back(refinedLine(
        {z.begin() + static_cast<std::ptrdiff_t>(j * nx), z.begin() + static_cast<std::ptrdiff_t>((j + 1) * nx)},
        factor));
  grid.z.assign(wide * high, nan);
  std::vector<double> column(ny);
  for (std::size_t i = 0; i < wide; ++i) {
    // The second pass runs down the columns of the already refined rows. Gaps left by the first
    // pass arrive as NaN and are treated as gaps again.
    for (std::size_t j = 0; j < ny; ++j) column[j] = rows[j][i];
    const std::vector<double> fine = refinedLine(column, factor);
    for (std::size_t j = 0; j < high; ++j) grid.z[j * wide + i] = fine[j];
  }
  return grid;
}

// Sums over the edges give each vertex a slope, the slopes give each triangle a cubic patch, and
// the patch is sampled on a lattice. The triangles grow with the square of `cuts`: 3 cuts make 9
// of each.
Mesh smoothed(const Mesh& mesh, int cuts) {
  if (cuts <= 1 || mesh.triangles.empty()) return mesh;
  const std::size_t n = mesh.vertices.size();
  // Slopes are fitted where x and y count alike.
  double minX = 1e308, maxX = -1e308, minY = 1e308, maxY = -1e308;
  // Only corners of triangles are measured, so a vertex that no triangle uses does not stretch the
  // scale.
  for (const auto& t : mesh.triangles) {
    for (const std::uint32_t k : t) {
      minX = std::min(minX, mesh.vertices[k].x), maxX = std::max(maxX, mesh.vertices[k].x);
      minY = std::min(minY, mesh.vertices[k].y), maxY = std::max(maxY, mesh.vertices[k].y);
    }
  }
  const double sx = maxX > minX ? maxX - minX : 1, sy = maxY > minY ? maxY - minY : 1;
  const auto unitX = [&](std::uint32_t k) { return mesh.vertices[k].x / sx; };
  const auto unitY = [&](std::uint32_t k) { return mesh.vertices[k].y / sy; };

  // The slope at each corner: the plane through it nearest to its neighbours, the nearer ones counting more.
  std::vector<std::array<double, 5>> sums(n, {0, 0, 0, 0, 0});  // xx, xy, yy, xz, yz
  for (const auto& t : mesh.triangles) {
    for (int e = 0; e < 3; ++e) {
      const std::uint32_t a = t[e], b = t[(e + 1) % 3];
      const double dx = unitX(b) - unitX(a), dy = unitY(b) - unitY(a), dz = mesh.vertices[b].z - mesh.vertices[a].z;
      // The weight is one over the squared distance, with a floor under the distance against
      // dividing by zero. An edge between two triangles is met twice and so counts double against
      // one on the border.
      const double w = 1 / std::max(dx * dx + dy * dy, 1e-300);
      // Seen from either end, the differences change sign together.
      for (const std::uint32_t k : {a, b}) {
        auto& s = sums[k];
        s[0] += w * dx * dx, s[1] += w * dx * dy, s[2] += w * dy * dy, s[3] += w * dx * dz, s[4] += w * dy * dz;
      }
    }
  }
  std::vector<std::pair<double, double>> slope(n, {0, 0});
  for (std::size_t k = 0; k < n; ++k) {
    const auto& s = sums[k];
    const double det = s[0] * s[2] - s[1] * s[1];
    // When all the neighbours lie on one line through the corner, the plane is not determined and
    // the slope stays 0. Otherwise, neighbours at (1,0) and (0,1) that are 2 and 3 higher, at
    // weight 1, give the slope (2, 3).
    if (std::abs(det) > 1e-12 * std::max(1.0, s[0] * s[2])) {
      slope[k] = {(s[3] * s[2] - s[4] * s[1]) / det, (s[4] * s[0] - s[3] * s[1]) / det};
    }
  }

  Mesh out;
  out.vertices = mesh.vertices;
  std::map<std::array<std::uint32_t, 3>, std::uint32_t> edgePoints;  // by the edge's ends and the steps from the first
  const double step = 1.0 / cuts;
  for (const auto& t : mesh.triangles) {
    const std::uint32_t a = t[0], b = t[1], c = t[2];
    const auto along = [&](std::uint32_t from, std::uint32_t to) {
      // How far the plane fitted at `from` rises on the way to `to`. A third of it is used below,
      // because the control values sit at thirds of an edge.
      return slope[from].first * (unitX(to) - unitX(from)) + slope[from].second * (unitY(to) - unitY(from));
    };
    const double za = mesh.vertices[a].z, zb = mesh.vertices[b].z, zc = mesh.vertices[c].z;
    // Each of these depends only on the z and slope of the two ends of its edge, so the triangle
    // on the other side gets the same curve. Using the third corner here would open a step between
    // them.
    const double b210 = za + along(a, b) / 3, b120 = zb + along(b, a) / 3, b021 = zb + along(b, c) / 3,
                 b012 = zc + along(c, b) / 3, b102 = zc + along(c, a) / 3, b201 = za + along(a, c) / 3;
    const double edgeMean = (b210 + b120 + b021 + b012 + b102 + b201) / 6, cornerMean = (za + zb + zc) / 3;
    // The middle control value goes beyond the mean of the edge values by half their distance from
    // the corner mean: 4 and 2 give 5. On a plane the two means agree and the patch stays flat.
    const double b111 = edgeMean + (edgeMean - cornerMean) / 2;
    const auto valueAt = [&](double u, double v, double w) {
      return za * u * u * u + zb * v * v * v + zc * w * w * w + 3 * b210 * u * u * v + 3 * b120 * u * v * v +
             3 * b201 * u * u * w + 3 * b021 * v * v * w + 3 * b102 * u * w * w + 3 * b012 * v * w * w +
             6 * b111 * u * v * w;
    };
    // Steps are counted from the lower-numbered end, so both triangles on an edge find the same
    // vertex. With 5 cuts, 2 steps from 4 to 9 and 3 steps from 9 to 4 both have the key 4, 9, 2.
    const auto onEdge = [&](std::uint32_t from, std::uint32_t to, int steps, double u, double v, double w) {
      const std::array<std::uint32_t, 3> key = from < to
                                                   ? std::array{from, to, static_cast<std::uint32_t>(steps)}
                                                   : std::array{to, from, static_cast<std::uint32_t>(cuts - steps)};
      // The size before the push is the number of the new vertex, so nothing may be appended
      // between this line and the push.
      const auto [found, isNew] = edgePoints.try_emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
      if (isNew) {
        const Vertex& p = mesh.vertices[from];
        const Vertex& q = mesh.vertices[to];
        const double share = static_cast<double>(steps) / cuts;
        out.vertices.push_back({p.x + (q.x - p.x) * share, p.y + (q.y - p.y) * share, valueAt(u, v, w)});
      }
      return found->second;
    };
    // The lattice: i steps towards b and j towards c.
    std::vector<std::uint32_t> index(static_cast<std::size_t>((cuts + 1) * (cuts + 1)));
    const auto slot = [&](int i, int j) -> std::uint32_t& {
      return index[static_cast<std::size_t>(i * (cuts + 1) + j)];
    };
    for (int i = 0; i <= cuts; ++i) {
      for (int j = 0; i + j <= cuts; ++j) {
        const double v = i * step, w = j * step, u = 1 - v - w;
        std::uint32_t k;
        // Corners are tested before edges, as each lies on two of them. The tests use the whole
        // steps because u, a difference of rounded shares, may miss 0 slightly.
        if (i == 0 && j == 0)
          k = a;
        else if (i == cuts)
          k = b;
        else if (j == cuts)
          k = c;
        else if (j == 0)
          k = onEdge(a, b, i, u, v, w);
        else if (i == 0)
          k = onEdge(a, c, j, u, v, w);
        else if (i + j == cuts)
          k = onEdge(b, c, j, u, v, w);
        else {
          k = static_cast<std::uint32_t>(out.vertices.size());
          const Vertex &pa = mesh.vertices[a], &pb = mesh.vertices[b], &pc = mesh.vertices[c];
          out.vertices.push_back(
              {pa.x * u + pb.x * v + pc.x * w, pa.y * u + pb.y * v + pc.y * w, valueAt(u, v, std::max(w, 0.0))});
        }
        slot(i, j) = k;
      }
    }
    for (int i = 0; i < cuts; ++i) {
      for (int j = 0; i + j < cuts; ++j) {
        // Each lattice square gives two triangles, save those along the side from b to c, which
        // give one: 2 cuts make 3 + 1. Both follow the direction of a, b, c.
        out.triangles.push_back({slot(i, j), slot(i + 1, j), slot(i, j + 1)});
        if (i + j + 1 < cuts) out.triangles.push_back({slot(i + 1, j), slot(i + 1, j + 1), slot(i, j + 1)});
      }
    }
  }
  return out;
}

// Goes through the triangles in order until one holds the point, so the cost of a call grows with
// the mesh.
double zAt(const Mesh& mesh, double x, double y) {
  const Vertex p{x, y, 0};
  for (const auto& t : mesh.triangles) {
    const Vertex &a = mesh.vertices[t[0]], &b = mesh.vertices[t[1]], &c = mesh.vertices[t[2]];
    const double whole = cross(a, b, c);
    const double u = cross(p, b, c) / whole, v = cross(a, p, c) / whole, w = 1 - u - v;
    // The slightly negative bound catches a point on a common edge that rounding puts just outside
    // both triangles.
    const double slack = -1e-12;
    if (u >= slack && v >= slack && w >= slack) return a.z * u + b.z * v + c.z * w;
  }
  return nan;
}

}  // namespace vizire::contour
