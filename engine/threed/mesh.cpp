/*
 * Builds the rising grids of heights and colour values that a surface is drawn from, and reads
 * them between grid points. gridMesh() sorts gridded data first, because uOf() and vOf() search
 * rising positions; if samples are asked for, it then lays even positions over the range and
 * interpolates at their fractional indices. scatteredMesh() instead fills an even grid from
 * triangles joined between loose points. Both mark a missing value as a gap, and leave w empty
 * when z gives the colour.
 */
#include "threed/mesh.h"

#include <numeric>
#include <set>

#include "contour/mesh.h"
#include "core/error.h"
#include "core/geometry.h"
#include "core/limits.h"

namespace vizire {
namespace {

// Where a value lies among rising ones, as a fractional index.
double fractionalIndex(const Series& values, double value) {
  if (values.size() < 2) return 0;
  // These two returns also guard the search below: for a number strictly between the ends, both i
  // and i + 1 are valid.
  if (value <= values.front()) return 0;
  if (value >= values.back()) return static_cast<double>(values.size() - 1);
  // The first value above is found, so among equal values the last is the start: 25 among 10, 20,
  // 40 gives i = 1 and 1 + 5 / 20 = 1.25.
  const auto upper = std::upper_bound(values.begin(), values.end(), value);
  const std::size_t i = static_cast<std::size_t>(upper - values.begin()) - 1;
  const double span = values[i + 1] - values[i];
  return static_cast<double>(i) + (span > 0 ? (value - values[i]) / span : 0);
}

// Even steps with both ends included: 0 to 10 in 5 values gives 0, 2.5, 5, 7.5, 10. A single value
// is the low end, which avoids dividing by zero.
Series spread(double low, double high, std::size_t count) {
  Series values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = count > 1 ? std::lerp(low, high, double(i) / (count - 1)) : low;
  return values;
}

// Through four values a unit apart, at t from the second to the third.
double catmullRom(double a, double b, double c, double d, double t) {
  // Gives b at t = 0 and c at t = 1, so the data points themselves are kept. Between them it may
  // overshoot: 0, 1, 1, 0 at t = 0.5 gives 1.125.
  return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// A grid of values at fractional positions of another, smooth where the sixteen around are there, else straight.
Series resampled(const Series& values, std::size_t nx, std::size_t ny, const Series& us, const Series& vs,
                 bool smooth) {
  // Indices beyond the grid are held to its edge, so the four by four patch at a border repeats
  // the edge values.
  const auto value = [&](long i, long j) {
    i = std::clamp<long>(i, 0, static_cast<long>(nx) - 1), j = std::clamp<long>(j, 0, static_cast<long>(ny) - 1);
    return values[static_cast<std::size_t>(j) * nx + static_cast<std::size_t>(i)];
  };
  Series out(us.size() * vs.size(), gap);
  for (std::size_t b = 0; b < vs.size(); ++b) {
    for (std::size_t a = 0; a < us.size(); ++a) {
      // The cell stops one short of the last index so that i + 1 exists: with 4 columns, position
      // 3 becomes i = 2 and s = 1.
      const long i = std::min(static_cast<long>(us[a]), static_cast<long>(std::max<std::size_t>(nx, 2) - 2));
      const long j = std::min(static_cast<long>(vs[b]), static_cast<long>(std::max<std::size_t>(ny, 2) - 2));
      const double s = nx > 1 ? us[a] - i : 0, t = ny > 1 ? vs[b] - j : 0;
      double result = gap;
      if (smooth) {
        double rows[4];
        bool whole = true;
        // Four curves along x, then one through their results along y. One gap among the sixteen
        // values ends the loop, and the rows are then not used.
        for (int r = 0; r < 4 && whole; ++r) {
          double p[4];
          for (int c = 0; c < 4; ++c) p[c] = value(i - 1 + c, j - 1 + r);
          whole = !isGap(p[0]) && !isGap(p[1]) && !isGap(p[2]) && !isGap(p[3]);
          rows[r] = whole ? catmullRom(p[0], p[1], p[2], p[3], s) : gap;
        }
        if (whole) result = catmullRom(rows[0], rows[1], rows[2], rows[3], t);
      }
      // Reached without smoothing, or when the patch had a gap; a gap then costs only the cells
      // around it, not the whole patch.
      if (isGap(result)) {
        const double p00 = value(i, j), p10 = value(i + 1, j), p01 = value(i, j + 1), p11 = value(i + 1, j + 1);
        result = std::lerp(std::lerp(p00, p10, s), std::lerp(p01, p11, s), t);
        // An end that is weighed not at all may be a gap.
        if (isGap(result)) {
          const double near = value(i + (s > 0.5), j + (t > 0.5));
          // A gap with no weight can still turn the sum into NaN. Exactly on a data point, that
          // point's own value is taken; elsewhere the gap stays.
          if ((s == 0 || s == 1) && (t == 0 || t == 1)) result = near;
        }
      }
      out[b * us.size() + a] = result;
    }
  }
  return out;
}

}  // namespace

// The cell is held within the grid but the fraction is not, so positions outside run on in a
// straight line: with xs 10, 20, u = -0.5 gives 5.
double Mesh::xAt(double u) const {
  if (xs.size() < 2) return xs.empty() ? gap : xs[0];
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(u, 0.0)), xs.size() - 2);
  return std::lerp(xs[i], xs[i + 1], u - i);
}

double Mesh::yAt(double v) const {
  if (ys.size() < 2) return ys.empty() ? gap : ys[0];
  const std::size_t j = std::min(static_cast<std::size_t>(std::max(v, 0.0)), ys.size() - 2);
  return std::lerp(ys[j], ys[j + 1], v - j);
}

double Mesh::uOf(double x) const { return fractionalIndex(xs, x); }
double Mesh::vOf(double y) const { return fractionalIndex(ys, y); }

// Unlike xAt(), a position outside takes the value at the border. `values` must have an entry for
// each grid point, x first.
double Mesh::bilinear(const Series& values, double u, double v) const {
  const std::size_t nx = xs.size(), ny = ys.size();
  if (nx == 0 || ny == 0) return gap;
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(u, 0.0)), nx > 1 ? nx - 2 : 0);
  const std::size_t j = std::min(static_cast<std::size_t>(std::max(v, 0.0)), ny > 1 ? ny - 2 : 0);
  const double s = nx > 1 ? std::clamp(u - i, 0.0, 1.0) : 0, t = ny > 1 ? std::clamp(v - j, 0.0, 1.0) : 0;
  // With a single column or row, the neighbour is the same point, so no index leaves the grid.
  const std::size_t i1 = std::min(i + 1, nx - 1), j1 = std::min(j + 1, ny - 1);
  const double p00 = values[at(i, j)], p10 = values[at(i1, j)], p01 = values[at(i, j1)], p11 = values[at(i1, j1)];
  return std::lerp(std::lerp(p00, p10, s), std::lerp(p01, p11, s), t);
}

Mesh gridMesh(const Series& xs, const Series& ys, const Series& z, const Series& w, std::size_t xSamples,
              std::size_t ySamples, bool smooth, bool colorSmooth) {
  const std::size_t nx = xs.size(), ny = ys.size();
  // Sorted by x and by y, with the values following.
  std::vector<std::size_t> byX(nx), byY(ny);
  // Indices are sorted rather than the values, so that z and w can both follow one order; equal
  // positions keep the order they came in.
  std::iota(byX.begin(), byX.end(), 0), std::iota(byY.begin(), byY.end(), 0);
  std::stable_sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
  std::stable_sort(byY.begin(), byY.end(), [&](std::size_t a, std::size_t b) { return ys[a] < ys[b]; });
  Mesh data;
  for (const std::size_t i : byX) data.xs.push_back(xs[i]);
  for (const std::size_t j : byY) data.ys.push_back(ys[j]);
  const auto sorted = [&](const Series& values) {
    Series out(nx * ny, gap);
    for (std::size_t j = 0; j < ny; ++j) {
      for (std::size_t i = 0; i < nx; ++i) {
        // For xs 30, 10, 20, byX is 1, 2, 0: the first column of the result reads the second of
        // the input. Entries past the end of a short series stay gaps.
        const std::size_t from = byY[j] * nx + byX[i];
        if (from < values.size()) out[j * nx + i] = values[from];
      }
    }
    return out;
  };
  data.z = sorted(z);
  if (!w.empty()) data.w = sorted(w);
  // xSamples alone decides whether to sample again; a single row or column has no cells to sample
  // and is returned as sorted.
  if (xSamples == 0 || nx < 2 || ny < 2) return data;

  Mesh mesh;
  mesh.xs = spread(data.xs.front(), data.xs.back(), std::max<std::size_t>(xSamples, 2));
  mesh.ys = spread(data.ys.front(), data.ys.back(), std::max<std::size_t>(ySamples, 2));
  Series us, vs;
  // The data may be unevenly spaced, so each position is looked up: 20 among 0, 10, 40 lies at 1 +
  // 10 / 30, about 1.33.
  for (const double x : mesh.xs) us.push_back(data.uOf(x));
  for (const double y : mesh.ys) vs.push_back(data.vOf(y));
  mesh.z = resampled(data.z, nx, ny, us, vs, smooth);
  if (!data.w.empty()) mesh.w = resampled(data.w, nx, ny, us, vs, colorSmooth);
  return mesh;
}

Mesh scatteredMesh(const Series& x, const Series& y, const Series& z, const Series& w, std::size_t xSamples,
                   std::size_t ySamples) {
  // The points that are whole, in triangles; with a fourth series, the same triangles carry it.
  Series px, py, pz, pw;
  const std::size_t count = std::min({x.size(), y.size(), z.size()});
  for (std::size_t i = 0; i < count; ++i) {
    // A point without its w is dropped from the heights too, so that both triangulations start
    // from the same positions.
    if (isGap(x[i]) || isGap(y[i]) || isGap(z[i]) || (!w.empty() && (i >= w.size() || isGap(w[i])))) continue;
    px.push_back(x[i]), py.push_back(y[i]), pz.push_back(z[i]);
    if (!w.empty()) pw.push_back(w[i]);
  }
  require(px.size() <= limits::scatteredPoints, "there are too many scattered points");
  Mesh mesh;
  if (px.empty()) return mesh;
  const contour::Mesh heights = contour::scatteredMesh(px, py, pz);
  // The loop below pairs the triangles of the two meshes by index, which rests on both being made
  // from the same px and py.
  const contour::Mesh colors = w.empty() ? contour::Mesh{} : contour::scatteredMesh(px, py, pw);
  Range xr, yr;
  for (const contour::Vertex& v : heights.vertices) xr.include(v.x), yr.include(v.y);
  if (xr.isEmpty()) return mesh;
  // Points that share one x give a single column, and du is then 0 rather than a division by zero.
  mesh.xs = spread(xr.low, xr.high, xr.high > xr.low ? std::max<std::size_t>(xSamples, 2) : 1);
  mesh.ys = spread(yr.low, yr.high, yr.high > yr.low ? std::max<std::size_t>(ySamples, 2) : 1);
  mesh.z.assign(mesh.xs.size() * mesh.ys.size(), gap);
  if (!w.empty()) mesh.w.assign(mesh.z.size(), gap);
  // Each triangle gives its values to the grid points within it, straight between its corners.
  const double du = mesh.xs.size() > 1 ? (mesh.xs.size() - 1) / (xr.high - xr.low) : 0;
  const double dv = mesh.ys.size() > 1 ? (mesh.ys.size() - 1) / (yr.high - yr.low) : 0;
  for (std::size_t t = 0; t < heights.triangles.size(); ++t) {
    const auto& corners = heights.triangles[t];
    const contour::Vertex &a = heights.vertices[corners[0]], &b = heights.vertices[corners[1]],
                          &c = heights.vertices[corners[2]];
    const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Corners in one line enclose nothing, and the weights below divide by the area.
    if (area == 0) continue;
    const auto index = [](double value, double low, double scale) { return (value - low) * scale; };
    // Only grid points in the triangle's bounding box are tried, rounded outwards: with xr.low 0
    // and du 0.4, corners from x = 2 to 6 give columns 0 to 3.
    const long i0 = std::max(0L, static_cast<long>(std::floor(index(std::min({a.x, b.x, c.x}), xr.low, du))));
    const long i1 = std::min(static_cast<long>(mesh.xs.size()) - 1,
                             static_cast<long>(std::ceil(index(std::max({a.x, b.x, c.x}), xr.low, du))));
    const long j0 = std::max(0L, static_cast<long>(std::floor(index(std::min({a.y, b.y, c.y}), yr.low, dv))));
    const long j1 = std::min(static_cast<long>(mesh.ys.size()) - 1,
                             static_cast<long>(std::ceil(index(std::max({a.y, b.y, c.y}), yr.low, dv))));
    for (long j = j0; j <= j1; ++j) {
      for (long i = i0; i <= i1; ++i) {
        const double gx = mesh.xs[i], gy = mesh.ys[j];
        // Each weight is a corner's share of the area, 1 at that corner and 0 on the opposite
        // side. Dividing by the signed area makes the weights positive inside for either winding.
        const double la = ((b.x - gx) * (c.y - gy) - (c.x - gx) * (b.y - gy)) / area;
        const double lb = ((c.x - gx) * (a.y - gy) - (a.x - gx) * (c.y - gy)) / area;
        const double lc = 1 - la - lb;
        // The small tolerance keeps rounding from leaving holes along shared edges. Both
        // neighbours may then write the same point, and the later one stays.
        if (la < -1e-9 || lb < -1e-9 || lc < -1e-9) continue;
        const std::size_t at = mesh.at(i, j);
        mesh.z[at] = la * a.z + lb * b.z + lc * c.z;
        if (!w.empty() && t < colors.triangles.size()) {
          const auto& same = colors.triangles[t];
          mesh.w[at] =
              la * colors.vertices[same[0]].z + lb * colors.vertices[same[1]].z + lc * colors.vertices[same[2]].z;
        }
      }
    }
  }
  return mesh;
}

}  // namespace vizire
