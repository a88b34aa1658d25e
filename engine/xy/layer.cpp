#include "xy/layer.h"

#include "core/limits.h"
#include "paint/box_style.h"
#include "paint/symbol.h"
#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

void DataSet::setDataColor(Color dataColor, std::optional<Color> edge, std::optional<Color>, std::optional<Color>) {
  color = dataColor;
  edgeColor = edge;
}

void DataSet::setDataSymbol(ShapeCode shape, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge,
                            Length width) {
  symbol = shape;
  symbolSize = size;
  symbolFill = fillColor, symbolEdge = edge;
  symbolEdgeWidth = width;
}

TextBox& DataSet::setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle.setFontStyle(std::move(font), {});
  labelStyle.setFontSize(fontSize, {});
  labelStyle.setFontColor(fontcolor);
  labelStyle.setFontAngle(fontAngle, {});
  if (!labelFormat) labelFormat = "{value}";
  return labelStyle;
}

Layer::Layer(XYChart& chart, Kind kind)
    : chart_(&chart), kind_(kind), labelStyle_(chart, chart.theme()), aggregateStyle_(chart, chart.theme()) {}

TextBox& Layer::setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle_.setFontStyle(std::move(font), {});
  labelStyle_.setFontSize(fontSize, {});
  labelStyle_.setFontColor(fontcolor);
  labelStyle_.setFontAngle(fontAngle, {});
  if (!labelFormat_) labelFormat_ = "{value}";
  return labelStyle_;
}

TextBox& Layer::setAggregateLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  aggregateStyle_.setFontStyle(std::move(font), {});
  aggregateStyle_.setFontSize(fontSize, {});
  aggregateStyle_.setFontColor(fontcolor);
  aggregateStyle_.setFontAngle(fontAngle, {});
  if (!aggregateFormat_) aggregateFormat_ = "{value}";
  return aggregateStyle_;
}

void DataSet::setDataSymbol2(std::string image) {
  symbolImage = theme_->loadPicture(image);
  symbol = ShapeCode{ShapeCode::None};
  symbolPolygon.clear();
}

void DataSet::setDataSymbol3(const DrawArea& image) {
  symbolImage = image.picture();
  symbol = ShapeCode{ShapeCode::None};
  symbolPolygon.clear();
}

void DataSet::setDataSymbol4(Series polygon, SymbolSize size, std::optional<Color> fillColor,
                             std::optional<Color> edge) {
  require(polygon.size() >= 6 && polygon.size() % 2 == 0, "polygon needs x and y of at least three points");
  Rect bounds = Rect::none();
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) bounds.include(Point{polygon[i], polygon[i + 1]});
  const double scale = std::max(bounds.width(), bounds.height());
  require(scale > 0 && std::isfinite(scale), "polygon has no extent");
  symbolPolygon.clear();
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2)
    symbolPolygon.push_back((Point{polygon[i], polygon[i + 1]} - bounds.center()) * (1 / scale));
  symbol = ShapeCode{ShapeCode::Square};
  symbolSize = size, symbolFill = fillColor, symbolEdge = edge;
  symbolImage = {};
}

DataSet& Layer::addDataSet(Series data, OrAuto<Color> color, std::string name) {
  require(dataSets_.size() < limits::tableCells, "the layer has too many data sets");
  return dataSets_.emplace_back(*chart_, chart_->theme(), std::move(data), color ? *color : chart_->nextDataColor(),
                                std::move(name));
}

void Layer::setXData(Argument xData) {
  xData_ = xData.series();
  xSpread_.reset();
  xIsTime_ = xData.size() > 0 && xData[0].value().kind() == Value::Kind::Time;
}

double Layer::xOf(std::size_t item) const {
  if (xSpread_) {
    const std::size_t count = pointCount();
    return count > 1 ? xSpread_->low + (xSpread_->high - xSpread_->low) * item / (count - 1) : xSpread_->low;
  }
  return xData_.empty() ? static_cast<double>(item) : valueAt(xData_, item);
}

DataSet& Layer::getDataSet(int dataSetNo) { return dataSets_[checkedIndex(dataSetNo, dataSets_.size(), "dataSetNo")]; }

void Layer::setBorderColor(Color color, Effect raisedEffect) {
  borderColor_ = color;
  effect_ = raisedEffect;
}

void Layer::set3D(OrAuto<double> d, double) { depth_ = d.value_or(8); }

std::size_t Layer::pointCount() const {
  std::size_t count = 0;
  for (const DataSet& set : dataSets_) count = std::max(count, set.data.size());
  return xData_.empty() ? count : std::min(count, xData_.size());
}

Range Layer::xRange() const {
  Range range;
  for (std::size_t i = 0; i < pointCount(); ++i) range.include(xOf(i));
  return range;
}

Range Layer::yRange() const {
  Range range;
  const bool stacks = combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage;
  for (std::size_t i = 0; i < pointCount(); ++i) {
    double above = baseLine_, below = baseLine_;
    for (const DataSet& set : dataSets_) {
      const double value = valueAt(set.data, i);
      if (isGap(value)) continue;
      if (!stacks) {
        range.include(value);
        continue;
      }
      (value >= 0 ? above : below) += value;
    }
    if (stacks)
      range.include(combine_ == DataCombine::Percentage
                        ? Range{below < baseLine_ ? -100.0 : 0.0, above > baseLine_ ? 100.0 : 0.0}
                        : Range{below, above});
  }
  return range;
}

Color Layer::colorOf(std::size_t dataSet) const { return dataSets_[dataSet].color; }

std::vector<std::vector<PlacedPoint>> Layer::place(const Axis& x, const Axis& y) const {
  std::vector<std::vector<PlacedPoint>> points(dataSets_.size());
  const std::size_t count = pointCount();
  const bool stacks = combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage;
  for (std::size_t i = 0; i < count; ++i) {
    double above = baseLine_, below = baseLine_, total = 0;
    if (combine_ == DataCombine::Percentage) {
      for (const DataSet& set : dataSets_) total += isGap(valueAt(set.data, i)) ? 0 : std::abs(valueAt(set.data, i));
    }
    for (std::size_t s = 0; s < dataSets_.size(); ++s) {
      double value = valueAt(dataSets_[s].data, i);
      const double xValue = xOf(i);
      if (isGap(value) || isGap(xValue)) continue;
      if (combine_ == DataCombine::Percentage) value = total > 0 ? value / total * 100 : 0;
      double base = baseLine_;
      if (stacks) base = value >= 0 ? above : below, (value >= 0 ? above : below) += value;
      const double category = x.pixelOf(xValue), valuePixel = y.pixelOf(base + value);
      const Point at = chart_->swapsXY() ? Point{valuePixel, category} : Point{category, valuePixel};
      points[s].push_back(
          {s, i, xValue, valueAt(dataSets_[s].data, i), base, base + value, at, category, valuePixel, y.pixelOf(base)});
    }
  }
  return points;
}

// A bar from its base to its value, about the middle of its category, in whole pixels.
Rect Layer::barRect(double center, double width, double base, double value) const {
  const double low = std::round(center - width / 2), high = std::max(std::round(center + width / 2), low + 1);
  const double a = std::round(base), b = std::round(value);
  return chart_->swapsXY() ? Rect{std::min(a, b), low, std::max(a, b), high}
                           : Rect{low, std::min(a, b), high, std::max(a, b)};
}

// Where the bar of a data set stands in its category, beside the others.
double Layer::sideOffset(const Axis& x, std::size_t dataSet) const {
  if (kind_ != Kind::Bar || combine_ != DataCombine::Side || dataSets_.size() < 2) return 0;
  const double count = static_cast<double>(dataSets_.size());
  return (static_cast<double>(dataSet) - (count - 1) / 2) * barWidth(x) / count;
}

double Layer::barWidth(const Axis& x) const {
  double slot = std::abs(x.pixelOf(1) - x.pixelOf(0));
  if (hasXData()) {
    Series sorted(xData_);
    std::erase_if(sorted, [](double value) { return isGap(value); });
    std::sort(sorted.begin(), sorted.end());
    double closest = 1e300;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      if (sorted[i] > sorted[i - 1])
        closest = std::min(closest, std::abs(x.pixelOf(sorted[i]) - x.pixelOf(sorted[i - 1])));
    }
    slot = closest < 1e300 ? closest : std::abs(x.pixelOf(x.range().high) - x.pixelOf(x.range().low)) / 2;
  }
  return std::max(1.0, slot * (1 - barGap_));
}

void Layer::paintBars(Painter painter, const Axis& x, const Axis&,
                      const std::vector<std::vector<PlacedPoint>>& points) const {
  const double width = barWidth(x);
  const bool isSide = combine_ == DataCombine::Side && dataSets_.size() > 1;
  const double count = static_cast<double>(dataSets_.size());
  const double subWidth = isSide ? width / count : width;
  for (std::size_t s = 0; s < points.size(); ++s) {
    const DataSet& set = dataSets_[s];
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    for (const PlacedPoint& point : points[s]) {
      const double center = point.category + sideOffset(x, s);
      Rect bar = barRect(center, subWidth, point.basePixel, point.valuePixel);
      if (bar.height() < 1 && point.value != 0) bar.top = bar.bottom - 1;
      if (bar.width() < 1 && point.value != 0) bar.right = bar.left + 1;
      if (depth_ > 0) {
        const Point shift{depth_, -depth_};
        const Color side = painter.palette().brightened(set.color, 0.75),
                    top = painter.palette().brightened(set.color, 1.15);
        painter.shape(Path::polygon({{bar.right, bar.top},
                                     {bar.right, bar.bottom},
                                     Point{bar.right, bar.bottom} + shift,
                                     Point{bar.right, bar.top} + shift}),
                      side, edge);
        painter.shape(Path::polygon({{bar.left, bar.top},
                                     {bar.right, bar.top},
                                     Point{bar.right, bar.top} + shift,
                                     Point{bar.left, bar.top} + shift}),
                      top, edge);
      }
      const bool rises = point.value >= 0;
      paintBox(painter, bar, {set.color, edge, effect_},
               chart_->swapsXY() ? (rises ? Alignment::Right : Alignment::Left)
                                 : (rises ? Alignment::Top : Alignment::Bottom));
    }
  }
}

void Layer::paintLines(Painter painter, const std::vector<std::vector<PlacedPoint>>& points, const Axis&) const {
  for (std::size_t s = 0; s < points.size(); ++s) {
    const DataSet& set = dataSets_[s];
    const double width = set.lineWidth.value_or(lineWidth_.value_or(kind_ == Kind::Area ? 0 : 1));
    // A gap breaks the line, and the area under it.
    std::vector<std::vector<const PlacedPoint*>> runs(1);
    std::size_t expected = 0;
    for (const PlacedPoint& point : points[s]) {
      if (point.item != expected && !runs.back().empty()) runs.emplace_back();
      runs.back().push_back(&point);
      expected = point.item + 1;
    }
    for (const auto& run : runs) {
      if (run.empty()) continue;
      std::vector<Point> line;
      for (const PlacedPoint* point : run) {
        if (kind_ == Kind::StepLine && !line.empty()) line.push_back({point->at.x, line.back().y});
        line.push_back(point->at);
      }
      if (kind_ == Kind::Area && run.size() > 1) {
        std::vector<Point> outline = line;
        for (auto point = run.rbegin(); point != run.rend(); ++point)
          outline.push_back(chart_->swapsXY() ? Point{(*point)->basePixel, (*point)->at.y}
                                              : Point{(*point)->at.x, (*point)->basePixel});
        painter.fill(Path::polygon(outline), set.color);
      }
      if (width > 0 && line.size() > 1) {
        painter.strokeRound(kind_ == Kind::Spline ? splinePath(line, tension_, monotonicity_) : Path::polyline(line),
                            set.color, width);
      }
    }
  }
}

void Layer::paintSymbols(Painter painter, const std::vector<std::vector<PlacedPoint>>& points) const {
  for (std::size_t s = 0; s < points.size(); ++s) {
    const DataSet& set = dataSets_[s];
    const Color fill = set.symbolFill.value_or(set.color);
    const Color edge = set.symbolEdge.value_or(painter.palette().brightened(fill, 0.7));
    const Size size{set.symbolSize.width, set.symbolSize.height};
    for (const PlacedPoint& point : points[s]) {
      if (set.symbolImage) {
        painter.picture(set.symbolImage, Rect::at(point.at, set.symbolImage.size, Alignment::Center).topLeft());
      } else if (!set.symbolPolygon.empty()) {
        std::vector<Point> corners;
        for (const Point& corner : set.symbolPolygon)
          corners.push_back(point.at + Point{corner.x * size.width, corner.y * size.height});
        painter.shape(Path::polygon(corners), fill, edge, set.symbolEdgeWidth);
      } else if (set.symbol && set.symbol->kind != ShapeCode::None) {
        paintSymbol(painter, *set.symbol, point.at, size, fill, edge, set.symbolEdgeWidth);
      }
    }
  }
}

void Layer::paint(DepthStack& stack, int z, const Axis& x, const Axis& y, const Rect& plotArea,
                  const Theme& theme) const {
  const auto points = place(x, y);
  const Painter painter(stack, z, theme);
  painter.clipped(Path::rectangle(plotArea.grown(kind_ == Kind::Bar ? 0 : 0.5)), [&](Painter inside) {
    if (kind_ == Kind::Bar) paintBars(inside, x, y, points);
    if (kind_ != Kind::Bar && kind_ != Kind::Scatter) paintLines(inside, points, y);
  });
  paintSymbols(painter, points);
  paintLabels(painter, x, points);
}

std::vector<LegendEntry> Layer::legendEntries(const Palette& palette) const {
  std::vector<LegendEntry> entries;
  if (legendOrder_ == 2) return entries;
  for (const DataSet& set : dataSets_) {
    if (set.name.empty()) continue;
    LegendEntry entry{set.name, set.color};
    if (kind_ == Kind::Line || kind_ == Kind::Spline || kind_ == Kind::StepLine)
      entry.lineWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
    if (set.symbol && set.symbol->kind != ShapeCode::None) {
      const Color fill = set.symbolFill.value_or(set.color);
      entry.symbol =
          symbolPicture(*set.symbol, {std::min(set.symbolSize.width, 14.0), std::min(set.symbolSize.height, 14.0)},
                        fill, set.symbolEdge.value_or(palette.brightened(fill, 0.7)), Theme());
      if (kind_ == Kind::Scatter) entry.color = colors::transparent;
    }
    entry.fields = vizire::fieldsOf({{"dataSetName", Field(set.name)}, {"label", Field(set.name)}});
    entries.push_back(std::move(entry));
  }
  if (legendOrder_ == 1) std::reverse(entries.begin(), entries.end());
  return entries;
}

Fields Layer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  const std::string label = x.hasLabels() && point.item < x.labelCount() ? x.labelAt(point.item) : "";
  return vizire::fieldsOf(
      {{"x", label.empty() ? Field(point.x) : Field(point.x, label)},
       {"xLabel", Field(label)},
       {"value", Field(point.value)},
       {"dataSet", Field(point.dataSet)},
       {"dataSetName", Field(dataSets_[point.dataSet].name)},
       {"dataItem", Field(point.item)}},
      [extra = &chart_->extraFields(), item = point.item](std::string_view name) { return extra->find(name, item); });
}

// Above a point or the end of a bar, or below where the value is negative.
void Layer::paintLabels(Painter painter, const Axis& x, const std::vector<std::vector<PlacedPoint>>& points) const {
  const Notation& notation = chart_->theme().notation;
  std::map<std::size_t, std::pair<double, PlacedPoint>> totals;
  for (const auto& placed : points) {
    for (const PlacedPoint& point : placed) {
      const DataSet& set = dataSets_[point.dataSet];
      auto& [total, top] = totals.try_emplace(point.item, 0.0, point).first->second;
      total += point.value;
      if (point.top >= top.top) top = point;
      const std::optional<std::string>& format = set.labelFormat ? set.labelFormat : labelFormat_;
      if (!format) continue;
      const TextBox& style = set.labelFormat ? set.labelStyle : labelStyle_;
      const TextBlock text(chart_->theme(), expand(*format, fieldsOf(x, point), notation), style.style);
      const bool below = point.value < 0, swapped = chart_->swapsXY();
      const double beside = sideOffset(x, point.dataSet);
      const Point anchor = point.at + (swapped ? Point{below ? -3.0 : 3.0, beside} : Point{beside, below ? 3.0 : -3.0});
      const Alignment side =
          swapped ? (below ? Alignment::Right : Alignment::Left) : (below ? Alignment::Top : Alignment::Bottom);
      text.draw(painter, Rect::at(anchor, text.size(), side).topLeft());
    }
  }
  if (!aggregateFormat_) return;
  for (const auto& [item, entry] : totals) {
    const auto& [total, top] = entry;
    PlacedPoint sum = top;
    sum.value = total;
    const TextBlock text(chart_->theme(), expand(*aggregateFormat_, fieldsOf(x, sum), notation), aggregateStyle_.style);
    const bool swapped = chart_->swapsXY();
    text.draw(painter, Rect::at(top.at + (swapped ? Point{3, 0} : Point{0, -3}), text.size(),
                                swapped ? Alignment::Left : Alignment::Bottom)
                           .topLeft());
  }
}

std::vector<HotSpot> Layer::hotSpots(const Axis& x, const Axis& y) const {
  std::vector<HotSpot> spots;
  const auto points = place(x, y);
  const double width = barWidth(x);
  const bool isSide = combine_ == DataCombine::Side && dataSets_.size() > 1 && kind_ == Kind::Bar;
  const double count = static_cast<double>(dataSets_.size()), subWidth = isSide ? width / count : width;
  for (std::size_t s = 0; s < points.size(); ++s) {
    for (const PlacedPoint& point : points[s]) {
      Fields fields = fieldsOf(x, point);
      const std::string query = "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
      if (kind_ == Kind::Bar) {
        const double center = point.at.x + (isSide ? (s - (count - 1) / 2) * subWidth : 0);
        const double a = y.pixelOf(point.base), b = y.pixelOf(point.top);
        spots.push_back(HotSpot::rectangle({std::round(center - subWidth / 2), std::round(std::min(a, b)),
                                            std::round(center + subWidth / 2), std::round(std::max(a, b))},
                                           std::move(fields), query));
      } else {
        spots.push_back({HotSpot::Shape::Circle, {point.at, point.at + Point{5, 0}}, std::move(fields), query});
      }
    }
  }
  return spots;
}

int Layer::getXCoor(double v) const { return chart_->getXCoor(v); }

// True for the layer's own y axis, False for the other one.
int Layer::getYCoor(double v, bool yAxis) const {
  const bool second = usesYAxis2_ == yAxis;
  return chart_->getYCoor(v, yAxis_ && yAxis ? yAxis_ : second ? &chart_->yAxis2() : &chart_->yAxis());
}

int Layer::getYCoor2(double v, const Axis& yAxis) const { return chart_->getYCoor(v, &yAxis); }

Color Layer::xZoneColor(double threshold, Color belowColor, Color aboveColor) {
  return chart_->xZoneColor(threshold, belowColor, aboveColor);
}

Color Layer::yZoneColor(double threshold, Color belowColor, Color aboveColor, bool yAxis) {
  const bool second = usesYAxis2_ == yAxis;
  return chart_->yZoneColor(threshold, belowColor, aboveColor,
                            yAxis_ && yAxis ? yAxis_
                            : second        ? &chart_->yAxis2()
                                            : &chart_->yAxis());
}

Color Layer::yZoneColor2(double threshold, Color belowColor, Color aboveColor, const Axis& yAxis) {
  return chart_->yZoneColor(threshold, belowColor, aboveColor, &yAxis);
}

double Layer::getMinX() const { return xRange().low; }
double Layer::getMaxX() const { return xRange().high; }
Range Layer::valueRange() const {
  Range range;
  for (const DataSet& set : dataSets_) range.include(set.data);
  return range;
}

double Layer::getMaxY(bool yAxis) const { return (yAxis ? yRange() : valueRange()).high; }
double Layer::getMinY(bool yAxis) const { return (yAxis ? yRange() : valueRange()).low; }

}  // namespace vizire
