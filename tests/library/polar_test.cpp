// What polar charts, their axes and their layers send.
#include "support/library_support.h"

using PolarRequests = WithRecordingEngine;

// Only the required arguments are passed, so that everything after them in the expected text is a
// default of the wrapper. A changed default would alter the picture of each script that relies on
// it, without any error to show for it.
TEST_F(PolarRequests, AChartSendsItsDefaults) {
  const Variant chart = api.call("PolarChart", {400, 300});
  EXPECT_EQ(sent(), "PolarChart.create(400L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  const Variant data = arrayOf({1, 2});
  // The four layers that take one array share the defaults -1 and "". The vector layer needs four
  // arrays and has one more default, 0, ahead of those two.
  expectRequests(chart,
                 {
                     {"setPlotArea", {1, 2, 3}, "PolarChart.setPlotArea(h, 1L, 2L, 3L, 0xFF000000, 0xFF000000, 1)"},
                     {"setGridColor", {}, "PolarChart.setGridColor(h, 0x80000000, 1, 0x80000000, 1)"},
                     {"setGridStyle", {false}, "PolarChart.setGridStyle(h, False, True)"},
                     {"setStartAngle", {90}, "PolarChart.setStartAngle(h, 90L, True)"},
                     {"setPlotAreaBg", {5}, "PolarChart.setPlotAreaBg(h, 5L, -1, True)"},
                     {"getXCoor", {1, 2}, "PolarChart.getXCoor(h, 1L, 2L)?"},
                     {"getYCoor", {1, 2}, "PolarChart.getYCoor(h, 1L, 2L)?"},
                     {"addLineLayer", {data}, R"(PolarChart.addLineLayer(h, [1L, 2L], -1, "")?)"},
                     {"addAreaLayer", {data}, R"(PolarChart.addAreaLayer(h, [1L, 2L], -1, "")?)"},
                     {"addSplineLineLayer", {data}, R"(PolarChart.addSplineLineLayer(h, [1L, 2L], -1, "")?)"},
                     {"addSplineAreaLayer", {data}, R"(PolarChart.addSplineAreaLayer(h, [1L, 2L], -1, "")?)"},
                     {"addVectorLayer",
                      {data, data, data, data},
                      R"(PolarChart.addVectorLayer(h, [1L, 2L], [1L, 2L], [1L, 2L], [1L, 2L], 0, -1, "")?)"},
                     {"halfColor", {}, "BaseChart.halfColor(h)?"},
                 });
}

// A script may keep the radial axis and drop the chart, so each wrapper of that axis holds the
// chart. The references are released in a fixed order, with the radial ones last, because the
// moment at which the destroy is sent is what shows who was holding it.
TEST_F(PolarRequests, OnlyTheRadialAxisKeepsTheChartAlive) {
  Variant chart = api.call("PolarChart", {400, 300});
  sent();
  // Each axis is asked for twice to show that neither is cached: both calls reach the engine, and
  // each returns a wrapper of its own.
  Variant radial = chart.call("RadialAxis"), again = chart.call("RadialAxis");
  Variant angular = chart.call("AngularAxis"), angular2 = chart.call("AngularAxis");
  Variant layer = chart.call("addLineLayer", {arrayOf({1})});
  EXPECT_EQ(sent(),
            "PolarChart.radialAxis(&\"h1\")?; PolarChart.radialAxis(&\"h1\")?; PolarChart.angularAxis(&\"h1\")?; "
            "PolarChart.angularAxis(&\"h1\")?; PolarChart.addLineLayer(&\"h1\", [1L], -1, \"\")?");
  EXPECT_FALSE(radial.isSameObject(again));
  EXPECT_FALSE(angular.isSameObject(angular2));
  // The script's own reference to the chart goes here, yet no destroy may follow while the two
  // radial wrappers remain.
  chart = Variant(), angular = Variant(), angular2 = Variant(), layer = Variant();
  // One of two radial wrappers goes. The other must be enough to keep the chart.
  again = Variant();
  EXPECT_EQ(sent(), "");
  // With the last holder gone the chart is destroyed, and exactly once.
  radial = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))");
}

TEST_F(PolarRequests, TheAngularAxisChoosesItsForms) {
  // The chart is a temporary that the script lets go at the end of this statement. Whatever that
  // sends, along with the requests for the chart and axis, is cleared by the next line.
  const Variant axis = api.call("PolarChart", {400, 300}).call("AngularAxis");
  sent();
  const Variant labels = arrayOf({"a", "b"});
  // A second argument turns setLabels into setLabels2. When setLabels2 is called directly without
  // it, the argument is sent as missing and gets no default. For setLinearScale the place of the
  // array matters: third, it selects setLinearScale2; fourth, after a tick step of 30, it stays
  // with setLinearScale and is passed through. The rows for addZone follow the fifth argument, as
  // on the angular meter.
  expectRequests(
      axis,
      {
          {"setLabels", {labels}, R"(AngularAxis.setLabels(h, ["a", "b"])?)"},
          {"setLabels", {labels, "{missing}"}, R"(AngularAxis.setLabels2(h, ["a", "b"], "{missing}")?)"},
          {"setLabels2", {labels}, R"(AngularAxis.setLabels2(h, ["a", "b"], missing)?)"},
          {"setLinearScale", {0, 360}, "AngularAxis.setLinearScale(h, 0L, 360L, 0, 0)"},
          {"setLinearScale", {0, 360, labels}, R"(AngularAxis.setLinearScale2(h, 0L, 360L, ["a", "b"]))"},
          {"setLinearScale", {0, 360, 30, labels}, R"(AngularAxis.setLinearScale(h, 0L, 360L, 30L, ["a", "b"]))"},
          {"addZone", {0, 90, 5}, "AngularAxis.addZone2(h, 0L, 90L, 5L, -1)"},
          {"addZone", {0, 90, 5, 6}, "AngularAxis.addZone2(h, 0L, 90L, 5L, 6L)"},
          {"addZone", {0, 90, 1, 2, 5}, "AngularAxis.addZone(h, 0L, 90L, 1L, 2L, 5L, -1)"},
          {"addZone", {0, 90, 5, omitted, omitted, 7}, "AngularAxis.addZone2(h, 0L, 90L, 5L, -1)"},
          {"setLabelStyle", {}, R"(AngularAxis.setLabelStyle(h, "bold", 10, 0xFFFF0002, 0)?)"},
          {"getHTMLImageMap", {"u"}, R"(AngularAxis.getHTMLImageMap(h, "u", missing, missing, missing, missing)?)"},
          {"getTicks", {}, "AngularAxis.getTicks(h)?"},
      });
}

// The radial axis sends its members as Axis, with that class's defaults: its label style starts
// from "" and 8, where the angular axis has "bold" and 10. The second argument that moves the
// angular axis to setLabels2 has no such effect here, and only the labels are sent.
TEST_F(PolarRequests, TheRadialAxisIsAnAxis) {
  const Variant axis = api.call("PolarChart", {400, 300}).call("RadialAxis");
  sent();
  expectRequests(axis, {
                           {"setLabelStyle", {}, R"(Axis.setLabelStyle(h, "", 8, 0xFFFF0002, 0)?)"},
                           {"setLabels", {arrayOf({"a"}), "{missing}"}, R"(Axis.setLabels(h, ["a"])?)"},
                           {"setLinearScale", {0, 10}, "Axis.setLinearScale(h, 0L, 10L, 0, 0)"},
                       });
}

TEST_F(PolarRequests, EveryLayerSendsTheSharedMembersAsAPolarLayer) {
  const Variant chart = api.call("PolarChart", {400, 300});
  // This must stay the second object created, straight after the chart, because a row below
  // expects its handle to be "h2".
  const Variant surface = api.call("DrawArea");
  const Variant data = arrayOf({1});
  const Variant polygon = arrayOf({0, 0, 1, 0, 0, 1});
  // The four kinds of layer run through the same rows, so a member that one of them sent under its
  // own class name would fail here.
  for (const char* factory : {"addLineLayer", "addAreaLayer", "addSplineLineLayer", "addSplineAreaLayer"}) {
    const Variant layer = chart.call(factory, {data});
    sent();
    // The kind of the first argument selects the form of setDataSymbol. A number, or a text that
    // reads as one such as "5", keeps the plain form with size 7. An array goes to setDataSymbol4
    // with size 11, which has no place for a fifth argument, so the 3 is dropped. A drawing
    // surface goes to setDataSymbol3 by its handle. A file name alone goes to setDataSymbol2, but
    // with a size it returns to the plain form. Nothing raises error 91 before any request is
    // sent.
    expectRequests(
        layer,
        {
            {"setDataSymbol", {5}, "PolarLayer.setDataSymbol(h, 5L, 7, -1, -1, 1)"},
            {"setDataSymbol", {"5"}, R"(PolarLayer.setDataSymbol(h, "5", 7, -1, -1, 1))"},
            {"setDataSymbol", {5, 12}, "PolarLayer.setDataSymbol(h, 5L, 12L, -1, -1, 1)"},
            {"setDataSymbol", {polygon}, "PolarLayer.setDataSymbol4(h, [0L, 0L, 1L, 0L, 0L, 1L], 11, -1, -1)"},
            {"setDataSymbol",
             {polygon, 20, 1, 2, 3},
             "PolarLayer.setDataSymbol4(h, [0L, 0L, 1L, 0L, 0L, 1L], 20L, 1L, 2L)"},
            {"setDataSymbol", {"star.png"}, R"(PolarLayer.setDataSymbol2(h, "star.png"))"},
            {"setDataSymbol", {"star.png", 15}, R"(PolarLayer.setDataSymbol(h, "star.png", 15L, -1, -1, 1))"},
            {"setDataSymbol", {surface}, R"(PolarLayer.setDataSymbol3(h, "h2"))"},
            {"setDataSymbol2", {Variant::nothing()}, "error 91"},
            {"setDataSymbol3", {Variant::nothing()}, "error 91"},
            {"getImageCoor", {3}, "PolarLayer.getImageCoor(h, 3L, missing, missing)?"},
            {"setDataLabelStyle", {}, R"(PolarLayer.setDataLabelStyle(h, "", 8, 0xFFFF0002, 0)?)"},
            {"addCustomDataLabel", {1, "x"}, R"(PolarLayer.addCustomDataLabel(h, 1L, "x", "", 8, 0xFFFF0002, 0)?)"},
            {"setData", {data}, R"(PolarLayer.setData(h, [1L], -1, ""))"},
            {"setSymbolScale", {data}, "PolarLayer.setSymbolScale(h, [1L], 0)"},
            {"setHTMLImageMap", {"u"}, R"(PolarLayer.setHTMLImageMap(h, "u", missing, missing))"},
        });
    EXPECT_FALSE(layer.call("setDataLabelStyle").isSameObject(layer.call("setDataLabelStyle")));
  }
}

// The class in a request is the one that declares the member, not the one the layer was created
// as. So the spline line layer sends setGapColor as PolarLineLayer but setTension as
// PolarSplineLineLayer, while the spline area layer sends setTension under its own name.
TEST_F(PolarRequests, LayersSendTheirOwnMembersUnderTheClassThatDeclaresThem) {
  const Variant chart = api.call("PolarChart", {400, 300});
  const Variant data = arrayOf({1});
  const Variant line = chart.call("addLineLayer", {data}), spline = chart.call("addSplineLineLayer", {data});
  const Variant area = chart.call("addSplineAreaLayer", {data});
  const Variant vector = chart.call("addVectorLayer", {data, data, data, data});
  sent();
  expectRequests(line, {
                           {"setCloseLoop", {false}, "PolarLineLayer.setCloseLoop(h, False)"},
                           {"setGapColor", {5}, "PolarLineLayer.setGapColor(h, 5L, -1)"},
                       });
  expectRequests(spline, {
                             {"setGapColor", {5}, "PolarLineLayer.setGapColor(h, 5L, -1)"},
                             {"setTension", {0.5}, "PolarSplineLineLayer.setTension(h, 0.5)"},
                         });
  expectRequests(area, {{"setTension", {0.5}, "PolarSplineAreaLayer.setTension(h, 0.5)"}});
  // An array as arrow head selects setArrowHead2, which takes the outline alone, so the 5 after it
  // is not sent. The symbol members still go out as PolarLayer, as for the other layers.
  expectRequests(
      vector, {
                  {"setArrowHead", {9}, "PolarVectorLayer.setArrowHead(h, 9L, 0)"},
                  {"setArrowHead", {arrayOf({0, 0, 1, 1}), 5}, "PolarVectorLayer.setArrowHead2(h, [0L, 0L, 1L, 1L])"},
                  {"setVectorMargin", {2}, "PolarVectorLayer.setVectorMargin(h, 2L, 1.7e+308)"},
                  {"setVector", {data, data}, "PolarVectorLayer.setVector(h, [1L], [1L], 0)"},
                  {"setIconSize", {10}, "PolarVectorLayer.setIconSize(h, 10L, 0)"},
                  {"setDataSymbol", {5}, "PolarLayer.setDataSymbol(h, 5L, 7, -1, -1, 1)"},
              });
}
