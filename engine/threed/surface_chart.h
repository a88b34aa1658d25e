// A surface over x and y in the plot box: lit front and back, shaded five ways, with grids, contours, lines and
// zones on it, a texture, and its colours laid flat on the floor.
#pragma once

#include "paint/codes.h"
#include "threed/depth_canvas.h"
#include "threed/mesh.h"
#include "threed/three_d_chart.h"

namespace vizire {

class SurfaceChart : public ThreeDChart {
 public:
  enum class Shading { Smooth, Triangular, Rectangular, TriangularFrame, RectangularFrame };

  static std::unique_ptr<SurfaceChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                              Effect raisedEffect);
  SurfaceChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setData(Argument xData, Argument yData, Argument zData) { setData2(xData, yData, zData, {}); }
  // Without a fourth series, z gives the colours. Dates make scales of dates.
  void setData2(Argument xData, Argument yData, Argument zData, Series wData);
  void setInterpolation(int xSamples, OrAuto<int> ySamples, bool isSmooth) {
    setInterpolation2(xSamples, ySamples, isSmooth, isSmooth);
  }
  void setInterpolation2(int xSamples, OrAuto<int> ySamples, bool isSmooth, bool isColorSmooth);
  void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, double shininess);
  void setShadingMode(Shading shadingMode, Length wireWidth);
  void setSurfaceAxisGrid(Color majorXGridColor, std::optional<Color> majorYGridColor,
                          std::optional<Color> minorXGridColor, std::optional<Color> minorYGridColor);
  void setSurfaceDataGrid(Color xGridColor, std::optional<Color> yGridColor);
  void setContourColor(Color contourColor, std::optional<Color> minorContourColor);
  void setWContourColor(Color wContourColor, std::optional<Color> minorWContourColor);
  void setBackSideBrightness(double brightness);
  void setBackSideColor(Color color) { backColor_ = color, backBrightness_.reset(); }
  void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight, double shininess);
  // A pattern colour, or any other, that tints the surface; its tiles run with the grid.
  void setSurfaceTexture(Color patternColor) { texture_ = patternColor; }
  void addXYProjection(Length offset) { projection_ = offset; }
  // Side 1 draws the line on the front of the surface only, -1 on the back only, 0 on both.
  void addSurfaceLine(Series x, Series y, Color color, Length lineWidth, int side);
  void addSurfaceZone(double x1, double y1, double x2, double y2, Color fillColor, Color edgeColor, Length edgeWidth);
  // x, y, z and the colour value of the surface at a pixel, front most; empty where no surface is seen.
  Series getValuesAtPixel(double pixelX, double pixelY) const;

 protected:
  Ranges dataRanges() const override;
  bool fitsExactly(int axis) const override { return axis < 2; }
  double floorDrop() const override { return projection_.value_or(0); }
  Range colorRange() const override;
  void paintData(DepthStack& stack) const override;

 private:
  struct SurfaceLine {
    Series x, y;
    Color color;
    double width;
    int side;
  };
  struct Zone {
    double x1, y1, x2, y2;
    Color fill, edge;
    double edgeWidth;
  };
  struct Vertex {
    Vec3 world;
    Point at;
    double depth;
    Vec3 normal;  // in eye space
    bool isGap;
  };

  const Mesh& mesh() const;
  // The colour of a value by the colour axis's lookup, in steps of its levels unless the colours are smooth.
  Rgba colorOf(const ColorAxis::Lookup& colorAt, double value) const;
  const DepthCanvas& canvas() const;
  // The corners of the cells where they are drawn, with their normals; and the bounds of what they cover.
  std::vector<Vertex> projected(Rect& bounds) const;
  void drawSurface(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices) const;
  void drawLines(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices) const;
  // Whether anything is drawn over the surface: a frame, grids, contours, zones' edges or lines.
  bool drawsLines() const;
  // A line over the surface through points given by x and y, following it.
  void drawOnSurface(SurfaceCanvas& canvas, const std::vector<Point>& points, Rgba color, double width, int side) const;
  void drawContours(SurfaceCanvas& canvas, const std::vector<Vertex>& vertices, bool byW, Color major,
                    Color minor) const;
  Rgba lit(Rgba base, Vec3 normal, const Lighting& lighting) const;

  Series xData_, yData_, zData_, wData_;
  std::optional<std::pair<int, int>> samples_;
  bool smooth_ = true, colorSmooth_ = true;
  Lighting lighting_{0.5, 0.6, 0.3, 10};
  std::optional<Lighting> backLighting_;
  std::optional<double> backBrightness_;
  std::optional<Color> backColor_;
  Shading shading_ = Shading::Smooth;
  double wireWidth_ = 1;
  Color axisGrid_[4] = {colors::transparent, colors::transparent, colors::transparent, colors::transparent};
  Color dataGrid_[2] = {colors::transparent, colors::transparent};
  Color contours_[2] = {colors::transparent, colors::transparent},
        wContours_[2] = {colors::transparent, colors::transparent};
  std::optional<Color> texture_;
  std::optional<double> projection_;
  std::vector<SurfaceLine> lines_;
  std::vector<Zone> zones_;

  mutable UntilChanged<std::shared_ptr<const Mesh>> mesh_;
  mutable UntilChanged<std::shared_ptr<const DepthCanvas>> canvas_;
};

template <>
struct FromArgument<SurfaceChart::Shading>
    : Enumerated<SurfaceChart::Shading::Smooth, SurfaceChart::Shading::RectangularFrame> {};

}  // namespace vizire
