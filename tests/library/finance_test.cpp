// What the finance chart asks of the root object, its multi-chart, the charts it stacks and ArrayMath.
#include <algorithm>
#include <limits>
#include <map>

#include "chart/chart.h"
#include "finance/finance_chart.h"
#include "support/library_support.h"

namespace {

class FinanceRequests : public WithRecordingEngine {
 protected:
  FinanceRequests() {
    // An array computation answers with the series it was made from, unless a test says otherwise.
    answers["ArrayMath.create"] = [this](const Arguments& arguments) {
      arrays.push_back(arguments[1]);
      return Variant(std::to_wstring(arrays.size() - 1));
    };
    answers["ArrayMath.result"] = [this](const Arguments& arguments) { return arrays[arguments[1].toLong()]; };
    answers["ArrayMath.max"] = [](const Arguments&) { return Variant(999.0); };
    answers["BaseChart.formatValue"] = [](const Arguments& arguments) {
      return concatenate({L"<", arguments[3], L">"});
    };
  }

  // Stamps one day apart, or `step` seconds, from day 1.
  Variant days(int count, double step = 86400) {
    std::vector<Variant> stamps;
    for (int i = 0; i < count; ++i) stamps.push_back(86400 + i * step);
    return Variant::array(stamps);
  }

  Variant financeChart(int width, const Variant& stamps, long extraPoints = 0) {
    Variant chart = api.call("FinanceChart", {width});
    const Variant prices = Variant::array(std::vector<Variant>(stamps.upperBound() + 1, Variant(10.0)));
    chart.run("setData", {stamps, prices, prices, prices, prices, prices, extraPoints});
    sent();
    return chart;
  }

  std::vector<Variant> arrays;
};

// The requests of the log, each one ending where the next begins.
bool contains(const std::string& log, const std::string& requests) { return log.find(requests) != std::string::npos; }

TEST_F(FinanceRequests, ItIsItsMultiChartsOwnMainChartAndGivesItsHandle) {
  const Variant chart = api.call("FinanceChart", {600});
  EXPECT_EQ(sent(), R"(MultiChart.create(600L, 1, 0xFFFF0000, 0xFF000000, 0)?; MultiChart.setMainChart(&"h1", "h1"))");
  EXPECT_EQ(shown(chart.call("ptr")), R"("h1")");
  chart.call("getHeight");
  chart.call("patternColor", {arrayOf({1}), 2});
  chart.run("setSize", {600, 414});
  EXPECT_EQ(sent(), R"(BaseChart.getHeight(&"h1")?; BaseChart.patternColor(&"h1", [1L], 2L, missing, missing)?; )"
                    R"(BaseChart.setSize(&"h1", 600L, 414L))");
  EXPECT_EQ(errorOf([&] { chart.call("halfColor", {1}); }), 450) << "no colour argument";
  const Variant title = chart.call("addTitle", {"Prices"});
  EXPECT_EQ(sent(), R"(BaseChart.addTitle(&"h1", "Prices", "", 12, 0xFFFF0002, 0xFF000000, 0xFF000000)?)");
  EXPECT_EQ(title.vt, VT_DISPATCH) << "the multi-chart's TextBox, in an automation value";
  EXPECT_EQ(shown(title.call("ptr")), R"("h4")") << "after the answers to getHeight and patternColor";
  EXPECT_EQ(errorOf([&] { api.call("FinanceChart", {0x7FFFFFFF + 1.0}); }), 6);
}

// Two charts of plot heights 250 and 100 with the defaults: the second at 250 + 1 + 2, the whole 30 + 354 + 30 high.
TEST_F(FinanceRequests, ChartsStackBelowEachOtherOnTheDatesOfTheFirst) {
  const Variant chart = financeChart(600, days(3));
  const Variant main = chart.call("addMainChart", {250});
  const std::string first = sent();
  EXPECT_TRUE(contains(first, R"(XYChart.create(600L, 310L, 0xFF000000, 0xFF000000, 0)?; )"
                              R"(XYChart.setTrimData(&"h2", 0L, 0x7FFFFFFF); XYChart.xAxis(&"h2")?; )"
                              R"(Axis.setLabels2(&"h3", [86400.0, 172800.0, 259200.0], missing)?; )"))
      << first;
  EXPECT_TRUE(contains(first, R"(XYChart.setPlotArea(&"h2", 40L, 30L, 520L, 250L, 0xFFFFFF, -1, 0x888888, )"
                              R"(0xC0C0C0, 0xFF000000)?)"))
      << first;
  // The chart joins the stack once the member has done all else, so that one that fails leaves the stack alone.
  EXPECT_TRUE(first.ends_with(R"(BaseChart.setSize(&"h1", 600L, 311L); MultiChart.addChart(&"h1", 0, 0L, "h2"))"))
      << first;
  EXPECT_TRUE(contains(first, R"(BaseChart.addLegend(&"h2", 40L, 30L, False, "normal", 8.0)?)")) << first;
  EXPECT_TRUE(contains(first, R"(TextBox.setMargin2(&"h)")) << first;
  EXPECT_TRUE(contains(first, R"(Axis.setMargin(&"h)") && contains(first, ", 28L, missing)")) << "twice 14";

  chart.call("addIndicator", {100});
  const std::string second = sent();
  EXPECT_TRUE(contains(second, R"(MultiChart.addChart(&"h1", 0, 253L, )")) << second;
  EXPECT_TRUE(contains(second, R"(BaseChart.setSize(&"h1", 600L, 414L))")) << second;
  EXPECT_TRUE(contains(second, R"(Axis.copyAxis(&"h)")) << second;
  EXPECT_TRUE(contains(second, "Axis.setColors(") && contains(second, ", 0xFF000000, 0xFF000000, -1, -1)"))
      << "the axis above loses its line and labels";
  EXPECT_FALSE(contains(second, "setLabels2")) << "only the first chart has the dates";
  EXPECT_FALSE(contains(second, "setTickDensity")) << "100 pixels keep the engine's spacing";
  chart.call("addIndicator", {99});
  EXPECT_TRUE(contains(sent(), "Axis.setTickDensity(")) << "below 100 pixels";
}

TEST_F(FinanceRequests, StyleSettersConvertAndKeepWhatAnEmptyTextLeaves) {
  const Variant chart = financeChart(600, days(3));
  chart.run("setMargins", {10, 20, 30, 40});
  chart.run("setDateLabelSpacing", {-5});
  chart.run("setNumberLabelFormat", {""});
  chart.run("setLegendStyle", {"bold", 9, api.call("Transparent"), 0});
  chart.call("addMainChart", {100});
  const std::string log = sent();
  EXPECT_TRUE(contains(log, R"(XYChart.create(600L, 160L, )")) << log;
  EXPECT_TRUE(contains(log, R"(XYChart.setPlotArea(&"h2", 10L, 20L, 560L, 100L, )")) << log;
  EXPECT_TRUE(contains(log, R"(BaseChart.setSize(&"h1", 600L, 161L))")) << log;
  EXPECT_FALSE(contains(log, "addLegend")) << "a transparent legend font leaves the legend out";

  const Variant title = chart.call("addPlotAreaTitle", {1, "Prices"});
  EXPECT_TRUE(
      contains(sent(), R"(BaseChart.addText(&"h1", 10L, 0L, "Prices", "bold", 10, 0xFFFF0002, 1L, 0, False)?)"));
  chart.call("setMargins", {40, 30, 40, 30});
  chart.call("addPlotAreaTitle", {1, "Prices"});
  EXPECT_TRUE(contains(sent(), ", 521L, 29L)")) << "as wide as the plot area, in the top margin";
}

// The legend value is formatted with the number format; the legend's text is the name alone without a value.
TEST_F(FinanceRequests, LegendNamesEndInTheLatestValue) {
  const Variant chart = financeChart(600, days(3));
  const Variant main = chart.call("addMainChart", {100});
  sent();
  const Variant noValue = api.call("NoValue");
  chart.call("addLineIndicator2", {main, arrayOf({1, 2, noValue}), 5, "Mine"});
  EXPECT_TRUE(contains(sent(), R"(BaseChart.formatValue(&"h1", 2L, "P3")?; XYChart.addLineLayer(&"h2", [1L, 2L, )"
                               R"(1.7e+308], 5L, "Mine: <P3>", 0)?)"));
  chart.call("addLineIndicator2", {main, arrayOf({noValue}), 5, "Mine"});
  EXPECT_TRUE(contains(sent(), R"(5L, "Mine", 0)?)"));
  chart.call("addLineIndicator2", {main, arrayOf({1}), 5, ""});
  EXPECT_TRUE(contains(sent(), R"(5L, "", 0)?)"));
}

TEST_F(FinanceRequests, ThresholdsFillBeyondEachMark) {
  const Variant chart = financeChart(600, days(3));
  const Variant main = chart.call("addMainChart", {100});
  const Variant layer = chart.call("addLineIndicator2", {main, arrayOf({1}), 5, ""});
  sent();
  chart.call("addThreshold", {main, layer, 70, 0xFF0000, 30, 0x0000FF});
  const std::string log = sent();
  EXPECT_TRUE(contains(log, R"(, 70L, 0xFF0000, "<P3>", "", 8)?)")) << log;
  EXPECT_TRUE(contains(log, R"(, 30L, 255L, "<P3>", "", 8)?)")) << log;
  EXPECT_TRUE(contains(log, ", 0xFF0000, 0xFF000000)?") && contains(log, ", 0xFF000000, 255L)?"))
      << "above the top mark in its colour, below the bottom one in its";
}

struct DateLabelCase {
  int points;
  long extraPoints;
  std::vector<const char*> requests;
  double step = 86400;
};

// On a plot 520 wide with labels 50 apart: 250 days give months, 20 days every other day, 10 every day.
TEST_F(FinanceRequests, DateLabelsFollowTheSpacingOfThePoints) {
  const DateLabelCase cases[] = {
      {250,
       0,
       {R"(missing)?; encodeFilter(5, 1, 0.05)?; encodeFilter(4, 1L, 0.05)?; Axis.setMultiFormat(&"h3", "h5", )"
        R"("<*font=bold*>{value|mmm yy}", "h6", "{value|mmm}", 1, True); encodeFilter(4, 1, 0.05)?; )"
        R"(Axis.setMultiFormat2(&"h3", "h7", "-", 1, False); )"}},
      {20,
       0,
       {R"(encodeFilter(4, 1, 0.05)?; encodeFilter(2, 1, 0.5)?; Axis.setMultiFormat(&"h18", "h20", )"
        R"("<*font=bold*>{value|d mmm}", "h21", "{value|d}", 2L, True))"}},
      {10, 0, {R"("{value|d}", 1L, True))"}},
      {1, 0, {R"("{value|d}", 1L, True))"}},
      {12, 2, {R"("{value|d}", 1L, True))"}},
      // 29 hours over 520 pixels: 10038 seconds to a label, and three points.
      {30,
       0,
       {"encodeFilter(2, 1, 0.5)?; encodeFilter(1, 1, 0.5)?; Axis.setMultiFormat(",
        R"("<*font=bold*>{value|d mmm<*br*>h:nna}", ")", R"(", "{value|h:nna}", 3L, True))"},
       3600},
      // 1170 days: 112.5 days to a label, over two years.
      {40, 0, {"encodeFilter(5, 1, 0.05)?; Axis.setMultiFormat2(", R"(", "{value|yyyy}", 4L, True))"}, 30 * 86400.0},
  };

  for (const DateLabelCase& test : cases) {
    const Variant chart = financeChart(600, days(test.points, test.step), test.extraPoints);
    chart.call("addMainChart", {100});
    const std::string log = sent();
    for (const char* requests : test.requests) EXPECT_TRUE(contains(log, requests)) << test.points << ": " << log;
  }
  const Variant chart = financeChart(600, days(2), 2);
  chart.call("addMainChart", {100});
  EXPECT_FALSE(contains(sent(), "setMultiFormat")) << "no visible points";
}

TEST_F(FinanceRequests, TheToolTipFormatSuitsTheAverageSpacing) {
  EXPECT_EQ(shown(financeChart(600, days(30)).call("getToolTipDateFormat")), R"("[{xLabel|mmm d, yyyy hh:nn:ss}]")");
  std::vector<Variant> every2, every31;
  for (int i = 0; i < 30; ++i) every2.push_back(i * 2 * 86400.0), every31.push_back(i * 31 * 86400.0);
  EXPECT_EQ(shown(financeChart(600, Variant::array(every2)).call("getToolTipDateFormat")),
            R"("[{xLabel|mmm d, yyyy}]")");
  EXPECT_EQ(shown(financeChart(600, Variant::array(every31)).call("getToolTipDateFormat")),
            R"("[{xLabel|mmm d, yyyy}]")")
      << "899 days over 30 stamps is just below 30 days";
  EXPECT_EQ(shown(financeChart(600, arrayOf({})).call("getToolTipDateFormat")), R"("[{xLabel|mmm d, yyyy hh:nn:ss}]")");
}

struct VolumeCase {
  double largest;
  const char *divisor, *format;
};

// In the largest unit of a thousand to the power k that is not above the largest volume; the axis labels of small
// volumes have a decimal.
TEST_F(FinanceRequests, VolumesAreShownInThousandsMillionsOrBillions) {
  const VolumeCase cases[] = {
      {999.99, ", 1.0)", R"("{value}")"},
      {1000, ", 1000.0)", R"("{value}K")"},
      {2.5e6, ", 1000000.0)", R"("{value|1}M")"},
      {7.5e12, ", 1000000000.0)", R"("{value}B")"},
  };
  for (const VolumeCase& test : cases) {
    answers["ArrayMath.max"] = [&](const Arguments&) { return Variant(test.largest); };
    answers["DrawArea.getHeight"] = [](const Arguments&) { return Variant(160L); };
    const Variant chart = api.call("FinanceChart", {600}), stamps = days(2), prices = arrayOf({10, 11});
    sent();
    chart.run("setData", {stamps, prices, prices, prices, prices, prices, 0});
    const std::string data = sent();
    EXPECT_TRUE(contains(data, std::string("ArrayMath.div2(")) && contains(data, test.divisor)) << data;
    chart.call("addMainChart", {100});
    const double scaled = test.largest == 2.5e6 ? 2.5 : 1000;
    answers["ArrayMath.max"] = [=](const Arguments&) { return Variant(scaled); };
    sent();
    chart.call("addVolBars", {50, 1, 2, 3});
    const std::string bars = sent();
    EXPECT_TRUE(contains(bars, std::string("Axis.setLabelFormat(")) && contains(bars, test.format)) << bars;
  }
}

// Closes of 0 and gaps, or those before extraPoints, are no reference: nothing is added, and Nothing comes back.
TEST_F(FinanceRequests, AComparisonOrAPercentageAxisNeedsAValidClose) {
  const Variant noValue = api.call("NoValue"), stamps = days(3), closes = arrayOf({5, 0, noValue});
  const Variant chart = api.call("FinanceChart", {600});
  chart.run("setData", {stamps, closes, closes, closes, closes, closes, 1});
  chart.call("addMainChart", {100});
  sent();
  EXPECT_TRUE(chart.call("setPercentageAxis").isNothing());
  EXPECT_TRUE(chart.call("addComparison", {arrayOf({5, 4, 3}), 1, "Other"}).isNothing());
  EXPECT_EQ(sent(), "");
  chart.run("setData", {stamps, closes, closes, closes, arrayOf({5, 0, 8}), closes, 1});
  sent();
  chart.call("setPercentageAxis");
  const std::string log = sent();
  EXPECT_TRUE(contains(log, ", 12.5, 0)")) << "100 / 8, the first valid close from extraPoints: " << log;
  EXPECT_TRUE(contains(log, R"("{={value}-100|@}%")")) << log;
  EXPECT_EQ(
      errorOf([&] {
        chart.run("setData", {stamps, arrayOf({1}).convertedTo(VT_ARRAY | VT_I4), closes, closes, closes, closes, 0});
      }),
      13)
      << "prices are arrays of Variants";
}

TEST_F(FinanceRequests, ALogarithmicScaleChangesTheMainChartAtOnce) {
  const Variant chart = financeChart(600, days(3));
  chart.run("setLogScale", {true});
  EXPECT_EQ(sent(), "") << "no main chart yet";
  chart.call("addMainChart", {100});
  EXPECT_TRUE(contains(sent(), R"(Axis.setLogScale3(&"h)"));
  chart.run("setLogScale", {false});
  EXPECT_TRUE(contains(sent(), "Axis.setLinearScale3("));
}

struct CandleCase {
  int points;
  bool touch;
  const char* width;  // of the narrow candles, or none
};

// The plot is 520 pixels wide: more than 60 candles touch, and those of 5 pixels or less get an odd width.
TEST_F(FinanceRequests, NarrowCandlesGetAnOddWidthAndManyTouch) {
  const CandleCase cases[] = {{61, true, nullptr},  {60, false, nullptr}, {130, true, ", 5L)"},
                              {104, true, ", 5L)"}, {86, true, nullptr},  {1040, true, ", 1L)"}};
  for (const CandleCase& test : cases) {
    const Variant chart = financeChart(600, days(test.points));
    chart.call("addMainChart", {100});
    sent();
    chart.call("addCandleStick", {1, 2});
    const std::string log = sent();
    EXPECT_EQ(contains(log, "BaseBoxLayer.setDataGap("), test.touch) << test.points << ": " << log;
    const size_t width = log.find("BaseBoxLayer.setDataWidth(");
    EXPECT_EQ(width != std::string::npos, test.width != nullptr) << test.points;
    if (!test.width || width == std::string::npos) continue;
    const std::string request = log.substr(width, log.find(')', width) - width + 1);
    EXPECT_TRUE(request.ends_with(test.width)) << request;
  }
}

// The key shows the last prices, and takes the up colour where the close is at or above the open.
TEST_F(FinanceRequests, TheCandleKeyShowsTheLatestPricesInTheColourOfTheirMove) {
  const Variant noValue = api.call("NoValue"), stamps = days(2), closes = arrayOf({9, 10.5});
  const Variant chart = api.call("FinanceChart", {600});
  chart.run("setData", {stamps, closes, closes, arrayOf({9, 10.0}), closes, closes, 0});
  chart.call("addMainChart", {100});
  sent();
  chart.call("addCandleStick", {1, 2});
  std::string log = sent();
  EXPECT_TRUE(contains(log, R"(LegendBox.addKey(&"h)") &&
              contains(log, R"("Op:<P3>, Hi:<P3>, Lo:<P3>, Cl:<P3>", 1L, )"))
      << log;
  EXPECT_LT(log.find("LegendBox.addKey"), log.find("XYChart.addCandleStickLayer")) << "the key comes first";
  EXPECT_TRUE(contains(log, R"(Layer.setHTMLImageMap(&"h)") &&
              contains(log, R"(, "", "", "title='[{xLabel|mmm d, yyyy hh:nn:ss}] Op:{open|P3}, Hi:{high|P3}, )"
                            R"(Lo:{low|P3}, Cl:{close|P3}'"))"))
      << log;

  chart.run("setData", {stamps, closes, closes, arrayOf({9, noValue}), closes, closes, 0});
  chart.call("addMainChart", {100});
  sent();
  chart.call("addCandleStick", {1, 2});
  log = sent();
  EXPECT_TRUE(contains(log, R"("Hi:<P3>, Lo:<P3>, Cl:<P3>", 2L, )")) << "no open: a down key without it; " << log;
}

}  // namespace

// An HLOC key follows the last change of the close, a change of 0 counting as up.
TEST_F(FinanceRequests, TheBarKeyTakesTheColourOfTheLastChange) {
  const Variant noValue = api.call("NoValue");
  answers["ArrayMath.delta"] = [&](const Arguments& arguments) {
    Variant& series = arrays[arguments[1].toLong()];
    std::vector<Variant> changes{noValue};
    for (long i = 1; i <= series.upperBound(); ++i) {
      const bool isGap = series.at(i) == noValue || series.at(i - 1) == noValue;
      changes.push_back(isGap ? noValue : series.at(i) - series.at(i - 1));
    }
    series = Variant::array(changes);
    return Variant();
  };
  const std::pair<Variant, const char*> cases[] = {
      {arrayOf({5, 6, 6}), ", 1L, "}, {arrayOf({5, 6, 5.5}), ", 2L, "}, {arrayOf({noValue, 5, noValue}), ", 1L, "}};
  for (const auto& [closes, color] : cases) {
    const Variant chart = api.call("FinanceChart", {600}), stamps = days(3);
    chart.run("setData", {stamps, closes, closes, closes, closes, closes, 0});
    chart.call("addMainChart", {100});
    sent();
    chart.call("addHLOC", {1, 2});
    const std::string log = sent();
    const size_t key = log.find("LegendBox.addKey(");
    ASSERT_NE(key, std::string::npos) << log;
    EXPECT_NE(log.find(color, key), std::string::npos) << shown(closes) << ": " << log.substr(key, 80);
    EXPECT_TRUE(contains(log, "HLOCLayer.setColorMethod(") && contains(log, ", 2, 1L, 2L, -1.7e+308)")) << log;
  }
}

// The order of the interface, which compiled clients rely on.
TEST(FinanceChartInterface, KeepsItsSlotOrder) {
  std::vector<std::string> names;
  for (const zintaro::Slot& slot : zintaro::financeChartClass().slots()) {
    if (names.empty() || names.back() != slot.member->name) names.push_back(slot.member->name);
  }
  const std::vector<std::string> own = {"Init",
                                        "enableAntiAlias",
                                        "setMargins",
                                        "addPlotAreaTitle",
                                        "setPlotAreaStyle",
                                        "setLegendStyle",
                                        "setXAxisStyle",
                                        "setYAxisStyle",
                                        "setAxisOnRight",
                                        "setLogScale",
                                        "setDateLabelFormat",
                                        "setDateLabelSpacing",
                                        "setToolTipDateFormat",
                                        "getToolTipDateFormat",
                                        "setNumberLabelFormat",
                                        "setData",
                                        "addMainChart",
                                        "addCandleStick",
                                        "addHLOC",
                                        "addCloseLine",
                                        "addWeightedClose",
                                        "addTypicalPrice",
                                        "addMedianPrice",
                                        "addSimpleMovingAvg",
                                        "addExpMovingAvg",
                                        "addTriMovingAvg",
                                        "addWeightedMovingAvg",
                                        "addBand",
                                        "addBollingerBand",
                                        "addDonchianChannel",
                                        "addEnvelop",
                                        "addVolBars",
                                        "addIndicator",
                                        "addLineIndicator",
                                        "addLineIndicator2",
                                        "addBarIndicator",
                                        "addBarIndicator2",
                                        "addThreshold",
                                        "addAccDist",
                                        "addAroon",
                                        "addAroonOsc",
                                        "addADX",
                                        "addATR",
                                        "addBollingerWidth",
                                        "addCCI",
                                        "addChaikinMoneyFlow",
                                        "addChaikinOscillator",
                                        "addChaikinVolatility",
                                        "addCLV",
                                        "addDPO",
                                        "addDonchianWidth",
                                        "addEaseOfMovement",
                                        "addFastStochastic",
                                        "addMACD",
                                        "addMassIndex",
                                        "addMFI",
                                        "addMomentum",
                                        "addNVI",
                                        "addOBV",
                                        "addPerformance",
                                        "addPPO",
                                        "addPVI",
                                        "addPVO",
                                        "addPVT",
                                        "addROC",
                                        "addRSI",
                                        "addSlowStochastic",
                                        "addStdDev",
                                        "addStochRSI",
                                        "addTRIX",
                                        "addUltimateOscillator",
                                        "addVolIndicator",
                                        "addWilliamR"};
  ASSERT_GE(names.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + own.size()), own);
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_EQ(at("addChart"), 73);
  EXPECT_EQ(at("radialGradientColor2") - at("addChart"), 52) << "53 members handed on";
  EXPECT_EQ(std::vector<std::string>(names.begin() + at("setPlotAreaBorder"), names.begin() + at("enableVectorOutput")),
            (std::vector<std::string>{"setPlotAreaBorder", "addParabolicSAR", "addComparison", "setPercentageAxis"}));
  EXPECT_EQ(at("ptr") - at("enableVectorOutput"), 13) << "13 more";
  EXPECT_EQ(names.back(), "setResource");
  EXPECT_EQ(names.size(), 73u + 53 + 4 + 13 + 2);
}

// What a member handed on takes is what the multi-chart's takes, but for three members that require parameters the
// multi-chart has defaults for; an object comes back in a Variant, and makePicture's picture as a picture.
TEST(FinanceChartInterface, HandsOnTheMultiChartsMembersAsTheyAreDeclaredThere) {
  const std::map<std::string, std::string> required = {{"dashLineColor", "color patternCode"},
                                                       {"gradientColor", "startX startY endX endY startColor endColor"},
                                                       {"patternColor", "c h startX=missing startY=missing"}};
  const auto parametersOf = [](const zintaro::Slot& slot) {
    std::string text;
    for (size_t i = 0; i < slot.parameters.size(); ++i) {
      const zintaro::Parameter& parameter = slot.parameters[i];
      text += std::string(text.empty() ? "" : " ") + parameter.name;
      if (parameter.isOptional) text += "=" + shown(slot.defaults[i]);
    }
    return text;
  };
  const zintaro::ClassInfo& finance = zintaro::financeChartClass();
  const zintaro::ClassInfo& multi = zintaro::multiChartClass();
  int handed = 0;
  for (const zintaro::Slot& slot : multi.slots()) {
    const std::string name = slot.member->name;
    if (name == "ptr" || name == "Init" || name == "addDrawObj" || name == "getChart" || name == "getChartCount")
      continue;
    SCOPED_TRACE(name);
    const std::span<const zintaro::Slot> own = finance.find(std::string_view(name));
    ASSERT_EQ(own.size(), 1u);
    ++handed;
    EXPECT_EQ(parametersOf(own[0]), required.contains(name) ? required.at(name) : parametersOf(slot));
    const bool isPicture = name == "makePicture", hasResult = slot.result != zintaro::Result::Nothing;
    EXPECT_EQ(own[0].result, isPicture   ? zintaro::Result::Picture
                             : hasResult ? zintaro::Result::Value
                                         : zintaro::Result::Nothing);
  }
  EXPECT_EQ(handed, 67);
}

// A member that fails, whichever argument is wrong, leaves the stack and the settings as they were.
TEST_F(FinanceRequests, AFailedMemberLeavesTheStackAsItWas) {
  const Variant chart = financeChart(600, days(30));
  chart.call("addMainChart", {250});
  sent();
  const double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
  const auto calls = std::vector<std::function<void()>>{
      [&] {
        chart.call("addRSI", {100, nan, 0x800000, 20, 0xFF0000, 0x0000FF});
      },
      [&] {
        chart.call("addRSI", {infinity, 14, 0x800000, 20, 0xFF0000, 0x0000FF});
      },
      [&] { chart.call("addIndicator", {-infinity}); },
      [&] {
        chart.call("addSimpleMovingAvg", {nan, 0xFF});
      },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(errorOf(calls[i]), 0);
    const std::string log = sent();
    EXPECT_FALSE(contains(log, "MultiChart.addChart") || contains(log, "BaseChart.setSize") ||
                 contains(log, "Axis.setColors"))
        << log;
  }
  EXPECT_EQ(errorOf([&] {
              chart.call("addRSI", {100, nan, 0x800000, 20, 0xFF0000, 0x0000FF});
            }),
            5)
      << "refused as the engine refuses a number that is not finite";
  // The next chart stacks where it would have without the failures.
  chart.call("addIndicator", {100});
  EXPECT_TRUE(contains(sent(), R"(MultiChart.addChart(&"h1", 0, 253L, )"));
}
