// Symbols at points of the plot box, in groups, drawn from the back to the front, with drop lines to the floor.
#pragma once

#include "chart/point_marks.h"
#include "paint/codes.h"
#include "threed/three_d_chart.h"

namespace vizire {

class ThreeDScatterChart;

class ThreeDScatterGroup : public Object {
 public:
  ThreeDScatterGroup(Series xs, Series ys, Series zs, std::string groupName)
      : x(std::move(xs)), y(std::move(ys)), z(std::move(zs)), name(std::move(groupName)) {}

  // A shape by its code, or an image file drawn within a square of the size.
  void setDataSymbol(Argument symbol, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edgeColor,
                     Length lineWidth);
  void setDataSymbol2(std::string image);
  void setDataSymbol3(const DrawArea& image);
  // The corners of a polygon as x and y pairs, drawn `size` pixels across.
  void setDataSymbol4(Series polygon, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edgeColor);
  void setDropLine(Color dropLineColor, Length dropLineWidth) {
    dropLine = std::pair(dropLineColor, dropLineWidth.pixels);
  }
  // A box of this size and colour stands for the group in the legend, in place of its symbol.
  void setLegendIcon(Length width, OrAuto<Length> height, std::optional<Color> color);
  void setSymbolOffset(double offsetX, double offsetY) { offset = {offsetX, offsetY}; }

  Series x, y, z;
  std::string name;
  PointSymbol symbol{.shape = ShapeCode{ShapeCode::Circle}};
  SymbolSize size{5, 5};
  std::optional<Color> fill, edge;
  std::optional<std::pair<Color, double>> dropLine;
  std::optional<std::pair<Size, std::optional<Color>>> legendIcon;
  Point offset;
  const Theme* theme = nullptr;
};

class ThreeDScatterChart : public ThreeDChart {
 public:
  static std::unique_ptr<ThreeDScatterChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                                    Effect raisedEffect);
  using ThreeDChart::ThreeDChart;

  // Dates make scales of dates.
  ThreeDScatterGroup& addScatterGroup(Argument xData, Argument yData, Argument zData, std::string name,
                                      ShapeCode symbol, SymbolSize symbolSize, std::optional<Color> fillColor,
                                      std::optional<Color> edgeColor);

  // Each point is a circle, with the fields x, y, z, dataSet, dataSetName and dataItem.
  void forEachHotSpot(const SpotVisitor& visit) const override;

 protected:
  Ranges dataRanges() const override;
  void paintData(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;

 private:
  struct Placed {
    const ThreeDScatterGroup* group;
    std::size_t set, item;
    Point at;
    double depth;
    Vec3 world;
  };
  // Every point of every group, the farthest first.
  std::vector<Placed> placed() const;
  Color fillOf(const ThreeDScatterGroup& group, std::size_t set, std::optional<std::size_t> item) const;

  std::deque<ThreeDScatterGroup> groups_;
};

}  // namespace vizire
