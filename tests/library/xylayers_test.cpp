// What the candlestick, HLOC, box-whisker, trend and vector layers and their factories send.
#include "support/library_support.h"

using XyLayerRequests = WithRecordingEngine;

TEST_F(XyLayerRequests, PriceLayerFactoriesSendTheirDefaults) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  sent();
  expectRequests(chart,
                 {
                     {"addHLOCLayer", {}, "XYChart.addHLOCLayer2(h)?"},
                     {"addHLOCLayer", {omitted, data, data, data, 5}, "XYChart.addHLOCLayer2(h)?"},
                     {"addHLOCLayer", {data}, "XYChart.addHLOCLayer(h, [1L], missing, missing, missing, -1)?"},
                     {"addHLOCLayer", {Variant()}, "XYChart.addHLOCLayer(h, Empty, missing, missing, missing, -1)?"},
                     {"addCandleStickLayer",
                      {data, data, data, data},
                      "XYChart.addCandleStickLayer(h, [1L], [1L], [1L], [1L], 0xFFFFFF, 0, 0xFFFF0001)?"},
                     {"addHLOCLayer3",
                      {data, data, data, data, 1, 2},
                      "XYChart.addHLOCLayer3(h, [1L], [1L], [1L], [1L], 1L, 2L, -1, -1.7e+308)?"},
                 });
}

TEST_F(XyLayerRequests, PriceLayersSendUnderThreeClassNames) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  const Variant candles = chart.call("addCandleStickLayer", {data, data, data, data}),
                bars = chart.call("addHLOCLayer");
  sent();
  const std::vector<Case> box = {
      {"setDataGap", {"0.2"}, R"(BaseBoxLayer.setDataGap(h, "0.2"))"},
      {"setDataWidth", {0.2}, "BaseBoxLayer.setDataWidth(h, 0.2)"},
      {"setMinImageMapSize", {5}, "BaseBoxLayer.setMinImageMapSize(h, 5L)"},
      {"setRoundedCorners", {}, "BaseBoxLayer.setRoundedCorners(h, 0x80000001, 0x80000001, 0x80000001, 0x80000001)"},
      {"setRoundedCorners", {6}, "BaseBoxLayer.setRoundedCorners(h, 6L, 0x80000001, 0x80000001, 0x80000001)"},
      {"setRoundedCorners",
       {omitted, omitted, omitted, 3},
       "BaseBoxLayer.setRoundedCorners(h, 0x80000001, 0x80000001, 0x80000001, 3L)"},
      {"setLineWidth", {2}, "Layer.setLineWidth(h, 2L)"},
      {"setXData", {data}, "Layer.setXData(h, [1L])"},
      {"setXData", {data, 100}, "Layer.setXData2(h, [1L], 100L)"},
      {"getImageCoor", {3}, "Layer.getImageCoor2(h, 3L, missing, missing)?"},
      {"setHTMLImageMap", {"", "", "title='{close}'"}, R"(Layer.setHTMLImageMap(h, "", "", "title='{close}'"))"},
  };
  expectRequests(candles, box);
  expectRequests(bars, box);
  expectRequests(candles,
                 {
                     {"setColors", {1, 2, 3, 4}, "CandleStickLayer.setColors(h, 1L, 2L, 3L, 4L)"},
                     {"setColors", {1, 2, 3}, "error 450"},
                     {"setExtraColors", {1, 2, 3, 4}, "CandleStickLayer.setExtraColors(h, 1L, 2L, 3L, 4L, -1.7e+308)"},
                     {"setColorMethod", {1, 2}, "error 438"},
                 });
  expectRequests(bars, {
                           {"setColorMethod", {2, 5}, "HLOCLayer.setColorMethod(h, 2L, 5L, -1, -1.7e+308)"},
                           {"setColorMethod", {2, 5, 6, 7.5}, "HLOCLayer.setColorMethod(h, 2L, 5L, 6L, 7.5)"},
                           {"setColors", {1, 2, 3, 4}, "error 438"},
                       });
}

TEST_F(XyLayerRequests, BoxWhiskerLayersSendTheirOwnTheBoxAndTheLayerNames) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  sent();
  expectRequests(chart,
                 {
                     {"addBoxWhiskerLayer",
                      {data, data},
                      "XYChart.addBoxWhiskerLayer(h, [1L], [1L], missing, missing, missing, -1, 0xFFFF0001, -1)?"},
                     {"addBoxWhiskerLayer2",
                      {data, data},
                      "XYChart.addBoxWhiskerLayer2(h, [1L], [1L], missing, missing, missing, missing, 0.5, missing)?"},
                     {"addBoxLayer", {data, data}, R"(XYChart.addBoxLayer(h, [1L], [1L], -1, "")?)"},
                 });
  const Variant layer = chart.call("addBoxLayer", {data, data});
  sent();
  expectRequests(layer, {
                            {"setBoxColors", {data}, "BoxWhiskerLayer.setBoxColors(h, [1L], missing)"},
                            {"setBoxColor", {2, 0xFF0000}, "BoxWhiskerLayer.setBoxColor(h, 2L, 0xFF0000)"},
                            {"setWhiskerBrightness", {0.3}, "BoxWhiskerLayer.setWhiskerBrightness(h, 0.3)"},
                            {"setDataGap", {0.2}, "BaseBoxLayer.setDataGap(h, 0.2)"},
                            {"setRoundedCorners",
                             {},
                             "BaseBoxLayer.setRoundedCorners(h, 0x80000001, 0x80000001, 0x80000001, 0x80000001)"},
                            {"setLineWidth", {2}, "Layer.setLineWidth(h, 2L)"},
                            {"setXData", {data, 100}, "Layer.setXData2(h, [1L], 100L)"},
                        });
}

TEST_F(XyLayerRequests, ALayerSendsNothingWhenReleased) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  Variant first = chart.call("addHLOCLayer", {data}), second = chart.call("addHLOCLayer", {data});
  EXPECT_NE(first.pdispVal, second.pdispVal);
  sent();
  first = Variant(), second = Variant();
  EXPECT_EQ(sent(), "");
}
