// A discrete heat map: a grid of cells, each filled with the colour of its value on a colour axis, or with the
// colour that its value is.
#pragma once

#include "xy/color_axis.h"
#include "xy/xy_chart.h"

namespace vizire {

class HeatMapLayer : public Layer {
 public:
  // Cells in rows of xCount, along x first from the bottom left, centred on whole numbers as labels are.
  HeatMapLayer(XYChart& chart, Argument zData, int xCount);
  // The grids are the edges of the cells, one more than there are cells each way, or their middles, one for each.
  HeatMapLayer(XYChart& chart, Series xGrid, Series yGrid, Argument zData);

  // The values are the cells' colours.
  void setDirectColoring(bool b) { isDirect_ = b, axis_.setShown(!b); }
  // Room between cells, in pixels.
  void setCellGap(Length spacing) { gap_ = spacing; }
  // The colour axis at (x, y), the point of its box that the alignment names, its bar `length` pixels long (0 for as
  // long as the plot area), with its labels at the side `orientation`.
  ColorAxis& setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation);
  ColorAxis& getColorAxis() { return axis_; }

  std::size_t pointCount() const override { return 0; }
  Range xRange() const override;
  Range yRange() const override;
  Range valueRange() const override;
  bool startsAtZero() const override { return false; }
  std::vector<LegendEntry> legendEntries(const Palette&) const override { return {}; }
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;
  ColorAxis* colorAxis() const override { return &axis_; }

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>&) const override;

 private:
  struct Cell {
    Rect place;  // in whole pixels, gap left out
    double x, y, z;
    std::size_t item;
  };
  std::vector<Cell> cells(const Axis& x, const Axis& y) const;
  Fields cellFields(const Axis& x, const Axis& y, const Cell& cell) const;
  static void fitAxes(XYChart& chart, bool isCounted);
  void takeColors(const Argument& zData);

  Series xEdges_, yEdges_, z_;
  Colors colors_;  // the values as colours, for direct colouring
  std::size_t columns_, rows_;
  bool isCounted_, isDirect_ = false;
  double gap_ = 0;
  mutable ColorAxis axis_;
};

}  // namespace vizire
