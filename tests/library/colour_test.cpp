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
