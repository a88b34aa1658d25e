/*
 * Holds the data sets of a layer and turns their values into ranges for the axes, pixels, legend
 * entries and hot spots. Items are counted from the start of the chart's trim: pointCount gives
 * how many remain, and dataAt adds the start back. place stacks the values and asks the axes for
 * pixels, and eachHotSpot builds on its points. yRange stacks by the same rules as place, so a
 * change to one must be made in the other, or the points leave the range of the axis.
 */
#include "xy/layer.h"

#include "core/limits.h"
#include "core/recycled.h"
#include "paint/box_style.h"
#include "paint/symbol.h"
#include "xy/axis.h"
#include "xy/column_thinner.h"
#include "xy/xy_chart.h"

namespace vizire {

void DataSet::setDataColor(Color dataColor, std::optional<Color> edge, std::optional<Color> shadow,
                           std::optional<Color> shadowEdge) {
  color = dataColor;
  edgeColor = edge;
  shadowColor = shadow, shadowEdgeColor = shadowEdge;
}

// An empty layer still accepts item 0, because the count is raised to at least 1.
double DataSet::getPosition(int i) const {
  return layer->xOf(checkedIndex(i, std::max<std::size_t>(layer->pointCount(), 1), "i"));
}

Axis& DataSet::getUseYAxis() const { return const_cast<Axis&>(layer->yAxisOf(*this)); }

std::string DataSet::getLegendIcon() const { return layer->legendIconOf(*this); }

void DataSet::setDataSymbol(Argument shape, SymbolSize size, std::optional<Color> fillColor, std::optional<Color> edge,
                            Length width) {
  // When the symbol does not take the shape or file, the size and colours set before stay as they
  // are.
  if (!symbol.setShapeOrFile(shape, {size.width, size.height}, width, *theme_)) return;
  symbolSize = size;
  symbolFill = fillColor, symbolEdge = edge;
}

Layer::Layer(XYChart& chart) : chart_(&chart), labels_(chart, chart.theme()), aggregateStyle_(chart, chart.theme()) {}

TextBox& Layer::setAggregateLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  aggregateStyle_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  // A format set earlier is kept.
  if (!aggregateFormat_) aggregateFormat_ = "{value}";
  return aggregateStyle_;
}

void DataSet::setDataSymbol2(std::string image) { symbol.setImage(theme_->loadPicture(image)); }

void DataSet::setDataSymbol3(const DrawArea& image) { symbol.setImage(image.picture()); }

void DataSet::setDataSymbol4(Series polygon, SymbolSize size, std::optional<Color> fillColor,
                             std::optional<Color> edge) {
  symbol.setPolygon(polygon);
  symbol.shape = ShapeCode{ShapeCode::Square};
  symbolSize = size, symbolFill = fillColor, symbolEdge = edge;
}

DataSet& Layer::addDataSet(Series data, OrAuto<Color> color, std::string name) {
  require(dataSets_.size() < limits::tableCells, "the layer has too many data sets");
  DataSet& set = dataSets_.emplace_back(*chart_, chart_->theme(), std::move(data),
                                        color ? *color : chart_->nextDataColor(), std::move(name));
  // A data set joins the group opened last, so addDataGroup must come before the data sets it is
  // meant for.
  set.group = static_cast<int>(groupNames_.size()) - 1;
  set.layer = this;
  return set;
}

void Layer::setXData(Argument xData) {
  xData_ = xData.series();
  // xOf prefers a spread to the x values, so an old one would hide the new data.
  xSpread_.reset();
  // The first value alone decides whether the x values count as times.
  xIsTime_ = xData.size() > 0 && xData[0].value().kind() == Value::Kind::Time;
}

// A spread places the items evenly, with the first and last at its ends: from 0 to 10 with 5
// items, item 2 lies at 10 * 2 / 4 = 5. A single item takes the low end, which also avoids
// dividing by zero. With neither spread nor x data, the item number is the x value.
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

void Layer::set3D(OrAuto<Depth> d, double zGap) {
  require(std::abs(zGap) <= limits::depth, "zGap is more than 1000 pixels");
  depthX_ = depthY_ = d ? d->pixels : 8;
  // A negative gap within the limit counts as 0 here, while set3D2 keeps its sign.
  gapX_ = gapY_ = std::max(zGap, 0.0);
}

void Layer::set3D2(double xDepth, double yDepth, double xGap, double yGap) {
  // Either way along each axis, no further than the depth of a 3-D effect may reach.
  for (const auto& [value, name] : {std::pair{xDepth, "xDepth"}, {yDepth, "yDepth"}, {xGap, "xGap"}, {yGap, "yGap"}})
    if (std::abs(value) > limits::depth) fail(std::string(name) + " is more than 1000 pixels either way");
  depthX_ = xDepth, depthY_ = yDepth, gapX_ = xGap, gapY_ = yGap;
}

// Runs from the back to the front. With three data sets and the first in front, the order is 2, 1,
// 0.
std::vector<std::size_t> Layer::zOrder() const {
  std::vector<std::size_t> order(dataSets_.size());
  const bool reversed = isFirstInFront();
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
  // A key used before keeps its entry: the text and font are set again on the same box, so a
  // reference returned earlier stays valid.
  CustomLabel& custom = labels.try_emplace(key, CustomLabel{"", TextBox(*chart_, chart_->theme())}).first->second;
  custom.text = std::move(label);
  custom.style.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  return custom;
}

TextBox& Layer::addCustomAggregateLabel(int dataItem, std::string label, std::string font, FontSize fontSize,
                                        Color fontcolor, double fontAngle) {
  require(dataItem >= 0, "dataItem is negative");
  // Totals belong to no data set, so -1 stands in the first place of the key.
  return customLabel(customTotals_, {-1, dataItem}, std::move(label), std::move(font), fontSize, fontcolor, fontAngle)
      .style;
}

// The key is kept as a resource of the chart under a name of the layer and data set, drawn as the legend draws it.
std::string Layer::getLegendIcon(int dataSetNo) {
  return legendIconOf(dataSets_[checkedIndex(dataSetNo, dataSets_.size(), "dataSetNo")]);
}

// The data set is found by its address, and its index together with the z of the layer makes the
// resource name, which keeps the icons of different data sets apart. The picture is 10 pixels high
// and at least 10 wide, wider if the symbol is.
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
  // While the last group has no data set, the call only renames it. Naming a group before its
  // first data set therefore leaves no empty group behind.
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
  // The data set need not exist yet: its number is checked here only against the table limit, and
  // alignedOffset and alignedWidth compare it with the real count when used. The other layer is
  // kept by address and must outlive this one.
  alignTo_ = std::pair(&layer, checkedIndex(dataSet, limits::tableCells, "DataSet"));
}

void Layer::setIconSize(double height, OrAuto<double> width) {
  require(height > 0 && (!width || *width > 0), "an icon size is not positive");
  iconSize_ = Size{width.value_or(height), height};
}

void Layer::setSize(double x, double y, double w, double h, bool swapXY) {
  require(w > 0 && h > 0, "the width and height must be above 0");
  ownArea_ = Rect::at({x, y}, {w, h}), swapsOwnXY_ = swapXY;
}

// The layer's own swap turns round what the chart does, so a swapping layer in a swapped chart
// stands upright again. It counts only when the layer has an area of its own.
bool Layer::swapsXY() const { return chart_->swapsXY() != (ownArea_ && swapsOwnXY_); }

void Layer::moveFront(Layer* other) { chart_->moveLayer(*this, other, true); }
void Layer::moveBack(Layer* other) { chart_->moveLayer(*this, other, false); }

// Data sets of 5 items from item 0 and of 4 from item 3 reach 7 items. X data of 6 values cuts
// that to 6, and a trim from item 2 of length 3 leaves 3.
std::size_t Layer::pointCount() const {
  std::size_t count = 0;
  for (const DataSet& set : dataSets_) count = std::max(count, set.firstItem + set.data.size());
  if (!xData_.empty()) count = std::min(count, xData_.size());
  // The chart may trim every layer to a run of its items.
  const auto [start, length] = chart_->trim();
  return count > start ? std::min(count - start, length) : 0;
}

double Layer::dataAt(const Series& series, std::size_t item) const {
  return valueAt(series, chart_->trim().first + item);
}

double Layer::dataAt(const DataSet& set, std::size_t item) const {
  const std::size_t index = chart_->trim().first + item;
  // Items before the data set's first are gaps. The comparison must come first, as the unsigned
  // subtraction would wrap round.
  return index >= set.firstItem ? valueAt(set.data, index - set.firstItem) : gap;
}

// The data sets that may have a value at an item: those of a layer of one bar each (which hold item s alone, as
// data set s) only at their own item, so that such a layer costs the same as one data set of its bars.
template <typename Each>
void Layer::forEachSetAt(std::size_t item, std::size_t single, Each each) const {
  // Data sets are visited in rising order, which stacking relies on. The index counts from the
  // untrimmed start, as firstItem does.
  const std::size_t index = chart_->trim().first + item;
  if (index < single) each(index);
  for (std::size_t s = single; s < dataSets_.size(); ++s) each(s);
}

// Counts from the front and stops at the first data set that breaks the pattern. With three
// one-bar data sets followed by a full one, the result is 3, and item 1 visits only data sets 1
// and 3.
std::size_t Layer::singleItemSets() const {
  std::size_t s = 0;
  while (s < dataSets_.size() && dataSets_[s].firstItem == s && dataSets_[s].data.size() <= 1) ++s;
  return s;
}

Range Layer::xRange() const {
  Range range;
  const std::size_t count = pointCount();
  for (std::size_t i = 0; i < count; ++i) range.include(xOf(i));
  return range;
}

// The data set's own axis comes first, then its choice between the chart's two, then the axis of
// the layer. A choice of false is still a choice and means the first y axis, even in a layer on
// the second.
const Axis& Layer::yAxisOf(const DataSet& set) const {
  if (set.yAxis) return *set.yAxis;
  if (set.usesYAxis2) return *set.usesYAxis2 ? chart_->yAxis2() : chart_->yAxis();
  return chart_->yAxisOf(*this);
}

// The layer's own axis is always the first entry. Each data set on another axis adds an entry with
// the plain range of its data, so an axis can occur more than once and the entries must be joined
// by the reader.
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
  const bool isStacked = stacks();
  // Each data group is a stack of its own.
  std::vector<double> above(groupNames_.size()), below(groupNames_.size());
  const std::size_t count = pointCount(), single = singleItemSets();
  for (std::size_t i = 0; i < count; ++i) {
    // Stacks start afresh at each item. Positive and negative values grow apart from the base
    // line: 3, -2 and 4 on a base line of 0 reach 3, -2 and 7.
    std::fill(above.begin(), above.end(), baseLine_), std::fill(below.begin(), below.end(), baseLine_);
    forEachSetAt(i, single, [&](std::size_t s) {
      const DataSet& set = dataSets_[s];
      const double value = dataAt(set, i);
      // Data sets on another axis are left out here, as yRanges reports them separately.
      if (isGap(value) || &yAxisOf(set) != &own) return;
      if (!isStacked) {
        range.include(value);
        return;
      }
      (value >= 0 ? above : below)[set.group] += value;
      // The top of each part of the stack, so that a logarithmic axis knows the lowest; the base line of a layer
      // that rises from zero is the axis's to take or not.
      if (combine_ == DataCombine::Stack) range.include((value >= 0 ? above : below)[set.group]);
    });
    for (std::size_t g = 0; isStacked && g < above.size(); ++g) {
      // Any negative part takes the range down to -100 and any positive part up to 100, whatever
      // the real shares are.
      if (combine_ == DataCombine::Percentage)
        range.include(Range{below[g] < baseLine_ ? -100.0 : 0.0, above[g] > baseLine_ ? 100.0 : 0.0});
      else if (baseLine_ != 0 || !startsAtZero())
        range.include(baseLine_);
    }
  }
  return range;
}

Color Layer::colorOf(std::size_t dataSet) const { return dataSets_[dataSet].color; }

// Gives one list of points per data set, in item order, without an entry for a gap. The layer's
// axis is passed in, while data sets on another axis use their own. When thinned, the points go
// through a ColumnThinner instead of straight into the lists.
std::vector<std::vector<PlacedPoint>> Layer::place(const Axis& x, const Axis& layerAxis, bool thinned) const {
  std::vector<std::vector<PlacedPoint>> points(dataSets_.size());
  std::vector<ColumnThinner> thinners;
  if (thinned) {
    // Each thinner keeps the address of its list, so the outer vector must not be resized after
    // this.
    for (auto& set : points) thinners.emplace_back(set, swapsXY());
  }
  std::vector<std::size_t> next(dataSets_.size(), 0);  // the item after each data set's last point
  const std::size_t count = pointCount();
  const std::size_t single = singleItemSets();
  if (!thinned) {
    // A one-bar data set gives at most one point, so room for all items would be wasted on it.
    for (std::size_t s = 0; s < points.size(); ++s) points[s] = Recycled<PlacedPoint>::take(s < single ? 1 : count);
  }
  const bool isStacked = stacks();
  const std::size_t groups = groupNames_.size();
  std::vector<double> above(groups), below(groups), total(groups);
  const double aligned = alignedOffset(x);
  for (std::size_t i = 0; i < count; ++i) {
    std::fill(above.begin(), above.end(), baseLine_), std::fill(below.begin(), below.end(), baseLine_);
    std::fill(total.begin(), total.end(), 0.0);
    // Shares need the total of the whole group, hence a pass of its own before any point is
    // placed. Sizes are added without their sign: 30 and -10 make 40, which gives shares of 75 and
    // -25.
    if (combine_ == DataCombine::Percentage) {
      forEachSetAt(i, single, [&](std::size_t s) {
        const double value = dataAt(dataSets_[s], i);
        total[dataSets_[s].group] += isGap(value) ? 0 : std::abs(value);
      });
    }
    forEachSetAt(i, single, [&](std::size_t s) {
      double value = dataAt(dataSets_[s], i);
      const double xValue = xOf(i);
      // Leaving here adds nothing to the stack and leaves next[s] behind, which marks the
      // following point as coming after a gap.
      if (isGap(value) || isGap(xValue)) return;
      const std::size_t group = static_cast<std::size_t>(dataSets_[s].group);
      // A group whose values are all 0 has no shares to divide, so each counts as 0.
      if (combine_ == DataCombine::Percentage) value = total[group] > 0 ? value / total[group] * 100 : 0;
      double base = baseLine_;
      // A data set of another axis than the layer's stands on its own.
      const bool isOwnAxis = &yAxisOf(dataSets_[s]) != &chart_->yAxisOf(*this);
      const Axis& y = isOwnAxis ? yAxisOf(dataSets_[s]) : layerAxis;
      if (isStacked && !isOwnAxis)
        base = value >= 0 ? above[group] : below[group], (value >= 0 ? above : below)[group] += value;
      // A logarithmic scale has no place for 0 and below: such a point is a gap, not one at the scale's end.
      if ((y.isLogarithmic() && !(base + value > 0)) || (x.isLogarithmic() && !(xValue > 0))) return;
      // In the Depth combine, each data set lies one depth and gap further back and up.
      const double back = combine_ == DataCombine::Depth ? static_cast<double>(s) : 0;
      // Up is towards smaller y. With a depth of 8 and a gap of 2, data set 2 moves 20 pixels
      // right and 20 up.
      const Point shift{back * (depthX_ + gapX_), -back * (depthY_ + gapY_)};
      const double alongShift = swapsXY() ? shift.y : shift.x, valueShift = swapsXY() ? shift.x : shift.y;
      const double category = x.pixelOf(xValue) + alongShift + aligned,
                   valuePixel = y.pixelOf(base + value) + valueShift;
      const Point at = swapsXY() ? Point{valuePixel, category} : Point{category, valuePixel};
      // The point keeps the value as given by the client, not its percentage, so labels and hot
      // spots show the original number. The base and top next to it are the stacked ones.
      const PlacedPoint point{s,  i,        xValue,     dataAt(dataSets_[s], i),      base,        base + value,
                              at, category, valuePixel, y.pixelOf(base) + valueShift, i != next[s]};
      next[s] = i + 1;
      if (thinned)
        thinners[s].add(point);
      else
        points[s].push_back(point);
    });
  }
  // The last column of each data set is still held by its thinner and would be missing without
  // this.
  for (ColumnThinner& thinner : thinners) thinner.flush();
  return points;
}

// A layer aligned with another stands its points where that layer's bar of the data set stands.
double Layer::alignedOffset(const Axis& x) const {
  return alignTo_ && alignTo_->second < alignTo_->first->dataSets_.size()
             ? alignTo_->first->sideOffset(x, alignTo_->second)
             : 0;
}

std::optional<double> Layer::alignedWidth(const Axis& x) const {
  if (!alignTo_ || alignTo_->second >= alignTo_->first->dataSets_.size()) return std::nullopt;
  return alignTo_->first->oneBarWidth(x);
}

double Layer::barWidth(const Axis& x) const {
  // Without x data the items are one unit apart, so a slot is the distance in pixels between x
  // values 0 and 1.
  double slot = std::abs(x.pixelOf(1) - x.pixelOf(0));
  if (hasXData()) {
    // A sorted copy, since xData_ must keep the order of the items. The slot is the smallest
    // distance between neighbours that differ: at 10 pixels a unit, 1, 2, 4 and 4 give 10. With
    // fewer than two different values it is half the length of the axis.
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
  // A fixed width is cut to the slot, so bars do not run into each other: 50 in a slot of 40
  // becomes 40. Otherwise the gap takes its share of the slot, so a gap of 0.25 leaves 30. No
  // computed width falls below 1 pixel.
  if (barWidth_) return std::min(*barWidth_, std::max(slot, 1.0));
  return std::max(1.0, slot * (1 - barGap_));
}

void Layer::setRoundedCorners(std::optional<double> r1, std::optional<double> r2, std::optional<double> r3,
                              std::optional<double> r4) {
  const double first = r1.value_or(3);
  barCorners_ = Corners::of(first, r2, r3, r4);
}

void Layer::applyOwnImageMap(HotSpot& spot) const { ownMap_.apply(spot); }

const SpotIndex& Layer::laidSpots() const {
  return spots_.get([&] {
    chart_->layOut();
    return SpotIndex(chart_->hotSpotsOf(*this));
  });
}

std::string Layer::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                   std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                   std::optional<double> offsetY) const {
  return htmlImageMap([&](const SpotVisitor& visit) { chart_->eachHotSpotOf(*this, visit); }, std::move(url),
                      std::move(queryFormat), std::move(extraAttr), offsetX, offsetY, chart_->theme().notation);
}

std::string Layer::getImageCoor(int dataSetNo, int dataItem, std::optional<double> offsetX,
                                std::optional<double> offsetY) const {
  const HotSpot* spot = laidSpots().find(dataSetNo, dataItem);
  return spot ? spot->area({offsetX.value_or(0), offsetY.value_or(0)}) : "";
}

// The area of one item across every data set of the layer.
std::string Layer::getImageCoor2(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const {
  Rect all = Rect::none();
  for (const HotSpot* spot : laidSpots().ofItem(dataItem)) {
    for (const Point& point : spot->points) all.include(point);
  }
  // The second test tells an area that took in no point from that of a single point, where left
  // equals right and there is still a place to report.
  if (all.isEmpty() && all.left > all.right) return "";
  return HotSpot::rectangle(all, {}, "").area({offsetX.value_or(0), offsetY.value_or(0)});
}

int Layer::getXPosition(int i) const {
  // The pixels of the axis are settled only by the layout, so it has to come first.
  chart_->layOut();
  return roundToInt(chart_->xAxis().pixelOf(xOf(checkedIndex(i, std::max<std::size_t>(pointCount(), 1), "i"))));
}

// A gap is returned when no item has an x value. On a tie the earlier item wins: of 2 and 4 with
// target 3, the one that comes first.
double Layer::getNearestXValue(double target) const {
  double nearest = gap;
  for (std::size_t i = 0; i < pointCount(); ++i) {
    const double x = xOf(i);
    if (!isGap(x) && (isGap(nearest) || std::abs(x - target) < std::abs(nearest - target))) nearest = x;
  }
  return nearest;
}

// The first item within the tolerance wins, even if a later one is closer. The sign of the
// tolerance does not matter, and -1 means no match.
int Layer::getXIndexOf(double xValue, double tolerance) const {
  for (std::size_t i = 0; i < pointCount(); ++i) {
    if (std::abs(xOf(i) - xValue) <= std::abs(tolerance)) return static_cast<int>(i);
  }
  return -1;
}

LegendEntry Layer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry{set.name, set.color};
  entry.lineWidth = keyLineWidth(set);
  // The edge is derived from the fill, so a symbol with a fill of its own also gets a matching
  // edge.
  const Color fill = set.symbolFill.value_or(set.color);
  addSymbolKey(entry, set.symbol, {set.symbolSize.width, set.symbolSize.height}, fill,
               set.symbolEdge.value_or(palette.brightened(fill, 0.7)), Theme(), keysSymbolAlone(set));
  entry.fields = vizire::fieldsOf({{"dataSetName", Field(set.name)}, {"label", Field(set.name)}});
  entry.keySize = iconSize_;
  return entry;
}

// Only data sets with a name appear. Order 1 reverses them within this layer, and order 2 gives
// none.
std::vector<LegendEntry> Layer::legendEntries(const Palette& palette) const {
  std::vector<LegendEntry> entries;
  if (legendOrder_ == 2) return entries;
  for (const DataSet& set : dataSets_) {
    if (!set.name.empty()) entries.push_back(entryOf(set, palette));
  }
  if (legendOrder_ == 1) std::reverse(entries.begin(), entries.end());
  return entries;
}

// Looked up when a format names them, so that a hot spot of each of millions of points keeps only this much.
Fields Layer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  // The item and values are copied, so the point itself may go, but the layer and axis are held by
  // address and must outlive the returned function.
  return [layer = this, axis = &x, set = point.dataSet, item = point.item, at = point.x,
          value = point.value](std::string_view name) -> std::optional<Field> {
    const auto label = [&] { return axis->hasLabels() && item < axis->labelCount() ? axis->labelAt(item) : ""; };
    if (name == "x") {
      std::string text = label();
      return text.empty() ? Field(at) : Field(at, std::move(text));
    }
    if (name == "xLabel") {
      return axis->labelValueAt(item) && item < axis->labelCount() ? Field(*axis->labelValueAt(item), label())
                                                                   : Field(label());
    }
    if (name == "value") return Field(value);
    if (name == "dataSet") return Field(set);
    if (name == "dataSetName") return Field(layer->dataSets_[set].name);
    if (name == "dataItem") return Field(item);
    // The layer's own extra fields, then the chart's, by the item as the client numbered it.
    const std::size_t numbered = item + layer->chart_->trim().first;
    std::optional<Field> field = layer->extraFields_.find(name, numbered);
    return field ? field : layer->chart_->extraFields().find(name, numbered);
  };
}

void Layer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  // Checked before placing, so a disabled map costs no work on the points.
  if (ownMap_.isDisabled()) return;
  const auto points = place(x, y);
  const SharedText query = ownMap_.query(pointQuery);
  for (std::size_t s = 0; s < points.size(); ++s) {
    for (const PlacedPoint& point : points[s]) {
      // Over the symbol as it is drawn; about the point itself where it has none.
      const DataSet& set = dataSets_[s];
      // An empty result from symbolPlace means that the symbol has no place, and the point gets no
      // hot spot.
      std::optional<std::pair<Point, Size>> place = std::pair(point.at, Size{});
      if (set.symbol.isShown()) place = symbolPlace(set, point, x, y);
      if (!place) continue;
      visit(pointHotSpot(place->first, set.symbol.isShown() ? set.symbol.drawnSize(place->second) : Size{},
                         ownMap_.width(), fieldsOf(x, point), query));
    }
  }
}

int Layer::getXCoor(double v) const { return chart_->getXCoor(v); }

// True for the layer's own y axis, False for the other one.
int Layer::getYCoor(double v, bool yAxis) const {
  // True for a layer on the second axis and false for one on the first both lead to the second
  // axis; the other two cases lead to the first. An axis given to the layer itself replaces this
  // choice only when its own axis is asked for.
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

// With yAxis the result follows the stacking and the trim; without it, it is the plain range of
// all the data. Stacked values of 3 and 4 on a base line of 0 give 7 with it and 4 without.
double Layer::getMaxY(bool yAxis) const { return (yAxis ? yRange() : valueRange()).high; }
double Layer::getMinY(bool yAxis) const { return (yAxis ? yRange() : valueRange()).low; }

DataLine& Layer::getLine(int dataSet) {
  // The number is checked only against the table limit, so a line can be taken before its data set
  // is added. Asking again for the same number gives the same object.
  const std::size_t index = checkedIndex(dataSet, limits::tableCells, "DataSet");
  return lines_.try_emplace(index, *this, index).first->second;
}

void Layer::setSymbolScale(Series zDataX, int scaleTypeX, std::optional<Series> zDataY, int scaleTypeY) {
  // Both numbers are checked before they are cast, so no value outside the scale types gets
  // through.
  require(scaleTypeX >= 0 && scaleTypeX <= 3, "scaleTypeX is not a scale type");
  require(scaleTypeY >= 0 && scaleTypeY <= 3, "scaleTypeY is not a scale type");
  symbolScale_.set(std::move(zDataX), static_cast<SymbolScale::Type>(scaleTypeX), std::move(zDataY),
                   static_cast<SymbolScale::Type>(scaleTypeY));
}

}  // namespace vizire
