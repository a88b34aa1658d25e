// The requests of pyramid, cone and funnel charts and their layers.
#include "core/request_table.h"
#include "pyramid/pyramid_chart.h"

namespace vizire {

// Ties each request a chart or layer answers to the C++ function that carries it out, beside a
// text signature naming its parameters. Each signature lists as many parameters as its function
// takes, in the same order, though names may differ: labelTemplate stands where the function has
// format. A change to a function's parameters therefore needs the same change in its text here.
// The chart comes first, then the layers that its getLayer hands out.
void addPyramidRequests(RequestTable& table) {
  auto chart = table.of("PyramidChart");
  // A static function that makes the chart, so it is an action; the entries below are member
  // functions and need an existing object.
  chart.action<PyramidChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  chart.setter<&PyramidChart::setPyramidSize>("setPyramidSize(cx, cy, radius, height)");
  chart.setter<&PyramidChart::setConeSize>("setConeSize(cx, cy, radius, height)");
  // Radius and height are Length values as for the other two bodies, but the two tube sizes are
  // plain doubles.
  chart.setter<&PyramidChart::setFunnelSize>("setFunnelSize(cx, cy, radius, height, tubeRadius, tubeHeight)");
  chart.setter<&PyramidChart::setData>("setData(data, labels)");
  chart.setter<&PyramidChart::setCenterLabel>("setCenterLabel(labelTemplate, font, fontSize, fontcolor)");
  chart.setter<&PyramidChart::setRightLabel>("setRightLabel(labelTemplate, font, fontSize, fontcolor)");
  chart.setter<&PyramidChart::setLeftLabel>("setLeftLabel(labelTemplate, font, fontSize, fontcolor)");
  chart.setter<&PyramidChart::setPyramidSides>("setPyramidSides(noOfSides)");
  chart.setter<&PyramidChart::setViewAngle>("setViewAngle(elevation, rotation, twist)");
  chart.setter<&PyramidChart::setGradientShading>("setGradientShading(startBrightness, endBrightness)");
  chart.setter<&PyramidChart::setLighting>(
      "setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess)");
  chart.setter<&PyramidChart::setJoinLine>("setJoinLine(color, width)");
  chart.setter<&PyramidChart::setJoinLineGap>("setJoinLineGap(pyramidGap, pyramidMargin, textGap)");
  chart.setter<&PyramidChart::setLayerBorder>("setLayerBorder(color, width)");
  chart.setter<&PyramidChart::setLayerGap>("setLayerGap(layerGap)");
  // Listed as a setter although it returns a PyramidLayer reference, the object that the second
  // group of requests works on.
  chart.setter<&PyramidChart::getLayer>("getLayer(layerNo)");

  // No create here: a layer is constructed from its chart.
  auto layer = table.of("PyramidLayer");
  layer.setter<&PyramidLayer::setCenterLabel>("setCenterLabel(labelTemplate, font, fontSize, fontcolor)");
  layer.setter<&PyramidLayer::setRightLabel>("setRightLabel(labelTemplate, font, fontSize, fontcolor)");
  layer.setter<&PyramidLayer::setLeftLabel>("setLeftLabel(labelTemplate, font, fontSize, fontcolor)");
  layer.setter<&PyramidLayer::setColor>("setColor(color)");
  // This and the three entries below forward to the same LayerSettings functions as the chart's,
  // but on the layer's own settings, so a new parameter there must be added to both groups.
  layer.setter<&PyramidLayer::setJoinLine>("setJoinLine(color, width)");
  layer.setter<&PyramidLayer::setJoinLineGap>("setJoinLineGap(pyramidGap, pyramidMargin, textGap)");
  layer.setter<&PyramidLayer::setLayerBorder>("setLayerBorder(color, width)");
  layer.setter<&PyramidLayer::setLayerGap>("setLayerGap(layerGap)");
}

}  // namespace vizire
