// Candlestick, HLOC, box-whisker, trend and vector layers through their requests: what they draw, where, and in what.
#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), automatic = -1;
// A colour that goes into a request and is compared with a pixel.
struct Rgb {
  operator Value() const { return static_cast<int>(bits); }
  operator std::uint32_t() const { return bits; }
  std::uint32_t bits;
};
constexpr Rgb white{0xFFFFFF}, black{0x000000}, green{0x00FF00}, red{0xFF0000}, blue{0x0000FF}, yellow{0xFFFF00},
    cyan{0x00FFFF};

// A plot area of 401 by 201 pixels from (50, 20) without grid lines; y runs from 0 at the bottom row (220) to 100 at
// the top (20), two pixels a unit; five categories stand at x = 91, 171, 251, 331 and 411, 80 pixels apart.
class XyLayers : public EngineTest {
 protected:
  XyLayers() {
    chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  }

  Pixels picture() { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
  std::string imageMap(const std::string& query) {
    return chart.text("BaseChart.getHTMLImageMap", {"", query, omitted, 0, 0});
  }

  Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  Handle yAxis = chart.part("XYChart.yAxis");
};

const List highs{80, 80, 90, noValue, 60}, lows{20, 20, 40, noValue, 10}, opens{30, 70, 50, 45, noValue},
    closes{70, 30, 50, 55, 40};

}  // namespace

// Rows: 80 at 60, 70 at 80, 30 at 160, 20 at 180. Boxes are 80% of 80 pixels, made odd: 63 wide about the middle.
TEST_F(XyLayers, CandlesFillTheirBodiesByDirectionWithEdgesAndWicksInTheLineColour) {
  chart("XYChart.addCandleStickLayer", {highs, lows, opens, closes, green, red, black});
  const Pixels rising = picture();
  EXPECT_EQ(rising.at(91, 70), black) << "the wick above the body";
  EXPECT_EQ(rising.at(91, 170), black) << "the wick below it";
  EXPECT_EQ(rising.at(91, 59), white) << "nothing above the high";
  EXPECT_EQ(rising.at(91, 181), white) << "nothing below the low";
  EXPECT_EQ(rising.at(95, 70), white) << "the wick is one pixel wide";
  EXPECT_EQ(rising.at(91, 120), green) << "inside a body that rises";
  EXPECT_EQ(rising.at(60, 120), black) << "its left edge";
  EXPECT_EQ(rising.at(122, 120), black) << "its right edge";
  EXPECT_EQ(rising.at(59, 120), white);
  EXPECT_EQ(rising.at(123, 120), white);
  EXPECT_EQ(rising.at(171, 120), red) << "inside a body that falls";
  EXPECT_EQ(rising.at(251, 120), black) << "open and close at 50: a body one pixel high, in the line colour";
  EXPECT_EQ(rising.at(240, 120), black);
  EXPECT_EQ(rising.at(251, 123), black) << "the wick down to 40 at row 140";
  EXPECT_EQ(rising.at(331, 120), green) << "from 45 to 55";
  EXPECT_EQ(rising.at(331, 105), white) << "without high and low, the line goes no further than the body";
  EXPECT_EQ(rising.at(411, 150), black) << "without an open, a wick from 10 to 60 and no body";
  EXPECT_EQ(rising.at(420, 150), white);
}

TEST_F(XyLayers, TheLayersBorderColourIsTheCandlesLineColour) {
  const Handle candles = chart.part("XYChart.addCandleStickLayer", {highs, lows, opens, closes, green, red, black});
  candles("Layer.setBorderColor", {blue, 0});
  const Pixels drawn = picture();
  EXPECT_EQ(drawn.at(91, 70), blue) << "the wick";
  EXPECT_EQ(drawn.at(60, 120), blue) << "the edge of a body that rises";
  EXPECT_EQ(drawn.at(171, 120), red) << "the fill keeps its colour";
}

TEST_F(XyLayers, OnePixelWideCandlesAreCrispAndShowTheirFill) {
  const Handle layer = chart.part("XYChart.addCandleStickLayer", {highs, lows, opens, closes, green, red, black});
  layer("BaseBoxLayer.setDataWidth", {1});
  const Pixels narrow = picture();
  EXPECT_EQ(narrow.at(91, 120), green);
  EXPECT_EQ(narrow.at(171, 120), red);
  for (const int beside : {90, 92}) EXPECT_EQ(narrow.at(beside, 120), white) << beside;
  EXPECT_EQ(narrow.at(91, 70), black);
  EXPECT_EQ(narrow.at(90, 70), white);
  layer("BaseBoxLayer.setDataWidth", {4});
  const Pixels odd = picture();
  EXPECT_EQ(odd.at(91, 120), green) << "an even width is made odd, about the middle";
  EXPECT_EQ(odd.at(90, 120), black);
  EXPECT_EQ(odd.at(92, 120), black);
  EXPECT_EQ(odd.at(93, 120), white);
}

// Opens 60 (row 100); closes 70 (row 80), 65 (row 90), then 30 (row 160); highs 80 (row 60).
TEST_F(XyLayers, CandlesTakeColoursOfTheirOwnWhenTheyCloseBelowTheCloseBefore) {
  const List high(5, 80), low(5, 20), open(5, 60), close{70, 65, 30, noValue, 40};
  const Handle layer = chart.part("XYChart.addCandleStickLayer", {high, low, open, close, green, red, black});
  layer("CandleStickLayer.setColors", {green, blue, red, blue});
  layer("CandleStickLayer.setExtraColors", {yellow, black, cyan, black, automatic});
  const Pixels first = picture();
  EXPECT_EQ(first.at(91, 90), green) << "no close before the first: the plain rising fill";
  EXPECT_EQ(first.at(91, 70), blue) << "its wick in the rising line colour";
  EXPECT_EQ(first.at(171, 95), yellow) << "rising, but below the close before";
  EXPECT_EQ(first.at(171, 70), black);
  EXPECT_EQ(first.at(251, 130), cyan) << "falling, below the close before";
  EXPECT_EQ(first.at(411, 110), red) << "falling, but above the last close there is, 30";
  EXPECT_EQ(first.at(411, 70), blue);
  // A lead value above the first close makes it an up-down candle too.
  layer("CandleStickLayer.setExtraColors", {yellow, black, cyan, black, 75});
  EXPECT_EQ(picture().at(91, 90), yellow);
}

// With boxes 9 pixels wide, ticks reach 4 pixels to each side of the middle line.
TEST_F(XyLayers, HlocBarsHaveTheOpenToTheLeftAndTheCloseToTheRight) {
  const Handle layer = chart.part("XYChart.addHLOCLayer", {highs, lows, opens, closes, blue});
  layer("BaseBoxLayer.setDataWidth", {9});
  const Pixels bars = picture();
  EXPECT_EQ(bars.at(91, 60), blue) << "from the high";
  EXPECT_EQ(bars.at(91, 180), blue) << "to the low";
  EXPECT_EQ(bars.at(92, 120), white) << "a line one pixel wide";
  EXPECT_EQ(bars.at(87, 160), blue) << "the open";
  EXPECT_EQ(bars.at(86, 160), white);
  EXPECT_EQ(bars.at(92, 160), white) << "no open to the right";
  EXPECT_EQ(bars.at(95, 80), blue) << "the close";
  EXPECT_EQ(bars.at(96, 80), white);
  EXPECT_EQ(bars.at(90, 80), white) << "no close to the left";
  EXPECT_EQ(bars.at(410, 120), white) << "no open tick where the open is missing";
  EXPECT_EQ(bars.at(412, 140), blue) << "but the close";
}

// The first bar's line stands on x = 91 from row 60 to row 180. A border colour goes a pixel round its lines; in
// depth, copies darkened to 0.6 (0xFF to 0x99) stand a pixel apart back to 4 right and 4 up.
TEST_F(XyLayers, HlocBarsWithABorderAndInDepth) {
  const struct {
    bool border;
    int depth;
    std::vector<std::pair<int, std::uint32_t>> across;  // along row 100
  } rows[] = {
      {true, 0, {{89, white}, {90, red}, {91, blue}, {92, red}, {93, white}}},
      {false, 4, {{90, white}, {91, blue}, {92, 0x000099}, {95, 0x000099}, {96, white}}},
      {true, 4, {{90, red}, {91, blue}, {92, red}, {94, 0x000099}, {96, red}, {97, white}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.border << " " << row.depth);
    const Handle drawn = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    drawn("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    Handle{drawn("XYChart.yAxis")}("Axis.setLinearScale", {0, 100, 20, 0});
    const Handle layer = drawn.part("XYChart.addHLOCLayer", {highs, lows, opens, closes, blue});
    layer("BaseBoxLayer.setDataWidth", {9});
    if (row.border) layer("Layer.setBorderColor", {red, 0});
    if (row.depth) layer("Layer.set3D", {row.depth, 0});
    const Pixels bars = pixelsOfBmp(drawn("BaseChart.makeChart2", {4}).bytes());
    for (const auto& [x, color] : row.across) EXPECT_EQ(bars.at(x, 100), color) << x;
  }
}

TEST_F(XyLayers, HlocColourMethods) {
  // Opens 60 throughout; closes 50, 70, 65: falling, rising, rising; against the close before: -, up, down.
  const List high(5, 80), low(5, 20), open(5, 60), close{50, 70, 65, noValue, noValue};
  struct Case {
    List method;
    Rgb colors[3];
  } cases[] = {
      {{0, green, red}, {green, green, green}}, {{1, green, red}, {red, green, green}},
      {{2, green, red}, {green, green, red}},   {{2, green, red, 40}, {green, green, red}},
      {{2, green, red, 55}, {red, green, red}}, {{1, green, automatic}, {green, green, green}},
  };
  for (const Case& test : cases) {
    const Handle other = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    other("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    other.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
    const Handle layer = other.part("XYChart.addHLOCLayer", {high, low, open, close, automatic});
    List method = test.method;
    while (method.size() < 4) method.push_back(omitted);
    layer("HLOCLayer.setColorMethod", method);
    const Pixels bars = pixelsOfBmp(other("BaseChart.makeChart2", {4}).bytes());
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(bars.at(91 + 80 * i, 120), test.colors[i]) << i << " with method " << test.method[0].number();
  }
  // addHLOCLayer3 colours by close against open unless told otherwise.
  const Handle three = chart.part("XYChart.addHLOCLayer3", {high, low, open, close, green, red, automatic, omitted});
  const Pixels bars = picture();
  EXPECT_EQ(bars.at(91, 120), red);
  EXPECT_EQ(bars.at(171, 120), green);
}

TEST_F(XyLayers, PriceFieldsReachLabelsAndHotSpots) {
  const Handle layer = chart.part("XYChart.addCandleStickLayer", {highs, lows, opens, closes, green, red, black});
  chart.part("XYChart.xAxis")("Axis.setLabels", {List{"Mon", "Tue", "Wed", "Thu", "Fri"}});
  const std::string map = imageMap("{xLabel}:{open}-{high}-{low}-{close}={value}");
  EXPECT_NE(map.find(R"(coords="60,60,123,181" href="?Mon:30-80-20-70=70")"), std::string::npos) << map;
  EXPECT_NE(map.find(R"(href="?Fri:-60-10-40=40")"), std::string::npos) << "a missing open is empty: " << map;
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 5) << "one hot spot a point";
  // The default query names the prices; a small box gets a hot spot of the least size.
  layer("BaseBoxLayer.setDataWidth", {1});
  layer("BaseBoxLayer.setMinImageMapSize", {9});
  const std::string narrow = chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, 0, 0});
  EXPECT_NE(
      narrow.find(
          R"(coords="87,60,96,181" href="p.htm?x=Mon&amp;xLabel=Mon&amp;dataItem=0&amp;high=80&amp;low=20&amp;open=30&amp;close=70")"),
      std::string::npos)
      << narrow;
  layer("Layer.setHTMLImageMap", {"{disable}", omitted, omitted});
  EXPECT_EQ(imageMap("{x}"), "");
  // A label stands over each point's high, with all four prices.
  layer("Layer.setDataLabelFormat", {"{high}/{low}"});
  EXPECT_NE(
      picture().colors,
      pixelsOfBmp(create("XYChart", {500, 300, 0xFFFFFF, transparent, 0})("BaseChart.makeChart2", {4}).bytes()).colors);
}

TEST_F(XyLayers, PriceLayersScaleToTheirHighsAndLowsAndFollowTheTrim) {
  yAxis("Axis.setLinearScale3", {omitted});
  const Handle layer = chart.part("XYChart.addHLOCLayer2");
  for (const List* series : {&highs, &lows, &opens, &closes}) layer("Layer.addDataSet", {*series, automatic, ""});
  EXPECT_EQ(layer.number("Layer.getMaxY", {true}), 90);
  EXPECT_EQ(layer.number("Layer.getMinY", {true}), 10);
  chart("XYChart.setTrimData", {1, 2});
  const std::string map = imageMap("{dataItem}:{high}");
  EXPECT_NE(map.find("?0:80"), std::string::npos) << map;
  EXPECT_NE(map.find("?1:90"), std::string::npos) << map;
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 2) << map;
}

// Rows: 90 at 40, 70 at 80, 50 at 120, 30 at 160, 10 at 200. Boxes 63 wide from x = 60; caps 31 wide from x = 76.
TEST_F(XyLayers, BoxesWithWhiskersDrawWhateverTheirDataHave) {
  const List top{70, 70, noValue, 70, 70}, bottom{30, 30, noValue, 30, 30}, max{90, noValue, 90, 90, 90},
      min{10, noValue, 10, 10, 10}, mid{50, noValue, 50, 50, noValue};
  const Handle layer = chart.part("XYChart.addBoxWhiskerLayer", {top, bottom, max, min, mid, green, blue, black});
  const Pixels boxes = picture();
  EXPECT_EQ(boxes.at(91, 50), blue) << "the upper whisker";
  EXPECT_EQ(boxes.at(92, 50), white);
  EXPECT_EQ(boxes.at(91, 190), blue) << "the lower whisker";
  for (const int row : {40, 200}) {
    EXPECT_EQ(boxes.at(76, row), blue) << "a cap";
    EXPECT_EQ(boxes.at(106, row), blue);
    EXPECT_EQ(boxes.at(75, row), white);
    EXPECT_EQ(boxes.at(107, row), white);
  }
  EXPECT_EQ(boxes.at(91, 100), green) << "the box";
  EXPECT_EQ(boxes.at(60, 100), black) << "its edge";
  EXPECT_EQ(boxes.at(70, 120), blue) << "the middle line, right across";
  EXPECT_EQ(boxes.at(122, 120), blue);
  EXPECT_EQ(boxes.at(171, 70), white) << "no whiskers without maxima and minima";
  EXPECT_EQ(boxes.at(171, 100), green);
  EXPECT_EQ(boxes.at(251, 100), blue) << "no box: the whisker goes right through";
  EXPECT_EQ(boxes.at(240, 120), blue) << "and the middle line still marks the middle";
  EXPECT_EQ(boxes.at(240, 100), white);
  EXPECT_EQ(boxes.at(411, 120), green) << "no middle line without a middle value";
  layer("BoxWhiskerLayer.setBoxColor", {3, cyan});
  layer("Layer.setDataLabelFormat", {"{med}"});
  const Pixels recoloured = picture();
  EXPECT_EQ(recoloured.at(331, 100), cyan);
  EXPECT_EQ(recoloured.at(91, 100), green);
  EXPECT_EQ(errorOf([&] {
              layer("BoxWhiskerLayer.setBoxColor", {-1, cyan});
            }),
            "BoxWhiskerLayer.setBoxColor: item is out of range");
  const std::string map = imageMap("{top}/{bottom}/{max}/{min}/{med}");
  EXPECT_NE(map.find(R"(coords="60,40,123,201" href="?70/30/90/10/50")"), std::string::npos) << map;
  EXPECT_NE(map.find(R"(href="?70/30///")"), std::string::npos) << map;
}

TEST_F(XyLayers, BoxesInColoursOfTheirOwnWithWhiskersToMatchAndNames) {
  const Handle legend = chart.part("BaseChart.addLegend", {60, 30, true, "", 10});
  const List top(5, 70), bottom(5, 30), max(5, 90), min(5, 10), mid(5, 50);
  // Half as bright: 0xC86400 gives 0x643200.
  chart("XYChart.addBoxWhiskerLayer2",
        {top, bottom, max, min, mid, List{0xC86400, 0x00C8C8, automatic}, 0.5, List{"North", "South", ""}});
  const Pixels boxes = picture();
  EXPECT_EQ(boxes.at(91, 100), 0xC86400u);
  EXPECT_EQ(boxes.at(91, 50), 0x643200u) << "the whisker";
  EXPECT_EQ(boxes.at(60, 100), 0x643200u) << "the edge";
  EXPECT_EQ(boxes.at(171, 100), 0x00C8C8u);
  EXPECT_EQ(boxes.at(171, 120), 0x006464u) << "the middle line";
  const std::string keys = legend.text("LegendBox.getHTMLImageMap", {"", "{dataSetName}", omitted, 0, 0});
  EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), 2) << keys;
  EXPECT_NE(keys.find("?North"), std::string::npos);
  EXPECT_NE(imageMap("{dataSetName}").find("?South"), std::string::npos) << "a box's name is its data set's";
}

TEST_F(XyLayers, PlainBoxesHaveNoWhiskersAndTheLayersBorder) {
  const Handle layer = chart.part("XYChart.addBoxLayer", {List{70, 60}, List{30, noValue}, green, "Range"});
  chart("XYChart.addBoxLayer", {List{}, List{}, automatic, ""});
  // Two categories 200 pixels apart from x = 151; boxes 159 wide.
  Pixels boxes = picture();
  EXPECT_EQ(boxes.at(151, 100), green);
  EXPECT_EQ(boxes.at(72, 100), green) << "no edge";
  EXPECT_EQ(boxes.at(351, 100), white) << "no bottom, no box";
  layer("Layer.set3D", {5, 0});
  EXPECT_EQ(picture().at(232, 120), 0x00BF00u) << "in depth, a side three quarters as bright";
  layer("Layer.set3D", {0, 0});
  layer("Layer.setBorderColor", {black, 0});
  layer("BaseBoxLayer.setDataGap", {0.5});
  layer("BaseBoxLayer.setRoundedCorners", {omitted, omitted, omitted, omitted});
  boxes = picture();
  EXPECT_EQ(boxes.at(102, 100), black) << "a gap of half leaves boxes 99 wide";
  EXPECT_EQ(boxes.at(101, 100), white);
  EXPECT_NE(boxes.at(102, 80), black) << "a rounded corner";
  EXPECT_EQ(imageMap("").find("med="), std::string::npos);
  EXPECT_EQ(errorOf([&] { layer("BaseBoxLayer.setDataGap", {1}); }),
            "BaseBoxLayer.setDataGap: gap is not less than the whole");
}

// Bars with a gap of half are 40 pixels wide: two side by side from 71 to 91 and from 91 to 111, so that the second's
// middle is x = 101. Each of these layers draws a line at its middle through row 70 for the value 75, and takes the
// width of the bar it stands over: 20 pixels, made odd to have a middle, so 19 from 92 to 111.
TEST_F(XyLayers, BoxesAndPriceBarsStandOnTheBarTheyAreAlignedWith) {
  const List top{70}, bottom{30}, max{90}, min{10}, mid{50};
  for (const std::string maker : {"addCandleStickLayer", "addHLOCLayer", "addBoxWhiskerLayer"}) {
    const Handle c = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    c("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    c.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
    const Handle bars = c.part("XYChart.addBarLayer2", {3, 0});
    for (const Rgb color : {yellow, cyan}) bars("Layer.addDataSet", {List{5, 5, 5, 5, 5}, color, ""});
    bars("BarLayer.setBarGap", {0.5, 0});
    const Handle layer =
        maker == "addCandleStickLayer" ? c.part("XYChart." + maker, {highs, lows, opens, closes, green, red, black})
        : maker == "addHLOCLayer"      ? c.part("XYChart." + maker, {highs, lows, opens, closes, black})
                                       : c.part("XYChart." + maker, {top, bottom, max, min, mid, green, black, black});
    layer("Layer.alignLayer", {bars, 1});
    const Pixels drawn = pixelsOfBmp(c("BaseChart.makeChart2", {4}).bytes());
    EXPECT_EQ(drawn.at(101, 70), black) << maker;
    EXPECT_EQ(drawn.at(91, 70), white) << maker << ": not left in the middle of the category";
    EXPECT_EQ(drawn.at(88, 70), white) << maker << ": no wider than its bar";
    EXPECT_NE(c.text("BaseChart.getHTMLImageMap", {"", "", omitted, 0, 0}).find("coords=\"92,"), std::string::npos)
        << maker << ": the hot spot moves with it, 19 pixels wide about 101";
  }
}

// Boxes with whiskers take the layer's border colour for their edges, whatever they were made with. The first box's
// left edge is column 60, its whisker column 91 above row 80.
TEST_F(XyLayers, ABoxWhiskerLayersBorderColourEdgesItsBoxes) {
  const List top(5, 70), bottom(5, 30), max(5, 90), min(5, 10), mid(5, 50);
  for (const bool ownColours : {false, true}) {
    const Handle c = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    c("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    c.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
    const Handle layer =
        ownColours ? c.part("XYChart.addBoxWhiskerLayer2", {top, bottom, max, min, mid, List{green}, 0.5, omitted})
                   : c.part("XYChart.addBoxWhiskerLayer", {top, bottom, max, min, mid, green, 0x008000, black});
    layer("Layer.setBorderColor", {red, 0});
    const Pixels boxes = pixelsOfBmp(c("BaseChart.makeChart2", {4}).bytes());
    EXPECT_EQ(boxes.at(60, 100), red) << ownColours;
    EXPECT_EQ(boxes.at(91, 100), green) << ownColours;
    EXPECT_EQ(boxes.at(91, 50), 0x008000u) << ownColours << ": the whisker keeps its colour, half of green's";
  }
}

TEST_F(XyLayers, TrendStatisticsOfAnscombesFirstDataSet) {
  // Published as y = 3.00 + 0.500 x and r = 0.816; by hand from Sxx = 110 and Sxy = 55.01 as below.
  const List x{10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
      y{8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
  const Handle trend = chart.part("XYChart.addTrendLayer2", {x, y, automatic, "", 0});
  EXPECT_NEAR(trend.number("TrendLayer.getSlope"), 0.50009091, 1e-8);
  EXPECT_NEAR(trend.number("TrendLayer.getIntercept"), 3.00009091, 1e-8);
  EXPECT_NEAR(trend.number("TrendLayer.getCorrelation"), 0.81642052, 1e-8);
  EXPECT_NEAR(trend.number("TrendLayer.getStdError"), 1.23660332, 1e-8);
  EXPECT_NEAR(trend.number("TrendLayer.getCoefficient", {1}), 0.50009091, 1e-8);
  EXPECT_EQ(trend.number("TrendLayer.getCoefficient", {99}), 0);
  trend("TrendLayer.setRegressionType", {2});
  EXPECT_NE(trend.number("TrendLayer.getCoefficient", {2}), 0);
  trend("TrendLayer.setRegressionType", {0});
  EXPECT_EQ(trend.number("TrendLayer.getIntercept"), 0);
  EXPECT_EQ(errorOf([&] { trend("TrendLayer.setRegressionType", {11}); }),
            "TrendLayer.setRegressionType: regressionType is not a kind of regression, or a polynomial of degree 10 or "
            "less");
  EXPECT_NE(errorOf([&] { trend("TrendLayer.getCoefficient", {-1}); }), "");
  EXPECT_EQ(errorOf([&] {
              trend("TrendLayer.addConfidenceBand", {95, red, transparent, 1, automatic, automatic, automatic});
            }),
            "TrendLayer.addConfidenceBand: confidence is not between 0 and 1");
}

// y = 16 + 5 x through 10, 30, 20, 40, 30, with s = sqrt(270 / 3); at x = 2, 26 (row 168). With t = 3.1824 for 95%
// on 3 degrees of freedom, the mean lies within 13.50 of it and a new point within 33.07.
TEST_F(XyLayers, TrendLinesAndTheirBands) {
  const Handle trend = chart.part("XYChart.addTrendLayer", {List{10, 30, 20, 40, 30}, green, "Trend", 0});
  trend("Layer.setLineWidth", {3});
  trend("TrendLayer.addPredictionBand", {0.95, yellow, transparent, 1, automatic, automatic, automatic});
  trend("TrendLayer.addConfidenceBand", {0.95, red, transparent, 1, blue, automatic, automatic});
  EXPECT_NEAR(trend.number("TrendLayer.getSlope"), 5, 1e-12);
  const Pixels bands = picture();
  EXPECT_EQ(bands.at(251, 168), green) << "the line";
  EXPECT_EQ(bands.at(91, 188), green) << "at x = 0, 16";
  EXPECT_EQ(bands.at(411, 148), green) << "at x = 4, 36";
  EXPECT_EQ(bands.at(251, 150), red) << "35, within the upper half of the confidence band";
  EXPECT_EQ(bands.at(251, 185), blue) << "17.5, within the lower half";
  EXPECT_EQ(bands.at(251, 130), yellow) << "45, beyond the mean's band but within a new point's";
  EXPECT_EQ(bands.at(251, 96), white) << "62, beyond both";
  EXPECT_EQ(bands.at(60, 168), white) << "nothing left of the first point";
  const std::string map = imageMap("{dataSetName}:{slope}");
  EXPECT_NE(map.find(R"(shape="poly")"), std::string::npos) << map;
  EXPECT_NE(map.find("?Trend:5"), std::string::npos) << map;
}

// Through (0, 0), (1, 50) and (1e308, 100), whose sums of squares pass the largest double: the mean x is 1e308 / 3,
// the sum of products 50e308 and the sum of squares two thirds of 1e616, so the slope is 7.5e-307 and the intercept
// 50 - 25 = 25. On an x axis from 0 (column 51) to 1e308 (column 451), the line rises from 25 (row 170) to 100 (row
// 20): halfway across, at column 251, it is at 62.5, row 95.
TEST_F(XyLayers, ATrendOverTheLargestDoublesCrossesThePlotAreaWhereItsFitSays) {
  const Handle trend = chart.part("XYChart.addTrendLayer2", {List{0, 1, 1e308}, List{0, 50, 100}, green, "", 0});
  trend("Layer.setLineWidth", {3});
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 1e308, 0, 0});
  EXPECT_NEAR(trend.number("TrendLayer.getSlope"), 7.5e-307, 1e-318);
  EXPECT_NEAR(trend.number("TrendLayer.getIntercept"), 25, 1e-9);
  const Pixels line = picture();
  EXPECT_EQ(line.at(251, 95), green) << "halfway";
  EXPECT_EQ(line.at(61, 166), green) << "at 0.025e308, 26.9";
  EXPECT_EQ(line.at(441, 24), green) << "at 0.975e308, 98.1";
  EXPECT_EQ(line.at(251, 120), white);
  // Through (-1e308, 0), (0, 50) and (1e308, 100), on an axis whose span passes the largest double: the slope is
  // 1e310 / 2e616 = 5e-307 and the intercept 50, so the line runs through row 120 at column 251 (x = 0), and through
  // row 170 at column 151 (x = -5e307, 25).
  trend("Layer.setXData", {List{-1e308, 0, 1e308}});
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {-1e308, 1e308, 0, 0});
  EXPECT_NEAR(trend.number("TrendLayer.getSlope"), 5e-307, 1e-318);
  EXPECT_NEAR(trend.number("TrendLayer.getIntercept"), 50, 1e-9);
  const Pixels across = picture();
  EXPECT_EQ(across.at(251, 120), green) << "at 0";
  EXPECT_EQ(across.at(151, 170), green) << "at -5e307";
  EXPECT_EQ(across.at(351, 70), green) << "at 5e307";
}

// A level trend at 30 lies on the top edge of row 160: two pixels wide it fills rows 159 and 160, and its border
// the rows either side.
TEST_F(XyLayers, ATrendLinesBorderColourOutlinesItAndItsRibbon) {
  const Handle trend = chart.part("XYChart.addTrendLayer", {List{30, 30, 30, 30, 30}, green, "Trend", 0});
  trend("Layer.setLineWidth", {2});
  trend("Layer.setBorderColor", {red, 0});
  const Pixels plain = picture();
  for (const auto& [y, color] :
       {std::pair{157, white}, {158, red}, {159, green}, {160, green}, {161, red}, {162, white}})
    EXPECT_EQ(plain.at(251, y), static_cast<std::uint32_t>(color)) << y;
  trend("Layer.set3D", {6, 0});
  // The ribbon goes back to row 154, where its back edge is drawn in the border colour.
  const Pixels deep = picture();
  EXPECT_EQ(deep.at(255, 156), 0x00BF00u) << "the ribbon, darkened to 0.75";
  int reddest = 0;
  for (int y = 150; y < 157; ++y) reddest = std::max<int>(reddest, static_cast<int>(deep.at(255, y) >> 16 & 0xFF));
  EXPECT_GE(reddest, 0x80) << "its back edge";
  EXPECT_EQ(deep.at(255, 151), white) << "nothing beyond it";
}

// Aligned with the second of two bars side by side, a level trend at 50 (the top edge of row 120) runs 10 pixels right
// of the middles of the categories, from x = 0 at 101 to x = 4 at 421, as the boxes aligned above stand.
TEST_F(XyLayers, ATrendLineAlignedWithBarsRunsOverThatDataSetsBars) {
  const Handle bars = chart.part("XYChart.addBarLayer2", {3, 0});
  for (const Rgb color : {yellow, cyan}) bars("Layer.addDataSet", {List{5, 5, 5, 5, 5}, color, ""});
  bars("BarLayer.setBarGap", {0.5, 0});
  const Handle trend = chart.part("XYChart.addTrendLayer", {List{50, 50, 50, 50, 50}, green, "Trend", 0});
  trend("Layer.setLineWidth", {3});
  const Pixels middle = picture();
  EXPECT_EQ(middle.at(96, 120), green) << "from the middle of the first category, 91";
  EXPECT_EQ(middle.at(416, 120), white) << "to the middle of the last, 411";
  trend("Layer.alignLayer", {bars, 1});
  const Pixels aligned = picture();
  EXPECT_EQ(aligned.at(96, 120), white);
  EXPECT_EQ(aligned.at(104, 120), green);
  EXPECT_EQ(aligned.at(416, 120), green);
  EXPECT_EQ(aligned.at(426, 120), white);
  EXPECT_NE(imageMap("").find("coords=\"101,"), std::string::npos) << "the hot spot moves with it";
}

TEST_F(XyLayers, ATrendLineBoundsAnInterLineFill) {
  // y = 10 + 2 x: 10 at x = 91 (row 200) to 18 at x = 411 (row 184); a mark at 50 (row 120).
  const Handle trend = chart.part("XYChart.addTrendLayer", {List{10, 12, 14, 16, 18}, green, "", 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, transparent, "", "", 8});
  chart("XYChart.addInterLineLayer", {trend("TrendLayer.getLine"), mark("Mark.getLine"), red, blue});
  const Pixels fill = picture();
  EXPECT_EQ(fill.at(251, 150), blue) << "the trend below the mark";
  EXPECT_EQ(fill.at(251, 110), white) << "above the mark";
  EXPECT_EQ(fill.at(251, 196), white) << "below the trend line";
  EXPECT_EQ(fill.at(70, 150), white) << "not beyond the trend line's ends";
}

TEST_F(XyLayers, TrendsOfTooFewPointsDrawNothingAndAnswerNoValue) {
  const Handle one = chart.part("XYChart.addTrendLayer", {List{5}, green, "", 0});
  const Handle same = chart.part("XYChart.addTrendLayer2", {List{3, 3, 3}, List{1, 2, 3}, green, "", 0});
  EXPECT_EQ(one.number("TrendLayer.getSlope"), noValue);
  EXPECT_EQ(same.number("TrendLayer.getCorrelation"), noValue);
  one("TrendLayer.addConfidenceBand", {0.9, red, transparent, 1, automatic, automatic, automatic});
  const Pixels empty = picture();
  EXPECT_EQ(std::count(empty.colors.begin(), empty.colors.end(), green.bits), 0);
  EXPECT_EQ(std::count(empty.colors.begin(), empty.colors.end(), red.bits), 0);
  EXPECT_EQ(imageMap("{slope}"), "");
}

// Daily points from 2 January 1998 in chart time, about 6.3e10: by hand, 0.50606061 a day.
TEST_F(XyLayers, TrendsOverChartTime) {
  List days, values;
  for (int k = 0; k < 10; ++k) {
    days.push_back(6.3e10 + 86400.0 * k);
    values.push_back(5 + 0.5 * k + (k % 2 ? 0.1 : -0.1));
  }
  const Handle trend = chart.part("XYChart.addTrendLayer2", {days, values, green, "", 0});
  EXPECT_NEAR(trend.number("TrendLayer.getSlope") * 86400, 0.506060606060606, 1e-12);
  yAxis("Axis.setLinearScale", {0, 10, 2, 0});
  // The line runs from 4.97 at the left end of the axis (row 121) to 9.53 at the right (row 30).
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setLinearScale", {6.3e10, 6.3e10 + 86400.0 * 9, 86400, 0});
  trend("Layer.setLineWidth", {3});
  const Pixels line = picture();
  EXPECT_EQ(line.at(251, static_cast<int>(std::round(220 - 20 * (4.97272727 + 0.50606061 * 4.5)))), green);
}

// With x from 0 to 100 as well, four pixels a unit from x = 51: the point (50, 50) is the pixel (251, 120).
TEST_F(XyLayers, VectorsPointTheirWayFromTheirPoints) {
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle layer = chart.part("XYChart.addVectorLayer", {List{50}, List{50}, List{40}, List{90}, 0, blue, "Wind"});
  layer("VectorLayer.setArrowStem", {List{3}});
  // A stem three pixels wide to the head, 11 long and wide by default, whose tip is 40 pixels right of the point.
  const Pixels right = picture();
  EXPECT_EQ(right.at(252, 120), blue) << "from the point";
  EXPECT_EQ(right.at(270, 121), blue);
  EXPECT_EQ(right.at(270, 123), white) << "three pixels wide";
  EXPECT_EQ(right.at(285, 122), blue) << "the head is wider";
  EXPECT_EQ(right.at(292, 120), white) << "nothing beyond the tip";
  EXPECT_EQ(right.at(249, 120), white) << "nothing behind the point";
  const struct {
    List vector;
    List other;
    int x, y;
    Rgb color;
    const char* what;
  } cases[] = {
      {{List{10}, List{0}, 2}, {}, 251, 105, blue, "10 units of the y axis up: 20 pixels"},
      {{List{10}, List{0}, 2}, {}, 251, 95, white, "and no further"},
      {{List{10}, List{180}, 1}, {}, 251, 155, blue, "10 units of the x axis down: 40 pixels"},
      {{List{75}, List{50}, 3}, {}, 340, 120, blue, "to the end point (75, 50), 100 pixels right"},
      {{List{40}, List{270}, 0}, {}, 230, 120, blue, "40 pixels to the left"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setArrowAlignment", 8}, 230, 120, blue, "the tip on the point"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setArrowAlignment", 8}, 260, 120, white, "nothing after it"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setArrowAlignment", 5}, 240, 120, blue, "the middle on the point"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setVectorMargin", 10, noValue}, 256, 120, white, "room at the tail"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setVectorMargin", 10, noValue}, 288, 120, white, "and before the tip"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setVectorMargin", 10, noValue}, 270, 120, blue, "between them"},
      {{List{40}, List{90}, 0}, {"VectorLayer.setArrowHead", 0, 0}, 285, 123, white, "no head"},
      {{List{40}, List{90}, 0},
       {"VectorLayer.setArrowHead2", List{-8, 20, 0, 0, 8, 20}},
       272,
       126,
       blue,
       "a head of its own, 20 long"},
      {{List{40}, List{90}, 0},
       {"VectorLayer.setArrowStem", List{-4, 0, 4, 0, 1, 1, -1, 1}},
       256,
       122,
       blue,
       "a stem eight pixels wide at the tail"},
      {{List{40}, List{90}, 0},
       {"VectorLayer.setArrowStem", List{-4, 0, 4, 0, 1, 1, -1, 1}},
       276,
       123,
       white,
       "and two where the head begins"},
      {{List{noValue}, List{90}, 0}, {}, 270, 120, white, "no length, no arrow"},
  };
  for (const auto& test : cases) {
    layer("VectorLayer.setArrowAlignment", {2});
    layer("VectorLayer.setVectorMargin", {0, omitted});
    layer("VectorLayer.setArrowHead", {11, 0});
    layer("VectorLayer.setVector", test.vector);
    if (!test.other.empty()) layer(test.other[0].text(), List(test.other.begin() + 1, test.other.end()));
    EXPECT_EQ(picture().at(test.x, test.y), test.color) << test.what;
  }
  layer("VectorLayer.setVector", {List{40}, List{90}, 0});
  const std::string map = imageMap("{length}@{direction}");
  EXPECT_NE(map.find(R"(shape="poly" coords="252,115,292,115,292,126,252,126" href="?40@90")"), std::string::npos)
      << map;
  EXPECT_EQ(errorOf([&] { layer("VectorLayer.setArrowAlignment", {4}); }),
            "VectorLayer.setArrowAlignment: alignment is not Bottom, Center or Top");
  EXPECT_EQ(errorOf([&] {
              layer("VectorLayer.setArrowHead2", {List{1, 2, 3}});
            }),
            "VectorLayer.setArrowHead2: polygon is not of x and y pairs");
  EXPECT_EQ(errorOf([&] {
              layer("VectorLayer.setVector", {List{1}, List{1}, 4});
            }),
            "VectorLayer.setVector: lengthScale is not one of 0 to 3");
}

// An arrow 40 pixels long points right with stems 3 wide, on an XY chart from (251.5, 120.5) and on a polar one from
// the centre (100, 100). The default head of such a stem is 11 wide and long: 10.5 pixels back from the tip it still
// reaches 5 pixels from the middle, where the stem reaches 1.5.
TEST_F(XyLayers, VectorLayersOfBothKindsDrawAndCheckTheirArrowsAlike) {
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle xy = chart.part("XYChart.addVectorLayer", {List{50}, List{50}, List{40}, List{90}, 0, blue, ""});
  xy("Layer.setLineWidth", {3});
  const Handle polarChart = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
  polarChart("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
  polarChart("PolarChart.setGridColor", {static_cast<int>(0x80000000), 0, static_cast<int>(0x80000000), 0});
  polarChart.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 10, 0, 0});
  const Handle polar = polarChart.part("PolarChart.addVectorLayer", {List{0}, List{0}, List{5}, List{90}, 0, blue, ""});
  polar("PolarLayer.setLineWidth", {3});
  EXPECT_EQ(picture().at(281, 124), blue) << "XY";
  EXPECT_EQ(pixelsOfBmp(polarChart("BaseChart.makeChart2", {4}).bytes()).at(130, 103), blue) << "polar";
  const struct {
    std::string request;
    List values;
    std::string error;
  } wrongs[] = {
      {"setArrowAlignment", {7}, "alignment is not Bottom, Center or Top"},
      {"setVectorMargin", {-1, noValue}, "startMargin is negative"},
      {"setVectorMargin", {1, -1}, "endMargin is negative"},
      {"setArrowStem", {List{1, 2, 3}}, "polygon is not of x and y pairs"},
      {"setArrowStem", {List{-1}}, "polygon, a width, is negative"},
      {"setArrowHead", {-1, 0}, "a size of the head is negative"},
  };
  for (const auto& wrong : wrongs) {
    for (const auto& [layer, prefix] : {std::pair(xy, "VectorLayer."), std::pair(polar, "PolarVectorLayer.")}) {
      const std::string request = prefix + wrong.request;
      EXPECT_EQ(errorOf([&] { layer(request, wrong.values); }), request + ": " + wrong.error);
    }
  }
}

TEST_F(XyLayers, AVectorInDepthStandsOverItsDarkerSide) {
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle layer = chart.part("XYChart.addVectorLayer", {List{50}, List{50}, List{40}, List{90}, 0, blue, "Wind"});
  layer("VectorLayer.setArrowStem", {List{3}});
  layer("Layer.set3D", {6, 0});
  // The arrow from (251, 120) to the right, and its side six pixels right and up: under the stem at row 114.
  const Pixels drawn = picture();
  EXPECT_EQ(drawn.at(270, 121), blue) << "the arrow itself, in front";
  const std::uint32_t side = drawn.at(276, 115);
  EXPECT_NE(side, white) << "its side, set back";
  EXPECT_NE(side, blue);
  EXPECT_LT(side & 0xFF, 0xFF) << "darker than the arrow";
  EXPECT_EQ(drawn.at(276, 112), white) << "no wider than the stem";
}

TEST_F(XyLayers, AVectorsBorderColourEdgesItsStem) {
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle layer = chart.part("XYChart.addVectorLayer", {List{50}, List{50}, List{40}, List{90}, 0, blue, "Wind"});
  layer("VectorLayer.setArrowStem", {List{3}});
  layer("Layer.setBorderColor", {red, 0});
  // The stem fills rows 119 to 121; its border the rows either side.
  const Pixels drawn = picture();
  for (const auto& [y, color] : {std::pair{117, white}, {118, red}, {119, blue}, {121, blue}, {122, red}, {123, white}})
    EXPECT_EQ(drawn.at(270, y), static_cast<std::uint32_t>(color)) << y;
}

TEST_F(XyLayers, VectorEndsWidenAnAutomaticScale) {
  const Handle layer =
      chart.part("XYChart.addVectorLayer", {List{1, 2}, List{1, 2}, List{9, 3}, List{-4, 2}, 3, blue, ""});
  EXPECT_EQ(layer.number("Layer.getMaxX"), 9);
  EXPECT_EQ(layer.number("Layer.getMinY", {true}), -4);
}

TEST_F(XyLayers, ALayersOwnLinkAndAttributesReachTheChartsImageMap) {
  const Handle candles = chart.part("XYChart.addCandleStickLayer", {highs, lows, opens, closes, green, red, black});
  const Handle bars = chart.part("XYChart.addBarLayer", {List{1, 2, 3, 4, 5}, automatic, "", 0});
  candles("Layer.setHTMLImageMap", {"", "", "title='{open}-{close}'"});
  bars("Layer.setHTMLImageMap", {"bars.htm", omitted, omitted});
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"page.htm", "", "target='_top'", 0, 0});
  EXPECT_NE(map.find(R"(coords="60,60,123,181" href="page.htm" target='_top' title='30-70'>)"), std::string::npos)
      << "the chart's link, and the layer's attributes after the chart's: " << map;
  EXPECT_NE(map.find(R"(href="bars.htm" target='_top'>)"), std::string::npos) << "the layer's own link: " << map;
}
