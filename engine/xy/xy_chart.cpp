/*
 * Gathers the layers, axes and settings of an XY chart, then works out where they stand, paints
 * them and reports the places that can be clicked. The adders and setters mainly store what they
 * are given; layOutContent later scales the axes to the data, fits the plot area and gives each
 * axis its pixels. Painting, zone and scale colours, hot spots and nearest-value searches all read
 * these pixels, so code that needs them outside painting calls layOut first. Much of this happens
 * in const methods that still change the axes, and alongLayer even moves them for a while and puts
 * them back.
 */
#include "xy/xy_chart.h"

#include <set>

#include "core/limits.h"
#include "paint/palette.h"
#include "xy/bar_layer.h"
#include "xy/color_axis.h"
#include "xy/inter_line_layer.h"
#include "xy/line_layers.h"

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
      plotArea_(*this, theme_) {
  // The second axes start with a width of zero. Whether they appear at all is a separate matter,
  // which shows decides.
  x2_.setWidth({0}), y2_.setWidth({0});
}

PlotArea& XYChart::setPlotArea(double x, double y, Length width, Length height, Color bgColor,
                               std::optional<Color> altBgColor, std::optional<Color> edgeColor, Color hGridColor,
                               Color vGridColor) {
  // Position and size are rounded separately, so a width keeps its size wherever the area stands:
  // x 10.4 with width 100.4 gives 10 and 100, and the right edge falls at 110.
  plotArea_.given = Rect::at({std::round(x), std::round(y)}, {std::round(width), std::round(height)});
  plotArea_.setBackground(bgColor, altBgColor, edgeColor);
  plotArea_.hGrid = hGridColor, plotArea_.vGrid = vGridColor;
  // An area that is given is used as it is, with no fitting. Dropping the packing makes this call
  // replace an earlier packPlotArea.
  pack_.reset();
  return plotArea_;
}

void XYChart::packPlotArea(double leftX, double topY, double rightX, double bottomY, Length minWidth,
                           Length minHeight) {
  // The order of the six numbers matters, as layOutContent reads them by index: the first four are
  // the outer edges left, top, right and bottom, and the last two are the least width and height.
  pack_ = {leftX, topY, rightX, bottomY, minWidth, minHeight};
  // A given area would switch off the fitting that uses these numbers, so it has to go.
  plotArea_.given.reset();
}

template <class Use>
void XYChart::alongLayer(const Layer& layer, Use&& use) const {
  // Calls use with the layer's y axis and the rectangle to clip to. For a layer with an area of
  // its own, x_ and that y axis are laid along this area during the call, so painting and hot
  // spots get the same pixels. Code inside use must not keep those pixels for later, as the axes
  // go back afterwards.
  const Axis& y = yAxisOf(layer);
  if (!layer.ownArea()) return use(y, plotArea_.place.grown(clipMargin_.value_or(0)));
  // The axes are the chart's own, so the one the layer uses is found among them to be moved and put back.
  Axis* yAxis = nullptr;
  for (Axis* axis : {&y_, &y2_}) {
    if (axis == &y) yAxis = axis;
  }
  for (auto& [axis, offset] : addedAxes_) {
    if (&axis == &y) yAxis = &axis;
  }
  // An axis that is not one of this chart's y axes is not moved. The layer then falls back on the
  // plot area, as if it had no area of its own.
  if (!yAxis) return use(y, plotArea_.place.grown(clipMargin_.value_or(0)));
  const Rect& own = *layer.ownArea();
  // Start, end and position are the three numbers that place takes, so they are enough to restore
  // an axis.
  const auto spanOf = [](const Axis& axis) { return std::array{axis.start(), axis.end(), axis.position()}; };
  const auto xSpan = spanOf(x_), ySpan = spanOf(*yAxis);
  // Upright, the x axis runs down the area and the y axis across it, as on a swapped chart.
  if (layer.swapsXY()) {
    x_.place(own.top, own.bottom - 1, own.left), yAxis->place(own.left + 1, own.right, own.bottom - 1);
  } else {
    // For an area from 100 to 300 across and 50 to 150 down, x runs from 101 to 300 at row 149,
    // and y runs from 149 up to 50 at column 100.
    x_.place(own.left + 1, own.right, own.bottom - 1), yAxis->place(own.bottom - 1, own.top, own.left);
  }
  use(*yAxis, own);
  // Putting the spans back lets the next layer, and the axes when they are painted, find the
  // places that the layout gave them.
  x_.place(xSpan[0], xSpan[1], xSpan[2]), yAxis->place(ySpan[0], ySpan[1], ySpan[2]);
}

void XYChart::adopt(std::unique_ptr<Layer> layer) {
  require(layers_.size() < limits::tableCells, "the chart has too many layers");
  // Layers take every second depth: the first stands 2 above the grid lines, the second 4. The odd
  // depths between them leave room for a grid that is moved behind a layer. The count is read
  // before the layer is stored, hence the added 1.
  layer->z = depth::gridLines + 2 * static_cast<int>(layers_.size() + 1);
  layer->legendPlace = static_cast<int>(layers_.size() + 1);
  layers_.push_back(std::move(layer));
}

template <class L>
L& XYChart::addCombined(DataCombine combine, double depth) {
  // The layer is already in the chart when its settings are filled in. A negative depth becomes 0,
  // and one depth serves both directions.
  L& layer = addLayerOf<L>();
  layer.combine_ = combine;
  layer.depthX_ = layer.depthY_ = std::max(depth, 0.0);
  return layer;
}

BarLayer& XYChart::addBarLayer(Series data, OrAuto<Color> color, std::string name, Depth depth) {
  // Goes through the form without data, so both requests build the layer in one way. The line and
  // area versions do the same and differ in the method they pass.
  return withData(addBarLayer2(DataCombine::Side, depth), std::move(data), color, std::move(name));
}

BarLayer& XYChart::addBarLayer2(DataCombine dataCombineMethod, Depth depth) {
  return addCombined<BarLayer>(dataCombineMethod, depth);
}

LineLayer& XYChart::addLineLayer(Series data, OrAuto<Color> color, std::string name, Depth depth) {
  return withData(addLineLayer2(DataCombine::Overlay, depth), std::move(data), color, std::move(name));
}

LineLayer& XYChart::addLineLayer2(DataCombine dataCombineMethod, Depth depth) {
  return addCombined<LineLayer>(dataCombineMethod, depth);
}

AreaLayer& XYChart::addAreaLayer(Series data, OrAuto<Color> color, std::string name, Depth depth) {
  return withData(addAreaLayer2(DataCombine::Stack, depth), std::move(data), color, std::move(name));
}

AreaLayer& XYChart::addAreaLayer2(DataCombine dataCombineMethod, Depth depth) {
  return addCombined<AreaLayer>(dataCombineMethod, depth);
}

ScatterLayer& XYChart::addScatterLayer(Series xData, Series yData, std::string name, ShapeCode symbol,
                                       SymbolSize symbolSize, OrAuto<Color> fillColor, OrAuto<Color> edgeColor) {
  ScatterLayer& layer = addLayerOf<ScatterLayer>();
  layer.xData_ = std::move(xData);
  // addDataSet settles the colour first. The symbol fill below is then taken from set.color, not
  // from fillColor, so the symbols and their data set start with the same colour.
  DataSet& set = layer.addDataSet(std::move(yData), fillColor, std::move(name));
  set.symbol.setShape(symbol, 1);
  set.symbolSize = symbolSize, set.symbolFill = set.color, set.symbolEdge = edgeColor;
  return layer;
}

StepLineLayer& XYChart::addStepLineLayer(Series data, OrAuto<Color> color, std::string name) {
  return withData(addLayerOf<StepLineLayer>(), std::move(data), color, std::move(name));
}

SplineLayer& XYChart::addSplineLayer(Series data, OrAuto<Color> color, std::string name) {
  return withData(addLayerOf<SplineLayer>(), std::move(data), color, std::move(name));
}

InterLineLayer& XYChart::addInterLineLayer(const Object& line1, const Object& line2, Color color12,
                                           std::optional<Color> color21) {
  // Lines that will not do leave no layer behind.
  InterLineLayer probe(*this);
  // The probe is never handed to layers_, and it is gone when the method returns. If it throws on
  // these lines, addLayerOf is not reached; otherwise the same call is repeated on the real layer.
  probe.setInterLines(line1, line2, color12, color21);
  InterLineLayer& layer = addLayerOf<InterLineLayer>();
  layer.setInterLines(line1, line2, color12, color21);
  return layer;
}

// A number that tells the chart's y axes apart.
double XYChart::axisNumber(const Axis& axis) const {
  // The first y axis is 0, the second 1, and added axes follow from 2 in the order they were
  // added. These numbers go into brush keys, where they keep equal thresholds on different axes
  // apart.
  if (&axis == &y_) return 0;
  if (&axis == &y2_) return 1;
  for (std::size_t i = 0; i < addedAxes_.size(); ++i) {
    if (&addedAxes_[i].first == &axis) return 2.0 + static_cast<double>(i);
  }
  // Marks an axis that is none of the chart's y axes.
  return -1;
}

Color XYChart::xZoneColor(double threshold, Color belowColor, Color aboveColor) {
  // The zone brush is recorded under a key made of its kind, direction, threshold and colours. The
  // function handed over with it gives two rectangles, the first for the colour below and the
  // second for the colour above.
  return Brush::add(*this, {Brush::zoned, 0, threshold, double(belowColor.bits), double(aboveColor.bits)},
                    Brush::Zoned{belowColor, aboveColor, [this, threshold] {
                                   // The axis has no dependable pixel for the threshold until the
                                   // layout is done, and the brush may be asked at a time when it
                                   // is not.
                                   layOut();
                                   const Rect& area = plotArea_.place;
                                   const double at = x_.pixelOf(threshold);
                                   // On an upright chart with the threshold at column 200, the
                                   // lower colour covers everything left of 200 and the upper
                                   // colour the rest. The extra 1e4 pixels let it also reach
                                   // shapes that stick out of the plot area. Swapped, x values
                                   // grow downwards, so the split is a row and the lower colour
                                   // lies above it.
                                   return swapped_ ? std::pair(Rect{area.left, area.top, area.right, at},
                                                               Rect{area.left, at, area.right, area.bottom})
                                                   : std::pair(
                                                         Rect{area.left - 1e4, area.top - 1e4, at, area.bottom + 1e4},
                                                         Rect{at, area.top - 1e4, area.right + 1e4, area.bottom + 1e4});
                                 }});
}

Color XYChart::yZoneColor(double threshold, Color belowColor, Color aboveColor, const Axis* yAxis) {
  // Without an axis the threshold is read on the first y axis. The pointer is kept in the brush,
  // so the axis has to live as long as the brush does.
  const Axis* axis = yAxis ? yAxis : &y_;
  return Brush::add(*this,
                    {Brush::zoned, 1, threshold, double(belowColor.bits), double(aboveColor.bits), axisNumber(*axis)},
                    Brush::Zoned{belowColor, aboveColor, [this, axis, threshold] {
                                   layOut();
                                   const Rect& area = plotArea_.place;
                                   const double at = axis->pixelOf(threshold);
                                   const Rect far = area.grown(1e4);
                                   // Rows are counted downwards while values grow upwards. With
                                   // the threshold at row 120, the lower colour therefore takes
                                   // the rows from 120 down and comes first in the pair. Swapped,
                                   // y runs from left to right and the split is a column.
                                   return swapped_ ? std::pair(Rect{far.left, far.top, at, far.bottom},
                                                               Rect{at, far.top, far.right, far.bottom})
                                                   : std::pair(Rect{far.left, at, far.right, far.bottom},
                                                               Rect{far.left, far.top, far.right, at});
                                 }});
}

Axis& XYChart::addAxis(Alignment align, double offset) {
  require(addedAxes_.size() < 100, "there are too many axes");
  // The layout handles the four sides one by one, so any other alignment is refused here.
  require(
      align == Alignment::Left || align == Alignment::Right || align == Alignment::Top || align == Alignment::Bottom,
      "align is not a side");
  // The axis and its offset are built in place from two separate argument lists, with no finished
  // axis being copied or moved. The caller gets the axis alone; the offset stays with the chart as
  // its distance outwards from the plot area.
  return addedAxes_
      .emplace_back(std::piecewise_construct, std::forward_as_tuple(*this, theme_, align),
                    std::forward_as_tuple(offset))
      .first;
}

Layer& XYChart::getLayer(int i) { return *layers_[checkedIndex(i, layers_.size(), "i")]; }

Layer& XYChart::getLayerByZ(int i) {
  std::vector<Layer*> order;
  for (Layer& layer : layers()) order.push_back(&layer);
  // Sorts a list of pointers from back to front and leaves layers_ in the order of adding, which
  // getLayer counts on.
  std::stable_sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) { return a->z < b->z; });
  return *order[checkedIndex(i, order.size(), "i")];
}

double XYChart::getNearestXValue(double xCoor) const {
  layOut();
  // The gap is the answer when no layer has a usable x value. A later value has to be strictly
  // nearer to win, so with points at pixels 100 and 110 and a target of 105, the one met first
  // stays.
  double nearest = gap, distance = 1e300;
  for (const Layer& layer : layers()) {
    for (std::size_t i = 0; i < layer.pointCount(); ++i) {
      const double x = layer.xOf(i);
      if (isGap(x)) continue;
      const double away = std::abs(x_.pixelOf(x) - xCoor);
      if (away < distance) distance = away, nearest = x;
    }
  }
  return nearest;
}

void XYChart::setTrimData(int startPos, int length) {
  require(startPos >= 0, "startPos is negative");
  require(length >= 0, "length is negative");
  // Only stored here; scaleAxes passes it on to both x axes at the next layout.
  trim_ = {static_cast<std::size_t>(startPos), static_cast<std::size_t>(length)};
}

Color XYChart::scaleColor(const Argument& colorScale, const Axis& axis, double axisKey) {
  const std::size_t count = colorScale.size();
  require(count >= 2 && count % 2 == 0, "colorScale is not pairs of a value and a colour");
  std::vector<std::pair<double, Color>> scale;
  // The key starts with the kind of brush and the axis, then takes the pairs in the order given.
  // It is built before the sort, so the same pairs listed in another order make another key.
  std::vector<double> key{Brush::scaled, axisKey};
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const double value = colorScale[i].number();
    require(!isGap(value) && !isGap(colorScale[i + 1].number()), "colorScale has a gap");
    // A script's colours come as 16-bit numbers too, as everywhere else.
    const Color color = colorOfElement(colorScale[i + 1]);
    scale.emplace_back(value, color);
    key.insert(key.end(), {value, static_cast<double>(color.bits)});
  }
  // Ascending order puts the least value at the front and the greatest at the back, which the
  // gradient relies on. Equal values keep the order they came in, so two colours at one value make
  // a sharp change in the order the client wrote.
  std::stable_sort(scale.begin(), scale.end(), [](auto& a, auto& b) { return a.first < b.first; });
  const Rgba first = theme_.palette.flat(scale.front().second);
  return Brush::add(
      *this, std::move(key),
      Brush::Deferred{
          first, [this, &axis, scale] {
            layOut();
            // A gradient from the pixel of the least value to that of the greatest.
            const double low = scale.front().first, high = scale.back().first;
            // The pixels are asked for after layOut, so the gradient follows the final scale, even
            // one set after the colour was made.
            const double from = axis.pixelOf(low), to = axis.pixelOf(high);
            GradientStops stops;
            // Each value becomes its share of the way from least to greatest: 10, 20 and 50 give
            // stops at 0, 0.25 and 1. If all values are equal, each stop is 0, which avoids a
            // division by zero.
            for (const auto& [value, color] : scale)
              stops.push_back({high > low ? (value - low) / (high - low) : 0, theme_.palette.flat(color)});
            const bool across = axis.isHorizontal();
            const Point start = across ? Point{from, 0} : Point{0, from}, end = across ? Point{to, 0} : Point{0, to};
            // With a single pair, or when all values are equal, both ends fall on one pixel.
            // Moving the end by one pixel each way gives the gradient a direction.
            return Gradient::linear(start, end == start ? start + Point{1, 1} : end, std::move(stops));
          }});
}

Color XYChart::xScaleColor(Argument colorScale) { return scaleColor(colorScale, x_, 0); }

Color XYChart::yScaleColor(Argument colorScale, const Axis* yAxis) {
  const Axis& axis = yAxis ? *yAxis : y_;
  // The x axis has key 0 in xScaleColor, so the y axes are shifted by one: the first gets 1 and
  // the second 2.
  return scaleColor(colorScale, axis, 1 + axisNumber(axis));
}

BarLayer& XYChart::addBarLayer3(Argument data, std::optional<Colors> colors, std::optional<Texts> names,
                                std::optional<Depth> depth) {
  // A list of lists is one data set each; a list of numbers, one bar each in a colour of its own. Every list is read
  // before the layer is added, so that one that is wrong adds nothing.
  const bool isNested = data.size() > 0 && data[0].value().kind() == Value::Kind::List;
  std::vector<Series> lists;
  if (isNested) {
    for (std::size_t i = 0; i < data.size(); ++i) lists.push_back(data[i].series());
  } else {
    lists.push_back(data.series());
  }
  const std::size_t sets = isNested ? lists.size() : lists.front().size();
  require(sets <= static_cast<std::size_t>(limits::tableCells), "data has more bars than a layer can hold");
  BarLayer& layer = addBarLayer2(DataCombine::Side, depth.value_or(Depth{0}));
  const auto colorOf = [&](std::size_t i) {
    // Colours and names may be shorter than the data. A bar beyond the end of colors gets an
    // automatic colour, and one beyond the end of names gets an empty name.
    return colors && i < colors->size() ? OrAuto<Color>((*colors)[i]) : OrAuto<Color>();
  };
  const auto nameOf = [&](std::size_t i) { return names && i < names->size() ? (*names)[i] : ""; };
  if (!isNested) {
    const Series& values = lists.front();
    // Each x position has a single bar here, so there is nothing to set side by side. For 5, 7, 3
    // the layer gets three data sets of one value each, whose firstItem is 0, 1 and 2.
    layer.combine_ = DataCombine::Stack;
    // Each data set holds its own bar alone, and is a gap elsewhere.
    for (std::size_t i = 0; i < values.size(); ++i)
      layer.addDataSet(Series{values[i]}, colorOf(i), nameOf(i)).firstItem = i;
    return layer;
  }
  for (std::size_t i = 0; i < lists.size(); ++i) layer.addDataSet(std::move(lists[i]), colorOf(i), nameOf(i));
  return layer;
}

// Puts a layer just in front of or just behind another one, or at the very front or back when
// other is null.
void XYChart::moveLayer(Layer& layer, const Layer* other, bool toFront) {
  require(!other || other->chart_ == this, "Layer belongs to another chart");
  // The layer is left out of the list below, so searching for it there would run off the end.
  if (other == &layer) return;
  std::vector<Layer*> order;
  for (Layer& each : layers()) {
    if (&each != &layer) order.push_back(&each);
  }
  std::sort(order.begin(), order.end(), [](const Layer* a, const Layer* b) { return a->z < b->z; });
  auto at = toFront ? order.end() : order.begin();
  if (other) at = std::find(order.begin(), order.end(), other) + (toFront ? 1 : 0);
  order.insert(at, &layer);
  // All depths are dealt out afresh, two apart as in adopt. With A, B, C at 2, 4, 6 above the
  // grid, moving A in front of B gives B, A, C, and A now stands at 4.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->z = depth::gridLines + 2 * static_cast<int>(i + 1);
}

const std::vector<XYChart::Extent>& XYChart::extents() const {
  // What the layers need from the axes is summed up in one record for each layer and held in
  // extents_. Both shows and scaleAxes read it there instead of going through the data themselves.
  return extents_.get([&] {
    std::vector<Extent> extents;
    for (const Layer& layer : layers())
      extents.push_back({layer.xReach(), layer.yRanges(), layer.hasXData(), layer.hasTimes(), layer.startsAtZero(),
                         layer.isPercentage()});
    return extents;
  });
}

// The second axes appear when something uses them.
bool XYChart::shows(const Axis& axis) const {
  if (&axis == &x_ || &axis == &y_) return true;
  // The second y axis appears as soon as one layer has a range on it, even if nobody set it up.
  // Any other axis beyond the first two needs labels or settings of its own.
  if (&axis == &y2_ && std::ranges::any_of(extents(), [&](const Extent& extent) {
        return std::ranges::any_of(extent.yRanges, [&](const auto& entry) { return entry.first == &y2_; });
      }))
    return true;
  return axis.hasLabels() || axis.isConfigured();
}

const Axis& XYChart::yAxisOf(const Layer& layer) const {
  // An axis named outright wins over the flag for the second y axis.
  if (layer.yAxis()) return *layer.yAxis();
  return layer.usesYAxis2() ? y2_ : y_;
}

void XYChart::scaleAxes(const Rect& area) const {
  // Ranges start empty and grow by each layer's reach, kept apart for each y axis. Added axes are
  // entered in the map on first use, so one that is missing there has no data of its own.
  Range xData, yData, y2Data;
  std::map<const Axis*, Range> addedData;
  std::set<const Axis*> zeroAxes, percentAxes;
  bool hasXData = false, hasTimes = false;
  for (const Extent& extent : extents()) {
    xData.include(extent.xRange);
    hasXData |= extent.hasXData;
    hasTimes |= extent.hasTimes;
    for (const auto& [axis, range] : extent.yRanges) {
      if (axis == &y_)
        yData.include(range);
      else if (axis == &y2_)
        y2Data.include(range);
      else
        addedData[axis].include(range);
      // Bars rise from zero on their own axis, not on the others.
      if (extent.startsAtZero) zeroAxes.insert(axis);
      if (extent.isPercentage) percentAxes.insert(axis);
    }
  }
  const auto startsAtZero = [&](const Axis& axis) { return zeroAxes.count(&axis) > 0; };
  // Only percentages: the axis ends at 100, or at -100.
  const auto bound = [&](const Axis& axis) {
    // One ordinary layer on the axis is enough to lift the bound, as its values may go beyond 100.
    // An axis that carries nothing but percentage layers gets -100 to 100.
    return percentAxes.count(&axis) > 0 &&
                   !std::ranges::any_of(extents(),
                                        [&](const Extent& extent) {
                                          return !extent.isPercentage &&
                                                 std::ranges::any_of(extent.yRanges, [&](const auto& entry) {
                                                   return entry.first == &axis;
                                                 });
                                        })
               ? std::optional(Range{-100, 100})
               : std::nullopt;
  };
  // X values that are all chart times of the years 1900 to 2199 are dates, however they came.
  if (hasTimes || (hasXData && holdsDates(xData))) x_.preferDates();
  x_.setItemRun(trim_), x2_.setItemRun(trim_);
  // These are axis lengths in pixels. In an area 400 wide and 300 high, x has 400 to run along and
  // y 300; swapped, it is the other way round.
  const double across = swapped_ ? area.height() : area.width(), upright = swapped_ ? area.width() : area.height();
  x_.scale(xData, across, !hasXData, false);
  // Symmetric about zero, where the client asks for it: bits 1 and 2 for x, 4 and 8 for y, 16 and 32 for both.
  const auto symmetric = [](Range range, bool always) {
    // A range from -3 to 8 becomes -8 to 8. One from 2 to 8 has no zero inside and stays as it is
    // unless always is set; then it becomes -8 to 8 too. Empty ranges pass through unchanged.
    const double reach = std::max(std::abs(range.low), std::abs(range.high));
    return range.isEmpty() || !(always || (range.low < 0 && range.high > 0)) ? range : Range{-reach, reach};
  };
  if (symmetryMode_ & (1 | 2 | 16 | 32)) xData = symmetric(xData, symmetryMode_ & (1 | 16));
  // Bits 4 and 16 force symmetry on the y data, while 8 and 32 apply it when the data lies on both
  // sides of zero.
  if (symmetryMode_ & (4 | 8 | 16 | 32)) yData = symmetric(yData, symmetryMode_ & (4 | 16));
  y_.scale(yData, upright, false, startsAtZero(y_), bound(y_));
  x2_.scale(xData, across, !hasXData, false);
  // Without data of its own the second y axis repeats the first: same range, same start at zero
  // and same percentage bound. Taking the range alone could leave the two axes with different
  // scales.
  y2_.scale(y2Data.isEmpty() ? yData : y2Data, upright, false, startsAtZero(y2Data.isEmpty() ? y_ : y2_),
            bound(y2Data.isEmpty() ? y_ : y2_));
  for (auto& [axis, offset] : addedAxes_) {
    const auto found = addedData.find(&axis);
    // Added axes fall back on the first y axis in the same way. Their length depends on the side
    // they stand on, as they may be horizontal or vertical.
    axis.scale(found == addedData.end() ? yData : found->second, axis.isHorizontal() ? across : upright, false,
               startsAtZero(found == addedData.end() ? y_ : axis), bound(found == addedData.end() ? y_ : axis));
  }
}

void XYChart::layOutContent() const {
  // Swapped, the x axis stands where the y axis would, and the other way round.
  const Alignment xSide = xOnTop_ ? Alignment::Top : Alignment::Bottom,
                  ySide = yOnRight_ ? Alignment::Right : Alignment::Left;
  // Sides are settled before any measuring, because the room needed is added up side by side. The
  // second axes take whatever side is opposite the first.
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
    // The first pass measures the axes as if they had the whole outer area. The second measures
    // them again in the smaller area that this left, where ticks and labels may differ.
    for (int pass = 0; pass < 2; ++pass) {
      scaleAxes(area);
      const auto reach = [](const Axis& axis) { return std::ceil(axis.thickness()); };
      Margins room;
      for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) {
        // A hidden axis takes no room. Axes on one side overlap in the room they ask for, so the
        // thickest decides: 30 and 45 on the left make 45, not 75.
        if (!shows(*axis)) continue;
        const double thickness = reach(*axis);
        if (axis->side() == Alignment::Bottom) room.bottom = std::max(room.bottom, thickness);
        if (axis->side() == Alignment::Top) room.top = std::max(room.top, thickness);
        if (axis->side() == Alignment::Left) room.left = std::max(room.left, thickness);
        if (axis->side() == Alignment::Right) room.right = std::max(room.right, thickness);
      }
      for (const auto& [axis, offset] : addedAxes_) {
        // An added axis stands offset pixels further out, so it needs that much more than its
        // thickness.
        const double thickness = reach(axis) + offset;
        if (axis.side() == Alignment::Bottom) room.bottom = std::max(room.bottom, thickness);
        if (axis.side() == Alignment::Top) room.top = std::max(room.top, thickness);
        if (axis.side() == Alignment::Left) room.left = std::max(room.left, thickness);
        if (axis.side() == Alignment::Right) room.right = std::max(room.right, thickness);
      }
      // The colour axes stand beyond the other axes at the right, so their room comes on top of
      // the widest one. The margins are made anew in each pass, so nothing is counted twice.
      room.right += colorAxesRoom(area);
      // Half a label beyond each end of an axis.
      room.right = std::max(room.right, 8.0), room.top = std::max(room.top, 6.0);
      area = outer.shrunk(room);
      if (pack_) {
        // The least size is reached by pushing out the right and bottom edges, so the area can
        // grow beyond the outer edges that were asked for.
        area.right = std::max(area.right, area.left + (*pack_)[4]);
        area.bottom = std::max(area.bottom, area.top + (*pack_)[5]);
      }
      // If the axes would use up all the room, the area goes back to the whole outer rectangle, at
      // least one pixel each way, so that later steps do not work on an empty one.
      if (area.isEmpty())
        area = Rect::at(outer.topLeft(), {std::max(outer.width(), 1.0), std::max(outer.height(), 1.0)});
    }
  }
  area = wholePixels(area);
  plotArea_.place = area;
  // The axes are scaled once more, since rounding to whole pixels or the last fitting pass may
  // have changed their length.
  scaleAxes(area);
  std::vector<std::pair<Axis*, double>> placed = {{&x_, 0}, {&x2_, 0}, {&y_, 0}, {&y2_, 0}};
  for (auto& [axis, offset] : addedAxes_) placed.emplace_back(&axis, offset);
  for (auto [axis, offset] : placed) {
    const bool isX = axis == &x_ || axis == &x2_;
    // A positive offset points away from the plot area, which means smaller coordinates at the
    // left and top and larger ones at the right and bottom.
    const double out = axis->side() == Alignment::Left || axis->side() == Alignment::Top ? -offset : offset;
    switch (axis->side()) {
      case Alignment::Bottom: axis->place(area.left + 1, area.right, area.bottom - 1 + out); break;
      case Alignment::Top: axis->place(area.left + 1, area.right, area.top + out); break;
      // A swapped x axis lists its categories from the top down.
      case Alignment::Left:
        // Left and right sides differ by what the axis shows. For rows 20 to 320, y starts at 319
        // and ends at 20, so values grow upwards, while x starts at 20.
        axis->place(isX ? area.top : area.bottom - 1, isX ? area.bottom - 1 : area.top, area.left + out);
        break;
      default: axis->place(isX ? area.top : area.bottom - 1, isX ? area.bottom - 1 : area.top, area.right - 1 + out);
    }
  }
  // An axis at the origin passes through zero of the other one, within the plot area.
  const auto atZero = [&](Axis& axis, const Axis& other, Range within) {
    // Start and end stay, and just the position changes. If zero lies outside the other axis's
    // range, the clamp holds the axis at the nearer edge of the plot area.
    axis.place(axis.start(), axis.end(), std::clamp(std::floor(other.pixelOf(0)), within.low, within.high));
  };
  const Range rows{area.top, area.bottom - 1}, columns{area.left, area.right - 1};
  if (originMode_ & 1) atZero(x_, y_, swapped_ ? columns : rows);
  if (originMode_ & 2) atZero(y_, x_, swapped_ ? rows : columns);
  const Rect picture{0, 0, size().width, size().height};
  // The axes settle when their places are final, after the move to the origin. The colour axes and
  // marks follow, as they are set beside or along these axes.
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) axis->frame = area, axis->picture = picture, axis->settle();
  for (const auto& [axis, offset] : addedAxes_) axis.frame = area, axis.picture = picture, axis.settle();
  placeColorAxes(area);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) axis->placeMarks(area);
  for (const auto& [axis, offset] : addedAxes_) axis.placeMarks(area);
}

// Colour axes without a place of their own stand in a row at the right of the plot area, beyond its axes.
double XYChart::colorAxesRoom(const Rect& area) const {
  double room = 0;
  for (const Layer& layer : layers()) {
    ColorAxis* axis = layer.colorAxis();
    if (!axis || axis->hasPlace() || !axis->isShown()) continue;
    // Laid out at 0 just to learn the width. The real place comes from placeColorAxes, once the
    // plot area is final.
    axis->layOut(area, 0);
    room += colorAxisGap + std::ceil(axis->box().width());
  }
  return room;
}

void XYChart::placeColorAxes(const Rect& area) const {
  // Starts at the plot area's right edge and moves out past the widest axis on that side. An added
  // axis counts with its offset as well.
  double left = area.right;
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) {
    if (shows(*axis) && axis->side() == Alignment::Right)
      left = std::max(left, area.right + std::ceil(axis->thickness()));
  }
  for (const auto& [axis, offset] : addedAxes_) {
    if (axis.side() == Alignment::Right) left = std::max(left, area.right + std::ceil(axis.thickness()) + offset);
  }
  for (const Layer& layer : layers()) {
    ColorAxis* axis = layer.colorAxis();
    if (!axis) continue;
    if (axis->hasPlace()) {
      axis->layOut(area, 0);
      continue;
    }
    axis->layOut(area, left + colorAxisGap);
    // The next colour axis starts from the right edge of this one, which makes the row.
    left = axis->box().right;
  }
}

void XYChart::paintContent(DepthStack& stack) const {
  const Rect& area = plotArea_.place;
  // across is the axis that runs horizontally, whatever it shows, so the background needs no
  // knowledge of swapping.
  const Axis &across = swapped_ ? y_ : x_, &upright = swapped_ ? x_ : y_;
  plotArea_.paintBackground(Painter(stack, depth::plotArea, theme_), across, upright);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) axis->paintZones(Painter(stack, depth::plotArea, theme_), area);
  // The grid lies behind the layers, unless it was moved just behind one of them or in front of all.
  int gridZ = depth::gridLines;
  if (plotArea_.movesGrid) {
    // With three layers at 2, 4 and 6 above the grid lines, a grid in front of all stands at 7.
    // One moved behind the second layer stands at 3.
    gridZ = depth::gridLines + 2 * static_cast<int>(layers_.size()) + 1;
    for (const Layer& layer : layers()) {
      if (&layer == plotArea_.gridBefore) gridZ = layer.z - 1;
    }
  }
  plotArea_.paintGrid(Painter(stack, gridZ, theme_), plotArea_.gridX ? *plotArea_.gridX : x_,
                      plotArea_.gridY ? *plotArea_.gridY : y_);
  for (const Layer& layer : layers()) {
    // Each layer is painted at its own depth, so the order of this loop does not decide which one
    // lies in front.
    alongLayer(layer, [&](const Axis& y, const Rect& clip) { layer.paint(stack, layer.z, x_, y, clip, theme_); });
  }
  const Painter front(stack, depth::gridLines + 0x1000, theme_);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) axis->paintMarks(front, area);
  for (const auto& [axis, offset] : addedAxes_) {
    axis.paintMarks(front, area);
    axis.paint(front, area);
  }
  plotArea_.paintEdge(front);
  for (const Axis* axis : {&x_, &y_, &x2_, &y2_}) {
    if (shows(*axis)) axis->paint(front, area);
  }
  for (const Layer& layer : layers()) {
    if (const ColorAxis* axis = layer.colorAxis()) axis->paintAxis(front);
  }
}

std::vector<LegendEntry> XYChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  std::vector<const Layer*> order;
  for (const Layer& layer : layers()) order.push_back(&layer);
  // Legend order is separate from depth, so moving a layer forward leaves its entries where they
  // were. Layers with the same place keep the order of adding.
  std::stable_sort(order.begin(), order.end(),
                   [](const Layer* a, const Layer* b) { return a->legendPlace < b->legendPlace; });
  for (const Layer* layer : order) {
    for (LegendEntry& entry : layer->legendEntries(theme_.palette)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<HotSpot> XYChart::hotSpotsOf(const Layer& layer) const {
  std::vector<HotSpot> spots;
  // Each spot is copied, as the visitor gets a reference that it should not hold on to.
  eachHotSpotOf(layer, [&](const HotSpot& spot) { spots.push_back(spot); });
  return spots;
}

void XYChart::eachHotSpotOf(const Layer& layer, const SpotVisitor& visit) const {
  // Uses the same alongLayer as painting, so the spots of a layer with its own area match what was
  // drawn there.
  layOut();
  alongLayer(layer, [&](const Axis& y, const Rect&) { layer.eachHotSpot(x_, y, visit); });
}

// The layers' spots are made as the map is written, rather than gathered first: a map of millions of points then
// holds one spot at a time besides the text.
void XYChart::forEachHotSpot(const SpotVisitor& visit) const {
  Chart::forEachHotSpot(visit);
  for (const Layer& layer : layers()) {
    eachHotSpotOf(layer, [&](const HotSpot& laid) {
      // The visited spot is const, so the layer's own link settings are applied to a copy before
      // it is passed on. The chart's own spots come before those of the layers.
      HotSpot spot = laid;
      layer.applyOwnImageMap(spot);
      visit(spot);
    });
  }
}

Json XYChart::metrics() const {
  Json metrics = Chart::metrics();
  const Rect& area = plotArea_.place;
  // Written as left, top, width and height, not as four edges.
  metrics.set("plotArea", Json::array().append(area.left).append(area.top).append(area.width()).append(area.height()));
  Json axes = Json::object();
  const std::pair<const char*, const Axis*> named[] = {{"x", &x_}, {"y", &y_}, {"x2", &x2_}, {"y2", &y2_}};
  // All four built-in axes are listed, shown or not; added axes are left out.
  for (const auto& [name, axis] : named) {
    axes.set(name, Json::object().set("min", axis->getMinValue()).set("max", axis->getMaxValue()));
  }
  return metrics.set("axes", axes);
}

}  // namespace vizire
