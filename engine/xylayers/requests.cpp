// The requests of the layers that draw more than one value a point, and the XY chart's factories of them.
#include "core/request_table.h"
#include "xy/xy_chart.h"
#include "xylayers/price_layers.h"

namespace vizire {
namespace {

Layer& addCandleStickLayer(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData,
                           Color riseColor, Color fallColor, Color edgeColor) {
  return chart.addLayerOf<CandleStickLayer>(std::move(highData), std::move(lowData), std::move(openData),
                                            std::move(closeData), riseColor, fallColor, edgeColor);
}

Layer& addHLOCLayer(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData,
                    OrAuto<Color> color) {
  const Color own = color ? *color : chart.nextDataColor();
  return chart.addLayerOf<HLOCLayer>(std::move(highData), std::move(lowData), std::move(openData), std::move(closeData),
                                     own);
}

Layer& addHLOCLayer2(XYChart& chart) { return chart.addLayerOf<HLOCLayer>(); }

// Coloured by close against open where the client leaves the method to the engine.
Layer& addHLOCLayer3(XYChart& chart, Series highData, Series lowData, Series openData, Series closeData, Color upColor,
                     Color downColor, OrAuto<HLOCLayer::Method> colorMode, std::optional<double> leadValue) {
  auto& layer = chart.addLayerOf<HLOCLayer>(std::move(highData), std::move(lowData), std::move(openData),
                                            std::move(closeData), upColor);
  layer.setColorMethod(colorMode.value_or(HLOCLayer::Method::OpenClose), upColor, downColor, leadValue);
  return layer;
}

void setMinImageMapSize(BoxLayer& layer, double s) { layer.setMinImageMapSize(s); }

void setRoundedCorners(BoxLayer& layer, std::optional<double> r1, std::optional<double> r2, std::optional<double> r3,
                       std::optional<double> r4) {
  layer.setRoundedCorners(r1, r2, r3, r4);
}

}  // namespace

void addXyLayerRequests(RequestTable& table) {
  auto chart = table.of("XYChart");
  chart.setter<addCandleStickLayer>(
      "addCandleStickLayer(highData, lowData, openData, closeData, riseColor, fallColor, edgeColor)");
  chart.setter<addHLOCLayer>("addHLOCLayer(highData, lowData, openData, closeData, color)");
  chart.setter<addHLOCLayer2>("addHLOCLayer2()");
  chart.setter<addHLOCLayer3>(
      "addHLOCLayer3(highData, lowData, openData, closeData, upColor, downColor, colorMode, leadValue)");

  auto box = table.of("BaseBoxLayer");
  box.setter<&BoxLayer::setDataGap>("setDataGap(gap)");
  box.setter<&BoxLayer::setDataWidth>("setDataWidth(width)");
  box.setter<setMinImageMapSize>("setMinImageMapSize(s)");
  box.setter<setRoundedCorners>("setRoundedCorners(r1, r2, r3, r4)");

  auto candles = table.of("CandleStickLayer");
  candles.setter<&CandleStickLayer::setColors>("setColors(upFillColor, upLineColor, downFillColor, downLineColor)");
  candles.setter<&CandleStickLayer::setExtraColors>(
      "setExtraColors(upDownFillColor, upDownLineColor, downDownFillColor, downDownLineColor, leadValue)");
  table.of("HLOCLayer")
      .setter<&HLOCLayer::setColorMethod>("setColorMethod(colorMethod, riseColor, fallColor, leadValue)");
}

}  // namespace vizire
