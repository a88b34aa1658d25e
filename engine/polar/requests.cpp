// The requests of polar charts, their axes and layers. The radial axis answers the requests of an XY chart's axis.
#include "core/request_table.h"
#include "polar/polar_chart.h"

namespace vizire {

// Fills the request table for polar charts. For each class, `table.of` gives the part of the table
// under its name, and each entry ties a member to a text with the request's name and its arguments
// in order. The member is a template argument, so one that is renamed or removed stops the build
// here. Parameter names are no part of a C++ signature, so the compiler cannot compare them with
// the text: a change of them is carried over by hand.
void addPolarRequests(RequestTable& table) {
  auto chart = table.of("PolarChart");
  // Requests that make a chart or ask for a value are entered as actions, such as this one and
  // `getXCoor`. Those that set something, add a part or reach one are entered as setters.
  chart.action<PolarChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  chart.setter<&PolarChart::setPlotArea>("setPlotArea(x, y, r, bgColor, edgeColor, edgeWidth)");
  chart.setter<&PolarChart::setGridColor>("setGridColor(rGridColor, rGridWidth, aGridColor, aGridWidth)");
  chart.setter<&PolarChart::setGridStyle>("setGridStyle(polygonGrid, gridOnTop)");
  chart.setter<&PolarChart::setStartAngle>("setStartAngle(startAngle, clockWise)");
  chart.setter<&PolarChart::angularAxis>("angularAxis()");
  chart.setter<&PolarChart::radialAxis>("radialAxis()");
  chart.action<&PolarChart::getXCoor>("getXCoor(r, a)");
  chart.action<&PolarChart::getYCoor>("getYCoor(r, a)");
  chart.setter<&PolarChart::addAreaLayer>("addAreaLayer(data, color, name)");
  chart.setter<&PolarChart::addLineLayer>("addLineLayer(data, color, name)");
  chart.setter<&PolarChart::addSplineLineLayer>("addSplineLineLayer(data, color, name)");
  chart.setter<&PolarChart::addSplineAreaLayer>("addSplineAreaLayer(data, color, name)");
  chart.setter<&PolarChart::setPlotAreaBg>("setPlotAreaBg(bgColor1, bgColor2, altRings)");
  chart.setter<&PolarChart::addVectorLayer>(
      "addVectorLayer(rData, aData, lengths, directions, lengthScale, color, name)");

  auto axis = table.of("AngularAxis");
  axis.setter<&AngularAxis::setLabelStyle>("setLabelStyle(font, fontSize, fontcolor, fontAngle)");
  axis.setter<&AngularAxis::setLabelGap>("setLabelGap(d)");
  axis.setter<&AngularAxis::setLabels>("setLabels(labels)");
  axis.setter<&AngularAxis::setLabels2>("setLabels2(labels, formatString)");
  axis.setter<&AngularAxis::addLabel>("addLabel(pos, label)");
  axis.setter<&AngularAxis::setLinearScale>("setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc)");
  axis.setter<&AngularAxis::setLinearScale2>("setLinearScale2(lowerLimit, upperLimit, labels)");
  axis.action<&AngularAxis::getCoor>("getCoor(v)");
  axis.action<&AngularAxis::getTicks>("getTicks()");
  axis.action<&AngularAxis::getLabel>("getLabel(i)");
  axis.setter<&AngularAxis::addZone>("addZone(startValue, endValue, startRadius, endRadius, fillColor, edgeColor)");
  axis.setter<&AngularAxis::addZone2>("addZone2(startValue, endValue, fillColor, edgeColor)");
  axis.action<&AngularAxis::getAxisImageMap>(
      "getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY)");
  axis.action<&AngularAxis::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");

  // These are the members that PolarLayer itself declares. What a kind of layer adds to them
  // stands further down, under the name of its own class.
  auto layer = table.of("PolarLayer");
  layer.setter<&PolarLayer::setData>("setData(data, color, name)");
  layer.setter<&PolarLayer::setAngles>("setAngles(angles)");
  layer.setter<&PolarLayer::setBorderColor>("setBorderColor(edgeColor)");
  layer.setter<&PolarLayer::setLineWidth>("setLineWidth(w)");
  layer.setter<&PolarLayer::setDataSymbol>("setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth)");
  layer.setter<&PolarLayer::setDataSymbol2>("setDataSymbol2(image)");
  layer.setter<&PolarLayer::setDataSymbol3>("setDataSymbol3(image)");
  layer.setter<&PolarLayer::setSymbolScale>("setSymbolScale(zData, scaleType)");
  layer.setter<&PolarLayer::setImageMapWidth>("setImageMapWidth(width)");
  // The two image map requests are const members that return text, hence actions among the
  // setters.
  layer.action<&PolarLayer::getImageCoor>("getImageCoor(dataItem, offsetX, offsetY)");
  layer.action<&PolarLayer::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");
  layer.setter<&PolarLayer::setDataLabelFormat>("setDataLabelFormat(formatString)");
  // This one and `addCustomDataLabel` return the text box that they set up, and are entered as
  // setters all the same.
  layer.setter<&PolarLayer::setDataLabelStyle>("setDataLabelStyle(font, fontSize, fontcolor, fontAngle)");
  layer.setter<&PolarLayer::addCustomDataLabel>("addCustomDataLabel(i, label, font, fontSize, fontcolor, fontAngle)");
  // The last parameter is `edge` in the C++ declaration; the text uses the same name for it as
  // `setDataSymbol` does.
  layer.setter<&PolarLayer::setDataSymbol4>("setDataSymbol4(polygon, size, fillColor, edgeColor)");
  layer.setter<&PolarLayer::setHTMLImageMap>("setHTMLImageMap(url, queryFormat, extraAttr)");
  layer.setter<&PolarLayer::setSymbolOffset>("setSymbolOffset(offsetX, offsetY)");

  auto line = table.of("PolarLineLayer");
  line.setter<&PolarLineLayer::setCloseLoop>("setCloseLoop(b)");
  line.setter<&PolarLineLayer::setGapColor>("setGapColor(LineColor, lineWidth)");
  // The spline line and the spline area have no spline class in common, so each declares its own
  // `setTension` and needs its own entry. Both write the one `tension_` of PolarLayer.
  table.of("PolarSplineLineLayer").setter<&PolarSplineLineLayer::setTension>("setTension(tension)");
  table.of("PolarSplineAreaLayer").setter<&PolarSplineAreaLayer::setTension>("setTension(tension)");

  auto vector = table.of("PolarVectorLayer");
  vector.setter<&PolarVectorLayer::setVector>("setVector(lengths, directions, lengthScale)");
  vector.setter<&PolarVectorLayer::setArrowHead2>("setArrowHead2(polygon)");
  vector.setter<&PolarVectorLayer::setArrowHead>("setArrowHead(width, height)");
  vector.setter<&PolarVectorLayer::setArrowStem>("setArrowStem(polygon)");
  vector.setter<&PolarVectorLayer::setArrowAlignment>("setArrowAlignment(alignment)");
  // Height comes first here, while `setArrowHead` takes the width first. Both arguments are
  // lengths, so a swapped pair would compile unnoticed.
  vector.setter<&PolarVectorLayer::setIconSize>("setIconSize(height, width)");
  vector.setter<&PolarVectorLayer::setVectorMargin>("setVectorMargin(startMargin, endMargin)");
}

}  // namespace vizire
