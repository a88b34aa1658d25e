#include "xy/xy_chart.h"

#include "core/limits.h"

namespace vizire {

std::unique_ptr<XYChart> XYChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                         Effect raisedEffect) {
  return std::make_unique<XYChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

XYChart::XYChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect),
      x_(*this, theme_, Alignment::Bottom),
      y_(*this, theme_, Alignment::Left),
      x2_(*this, theme_, Alignment::Top),
      y2_(*this, theme_, Alignment::Right),
      plotArea_(*this) {
  x2_.setWidth({0}), y2_.setWidth({0});
}

PlotArea& XYChart::setPlotArea(double x, double y, Length width, Length height, Color bgColor,
                               std::optional<Color> altBgColor, std::optional<Color> edgeColor, Color hGridColor,
                               Color vGridColor) {
  plotArea_.given = Rect::at({std::round(x), std::round(y)}, {std::round(width), std::round(height)});
  plotArea_.setBackground(bgColor, altBgColor, edgeColor);
  plotArea_.hGrid = hGridColor, plotArea_.vGrid = vGridColor;
  pack_.reset();
  return plotArea_;
}

void XYChart::packPlotArea(double leftX, double topY, double rightX, double bottomY, Length minWidth,
                           Length minHeight) {
  pack_ = {leftX, topY, rightX, bottomY, minWidth, minHeight};
  plotArea_.given.reset();
}

Layer& XYChart::addLayer(Layer::Kind kind) {
  require(layers_.size() < limits::tableCells, "the chart has too many layers");
  Layer& layer = layers_.emplace_back(*this, kind);
  layer.z = depth::gridLines + 1 + static_cast<int>(layers_.size());
  return layer;
}

Layer& XYChart::addBarLayer(Series data, OrAuto<Color> color, std::string name, double depth) {
  Layer& layer = addBarLayer2(DataCombine::Side, depth);
  layer.addDataSet(std::move(data), color, std::move(name));
  return layer;
}

Layer& XYChart::addBarLayer2(DataCombine dataCombineMethod, double depth) {
  Layer& layer = addLayer(Layer::Kind::Bar);
  layer.combine_ = dataCombineMethod;
  layer.depth_ = std::max(depth, 0.0);
  return layer;
}

Layer& XYChart::addLineLayer(Series data, OrAuto<Color> color, std::string name, double depth) {
  Layer& layer = addLineLayer2(DataCombine::Overlay, depth);
  layer.addDataSet(std::move(data), color, std::move(name));
  return layer;
}

Layer& XYChart::addLineLayer2(DataCombine dataCombineMethod, double depth) {
  Layer& layer = addLayer(Layer::Kind::Line);
  layer.combine_ = dataCombineMethod;
  layer.depth_ = std::max(depth, 0.0);
  return layer;
}

Layer& XYChart::addAreaLayer(Series data, OrAuto<Color> color, std::string name, double depth) {
  Layer& layer = addAreaLayer2(DataCombine::Stack, depth);
  layer.addDataSet(std::move(data), color, std::move(name));
  return layer;
}

Layer& XYChart::addAreaLayer2(DataCombine dataCombineMethod, double depth) {
  Layer& layer = addLayer(Layer::Kind::Area);
  layer.combine_ = dataCombineMethod;
  layer.depth_ = std::max(depth, 0.0);
  return layer;
}

Layer& XYChart::addScatterLayer(Series xData, Series yData, std::string name, ShapeCode symbol, SymbolSize symbolSize,
                                OrAuto<Color> fillColor, OrAuto<Color> edgeColor) {
  Layer& layer = addLayer(Layer::Kind::Scatter);
  layer.xData_ = std::move(xData);
  DataSet& set = layer.addDataSet(std::move(yData), fillColor, std::move(name));
  set.setDataSymbol(symbol, symbolSize, set.color, edgeColor, {1});
  return layer;
}

Layer& XYChart::addStepLineLayer(Series data, OrAuto<Color> color, std::string name) {
  Layer& layer = addLayer(Layer::Kind::StepLine);
  layer.addDataSet(std::move(data), color, std::move(name));
  return layer;
}

Layer& XYChart::addSplineLayer(Series data, OrAuto<Color> color, std::string name) {
  Layer& layer = addLayer(Layer::Kind::Spline);
  layer.addDataSet(std::move(data), color, std::move(name));
  return layer;
}

Layer& XYChart::getLayer(int i) { return layers_[checkedIndex(i, layers_.size(), "i")]; }

// The second axes appear when something uses them.
bool XYChart::shows(const Axis& axis) const {
  if (&axis == &x_ || &axis == &y_) return true;
  if (&axis == &y2_ &&
      std::any_of(layers_.begin(), layers_.end(), [](const Layer& layer) { return layer.usesYAxis2(); }))
    return true;
  return axis.hasLabels() || axis.isConfigured();
}

void XYChart::scaleAxes(const Rect& area) const {
  Range xData, yData, y2Data;
  bool hasXData = false, startsAtZero = false, hasTimes = false;
  for (const Layer& layer : layers_) {
    xData.include(layer.xRange());
    hasXData |= layer.hasXData();
    hasTimes |= layer.hasTimes();
    (layer.usesYAxis2() ? y2Data : yData).include(layer.yRange());
    startsAtZero |= layer.startsAtZero();
  }
  if (hasTimes) x_.preferDates();
  const double across = swapped_ ? area.height() : area.width(), upright = swapped_ ? area.width() : area.height();
  x_.scale(xData, across, !hasXData, false);
  y_.scale(yData, upright, false, startsAtZero);
  x2_.scale(xData, across, !hasXData, false);
  y2_.scale(y2Data.isEmpty() ? yData : y2Data, upright, false, startsAtZero);
}

void XYChart::layOutContent() const {
  // Swapped, the x axis stands where the y axis would, and the other way round.
  const Alignment xSide = xOnTop_ ? Alignment::Top : Alignment::Bottom,
                  ySide = yOnRight_ ? Alignment::Right : Alignment::Left;
  x_.setSide(swapped_ ? ySide : xSide);
  y_.setSide(swapped_ ? xSide : ySide);
  x2_.setSide(opposite(x_.side()));
  y2_.setSide(opposite(y_.side()));
  Rect area = plotArea_.given.value_or(contentArea());
  if (!plotArea_.given) {
    // Fit the plot area, leaving room for what the axes need, twice: ticks depend on the length.
    Rect outer = contentArea().shrunk({10, 10, 10, 10});
    if (pack_) outer = {(*pack_)[0], (*pack_)[1], (*pack_)[2], (*pack_)[3]};
    area = outer;
    for (int pass = 0; pass < 2; ++pass) {
      scaleAxes(area);
      const auto reach = [](const Axis& axis) { return std::ceil(axis.thickness()); };
      Margins room;
      for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) {
        if (!shows(*axis)) continue;
        const double thickness = reach(*axis);
        if (axis->side() == Alignment::Bottom) room.bottom = std::max(room.bottom, thickness);
        if (axis->side() == Alignment::Top) room.top = std::max(room.top, thickness);
        if (axis->side() == Alignment::Left) room.left = std::max(room.left, thickness);
        if (axis->side() == Alignment::Right) room.right = std::max(room.right, thickness);
      }
      // Half a label beyond each end of an axis.
      room.right = std::max(room.right, 8.0), room.top = std::max(room.top, 6.0);
      area = outer.shrunk(room);
      if (pack_) {
        area.right = std::max(area.right, area.left + (*pack_)[4]);
        area.bottom = std::max(area.bottom, area.top + (*pack_)[5]);
      }
      if (area.isEmpty())
        area = Rect::at(outer.topLeft(), {std::max(outer.width(), 1.0), std::max(outer.height(), 1.0)});
    }
  }
  area = wholePixels(area);
  plotArea_.place = area;
  scaleAxes(area);
  for (Axis* axis : {&x_, &x2_, &y_, &y2_}) {
    const bool isX = axis == &x_ || axis == &x2_;
    switch (axis->side()) {
      case Alignment::Bottom: axis->place(area.left + 1, area.right, area.bottom - 1); break;
      case Alignment::Top: axis->place(area.left + 1, area.right, area.top); break;
      // A swapped x axis lists its categories from the top down.
      case Alignment::Left:
        axis->place(isX ? area.top : area.bottom - 1, isX ? area.bottom - 1 : area.top, area.left);
        break;
      default: axis->place(isX ? area.top : area.bottom - 1, isX ? area.bottom - 1 : area.top, area.right - 1);
    }
  }
}

void XYChart::paintContent(DepthStack& stack) const {
  const Rect& area = plotArea_.place;
  const Axis &across = swapped_ ? y_ : x_, &upright = swapped_ ? x_ : y_;
  plotArea_.paintBackground(Painter(stack, depth::plotArea, theme_), across, upright);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) axis->paintZones(Painter(stack, depth::plotArea, theme_), area);
  plotArea_.paintGrid(Painter(stack, depth::gridLines, theme_), x_, y_);
  for (const Layer& layer : layers_) layer.paint(stack, layer.z, x_, layer.usesYAxis2() ? y2_ : y_, area, theme_);
  const Painter front(stack, depth::gridLines + 0x1000, theme_);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_})
    axis->paintMarks(Painter(stack, depth::gridLines, theme_), front, area);
  plotArea_.paintEdge(front);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) {
    if (shows(*axis)) axis->paint(front, area);
  }
}

std::vector<LegendEntry> XYChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  for (const Layer& layer : layers_) {
    for (LegendEntry& entry : layer.legendEntries(theme_.palette)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<HotSpot> XYChart::hotSpots() const {
  std::vector<HotSpot> spots = Chart::hotSpots();
  for (const Layer& layer : layers_) {
    for (HotSpot& spot : layer.hotSpots(x_, layer.usesYAxis2() ? y2_ : y_)) spots.push_back(std::move(spot));
  }
  return spots;
}

Json XYChart::metrics() const {
  Json metrics = Chart::metrics();
  const Rect& area = plotArea_.place;
  metrics.set("plotArea", Json::array().append(area.left).append(area.top).append(area.width()).append(area.height()));
  Json axes = Json::object();
  const std::pair<const char*, const Axis*> named[] = {{"x", &x_}, {"y", &y_}, {"x2", &x2_}, {"y2", &y2_}};
  for (const auto& [name, axis] : named) {
    axes.set(name, Json::object().set("min", axis->range().low).set("max", axis->range().high));
  }
  return metrics.set("axes", axes);
}

}  // namespace vizire
