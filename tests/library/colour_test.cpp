// What the heat map and contour layers and their colour axes send.
#include "support/library_support.h"

using ColourRequests = WithRecordingEngine;

TEST_F(ColourRequests, AHeatMapHandsOutItsColourAxisWithItselfAsParent) {
  const Variant chart = api.call("XYChart", {500, 300});
  sent();
  Variant layer = chart.call("addDiscreteHeatMapLayer", {arrayOf({1, 2}), 2});
  EXPECT_EQ(sent(), R"(XYChart.addDiscreteHeatMapLayer(&"h1", [1L, 2L], 2L)?)");
  expectRequests(layer,
                 {
                     {"setDirectColoring", {}, "DiscreteHeatMapLayer.setDirectColoring(h, True)"},
                     {"setCellGap", {2}, "DiscreteHeatMapLayer.setCellGap(h, 2L)"},
                     {"setColorAxis", {1, 2, 3, 4, 5}, "DiscreteHeatMapLayer.setColorAxis(h, 1L, 2L, 3L, 4L, 5L)?"},
                     {"ColorAxis", {}, "DiscreteHeatMapLayer.colorAxis(h)?"},
                     {"setSize", {1, 2, 3, 4}, "Layer.setSize(h, 1L, 2L, 3L, 4L, False)"},
                     {"setXData", {0, 100}, "Layer.setXData2(h, 0L, 100L)"},
                     {"getImageCoor", {3}, "Layer.getImageCoor2(h, 3L, missing, missing)?"},
                 });
  const Variant first = layer.call("ColorAxis"), second = layer.call("ColorAxis");
  EXPECT_NE(first.pdispVal, second.pdispVal);
  sent();
  layer = Variant();
  first.call("getMinValue");
  EXPECT_NE(sent().find("Axis.getMinValue("), std::string::npos) << "the axis keeps its layer";
  expectRequests(chart, {{"addDiscreteHeatMapLayer2",
                          {arrayOf({0, 1}), arrayOf({0, 1}), arrayOf({5})},
                          "XYChart.addDiscreteHeatMapLayer2(h, [0L, 1L], [0L, 1L], [5L])?"}});
}

TEST_F(ColourRequests, AColourAxisSendsItsOwnAndTheAxisNames) {
  const Variant axis =
      api.call("XYChart", {500, 300}).call("addDiscreteHeatMapLayer", {arrayOf({1}), 1}).call("ColorAxis");
  const Variant labels = arrayOf({"a", "b"});
  sent();
  expectRequests(axis, {
                           {"setLevels", {5}, "ColorAxis.setLevels(h, 5L)"},
                           {"setColorGradient", {}, "ColorAxis.setColorGradient(h, 1, missing, -1, -1)"},
                           {"setRoundedCorners", {}, "ColorAxis.setRoundedCorners(h, 10, -1, -1, -1)"},
                           {"setCompactAxis", {}, "ColorAxis.setCompactAxis(h, 1)"},
                           {"setBoundingBox", {0xFF}, "ColorAxis.setBoundingBox(h, 255L, 0xFF000000, 0)"},
                           {"setColorScale", {labels}, R"(ColorAxis.setColorScale(h, ["a", "b"], -1, -1))"},
                           {"getColorScale", {}, "ColorAxis.getColorScale(h)?"},
                           {"getColor", {5}, "ColorAxis.getColor(h, 5L)?"},
                           {"setLabels", {labels, "{missing}"}, R"(Axis.setLabels(h, ["a", "b"])?)"},
                           {"setTopMargin", {20}, "Axis.setMargin(h, 20L, missing)"},
                           {"syncScale", {Variant::nothing()}, R"(Axis.syncScale(h, "$$pointer$$null", 1, 0))"},
                       });
  EXPECT_EQ(axis.call("setLevels", {5}).vt, VT_EMPTY) << "whatever the engine answers";
  EXPECT_EQ(axis.call("setColorScale", {labels}).vt, VT_EMPTY);
}

TEST_F(ColourRequests, AContourLayerSendsItsOwnNamesAndMarksItsContours) {
  const Variant chart = api.call("XYChart", {500, 300});
  sent();
  Variant layer = chart.call("addContourLayer", {arrayOf({0, 1}), arrayOf({0, 1}), arrayOf({1, 2, 3, 4})});
  EXPECT_EQ(sent(), R"(XYChart.addContourLayer(&"h1", [0L, 1L], [0L, 1L], [1L, 2L, 3L, 4L])?)");
  expectRequests(layer,
                 {
                     {"setExactContour", {}, "ContourLayer.setExactContour(h, True, True)"},
                     {"setExactContour", {false}, "ContourLayer.setExactContour(h, False, False)"},
                     {"setExactContour", {true, false}, "ContourLayer.setExactContour(h, True, False)"},
                     {"setExactContour", {omitted, false}, "ContourLayer.setExactContour(h, True, False)"},
                     {"setExactContour", {false, Variant()}, "ContourLayer.setExactContour(h, False, Empty)"},
                     {"setContourColor", {5}, "ContourLayer.setContourColor(h, 5L, -1)"},
                     {"setContourWidth", {2}, "ContourLayer.setContourWidth(h, 2L, -1)"},
                     {"setContourLabelStyle", {}, R"(ContourLayer.setContourLabelStyle(h, "normal", 8, 0xFFFF0002)?)"},
                     {"addCustomContour",
                      {1, 2, 3, "a"},
                      R"(ContourLayer.addCustomContour(h, 1L, 2L, 3L, "a", "normal", 8, 0xFFFF0002)?)"},
                     {"ColorAxis", {}, "ContourLayer.colorAxis(h)?"},
                     {"setZBounds", {0, 9}, "ContourLayer.setZBounds(h, 0L, 9L)"},
                     {"getCrossSection", {0, 0, 1, 1}, "ContourLayer.getCrossSection(h, 0L, 0L, 1L, 1L)?"},
                     {"setSize", {1, 2, 3, 4}, "Layer.setSize(h, 1L, 2L, 3L, 4L, False)"},
                 });
  EXPECT_EQ(layer.call("addCustomContour", {1, 2, 3, "a"}).vt, VT_DISPATCH) << "a Mark";
  const Variant axis = layer.call("ColorAxis");
  layer = Variant();
  sent();
  axis.call("setLevels", {4});
  EXPECT_EQ(sent().find("ColorAxis.setLevels("), 0u) << "the axis keeps its layer";
}
