// The requests of XY charts, their axes, plot areas, layers and data sets.
#include "core/request_table.h"
#include "xy/bar_layer.h"
#include "xy/inter_line_layer.h"
#include "xy/line_layers.h"
#include "xy/xy_chart.h"

namespace vizire {
namespace {

// The mark as a line, for an inter-line layer.
Mark& getMarkLine(Mark& mark) { return mark; }

// An axis of another chart stays alive for as long as one follows it.
void keepFollowed(const Axis& axis, const Axis* other) {
  // A null other is what a request passes to stop following, or to follow nothing. There is then
  // no second chart to hold, and the dereferences below would have no target.
  if (!other) return;
  const Session& session = Session::current();
  // Either lookup may come back null, so both pointers are tested before use. Two axes under one
  // root need no hold either, because their root already keeps both of them. The hold is made when
  // an axis of chart A follows an axis of chart B: A's root then uses B's root.
  Root *mine = session.rootOf(axis), *theirs = session.rootOf(*other);
  if (mine && theirs && mine != theirs) mine->use(*theirs);
}

// Stands in for Axis::syncAxis in the request table, adding the hold on the followed chart. The
// axis makes its link first, so a call that throws there leaves no hold behind.
void syncAxis(Axis& axis, const Axis* other, double slope, double intercept) {
  axis.syncAxis(other, slope, intercept);
  keepFollowed(axis, other);
}

// The counterpart of syncAxis for following a scale, with the same order of steps: link first,
// hold second. A change to how followed charts are held belongs in keepFollowed, so that the two
// stay alike.
void syncScale(Axis& axis, const Axis* other, double slope, double intercept) {
  axis.syncScale(other, slope, intercept);
  keepFollowed(axis, other);
}

}  // namespace

// Fills the table one type at a time. table.of gives the handle for a type's name, and each call
// on that handle ties a function, fixed at compile time as a template argument, to a text with the
// request's name and its arguments. The arguments in the text stand in the order of the function's
// parameters, so a parameter that is added or moved in C++ has to be changed in the text too.
void addXyRequests(RequestTable& table) {
  auto chart = table.of("XYChart");
  // A static function rather than a member on an existing chart, as there is no chart yet to call
  // it on. It returns a unique_ptr, so ownership of the new chart passes to the caller.
  chart.action<XYChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  chart.setter<&XYChart::yAxis>("yAxis()");
  chart.setter<&XYChart::yAxis2>("yAxis2()");
  chart.setter<&XYChart::syncYAxis>("syncYAxis(slope, intercept)");
  chart.setter<&XYChart::setYAxisOnRight>("setYAxisOnRight(b)");
  chart.setter<&XYChart::xAxis>("xAxis()");
  chart.setter<&XYChart::xAxis2>("xAxis2()");
  chart.setter<&XYChart::setXAxisOnTop>("setXAxisOnTop(b)");
  chart.setter<&XYChart::swapXY>("swapXY(b)");
  // This request and packPlotArea undo each other: a fixed area clears the packing, and a packing
  // clears the fixed area, so the later of the two calls decides. The spelling hGridcolor belongs
  // to the request text and differs from the C++ parameter hGridColor.
  chart.setter<&XYChart::setPlotArea>(
      "setPlotArea(x, y, width, height, bgColor, altBgColor, edgeColor, hGridcolor, vGridColor)");
  chart.setter<&XYChart::setClipping>("setClipping(margin)");
  // The requests that take data are shortcuts. They make a layer with the usual way of combining
  // data sets, which is Side for bars, Overlay for lines and Stack for areas, and put one data set
  // in it. The forms ending in 2 leave the layer empty and let the client choose the method.
  chart.setter<&XYChart::addBarLayer>("addBarLayer(data, color, name, depth)");
  chart.setter<&XYChart::addBarLayer2>("addBarLayer2(dataCombineMethod, depth)");
  chart.setter<&XYChart::addLineLayer>("addLineLayer(data, color, name, depth)");
  chart.setter<&XYChart::addLineLayer2>("addLineLayer2(dataCombineMethod, depth)");
  chart.setter<&XYChart::addAreaLayer>("addAreaLayer(data, color, name, depth)");
  chart.setter<&XYChart::addAreaLayer2>("addAreaLayer2(dataCombineMethod, depth)");
  chart.setter<&XYChart::addScatterLayer>(
      "addScatterLayer(xData, yData, name, symbol, symbolSize, fillColor, edgeColor)");
  chart.setter<&XYChart::addSplineLayer>("addSplineLayer(data, color, name)");
  chart.setter<&XYChart::addStepLineLayer>("addStepLineLayer(data, color, name)");
  // Both lines are tried on a layer outside the chart first, so a request with an unsuitable line
  // adds no layer. A line may also be a mark, by way of the Mark request getLine.
  chart.setter<&XYChart::addInterLineLayer>("addInterLineLayer(line1, line2, color12, color21)");
  chart.setter<&XYChart::addAxis>("addAxis(align, offset)");
  chart.setter<&XYChart::setAxisAtOrigin>("setAxisAtOrigin(originMode, symmetryMode)");
  chart.action<&XYChart::getXCoor>("getXCoor(v)");
  chart.action<&XYChart::getYCoor>("getYCoor(v, yAxis)");
  // The colour returned stands for two colours split at a value, not at a pixel. The pixel is
  // worked out later from the laid-out axis, so the request can come before the scale or the plot
  // area is set.
  chart.action<&XYChart::xZoneColor>("xZoneColor(threshold, belowColor, aboveColor)");
  chart.action<&XYChart::yZoneColor>("yZoneColor(threshold, belowColor, aboveColor, yAxis)");
  chart.setter<&XYChart::getPlotArea>("getPlotArea()");
  chart.action<&XYChart::layoutAxes>("layoutAxes()");
  chart.setter<&XYChart::packPlotArea>("packPlotArea(leftX, topY, rightX, bottomY, minWidth, minHeight)");
  chart.action<&XYChart::getXValue>("getXValue(xCoor)");
  chart.action<&XYChart::getYValue>("getYValue(yCoor, yAxis)");
  // Counts layers in the order they were added, from 0, whereas getLayerByZ counts them from back
  // to front. The two agree until a layer is moved: with A, B and C added and A moved to the
  // front, getLayer(0) is still A but getLayerByZ(0) is B.
  chart.setter<&XYChart::getLayer>("getLayer(i)");
  chart.action<&XYChart::getLayerCount>("getLayerCount()");
  chart.setter<&XYChart::getLayerByZ>("getLayerByZ(i)");
  // Lays the chart out before it measures, because the distance is taken in pixels. A chart whose
  // layers have no x values gives a gap.
  chart.action<&XYChart::getNearestXValue>("getNearestXValue(xCoor)");
  chart.setter<&XYChart::setTrimData>("setTrimData(startPos, length)");
  // colorScale is one flat list of value and colour in turn, such as 0, red, 50, yellow, 100,
  // green. An odd number of elements, an empty list or a gap among them is refused.
  chart.setter<&XYChart::xScaleColor>("xScaleColor(colorScale)");
  chart.setter<&XYChart::yScaleColor>("yScaleColor(colorScale, yAxis)");
  // The shape of data decides the result: a list of lists gives one data set for each inner list,
  // while a flat list of numbers gives one separately coloured bar for each number.
  chart.setter<&XYChart::addBarLayer3>("addBarLayer3(data, colors, names, depth)");

  auto axis = table.of("Axis");
  axis.setter<&Axis::setLabelStyle>("setLabelStyle(font, fontSize, fontcolor, fontAngle)");
  axis.setter<&Axis::setLabelFormat>("setLabelFormat(formatString)");
  axis.setter<&Axis::setLabelGap>("setLabelGap(d)");
  axis.setter<&Axis::setFormatCondition>("setFormatCondition(condition, operand)");
  axis.setter<&Axis::setLength>("setLength(length)");
  axis.setter<&Axis::makeLabelTable>("makeLabelTable()");
  axis.setter<&Axis::getLabelTable>("getLabelTable()");
  axis.setter<&Axis::setPos>("setPos(x, y, align)");
  axis.setter<&Axis::setLabelAlignment>("setLabelAlignment(alignment, minLabelSpace)");
  axis.action<&Axis::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");
  axis.action<&Axis::getAxisImageMap>(
      "getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY)");
  axis.setter<&Axis::setTitle>("setTitle(text, font, fontSize, fontcolor)");
  axis.setter<&Axis::setTitlePos>("setTitlePos(alignment, titleGap)");
  axis.setter<&Axis::setColors>("setColors(axisColor, labelColor, titleColor, tickColor)");
  axis.setter<&Axis::setTickLength>("setTickLength(majorTickLen)");
  axis.setter<&Axis::setTickLength2>("setTickLength2(majorTickLen, minorTickLen)");
  axis.setter<&Axis::setTickWidth>("setTickWidth(majorTickWidth, minorTickWidth)");
  axis.setter<&Axis::setTickColor>("setTickColor(majorTickColor, minorTickColor)");
  axis.setter<&Axis::setWidth>("setWidth(width)");
  axis.setter<&Axis::setMargin>("setMargin(topMargin, bottomMargin)");
  axis.setter<&Axis::setIndent>("setIndent(indent)");
  axis.setter<&Axis::setAutoScale>("setAutoScale(topExtension, bottomExtension, zeroAffinity)");
  axis.setter<&Axis::setRounding>("setRounding(roundMin, roundMax)");
  axis.setter<&Axis::setTickDensity>("setTickDensity(majorTickSpacing, minorTickSpacing)");
  axis.setter<&Axis::setReverse>("setReverse(b)");
  axis.setter<&Axis::setLabels>("setLabels(labels)");
  axis.setter<&Axis::setLabels2>("setLabels2(labels, formatString)");
  // Forms with other arguments are separate members with a numbered name, so each request name has
  // a single argument list. The plain form takes limits and tick steps, the one ending in 2 takes
  // limits and labels, and the one ending in 3 takes a format alone. The log and date scales below
  // follow the same pattern.
  axis.setter<&Axis::setLinearScale>("setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc)");
  axis.setter<&Axis::setLinearScale2>("setLinearScale2(lowerLimit, upperLimit, labels)");
  axis.setter<&Axis::setLinearScale3>("setLinearScale3(formatString)");
  axis.setter<&Axis::setLogScale>("setLogScale(lowerLimit, upperLimit, majorTickInc, minorTickInc)");
  axis.setter<&Axis::setLogScale2>("setLogScale2(lowerLimit, upperLimit, labels)");
  axis.setter<&Axis::setLogScale3>("setLogScale3(formatString)");
  axis.setter<&Axis::setDateScale>("setDateScale(lowerLimit, upperLimit, majorTickInc, minorTickInc)");
  axis.setter<&Axis::setDateScale2>("setDateScale2(lowerLimit, upperLimit, labels)");
  axis.setter<&Axis::setDateScale3>("setDateScale3(formatString)");
  axis.setter<&Axis::addLabel>("addLabel(pos, label)");
  axis.setter<&Axis::addMark>("addMark(value, LineColor, text, font, fontSize)");
  axis.setter<&Axis::addZone>("addZone(startValue, endValue, color)");
  axis.setter<&Axis::setLabelStep>("setLabelStep(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset)");
  axis.setter<&Axis::setTickOffset>("setTickOffset(offset)");
  axis.setter<&Axis::setLabelOffset>("setLabelOffset(offset)");
  axis.setter<&Axis::setMinTickInc>("setMinTickInc(inc)");
  axis.setter<&Axis::setOffset>("setOffset(x, y)");
  // Bound to the free function above, not to the member of the same name. Binding &Axis::syncAxis
  // here would still compile and link the axes, but the chart that owns the followed axis would no
  // longer be kept alive.
  axis.setter<syncAxis>("syncAxis(Axis, slope, intercept)");
  axis.setter<syncScale>("syncScale(Axis, slope, intercept)");
  // The member is bound directly, so keepFollowed plays no part in this request.
  axis.setter<&Axis::copyAxis>("copyAxis(Axis)");
  axis.setter<&Axis::setMultiFormat>("setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst)");
  axis.setter<&Axis::setMultiFormat2>("setMultiFormat2(filterId, formatString, labelSpan, promoteFirst)");
  axis.action<&Axis::getThickness>("getThickness()");
  axis.action<&Axis::getX>("getX()");
  axis.action<&Axis::getY>("getY()");
  axis.action<&Axis::getAlignment>("getAlignment()");
  axis.action<&Axis::getFormattedLabel>("getFormattedLabel(v, formatString)");
  axis.action<&Axis::getCoor>("getCoor(v)");
  axis.action<&Axis::getLength>("getLength()");
  axis.action<&Axis::getMinValue>("getMinValue()");
  axis.action<&Axis::getMaxValue>("getMaxValue()");
  axis.action<&Axis::getTicks>("getTicks()");
  axis.action<&Axis::getLabel>("getLabel(i)");

  auto mark = table.of("Mark");
  mark.setter<&Mark::setValue>("setValue(value)");
  mark.setter<&Mark::setMarkColor>("setMarkColor(LineColor, textColor, tickColor)");
  mark.setter<&Mark::setLineWidth>("setLineWidth(w)");
  mark.setter<&Mark::setDrawOnTop>("setDrawOnTop(b)");
  // Hands back the mark itself, so the line a client gets is the same object as the mark, and it
  // can go straight into addInterLineLayer.
  mark.action<getMarkLine>("getLine()");

  auto plot = table.of("PlotArea");
  plot.setter<&PlotArea::setBackground>("setBackground(color, altBgColor, edgeColor)");
  plot.setter<&PlotArea::setGridColor>("setGridColor(hGridcolor, vGridColor, minorHGridColor, minorVGridColor)");
  plot.setter<&PlotArea::setGridWidth>("setGridWidth(hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth)");
  plot.setter<&PlotArea::set4QBgColor>("set4QBgColor(Q1Color, Q2Color, Q3Color, Q4Color, edgeColor)");
  plot.setter<&PlotArea::setAltBgColor>("setAltBgColor(horizontal, color1, color2, edgeColor)");
  plot.setter<&PlotArea::setBackground2>("setBackground2(img, align)");
  // When no axis is chosen for a direction, the grid follows the chart's first x axis or first y
  // axis; paintContent makes that choice.
  plot.setter<&PlotArea::setGridAxis>("setGridAxis(xGridAxis, yGridAxis)");
  // A moved grid is painted one depth step behind the layer it is tied to. Layers stand two steps
  // apart, so a layer at step 4 puts the grid at step 3, in front of the layer at step 2.
  plot.setter<&PlotArea::moveGridBefore>("moveGridBefore(Layer)");
  plot.action<&PlotArea::getLeftX>("getLeftX()");
  plot.action<&PlotArea::getTopY>("getTopY()");
  plot.action<&PlotArea::getWidth>("getWidth()");
  plot.action<&PlotArea::getHeight>("getHeight()");
  plot.action<&PlotArea::getRightX>("getRightX()");
  plot.action<&PlotArea::getBottomY>("getBottomY()");

  // Requests shared by the layer kinds. Those that make sense for some kinds alone are listed
  // under the names of these kinds further down.
  auto layer = table.of("Layer");
  layer.setter<&Layer::setSize>("setSize(x, y, w, h, swapXY)");
  layer.setter<&Layer::set3D>("set3D(d, zGap)");
  layer.setter<&Layer::setLineWidth>("setLineWidth(w)");
  layer.setter<&Layer::set3D2>("set3D2(xDepth, yDepth, xGap, yGap)");
  layer.action<&Layer::getDepthX>("getDepthX()");
  layer.action<&Layer::getDepthY>("getDepthY()");
  layer.setter<&Layer::getDataSetByZ>("getDataSetByZ(i)");
  layer.setter<&Layer::setLegendOrder>("setLegendOrder(dataSetOrder, layerOrder)");
  layer.setter<&Layer::addCustomDataLabel>(
      "addCustomDataLabel(dataSetNo, dataItem, label, font, fontSize, fontcolor, fontAngle)");
  layer.setter<&Layer::addCustomAggregateLabel>(
      "addCustomAggregateLabel(dataItem, label, font, fontSize, fontcolor, fontAngle)");
  layer.setter<&Layer::getLegendIcon>("getLegendIcon(dataSetNo)");
  layer.setter<&Layer::addDataGroup>("addDataGroup(name)");
  layer.setter<&Layer::addCustomGroupLabel>(
      "addCustomGroupLabel(dataGroup, dataItem, label, font, fontSize, fontcolor, fontAngle)");
  layer.setter<&Layer::alignLayer>("alignLayer(Layer, DataSet)");
  layer.setter<&Layer::moveFront>("moveFront(Layer)");
  layer.setter<&Layer::moveBack>("moveBack(Layer)");
  layer.setter<&Layer::setBorderColor>("setBorderColor(color, raisedEffect)");
  layer.setter<&Layer::setLegend>("setLegend(m)");
  layer.setter<&Layer::setDataCombineMethod>("setDataCombineMethod(m)");
  layer.setter<&Layer::addDataSet>("addDataSet(data, color, name)");
  layer.setter<&Layer::getDataSet>("getDataSet(dataSetNo)");
  layer.setter<&Layer::setUseYAxis2>("setUseYAxis2(b)");
  layer.setter<&Layer::setXData>("setXData(xData)");
  layer.setter<&Layer::setXData2>("setXData2(minValue, maxValue)");
  // When a layer's axis is looked up, an axis named outright comes before the choice of the second
  // y axis, and the first y axis serves when neither is set.
  layer.setter<&Layer::setUseYAxis>("setUseYAxis(a)");
  layer.action<&Layer::getXCoor>("getXCoor(v)");
  layer.action<&Layer::getYCoor>("getYCoor(v, yAxis)");
  layer.action<&Layer::getYCoor2>("getYCoor2(v, yAxis)");
  layer.action<&Layer::xZoneColor>("xZoneColor(threshold, belowColor, aboveColor)");
  layer.action<&Layer::yZoneColor>("yZoneColor(threshold, belowColor, aboveColor, yAxis)");
  layer.action<&Layer::yZoneColor2>("yZoneColor2(threshold, belowColor, aboveColor, yAxis)");
  layer.action<&Layer::getMinX>("getMinX()");
  layer.action<&Layer::getMaxX>("getMaxX()");
  layer.action<&Layer::getMaxY>("getMaxY(yAxis)");
  layer.action<&Layer::getMinY>("getMinY(yAxis)");
  layer.setter<&Layer::setBaseLine>("setBaseLine(baseLine)");
  layer.action<&Layer::getDataSetCount>("getDataSetCount()");
  layer.setter<&Layer::addExtraField>("addExtraField(texts)");
  layer.setter<&Layer::addExtraField2>("addExtraField2(numbers)");
  layer.setter<&Layer::setHTMLImageMap>("setHTMLImageMap(url, queryFormat, extraAttr)");
  layer.action<&Layer::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");
  layer.action<&Layer::getImageCoor>("getImageCoor(dataSetNo, dataItem, offsetX, offsetY)");
  layer.action<&Layer::getImageCoor2>("getImageCoor2(dataItem, offsetX, offsetY)");
  layer.action<&Layer::getXPosition>("getXPosition(i)");
  layer.action<&Layer::getNearestXValue>("getNearestXValue(target)");
  layer.action<&Layer::getXIndexOf>("getXIndexOf(xValue, tolerance)");
  layer.setter<&Layer::setDataLabelFormat>("setDataLabelFormat(formatString)");
  layer.setter<&Layer::setDataLabelStyle>("setDataLabelStyle(font, fontSize, fontcolor, fontAngle)");
  layer.setter<&Layer::setAggregateLabelFormat>("setAggregateLabelFormat(formatString)");
  layer.setter<&Layer::setAggregateLabelStyle>("setAggregateLabelStyle(font, fontSize, fontcolor, fontAngle)");

  auto lines = table.of("LineLayer");
  // getLine, setSymbolScale and setImageMapWidth are members of Layer in C++ but are listed under
  // LineLayer. The type named in table.of therefore decides where a request is listed, not the
  // class that declares the member.
  lines.action<&Layer::getLine>("getLine(DataSet)");
  lines.setter<&Layer::setSymbolScale>("setSymbolScale(zDataX, scaleTypeX, zDataY, scaleTypeY)");
  // setGapColor appears under three types with different arguments: a line colour and width here,
  // one fill for areas, and two colours for inter-line layers. Requests are told apart by type and
  // name together, so the repeated name is no clash.
  lines.setter<&LineLayer::setGapColor>("setGapColor(LineColor, lineWidth)");
  lines.setter<&Layer::setImageMapWidth>("setImageMapWidth(width)");
  lines.setter<&LineLayer::setFastLineMode>("setFastLineMode(b)");
  // The handle is used straight away, as this type adds a single request.
  table.of("StepLineLayer").setter<&StepLineLayer::setAlignment>("setAlignment(a)");
  auto areas = table.of("AreaLayer");
  areas.setter<&AreaLayer::setGapColor>("setGapColor(fillColor)");
  // The same Layer member is listed again under BarLayer below, since a request shared by two
  // kinds is entered once for each of them.
  areas.setter<&Layer::setMinLabelSize>("setMinLabelSize(s)");
  table.of("InterLineLayer").setter<&InterLineLayer::setGapColor>("setGapColor(gapColor12, gapColor21)");
  auto bars = table.of("BarLayer");
  bars.setter<&BarLayer::setBarGap>("setBarGap(barGap, subBarGap)");
  bars.setter<&BarLayer::setBarWidth>("setBarWidth(barWidth, subBarWidth)");
  bars.setter<&BarLayer::setBarShape>("setBarShape(shape, dataGroup, dataItem)");
  bars.setter<&BarLayer::setBarShape2>("setBarShape2(shape, dataGroup, dataItem)");
  bars.setter<&Layer::setRoundedCorners>("setRoundedCorners(r1, r2, r3, r4)");
  bars.setter<&Layer::setMinLabelSize>("setMinLabelSize(s)");
  bars.setter<&Layer::setIconSize>("setIconSize(height, width)");
  bars.setter<&BarLayer::setOverlapRatio>("setOverlapRatio(overlapRatio, firstOnTop)");
  bars.setter<&Layer::setMinImageMapSize>("setMinImageMapSize(s)");
  auto spline = table.of("SplineLayer");
  spline.setter<&SplineLayer::setTension>("setTension(tension)");
  spline.setter<&SplineLayer::setMonotonicity>("setMonotonicity(m)");

  // Data sets are reached through a layer, from addDataSet or getDataSet. Several names, such as
  // setLineWidth and setUseYAxis, also exist on Layer; the entries here bind the data set's own
  // members.
  auto set = table.of("DataSet");
  set.setter<&DataSet::setData>("setData(data)");
  set.setter<&DataSet::setDataName>("setDataName(name)");
  set.setter<&DataSet::setDataColor>("setDataColor(DataColor, edgeColor, shadowColor, shadowEdgeColor)");
  set.setter<&DataSet::setLineWidth>("setLineWidth(w)");
  set.setter<&DataSet::setDataLabelFormat>("setDataLabelFormat(formatString)");
  set.setter<&DataSet::setDataLabelStyle>("setDataLabelStyle(font, fontSize, fontcolor, fontAngle)");
  set.setter<&DataSet::setDataSymbol>("setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth)");
  set.setter<&DataSet::setDataSymbol2>("setDataSymbol2(image)");
  set.setter<&DataSet::setDataSymbol3>("setDataSymbol3(image)");
  set.setter<&DataSet::setDataSymbol4>("setDataSymbol4(polygon, size, fillColor, edgeColor)");
  set.action<&DataSet::getValue>("getValue(i)");
  set.action<&DataSet::getDataName>("getDataName()");
  set.action<&DataSet::getDataColor>("getDataColor()");
  set.setter<&DataSet::setUseYAxis2>("setUseYAxis2(b)");
  set.setter<&DataSet::setUseYAxis>("setUseYAxis(a)");
  set.action<&DataSet::getPosition>("getPosition(i)");
  set.setter<&DataSet::getUseYAxis>("getUseYAxis()");
  set.setter<&DataSet::getLegendIcon>("getLegendIcon()");
  set.setter<&DataSet::setSymbolOffset>("setSymbolOffset(offsetX, offsetY)");
}

}  // namespace vizire
