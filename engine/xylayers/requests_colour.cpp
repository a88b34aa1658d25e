// The requests of the layers that colour by a colour axis, and the chart's factories of them.
#include "core/request_table.h"
#include "xylayers/heat_map.h"

namespace vizire {
namespace {

Layer& addDiscreteHeatMapLayer(XYChart& chart, Series zData, int xCount) {
  return chart.addSpecialLayer<HeatMapLayer>(std::move(zData), xCount);
}

Layer& addDiscreteHeatMapLayer2(XYChart& chart, Series xGrid, Series yGrid, Series zData) {
  return chart.addSpecialLayer<HeatMapLayer>(std::move(xGrid), std::move(yGrid), std::move(zData));
}

}  // namespace

void addColourLayerRequests(RequestTable& table) {
  auto chart = table.of("XYChart");
  chart.setter<addDiscreteHeatMapLayer>("addDiscreteHeatMapLayer(zData, xCount)");
  chart.setter<addDiscreteHeatMapLayer2>("addDiscreteHeatMapLayer2(xGrid, yGrid, zData)");

  auto heatMap = table.of("DiscreteHeatMapLayer");
  heatMap.setter<&HeatMapLayer::setDirectColoring>("setDirectColoring(b)");
  heatMap.setter<&HeatMapLayer::setCellGap>("setCellGap(gap)");
  heatMap.setter<&HeatMapLayer::setColorAxis>("setColorAxis(x, y, alignment, length, orientation)");
  heatMap.setter<&HeatMapLayer::getColorAxis>("colorAxis()");
}

}  // namespace vizire
