// XYChart, the chart of layers against x and y axes.
#include "xy/xy.h"

namespace zintaro {
namespace {

// Without data, a layer factory is the form that takes how data sets combine.
Variant withoutData(Call& call) {
  // Only the first argument decides. If it is there, the call goes on as it came; if it is left
  // out, the second form is sent with the fixed arguments below, and a color, name or depth given
  // with the call is not passed on. For addHLOCLayer the first argument is highData, so the other
  // three series are not looked at.
  if (!call[0].isMissing()) return forward(call);
  // The tag is the number that the member table below gives each factory: 1 for bars, 2 for lines,
  // 3 for areas, 4 for high-low-open-close bars. A further factory with this handler needs a tag
  // and a case of its own, or it would add an area layer.
  switch (call.tag()) {
    // The values repeat the defaults that addBarLayer2 declares below: addBarLayer() with no
    // arguments becomes addBarLayer2 with dataCombineMethod 3, side by side, and depth 0. They are
    // written out here, so a change to those defaults does not reach this line by itself.
    case 1: return call.own("addBarLayer2", {3_i2, 0_i2});
    case 2: return call.own("addLineLayer2", {0_i2, 0_i2});
    // addHLOCLayer2 declares no parameters, so nothing goes with it; even the color of the first
    // form is dropped.
    case 4: return call.own("addHLOCLayer2");
    // Tag 3, the area layer, ends up here. The 1 is the stacked method, again the default that
    // addAreaLayer2 declares.
    default: return call.own("addAreaLayer2", {1_i2, 0_i2});
  }
}

// Bars, lines and areas share one parameter list, so they share this builder. addHLOCLayer takes
// four series and a colour instead and is put together by hand in the table, with tag 4 and the
// same handler. Spline and step line layers also have optional data, but no second form to turn
// to, so they are plain makers.
Member layerFactory(int tag, ClassRef layerClass, const char* name, const char* meaning) {
  // data has to be optional for the handler to see a call without it. The tag goes on the same
  // member as the handler, as it is all that tells withoutData which factory was called.
  return tagged(tag, maker(layerClass, name, {optional("data"), {"color", -1}, {"name", ""}, {"depth", 0}}, meaning)
                         .handledBy(withoutData));
}

}  // namespace

// The class is woven from two lists: the members declared here and those that chartBaseMembers
// supplies. The chart is also where the other classes of this folder come from, since its makers
// name the class of the object that each call returns, such as barLayerClass for addBarLayer.
const ClassInfo& xyChartClass() {
  // The entries stand in the order in which the runs below cut them, so a new one belongs where
  // its place in the class is. Some arguments, with numbers: syncYAxis(1.8, 32) makes the second
  // axis show 212 where the first shows 100. setTrimData(2) leaves length at 2147483647, the
  // largest signed 32-bit value, so everything from position 2 on is drawn and position 2 counts
  // as 0. setPlotArea without grid colours draws horizontal lines in 0xC0C0C0 and no vertical
  // ones.
  static const Family own(
      "XYChart",
      {
          maker(axisClass, "yAxis", {}, "The chart's y axis."),
          maker(axisClass, "yAxis2", {}, "The chart's second y axis, at the other side."),
          procedure("syncYAxis", {{"slope", 1}, {"intercept", 0}},
                    "Makes the second y axis show slope times the first plus intercept, at the same pixels, with "
                    "round ticks of its own."),
          procedure("setYAxisOnRight", {{"b", true}}, "Puts the y axis at the right and the second at the left."),
          maker(axisClass, "xAxis", {}, "The chart's x axis."),
          maker(axisClass, "xAxis2", {}, "The chart's second x axis, at the other side."),
          procedure("setXAxisOnTop", {{"b", true}}, "Puts the x axis at the top and the second at the bottom."),
          procedure("swapXY", {{"b", true}}, "Stands the x axis upright and lays the y axis across: bars go sideways."),
          maker(plotAreaClass, "setPlotArea",
                {"x",
                 "y",
                 "width",
                 "height",
                 {"bgColor", transparent},
                 {"altBgColor", -1},
                 {"edgeColor", -1},
                 {"hGridcolor", 0xC0C0C0},
                 {"vGridColor", transparent}},
                "Puts the plot area at (x, y), of this size, with its background and grid colours."),
          procedure("setClipping", {{"margin", 0}}, "Lets layers reach this far beyond the plot area."),
          layerFactory(1, barLayerClass, "addBarLayer", "Adds a layer of bars; without data, as addBarLayer2 does."),
          maker(barLayerClass, "addBarLayer2", {{"dataCombineMethod", 3}, {"depth", 0}},
                "Adds a layer of bars whose data sets combine as the method says: side by side by default."),
          maker(barLayerClass, "addBarLayer3", {"data", optional("colors"), optional("names"), optional("depth")},
                "Adds a layer of bars, each in its own colour with its own name in the legend."),
          layerFactory(2, lineLayerClass, "addLineLayer",
                       "Adds a layer of lines; without data, as addLineLayer2 does."),
          maker(lineLayerClass, "addLineLayer2", {{"dataCombineMethod", 0}, {"depth", 0}},
                "Adds a layer of lines whose data sets combine as the method says."),
          layerFactory(3, areaLayerClass, "addAreaLayer",
                       "Adds a layer of areas; without data, as addAreaLayer2 does."),
          maker(areaLayerClass, "addAreaLayer2", {{"dataCombineMethod", 1}, {"depth", 0}},
                "Adds a layer of areas whose data sets combine as the method says: stacked by default."),
          tagged(4,
                 maker(hlocLayerClass, "addHLOCLayer",
                       {optional("highData"),
                        optional("lowData"),
                        optional("openData"),
                        optional("closeData"),
                        {"color", -1}},
                       "Adds a layer of high-low-open-close bars in one colour; without data, as addHLOCLayer2 does.")
                     .handledBy(withoutData)),
          maker(hlocLayerClass, "addHLOCLayer2", {},
                "Adds a layer of high-low-open-close bars without data: its data sets are the highs, lows, opens "
                "and closes."),
          maker(candleStickLayerClass, "addCandleStickLayer",
                {"highData",
                 "lowData",
                 "openData",
                 "closeData",
                 {"riseColor", 0xFFFFFF},
                 {"fallColor", 0},
                 {"edgeColor", lineColor}},
                "Adds a layer of candlesticks: filled in riseColor where the close is above the open, in fallColor "
                "where it is below, with edges and wicks in edgeColor."),
          maker(boxWhiskerLayerClass, "addBoxWhiskerLayer",
                {"boxTop",
                 "boxBottom",
                 optional("maxData"),
                 optional("minData"),
                 optional("midData"),
                 {"fillColor", -1},
                 {"whiskerColor", lineColor},
                 {"edgeColor", -1}},
                "Adds a layer of boxes from boxBottom to boxTop with whiskers out to minData and maxData and a line "
                "at midData; edges in the whisker colour where edgeColor is -1."),
          maker(
              scatterLayerClass, "addScatterLayer",
              {"xData", "yData", {"name", ""}, {"symbol", 1}, {"symbolSize", 5}, {"fillColor", -1}, {"edgeColor", -1}},
              "Adds a layer of symbols at x and y positions."),
          maker(trendLayerClass, "addTrendLayer", {"data", {"color", -1}, {"name", ""}, {"depth", 0}},
                "Adds a line fitted to the values by least squares, at x 0, 1, 2 and on or the layer's x values."),
          maker(trendLayerClass, "addTrendLayer2", {"xData", "yData", {"color", -1}, {"name", ""}, {"depth", 0}},
                "Adds a line fitted by least squares to points at x and y positions."),
          maker(splineLayerClass, "addSplineLayer", {optional("data"), {"color", -1}, {"name", ""}},
                "Adds a layer of smooth curves through the points."),
          maker(stepLineLayerClass, "addStepLineLayer", {optional("data"), {"color", -1}, {"name", ""}},
                "Adds a layer of lines that go in steps."),
          maker(interLineLayerClass, "addInterLineLayer", {"line1", "line2", "color12", {"color21", -1}},
                "Fills between two lines, each what a line layer's or a mark's getLine gave: color12 where the "
                "first is above the second, color21 where it is below."),
          maker(axisClass, "addAxis", {"align", "offset"},
                "Adds an axis at a side of the plot area, offset pixels away from it."),
          procedure("setAxisAtOrigin", {{"originMode", 3}, {"symmetryMode", 0}},
                    "Lets the axes pass through zero: XAxisAtOrigin, YAxisAtOrigin or both; and makes scales "
                    "symmetric about zero."),
          function("getXCoor", {"v"}, "The pixel of an x value."),
          function("getYCoor", {"v", optionalHandleOf("yAxis")},
                   "The pixel of a y value, on the y axis or the one given."),
          function("xZoneColor", {"threshold", "belowColor", "aboveColor"},
                   "A colour that changes at an x value: one to the left of it, the other to the right."),
          function("yZoneColor", {"threshold", "belowColor", "aboveColor", optionalHandleOf("yAxis")},
                   "A colour that changes at a y value of the y axis, or of the one given."),
          procedure("setTrimData", {"startPos", {"length", 2147483647L}},
                    "Draws only length items of each layer from startPos on, counted again from 0."),
          maker(boxWhiskerLayerClass, "addBoxWhiskerLayer2",
                {"boxTop",
                 "boxBottom",
                 optional("maxData"),
                 optional("minData"),
                 optional("midData"),
                 optional("fillColors"),
                 {"whiskerBrightness", 0.5},
                 optional("names")},
                "Adds a layer of boxes and whiskers, each box in a colour and with a name of its own, its whiskers "
                "in its colour at that brightness."),
          maker(boxWhiskerLayerClass, "addBoxLayer", {"boxTop", "boxBottom", {"color", -1}, {"name", ""}},
                "Adds a layer of boxes from boxBottom to boxTop."),
          maker(vectorLayerClass, "addVectorLayer",
                {"xData", "yData", "lengths", "directions", {"lengthScale", 0}, {"color", -1}, {"name", ""}},
                "Adds arrows at x and y positions, of these lengths and directions in degrees clockwise from up."),
          maker(hlocLayerClass, "addHLOCLayer3",
                {"highData",
                 "lowData",
                 "openData",
                 "closeData",
                 "upColor",
                 "downColor",
                 {"colorMode", -1},
                 {"leadValue", -1.7e308}},
                "Adds a layer of high-low-open-close bars coloured as setColorMethod says; by close against open "
                "where colorMode is -1."),
          maker(plotAreaClass, "getPlotArea", {}, "The chart's plot area."),
          maker(contourLayerClass, "addContourLayer", {"xData", "yData", "zData"},
                "Adds a contour layer: z over a grid of x and y, along x first, or one z for each scattered point."),
          procedure("layoutAxes", {}, "Lays the axes out now, so that their scales can be read."),
          procedure("packPlotArea", {"leftX", "topY", "rightX", "bottomY", {"minWidth", 0}, {"minHeight", 0}},
                    "Fits the plot area, with its axes, labels and titles, into the rectangle."),
          function("getXValue", {"xCoor"}, "The x value at a pixel."),
          function("getNearestXValue", {"xCoor"}, "The x value of the data point nearest to a pixel."),
          function("getYValue", {"yCoor", optional(pointerOf("yAxis"))},
                   "The y value at a pixel, on the y axis or the one given."),
          maker(layerClass, "getLayer", {"i"}, "Layer i, counted from 0 in the order of adding.")
              .returning(Result::ObjectInVariant),
          maker(layerClass, "getLayerByZ", {"i"}, "Layer i in drawing order, from the back.")
              .returning(Result::ObjectInVariant),
          function("getLayerCount", {}, "The number of layers."),
          maker(discreteHeatMapLayerClass, "addDiscreteHeatMapLayer", {"zData", "xCount"},
                "Adds a heat map of cells in rows of xCount, along x first from the bottom left, each in the colour "
                "of its value."),
          maker(discreteHeatMapLayerClass, "addDiscreteHeatMapLayer2", {"xGrid", "yGrid", "zData"},
                "Adds a heat map of cells between the grid values, or about them, along x first."),
          function("xScaleColor", {"colorScale"},
                   "A colour that runs along the x axis through a scale of values and colours: v0, c0, v1, c1..."),
          function("yScaleColor", {"colorScale", optionalHandleOf("yAxis")},
                   "A colour that runs along the y axis, or the one given, through a scale of values and colours."),
      });
  // Only a reference to the shared list, fetched on each call but used just when info is built the
  // first time.
  const Family& base = chartBaseMembers();
  // The five runs from own meet end to end: addInterLineLayer is followed by addAxis,
  // addHLOCLayer3 by getPlotArea, packPlotArea by getXValue, and getLayerCount by
  // addDiscreteHeatMapLayer. So each member above is in the class once. A new entry between two
  // such names falls in no run until one of the ends is changed, and one inside a run moves all
  // that comes after it, base members included. Unlike the layers and the plot area, the chart
  // also names a destroyRequest, the one of BaseChart.
  static const ClassInfo info({
      .identity = {"XYChart",
                   "1D62A2E7-BE4E-4012-BE5B-CD14E6A90D6D",
                   "7A7BE51C-2678-4B52-8D58-1EF28ADEFFC4",
                   {"377B28B7-0D35-43EC-8123-11AB6568D7AF", "731CE457-2B54-4D8E-977F-C3ADE454CF9F",
                    "C4C6E976-1982-414D-8B79-F213F60E896D", "2501F736-ED26-41A2-9CF2-BA802283766B",
                    "C17400E4-77A1-4756-9189-66258EC36966", "69BEE34F-E916-452F-8BA8-DB3070069240"}},
      .meaning = "A chart of bars, lines, areas and symbols against x and y axes.",
      .construct = instanceOf<Wrapper>,
      // The class's start handler takes the number after Init, and a private procedure the one before addAxis.
      .runs = {binding(), skipProcedureId(), own.run("yAxis", "addInterLineLayer"),
               base.run("setSize", "getHTMLImageMap"), skipProcedureId(), own.run("addAxis", "addHLOCLayer3"),
               base.run("addExtraField", "radialGradientColor2"), own.run("getPlotArea", "packPlotArea"),
               base.run("enableVectorOutput", "getJsChartModel"), own.run("getXValue", "getLayerCount"),
               base.run("setThickFrame", "setOutputOptions"), own.run("addDiscreteHeatMapLayer", "yScaleColor"),
               base.one("setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
