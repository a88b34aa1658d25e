// The requests of the layers that colour by a colour axis, and the chart's factories of them.
#include "core/request_table.h"
#include "xylayers/contour_layer.h"
#include "xylayers/heat_map.h"

namespace vizire {
namespace {

// Creates heat map and contour layers on an XY chart, and enters those factories and the layers'
// settings in the request table. Each factory only passes its data to chart.addLayerOf and returns
// the layer; none takes a palette colour, as these layers colour by value. Heat map values stay an
// Argument, since the layer can also read them as colours, while contour values are a plain
// Series.
Layer& addDiscreteHeatMapLayer(XYChart& chart, Argument zData, int xCount) {
  return chart.addLayerOf<HeatMapLayer>(zData, xCount);
}

// For 3 columns and 2 rows, xGrid and yGrid hold 4 and 3 edges, or 3 and 2 middles.
Layer& addDiscreteHeatMapLayer2(XYChart& chart, Series xGrid, Series yGrid, Argument zData) {
  return chart.addLayerOf<HeatMapLayer>(std::move(xGrid), std::move(yGrid), zData);
}

Layer& addContourLayer(XYChart& chart, Series xData, Series yData, Series zData) {
  return chart.addLayerOf<ContourLayer>(std::move(xData), std::move(yData), std::move(zData));
}

}  // namespace

void addColourLayerRequests(RequestTable& table) {
  auto chart = table.of("XYChart");
  chart.setter<addDiscreteHeatMapLayer>("addDiscreteHeatMapLayer(zData, xCount)");
  chart.setter<addDiscreteHeatMapLayer2>("addDiscreteHeatMapLayer2(xGrid, yGrid, zData)");
  chart.setter<addContourLayer>("addContourLayer(xData, yData, zData)");

  // The class HeatMapLayer is known to clients as DiscreteHeatMapLayer.
  auto heatMap = table.of("DiscreteHeatMapLayer");
  // Besides the cells' colours this switches the colour axis: true hides it, false shows it again.
  heatMap.setter<&HeatMapLayer::setDirectColoring>("setDirectColoring(b)");
  heatMap.setter<&HeatMapLayer::setCellGap>("setCellGap(gap)");
  heatMap.setter<&HeatMapLayer::setColorAxis>("setColorAxis(x, y, alignment, length, orientation)");
  // Bound to getColorAxis, which returns a reference, and not to the member colorAxis, which
  // returns a pointer for the chart's own use.
  heatMap.setter<&HeatMapLayer::getColorAxis>("colorAxis()");

  auto contour = table.of("ContourLayer");
  contour.setter<&ContourLayer::setZData>("setZData(zData)");
  contour.setter<&ContourLayer::setSmoothInterpolation>("setSmoothInterpolation(b)");
  contour.setter<&ContourLayer::setContourColor>("setContourColor(contourColor, minorContourColor)");
  contour.setter<&ContourLayer::setContourWidth>("setContourWidth(contourWidth, minorContourWidth)");
  contour.setter<&ContourLayer::setColorAxis>("setColorAxis(x, y, alignment, length, orientation)");
  contour.setter<&ContourLayer::getColorAxis>("colorAxis()");
  contour.setter<&ContourLayer::setZBounds>("setZBounds(minZ, maxZ)");
  contour.setter<&ContourLayer::setExactContour>("setExactContour(contour, markContour)");
  contour.setter<&ContourLayer::setContourLabelFormat>("setContourLabelFormat(formatString)");
  contour.setter<&ContourLayer::setContourLabelStyle>("setContourLabelStyle(font, fontSize, fontcolor)");
  contour.setter<&ContourLayer::addCustomContour>(
      "addCustomContour(z, contourColor, contourWidth, contourLabel, font, fontSize, fontcolor)");
  contour.setter<&ContourLayer::setContourLabelSpacing>("setContourLabelSpacing(labelSpacing, minContourLen)");
  // These last three ask the layer for values rather than change its settings, and are entered as
  // actions.
  contour.action<&ContourLayer::getZAtValue>("getZAtValue(x, y)");
  contour.action<&ContourLayer::getZAtPixel>("getZAtPixel(pixelX, pixelY)");
  contour.action<&ContourLayer::getCrossSection>("getCrossSection(x0, y0, x1, y1)");
}

}  // namespace vizire
