// What the candlestick, HLOC, box-whisker, trend and vector layers and their factories send.
#include "support/library_support.h"

using XyLayerRequests = WithRecordingEngine;

// Only the first argument decides between the two HLOC requests. Left out, it sends addHLOCLayer2
// with the handle alone, even when the other three arrays and a colour are given. An empty Variant
// counts as data, so it keeps the long form, with missing for each array not supplied.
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

// Members common to both kinds of price layer go out as BaseBoxLayer, those of any layer as Layer,
// and the rest under the name of the layer's own class.
TEST_F(XyLayerRequests, PriceLayersSendUnderThreeClassNames) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  const Variant candles = chart.call("addCandleStickLayer", {data, data, data, data}),
                bars = chart.call("addHLOCLayer");
  sent();
  // One table serves both layers, so a row belongs here only if the two send exactly the same
  // text. Each corner left out of setRoundedCorners is filled by itself with 0x80000001: a single
  // 6 sets the first and leaves three fillers, and a 3 in fourth place follows three fillers. For
  // setXData the count of arguments decides, not their type, so an array followed by 100 still
  // goes to setXData2. The "0.2" stays text, as nothing converts it on the way.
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
  // All four colours of setColors are required, so three give error 450 instead of a filled-in
  // default. Only the fifth value of setExtraColors has one.
  expectRequests(candles,
                 {
                     {"setColors", {1, 2, 3, 4}, "CandleStickLayer.setColors(h, 1L, 2L, 3L, 4L)"},
                     {"setColors", {1, 2, 3}, "error 450"},
                     {"setExtraColors", {1, 2, 3, 4}, "CandleStickLayer.setExtraColors(h, 1L, 2L, 3L, 4L, -1.7e+308)"},
                     {"setColorMethod", {1, 2}, "error 438"},
                 });
  // setColorMethod and setColors each belong to one of the two layers, and calling either on the
  // other layer gives error 438.
  expectRequests(bars, {
                           {"setColorMethod", {2, 5}, "HLOCLayer.setColorMethod(h, 2L, 5L, -1, -1.7e+308)"},
                           {"setColorMethod", {2, 5, 6, 7.5}, "HLOCLayer.setColorMethod(h, 2L, 5L, 6L, 7.5)"},
                           {"setColors", {1, 2, 3, 4}, "error 438"},
                       });
}

TEST_F(XyLayerRequests, BoxWhiskerLayersSendTheirOwnTheBoxAndTheLayerNames) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  sent();
  // The two box-whisker factories fill their gaps differently: the first adds colours and a width
  // as numbers, while the second sends missing for most values and 0.5 for one. Arrays not given
  // arrive as missing in both.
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
  // A layer made by addBoxLayer answers to the same members as a box-whisker layer and sends them
  // as BoxWhiskerLayer, as the rows below show.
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

TEST_F(XyLayerRequests, TrendLayersForwardAndAnswerAsTheEngineDoes) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  sent();
  expectRequests(chart, {
                            {"addTrendLayer", {data}, R"(XYChart.addTrendLayer(h, [1L], -1, "", 0)?)"},
                            {"addTrendLayer2", {data, data}, R"(XYChart.addTrendLayer2(h, [1L], [1L], -1, "", 0)?)"},
                        });
  // PolynomialRegression answers a plain number, which can be handed to setRegressionType: 3
  // arrives there as 3L.
  const Variant trend = chart.call("addTrendLayer", {data}), three = api.call("PolynomialRegression", {3});
  sent();
  // The band members fill up to seven values after the handle, so two given arguments are followed
  // by five defaults. getCoefficient passes on 99 without checking it against the degree of the
  // regression, which leaves the answer to the engine.
  expectRequests(trend, {
                            {"addConfidenceBand",
                             {0.95, 0xFF0000},
                             "TrendLayer.addConfidenceBand(h, 0.95, 0xFF0000, 0xFF000000, 1, -1, -1, -1)"},
                            {"addPredictionBand",
                             {0.9, 1, 2, 3, 4, 5, 6},
                             "TrendLayer.addPredictionBand(h, 0.9, 1L, 2L, 3L, 4L, 5L, 6L)"},
                            {"getSlope", {}, "TrendLayer.getSlope(h)?"},
                            {"getCorrelation", {}, "TrendLayer.getCorrelation(h)?"},
                            {"getCoefficient", {99}, "TrendLayer.getCoefficient(h, 99L)?"},
                            {"setRegressionType", {three}, "TrendLayer.setRegressionType(h, 3L)"},
                            {"setRegressionType", {api.call("LinearRegression")}, "TrendLayer.setRegressionType(h, 1)"},
                            {"setImageMapWidth", {12}, "TrendLayer.setImageMapWidth(h, 12L)"},
                            {"setLineWidth", {2}, "Layer.setLineWidth(h, 2L)"},
                            {"setXData", {data, 100}, "Layer.setXData2(h, [1L], 100L)"},
                            {"setXData", {data}, "Layer.setXData(h, [1L])"},
                        });
  // An entry in answers, keyed by the name of the request, replaces what the recording engine
  // would reply with, here a text that cannot be taken for a handle.
  answers["TrendLayer.getLine"] = [](const Arguments&) { return Variant("line 7"); };
  const Variant line = trend.call("getLine");
  EXPECT_EQ(line.vt, VT_BSTR) << "the engine's value itself, no wrapper";
  // Both wrappers live until the end of this statement, so the second cannot reuse the address of
  // the first, and unequal pointers prove that each call makes its own object.
  EXPECT_NE(trend.call("addDataSet", {data}).pdispVal, trend.call("addDataSet", {data}).pdispVal);
}

// An array as first argument selects setArrowHead2, even when it is empty, and a second argument
// is then dropped, as the 5 is here. Anything else goes to setArrowHead with 0 when no second
// value is given. Text is not read as a number first, so "6" keeps its quotes.
TEST_F(XyLayerRequests, VectorLayersChooseTheFormOfAHead) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1}), polygon = arrayOf({1, 2, 3, 4, 5, 6});
  sent();
  expectRequests(chart, {{"addVectorLayer",
                          {data, data, data, data},
                          R"(XYChart.addVectorLayer(h, [1L], [1L], [1L], [1L], 0, -1, "")?)"}});
  const Variant layer = chart.call("addVectorLayer", {data, data, data, data});
  sent();
  expectRequests(layer, {
                            {"setArrowHead", {polygon}, "VectorLayer.setArrowHead2(h, [1L, 2L, 3L, 4L, 5L, 6L])"},
                            {"setArrowHead", {polygon, 5}, "VectorLayer.setArrowHead2(h, [1L, 2L, 3L, 4L, 5L, 6L])"},
                            {"setArrowHead", {arrayOf({})}, "VectorLayer.setArrowHead2(h, [])"},
                            {"setArrowHead", {6}, "VectorLayer.setArrowHead(h, 6L, 0)"},
                            {"setArrowHead", {6, 9}, "VectorLayer.setArrowHead(h, 6L, 9L)"},
                            {"setArrowHead", {"6"}, R"(VectorLayer.setArrowHead(h, "6", 0))"},
                            {"setArrowStem", {3}, "VectorLayer.setArrowStem(h, 3L)"},
                            {"setVectorMargin", {3}, "VectorLayer.setVectorMargin(h, 3L, 1.7e+308)"},
                            {"setIconSize", {12}, "VectorLayer.setIconSize(h, 12L, 0)"},
                            {"setVector", {data, data}, "VectorLayer.setVector(h, [1L], [1L], 0)"},
                            {"setArrowAlignment", {8}, "VectorLayer.setArrowAlignment(h, 8L)"},
                            {"setLineWidth", {2}, "Layer.setLineWidth(h, 2L)"},
                        });
  // The engine is made to fail for this one request, to see what a caller gets when the failure
  // comes from behind the wrapper.
  answers["VectorLayer.setArrowHead2"] = [](const Arguments&) -> Variant { throw Error(E_FAIL, L"engine", L"bad"); };
  // The request is recorded before the error, so it appears once and is followed by -2147467259,
  // which is E_FAIL as a signed number. There is no second attempt with the other form of the
  // head.
  expectRequests(
      layer, {{"setArrowHead", {polygon}, "VectorLayer.setArrowHead2(h, [1L, 2L, 3L, 4L, 5L, 6L])error -2147467259"}});
}

// Two calls with the same data give two separate layers, and letting go of them is a matter for
// the caller's side alone.
TEST_F(XyLayerRequests, ALayerSendsNothingWhenReleased) {
  const Variant chart = api.call("XYChart", {500, 300}), data = arrayOf({1});
  Variant first = chart.call("addHLOCLayer", {data}), second = chart.call("addHLOCLayer", {data});
  EXPECT_NE(first.pdispVal, second.pdispVal);
  sent();
  first = Variant(), second = Variant();
  // The chart is still held at this point, so its own destroy cannot appear, and an empty record
  // means that neither layer sent anything on release.
  EXPECT_EQ(sent(), "");
}
