/*
 * Turns values over x and y into a lit, coloured surface in the 3D box. The setters only check and
 * store. mesh() then builds the grid from the data once, projected() places its corners on the
 * picture, and drawSurface() and drawLines() send triangles and lines to a canvas. canvas() keeps
 * the pixel result for both painting and looking up values at a pixel, while paintData() may run
 * the same two drawing steps again into a canvas of shapes. Triangles go in first, are coloured
 * together by a callback, and lines follow; finish() comes last.
 */
#include "threed/surface_chart.h"

#include "contour/isolines.h"
#include "core/limits.h"
#include "paint/palette.h"
#include "threed/shape_canvas.h"

namespace vizire {
namespace {

// Lines on the surface show where they lie no farther behind it than this, in the box's pixels.
constexpr double lineSlack = 2.5;

// The light comes from over the viewer's left shoulder.
const Vec3 light = normalized({-0.4, 0.6, 1});

// x to the power n, by squaring where n is a small whole number, as shininess mostly is.
double power(double x, double n) {
  // The range is tested before the cast, so a huge or NaN exponent never reaches the conversion to
  // int and goes to std::pow instead.
  if (!(n >= 0 && n <= 64 && n == static_cast<int>(n))) return std::pow(x, n);
  double result = 1;
  // Each round squares x and uses it where the bit of n is set. For n = 5, binary 101, the result
  // takes x, skips x squared and takes x to the fourth, which makes x to the fifth. With n at most
  // 64 there are at most seven rounds; n = 0 gives 1.
  for (auto e = static_cast<int>(n); e > 0; e >>= 1, x *= x) {
    if (e & 1) result *= x;
  }
  return result;
}

}  // namespace

std::unique_ptr<SurfaceChart> SurfaceChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                                   Effect raisedEffect) {
  return std::make_unique<SurfaceChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

SurfaceChart::SurfaceChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : ThreeDChart(size, bgColor, edgeColor, raisedEffect) {}

void SurfaceChart::setData2(Argument xValues, Argument yValues, Argument zValues, Series wData) {
  Series xData = xValues.series(), yData = yValues.series(), zData = zValues.series();
  const std::size_t nx = xData.size(), ny = yData.size(), nz = zData.size();
  // With 3 x, 4 y and 12 z the data is a grid; with 12 of each it is scattered points, as 144 is
  // not 12. One value of each counts as a grid of one point. Three empty series are no grid here
  // but pass the next check, as their sizes agree.
  const bool gridded = nz == nx * ny && nx > 0 && !(nx == nz && ny == nz && nz > 1);
  require(gridded || (nx == ny && ny == nz), "zData has neither one value for each x and y nor one for each point");
  require(wData.empty() || wData.size() == nz, "wData is not as long as zData");
  if (gridded) {
    // In a grid one x or y places a whole column or row, so a gap there would leave all of its
    // points without a place. Gaps in z are let through and become holes in the surface.
    const auto whole = [](const Series& values) {
      return std::none_of(values.begin(), values.end(), [](double v) { return isGap(v); });
    };
    require(whole(xData) && whole(yData), "the x and y of a grid have a gap");
  }
  require(nz <= limits::surfacePoints, "zData has more than 4000000 points");
  valuesOf(0, xValues, true), valuesOf(1, yValues, true), valuesOf(2, zValues, true);
  // The series are moved only after every check above, which still needs their sizes and values.
  xData_ = std::move(xData), yData_ = std::move(yData), zData_ = std::move(zData), wData_ = std::move(wData);
}

void SurfaceChart::setInterpolation2(int xSamples, OrAuto<int> ySamples, bool isSmooth, bool isColorSmooth) {
  const int ys = ySamples.value_or(xSamples);
  require(xSamples >= 2 && ys >= 2, "a number of samples is below 2");
  // Multiplied as doubles, since two int counts such as 100000 and 100000 would overflow an int
  // before the comparison.
  require(static_cast<double>(xSamples) * ys <= static_cast<double>(limits::surfacePoints),
          "there are more than 4000000 samples");
  // Both counts are at least 2 here, which lets mesh() use 0 to mean that no sampling was set.
  samples_ = std::pair(xSamples, ys);
  smooth_ = isSmooth, colorSmooth_ = isColorSmooth;
}

// These values light the front, and the back as well until setBackSideLighting gives it its own.
void SurfaceChart::setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                               double shininess) {
  require(ambientIntensity >= 0 && diffuseIntensity >= 0 && specularIntensity >= 0 && shininess >= 0,
          "a lighting value is negative");
  lighting_ = {ambientIntensity, diffuseIntensity, specularIntensity, shininess};
}

void SurfaceChart::setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                                       double shininess) {
  require(ambientLight >= 0 && diffuseLight >= 0 && specularLight >= 0 && shininess >= 0,
          "a lighting value is negative");
  backLighting_ = Lighting{ambientLight, diffuseLight, specularLight, shininess};
}

void SurfaceChart::setBackSideBrightness(double brightness) {
  require(brightness >= 0, "brightness is negative");
  // The back colour has to go, because drawSurface looks at it first and would never come to the
  // brightness.
  backBrightness_ = brightness, backColor_.reset();
}

void SurfaceChart::setShadingMode(Shading shadingMode, Length wireWidth) {
  shading_ = shadingMode;
  wireWidth_ = wireWidth;
}

void SurfaceChart::setSurfaceAxisGrid(Color majorXGridColor, std::optional<Color> majorYGridColor,
                                      std::optional<Color> minorXGridColor, std::optional<Color> minorYGridColor) {
  // The slots are major x, major y, minor x, minor y, so that drawLines finds a colour at the axis
  // number plus 2 for a minor tick. A missing major y follows major x; a missing minor y follows
  // minor x, which is itself transparent when not given.
  axisGrid_[0] = majorXGridColor, axisGrid_[1] = majorYGridColor.value_or(majorXGridColor);
  axisGrid_[2] = minorXGridColor.value_or(colors::transparent);
  axisGrid_[3] = minorYGridColor.value_or(axisGrid_[2]);
}

void SurfaceChart::setSurfaceDataGrid(Color xGridColor, std::optional<Color> yGridColor) {
  dataGrid_[0] = xGridColor, dataGrid_[1] = yGridColor.value_or(xGridColor);
}

void SurfaceChart::setContourColor(Color contourColor, std::optional<Color> minorContourColor) {
  // The major colour is first and the minor second, as drawContours takes them; without a minor
  // colour its levels are skipped there.
  contours_[0] = contourColor, contours_[1] = minorContourColor.value_or(colors::transparent);
}

void SurfaceChart::setWContourColor(Color wContourColor, std::optional<Color> minorWContourColor) {
  wContours_[0] = wContourColor, wContours_[1] = minorWContourColor.value_or(colors::transparent);
}

// The two series may differ in length: drawLines stops at the end of the shorter. The side is
// passed on to the canvas with every piece of the line.
void SurfaceChart::addSurfaceLine(Series x, Series y, Color color, Length lineWidth, int side) {
  require(side >= -1 && side <= 1, "Side is not -1, 0 or 1");
  require(lines_.size() < limits::tableCells, "there are too many surface lines");
  lines_.push_back({std::move(x), std::move(y), color, lineWidth, side});
}

void SurfaceChart::addSurfaceZone(double x1, double y1, double x2, double y2, Color fillColor, Color edgeColor,
                                  Length edgeWidth) {
  require(zones_.size() < limits::tableCells, "there are too many surface zones");
  // The corners may come in any order and are sorted here, since the test for a point in a zone
  // relies on x1 <= x2 and y1 <= y2. Corners (5, 8) and (2, 3) are stored as 2, 3, 5, 8.
  zones_.push_back(
      {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), fillColor, edgeColor, edgeWidth});
}

// Built at the first request from the data and the sampling settings alone. It must not depend on
// the layout, because dataRanges() reads it to give the extent of the data.
const Mesh& SurfaceChart::mesh() const {
  return *mesh_.get([&] {
    const std::size_t nx = xData_.size(), ny = yData_.size(), nz = zData_.size();
    // The same choice as in setData2, except that empty data takes the grid path here, as 0 equals
    // 0 times 0. Scattered points have no grid of their own and are sampled at 40 by 40 unless
    // told otherwise.
    const bool gridded = nz == nx * ny && !(nx == nz && ny == nz && nz > 1);
    const std::size_t xs = samples_ ? samples_->first : 0, ys = samples_ ? samples_->second : 0;
    return std::make_shared<const Mesh>(
        gridded ? gridMesh(xData_, yData_, zData_, wData_, xs, ys, smooth_, colorSmooth_)
                : scatteredMesh(xData_, yData_, zData_, wData_, xs ? xs : 40, ys ? ys : 40));
  });
}

// The ranges come from the mesh and not from the raw data, so what sampling adds to the surface is
// counted too. Columns or rows that hold nothing but gaps do not widen x or y.
ThreeDChart::Ranges SurfaceChart::dataRanges() const {
  const Mesh& m = mesh();
  Ranges ranges;
  // Only where the surface is.
  for (std::size_t j = 0; j < m.ys.size(); ++j) {
    for (std::size_t i = 0; i < m.xs.size(); ++i) {
      const double z = m.z[m.at(i, j)];
      if (isGap(z)) continue;
      ranges.x.include(m.xs[i]), ranges.y.include(m.ys[j]), ranges.z.include(z);
    }
  }
  return ranges;
}

Range SurfaceChart::colorRange() const {
  const Mesh& m = mesh();
  Range values;
  for (std::size_t k = 0; k < m.z.size(); ++k) {
    // The colour follows w where it was given and z otherwise, but a w counts only where there is
    // a z to draw it on.
    if (!isGap(m.z[k])) values.include(m.w.empty() ? m.z[k] : m.w[k]);
  }
  return values;
}

Rgba SurfaceChart::colorOf(const ColorAxis::Lookup& colorAt, double value) const {
  if (colorSmooth_ || !colors().isContinuous()) return colorAt(value);
  // In steps: the colour of the middle of the level that the value lies in.
  const std::vector<double>& ends = colors().levels();
  // Values at or beyond the end levels are looked up as they are. The strict comparisons also make
  // sure that the search below finds a level on each side of the value.
  if (ends.size() < 2 || value <= ends.front() || value >= ends.back()) return colorAt(value);
  // The levels must ascend. With levels 0, 10 and 20, a value of 12 finds 20 above and 10 below
  // and takes the colour of 15; a value of exactly 10 belongs to the upper step and takes 15 too.
  const auto above = std::upper_bound(ends.begin(), ends.end(), value);
  return colorAt((*(above - 1) + *above) / 2);
}

Rgba SurfaceChart::lit(Rgba base, Vec3 n, const Lighting& lighting) const {
  // A normal that points away from the viewer is turned round, so a back side is lit as if it were
  // a front facing the same way.
  if (n.z < 0) n = n * -1;
  const double diffuse = std::max(dot(n, light), 0.0);
  // The part of the mirrored light that goes straight to the viewer, who looks along z. For a
  // surface that faces the viewer, n is (0, 0, 1), the dot product is about 0.81, and so is this.
  const double reflected = 2 * dot(n, light) * n.z - light.z;
  // No highlight where the light does not reach the front of the surface. A shininess below 1
  // counts as 1; a higher one narrows the highlight: 0.81 to the power 8 leaves only about 0.19.
  const double shine =
      diffuse > 0 ? lighting.specular * power(std::max(reflected, 0.0), std::max(lighting.shininess, 1.0)) : 0;
  const double k = lighting.ambient + lighting.diffuse * diffuse;
  // The base colour is scaled, while the highlight adds the same amount to each channel and so
  // pulls the colour towards white.
  const auto channel = [&](int level) { return toChannel(level * k + 255 * shine); };
  return {channel(base.blue), channel(base.green), channel(base.red), base.alpha};
}

// Works in two passes, because a normal needs the neighbours to the right and beyond, which must
// have been placed already. The result has the same order as the z values of the mesh, so one
// index serves both.
std::vector<SurfaceChart::Vertex> SurfaceChart::projected(Rect& bounds) const {
  const Mesh& m = mesh();
  std::vector<Vertex> vertices(m.z.size());
  bounds = Rect::none();
  for (std::size_t j = 0; j < m.ys.size(); ++j) {
    for (std::size_t i = 0; i < m.xs.size(); ++i) {
      Vertex& v = vertices[m.at(i, j)];
      const double z = m.z[m.at(i, j)];
      v.isGap = isGap(z) || isGap(m.colorValue(i, j));
      if (v.isGap) continue;
      v.world = worldOf(m.xs[i], m.ys[j], z);
      // Beyond the scales that the client set, the surface is cut off at the sides and flattened at the top and
      // the bottom.
      const Vec3 half = box() * 0.5;
      // The small tolerance keeps points that lie right on the edge of the box but come out a hair
      // beyond it by rounding.
      if (std::abs(v.world.x) > half.x + 1e-6 || std::abs(v.world.y) > half.y + 1e-6) {
        v.isGap = true;
        continue;
      }
      // Clamped before the projection, so that the place, the depth and the normal all belong to
      // the flattened surface.
      v.world.z = std::clamp(v.world.z, -half.z, half.z);
      v.at = view().project(v.world);
      v.depth = view().depthOf(v.world);
      bounds.include(v.at);
      // The copy on the floor may reach beyond the surface itself, and the canvas is cut to these
      // bounds.
      if (projection_) bounds.include(view().project({v.world.x, v.world.y, floorZ()}));
    }
  }
  // Normals from the neighbours on both sides where they are there.
  for (std::size_t j = 0; j < m.ys.size(); ++j) {
    for (std::size_t i = 0; i < m.xs.size(); ++i) {
      Vertex& v = vertices[m.at(i, j)];
      if (v.isGap) continue;
      const auto world = [&](std::size_t a, std::size_t b) -> const Vertex* {
        const Vertex& other = vertices[m.at(a, b)];
        return other.isGap ? nullptr : &other;
      };
      const Vertex* left = i > 0 ? world(i - 1, j) : nullptr;
      const Vertex* right = i + 1 < m.xs.size() ? world(i + 1, j) : nullptr;
      const Vertex* near = j > 0 ? world(i, j - 1) : nullptr;
      const Vertex* far = j + 1 < m.ys.size() ? world(i, j + 1) : nullptr;
      // A missing neighbour is replaced by the point itself, which leaves a one-sided difference
      // at edges and holes.
      const Vec3 dx = (right ? right->world : v.world) - (left ? left->world : v.world);
      const Vec3 dy = (far ? far->world : v.world) - (near ? near->world : v.world);
      // With no neighbour on either side the difference is zero and would give no normal, so the
      // plain direction of the axis stands in. A flat patch with dx (2, 0, 0) and dy (0, 2, 0)
      // gives (0, 0, 4), straight up.
      const Vec3 n = cross(dot(dx, dx) > 0 ? dx : Vec3{1, 0, 0}, dot(dy, dy) > 0 ? dy : Vec3{0, 1, 0});
      v.normal = view().normalToEye(n);
    }
  }
  // When no vertex was placed, left is still greater than right, and a small valid rectangle is
  // given. Bounds around a single point have left equal to right and are kept.
  if (bounds.isEmpty() && !(bounds.left <= bounds.right)) bounds = Rect{0, 0, 1, 1};
  return vertices;
}

const DepthCanvas& SurfaceChart::canvas() const {
  // The layout has to be there before the vertices are projected and the colours looked up inside
  // the call below.
  layOut();
  return *canvas_.get([&] {
    Rect bounds;
    const std::vector<Vertex> vertices = projected(bounds);
    // Only what the picture shows of it.
    const Rect shown = bounds.grown(std::max(wireWidth_, 4.0) + 2).intersection(Rect::at({}, size()));
    // The margin leaves room for lines that stick out past the outermost vertices: 6 pixels for a
    // wire of width 1. A surface wholly outside the picture still gets a canvas of one pixel.
    auto drawn = std::make_shared<DepthCanvas>(shown.isEmpty() ? Rect{0, 0, 1, 1} : shown, drawsLines());
    drawSurface(*drawn, vertices);
    drawLines(*drawn, vertices);
    drawn->finish();
    return std::shared_ptr<const DepthCanvas>(std::move(drawn));
  });
}

// Tells the canvas in advance whether lines will come. Each kind of line that drawSurface or
// drawLines can draw needs its condition here, so a new kind has to be added in both places.
bool SurfaceChart::drawsLines() const {
  const Mesh& m = mesh();
  const Palette& palette = theme_.palette;
  const auto shows = [&](Color color) { return !palette.isInvisible(color) || palette.flat(color).alpha != 0; };
  return shading_ == Shading::TriangularFrame || shading_ == Shading::RectangularFrame || m.xs.size() == 1 ||
         m.ys.size() == 1 || std::any_of(std::begin(axisGrid_), std::end(axisGrid_), shows) ||
         std::any_of(std::begin(dataGrid_), std::end(dataGrid_), shows) ||
         std::any_of(std::begin(contours_), std::end(contours_), shows) ||
         std::any_of(std::begin(wContours_), std::end(wContours_), shows) || !lines_.empty() ||
         std::any_of(zones_.begin(), zones_.end(), [&](const Zone& zone) { return shows(zone.edge); });
}

// Each triangle is sent with a number that stands for its look, and colours are worked out only
// when the canvas asks for them in shade(). Whatever the callback reads, such as the looks and the
// vertices, must therefore stay alive and unchanged until shade() returns.
void SurfaceChart::drawSurface(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices) const {
  const Mesh& m = mesh();
  const std::size_t nx = m.xs.size(), ny = m.ys.size();
  const Palette& palette = theme_.palette;
  const Rgba backColor = backColor_ ? palette.flat(*backColor_) : Rgba{};
  // value_or returns a copy, and binding it to this const reference keeps it alive to the end of
  // the method.
  const Lighting& back = backLighting_.value_or(lighting_);
  std::shared_ptr<const Shader> texture;
  Rgba textureColor;
  if (texture_) {
    const Brush::Definition* brush = Brush::of(palette.resolved(*texture_));
    const auto* paint = brush ? std::get_if<Paint>(brush) : nullptr;
    if (paint && paint->shader) texture = paint->shader;
    textureColor = palette.flat(*texture_);
  }
  const ColorAxis::Lookup colorAt = colors().lookup();
  // The size of a cell in the box, so that a texture keeps its scale however fine the mesh is. A
  // box 200 wide with 5 columns has cells of 50, and u = 2.5 reads the texture at 125. A single
  // column has no cell, and 1 avoids a division by zero.
  const double cellX = nx > 1 ? box().x / (nx - 1) : 1, cellY = ny > 1 ? box().y / (ny - 1) : 1;
  // What a point of the surface looks like before it is lit: by its value, under a texture and the zones.
  const auto baseAt = [&](double u, double v, double value) {
    Rgba color = colorOf(colorAt, value);
    // The texture covers the value's colour by its own alpha, and the zones then go over both in
    // the order they were added, their borders included. Lighting comes afterwards and so shades
    // all of them alike.
    if (texture_) {
      const Rgba over = texture ? texture->at({u * cellX, v * cellY}) : textureColor;
      blend(color, over, over.alpha);
    }
    if (!zones_.empty()) {
      const double x = m.xAt(u), y = m.yAt(v);
      for (const Zone& zone : zones_) {
        if (x < zone.x1 || x > zone.x2 || y < zone.y1 || y > zone.y2) continue;
        const Rgba fill = palette.flat(zone.fill);
        blend(color, fill, fill.alpha);
      }
    }
    return color;
  };
  // For the back a fixed colour wins over everything; otherwise the front's colour is lit with the
  // back's lighting, and only then brightened or darkened.
  const auto sideColor = [&](Rgba front, Vec3 normal, bool isFront) {
    if (isFront) return lit(front, normal, lighting_);
    if (backColor_) return lit(backColor, normal, back);
    const Rgba shaded = lit(front, normal, back);
    return backBrightness_ ? brightened(shaded, *backBrightness_) : shaded;
  };

  // How each triangle is coloured: by the look that it is drawn with, one more than its index here.
  struct Look {
    enum class Kind { Floor, Even, Smooth } kind;
    Vec3 normal;       // Even: the one normal; Smooth: the triangle's own, turned to the side seen
    double mean;       // the colour value of Even; of Smooth, where the values have a gap
    std::size_t i, j;  // the cell of Smooth
    bool wholeCell;    // whether Smooth has all four corners
  };
  std::vector<Look> looks;
  const auto lookOf = [&](const Look& look) {
    // The size after the push is the number, so the first look is 1 and 0 stays free for triangles
    // that hide what is behind them without a colour.
    looks.push_back(look);
    return static_cast<std::uint32_t>(looks.size());
  };
  if (nx > 1 && ny > 1) {
    canvas.reserve((nx - 1) * (ny - 1) * (projection_ ? 4 : 2));
    // Two looks for each cell, one for each triangle, and a single one that the whole floor
    // shares.
    looks.reserve((nx - 1) * (ny - 1) * 2 + 1);
  }
  if (projection_) {
    // The colours laid flat on the floor, unlit.
    const std::uint32_t floor = lookOf({Look::Kind::Floor, {}, 0, 0, 0, false});
    for (std::size_t j = 0; j + 1 < ny; ++j) {
      for (std::size_t i = 0; i + 1 < nx; ++i) {
        const std::size_t corners[4] = {m.at(i, j), m.at(i + 1, j), m.at(i + 1, j + 1), m.at(i, j + 1)};
        // The floor takes whole cells only, whereas the surface below also draws half a cell when
        // one corner is missing.
        if (vertices[corners[0]].isGap || vertices[corners[1]].isGap || vertices[corners[2]].isGap ||
            vertices[corners[3]].isGap)
          continue;
        SurfaceCanvas::Vertex flat[4];
        const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
          const Vec3& w = vertices[corners[k]].world;
          const Vec3 onFloor{w.x, w.y, floorZ()};
          // A greater depth is farther away, so the small addition lets the surface win where it
          // touches the floor. The u and v count columns and rows: the middle of cell (3, 2) is
          // 3.5 and 2.5.
          flat[k] = {view().project(onFloor), view().depthOf(onFloor) + 0.01, i + uv[k][0], j + uv[k][1]};
        }
        canvas.triangle(flat[0], flat[1], flat[2], true, floor);
        canvas.triangle(flat[0], flat[2], flat[3], true, floor);
      }
    }
  }

  const bool isFrame = shading_ == Shading::TriangularFrame || shading_ == Shading::RectangularFrame;
  for (std::size_t j = 0; j + 1 < ny; ++j) {
    for (std::size_t i = 0; i + 1 < nx; ++i) {
      const std::size_t c[4] = {m.at(i, j), m.at(i + 1, j), m.at(i + 1, j + 1), m.at(i, j + 1)};
      const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // The cell as two triangles, each drawn when its three corners are there.
      const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
      Vec3 cellNormal;
      double cellValue = 0;
      const bool wholeCell =
          !vertices[c[0]].isGap && !vertices[c[1]].isGap && !vertices[c[2]].isGap && !vertices[c[3]].isGap;
      if (wholeCell) {
        for (int k = 0; k < 4; ++k) cellNormal = cellNormal + vertices[c[k]].normal;
        cellValue =
            (m.colorValue(i, j) + m.colorValue(i + 1, j) + m.colorValue(i + 1, j + 1) + m.colorValue(i, j + 1)) / 4;
      }
      for (const auto& t : triangles) {
        const Vertex &a = vertices[c[t[0]]], &b = vertices[c[t[1]]], &d = vertices[c[t[2]]];
        // Both triangles share the diagonal from corner 0 to corner 2. If corner 1 is a gap, the
        // second triangle is still drawn; if corner 0 is, neither is.
        if (a.isGap || b.isGap || d.isGap) continue;
        // The corners of both triangles run the same way round, so the sign of the normal's z
        // tells for either of them which side is seen.
        const Vec3 face = view().normalToEye(cross(b.world - a.world, d.world - a.world));
        const bool front = face.z > 0;
        const auto corner = [&](const Vertex& v, int k) {
          return SurfaceCanvas::Vertex{v.at, v.depth, i + uv[t[k]][0], j + uv[t[k]][1]};
        };
        const auto value = [&](int k) {
          const std::size_t at = c[t[k]];
          return m.w.empty() ? m.z[at] : m.w[at];
        };
        const double mean = (value(0) + value(1) + value(2)) / 3;
        // Stays 0 for a frame: its triangles carry no colour, and the wires are drawn separately
        // further down.
        std::uint32_t look = 0;
        if (!isFrame) {
          switch (shading_) {
            case Shading::Triangular: look = lookOf({Look::Kind::Even, face, mean, i, j, wholeCell}); break;
            case Shading::Rectangular:
              // Both triangles get the same normal and value, so the cell looks like one flat
              // piece. A cell that lacks a corner falls back to the triangle's own.
              look = lookOf({Look::Kind::Even, wholeCell ? normalized(cellNormal) : face, wholeCell ? cellValue : mean,
                             i, j, wholeCell});
              break;
            default: look = lookOf({Look::Kind::Smooth, face, mean, i, j, wholeCell});
          }
        }
        canvas.triangle(corner(a, 0), corner(b, 1), corner(d, 2), front, look);
      }
    }
  }
  // The colours of what was drawn, now that what hides what is known.
  const auto shaded = [&](const SurfaceCanvas::Hit& hit) {
    const Look& look = looks[hit.look - 1];
    switch (look.kind) {
      case Look::Kind::Floor: return baseAt(hit.u, hit.v, m.colorAt(hit.u, hit.v));
      case Look::Kind::Even: return sideColor(baseAt(hit.u, hit.v, look.mean), look.normal, hit.front);
      case Look::Kind::Smooth: break;
    }
    // The normal between the corners', turned to the side that is seen.
    const Vec3& face = look.normal;
    Vec3 normal = face;
    if (look.wholeCell) {
      // How far the point lies into its cell, from 0 to 1 each way. With s = 0.25 and r = 0.5 the
      // corners weigh 0.375, 0.125, 0.125 and 0.375, which add up to 1.
      const double s = hit.u - static_cast<double>(look.i), r = hit.v - static_cast<double>(look.j);
      const Vec3 &n0 = vertices[m.at(look.i, look.j)].normal, &n1 = vertices[m.at(look.i + 1, look.j)].normal,
                 &n2 = vertices[m.at(look.i + 1, look.j + 1)].normal, &n3 = vertices[m.at(look.i, look.j + 1)].normal;
      normal = n0 * ((1 - s) * (1 - r)) + n1 * (s * (1 - r)) + n2 * (s * r) + n3 * ((1 - s) * r);
      // On a sharp fold the blend can point to the other side of the triangle, which would light
      // it wrongly, so the triangle's own normal is used.
      if (dot(normal, face) < 0) normal = face;
    }
    double colorValue = m.colorAt(hit.u, hit.v);
    if (isGap(colorValue)) colorValue = look.mean;
    return sideColor(baseAt(hit.u, hit.v, colorValue), normalized(normal), hit.front);
  };
  // All triangles must have been sent by now. The colours are written in the order of the hits,
  // one for each.
  canvas.shade([&](std::span<const SurfaceCanvas::Hit> hits, Rgba* colors) {
    for (std::size_t k = 0; k < hits.size(); ++k) colors[k] = shaded(hits[k]);
  });
  if (!isFrame) return;
  // The frame: the edges of the cells, and their diagonals for triangles, each in the colour of its middle.
  const double width = std::max(wireWidth_, 0.5);
  const auto edge = [&](std::size_t p, std::size_t q) {
    const Vertex &a = vertices[p], &b = vertices[q];
    // An edge needs both of its ends, so the wires stop at a hole.
    if (a.isGap || b.isGap) return;
    const double value = ((m.w.empty() ? m.z[p] : m.w[p]) + (m.w.empty() ? m.z[q] : m.w[q])) / 2;
    canvas.line(a.at, a.depth, b.at, b.depth, width, colorOf(colorAt, value), lineSlack, 0);
  };
  for (std::size_t j = 0; j < ny; ++j) {
    for (std::size_t i = 0; i < nx; ++i) {
      // Each vertex draws only towards higher i and j, so no edge comes twice. A mesh of 3 by 2
      // has 4 edges along x, 3 along y and, for triangles, 2 diagonals, on the same side as the
      // cells are split above.
      if (i + 1 < nx) edge(m.at(i, j), m.at(i + 1, j));
      if (j + 1 < ny) edge(m.at(i, j), m.at(i, j + 1));
      if (shading_ == Shading::TriangularFrame && i + 1 < nx && j + 1 < ny) edge(m.at(i, j), m.at(i + 1, j + 1));
    }
  }
}

void SurfaceChart::drawOnSurface(SurfaceCanvas& canvas, const std::vector<Point>& points, Rgba color, double width,
                                 int side) const {
  const Mesh& m = mesh();
  // Without two columns and two rows there are no cells to lay a line on.
  if (color.alpha == 0 || m.xs.size() < 2 || m.ys.size() < 2) return;
  bool hasLast = false;
  std::pair<Point, double> last{{}, 0};
  // Steps fine enough to follow every cell, but no more than this many along the whole line.
  double budget = 4e6;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const Point a = points[k], b = points[k + 1];
    if (isGap(a) || isGap(b)) {
      hasLast = false;
      continue;
    }
    const double du = std::abs(m.uOf(b.x) - m.uOf(a.x)), dv = std::abs(m.vOf(b.y) - m.vOf(a.y));
    // What is left of the budget is shared among the segments still to come, so a long first one
    // cannot starve the rest; each gets at least one step. With three points the first segment may
    // take up to 2000000, which the next line limits to 100000.
    const double share = std::max(budget / static_cast<double>(points.size() - 1 - k), 1.0);
    // Three steps for each cell crossed: a segment over 10 columns and 4 rows takes 30. The share
    // is applied before the conversion to int, to keep the number in range.
    const int steps = std::clamp(ceilToInt(std::min(std::max(du, dv) * 3, share)), 1, 100'000);
    budget -= steps;
    // Step 0 is the end of the segment before and is already held in `last`, so it is taken only
    // at a fresh start.
    for (int s = k == 0 || !hasLast ? 0 : 1; s <= steps; ++s) {
      const Point p = between(a, b, double(s) / steps);
      const double z = m.zAt(m.uOf(p.x), m.vOf(p.y));
      // Outside the mesh or over a hole the line is broken, and it starts anew at the next step
      // that lies on the surface.
      if (isGap(z) || p.x < m.xs.front() || p.x > m.xs.back() || p.y < m.ys.front() || p.y > m.ys.back()) {
        hasLast = false;
        continue;
      }
      const Vec3 world = worldOf(p.x, p.y, z);
      const std::pair<Point, double> here{view().project(world), view().depthOf(world)};
      if (hasLast) canvas.line(last.first, last.second, here.first, here.second, width, color, lineSlack, side);
      last = here, hasLast = true;
    }
  }
}

void SurfaceChart::drawContours(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices, bool byW, Color major,
                                Color minor) const {
  const Mesh& m = mesh();
  const Series& values = byW ? m.w : m.z;
  if (values.empty() || m.xs.size() < 2 || m.ys.size() < 2) return;
  // The cells cut into triangles as they are drawn, with the value that the contours follow.
  contour::Mesh cells;
  // Where each mesh vertex went in the list without gaps. The 0 left for a gap is never read, as
  // triangles with such a corner are skipped below.
  std::vector<std::uint32_t> index(values.size(), 0);
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (vertices[k].isGap) continue;
    index[k] = static_cast<std::uint32_t>(cells.vertices.size());
    // The vertices are stored row by row: with 5 columns, index 12 is column 2 of row 2.
    cells.vertices.push_back({m.xs[k % m.xs.size()], m.ys[k / m.xs.size()], values[k]});
  }
  for (std::size_t j = 0; j + 1 < m.ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < m.xs.size(); ++i) {
      const std::size_t c[4] = {m.at(i, j), m.at(i + 1, j), m.at(i + 1, j + 1), m.at(i, j + 1)};
      for (const auto& t : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        if (vertices[c[t[0]]].isGap || vertices[c[t[1]]].isGap || vertices[c[t[2]]].isGap) continue;
        cells.triangles.push_back({index[c[t[0]]], index[c[t[1]]], index[c[t[2]]]});
      }
    }
  }
  const std::vector<double> majors = colors().levels(), minors = colors().minorLevels();
  // So many levels on so many triangles would take too long: every so many of them are drawn.
  const double work = static_cast<double>(majors.size() + minors.size()) * static_cast<double>(cells.triangles.size());
  // For 100 levels on 5000000 triangles the work is 5e8, and 2.5 rounds up to 3, so every third
  // level is drawn. The count runs on from the major levels into the minor ones.
  const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(work / 2e8)));
  for (std::size_t k = 0; k < majors.size() + minors.size(); k += every) {
    const bool isMajor = k < majors.size();
    const Rgba color = theme_.palette.flat(isMajor ? major : minor);
    // Skipped before the contours are traced, which is the costly part.
    if (color.alpha == 0) continue;
    for (const contour::Polyline& line : contour::isolines(cells, isMajor ? majors[k] : minors[k - majors.size()])) {
      std::vector<Point> points;
      for (const contour::PointXY& p : line) points.push_back({p.x, p.y});
      drawOnSurface(canvas, points, color, 1, 0);
    }
  }
}

void SurfaceChart::drawLines(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices) const {
  const Mesh& m = mesh();
  const Palette& palette = theme_.palette;
  if (m.xs.empty() || m.ys.empty()) return;
  const double x0 = m.xs.front(), x1 = m.xs.back(), y0 = m.ys.front(), y1 = m.ys.back();
  // A single row or column has no cells: it is drawn as a line through the box.
  if (m.xs.size() == 1 || m.ys.size() == 1) {
    // With one row or one column, index k is simply the k-th point along the line, whichever way
    // it runs. A mesh of a single point draws nothing.
    const std::size_t count = std::max(m.xs.size(), m.ys.size());
    const ColorAxis::Lookup colorAt = colors().lookup();
    for (std::size_t k = 0; k + 1 < count; ++k) {
      const Vertex &a = vertices[k], &b = vertices[k + 1];
      if (a.isGap || b.isGap) continue;
      const double value = (m.w.empty() ? m.z[k] + m.z[k + 1] : m.w[k] + m.w[k + 1]) / 2;
      canvas.line(a.at, a.depth, b.at, b.depth, 2, colorOf(colorAt, value), lineSlack, 0, true);
    }
    return;
  }
  const auto across = [&](int axis, double value, Color color) {
    const Rgba ink = palette.flat(color);
    if (axis == 0)
      drawOnSurface(canvas, {{value, y0}, {value, y1}}, ink, 1, 0);
    else
      drawOnSurface(canvas, {{x0, value}, {x1, value}}, ink, 1, 0);
  };
  for (int axis = 0; axis < 2; ++axis) {
    for (const Axis::Tick& tick : axisOf(axis).ticks()) {
      const Color color = axisGrid_[axis + (tick.isMajor ? 0 : 2)];
      if (!palette.isInvisible(color)) across(axis, tick.value, color);
    }
  }
  // The data's own grid: for scattered data, the grid that it was sampled at.
  const std::size_t nx = xData_.size(), ny = yData_.size();
  // Told apart as in mesh(), since a grid draws the lines of the client's own x and y even when it
  // was sampled more finely: 5 columns sampled at 100 still give 5 lines.
  const bool gridded = zData_.size() == nx * ny && !(nx == ny && ny == zData_.size() && nx > 1);
  for (int axis = 0; axis < 2; ++axis) {
    if (palette.isInvisible(dataGrid_[axis])) continue;
    for (const double value : gridded ? (axis == 0 ? xData_ : yData_) : (axis == 0 ? m.xs : m.ys)) {
      if (!isGap(value)) across(axis, value, dataGrid_[axis]);
    }
  }
  drawContours(canvas, vertices, false, contours_[0], contours_[1]);
  drawContours(canvas, vertices, true, wContours_[0], wContours_[1]);
  for (const Zone& zone : zones_) {
    if (palette.isInvisible(zone.edge) || zone.edgeWidth <= 0) continue;
    // The first corner is repeated at the end to close the outline. Parts beyond the surface are
    // left out by drawOnSurface.
    drawOnSurface(canvas,
                  {{zone.x1, zone.y1}, {zone.x2, zone.y1}, {zone.x2, zone.y2}, {zone.x1, zone.y2}, {zone.x1, zone.y1}},
                  palette.flat(zone.edge), zone.edgeWidth, 0);
  }
  for (const SurfaceLine& line : lines_) {
    std::vector<Point> points;
    for (std::size_t k = 0; k < std::min(line.x.size(), line.y.size()); ++k) points.push_back({line.x[k], line.y[k]});
    drawOnSurface(canvas, points, palette.flat(line.color), line.width, line.side);
  }
}

void SurfaceChart::paintData(DepthStack& stack) const {
  // Needed in both cases below: as the picture itself, or as the pixel form that goes along with
  // the shapes.
  const DepthCanvas& drawn = canvas();
  const Picture picture = drawn.picture();
  // A chart that keeps what it draws as shapes has its surface as triangles and lines in vector formats, and the
  // same smooth picture as without them where the output is pixels.
  if (theme_.keepsAllShapes) {
    layOut();
    Rect bounds;
    const std::vector<Vertex> vertices = projected(bounds);
    ShapeCanvas shapes;
    drawSurface(shapes, vertices);
    drawLines(shapes, vertices);
    // Has to come before paint(), which takes the shapes as they stand: this moves the lines in
    // front of the triangles they lie on and sorts everything from far to near.
    shapes.finish();
    auto asShapes = std::make_shared<Scene>(), asPixels = std::make_shared<Scene>();
    shapes.paint(Painter(*asShapes, theme_));
    Painter(*asPixels, theme_).picture(picture, drawn.corner());
    Painter(stack, dataDepth, theme_).add(item::Group{asShapes, {}, std::nullopt, 1, asPixels});
    return;
  }
  // The canvas covers only part of the chart, so its picture is placed at the canvas's own corner.
  Painter(stack, dataDepth, theme_).picture(picture, drawn.corner());
}

// Reads the surface from the same canvas that is painted, so the answer matches what is seen. It
// gives x, y, z and the colour value, which is z again without w data, or an empty series where
// the pixel misses the surface.
Series SurfaceChart::getValuesAtPixel(double pixelX, double pixelY) const {
  const std::optional<DepthCanvas::Hit> hit = canvas().hitAt({pixelX, pixelY});
  if (!hit) return {};
  const Mesh& m = mesh();
  const double z = m.zAt(hit->u, hit->v);
  return {m.xAt(hit->u), m.yAt(hit->v), z, m.w.empty() ? z : m.colorAt(hit->u, hit->v)};
}

}  // namespace vizire
