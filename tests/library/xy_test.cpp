// What the XY chart, its axes, layers and data sets send, and the forms they choose among.
#include "support/library_support.h"

using XyRequests = WithRecordingEngine;

// A factory picks its request by whether the first argument was given. When it is left out, the
// bar, line and area factories send the form without data and drop whatever follows, so the 5, "x"
// and 9 of the second row never reach the engine. An empty Variant counts as given and goes out as
// Empty. The spline factory has no such second form and sends missing in place of the data.
TEST_F(XyRequests, LayerFactoriesWithoutDataTakeTheirOtherForm) {
  const Variant chart = api.call("XYChart", {500, 300});
  // Numbers from the caller print with an L and filled-in defaults without one, so 500L and 300L
  // were passed in and the last three values were added on the way. Large values print in
  // hexadecimal whoever supplied them.
  EXPECT_EQ(sent(), "XYChart.create(500L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  // An axis left out and an axis passed as Nothing are different cases for getYCoor: the first
  // sends a null pointer, the second ends in error 91 before a request is made. getYValue takes
  // Nothing and sends it as a null pointer.
  expectRequests(chart, {
                            {"addBarLayer", {}, "XYChart.addBarLayer2(h, 3, 0)?"},
                            {"addBarLayer", {omitted, 5, "x", 9}, "XYChart.addBarLayer2(h, 3, 0)?"},
                            {"addBarLayer", {arrayOf({1})}, R"(XYChart.addBarLayer(h, [1L], -1, "", 0)?)"},
                            {"addBarLayer", {Variant()}, R"(XYChart.addBarLayer(h, Empty, -1, "", 0)?)"},
                            {"addLineLayer", {}, "XYChart.addLineLayer2(h, 0, 0)?"},
                            {"addAreaLayer", {}, "XYChart.addAreaLayer2(h, 1, 0)?"},
                            {"addSplineLayer", {}, R"(XYChart.addSplineLayer(h, missing, -1, "")?)"},
                            {"getYCoor", {5}, R"(XYChart.getYCoor(h, 5L, &"$$pointer$$null")?)"},
                            {"getYCoor", {5, Variant::nothing()}, "error 91"},
                            {"getYValue", {5, Variant::nothing()}, R"(XYChart.getYValue(h, 5L, "$$pointer$$null")?)"},
                            {"getYValue", {5, 2}, "XYChart.getYValue(h, 5L, 2L)?"},
                            {"setAxisAtOrigin", {}, "XYChart.setAxisAtOrigin(h, 3, 0)"},
                        });
  EXPECT_EQ(chart.call("getLayer", {0}).vt, VT_DISPATCH) << "a Layer in an automation value";
}

// The count and type of the arguments pick the request. Two bounds alone go to the plain form with
// two zeros added; an array in third place selects the form with labels, which drops a fourth
// argument such as the 5 here. A false value turns a logarithmic scale into setLinearScale3, and 0
// counts as false, while an empty array cannot be read as a truth value and gives error 13.
TEST_F(XyRequests, AxesChooseAmongTheFormsOfAScale) {
  const Variant chart = api.call("XYChart", {500, 300}), axis = chart.call("yAxis");
  const Variant labels = arrayOf({"a", "b"});
  // Reading the record also empties it, so this drops the requests of the setup and the rows below
  // start from nothing.
  sent();
  // The text "{missing}" stands for an argument left out only in exactly that spelling.
  // "{Missing}" and the empty string are real formats and lead to setLabels2.
  expectRequests(axis, {
                           {"setTickLength", {10}, "Axis.setTickLength(h, 10L)"},
                           {"setTickLength", {10, 5}, "Axis.setTickLength2(h, 10L, 5L)"},
                           {"setLabels", {labels}, R"(Axis.setLabels(h, ["a", "b"])?)"},
                           {"setLabels", {labels, "{missing}"}, R"(Axis.setLabels(h, ["a", "b"])?)"},
                           {"setLabels", {labels, "{Missing}"}, R"(Axis.setLabels2(h, ["a", "b"], "{Missing}")?)"},
                           {"setLabels", {labels, ""}, R"(Axis.setLabels2(h, ["a", "b"], "")?)"},
                           {"setLinearScale", {}, "Axis.setLinearScale3(h, missing)"},
                           {"setLinearScale", {0, 100}, "Axis.setLinearScale(h, 0L, 100L, 0, 0)"},
                           {"setLinearScale", {0, 100, labels, 5}, R"(Axis.setLinearScale2(h, 0L, 100L, ["a", "b"]))"},
                           {"setLogScale", {}, R"(Axis.setLogScale3(h, ""))"},
                           {"setLogScale", {true}, R"(Axis.setLogScale3(h, ""))"},
                           {"setLogScale", {false}, "Axis.setLinearScale3(h, missing)"},
                           {"setLogScale3", {0}, "Axis.setLinearScale3(h, missing)"},
                           {"setLogScale3", {arrayOf({})}, "error 13"},
                           {"setLogScale2", {1, 1000}, "Axis.setLogScale(h, 1L, 1000L, 0, 0)"},
                           {"setLogScale2", {1, 1000, labels}, R"(Axis.setLogScale2(h, 1L, 1000L, ["a", "b"]))"},
                           {"setDateScale", {0, 10}, "Axis.setDateScale(h, 0L, 10L, 0, 0)"},
                       });
}

// The variables are released in a fixed order, chart before axis, to show which of them holds the
// chart. The layer stays in scope to the end, and the chart is destroyed all the same, so a layer
// does not keep its chart alive as an axis does.
TEST_F(XyRequests, AnAxisKeepsItsChartAlive) {
  Variant chart = api.call("XYChart", {500, 300});
  Variant axis = chart.call("xAxis"), layer = chart.call("addBarLayer");
  sent();
  chart = Variant();
  // The axis still refers to the chart, so giving up the caller's own reference must not send
  // destroy.
  EXPECT_EQ(sent(), "");
  axis = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))");
}

// The type of the first argument decides: an array sends setDataSymbol4, a drawing surface
// setDataSymbol3, and a number setDataSymbol. Text that reads as a number, such as "3", is treated
// like a number but still sent as text. Other text goes to setDataSymbol2 when alone, and to
// setDataSymbol once a size follows it.
TEST_F(XyRequests, DataSetsChooseTheirSymbolForm) {
  // Handles are numbered in order of creation: chart h1, layer h2, this set h3, so the surface
  // made next is the h4 in the rows below.
  const Variant set = api.call("XYChart", {500, 300}).call("addBarLayer").call("addDataSet", {arrayOf({1})});
  const Variant surface = api.call("DrawArea");
  sent();
  // Arguments that the chosen form has no place for are dropped without an error: the fifth after
  // an array, and the size 7 after a surface.
  expectRequests(
      set,
      {
          {"setDataSymbol", {1}, "DataSet.setDataSymbol(h, 1L, 5, -1, -1, 1)"},
          {"setDataSymbol", {1, 9}, "DataSet.setDataSymbol(h, 1L, 9L, -1, -1, 1)"},
          {"setDataSymbol", {arrayOf({1, 2}), omitted, 3, 4, 5}, "DataSet.setDataSymbol4(h, [1L, 2L], 11, 3L, 4L)"},
          {"setDataSymbol", {"a.png"}, R"(DataSet.setDataSymbol2(h, "a.png"))"},
          {"setDataSymbol", {"a.png", 12}, R"(DataSet.setDataSymbol(h, "a.png", 12L, -1, -1, 1))"},
          {"setDataSymbol", {"3"}, R"(DataSet.setDataSymbol(h, "3", 5, -1, -1, 1))"},
          {"setDataSymbol", {surface, omitted, 7}, R"(DataSet.setDataSymbol3(h, "h4"))"},
          {"setDataSymbol2", {surface}, R"(DataSet.setDataSymbol3(h, "h4"))"},
      });
}

TEST_F(XyRequests, LayersTakeAnAxisOrATruthValue) {
  const Variant chart = api.call("XYChart", {500, 300});
  const Variant layer = chart.call("addLineLayer"), axis = chart.call("yAxis");
  sent();
  // The last argument of getYCoor is either a truth value, True when left out, or an axis, which
  // switches to getYCoor2 with the axis's handle h3. Nothing is neither of them and gives error
  // 91. getMaxY does not turn its axis into a handle, so the engine receives the object itself.
  expectRequests(layer, {
                            {"getYCoor", {5}, "Layer.getYCoor(h, 5L, True)?"},
                            {"getYCoor", {5, false}, "Layer.getYCoor(h, 5L, False)?"},
                            {"getYCoor", {5, axis}, R"(Layer.getYCoor2(h, 5L, "h3")?)"},
                            {"getYCoor", {5, Variant::nothing()}, "error 91"},
                            {"yZoneColor", {1, 2, 3, axis}, R"(Layer.yZoneColor2(h, 1L, 2L, 3L, "h3")?)"},
                            {"setXData", {arrayOf({1})}, "Layer.setXData(h, [1L])"},
                            {"setXData", {0, 100}, "Layer.setXData2(h, 0L, 100L)"},
                            {"getMaxY", {axis}, "Layer.getMaxY(h, object)?"},
                        });
}

// Spline, scatter and step line layers send shared members under the LineLayer name and only their
// own additions, such as setTension and setAlignment, under their own.
TEST_F(XyRequests, LineFamilyMembersSendTheLineLayerNames) {
  const Variant chart = api.call("XYChart", {500, 300});
  const Variant spline = chart.call("addSplineLayer"),
                scatter = chart.call("addScatterLayer", {arrayOf({1}), arrayOf({1})});
  const Variant line = chart.call("addLineLayer"), step = chart.call("addStepLineLayer");
  sent();
  expectRequests(spline, {
                             {"setSymbolScale", {arrayOf({4})}, "LineLayer.setSymbolScale(h, [4L], 0, missing, 0)"},
                             {"setGapColor", {0xFF0000}, "LineLayer.setGapColor(h, 0xFF0000, -1)"},
                             {"getLine", {}, "LineLayer.getLine(h, 0)?"},
                             {"setFastLineMode", {}, "LineLayer.setFastLineMode(h, True)"},
                             {"setTension", {0.5}, "SplineLayer.setTension(h, 0.5)"},
                         });
  // A scatter layer shares the line members only in part: setFastLineMode, which the spline
  // accepts, is unknown here and gives error 438.
  expectRequests(scatter, {{"setImageMapWidth", {12}, "LineLayer.setImageMapWidth(h, 12L)"},
                           {"setFastLineMode", {}, "error 438"}});
  expectRequests(step, {{"setAlignment", {6}, "StepLineLayer.setAlignment(h, 6L)"},
                        {"setGapColor", {1, 2}, "LineLayer.setGapColor(h, 1L, 2L)"}});
  // The line comes back as the engine gave it, and goes to the inter-line layer unchanged.
  const Variant first = line.call("getLine", {1});
  EXPECT_EQ(first.vt, VT_BSTR);
  sent();
  const Variant fill = chart.call("addInterLineLayer", {first, first, 0xFF});
  // The chart and its four layers took h1 to h5, and the getLine row of the spline took h6, so
  // this line is h7. Adding a layer or an answering row above shifts the number.
  EXPECT_EQ(sent(), R"(XYChart.addInterLineLayer(&"h1", "h7", "h7", 255L, -1)?)");
  expectRequests(fill, {{"setGapColor", {5}, "InterLineLayer.setGapColor(h, 5L, -1)"},
                        {"setLineWidth", {2}, "Layer.setLineWidth(h, 2L)"},
                        {"setSize", {1, 2, 3, 4}, "Layer.setSize(h, 1L, 2L, 3L, 4L, False)"}});
  // The area layer's setGapColor has one colour only, so no -1 is added as it is for the line and
  // inter-line layers.
  expectRequests(chart.call("addAreaLayer"), {{"setGapColor", {5}, "AreaLayer.setGapColor(h, 5L)"}});
}

TEST_F(XyRequests, LayersMoveAmongEachOther) {
  const Variant chart = api.call("XYChart", {500, 300});
  const Variant layer = chart.call("addBarLayer"), other = chart.call("addLineLayer");
  sent();
  // Here a layer left out and a layer passed as Nothing mean the same, a null pointer, unlike the
  // axis of getYCoor.
  expectRequests(
      layer,
      {
          {"moveFront", {}, R"(Layer.moveFront(h, "$$pointer$$null"))"},
          {"moveBack", {Variant::nothing()}, R"(Layer.moveBack(h, "$$pointer$$null"))"},
          {"moveFront", {other}, R"(Layer.moveFront(h, "h3"))"},
          {"setLegendOrder", {1}, "Layer.setLegendOrder(h, 1L, -1)"},
          {"addCustomAggregateLabel", {2, "x"}, R"(Layer.addCustomAggregateLabel(h, 2L, "x", "", 8, 0xFFFF0002, 0)?)"},
      });
  EXPECT_EQ(layer.call("getDataSetByZ", {0}).vt, VT_DISPATCH);
}

TEST_F(XyRequests, BarAndAreaMembersSendTheirOwnClassNames) {
  const Variant chart = api.call("XYChart", {500, 300});
  const Variant bars = chart.call("addBarLayer"), areas = chart.call("addAreaLayer");
  sent();
  // alignLayer needs an object to take a handle from, so a plain 2 gives error 424 and nothing is
  // sent. setMinLabelSize exists for bars and areas separately and carries the name of the layer
  // it is called on.
  expectRequests(bars, {
                           {"setBarGap", {0.1}, "BarLayer.setBarGap(h, 0.1, 0.2)"},
                           {"setIconSize", {12}, "BarLayer.setIconSize(h, 12L, -1)"},
                           {"setOverlapRatio", {0.5}, "BarLayer.setOverlapRatio(h, 0.5, True)"},
                           {"setMinLabelSize", {3}, "BarLayer.setMinLabelSize(h, 3L)"},
                           {"alignLayer", {areas, 2}, R"(Layer.alignLayer(h, "h3", 2L))"},
                           {"alignLayer", {2, 2}, "error 424"},
                           {"addDataGroup", {}, "Layer.addDataGroup(h, missing)"},
                       });
  expectRequests(areas, {{"setMinLabelSize", {3}, "AreaLayer.setMinLabelSize(h, 3L)"}});
}

// The axis wrapper obtained from a data set must go on working after the caller has let go of that
// set.
TEST_F(XyRequests, ADataSetHandsOutItsAxisWithItselfAsParent) {
  const Variant chart = api.call("XYChart", {500, 300});
  Variant set = chart.call("addLineLayer").call("addDataSet", {arrayOf({1})});
  const Variant axis = chart.call("yAxis");
  sent();
  expectRequests(set, {
                          {"setUseYAxis2", {}, "DataSet.setUseYAxis2(h, True)"},
                          {"setUseYAxis", {axis}, R"(DataSet.setUseYAxis(h, "h4"))"},
                          {"getPosition", {1}, "DataSet.getPosition(h, 1L)?"},
                          {"setSymbolOffset", {1, 2}, "DataSet.setSymbolOffset(h, 1L, 2L)"},
                      });
  Variant own = set.call("getUseYAxis");
  // The first wrapper is still held while the second is made, so the two addresses can differ only
  // because each call creates a new object.
  EXPECT_NE(own.pdispVal, set.call("getUseYAxis").pdispVal);
  set = Variant();
  sent();
  own.call("getMaxValue");
  // Only the name of the request is looked for, which leaves the axis's handle open.
  EXPECT_NE(sent().find("Axis.getMaxValue("), std::string::npos);
}

TEST_F(XyRequests, ThePlotAreaTakesAxesAndLayersAsHandles) {
  const Variant chart = api.call("XYChart", {500, 300});
  const Variant plot = chart.call("getPlotArea"), axis = chart.call("yAxis"), layer = chart.call("addBarLayer");
  sent();
  // Axes and layers are replaced by their handles, h3 and h4 by order of creation, and Nothing by
  // a null pointer. Plain numbers given to setGridAxis are passed on as they are, without the
  // error that alignLayer raises.
  expectRequests(plot,
                 {
                     {"setGridAxis", {axis, Variant::nothing()}, R"(PlotArea.setGridAxis(h, "h3", "$$pointer$$null"))"},
                     {"setGridAxis", {1, 2}, "PlotArea.setGridAxis(h, 1L, 2L)"},
                     {"moveGridBefore", {}, R"(PlotArea.moveGridBefore(h, "$$pointer$$null"))"},
                     {"moveGridBefore", {layer}, R"(PlotArea.moveGridBefore(h, "h4"))"},
                     {"setBackground2", {"a.png"}, R"(PlotArea.setBackground2(h, "a.png", 5))"},
                 });
}
