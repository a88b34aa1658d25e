// What the pie, pyramid and tree-map charts and their parts send.
#include "support/library_support.h"

using ChartKinds = WithRecordingEngine;

TEST_F(ChartKinds, PieChartsSendTheirDefaultsAndChooseTheFormOf3D) {
  const Variant pie = api.call("PieChart", {400, 300});
  EXPECT_EQ(sent(), "PieChart.create(400L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  const Variant depths = arrayOf({10, 20});
  // The type of the first argument picks the request for set3D: an array goes out as set3D2. The
  // defaults change with it, as the angle left out is -1 for a single depth and 45 for an array.
  // Calling set3D2 by name gives the same request as set3D with an array.
  expectRequests(pie, {
                          {"set3D", {}, "PieChart.set3D(h, -1, -1, False)"},
                          {"set3D", {20}, "PieChart.set3D(h, 20L, -1, False)"},
                          {"set3D", {20, 30, true}, "PieChart.set3D(h, 20L, 30L, True)"},
                          {"set3D", {depths}, "PieChart.set3D2(h, [10L, 20L], 45, False)"},
                          {"set3D", {depths, 60, true}, "PieChart.set3D2(h, [10L, 20L], 60L, True)"},
                          {"set3D2", {depths}, "PieChart.set3D2(h, [10L, 20L], 45, False)"},
                          {"setData", {depths}, "PieChart.setData(h, [10L, 20L], missing)"},
                          {"setStartAngle", {90}, "PieChart.setStartAngle(h, 90L, True)"},
                          {"setExplode", {}, "PieChart.setExplode(h, -1, -1)"},
                          {"setLabelStyle", {}, R"(PieChart.setLabelStyle(h, "", 8, 0xFFFF0002)?)"},
                          {"setLabelLayout", {0}, "PieChart.setLabelLayout(h, 0L, -1, -1, -1)"},
                          {"setJoinLine", {5}, "PieChart.setJoinLine(h, 5L, 1)"},
                          {"setSectorStyle", {2}, "PieChart.setSectorStyle(h, 2L, -1, -1)"},
                          {"halfColor", {}, "BaseChart.halfColor(h)?"},
                      });
}

TEST_F(ChartKinds, EverySectorCallMakesANewWrapperThatSendsNothingWhenReleased) {
  const Variant pie = api.call("PieChart", {400, 300});
  sent();
  // Two names for one member: both send PieChart.sector, and each call asks the engine again, even
  // for the same sector.
  Variant first = pie.call("getSector", {2}), second = pie.call("Sector", {2});
  EXPECT_EQ(sent(), "PieChart.sector(&\"h1\", 2L)?; PieChart.sector(&\"h1\", 2L)?");
  EXPECT_FALSE(first.isSameObject(second));
  expectRequests(first, {
                            {"getImageCoor", {}, "Sector.getImageCoor(h, missing, missing)?"},
                            {"setColor", {5}, "Sector.setColor(h, 5L, -1, -1)"},
                            {"setLabelLayout", {1}, "Sector.setLabelLayout(h, 1L, -1)"},
                        });
  // The chart is still held here, so a request in the log could come only from the sectors. A
  // wrapper that sent a destroy would take away a part that the chart still uses.
  first = Variant(), second = Variant();
  EXPECT_EQ(sent(), "");
}

TEST_F(ChartKinds, APieChartIsDestroyedUnderWhateverHandleItHolds) {
  // Two charts, so h1 and h2 are what the engine gave them. The ptr member can be assigned, and
  // the handle for the destroy is read at release and not remembered from the creation: one
  // request is sent, for "other", and none for h1 or h2.
  Variant emptied = api.call("PieChart", {10, 10}), replaced = api.call("PieChart", {10, 10});
  sent();
  emptied.assign("ptr", {""});
  replaced.assign("ptr", {"other"});
  emptied = Variant(), replaced = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"other"))");
}

TEST_F(ChartKinds, PyramidChartsAndLayersShareTheirLabelAndGapDefaults) {
  const Variant chart = api.call("PyramidChart", {400, 300});
  EXPECT_EQ(sent(), "PyramidChart.create(400L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  // A label text that is left out is sent as missing, for the engine to deal with, while the other
  // parameters left out get numbers. The gaps of setJoinLineGap use 0x80000001 and not -1, here
  // and in the layer's table below, and the two tables have to stay alike.
  expectRequests(chart, {
                            {"setCenterLabel", {}, "PyramidChart.setCenterLabel(h, missing, missing, -1, -1)?"},
                            {"setJoinLineGap", {4}, "PyramidChart.setJoinLineGap(h, 4L, 0x80000001, 0x80000001)"},
                            {"setFunnelSize", {1, 2, 3, 4}, "PyramidChart.setFunnelSize(h, 1L, 2L, 3L, 4L, 0.2, 0.3)"},
                            {"setLighting", {}, "PyramidChart.setLighting(h, 0.5, 0.5, 1, 8)"},
                            {"setViewAngle", {30}, "PyramidChart.setViewAngle(h, 30L, 0, 0)"},
                            {"setData", {1}, "PyramidChart.setData(h, 1L, missing)"},
                            {"setLayerBorder", {7}, "PyramidChart.setLayerBorder(h, 7L, -1)"},
                            {"halfColor", {}, "BaseChart.halfColor(h)?"},
                        });
  const Variant layer = chart.call("getLayer", {1});
  // The second wrapper lives only for this comparison. The log that follows shows the two getLayer
  // requests and nothing for its release.
  EXPECT_FALSE(layer.isSameObject(chart.call("getLayer", {1})));
  EXPECT_EQ(sent(), "PyramidChart.getLayer(&\"h1\", 1L)?; PyramidChart.getLayer(&\"h1\", 1L)?");
  // The layer has members with the same names as the chart's, but they go out under PyramidLayer
  // with the layer's own handle.
  expectRequests(layer,
                 {
                     {"setLeftLabel", {"{value}"}, R"(PyramidLayer.setLeftLabel(h, "{value}", missing, -1, -1)?)"},
                     {"setJoinLineGap", {4}, "PyramidLayer.setJoinLineGap(h, 4L, 0x80000001, 0x80000001)"},
                     {"setColor", {5}, "PyramidLayer.setColor(h, 5L)"},
                 });
}

TEST_F(ChartKinds, TreeMapNodesSendTheirDefaults) {
  Variant chart = api.call("TreeMapChart", {400, 300});
  EXPECT_EQ(sent(), "TreeMapChart.create(400L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  // The root node and the prototype of a level are asked for with different requests. Both belong
  // to the chart, whose handle h1 they are sent with.
  Variant root = chart.call("getRootNode"), level = chart.call("getLevelPrototype", {1});
  EXPECT_EQ(sent(), "TreeMapChart.getRootNode(&\"h1\")?; TreeMapChart.getLevelPrototype(&\"h1\", 1L)?");
  // The defaults are mixed within one call: setColors fills in -1 for one parameter and 0x80000001
  // for the next, so the two cannot be exchanged. setData leaves its last two to the engine as
  // missing.
  expectRequests(root, {
                           {"setData", {1}, "TreeMapNode.setData(h, 1L, missing, missing)"},
                           {"setColors", {5}, "TreeMapNode.setColors(h, 5L, -1, 0x80000001)"},
                           {"setLabelFormat", {}, R"(TreeMapNode.setLabelFormat(h, "{label}", "", 8, 0xFFFF0002, 7)?)"},
                           {"setLayoutMethod", {2}, "TreeMapNode.setLayoutMethod(h, 2L, 7, 0)"},
                           {"getNode", {0}, "TreeMapNode.getNode(h, 0L)?"},
                           {"getBottomY", {}, "TreeMapNode.getBottomY(h)?"},
                       });
  expectRequests(chart, {{"halfColor", {}, "BaseChart.halfColor(h)?"}});
  // The parts are released before the chart and checked on their own, so that the one destroy
  // below is known to come from the chart.
  root = Variant(), level = Variant();
  EXPECT_EQ(sent(), "");
  chart = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))");
}
