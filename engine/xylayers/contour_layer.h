// A contour layer: z over x and y, from a grid or from scattered points, filled in the colours of a colour axis and
// crossed by contour lines at its ticks, with labels along them.
#pragma once

#include <deque>

#include "contour/mesh.h"
#include "xy/color_axis.h"
#include "xy/mark.h"
#include "xy/xy_chart.h"

namespace vizire {

class ContourLayer : public Layer {
 public:
  // With as many z values as x times y values, a grid along x first; with one for each x and y, scattered points.
  ContourLayer(XYChart& chart, Series xData, Series yData, Series zData);

  // New values of the same form: a grid of the same size, or one for each point.
  void setZData(Series zData);
  // A smooth surface through the values rather than straight lines between them.
  void setSmoothInterpolation(bool b);
  // Lines at the major and minor ticks of the colour axis; without a minor colour, none at the minor ticks.
  void setContourColor(Color contourColor, std::optional<Color> minorContourColor);
  void setContourWidth(Length contourWidth, OrAuto<Length> minorContourWidth);
  ColorAxis& setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation);
  ColorAxis& getColorAxis() { return axis_; }
  // The range that the automatic colour scale covers in place of the data's; NoValue keeps the data's end.
  void setZBounds(std::optional<double> minZ, std::optional<double> maxZ);
  // `contour`: the fill changes colour exactly at the contour lines, custom ones included, each band in the colour of
  // its middle. `markContour`: the colour axis has a line across its bar at each contour level.
  void setExactContour(bool contour, bool markContour);
  // Labels along the major contour lines, with the field value.
  void setContourLabelFormat(std::string formatString);
  TextBox& setContourLabelStyle(std::string font, FontSize fontSize, Color fontcolor);
  // A line at one value, with a label of its own (a format with the field value); its style and place are the
  // mark's.
  Mark& addCustomContour(double level, Color contourColor, Length contourWidth, std::string contourLabel,
                         std::string font, FontSize fontSize, Color fontcolor);
  // A label every labelSpacing pixels along a line, on lines at least minContourLen pixels long.
  void setContourLabelSpacing(Length labelSpacing, Length minContourLen);
  double getZAtValue(double x, double y) const;
  double getZAtPixel(double pixelX, double pixelY) const;
  // The values along the line between two points, one for each pixel that it crosses on the chart.
  Series getCrossSection(double x0, double y0, double x1, double y1) const;

  std::size_t pointCount() const override { return 0; }
  Range xRange() const override;
  Range yRange() const override;
  Range valueRange() const override;
  bool startsAtZero() const override { return false; }
  // A line key for each custom contour that has a label: its colour and width, and its label with the field value.
  std::vector<LegendEntry> legendEntries(const Palette& palette) const override;
  // About each point of a grid, the rectangle half way to its neighbours; about each scattered point, a circle the
  // image map width across; with the fields x, y and z (also value).
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;
  ColorAxis* colorAxis() const override { return &axis_; }

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>&) const override;

 private:
  struct Line {
    double z;
    Color color;
    double width;
    std::string label;  // a format; empty for none
    const TextBox* style;
  };
  const contour::Mesh& mesh() const;
  std::vector<Line> lines() const;
  void updateScale();
  Point pixelOf(const Axis& x, const Axis& y, double xv, double yv) const;
  Fields pointFields(double x, double y, double value, std::size_t item) const;

  Series x_, y_, z_;
  bool isGrid_, isSmooth_ = false;
  mutable std::optional<contour::Mesh> mesh_;
  // Unless set, the layer's border colour and line width, and failing those a half-transparent black 1 pixel wide.
  std::optional<Color> majorColor_;
  std::optional<Color> minorColor_;
  std::optional<double> majorWidth_;
  std::optional<double> minorWidth_;
  std::optional<double> minZ_, maxZ_;
  bool isExact_ = false, marksLevels_ = false;
  std::optional<std::string> contourFormat_;
  TextBox contourLabels_;
  std::deque<Mark> custom_;
  double labelSpacing_ = 250, minContourLength_ = 100;
  mutable ColorAxis axis_;
};

}  // namespace vizire
