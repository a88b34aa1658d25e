// The requests of the layers that draw more than one value a point, and the XY chart's factories of them.
#include "core/limits.h"
#include "core/request_table.h"
#include "xy/xy_chart.h"
#include "xylayers/box_whisker_layer.h"
#include "xylayers/price_layers.h"
#include "xylayers/trend_layer.h"
#include "xylayers/vector_layer.h"

namespace vizire {
namespace {

// Makes the layers that draw several values a point on an XY chart, and enters those factories and
// the layers' own settings in the request table. A factory settles its colours, hands its series
// over to chart.addLayerOf, and returns the new layer by reference. A colour left to the engine
// comes from chart.nextDataColor(), so the order of requests decides which layer gets which
// palette colour. addXyLayerRequests ties each function or member to the text of its request; the
// factories are local to this file and are reached through that table.
Layer& addCandleStickLayer(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData,
                           Color riseColor, Color fallColor, Color edgeColor) {
  return chart.addLayerOf<CandleStickLayer>(std::move(highData), std::move(lowData), std::move(openData),
                                            std::move(closeData), riseColor, fallColor, edgeColor);
}

Layer& addHLOCLayer(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData,
                    OrAuto<Color> color) {
  // The palette is asked only when the client gives no colour, so a layer with its own colour
  // leaves the next data colour for a later layer.
  const Color own = color ? *color : chart.nextDataColor();
  return chart.addLayerOf<HLOCLayer>(std::move(highData), std::move(lowData), std::move(openData), std::move(closeData),
                                     own);
}

// The layer starts with no data sets; the client adds them as highs, lows, opens and closes, since
// painting finds each by its position.
Layer& addHLOCLayer2(XYChart& chart) { return chart.addLayerOf<HLOCLayer>(); }

// Coloured by close against open where the client leaves the method to the engine.
Layer& addHLOCLayer3(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData, Color upColor,
                     Color downColor, OrAuto<HLOCLayer::Method> colorMode, std::optional<double> leadValue) {
  // The series go in as high, low, open, close, the order of PriceLayer::Set; swapped opens and
  // closes would turn rising bars into falling ones.
  auto& layer = chart.addLayerOf<HLOCLayer>(std::move(highData), std::move(lowData), std::move(openData),
                                            std::move(closeData), upColor);
  // Only a method left out becomes OpenClose. A client that passes Default gets every bar in
  // upColor, and downColor then goes unused. With UpDown and no lead value, the first bar counts
  // as rising, having no close to compare with; with a lead of 10, a first close of 9 falls.
  layer.setColorMethod(colorMode.value_or(HLOCLayer::Method::OpenClose), upColor, downColor, leadValue);
  return layer;
}

// Edges in the whisker colour where the client leaves them to the engine.
Layer& addBoxWhiskerLayer(XYChart& chart, Series boxTop, Series boxBottom, Series maxData, Series minData,
                          Series midData, OrAuto<Color> fillColor, Color whiskerColor, std::optional<Color> edgeColor) {
  const Color fill = fillColor ? *fillColor : chart.nextDataColor();
  return chart.addLayerOf<BoxWhiskerLayer>(std::move(boxTop), std::move(boxBottom), std::move(maxData),
                                           std::move(minData), std::move(midData), fill, whiskerColor, edgeColor);
}

// Without colours, each box takes the next colour of the palette.
Layer& addBoxWhiskerLayer2(XYChart& chart, Series boxTop, Series boxBottom, Series maxData, Series minData,
                           Series midData, std::optional<Colors> fillColors, double whiskerBrightness,
                           std::optional<Texts> names) {
  // Every argument is checked before anything is added or a colour is taken.
  require(whiskerBrightness >= 0, "whiskerBrightness is negative");
  // A list of exactly limits::tableCells colours still passes. The check on the brightness above
  // also turns away NaN, as no comparison with NaN holds.
  require(!fillColors || fillColors->size() <= static_cast<std::size_t>(limits::tableCells),
          "fillColors has too many entries");
  // Moving the list out leaves fillColors engaged, so the test below still tells a list that was
  // given, even an empty one, from none at all.
  Colors colors = fillColors ? std::move(*fillColors) : Colors{};
  if (!fillColors) {
    // The longer of the two series sets the number of boxes to colour: 3 tops and 5 bottoms take 5
    // palette colours. The cap bounds the loop for very long series, as the check above does for a
    // client's list.
    const std::size_t count =
        std::min(std::max(boxTop.size(), boxBottom.size()), static_cast<std::size_t>(limits::tableCells));
    for (std::size_t i = 0; i < count; ++i) colors.push_back(chart.nextDataColor());
  }
  // The layer's own fill is the first box's colour. An empty list, or one that starts with the
  // automatic colour, takes a palette colour for it instead; with 5 colours already drawn from the
  // palette, the first of those is used again and no sixth is taken.
  auto& layer = chart.addLayerOf<BoxWhiskerLayer>(
      std::move(boxTop), std::move(boxBottom), std::move(maxData), std::move(minData), std::move(midData),
      !colors.empty() && colors.front() != colors::automatic ? colors.front() : chart.nextDataColor(), colors::line,
      std::nullopt);
  // The colours are moved only now, because the call above still reads the first of them.
  layer.setBoxColors(std::move(colors), std::move(names));
  layer.setWhiskerBrightness(whiskerBrightness);
  return layer;
}

// A box layer is a BoxWhiskerLayer built from tops and bottoms alone, so it also answers to that
// class's settings in C++.
Layer& addBoxLayer(XYChart& chart, Series boxTop, Series boxBottom, OrAuto<Color> color, std::string name) {
  const Color fill = color ? *color : chart.nextDataColor();
  return chart.addLayerOf<BoxWhiskerLayer>(std::move(boxTop), std::move(boxBottom), fill, std::move(name));
}

Layer& addTrendLayer(XYChart& chart, Series data, OrAuto<Color> color, std::string name, Depth depth) {
  const Color own = color ? *color : chart.nextDataColor();
  return chart.addLayerOf<TrendLayer>(std::move(data), own, std::move(name), depth);
}

// Dates given as dates make an automatic x axis a scale of dates.
Layer& addTrendLayer2(XYChart& chart, Argument xData, Series yData, OrAuto<Color> color, std::string name,
                      Depth depth) {
  (void)xData.series();  // wrong x values add no layer
  // The x values go in afterwards through setXData, as the Argument itself rather than its series,
  // so that dates can still be told from plain numbers.
  Layer& layer = addTrendLayer(chart, std::move(yData), color, std::move(name), depth);
  layer.setXData(xData);
  return layer;
}

// A request for the line takes no index, so it is fixed here at the first one.
DataLine& getTrendLine(TrendLayer& layer) { return layer.getLine(0); }
void setTrendMapWidth(TrendLayer& layer, double width) { layer.setImageMapWidth(width); }

Layer& addVectorLayer(XYChart& chart, Argument xData, Series yData, Series lengths, Series directions,
                      VectorLayer::Scale lengthScale, OrAuto<Color> color, std::string name) {
  (void)xData.series();  // wrong x values add no layer
  // The x values are checked before this, so a request that fails on them uses up no palette
  // colour either.
  const Color own = color ? *color : chart.nextDataColor();
  auto& layer = chart.addLayerOf<VectorLayer>(std::move(yData), std::move(lengths), std::move(directions), lengthScale,
                                              own, std::move(name));
  layer.setXData(xData);
  return layer;
}

void setMinImageMapSize(BoxLayer& layer, double s) { layer.setMinImageMapSize(s); }

void setRoundedCorners(BoxLayer& layer, std::optional<double> r1, std::optional<double> r2, std::optional<double> r3,
                       std::optional<double> r4) {
  layer.setRoundedCorners(r1, r2, r3, r4);
}

}  // namespace

// The text beside each entry names the request and its arguments, in the order of the function's
// parameters after the object it works on. A change to a parameter list has to be made in both
// places. Free functions with the object as first parameter and member functions are entered
// alike.
void addXyLayerRequests(RequestTable& table) {
  auto chart = table.of("XYChart");
  chart.setter<addCandleStickLayer>(
      "addCandleStickLayer(highData, lowData, openData, closeData, riseColor, fallColor, edgeColor)");
  chart.setter<addHLOCLayer>("addHLOCLayer(highData, lowData, openData, closeData, color)");
  chart.setter<addHLOCLayer2>("addHLOCLayer2()");
  chart.setter<addHLOCLayer3>(
      "addHLOCLayer3(highData, lowData, openData, closeData, upColor, downColor, colorMode, leadValue)");
  chart.setter<addBoxWhiskerLayer>(
      "addBoxWhiskerLayer(boxTop, boxBottom, maxData, minData, midData, fillColor, whiskerColor, edgeColor)");
  chart.setter<addBoxWhiskerLayer2>(
      "addBoxWhiskerLayer2(boxTop, boxBottom, maxData, minData, midData, fillColors, whiskerBrightness, names)");
  chart.setter<addBoxLayer>("addBoxLayer(boxTop, boxBottom, color, name)");
  chart.setter<addTrendLayer>("addTrendLayer(data, color, name, depth)");
  chart.setter<addTrendLayer2>("addTrendLayer2(xData, yData, color, name, depth)");
  chart.setter<addVectorLayer>("addVectorLayer(xData, yData, lengths, directions, lengthScale, color, name)");

  // BoxLayer goes by the name BaseBoxLayer here. It is the base of the price layers too, so these
  // settings are members that candlesticks and HLOC bars share.
  auto box = table.of("BaseBoxLayer");
  box.setter<&BoxLayer::setDataGap>("setDataGap(gap)");
  box.setter<&BoxLayer::setDataWidth>("setDataWidth(width)");
  box.setter<setMinImageMapSize>("setMinImageMapSize(s)");
  box.setter<setRoundedCorners>("setRoundedCorners(r1, r2, r3, r4)");

  auto candles = table.of("CandleStickLayer");
  // This replaces the lines of rising and falling candles as well as their fills, so the edgeColor
  // given at creation no longer shows in either.
  candles.setter<&CandleStickLayer::setColors>("setColors(upFillColor, upLineColor, downFillColor, downLineColor)");
  // The extra colours apply to a candle that closes below the last close that is not a gap. After
  // closes of 10, gap and 9, the third candle takes them; one equal to the close before keeps its
  // plain colours.
  candles.setter<&CandleStickLayer::setExtraColors>(
      "setExtraColors(upDownFillColor, upDownLineColor, downDownFillColor, downDownLineColor, leadValue)");
  table.of("HLOCLayer")
      .setter<&HLOCLayer::setColorMethod>("setColorMethod(colorMethod, riseColor, fallColor, leadValue)");

  auto whiskers = table.of("BoxWhiskerLayer");
  whiskers.setter<&BoxWhiskerLayer::setBoxColors>("setBoxColors(colors, names)");
  whiskers.setter<&BoxWhiskerLayer::setBoxColor>("setBoxColor(item, boxColor)");
  whiskers.setter<&BoxWhiskerLayer::setWhiskerBrightness>("setWhiskerBrightness(whiskerBrightness)");

  auto trend = table.of("TrendLayer");
  trend.setter<&TrendLayer::addConfidenceBand>(
      "addConfidenceBand(confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, "
      "lowerEdgeColor, lowerLineWidth)");
  trend.setter<&TrendLayer::addPredictionBand>(
      "addPredictionBand(confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor, "
      "lowerEdgeColor, lowerLineWidth)");
  trend.action<&TrendLayer::getSlope>("getSlope()");
  trend.action<&TrendLayer::getIntercept>("getIntercept()");
  trend.action<&TrendLayer::getCorrelation>("getCorrelation()");
  trend.action<&TrendLayer::getStdError>("getStdError()");
  trend.action<&TrendLayer::getCoefficient>("getCoefficient(i)");
  trend.setter<setTrendMapWidth>("setImageMapWidth(width)");
  // This entry goes to the free function above, not to the member getLine, which needs an index.
  trend.action<getTrendLine>("getLine()");
  trend.setter<&TrendLayer::setRegressionType>("setRegressionType(regressionType)");

  auto vectors = table.of("VectorLayer");
  vectors.setter<&VectorLayer::setVector>("setVector(lengths, directions, lengthScale)");
  vectors.setter<&VectorLayer::setArrowHead>("setArrowHead(width, height)");
  vectors.setter<&VectorLayer::setArrowHead2>("setArrowHead2(polygon)");
  vectors.setter<&VectorLayer::setArrowStem>("setArrowStem(polygon)");
  vectors.setter<&VectorLayer::setArrowAlignment>("setArrowAlignment(alignment)");
  // The request is named setIconSize while the member is setVectorIconSize, and height comes
  // before width, the reverse of setArrowHead.
  vectors.setter<&VectorLayer::setVectorIconSize>("setIconSize(height, width)");
  vectors.setter<&VectorLayer::setVectorMargin>("setVectorMargin(startMargin, endMargin)");
}

}  // namespace vizire
