#include "xy/layer.h"

#include "core/limits.h"
#include "core/recycled.h"
#include "paint/box_style.h"
#include "paint/symbol.h"
#include "xy/axis.h"
#include "xy/mark.h"
#include "xy/xy_chart.h"

namespace vizire {

void DataSet::setDataColor(Color dataColor, std::optional<Color> edge, std::optional<Color> shadow,
                           std::optional<Color> shadowEdge) {
  color = dataColor;
  edgeColor = edge;
  shadowColor = shadow, shadowEdgeColor = shadowEdge;
}

double DataSet::getPosition(int i) const {
  return layer->xOf(checkedIndex(i, std::max<std::size_t>(layer->pointCount(), 1), "i"));
}

Axis& DataSet::getUseYAxis() const { return const_cast<Axis&>(layer->yAxisOf(*this)); }

std::string DataSet::getLegendIcon() const { return layer->legendIconOf(*this); }

void DataSet::setDataSymbol(ShapeCode shape, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge,
                            Length width) {
  symbol = shape;
  symbolSize = size;
  symbolFill = fillColor, symbolEdge = edge;
  symbolEdgeWidth = width;
}

TextBox& DataSet::setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  if (!labelFormat) labelFormat = "{value}";
  return labelStyle;
}

Layer::Layer(XYChart& chart, Kind kind)
    : chart_(&chart), kind_(kind), labelStyle_(chart, chart.theme()), aggregateStyle_(chart, chart.theme()) {}

TextBox& Layer::setDataLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  if (!labelFormat_) labelFormat_ = "{value}";
  return labelStyle_;
}

TextBox& Layer::setAggregateLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  aggregateStyle_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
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
  DataSet& set = dataSets_.emplace_back(*chart_, chart_->theme(), std::move(data),
                                        color ? *color : chart_->nextDataColor(), std::move(name));
  set.group = static_cast<int>(groupNames_.size()) - 1;
  set.layer = this;
  return set;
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
  return xData_.empty() ? static_cast<double>(item) : dataAt(xData_, item);
}

DataSet& Layer::getDataSet(int dataSetNo) { return dataSets_[checkedIndex(dataSetNo, dataSets_.size(), "dataSetNo")]; }

void Layer::setBorderColor(Color color, Effect raisedEffect) {
  borderColor_ = color;
  effect_ = raisedEffect;
}

void Layer::set3D(OrAuto<double> d, double zGap) {
  require(!d || *d >= 0, "d is negative");
  depthX_ = depthY_ = d.value_or(8);
  gapX_ = gapY_ = std::max(zGap, 0.0);
}

void Layer::set3D2(double xDepth, double yDepth, double xGap, double yGap) {
  depthX_ = xDepth, depthY_ = yDepth, gapX_ = xGap, gapY_ = yGap;
}

std::vector<std::size_t> Layer::zOrder() const {
  std::vector<std::size_t> order(dataSets_.size());
  const bool reversed = combine_ == DataCombine::Depth || (overlap_ > 0 && isFirstOnTop_);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = reversed ? order.size() - 1 - i : i;
  return order;
}

DataSet& Layer::getDataSetByZ(int i) { return dataSets_[zOrder()[checkedIndex(i, dataSets_.size(), "i")]]; }

void Layer::setLegendOrder(int dataSetOrder, OrAuto<int> layerOrder) {
  require(dataSetOrder >= 0 && dataSetOrder <= 2, "dataSetOrder is not NormalLegend, ReverseLegend or NoLegend");
  legendOrder_ = dataSetOrder;
  if (layerOrder) legendPlace = *layerOrder;
}

Layer::CustomLabel& Layer::customLabel(std::map<std::pair<int, int>, CustomLabel>& labels, std::pair<int, int> key,
                                       std::string label, std::string font, FontSize fontSize, Color fontcolor,
                                       double fontAngle) {
  require(labels.size() < limits::tableCells, "the layer has too many labels of its own");
  CustomLabel& custom = labels.try_emplace(key, CustomLabel{"", TextBox(*chart_, chart_->theme())}).first->second;
  custom.text = std::move(label);
  custom.style.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  return custom;
}

TextBox& Layer::addCustomDataLabel(int dataSetNo, int dataItem, std::string label, std::string font, FontSize fontSize,
                                   Color fontcolor, double fontAngle) {
  require(dataSetNo >= 0 && dataItem >= 0, "a data set or item number is negative");
  return customLabel(customLabels_, {dataSetNo, dataItem}, std::move(label), std::move(font), fontSize, fontcolor,
                     fontAngle)
      .style;
}

TextBox& Layer::addCustomAggregateLabel(int dataItem, std::string label, std::string font, FontSize fontSize,
                                        Color fontcolor, double fontAngle) {
  require(dataItem >= 0, "dataItem is negative");
  return customLabel(customTotals_, {-1, dataItem}, std::move(label), std::move(font), fontSize, fontcolor, fontAngle)
      .style;
}

// The key is kept as a resource of the chart under a name of the layer and data set, drawn as the legend draws it.
std::string Layer::getLegendIcon(int dataSetNo) {
  return legendIconOf(dataSets_[checkedIndex(dataSetNo, dataSets_.size(), "dataSetNo")]);
}

std::string Layer::legendIconOf(const DataSet& set) {
  std::size_t index = 0;
  while (index < dataSets_.size() && &dataSets_[index] != &set) ++index;
  const Palette& palette = chart_->theme().palette;
  LegendEntry entry = entryOf(set, palette);
  const Size size{entry.symbol ? std::max(entry.symbol.size.width, 10.0) : 10.0, 10};
  const std::string id = "legend icon " + std::to_string(z) + "." + std::to_string(index);
  chart_->setResourcePicture(
      id, makePicture(size, chart_->theme(), [&](Painter painter) {
        const Rect key{0, 0, size.width, size.height};
        if (entry.lineWidth > 0) {
          painter.line({0, 5}, {size.width, 5}, entry.color, entry.lineWidth);
        } else if (entry.color != colors::transparent) {
          paintBox(painter, key, {entry.color, palette.brightened(entry.color, 0.7), {}});
        }
        if (entry.symbol)
          painter.picture(entry.symbol, Rect::at(key.center(), entry.symbol.size, Alignment::Center).topLeft());
      }));
  return "<*img=" + id + "*>";
}

void Layer::addDataGroup(std::optional<std::string> name) {
  const bool isUsed = std::any_of(dataSets_.begin(), dataSets_.end(), [&](const DataSet& set) {
    return set.group == static_cast<int>(groupNames_.size()) - 1;
  });
  if (isUsed) {
    require(groupNames_.size() < limits::tableCells, "the layer has too many data groups");
    groupNames_.emplace_back();
  }
  groupNames_.back() = name.value_or("");
}

TextBox& Layer::addCustomGroupLabel(int dataGroup, int dataItem, std::string label, std::string font, FontSize fontSize,
                                    Color fontcolor, double fontAngle) {
  require(dataGroup >= 0 && dataItem >= 0, "a data group or item number is negative");
  return customLabel(groupLabels_, {dataGroup, dataItem}, std::move(label), std::move(font), fontSize, fontcolor,
                     fontAngle)
      .style;
}

void Layer::alignLayer(const Layer& layer, int dataSet) {
  require(layer.chart_ == chart_, "Layer belongs to another chart");
  require(&layer != this, "Layer is this layer");
  alignTo_ = std::pair(&layer, checkedIndex(dataSet, limits::tableCells, "DataSet"));
}

void Layer::setIconSize(double height, OrAuto<double> width) {
  require(height > 0 && (!width || *width > 0), "an icon size is not positive");
  iconSize_ = Size{width.value_or(height), height};
}

void Layer::setOverlapRatio(double overlapRatio, bool firstOnTop) {
  require(overlapRatio > -1 && overlapRatio < 1, "overlapRatio is not between -1 and 1");
  overlap_ = overlapRatio, isFirstOnTop_ = firstOnTop;
}

void Layer::setSize(double x, double y, double w, double h, bool swapXY) {
  require(w > 0 && h > 0, "the width and height must be above 0");
  ownArea_ = Rect::at({x, y}, {w, h}), swapsOwnXY_ = swapXY;
}

bool Layer::swapsXY() const { return chart_->swapsXY() != (ownArea_ && swapsOwnXY_); }

void Layer::moveFront(Layer* other) { chart_->moveLayer(*this, other, true); }
void Layer::moveBack(Layer* other) { chart_->moveLayer(*this, other, false); }

std::size_t Layer::pointCount() const {
  std::size_t count = 0;
  for (const DataSet& set : dataSets_) count = std::max(count, set.data.size());
  if (!xData_.empty()) count = std::min(count, xData_.size());
  // The chart may trim every layer to a run of its items.
  const auto [start, length] = chart_->trim();
  return count > start ? std::min(count - start, length) : 0;
}

double Layer::dataAt(const Series& series, std::size_t item) const {
  return valueAt(series, chart_->trim().first + item);
}

Range Layer::xRange() const {
  Range range;
  const std::size_t count = pointCount();
  for (std::size_t i = 0; i < count; ++i) range.include(xOf(i));
  return range;
}

const Axis& Layer::yAxisOf(const DataSet& set) const {
  if (set.yAxis) return *set.yAxis;
  if (set.usesYAxis2) return *set.usesYAxis2 ? chart_->yAxis2() : chart_->yAxis();
  return chart_->yAxisOf(*this);
}

std::vector<std::pair<const Axis*, Range>> Layer::yRanges() const {
  std::vector<std::pair<const Axis*, Range>> ranges{{&chart_->yAxisOf(*this), yRange()}};
  for (const DataSet& set : dataSets_) {
    if (&yAxisOf(set) == ranges.front().first) continue;
    Range range;
    range.include(set.data);
    ranges.emplace_back(&yAxisOf(set), range);
  }
  return ranges;
}

Range Layer::yRange() const {
  Range range;
  const Axis& own = chart_->yAxisOf(*this);
  const bool stacks = combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage;
  // Each data group is a stack of its own.
  std::vector<double> above(groupNames_.size()), below(groupNames_.size());
  const std::size_t count = pointCount();
  for (std::size_t i = 0; i < count; ++i) {
    std::fill(above.begin(), above.end(), baseLine_), std::fill(below.begin(), below.end(), baseLine_);
    for (const DataSet& set : dataSets_) {
      const double value = dataAt(set.data, i);
      if (isGap(value) || &yAxisOf(set) != &own) continue;
      if (!stacks) {
        range.include(value);
        continue;
      }
      (value >= 0 ? above : below)[set.group] += value;
    }
    for (std::size_t g = 0; stacks && g < above.size(); ++g)
      range.include(combine_ == DataCombine::Percentage
                        ? Range{below[g] < baseLine_ ? -100.0 : 0.0, above[g] > baseLine_ ? 100.0 : 0.0}
                        : Range{below[g], above[g]});
  }
  return range;
}

Color Layer::colorOf(std::size_t dataSet) const { return dataSets_[dataSet].color; }

namespace {

// Beyond this many points, a data set's symbols are stamped from one picture.
constexpr std::size_t stampedSymbols = 256;

// Keeps the first, lowest, highest and last of the points that come to it in one pixel column, in their order.
class ColumnThinner {
 public:
  ColumnThinner(std::vector<PlacedPoint>& out, bool swapped) : out_(&out), swapped_(swapped) {}

  void add(const PlacedPoint& point) {
    const double column = std::floor(swapped_ ? point.at.y : point.at.x);
    if (count_ && (column != column_ || point.item != last_.item + 1)) flush();
    if (!count_) {
      column_ = column, first_ = low_ = high_ = last_ = point;
    } else {
      if (value(point) < value(low_)) low_ = point;
      if (value(point) > value(high_)) high_ = point;
      last_ = point;
    }
    ++count_;
  }

  void flush() {
    if (!count_) return;
    const bool lowFirst = low_.item <= high_.item;
    std::size_t previous = static_cast<std::size_t>(-1);
    for (const PlacedPoint* point : {&first_, lowFirst ? &low_ : &high_, lowFirst ? &high_ : &low_, &last_}) {
      if (point->item != previous) out_->push_back(*point);
      previous = point->item;
    }
    count_ = 0;
  }

 private:
  double value(const PlacedPoint& point) const { return swapped_ ? point.at.x : point.at.y; }

  std::vector<PlacedPoint>* out_;
  bool swapped_;
  std::size_t count_ = 0;
  double column_ = 0;
  PlacedPoint first_{}, low_{}, high_{}, last_{};
};

}  // namespace

std::vector<std::vector<PlacedPoint>> Layer::place(const Axis& x, const Axis& layerAxis, bool thinned) const {
  std::vector<std::vector<PlacedPoint>> points(dataSets_.size());
  std::vector<ColumnThinner> thinners;
  if (thinned) {
    for (auto& set : points) thinners.emplace_back(set, swapsXY());
  }
  std::vector<std::size_t> next(dataSets_.size(), 0);  // the item after each data set's last point
  const std::size_t count = pointCount();
  if (!thinned) {
    for (auto& set : points) set = Recycled<PlacedPoint>::take(count);
  }
  const bool stacks = combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage;
  const std::size_t groups = groupNames_.size();
  std::vector<double> above(groups), below(groups), total(groups);
  // A layer aligned with another stands its points where that layer's bar of the data set stands.
  const double aligned = alignTo_ && alignTo_->second < alignTo_->first->dataSets_.size()
                             ? alignTo_->first->sideOffset(x, alignTo_->second)
                             : 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::fill(above.begin(), above.end(), baseLine_), std::fill(below.begin(), below.end(), baseLine_);
    std::fill(total.begin(), total.end(), 0.0);
    if (combine_ == DataCombine::Percentage) {
      for (const DataSet& set : dataSets_)
        total[set.group] += isGap(dataAt(set.data, i)) ? 0 : std::abs(dataAt(set.data, i));
    }
    for (std::size_t s = 0; s < dataSets_.size(); ++s) {
      double value = dataAt(dataSets_[s].data, i);
      const double xValue = xOf(i);
      if (isGap(value) || isGap(xValue)) continue;
      const std::size_t group = static_cast<std::size_t>(dataSets_[s].group);
      if (combine_ == DataCombine::Percentage) value = total[group] > 0 ? value / total[group] * 100 : 0;
      double base = baseLine_;
      // A data set of another axis than the layer's stands on its own.
      const bool isOwnAxis = &yAxisOf(dataSets_[s]) != &chart_->yAxisOf(*this);
      const Axis& y = isOwnAxis ? yAxisOf(dataSets_[s]) : layerAxis;
      if (stacks && !isOwnAxis)
        base = value >= 0 ? above[group] : below[group], (value >= 0 ? above : below)[group] += value;
      // In the Depth combine, each data set lies one depth and gap further back and up.
      const double back = combine_ == DataCombine::Depth ? static_cast<double>(s) : 0;
      const Point shift{back * (depthX_ + gapX_), -back * (depthY_ + gapY_)};
      const double alongShift = swapsXY() ? shift.y : shift.x, valueShift = swapsXY() ? shift.x : shift.y;
      const double category = x.pixelOf(xValue) + alongShift + aligned,
                   valuePixel = y.pixelOf(base + value) + valueShift;
      const Point at = swapsXY() ? Point{valuePixel, category} : Point{category, valuePixel};
      const PlacedPoint point{s,  i,        xValue,     dataAt(dataSets_[s].data, i), base,        base + value,
                              at, category, valuePixel, y.pixelOf(base) + valueShift, i != next[s]};
      next[s] = i + 1;
      if (thinned)
        thinners[s].add(point);
      else
        points[s].push_back(point);
    }
  }
  for (ColumnThinner& thinner : thinners) thinner.flush();
  return points;
}

// A bar from its base to its value, about the middle of its category, in whole pixels.
Rect Layer::barRect(double center, double width, double base, double value) const {
  const double low = std::round(center - width / 2), high = std::max(std::round(center + width / 2), low + 1);
  const double a = std::round(base), b = std::round(value);
  return swapsXY() ? Rect{std::min(a, b), low, std::max(a, b), high} : Rect{low, std::min(a, b), high, std::max(a, b)};
}

// Where the bar of a data set stands in its category, beside the others.
double Layer::sideOffset(const Axis& x, std::size_t dataSet) const {
  const double count = slotCount();
  if (count < 2) return 0;
  const double slot = barWidth(x) / (count - (count - 1) * overlap_);
  return (slotOf(dataSet) - (count - 1) / 2) * slot * (1 - overlap_);
}

// Bars side by side in a category: one for each data set, or for each stacked group.
double Layer::slotCount() const {
  if (kind_ != Kind::Bar) return 1;
  if (combine_ == DataCombine::Side) return std::max<double>(static_cast<double>(dataSets_.size()), 1);
  const bool stacks = combine_ == DataCombine::Stack || combine_ == DataCombine::Percentage;
  return stacks ? static_cast<double>(groupNames_.size()) : 1;
}

double Layer::slotOf(std::size_t dataSet) const {
  return combine_ == DataCombine::Side ? static_cast<double>(dataSet) : dataSets_[dataSet].group;
}

// The width of one bar: its share of the category, less the gap between bars, or the width given.
double Layer::subBarWidth(const Axis& x) const {
  const double count = slotCount();
  if (count < 2) return barWidth(x);
  const double slot = barWidth(x) / (count - (count - 1) * overlap_);
  if (subBarWidth_) return std::min(*subBarWidth_, slot);
  return std::max(1.0, slot * (1 - (overlap_ > 0 ? 0 : subBarGap_)));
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
  if (barWidth_) return std::min(*barWidth_, std::max(slot, 1.0));
  return std::max(1.0, slot * (1 - barGap_));
}

void Layer::setBarGap(double barGap, double subBarGap) {
  require(barGap < 1 && subBarGap < 1, "a gap is not less than the whole");
  barGap_ = barGap == -1.7e-100 ? 0 : std::max(barGap, 0.0);
  subBarGap_ = std::max(subBarGap, 0.0);
  barWidth_.reset();
}

void Layer::setBarWidth(double barWidth, OrAuto<double> subBarWidth) {
  require(barWidth > 0, "barWidth is not positive");
  barWidth_ = barWidth;
  subBarWidth_ = subBarWidth;
}

void Layer::setBarShape(ShapeCode shape, int dataGroup, int dataItem) {
  if (dataGroup < 0 && dataItem < 0) {
    barShape_ = shape;
  } else {
    itemShapes_[{dataGroup, dataItem}] = shape;
  }
}

void Layer::setBarShape2(Series polygon, int dataGroup, int dataItem) {
  require(polygon.size() >= 6 && polygon.size() % 2 == 0, "shape needs x and y of at least three points");
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
    require(!isGap(polygon[i]) && !isGap(polygon[i + 1]), "shape has a gap");
    points.push_back({polygon[i], polygon[i + 1]});
  }
  itemPolygons_[{dataGroup, dataItem}] = std::move(points);
}

void Layer::setRoundedCorners(std::optional<double> r1, std::optional<double> r2, std::optional<double> r3,
                              std::optional<double> r4) {
  const double first = r1.value_or(3);
  barCorners_ = Corners::of(first, r2, r3, r4);
}

void Layer::setHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                            std::optional<std::string> extraAttr) {
  isMapDisabled_ = url == "{disable}";
  imageMap_ = ImageMapFormat{std::move(url), std::move(queryFormat), std::move(extraAttr), {}};
}

void Layer::applyOwnImageMap(HotSpot& spot) const {
  if (!imageMap_) return;
  if (!imageMap_->url.empty()) spot.url = imageMap_->url;
  if (imageMap_->extraAttributes && !imageMap_->extraAttributes->empty())
    spot.extraAttributes = imageMap_->extraAttributes;
}

std::string Layer::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                   std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                   std::optional<double> offsetY) const {
  chart_->layOut();
  const ImageMapFormat format{
      std::move(url), std::move(queryFormat), std::move(extraAttr), {offsetX.value_or(0), offsetY.value_or(0)}};
  return imageMap(chart_->hotSpotsOf(*this), format, chart_->theme().notation);
}

std::string Layer::getImageCoor(int dataSetNo, int dataItem, std::optional<double> offsetX,
                                std::optional<double> offsetY) const {
  chart_->layOut();
  for (const HotSpot& spot : chart_->hotSpotsOf(*this)) {
    const std::optional<Field> set = spot.fields("dataSet"), item = spot.fields("dataItem");
    if (set && item && set->number == dataSetNo && item->number == dataItem)
      return spot.area({offsetX.value_or(0), offsetY.value_or(0)});
  }
  return "";
}

// The area of one item across every data set of the layer.
std::string Layer::getImageCoor2(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const {
  chart_->layOut();
  Rect all = Rect::none();
  for (const HotSpot& spot : chart_->hotSpotsOf(*this)) {
    const std::optional<Field> item = spot.fields("dataItem");
    if (!item || item->number != dataItem) continue;
    for (const Point& point : spot.points) all.include(point);
  }
  if (all.isEmpty() && all.left > all.right) return "";
  return HotSpot::rectangle(all, {}, "").area({offsetX.value_or(0), offsetY.value_or(0)});
}

int Layer::getXPosition(int i) const {
  chart_->layOut();
  return roundToInt(chart_->xAxis().pixelOf(xOf(checkedIndex(i, std::max<std::size_t>(pointCount(), 1), "i"))));
}

double Layer::getNearestXValue(double target) const {
  double nearest = gap;
  for (std::size_t i = 0; i < pointCount(); ++i) {
    const double x = xOf(i);
    if (!isGap(x) && (isGap(nearest) || std::abs(x - target) < std::abs(nearest - target))) nearest = x;
  }
  return nearest;
}

int Layer::getXIndexOf(double xValue, double tolerance) const {
  for (std::size_t i = 0; i < pointCount(); ++i) {
    if (std::abs(xOf(i) - xValue) <= std::abs(tolerance)) return static_cast<int>(i);
  }
  return -1;
}

void Layer::paintDepthFaces(Painter painter, const Rect& box, Point shift, Color side, Color top, Color edge) {
  painter.shape(Path::polygon({{box.right, box.top},
                               {box.right, box.bottom},
                               Point{box.right, box.bottom} + shift,
                               Point{box.right, box.top} + shift}),
                side, edge);
  painter.shape(Path::polygon({{box.left, box.top},
                               {box.right, box.top},
                               Point{box.right, box.top} + shift,
                               Point{box.left, box.top} + shift}),
                top, edge);
}

Path Layer::ribbonOf(std::span<const Point> line, Point shift) {
  Path ribbon;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i], b = line[i + 1];
    if (isGap(a) || isGap(b)) continue;
    const Point along = b - a;
    const double turn = along.x * shift.y - along.y * shift.x;
    if (turn == 0) continue;
    const std::array<Point, 4> quad{a, b, b + shift, a + shift};
    ribbon.moveTo(quad[0]);
    for (std::size_t corner = 1; corner < 4; ++corner) ribbon.lineTo(quad[turn > 0 ? corner : 4 - corner]);
    ribbon.close();
  }
  return ribbon;
}

void Layer::paintBars(Painter painter, const Axis& x, const Axis&,
                      const std::vector<std::vector<PlacedPoint>>& points) const {
  const double subWidth = subBarWidth(x);
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    // A line width is the width of the bars' edges.
    const double edgeWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
    for (const PlacedPoint& point : points[s]) {
      const double center = point.category + sideOffset(x, s);
      Rect bar = barRect(center, subWidth, point.basePixel, point.valuePixel);
      if (bar.height() < 1 && point.value != 0) bar.top = bar.bottom - 1;
      if (bar.width() < 1 && point.value != 0) bar.right = bar.left + 1;
      if (depthX_ > 0 || depthY_ > 0) {
        const Point shift{depthX_, -depthY_};
        // The faces in depth take the shadow colour where the data set has one.
        const Color shade = set.shadowColor.value_or(set.color);
        const Color side = painter.palette().brightened(shade, set.shadowColor ? 1 : 0.75),
                    top = painter.palette().brightened(shade, set.shadowColor ? 1.1 : 1.15);
        paintDepthFaces(painter, bar, shift, side, top, set.shadowEdgeColor.value_or(edge));
      }
      const bool rises = point.value >= 0;
      const auto shaped = itemShapes_.find({static_cast<int>(s), static_cast<int>(point.item)});
      const auto forSet = itemShapes_.find({static_cast<int>(s), -1});
      const std::optional<ShapeCode> shape = shaped != itemShapes_.end()   ? shaped->second
                                             : forSet != itemShapes_.end() ? forSet->second
                                                                           : barShape_;
      const auto polygon = [&]() -> const std::vector<Point>* {
        for (const std::pair<int, int>& key : {std::pair(static_cast<int>(s), static_cast<int>(point.item)),
                                               std::pair(static_cast<int>(s), -1), std::pair(-1, -1)}) {
          if (const auto found = itemPolygons_.find(key); found != itemPolygons_.end()) return &found->second;
        }
        return nullptr;
      }();
      if (polygon) {
        // Unit y runs up from the base, whichever way the bar grows.
        const bool swapped = swapsXY(), rises = point.value >= 0;
        std::vector<Point> corners;
        for (const Point& unit : *polygon) {
          const double along = rises ? unit.y : 1 - unit.y;
          corners.push_back(swapped ? Point{bar.left + along * bar.width(), bar.top + unit.x * bar.height()}
                                    : Point{bar.left + unit.x * bar.width(), bar.bottom - along * bar.height()});
        }
        painter.shape(Path::polygon(corners), set.color, edge, edgeWidth);
        continue;
      }
      if (shape && shape->kind != ShapeCode::Square) {
        painter.shape(symbolPath(*shape, bar.center(), bar.size()), set.color, edge, edgeWidth);
        continue;
      }
      BoxStyle style{set.color, edge, effect_, barCorners_, edgeWidth};
      paintBox(painter, bar, style,
               swapsXY() ? (rises ? Alignment::Right : Alignment::Left) : (rises ? Alignment::Top : Alignment::Bottom));
    }
  }
}

void Layer::paintLines(Painter painter, const std::vector<std::vector<PlacedPoint>>& points, const Axis&) const {
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const double width = set.lineWidth.value_or(lineWidth_.value_or(kind_ == Kind::Area ? 0 : 1));
    // An edge round an area, or on either side of a line; the faces in depth take the shadow colour where the data set
    // has one, as a bar's do.
    const Color edge = set.edgeColor ? *set.edgeColor : borderColor_.value_or(colors::transparent);
    const Color shade = set.shadowColor.value_or(set.color);
    const Color side = painter.palette().brightened(shade, set.shadowColor ? 1 : 0.75),
                top = painter.palette().brightened(shade, set.shadowColor ? 1.1 : 1.15);
    // A gap breaks the line, and the area under it.
    std::vector<std::vector<const PlacedPoint*>> runs(1);
    for (const PlacedPoint& point : points[s]) {
      if (point.followsGap && !runs.back().empty()) runs.emplace_back();
      runs.back().push_back(&point);
    }
    std::erase_if(runs, [](const auto& run) { return run.empty(); });
    const auto baseOf = [&](const PlacedPoint& point) {
      return swapsXY() ? Point{point.basePixel, point.at.y} : Point{point.at.x, point.basePixel};
    };
    // Across a gap: a fill down to the base for areas, a line of its own for lines.
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
      const PlacedPoint &before = *runs[r].back(), &after = *runs[r + 1].front();
      if (kind_ == Kind::Area && gapFill_)
        painter.fill(Path::polygon({before.at, after.at, baseOf(after), baseOf(before)}), *gapFill_);
      if (kind_ != Kind::Area && gapLine_) {
        std::vector<Point> bridge{before.at};
        if (kind_ == Kind::StepLine) stepTo(bridge, after.at);
        bridge.push_back(after.at);
        painter.strokeRound(Path::polyline(bridge), *gapLine_, gapWidth_.value_or(width));
      }
    }
    for (const auto& run : runs) {
      std::vector<Point> line;
      for (const PlacedPoint* point : run) {
        if (kind_ == Kind::StepLine && !line.empty()) stepTo(line, point->at);
        line.push_back(point->at);
      }
      const Path drawn =
          kind_ == Kind::Spline ? splinePath(line, tension_, monotonicity_) : Path::polyline(decimated(line));
      // In depth, the line sweeps a band back to the depth behind it, and an area has a top and a right end there.
      if (hasDepth() && line.size() > 1) {
        std::vector<Point> traced;
        drawn.flatten(
            [&](std::span<const Point> part, bool) { traced.insert(traced.end(), part.begin(), part.end()); });
        const bool isArea = kind_ == Kind::Area;
        if (isArea) {
          const std::array end{baseOf(*run.back()), line.back()};
          painter.fill(ribbonOf(end, depthShift()), side);
        }
        painter.fill(ribbonOf(traced, depthShift()), isArea ? top : side);
      }
      if (kind_ == Kind::Area && run.size() > 1) {
        std::vector<Point> outline = line;
        for (auto point = run.rbegin(); point != run.rend(); ++point) outline.push_back(baseOf(**point));
        painter.shape(Path::polygon(outline), set.color, edge);
      }
      if (kind_ != Kind::Area && edge != colors::transparent && width > 0 && line.size() > 1)
        painter.strokeRound(drawn, edge, width + 2);
      if (width > 0 && line.size() > 1) painter.strokeRound(drawn, set.color, width);
    }
  }
}

// A symbol's size along one axis from its z value: pixels, axis units about the point, or the other end point.
double Layer::scaledSize(const Axis& axis, double from, double z, int scaleType) const {
  if (scaleType == 0) return std::abs(z);
  if (scaleType == 3) return std::abs(axis.pixelOf(z) - axis.pixelOf(from));
  return std::abs(axis.pixelOf(from + z / 2) - axis.pixelOf(from - z / 2));
}

void Layer::paintSymbols(Painter painter, const Axis& x, const Axis& y,
                         const std::vector<std::vector<PlacedPoint>>& points) const {
  for (const std::size_t s : zOrder()) {
    const DataSet& set = dataSets_[s];
    const Color fill = set.symbolFill.value_or(set.color);
    // A symbol without an edge colour of its own takes the layer's border colour, or a darker shade of its fill.
    const Color edge = set.symbolEdge.value_or(borderColor_.value_or(painter.palette().brightened(fill, 0.7)));
    const Size plainSize{set.symbolSize.width, set.symbolSize.height};
    const auto drawOne = [&](Painter on, Point at, Size size) {
      if (!set.symbolPolygon.empty()) {
        std::vector<Point> corners;
        for (const Point& corner : set.symbolPolygon)
          corners.push_back(at + Point{corner.x * size.width, corner.y * size.height});
        on.shape(Path::polygon(corners), fill, edge, set.symbolEdgeWidth);
      } else if (set.symbol && set.symbol->kind != ShapeCode::None) {
        paintSymbol(on, *set.symbol, at, size, fill, edge, set.symbolEdgeWidth);
      }
    };
    // Many symbols all alike are drawn once and stamped at each point's pixel, at most half a pixel from where
    // each would be drawn alone, and far sooner.
    const bool hasShape = !set.symbolPolygon.empty() || (set.symbol && set.symbol->kind != ShapeCode::None);
    if (!hasSymbolScale_ && !set.symbolImage && hasShape && points[s].size() > stampedSymbols) {
      const double side =
          2 * std::ceil((std::max(plainSize.width, plainSize.height) + set.symbolEdgeWidth + 2) / 2) + 1;
      const Point middle{std::floor(side / 2) + 0.5, std::floor(side / 2) + 0.5};
      const Picture mark =
          makePicture({side, side}, painter.theme(), [&](Painter on) { drawOne(on, middle, plainSize); });
      std::vector<Point> centers;
      centers.reserve(points[s].size());
      for (const PlacedPoint& point : points[s]) centers.push_back(point.at + set.symbolOffset);
      painter.stamp(mark, std::move(centers));
      continue;
    }
    for (const PlacedPoint& point : points[s]) {
      Size size = plainSize;
      Point at = point.at + set.symbolOffset;
      if (hasSymbolScale_) {
        // A size along the x axis from zDataX, along the y axis from zDataY or the same as along x.
        const double zx = dataAt(zX_, point.item), zy = zY_.empty() ? gap : dataAt(zY_, point.item);
        if (isGap(zx)) continue;
        const Axis& xSide = scaleX_ == 2 ? y : x;
        const double alongX = scaledSize(xSide, scaleX_ == 2 ? point.top : point.x, zx, scaleX_);
        double alongY = alongX;
        Point shift;
        if (scaleX_ == 3) shift.x = (x.pixelOf(zx) - x.pixelOf(point.x)) / 2;
        if (!zY_.empty()) {
          if (isGap(zy)) continue;
          const Axis& ySide = scaleY_ == 1 ? x : y;
          alongY = scaledSize(ySide, scaleY_ == 1 ? point.x : point.top, zy, scaleY_);
          if (scaleY_ == 3) shift.y = (y.pixelOf(zy) - y.pixelOf(point.top)) / 2;
        }
        const bool swapped = swapsXY();
        size = swapped ? Size{alongY, alongX} : Size{alongX, alongY};
        at = at + (swapped ? Point{shift.y, shift.x} : shift);
      }
      if (set.symbolImage) {
        painter.picture(set.symbolImage, Rect::at(at, set.symbolImage.size, Alignment::Center).topLeft());
      } else {
        drawOne(painter, at, size);
      }
    }
  }
}

void Layer::paint(DepthStack& stack, int z, const Axis& x, const Axis& y, const Rect& plotArea,
                  const Theme& theme) const {
  // A fast line with no marks on its points needs only what shows in each pixel column.
  const bool marksPoints = labelFormat_ || !customLabels_.empty() || aggregateFormat_ || !customTotals_.empty() ||
                           !groupLabels_.empty() ||
                           std::any_of(dataSets_.begin(), dataSets_.end(), [](const DataSet& set) {
                             return set.labelFormat || set.symbolImage || !set.symbolPolygon.empty() ||
                                    (set.symbol && set.symbol->kind != ShapeCode::None);
                           });
  auto points = place(x, y, isFast_ && kind_ == Kind::Line && !marksPoints);
  const Painter painter(stack, z, theme);
  painter.clipped(Path::rectangle(plotArea.grown(kind_ == Kind::Bar ? 0 : 0.5)), [&](Painter inside) {
    if (kind_ == Kind::Bar) paintBars(inside, x, y, points);
    if (kind_ == Kind::InterLine) paintInterLine(inside);
    if (kind_ == Kind::Special) paintMarks(inside, x, y, points);
    if (kind_ != Kind::Bar && kind_ != Kind::Scatter && kind_ != Kind::InterLine && kind_ != Kind::Special)
      paintLines(inside, points, y);
  });
  paintSymbols(painter, x, y, points);
  paintLabels(painter, x, points);
  for (auto& set : points) Recycled<PlacedPoint>::give(std::move(set));
}

LegendEntry Layer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry{set.name, set.color};
  if (kind_ == Kind::Line || kind_ == Kind::Spline || kind_ == Kind::StepLine)
    entry.lineWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
  if (set.symbol && set.symbol->kind != ShapeCode::None) {
    const Color fill = set.symbolFill.value_or(set.color);
    entry.symbol =
        symbolPicture(*set.symbol, {std::min(set.symbolSize.width, 14.0), std::min(set.symbolSize.height, 14.0)}, fill,
                      set.symbolEdge.value_or(palette.brightened(fill, 0.7)), Theme());
    if (kind_ == Kind::Scatter) entry.color = colors::transparent;
  }
  entry.fields = vizire::fieldsOf({{"dataSetName", Field(set.name)}, {"label", Field(set.name)}});
  entry.keySize = iconSize_;
  return entry;
}

std::vector<LegendEntry> Layer::legendEntries(const Palette& palette) const {
  std::vector<LegendEntry> entries;
  if (legendOrder_ == 2) return entries;
  for (const DataSet& set : dataSets_) {
    if (!set.name.empty()) entries.push_back(entryOf(set, palette));
  }
  if (legendOrder_ == 1) std::reverse(entries.begin(), entries.end());
  return entries;
}

Fields Layer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  const std::string label = x.hasLabels() && point.item < x.labelCount() ? x.labelAt(point.item) : "";
  return vizire::fieldsOf(
      {{"x", label.empty() ? Field(point.x) : Field(point.x, label)},
       {"xLabel", x.labelValueAt(point.item) && point.item < x.labelCount() ? Field(*x.labelValueAt(point.item), label)
                                                                            : Field(label)},
       {"value", Field(point.value)},
       {"dataSet", Field(point.dataSet)},
       {"dataSetName", Field(dataSets_[point.dataSet].name)},
       {"dataItem", Field(point.item)}},
      // The layer's own extra fields, then the chart's, by the item as the client numbered it.
      [own = &extraFields_, extra = &chart_->extraFields(),
       item = point.item + chart_->trim().first](std::string_view name) {
        std::optional<Field> field = own->find(name, item);
        return field ? field : extra->find(name, item);
      });
}

// Above a point or the end of a bar, or below where the value is negative.
double Layer::symbolClearance(const DataSet& set, bool across) const {
  if (hasSymbolScale_) return 0;  // a label sits within a bubble
  if (set.symbolImage) return (across ? set.symbolImage.size.width : set.symbolImage.size.height) / 2;
  const bool hasShape = !set.symbolPolygon.empty() || (set.symbol && set.symbol->kind != ShapeCode::None);
  if (!hasShape) return 0;
  return ((across ? set.symbolSize.width : set.symbolSize.height) + set.symbolEdgeWidth) / 2;
}

void Layer::paintLabels(Painter painter, const Axis& x, const std::vector<std::vector<PlacedPoint>>& points) const {
  const Notation& notation = chart_->theme().notation;
  // Most layers have no labels at all, and a long line should not pay for looking.
  const bool labelsPoints =
      labelFormat_ || !customLabels_.empty() ||
      std::any_of(dataSets_.begin(), dataSets_.end(), [](const DataSet& set) { return set.labelFormat.has_value(); });
  const bool labelsTotals = aggregateFormat_ || !customTotals_.empty();
  std::map<std::size_t, std::pair<double, PlacedPoint>> totals;
  for (const auto& placed : points) {
    if (!labelsPoints && !labelsTotals) break;
    for (const PlacedPoint& point : placed) {
      const DataSet& set = dataSets_[point.dataSet];
      if (labelsTotals) {
        auto& [total, top] = totals.try_emplace(point.item, 0.0, point).first->second;
        total += point.value;
        if (point.top >= top.top) top = point;
      }
      if (!labelsPoints) continue;
      const auto custom = customLabels_.find({static_cast<int>(point.dataSet), static_cast<int>(point.item)});
      const bool isCustom = custom != customLabels_.end();
      const std::optional<std::string>& format = isCustom          ? custom->second.text
                                                 : set.labelFormat ? set.labelFormat
                                                                   : labelFormat_;
      if (!format) continue;
      const bool isSmall =
          (kind_ == Kind::Bar || kind_ == Kind::Area) && std::abs(point.valuePixel - point.basePixel) < minLabelSize_;
      if (isSmall && !isCustom) continue;
      const TextBox& style = isCustom ? custom->second.style : set.labelFormat ? set.labelStyle : labelStyle_;
      const std::string expanded = expand(*format, fieldsOf(x, point), notation);
      const bool below = point.value < 0, swapped = swapsXY();
      const double beside = sideOffset(x, point.dataSet), away = 3 + symbolClearance(set, swapped);
      const Point anchor =
          point.at + (swapped ? Point{below ? -away : away, beside} : Point{beside, below ? away : -away});
      const Alignment side =
          swapped ? (below ? Alignment::Right : Alignment::Left) : (below ? Alignment::Top : Alignment::Bottom);
      if (isCustom) {
        // A label of its own is a whole box, with what the client set of it.
        TextBox box = custom->second.style;
        box.text = expanded;
        const Rect place = Rect::at(anchor, box.size(), side);
        box.paint(painter, place);
        custom->second.style.setPlace(place);
        continue;
      }
      const TextBlock text(chart_->theme(), expanded, style.style);
      text.draw(painter, Rect::at(anchor, text.size(), side).topLeft());
    }
  }
  for (const auto& [item, entry] : totals) {
    const auto custom = customTotals_.find({-1, static_cast<int>(item)});
    if (!aggregateFormat_ && custom == customTotals_.end()) continue;
    const auto& [total, top] = entry;
    PlacedPoint sum = top;
    sum.value = total;
    const bool isCustom = custom != customTotals_.end();
    const std::string expanded = expand(isCustom ? custom->second.text : *aggregateFormat_, fieldsOf(x, sum), notation);
    const bool swapped = swapsXY();
    if (isCustom) {
      TextBox box = custom->second.style;
      box.text = expanded;
      const Rect place = Rect::at(top.at + (swapped ? Point{3, 0} : Point{0, -3}), box.size(),
                                  swapped ? Alignment::Left : Alignment::Bottom);
      box.paint(painter, place);
      custom->second.style.setPlace(place);
      continue;
    }
    const TextBlock text(chart_->theme(), expanded, aggregateStyle_.style);
    text.draw(painter, Rect::at(top.at + (swapped ? Point{3, 0} : Point{0, -3}), text.size(),
                                swapped ? Alignment::Left : Alignment::Bottom)
                           .topLeft());
  }
  // Group labels over the top of their group's stack.
  for (const auto& [key, custom] : groupLabels_) {
    const auto [group, item] = key;
    const PlacedPoint* top = nullptr;
    for (const auto& placed : points) {
      for (const PlacedPoint& point : placed) {
        if (point.item == static_cast<std::size_t>(item) && dataSets_[point.dataSet].group == group &&
            (!top || point.top > top->top))
          top = &point;
      }
    }
    if (!top) continue;
    PlacedPoint sum = *top;
    sum.value = top->top - baseLine_;
    TextBox box = custom.style;
    box.text = expand(custom.text, fieldsOf(x, sum), notation);
    const bool swapped = swapsXY();
    const double beside = sideOffset(x, top->dataSet);
    const Rect place = Rect::at(top->at + (swapped ? Point{3, beside} : Point{beside, -3}), box.size(),
                                swapped ? Alignment::Left : Alignment::Bottom);
    box.paint(painter, place);
    custom.style.setPlace(place);
  }
}

std::vector<HotSpot> Layer::hotSpots(const Axis& x, const Axis& y) const {
  std::vector<HotSpot> spots;
  if (isMapDisabled_) return spots;
  const auto points = place(x, y);
  const double subWidth = kind_ == Kind::Bar ? subBarWidth(x) : 0;
  for (std::size_t s = 0; s < points.size(); ++s) {
    for (const PlacedPoint& point : points[s]) {
      Fields fields = fieldsOf(x, point);
      const std::string query = imageMap_ && imageMap_->query
                                    ? *imageMap_->query
                                    : "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
      if (kind_ == Kind::Bar) {
        Rect bar = barRect(point.category + sideOffset(x, s), subWidth, point.basePixel, point.valuePixel);
        // A bar too small to point at gets a hot spot of the least size about its middle.
        const Point middle = bar.center();
        const double w = std::max(bar.width(), minMapSize_), h = std::max(bar.height(), minMapSize_);
        bar = {std::round(middle.x - w / 2), std::round(middle.y - h / 2), std::round(middle.x - w / 2) + std::round(w),
               std::round(middle.y - h / 2) + std::round(h)};
        spots.push_back(HotSpot::rectangle(bar, std::move(fields), query));
      } else {
        spots.push_back(
            {HotSpot::Shape::Circle, {point.at, point.at + Point{mapWidth_ / 2, 0}}, std::move(fields), query});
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

DataLine& Layer::getLine(int dataSet) {
  const std::size_t index = checkedIndex(dataSet, limits::tableCells, "DataSet");
  return lines_.try_emplace(index, *this, index).first->second;
}

void Layer::setGapColor(Color lineColor, OrAuto<double> lineWidth) {
  require(!lineWidth || *lineWidth >= 0, "lineWidth is negative");
  gapLine_ = lineColor, gapWidth_ = lineWidth;
}

void Layer::setInterLineGapColor(Color gapColor12, std::optional<Color> gapColor21) {
  gapInter12_ = gapColor12;
  gapInter21_ = gapColor21.value_or(gapColor12);
}

void Layer::setImageMapWidth(double width) {
  require(width >= 0, "width is negative");
  mapWidth_ = width;
}

void Layer::setSymbolScale(Series zDataX, int scaleTypeX, std::optional<Series> zDataY, int scaleTypeY) {
  require(scaleTypeX >= 0 && scaleTypeX <= 3, "scaleTypeX is not a scale type");
  require(scaleTypeY >= 0 && scaleTypeY <= 3, "scaleTypeY is not a scale type");
  zX_ = std::move(zDataX), zY_ = zDataY ? std::move(*zDataY) : Series{};
  scaleX_ = scaleTypeX, scaleY_ = scaleTypeY;
  hasSymbolScale_ = true;
}

void Layer::setAlignment(Alignment a) {
  require(a == Alignment::Left || a == Alignment::Center || a == Alignment::Right, "a is not Left, Center or Right");
  stepAlign_ = a;
}

void Layer::setInterLines(const Object& line1, const Object& line2, Color color12, std::optional<Color> color21) {
  int number = 1;
  for (const Object* line : {&line1, &line2}) {
    const std::string name = "line" + std::to_string(number++);
    const auto* data = dynamic_cast<const DataLine*>(line);
    const auto* mark = dynamic_cast<const Mark*>(line);
    require(data || mark, (name + " is neither the line of a layer nor a mark").c_str());
    require(data ? data->layer->chart_ == chart_ : &mark->owner() == static_cast<const LaidOut*>(chart_),
            (name + " belongs to another chart").c_str());
    require(!mark || (mark->axis != &chart_->xAxis() && mark->axis != &chart_->xAxis2()),
            (name + " is a mark of an x axis").c_str());
  }
  line1_ = &line1, line2_ = &line2;
  color12_ = color12, color21_ = color21.value_or(colors::transparent);
}

void Layer::stepTo(std::vector<Point>& line, Point next) const {
  const bool swapped = swapsXY();
  const Point last = line.back();
  // Along the x axis and along the y axis, whichever way they run.
  const auto at = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  const double lastAlong = swapped ? last.y : last.x, nextAlong = swapped ? next.y : next.x;
  const double lastValue = swapped ? last.x : last.y, nextValue = swapped ? next.x : next.y;
  if (stepAlign_ == Alignment::Left) {
    line.push_back(at(nextAlong, lastValue));
  } else if (stepAlign_ == Alignment::Right) {
    line.push_back(at(lastAlong, nextValue));
  } else {
    const double middle = (lastAlong + nextAlong) / 2;
    line.push_back(at(middle, lastValue));
    line.push_back(at(middle, nextValue));
  }
}

// Where a column of pixels holds many points, its first, lowest, highest and last look the same as all of them.
std::vector<Point> Layer::decimated(const std::vector<Point>& line) const {
  const bool swapped = swapsXY();
  const Rect& area = chart_->getPlotArea().place;
  const double columns = std::max(swapped ? area.height() : area.width(), 1.0);
  if (!isFast_ || static_cast<double>(line.size()) < 4 * columns) return line;
  std::vector<Point> kept;
  const auto along = [&](const Point& p) { return swapped ? p.y : p.x; };
  const auto value = [&](const Point& p) { return swapped ? p.x : p.y; };
  for (std::size_t start = 0; start < line.size();) {
    const double column = std::floor(along(line[start]));
    std::size_t end = start, low = start, high = start;
    while (end < line.size() && std::floor(along(line[end])) == column) {
      if (value(line[end]) < value(line[low])) low = end;
      if (value(line[end]) > value(line[high])) high = end;
      ++end;
    }
    std::array<std::size_t, 4> picks{start, std::min(low, high), std::max(low, high), end - 1};
    for (std::size_t i = 0; i < picks.size(); ++i) {
      if (i == 0 || picks[i] != picks[i - 1]) kept.push_back(line[picks[i]]);
    }
    start = end;
  }
  return kept;
}

Layer::Trace Layer::traceOf(const Object& line) const {
  const bool swapped = swapsXY();
  const auto flip = [&](Point p) { return swapped ? Point{p.y, p.x} : p; };
  Trace trace;
  if (const auto* mark = dynamic_cast<const Mark*>(&line)) {
    const Rect& area = chart_->getPlotArea().place;
    const double value = mark->axis->pixelOf(mark->value);
    trace.points = swapped ? std::vector<Point>{{area.top, value}, {area.bottom, value}}
                           : std::vector<Point>{{area.left, value}, {area.right, value}};
    return trace;
  }
  const auto& data = dynamic_cast<const DataLine&>(line);
  const Layer& layer = *data.layer;
  if (const std::optional<std::vector<Point>> drawn = layer.drawnLine(data.dataSet)) {
    for (const Point& p : *drawn) trace.points.push_back(flip(p));
    std::sort(trace.points.begin(), trace.points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    return trace;
  }
  const auto placed = layer.place(chart_->xAxis(), chart_->yAxisOf(layer));
  if (data.dataSet >= placed.size()) return trace;
  std::size_t expected = 0;
  std::vector<Point> run;
  const auto finish = [&] {
    if (run.empty()) return;
    if (!trace.points.empty()) trace.gaps.push_back({trace.points.back().x, flip(run.front()).x});
    if (layer.kind_ == Kind::Spline && run.size() > 2) {
      splinePath(run, layer.tension_, layer.monotonicity_).flatten([&](std::span<const Point> points, bool) {
        for (const Point& p : points) trace.points.push_back(flip(p));
      });
    } else {
      for (const Point& p : run) trace.points.push_back(flip(p));
    }
    run.clear();
  };
  for (const PlacedPoint& point : placed[data.dataSet]) {
    if (point.item != expected) finish();
    if (layer.kind_ == Kind::StepLine && !run.empty()) layer.stepTo(run, point.at);
    run.push_back(point.at);
    expected = point.item + 1;
  }
  finish();
  // Lines that run right to left are walked the other way.
  if (trace.points.size() > 1 && trace.points.front().x > trace.points.back().x) {
    std::reverse(trace.points.begin(), trace.points.end());
    for (Range& gap : trace.gaps) gap = {std::min(gap.low, gap.high), std::max(gap.low, gap.high)};
  }
  return trace;
}

namespace {

// The value pixel of a trace at a position along it, by straight lines between its points.
double traceAt(const std::vector<Point>& points, double along) {
  const auto after =
      std::upper_bound(points.begin(), points.end(), along, [](double u, const Point& p) { return u < p.x; });
  if (after == points.begin()) return points.front().y;
  if (after == points.end()) return points.back().y;
  const Point &b = *after, &a = *(after - 1);
  return b.x > a.x ? a.y + (b.y - a.y) * (along - a.x) / (b.x - a.x) : b.y;
}

}  // namespace

// Fills between two lines, one colour where the first is above the second and another where it is below.
void Layer::paintInterLine(Painter painter) const {
  if (!line1_ || !line2_) return;
  const Trace a = traceOf(*line1_), b = traceOf(*line2_);
  if (a.points.size() < 2 || b.points.size() < 2) return;
  const double low = std::max(a.points.front().x, b.points.front().x),
               high = std::min(a.points.back().x, b.points.back().x);
  if (!(low < high)) return;
  std::vector<double> stops{low, high};
  for (const Trace* trace : {&a, &b}) {
    for (const Point& p : trace->points) {
      if (p.x > low && p.x < high) stops.push_back(p.x);
    }
  }
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  // Where the lines cross, the colour changes.
  for (std::size_t i = 0, count = stops.size(); i + 1 < count; ++i) {
    const double d0 = traceAt(a.points, stops[i]) - traceAt(b.points, stops[i]),
                 d1 = traceAt(a.points, stops[i + 1]) - traceAt(b.points, stops[i + 1]);
    if (d0 * d1 < 0) stops.push_back(stops[i] + (stops[i + 1] - stops[i]) * d0 / (d0 - d1));
  }
  std::sort(stops.begin(), stops.end());
  // Larger values lie at smaller pixels on an upright axis that runs the usual way.
  const Axis& y = chart_->yAxisOf(*this);
  const bool valuesFall = y.pixelOf(y.range().high) < y.pixelOf(y.range().low);
  const bool swapped = swapsXY();
  const auto inGap = [](const Trace& trace, double along) {
    return std::any_of(trace.gaps.begin(), trace.gaps.end(),
                       [&](const Range& gap) { return along > gap.low && along < gap.high; });
  };
  const auto colorAt = [&](double along) -> std::optional<Color> {
    const double difference = traceAt(a.points, along) - traceAt(b.points, along);
    const bool above = valuesFall ? difference < 0 : difference > 0;
    if (inGap(a, along) || inGap(b, along)) return above ? gapInter12_ : gapInter21_;
    return above ? color12_ : color21_;
  };
  const auto point = [&](double along, double value) { return swapped ? Point{value, along} : Point{along, value}; };
  for (std::size_t start = 0; start + 1 < stops.size();) {
    const std::optional<Color> color = colorAt((stops[start] + stops[start + 1]) / 2);
    std::size_t end = start + 1;
    while (end + 1 < stops.size() && colorAt((stops[end] + stops[end + 1]) / 2) == color) ++end;
    if (color && *color != colors::transparent) {
      std::vector<Point> outline;
      for (std::size_t i = start; i <= end; ++i) outline.push_back(point(stops[i], traceAt(a.points, stops[i])));
      for (std::size_t i = end + 1; i-- > start;) outline.push_back(point(stops[i], traceAt(b.points, stops[i])));
      painter.shape(Path::polygon(outline), *color, borderColor_.value_or(colors::transparent), lineWidth_.value_or(1));
    }
    start = end;
  }
}

}  // namespace vizire
