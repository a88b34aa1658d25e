// A chart of layers drawn against x and y axes in a plot area.
#pragma once

#include <memory>
#include <ranges>

#include "chart/chart.h"
#include "xy/layer.h"
#include "xy/plot_area.h"

namespace vizire {

class AreaLayer;
class BarLayer;
class InterLineLayer;
class LineLayer;
class ScatterLayer;
class SplineLayer;
class StepLineLayer;

class XYChart : public Chart {
 public:
  static std::unique_ptr<XYChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                         Effect raisedEffect);
  XYChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  Axis& xAxis() { return x_; }
  Axis& yAxis() { return y_; }
  Axis& xAxis2() { return x2_; }
  Axis& yAxis2() { return y2_; }
  void setYAxisOnRight(bool b) { yOnRight_ = b; }
  void setXAxisOnTop(bool b) { xOnTop_ = b; }
  // The x axis upright at the side, and the y axis across: bars go sideways.
  void swapXY(bool b) { swapped_ = b; }
  bool swapsXY() const { return swapped_; }
  PlotArea& setPlotArea(double x, double y, Length width, Length height, Color bgColor, std::optional<Color> altBgColor,
                        std::optional<Color> edgeColor, Color hGridColor, Color vGridColor);
  PlotArea& getPlotArea() { return plotArea_; }
  void packPlotArea(double leftX, double topY, double rightX, double bottomY, Length minWidth, Length minHeight);

  BarLayer& addBarLayer(Series data, OrAuto<Color> color, std::string name, Depth depth);
  BarLayer& addBarLayer2(DataCombine dataCombineMethod, Depth depth);
  LineLayer& addLineLayer(Series data, OrAuto<Color> color, std::string name, Depth depth);
  LineLayer& addLineLayer2(DataCombine dataCombineMethod, Depth depth);
  AreaLayer& addAreaLayer(Series data, OrAuto<Color> color, std::string name, Depth depth);
  AreaLayer& addAreaLayer2(DataCombine dataCombineMethod, Depth depth);
  ScatterLayer& addScatterLayer(Series xData, Series yData, std::string name, ShapeCode symbol, SymbolSize symbolSize,
                                OrAuto<Color> fillColor, OrAuto<Color> edgeColor);
  StepLineLayer& addStepLineLayer(Series data, OrAuto<Color> color, std::string name);
  SplineLayer& addSplineLayer(Series data, OrAuto<Color> color, std::string name);
  // Fills between two lines, each from a layer's getLine or a mark of a y axis: color12 where the first is above.
  InterLineLayer& addInterLineLayer(const Object& line1, const Object& line2, Color color12,
                                    std::optional<Color> color21);

  int getXCoor(double v) const { return layOut(), roundToInt(x_.pixelOf(v)); }
  int getYCoor(double v, const Axis* yAxis) const { return layOut(), roundToInt((yAxis ? *yAxis : y_).pixelOf(v)); }
  double getXValue(double xCoor) const { return layOut(), x_.valueAt(xCoor); }
  double getYValue(double yCoor, const Axis* yAxis) const { return layOut(), (yAxis ? *yAxis : y_).valueAt(yCoor); }
  Layer& getLayer(int i);
  // Layer i in drawing order, from the back.
  Layer& getLayerByZ(int i);
  // The x value of the data point whose pixel lies nearest to xCoor.
  double getNearestXValue(double xCoor) const;
  // Only items startPos to startPos + length - 1 of every layer are drawn, counted again from 0.
  void setTrimData(int startPos, int length);
  std::pair<std::size_t, std::size_t> trim() const { return trim_; }
  // A colour that runs through the colours of a scale, pairs of a value and a colour, along an axis.
  Color xScaleColor(Argument colorScale);
  Color yScaleColor(Argument colorScale, const Axis* yAxis);
  // Bars of data sets given at once, with their colours and names.
  BarLayer& addBarLayer3(Argument data, std::optional<Colors> colors, std::optional<Texts> names,
                         std::optional<Depth> depth);
  int getLayerCount() const { return static_cast<int>(layers_.size()); }
  void moveLayer(Layer& layer, const Layer* other, bool toFront);

  // Colours that change at a value of an axis: below or left of it, and above or right of it.
  Color xZoneColor(double threshold, Color belowColor, Color aboveColor);
  Color yZoneColor(double threshold, Color belowColor, Color aboveColor, const Axis* yAxis);
  void setAxisAtOrigin(int originMode, int symmetryMode) { originMode_ = originMode, symmetryMode_ = symmetryMode; }
  Axis& addAxis(Alignment align, double offset);
  void syncYAxis(double slope, double intercept) { y2_.syncScale(&y_, slope, intercept); }
  void setClipping(double margin) { clipMargin_ = margin; }
  void layoutAxes() const { layOut(); }

  // The y axis that a layer is drawn against.
  const Axis& yAxisOf(const Layer& layer) const;
  Color nextDataColor() { return Color::paletteEntry(colors::firstDataEntry + dataColors_++); }
  void forEachHotSpot(const SpotVisitor& visit) const override;
  // The hot spots of one layer, where it was drawn, gathered or visited one at a time.
  std::vector<HotSpot> hotSpotsOf(const Layer& layer) const;
  void eachHotSpotOf(const Layer& layer, const SpotVisitor& visit) const;
  Json metrics() const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;
  // Where the script did not place the plot area, it leaves the legend room.
  bool reaches(const Rect& box) const override { return !plotArea_.given && !pack_ && contentArea().overlaps(box); }
  std::optional<Rect> placedPlot() const override {
    if (pack_) return Rect{(*pack_)[0], (*pack_)[1], (*pack_)[2], (*pack_)[3]};
    return plotArea_.given;
  }

 public:
  // Adds a layer of a kind of its own, made from the chart and the arguments.
  template <class L, class... Arguments>
  L& addLayerOf(Arguments&&... arguments) {
    auto layer = std::make_unique<L>(*this, std::forward<Arguments>(arguments)...);
    L& added = *layer;
    adopt(std::move(layer));
    return added;
  }

 private:
  void adopt(std::unique_ptr<Layer> layer);
  // What the layers need of the axes, reckoned once a layout.
  struct Extent {
    Range xRange;
    std::vector<std::pair<const Axis*, Range>> yRanges;
    bool hasXData, hasTimes, startsAtZero, isPercentage;
  };
  const std::vector<Extent>& extents() const;
  UntilChanged<std::vector<Extent>> extents_;
  // Runs `use` with the axes of a layer laid along its own area, if it has one, and puts them back after.
  template <class Use>
  void alongLayer(const Layer& layer, Use&& use) const;
  // A layer of a kind, its data sets combined so and drawn in depth.
  template <class L>
  L& addCombined(DataCombine combine, double depth);
  template <class L>
  L& withData(L& layer, Series data, OrAuto<Color> color, std::string name) {
    layer.addDataSet(std::move(data), color, std::move(name));
    return layer;
  }
  void scaleAxes(const Rect& area) const;
  double colorAxesRoom(const Rect& area) const;
  void placeColorAxes(const Rect& area) const;
  static constexpr double colorAxisGap = 5;
  bool shows(const Axis& axis) const;
  double axisNumber(const Axis& axis) const;

  mutable Axis x_, y_, x2_, y2_;
  mutable PlotArea plotArea_;
  std::deque<std::unique_ptr<Layer>> layers_;
  auto layers() const {
    return layers_ | std::views::transform([](const std::unique_ptr<Layer>& layer) -> Layer& { return *layer; });
  }
  bool yOnRight_ = false, xOnTop_ = false, swapped_ = false;
  int originMode_ = 0, symmetryMode_ = 0;
  std::optional<double> clipMargin_;
  mutable std::deque<std::pair<Axis, double>> addedAxes_;  // with their distance from the plot area
  int dataColors_ = 0;
  std::optional<std::array<double, 6>> pack_;
  std::pair<std::size_t, std::size_t> trim_{0, static_cast<std::size_t>(-1)};
  Color scaleColor(const Argument& colorScale, const Axis& axis, double axisKey);
};

}  // namespace vizire
