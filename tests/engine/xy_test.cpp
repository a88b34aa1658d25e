// XY charts through their requests: scales, coordinates, stacking, legends and hot spots.
#include <set>

#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), automatic = -1;

class Xy : public EngineTest {
 protected:
  // A plot area of 401 by 201 pixels from (50, 20), so that pixels and values are easy to reckon.
  Xy() { chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, 0xC0C0C0, transparent}); }

  // The same plot area without grid lines, and y from 0 at the bottom row (220) to 100 at the top (20).
  void plainPercentScale() {
    chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  }

  Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  Handle yAxis = chart.part("XYChart.yAxis");
};

}  // namespace

TEST_F(Xy, AnAutomaticScaleIsRoundAndReachesBeyondTheData) {
  chart("XYChart.addBarLayer", {List{85, 156, 179.5, 211, 123}, automatic, "", 0});
  // 211 and a tenth of the span make 232.1; 201 pixels take at most six steps of 30, so the step is 50.
  EXPECT_EQ(numbersOf(yAxis("Axis.getTicks")), (Series{0, 50, 100, 150, 200, 250}));
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 0);
  EXPECT_EQ(yAxis.number("Axis.getMaxValue"), 250);
  // The scale runs from the bottom row of the plot area, which the axis line covers, to its top.
  EXPECT_EQ(chart.number("XYChart.getYCoor", {0, "$$pointer$$null"}), 220);
  EXPECT_EQ(chart.number("XYChart.getYCoor", {250, "$$pointer$$null"}), 20);
  EXPECT_EQ(chart.number("XYChart.getYCoor", {125, "$$pointer$$null"}), 120);
  EXPECT_NEAR(chart.number("XYChart.getYValue", {120, "$$pointer$$null"}), 125, 1e-9);
  // Five categories share the 400 pixels right of the y axis line, each in the middle of its fifth.
  EXPECT_EQ(chart.number("XYChart.getXCoor", {0}), 91);
  EXPECT_EQ(chart.number("XYChart.getXCoor", {4}), 411);
}

TEST_F(Xy, ValuesThatDifferOnlyByRoundingScaleAsOneValue) {
  // 30 and the next doubles above it make a level line: from 0, as a line at 30 alone has, not a scale of 1e-15.
  chart("XYChart.addLineLayer", {List{30, 30.000000000000004, 30.000000000000007}, automatic, "", 0});
  chart("BaseChart.layout");
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 0);
  EXPECT_GE(yAxis.number("Axis.getMaxValue"), 30);
}

TEST_F(Xy, ScalesGivenByTheClient) {
  chart("XYChart.addLineLayer", {List{1, 10, 100, 1000}, automatic, "", 0});
  yAxis("Axis.setLinearScale", {-10, 30, 10, 0});
  EXPECT_EQ(numbersOf(yAxis("Axis.getTicks")), (Series{-10, 0, 10, 20, 30}));
  yAxis("Axis.setLogScale", {omitted, omitted, 0, 0});
  EXPECT_EQ(numbersOf(yAxis("Axis.getTicks")), (Series{1, 10, 100, 1000}));
  EXPECT_EQ(chart.number("XYChart.getYCoor", {10, "$$pointer$$null"}), 153) << "a third of the way up";
  yAxis("Axis.setLinearScale2", {0, 100, List{"low", "mid", "high"}});
  EXPECT_EQ(yAxis.text("Axis.getLabel", {0}), "");
  EXPECT_EQ(numbersOf(yAxis("Axis.getTicks")), (Series{0, 50, 100}));
  yAxis("Axis.setReverse", {true});
  EXPECT_EQ(chart.number("XYChart.getYCoor", {100, "$$pointer$$null"}), 220);
}

TEST_F(Xy, StacksAndPercentages) {
  const Handle layer = chart.part("XYChart.addBarLayer2", {1, 0});
  layer("Layer.addDataSet", {List{10, 20}, automatic, "a"});
  layer("Layer.addDataSet", {List{30, -5}, automatic, "b"});
  EXPECT_EQ(layer.number("Layer.getMaxY", {true}), 40);
  EXPECT_EQ(layer.number("Layer.getMinY", {true}), -5);
  layer("Layer.setDataCombineMethod", {4});
  EXPECT_EQ(layer.number("Layer.getMaxY", {true}), 100);
  yAxis("Axis.setLinearScale", {0, 100, 25, 0});
  // Two categories of 200 pixels from x = 51, each bar 80% of that about the middle; a quarter and three quarters of
  // 200 pixels up.
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "{dataSetName}:{value}", omitted, 0, 0});
  EXPECT_NE(map.find(R"(coords="71,170,231,220" href="?a:10")"), std::string::npos) << map;
  EXPECT_NE(map.find(R"(coords="71,20,231,170" href="?b:30")"), std::string::npos) << map;
}

TEST_F(Xy, LegendEntriesComeFromNamedDataSets) {
  const Handle legend = chart.part("BaseChart.addLegend", {60, 30, true, "", 10});
  chart("XYChart.addBarLayer", {List{1, 2}, 0x00FF00, "Bars", 0});
  const Handle lines = chart.part("XYChart.addLineLayer2", {0, 0});
  lines("Layer.addDataSet", {List{2, 1}, 0x0000FF, "Line"});
  lines("Layer.addDataSet", {List{2, 2}, automatic, ""});
  const std::string map = legend.text("LegendBox.getHTMLImageMap", {"", "{dataSetName}", omitted, 0, 0});
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 2) << "one entry for each named data set: " << map;
  EXPECT_NE(map.find("?Bars"), std::string::npos);
  EXPECT_NE(map.find("?Line"), std::string::npos);
}

TEST_F(Xy, AwkwardDataGiveAnAxisAndNoError) {
  const List cases[] = {List{}, List{5}, List{7, 7, 7}, List{1e-300, 1e300}, List{noValue, noValue}, List{-3, -1}};
  for (const List& data : cases) {
    const Handle other = create("XYChart", {300, 200, 0xFFFFFF, transparent, 0});
    other("XYChart.addLineLayer", {data, automatic, "", 0});
    const Handle axis = other.part("XYChart.yAxis");
    const Series ticks = numbersOf(axis("Axis.getTicks"));
    EXPECT_GE(ticks.size(), 2u) << data.size();
    EXPECT_LT(axis.number("Axis.getMinValue"), axis.number("Axis.getMaxValue"));
    EXPECT_FALSE(other("BaseChart.makeChart2", {4}).bytes().empty());
  }
}

TEST_F(Xy, MarksCrossThePlotAreaAtTheirValue) {
  chart("XYChart.addLineLayer", {List{0, 100}, automatic, "", 0});
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0xFF0000, "Target", "", 8});
  // Its label is placed when the chart is laid out, before it is drawn: above the line, at the right end.
  chart("BaseChart.layout");
  EXPECT_EQ(mark.number("Box.getLeftX") + mark.number("Box.getWidth"), 451) << "laid out";
  EXPECT_EQ(mark.number("Box.getTopY") + mark.number("Box.getHeight"), 120) << "laid out";
  EXPECT_GT(mark.number("Box.getWidth"), 20) << "laid out";
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(60, 120), 0xFF0000u) << "halfway up the 200 pixels";
  EXPECT_EQ(picture.at(60, 121), 0xFFFFFFu);
  EXPECT_EQ(mark.number("Box.getLeftX") + mark.number("Box.getWidth"), 451) << "the label at the right end";
}

// The plot area spans x 50 to 451 and y 20 to 221; the level mark's line is row 120, the upright one's column 251.
TEST_F(Xy, AMarksLabelStandsWhereItsAlignmentOrPositionSays) {
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  chart("XYChart.addLineLayer", {List{0, 100}, automatic, "", 0});
  const Handle level = yAxis.part("Axis.addMark", {50, 0xFF0000, "Level", "", 8});
  const Handle upright = chart.part("XYChart.xAxis").part("Axis.addMark", {2, 0xFF0000, "Upright", "", 8});
  struct Edges {
    double left, top, right, bottom;
  };
  const auto edgesOf = [&](const Handle& mark) {
    chart("BaseChart.makeChart2", {4});
    const double left = mark.number("Box.getLeftX"), top = mark.number("Box.getTopY");
    return Edges{left, top, left + mark.number("Box.getWidth"), top + mark.number("Box.getHeight")};
  };
  Edges e = edgesOf(level);
  EXPECT_EQ(e.bottom, 120) << "above its line, unless told otherwise";
  EXPECT_EQ(e.right, 451);
  e = edgesOf(upright);
  EXPECT_EQ(e.left, 252) << "right of its line";
  EXPECT_NEAR((e.top + e.bottom) / 2, 120.5, 0.5) << "halfway down";
  level("TextBox.setAlignment", {3});
  e = edgesOf(level);
  EXPECT_EQ(e.top, 121) << "below the line";
  EXPECT_EQ(e.right, 451);
  level("TextBox.setAlignment", {7});
  e = edgesOf(level);
  EXPECT_EQ(e.bottom, 120);
  EXPECT_EQ(e.left, 50);
  level("TextBox.setAlignment", {5});
  e = edgesOf(level);
  EXPECT_NEAR((e.top + e.bottom) / 2, 120.5, 0.5) << "on the line";
  EXPECT_NEAR((e.left + e.right) / 2, 250.5, 0.5);
  upright("TextBox.setAlignment", {7});
  e = edgesOf(upright);
  EXPECT_EQ(e.right, 251) << "left of its line";
  EXPECT_EQ(e.top, 20);
  upright("TextBox.setAlignment", {2});
  e = edgesOf(upright);
  EXPECT_NEAR((e.left + e.right) / 2, 251.5, 0.5);
  EXPECT_EQ(e.bottom, 221);
  level("Box.setPos", {10, 30});
  e = edgesOf(level);
  EXPECT_EQ(e.left, 10);
  EXPECT_EQ(e.top, 30);
  // And the picture has the label there: the first red of its text in the rows below 30, left of the plot area.
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  int reddish = 0;
  for (int y = 30; y < e.bottom; ++y) {
    for (int x = 10; x < 50; ++x) reddish += picture.red(x, y) > 200 && (picture.at(x, y) & 0xFF) < 120;
  }
  EXPECT_GT(reddish, 5);
}

// A bar of 100 covers the mark's row 120 from x = 91 to 411.
TEST_F(Xy, AMarkLiesAtItsZOrder) {
  plainPercentScale();
  chart("XYChart.addBarLayer", {List{100}, 0x00FF00, "", 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0xFF0000, "", "", 8});
  const auto at = [&](int x, int y) { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()).at(x, y); };
  EXPECT_EQ(at(251, 120), 0x00FF00u) << "under the layers";
  EXPECT_EQ(at(60, 120), 0xFF0000u);
  mark("Box.setZOrder", {0xFFFF});
  EXPECT_EQ(at(251, 120), 0xFF0000u) << "in front of all";
  mark("Box.setZOrder", {0});
  EXPECT_EQ(at(60, 120), 0xFFFFFFu) << "behind the plot area's background";
  mark("Mark.setDrawOnTop", {true});
  EXPECT_EQ(at(251, 120), 0xFF0000u);
  mark("Mark.setDrawOnTop", {false});
  EXPECT_EQ(at(251, 120), 0x00FF00u);
}

// A line at 100 from x = 0 (column 51) to 4 (column 451), filled down to a mark at 50 (row 120) in green: the fill
// covers the whole band above the mark, where the mark's black label stands at the right end.
TEST_F(Xy, AMarksLabelStaysReadableOverAZone) {
  plainPercentScale();
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
  const Handle line = chart.part("XYChart.addLineLayer", {List{100, 100}, 0x00FF00, "", 0});
  line("Layer.setXData", {List{0, 4}});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0xFF0000, "Level", "", 8});
  mark("Mark.setMarkColor", {0xFF0000, 0x000000, automatic});
  chart("XYChart.addInterLineLayer", {line("LineLayer.getLine", {0}), mark("Mark.getLine"), 0x00FF00, transparent});
  const auto darkInLabel = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    const int left = static_cast<int>(mark.number("Box.getLeftX")), top = static_cast<int>(mark.number("Box.getTopY"));
    int dark = 0, green = 0;
    for (int y = top; y < 120; ++y) {
      for (int x = left; x < 451; ++x) {
        const std::uint32_t at = picture.at(x, y);
        dark += (at >> 16) < 0x40 && (at >> 8 & 0xFF) < 0x40, green += at == 0x00FF00u;
      }
    }
    EXPECT_GT(green, 20) << "the fill lies under the label";
    return dark;
  };
  EXPECT_GT(darkInLabel(), 10) << "the label over the fill, its line under the layers";
  mark("Mark.setDrawOnTop", {true});
  EXPECT_GT(darkInLabel(), 10);
}

// Two pixels a unit up; five categories at x = 91, 171, ... 411.
TEST_F(Xy, AnInterLineLayerFillsBetweenALineAndAMarkInTwoColours) {
  plainPercentScale();
  const Handle line = chart.part("XYChart.addLineLayer", {List{80, 80, 20, 20, 20}, 0x00FF00, "", 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0x808080, "", "", 8});
  chart("XYChart.addInterLineLayer", {line("LineLayer.getLine", {0}), mark("Mark.getLine"), 0xFF0000, 0x0000FF});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(100, 90), 0xFF0000u) << "the line at 60, above the mark at 120";
  EXPECT_EQ(picture.at(380, 150), 0x0000FFu) << "the line at 180, below the mark";
  EXPECT_EQ(picture.at(380, 100), 0xFFFFFFu) << "beyond both lines";
  EXPECT_EQ(picture.at(70, 90), 0xFFFFFFu) << "left of where the line begins";
  // The line falls from 80 at x = 171 to 20 at x = 251 and crosses 50 at x = 211.
  EXPECT_EQ(picture.at(205, 116), 0xFF0000u);
  EXPECT_EQ(picture.at(217, 125), 0x0000FFu);
}

// The fill begins at x = 91, where the line does, between y = 60 (the line at 80) and y = 120 (the mark).
TEST_F(Xy, AnInterLineLayersBorderColourEdgesItsFill) {
  plainPercentScale();
  const Handle line = chart.part("XYChart.addLineLayer", {List{80, 80, 20, 20, 20}, 0x00FF00, "", 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0x808080, "", "", 8});
  const Handle fill = chart.part("XYChart.addInterLineLayer",
                                 {line("LineLayer.getLine", {0}), mark("Mark.getLine"), 0xFF0000, 0x0000FF});
  // How far blue stands above red and green about the fill's left edge, between the red fill and the white.
  const auto edgeBlue = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    int bluest = 0;
    for (int x = 86; x <= 96; ++x) {
      const std::uint32_t at = picture.at(x, 90);
      bluest = std::max(bluest, static_cast<int>(at & 0xFF) - static_cast<int>(std::max(at >> 16, at >> 8 & 0xFF)));
    }
    return bluest;
  };
  EXPECT_LE(edgeBlue(), 0) << "no edge";
  fill("Layer.setBorderColor", {0x0000FF, 0});
  EXPECT_GT(edgeBlue(), 120);
}

// A square of 15 pixels about (151, 120), where x is 1 of 0 to 4 across 400 pixels and y 50 of 0 to 100.
TEST_F(Xy, SymbolsWithoutAnEdgeColourTakeTheLayersBorderColour) {
  for (const bool hasOwnEdge : {true, false}) {
    const Handle square = create("XYChart", {500, 260, 0xFFFFFF, transparent, 0});
    square("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    square.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
    square.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
    const Handle layer = square.part(
        "XYChart.addScatterLayer", {List{1}, List{50}, "", 1, 15, 0xFF0000, hasOwnEdge ? Value(0xFF0000) : automatic});
    const auto blueInRow = [&] {
      const Pixels picture = pixelsOfBmp(square("BaseChart.makeChart2", {4}).bytes());
      int blue = 0;
      for (int x = 130; x < 172; ++x) blue += (picture.at(x, 120) & 0xFF) > 150 && picture.red(x, 120) < 100;
      return blue;
    };
    EXPECT_EQ(blueInRow(), 0);
    layer("Layer.setBorderColor", {0x0000FF, 0});
    if (hasOwnEdge)
      EXPECT_EQ(blueInRow(), 0) << "the data set's own edge colour holds";
    else
      EXPECT_GE(blueInRow(), 2) << "an edge on either side";
  }
}

// A raised edge 5 pixels wide: lighter inside the top of the fill, darker inside its bottom, plain between. The area
// of 50 fills rows 120 to 220 from x = 91 to 411; the fill between lines at 80 and 20, rows 60 to 180.
TEST_F(Xy, AreasAndFillsBetweenLinesTakeARaisedEdge) {
  struct Case {
    bool isArea;
    int top, bottom;
  };
  for (const Case& fill : {Case{true, 122, 218}, Case{false, 62, 178}}) {
    const Handle c = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    c("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    c.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
    Handle layer;
    if (fill.isArea) {
      layer = c.part("XYChart.addAreaLayer", {List{50, 50, 50, 50, 50}, 0x808080, "", 0});
    } else {
      const Handle high = c.part("XYChart.addLineLayer", {List{80, 80, 80, 80, 80}, transparent, "", 0});
      const Handle low = c.part("XYChart.addLineLayer", {List{20, 20, 20, 20, 20}, transparent, "", 0});
      layer = c.part("XYChart.addInterLineLayer",
                     {high("LineLayer.getLine", {0}), low("LineLayer.getLine", {0}), 0x808080, 0x808080});
    }
    const auto gray = [&](int row) { return pixelsOfBmp(c("BaseChart.makeChart2", {4}).bytes()).red(251, row); };
    EXPECT_EQ(gray(fill.top), 0x80) << fill.isArea << ": flat";
    layer("Layer.setBorderColor", {transparent, 5});
    EXPECT_GT(gray(fill.top), 0xA0) << fill.isArea << ": lit from above";
    EXPECT_LT(gray(fill.bottom), 0x60) << fill.isArea << ": in shadow below";
    EXPECT_EQ(gray((fill.top + fill.bottom) / 2), 0x80) << fill.isArea << ": plain in the middle";
    layer("Layer.setBorderColor", {transparent, -5});
    EXPECT_LT(gray(fill.top), 0x60) << fill.isArea << ": sunken";
  }
}

// A point at (151, 120): x 1 of 0 to 4 across 400 pixels, y 50 of 0 to 100. A circle of 29 pixels with its edge of
// one is 30 across, so its hot spot has a radius of 15; a bubble of z 39 is 40 across with its edge, a radius of 20.
TEST_F(Xy, APointsHotSpotCoversItsSymbolAsDrawn) {
  plainPercentScale();
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
  const auto circleOf = [&] {
    const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "", omitted, 0, 0});
    const std::size_t at = map.find("coords=\"");
    return at == std::string::npos ? map : map.substr(at + 8, map.find('"', at + 8) - at - 8);
  };
  const Handle layer = chart.part("XYChart.addScatterLayer", {List{1}, List{50}, "", 1, 29, 0xFF0000, automatic});
  EXPECT_EQ(circleOf(), "151,120,15") << "a point 10 pixels inside the circle is in it";
  const Handle set = layer.part("Layer.getDataSet", {0});
  set("DataSet.setSymbolOffset", {10, 0});
  EXPECT_EQ(circleOf(), "161,120,15") << "where the symbol is drawn";
  set("DataSet.setSymbolOffset", {0, 0});
  layer("LineLayer.setSymbolScale", {List{39}, 0, omitted, 0});
  EXPECT_EQ(circleOf(), "151,120,20") << "a bubble";
  layer("LineLayer.setImageMapWidth", {8});
  EXPECT_EQ(circleOf(), "151,120,4") << "the client's width";
  const Handle line = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  line("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  line("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  const std::string plain = line.text("BaseChart.getHTMLImageMap", {"", "", omitted, 0, 0});
  EXPECT_NE(plain.find(",5\""), std::string::npos) << "no symbol: ten pixels across " << plain;
}

// A triangle given with y up, (0, 0), (10, 0) and (5, 10), 20 pixels across about (151, 120): its tip at row 110 and
// its base along row 130.
TEST_F(Xy, APolygonSymbolIsGivenWithYUp) {
  plainPercentScale();
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
  const Handle layer = chart.part("XYChart.addScatterLayer", {List{1}, List{50}, "", 1, 5, 0xFF0000, 0xFF0000});
  layer.part("Layer.getDataSet", {0})("DataSet.setDataSymbol4", {List{0, 0, 10, 0, 5, 10}, 20, 0xFF0000, 0xFF0000});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(144, 127), 0xFF0000u) << "wide at the bottom";
  EXPECT_EQ(picture.at(158, 127), 0xFF0000u);
  EXPECT_EQ(picture.at(144, 113), 0xFFFFFFu) << "narrow at the top";
  EXPECT_EQ(picture.at(151, 113), 0xFF0000u);
}

TEST_F(Xy, GapsAreBridgedOnlyWithAGapColour) {
  plainPercentScale();
  const List data{50, 50, noValue, 50, 50};
  const Handle line = chart.part("XYChart.addLineLayer", {data, 0x00FF00, "", 0});
  const Handle area = chart.part("XYChart.addAreaLayer", {List{20, 20, noValue, 20, 20}, 0xC0C0FF, "", 0});
  const Handle mark = yAxis.part("Axis.addMark", {90, 0x808080, "", "", 8});
  const Handle fill = chart.part("XYChart.addInterLineLayer",
                                 {line("LineLayer.getLine", {0}), mark("Mark.getLine"), 0xFFFF00, automatic});
  line("Layer.setLineWidth", {3});
  const auto at = [&](int x, int y) { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()).at(x, y); };
  EXPECT_EQ(at(251, 120), 0xFFFFFFu) << "the gap between x = 171 and x = 331";
  EXPECT_EQ(at(251, 190), 0xFFFFFFu);
  EXPECT_EQ(at(251, 60), 0xFFFFFFu);
  line("LineLayer.setGapColor", {0xFF0000, automatic});
  area("AreaLayer.setGapColor", {0x0000FF});
  fill("InterLineLayer.setGapColor", {0xFF00FF, automatic});
  EXPECT_EQ(at(251, 120), 0xFF0000u) << "bridged in the line's width";
  EXPECT_EQ(at(251, 190), 0x0000FFu) << "under the bridged area";
  EXPECT_EQ(at(251, 60), 0xFF00FFu) << "the line below the mark across the gap, in the second colour, the same";
  EXPECT_EQ(at(120, 60), 0xFFFFFFu) << "the line below the mark outside the gap: no second colour";
}

TEST_F(Xy, StepsLieWhereTheirAlignmentSays) {
  plainPercentScale();
  // Two categories of 200 pixels: points at x = 151 (20, y = 180) and x = 351 (80, y = 60).
  const Handle steps = chart.part("XYChart.addStepLineLayer", {List{20, 80}, 0xFF0000, ""});
  steps("Layer.setLineWidth", {3});
  struct Case {
    int alignment;
    std::uint32_t highLeft, lowRight, highMiddle;  // at (200, 60), (300, 180) and (300, 60)
  };
  for (const Case& step : {Case{4, 0xFFFFFF, 0xFF0000, 0xFFFFFF}, Case{6, 0xFF0000, 0xFFFFFF, 0xFF0000},
                           Case{5, 0xFFFFFF, 0xFFFFFF, 0xFF0000}}) {
    steps("StepLineLayer.setAlignment", {step.alignment});
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    EXPECT_EQ(picture.at(200, 60), step.highLeft) << step.alignment;
    EXPECT_EQ(picture.at(300, 180), step.lowRight) << step.alignment;
    EXPECT_EQ(picture.at(300, 60), step.highMiddle) << step.alignment;
  }
  EXPECT_NE(errorOf([&] { steps("StepLineLayer.setAlignment", {8}); }), "");
}

TEST_F(Xy, SymbolsTakeTheirSizesFromZValues) {
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setLinearScale", {0, 4, 1, 0});
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addScatterLayer", {List{1, 2}, List{50, 50}, "", 7, 5, 0xFF0000, 0xFF0000});
  // The width of the red run in the row of the points, about x = 151 and x = 251.
  const auto widths = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    std::pair<int, int> red{0, 0};
    for (int x = 52; x < 450; ++x) {
      if (picture.at(x, 120) == 0xFF0000u) ++(x < 201 ? red.first : red.second);
    }
    return red;
  };
  layer("LineLayer.setSymbolScale", {List{20, 40}, 0, omitted, 0});
  auto [first, second] = widths();
  EXPECT_NEAR(first, 20, 2) << "pixels";
  EXPECT_NEAR(second, 40, 2);
  layer("LineLayer.setSymbolScale", {List{0.5, 0.9}, 1, omitted, 0});
  std::tie(first, second) = widths();
  EXPECT_NEAR(first, 50, 2) << "half an x unit of 100 pixels";
  EXPECT_NEAR(second, 90, 2);
  layer("LineLayer.setSymbolScale", {List{1.2, 3}, 3, List{10, 10}, 0});
  std::tie(first, second) = widths();
  EXPECT_NEAR(first, 20, 2) << "from x = 1 to 1.2";
  EXPECT_NEAR(second, 100, 2) << "from x = 2 to 3";
}

TEST_F(Xy, TheHotSpotOfAPointTakesTheImageMapWidth) {
  const Handle layer = chart.part("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  layer("LineLayer.setImageMapWidth", {30});
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "{value}", omitted, 0, 0});
  EXPECT_NE(map.find(R"(shape="circle")"), std::string::npos) << map;
  EXPECT_NE(map.find(R"(,15")"), std::string::npos) << "a radius of half the width: " << map;
}

TEST_F(Xy, AnInterLineLayerRefusesWhatIsNoLineOfItsChart) {
  const Handle layer = chart.part("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  const Handle other = create("XYChart", {300, 200, 0xFFFFFF, transparent, 0});
  const Handle foreign = other.part("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  const Handle xMark = chart.part("XYChart.xAxis").part("Axis.addMark", {1, 0, "", "", 8});
  const Value line = layer("LineLayer.getLine", {0});
  EXPECT_EQ(line.text(), layer("LineLayer.getLine", {0}).text()) << "the same line each time";
  for (const Value& wrong : {Value(layer.value), foreign("LineLayer.getLine", {0}), xMark("Mark.getLine")}) {
    EXPECT_NE(errorOf([&] { chart("XYChart.addInterLineLayer", {line, wrong, 0xFF0000, automatic}); }), "");
  }
  EXPECT_EQ(chart.number("XYChart.getLayerCount"), 1) << "nothing added";
}

TEST_F(Xy, FastLineModeLooksTheSame) {
  List data;
  for (int i = 0; i < 20000; ++i) data.push_back(50 + 30 * std::sin(i / 700.0) + (i * 7919 % 13) - 6);
  // A gap of a thousand items, about 20 of the 400 columns from 251 on.
  for (int i = 10000; i < 11000; ++i) data[i] = 1.7e308;
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle layer = chart.part("XYChart.addLineLayer", {data, 0x000080, "", 0});
  // In each column of the plot area, the top and bottom of the line.
  const auto extents = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    std::vector<std::pair<int, int>> columns;
    for (int x = 52; x < 450; ++x) {
      std::pair<int, int> inked{-1, -1};
      for (int y = 20; y < 220; ++y) {
        if (picture.red(x, y) >= 96) continue;
        if (inked.first < 0) inked.first = y;
        inked.second = y;
      }
      columns.push_back(inked);
    }
    return columns;
  };
  const auto plain = extents();
  layer("LineLayer.setFastLineMode", {true});
  const auto fast = extents();
  // The zig-zag of many points blends a little more ink at its ends than one stroke from least to greatest.
  for (std::size_t x = 0; x < plain.size(); ++x) {
    if (x + 52 >= 250 && x + 52 <= 273) {
      if (x + 52 >= 254 && x + 52 <= 269) {
        EXPECT_EQ(fast[x].first, -1) << "the gap stays open at column " << x;
      }
      continue;
    }
    EXPECT_GT(plain[x].second - plain[x].first, 8) << "a band of noise at column " << x;
    EXPECT_NEAR(plain[x].first, fast[x].first, 2) << x;
    EXPECT_NEAR(plain[x].second, fast[x].second, 2) << x;
  }
}

TEST_F(Xy, ManyCountedItemsAreLabelledAtRoundStepsAcrossTheWholeAxis) {
  chart("XYChart.addLineLayer", {List(20000, Value(5)), automatic, "", 0});
  // "19999" and its gap take some 30 pixels; 400 pixels for 20000 items make that 1500 to 1800 items, rounded up.
  Series expected;
  for (int i = 0; i < 20000; i += 2000) expected.push_back(i);
  EXPECT_EQ(numbersOf(chart.part("XYChart.xAxis")("Axis.getTicks")), expected);
}

TEST_F(Xy, LayersMoveInFrontOfEachOtherAndTheLegendFollowsTheirPlaces) {
  plainPercentScale();
  const Handle red = chart.part("XYChart.addBarLayer", {List{60}, 0xFF0000, "Red", 0});
  const Handle blue = chart.part("XYChart.addBarLayer", {List{60}, 0x0000FF, "Blue", 0});
  const auto middle = [&] { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()).at(250, 150); };
  EXPECT_EQ(middle(), 0x0000FFu) << "the later layer in front";
  red("Layer.moveFront", {"$$pointer$$null"});
  EXPECT_EQ(middle(), 0xFF0000u);
  red("Layer.moveBack", {blue});
  EXPECT_EQ(middle(), 0x0000FFu);
  blue("Layer.moveBack", {"$$pointer$$null"});
  EXPECT_EQ(middle(), 0xFF0000u);
  const Handle legend = chart.part("BaseChart.addLegend", {60, 30, true, "", 10});
  const auto names = [&] { return legend.text("LegendBox.getHTMLImageMap", {"", "{dataSetName}", omitted, 0, 0}); };
  EXPECT_LT(names().find("?Red"), names().find("?Blue"));
  red("Layer.setLegendOrder", {0, 5});
  EXPECT_GT(names().find("?Red"), names().find("?Blue"));
}

TEST_F(Xy, DataSetsOfTheDepthCombineLieBehindEachOther) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addBarLayer2", {2, 0});
  layer("Layer.addDataSet", {List{50}, 0xFF0000, "front"});
  layer("Layer.addDataSet", {List{80}, 0x0000FF, "back"});
  layer("Layer.set3D2", {10, 6, 4, 2});
  EXPECT_EQ(layer.number("Layer.getDepthX"), 10);
  EXPECT_EQ(layer.number("Layer.getDepthY"), 6);
  EXPECT_EQ(Handle{layer("Layer.getDataSetByZ", {0})}.text("DataSet.getDataName"), "back") << "drawn first";
  // One category in the middle of the 400 pixels; the back set 14 to the right and 8 up.
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(251, 150), 0xFF0000u) << "the front bar, up to y = 120";
  EXPECT_EQ(picture.at(251, 90), 0x0000FFu) << "the back bar above it, up to y = 52";
  EXPECT_EQ(picture.at(251, 54), 0x0000FFu);
  EXPECT_EQ(picture.at(251, 44), 0xFFFFFFu) << "above its top face, 6 deep";
}

// A level series at 50 lies on row 120, its five points at x = 91 to 411; 10 deep, its back lies 10 right and 10 up.
// The band back there is the colour darkened to 0.75 (0xFF to 0xBF), or for an area's top lightened to 1.15 (0x00 to
// 255 - 255 / 1.15 = 33); an area's right end is darkened.
TEST_F(Xy, LinesAndAreasInDepthSweepABandBackToTheirDepth) {
  struct Row {
    const char* request;
    std::uint32_t band, end, below;
  } rows[] = {{"XYChart.addLineLayer", 0xBF0000, 0xFFFFFF, 0xFFFFFF},
              {"XYChart.addSplineLayer", 0xBF0000, 0xFFFFFF, 0xFFFFFF},
              {"XYChart.addStepLineLayer", 0xBF0000, 0xFFFFFF, 0xFFFFFF},
              {"XYChart.addAreaLayer", 0xFF2121, 0xBF0000, 0xFF0000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    const Handle drawn = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    drawn("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    Handle{drawn("XYChart.yAxis")}("Axis.setLinearScale", {0, 100, 20, 0});
    const bool takesDepth = std::string_view(row.request).find("Step") == std::string_view::npos &&
                            std::string_view(row.request).find("Spline") == std::string_view::npos;
    const Handle layer = takesDepth ? drawn.part(row.request, {List{50, 50, 50, 50, 50}, 0xFF0000, "", 0})
                                    : drawn.part(row.request, {List{50, 50, 50, 50, 50}, 0xFF0000, ""});
    layer("Layer.setLineWidth", {3});
    const auto at = [&](int x, int y) { return pixelsOfBmp(drawn("BaseChart.makeChart2", {4}).bytes()).at(x, y); };
    EXPECT_EQ(at(251, 115), 0xFFFFFFu) << "flat without depth";
    layer("Layer.set3D", {10, 0});
    const Pixels picture = pixelsOfBmp(drawn("BaseChart.makeChart2", {4}).bytes());
    EXPECT_EQ(picture.at(251, 115), row.band) << "the band behind the line";
    EXPECT_EQ(picture.at(251, 105), 0xFFFFFFu) << "no further back than the depth";
    EXPECT_EQ(picture.at(416, 170), row.end) << "right of the last point";
    EXPECT_EQ(picture.at(251, 170), row.below) << "under the line, an area's front";
    EXPECT_EQ(picture.at(200, 119), 0xFF0000u) << "the line, 3 wide about the top of row 120, in front of the band";
  }
}

// A line 2 wide at 50, on the top edge of row 120, fills rows 119 and 120, and a border a pixel either side of it rows
// 118 and 121. An area's border goes round its outline.
TEST_F(Xy, TheBorderColourOfLinesAndAreasAndTheirShadowInDepth) {
  plainPercentScale();
  const Handle line = chart.part("XYChart.addLineLayer", {List{50, 50, 50, 50, 50}, 0xFF0000, "", 0});
  line("Layer.setLineWidth", {2});
  line("Layer.setBorderColor", {0x0000FF, 0});
  const Handle area = chart.part("XYChart.addAreaLayer", {List{20, 20, 20, 20, 20}, 0x00FF00, "", 0});
  area("Layer.setBorderColor", {0x000000, 0});
  Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  for (const auto& [y, color] : {std::pair{117, 0xFFFFFFu},
                                 {118, 0x0000FFu},
                                 {119, 0xFF0000u},
                                 {120, 0xFF0000u},
                                 {121, 0x0000FFu},
                                 {122, 0xFFFFFFu}})
    EXPECT_EQ(picture.at(251, y), color) << "the line at row " << y;
  // The area's top at 20 is on the top edge of row 180: its one-pixel edge covers half of rows 179 and 180.
  EXPECT_NE(picture.at(251, 180), 0x00FF00u) << "the area's edge";
  EXPECT_EQ(picture.at(251, 190), 0x00FF00u) << "its fill";
  // In depth, a data set's shadow colour is the colour of its band.
  Handle{line("Layer.getDataSet", {0})}("DataSet.setDataColor", {0xFF0000, -1, 0x00FFFF, -1});
  line("Layer.set3D", {10, 0});
  picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(255, 114), 0x00FFFFu);
}

TEST_F(Xy, ABarLayersLineWidthIsTheWidthOfItsBarsEdges) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addBarLayer", {List{50}, 0xFF0000, "", 0});
  layer("Layer.setBorderColor", {0x000000, 0});
  for (const int width : {1, 3, 0}) {
    SCOPED_TRACE(width);
    layer("Layer.setLineWidth", {width});
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    int left = 60;
    while (left < 250 && picture.at(left, 170) == 0xFFFFFFu) ++left;
    for (int x = left; x < left + width; ++x) EXPECT_EQ(picture.at(x, 170), 0x000000u) << x;
    EXPECT_EQ(picture.at(left + width, 170), 0xFF0000u) << "the fill inside the edge";
  }
}

TEST_F(Xy, CustomLabelsReplaceTheLabelOfTheirPoint) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addBarLayer", {List{40, 60}, 0xC0C0C0, "", 0});
  const Handle label = layer.part("Layer.addCustomDataLabel", {0, 1, "Best {value}", "", 10, 0xFF0000, 0});
  layer.part("Layer.addCustomAggregateLabel", {0, "Total {value}", "", 8, 0x0000FF, 0});
  chart("BaseChart.makeChart2", {4});
  EXPECT_GT(label.number("Box.getWidth"), 30) << "the text of the label, drawn";
  EXPECT_NEAR(label.number("Box.getLeftX") + label.number("Box.getWidth") / 2, 351, 2) << "over the second bar";
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  int red = 0, blue = 0;
  for (int y = 40; y < 220; ++y) {
    for (int x = 60; x < 440; ++x) {
      const std::uint32_t c = picture.at(x, y);
      const int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
      red += r > 200 && g < 100 && b < 100 && x > 300;
      blue += b > 200 && r < 100 && g < 100 && x < 200;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 20);
}

TEST_F(Xy, ALabelStandsClearOfItsPointsSymbol) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addLineLayer", {List{50, 50, 50}, 0x0000FF, "", 0});
  layer.part("Layer.getDataSet", {0})("DataSet.setDataSymbol", {1, 15, 0x00FF00, 0x00FF00, 1});
  layer("Layer.setDataLabelFormat", {"{value}"});
  layer("Layer.setDataLabelStyle", {"", 10, 0xFF0000, 0});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  // The points stand at y = 120; a 15-pixel symbol with its edge reaches up to 112.
  int onSymbol = 0, above = 0;
  for (int y = 90; y < 126; ++y) {
    for (int x = 40; x < 460; ++x) {
      const bool isRed = picture.red(x, y) > 200 && (picture.at(x, y) & 0xFFFF) < 0x6464;
      (y >= 112 ? onSymbol : above) += isRed;
    }
  }
  EXPECT_EQ(onSymbol, 0);
  EXPECT_GT(above, 20) << "the labels are drawn";
}

TEST_F(Xy, ALegendIconIsMarkUpThatDrawsTheKey) {
  const Handle layer = chart.part("XYChart.addBarLayer", {List{40, 60}, 0x00C000, "Sales", 0});
  const std::string icon = layer.text("Layer.getLegendIcon", {0});
  EXPECT_EQ(icon, layer.text("Layer.getLegendIcon", {0}));
  const Handle box = chart.part("BaseChart.addText", {10, 270, icon + " Sales", "", 10, 0, 7, 0, false});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  int green = 0;
  for (int y = 260; y < 300; ++y) {
    for (int x = 0; x < 60; ++x) green += picture.at(x, y) == 0x00C000u;
  }
  EXPECT_GE(green, 36) << "a key of some 8 by 8 pixels inside the text: " << icon;
  EXPECT_NE(errorOf([&] { layer("Layer.getLegendIcon", {1}); }), "");
}

// One category in the middle of the 400 pixels, its bars 320 wide from x = 91 to 411.
TEST_F(Xy, StackedGroupsStandSideBySideWithTheirLabels) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addBarLayer2", {1, 0});
  layer("Layer.addDataGroup", {"A"});
  layer("Layer.addDataSet", {List{30}, 0xFF0000, "a1"});
  layer("Layer.addDataSet", {List{20}, 0x00FF00, "a2"});
  layer("Layer.addDataGroup", {"B"});
  layer("Layer.addDataSet", {List{40}, 0x0000FF, "b"});
  const Handle label = layer.part("Layer.addCustomGroupLabel", {0, 0, "{value}", "", 8, 0, 0});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(171, 200), 0xFF0000u) << "group A from 91 to 251, 0 to 30";
  EXPECT_EQ(picture.at(171, 140), 0x00FF00u) << "30 to 50 on top";
  EXPECT_EQ(picture.at(331, 150), 0x0000FFu) << "group B from 251 to 411";
  EXPECT_EQ(picture.at(331, 130), 0xFFFFFFu);
  EXPECT_NEAR(label.number("Box.getLeftX") + label.number("Box.getWidth") / 2, 171, 1);
  EXPECT_NEAR(label.number("Box.getTopY") + label.number("Box.getHeight"), 117, 1) << "3 pixels over the stack";
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "{dataSetName}", omitted, 0, 0});
  EXPECT_NE(map.find(R"(coords="251,140,411,220" href="?b")"), std::string::npos) << map;
}

TEST_F(Xy, BarsOverlapAlignAndKeepTheirHotSpotsWithinReach) {
  plainPercentScale();
  const Handle bars = chart.part("XYChart.addBarLayer2", {3, 0});
  bars("Layer.addDataSet", {List{50}, 0xFF0000, "first"});
  bars("Layer.addDataSet", {List{1}, 0x0000FF, "second"});
  const Handle line = chart.part("XYChart.addLineLayer", {List{30}, 0x00FF00, "", 0});
  line("Layer.alignLayer", {bars, 1});
  bars("BarLayer.setMinImageMapSize", {10});
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "{dataSetName}", omitted, 0, 0});
  // Side by side: 160 pixels each, the second from 251 to 411 and from 218 to 220, its hot spot 10 about 219.
  EXPECT_NE(map.find(R"(coords="251,214,411,224" href="?second")"), std::string::npos) << map;
  EXPECT_NE(map.find(R"(coords="331,160)"), std::string::npos) << "the line's point over the second bar: " << map;
  // Overlapping by half: each 320 / 1.5 wide, the middles 320 / 3 apart, at 197.7 and 304.3.
  bars("Layer.setDataCombineMethod", {3});
  bars("BarLayer.setOverlapRatio", {0.5, true});
  Handle{bars("Layer.getDataSet", {1})}("DataSet.setData", {List{50}});
  Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(250, 150), 0xFF0000u) << "the first on top";
  EXPECT_EQ(picture.at(100, 150), 0xFF0000u);
  EXPECT_EQ(picture.at(400, 150), 0x0000FFu);
  EXPECT_EQ(picture.at(85, 150), 0xFFFFFFu);
  bars("BarLayer.setOverlapRatio", {0.5, false});
  picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(250, 150), 0x0000FFu);
}

TEST_F(Xy, ShortBarsLoseTheirLabelsAndIconsTakeTheirSize) {
  plainPercentScale();
  const Handle bars = chart.part("XYChart.addBarLayer", {List{2}, 0xC0C0C0, "Bars", 0});
  bars("Layer.setDataLabelFormat", {"{value}"});
  const auto inked = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    int dark = 0;
    for (int y = 180; y < 215; ++y) {
      for (int x = 200; x < 300; ++x) dark += picture.red(x, y) < 100;
    }
    return dark;
  };
  EXPECT_GT(inked(), 5) << "the label over the bar";
  bars("BarLayer.setMinLabelSize", {10});
  EXPECT_EQ(inked(), 0) << "a bar 4 pixels high";
  const Handle legend = chart.part("BaseChart.addLegend", {60, 30, true, "", 10});
  const double plain = legend.number("Box.getWidth");
  bars("BarLayer.setIconSize", {20, 30});
  EXPECT_EQ(legend.number("Box.getWidth"), plain + 20) << "a key of 30 in place of 10";
}

TEST_F(Xy, ADataSetCanTakeAnAxisOfItsOwn) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addLineLayer2", {0, 0});
  layer("Layer.setXData", {List{10, 20, 30}});
  const Handle small = layer.part("Layer.addDataSet", {List{1, 2, 3}, 0xFF0000, "small"});
  const Handle large = layer.part("Layer.addDataSet", {List{1000, 3000, 2000}, 0x0000FF, "large"});
  large("DataSet.setUseYAxis2", {true});
  EXPECT_EQ(small.number("DataSet.getPosition", {2}), 30);
  const Handle y2 = chart.part("XYChart.yAxis2");
  chart("BaseChart.layout");
  EXPECT_GE(y2.number("Axis.getMaxValue"), 3000) << "the second axis takes the large values";
  EXPECT_LE(yAxis.number("Axis.getMaxValue"), 100) << "the first keeps its own scale";
  EXPECT_EQ(Handle{large("DataSet.getUseYAxis")}.number("Axis.getMaxValue"), y2.number("Axis.getMaxValue"));
  // The symbol of a point drawn 20 pixels right of it.
  small("DataSet.setDataSymbol", {1, 9, 0x00FF00, 0x00FF00, 1});
  const Pixels plain = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  small("DataSet.setSymbolOffset", {20, 0});
  const Pixels moved = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  const int x = static_cast<int>(layer.number("Layer.getXCoor", {20})),
            y = static_cast<int>(layer.number("Layer.getYCoor", {2, true}));
  EXPECT_EQ(plain.at(x, y - 3), 0x00FF00u);
  EXPECT_EQ(moved.at(x + 20, y - 3), 0x00FF00u);
  EXPECT_NE(moved.at(x, y - 3), 0x00FF00u);
  EXPECT_EQ(large.text("DataSet.getLegendIcon"), layer.text("Layer.getLegendIcon", {1}));
}

TEST_F(Xy, TrimmedDataCountAgainFromTheFirstItemKept) {
  plainPercentScale();
  const Handle layer = chart.part("XYChart.addLineLayer", {List{90, 80, 10, 20, 30, 95}, automatic, "", 0});
  layer("Layer.addExtraField", {List{"a", "b", "c", "d", "e", "f"}});
  chart("XYChart.setTrimData", {2, 3});
  EXPECT_EQ(layer.number("Layer.getMaxY", {true}), 30) << "items 2 to 4 only";
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "{dataItem}:{value}:{field0}", omitted, 0, 0});
  EXPECT_NE(map.find("?0:10:c"), std::string::npos) << map;
  EXPECT_EQ(map.find(":90:"), std::string::npos) << map;
  // Three categories of 400 / 3 pixels: the middles at 117.7, 251 and 384.3.
  EXPECT_EQ(chart.number("XYChart.getNearestXValue", {300}), 1);
  EXPECT_EQ(chart.number("XYChart.getNearestXValue", {0}), 0);
}

TEST_F(Xy, LayersByDrawingOrderAndBarsOfTheirOwnColours) {
  plainPercentScale();
  const Handle bars = chart.part("XYChart.addBarLayer3", {List{30, 60}, List{0xFF0000, 0x0000FF}, List{"a", "b"}, 0});
  chart.part("XYChart.addLineLayer", {List{10, 20}, automatic, "", 0});
  EXPECT_EQ(Handle{chart("XYChart.getLayerByZ", {0})}.number("Layer.getDataSetCount"), 2) << "the bars at the back";
  bars("Layer.moveFront", {"$$pointer$$null"});
  EXPECT_EQ(Handle{chart("XYChart.getLayerByZ", {0})}.number("Layer.getDataSetCount"), 1);
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(151, 200), 0xFF0000u) << "each bar in its colour, full width";
  EXPECT_EQ(picture.at(351, 150), 0x0000FFu);
  EXPECT_EQ(picture.at(351, 90), 0xFFFFFFu);
}

TEST_F(Xy, AScaleColourRunsAlongItsAxis) {
  plainPercentScale();
  const Value red = 0xFF0000, blue = 0x0000FF;
  const Value color = chart("XYChart.yScaleColor", {List{0, red, 100, blue}, "$$pointer$$null"});
  chart("XYChart.addAreaLayer", {List{100, 100}, color, "", 0});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_GT(picture.red(251, 210), 230) << "near 0, red";
  EXPECT_LT(picture.red(251, 30), 25) << "near 100, blue";
  EXPECT_NEAR(picture.red(251, 120), 128, 12) << "half way, half red";
  // A script gives 0x00FF00 as the 16-bit -256: green all the way up.
  const Value green =
      chart("XYChart.yScaleColor", {List{0, Value(Value::Kind::Short, -256), 100, 0x00FF00}, "$$pointer$$null"});
  chart("XYChart.addAreaLayer", {List{100, 100}, green, "", 0});
  const Pixels greens = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(greens.at(251, 200), 0x00FF00u);
}

TEST_F(Xy, TheGridMovesAmongTheLayersAndFollowsTheAxesGiven) {
  chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, 0x00FF00, transparent});
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle bars = chart.part("XYChart.addBarLayer", {List{90}, 0xFF0000, "", 0});
  const auto at = [&](int x, int y) { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()).at(x, y); };
  EXPECT_EQ(at(251, 100), 0xFF0000u) << "the bar over the grid line at 60";
  const Handle plot = chart.part("XYChart.getPlotArea");
  plot("PlotArea.moveGridBefore", {"$$pointer$$null"});
  EXPECT_EQ(at(251, 100), 0x00FF00u) << "the grid in front of the bar";
  const Handle y2 = chart.part("XYChart.yAxis2");
  y2("Axis.setLinearScale", {0, 8, 1, 0});
  plot("PlotArea.moveGridBefore", {bars});
  plot("PlotArea.setGridAxis", {"$$pointer$$null", y2});
  // A tick of the second axis each 25 pixels: 220, 195, ... 20; none at the first axis's 100 (a value of 60).
  EXPECT_EQ(at(70, 195), 0x00FF00u) << "left of the bar";
  EXPECT_EQ(at(70, 100), 0xFFFFFFu);
  EXPECT_EQ(at(251, 195), 0xFF0000u) << "the grid behind the bar again";
}

TEST_F(Xy, ConditionalLabelFormatsHoldForTheValuesThatMeetThem) {
  chart("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  yAxis("Axis.setLinearScale", {-20, 20, 10, 0});
  yAxis("Axis.setFormatCondition", {"<", 0});
  yAxis("Axis.setLabelFormat", {"({=-{value}})"});
  yAxis("Axis.setFormatCondition", {"align", 20});
  yAxis("Axis.setLabelFormat", {"[{value}]"});
  yAxis("Axis.setLabelFormat", {"{value}%"});
  const List expected{"(20)", "(10)", "[0]", "10%", "[20]"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(yAxis.text("Axis.getFormattedLabel", {i * 10 - 20, ""}), expected[i].text()) << i;
  EXPECT_NE(errorOf([&] { yAxis("Axis.setFormatCondition", {"about", 1}); }), "");
}

TEST_F(Xy, AxisImageMapsCoverTheLabelsAndTheSegmentsOfTheAxis) {
  chart("XYChart.addBarLayer", {List{1, 2}, automatic, "", 0});
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setLabels", {List{"A & B", "C"}});
  yAxis("Axis.setLinearScale", {0, 100, 50, 0});
  const std::string labels = xAxis.text("Axis.getHTMLImageMap", {"x.asp", omitted, omitted, omitted, omitted});
  EXPECT_EQ(std::count(labels.begin(), labels.end(), '\n'), 2) << labels;
  EXPECT_NE(labels.find("label=A%20%26%20B"), std::string::npos) << "escaped for a URL: " << labels;
  // The y axis line at x = 50, its 200 pixels from 220 up to 20 in two segments, 8 pixels deep to the left.
  const std::string segments =
      yAxis.text("Axis.getAxisImageMap", {2, 8, "", "{minValue}-{maxValue}", omitted, omitted, omitted});
  EXPECT_NE(segments.find(R"(coords="42,120,50,220" href="?0-50")"), std::string::npos) << segments;
  EXPECT_NE(segments.find(R"(coords="42,20,50,120" href="?50-100")"), std::string::npos) << segments;
}

TEST_F(Xy, AnAxisTakesItsLengthPlaceAndLabelAlignment) {
  chart("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  yAxis("Axis.setLinearScale", {0, 100, 50, 0});
  yAxis("Axis.setLength", {100});
  EXPECT_EQ(chart.number("XYChart.getYCoor", {100, "$$pointer$$null"}), 120) << "100 pixels up from the bottom row";
  yAxis("Axis.setPos", {300, 0, 6});
  chart("BaseChart.layout");
  EXPECT_EQ(yAxis.number("Axis.getX"), 300);
  EXPECT_EQ(yAxis.number("Axis.getAlignment"), 6) << "labels at the right";
  // Labels whose left edge is at their tick, on an x axis of counted items 80 pixels apart.
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setLabels", {List{"First", "Second"}});
  xAxis("Axis.setLabelAlignment", {4, 3});
  const std::string map = xAxis.text("Axis.getHTMLImageMap", {"", "{label}", omitted, omitted, omitted});
  const std::size_t at = map.find("coords=\"");
  ASSERT_NE(at, std::string::npos) << map;
  EXPECT_NEAR(std::stoi(map.substr(at + 8)), chart.number("XYChart.getXCoor", {0}), 1) << map;
}

TEST_F(Xy, ALabelTableStandsInPlaceOfTheLabels) {
  chart("XYChart.addBarLayer", {List{1, 2, 3, 4, 5}, automatic, "", 0});
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setLabels", {List{"a", "b", "c", "d", "e"}});
  const Handle table = xAxis.part("Axis.makeLabelTable");
  EXPECT_EQ(xAxis("Axis.getLabelTable").text(), table.value.text()) << "the same table";
  table("ZTMLTable.appendRow");
  table("ZTMLTable.setText", {2, 1, "three"});
  chart("BaseChart.layout");
  EXPECT_EQ(table.number("ZTMLTable.getColCount"), 5);
  // Five items of 80 pixels from x = 51, each a column.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(table.number("ZTMLTable.getColWidth", {c}), 80) << c;
  EXPECT_EQ(xAxis.text("Axis.getHTMLImageMap", {"", omitted, omitted, omitted, omitted}), "") << "no labels of its own";
  EXPECT_GT(xAxis.number("Axis.getThickness"), 2 * table.number("ZTMLTable.getRowHeight", {0}) - 2);
}

TEST_F(Xy, AwkwardScalesAndLabelsStillGiveAChart) {
  // Zero and negative values on a logarithmic axis, a step of 1e-9 over 1e9, and 500 long category labels.
  const Handle logChart = create("XYChart", {300, 200, 0xFFFFFF, transparent, 0});
  logChart("XYChart.addLineLayer", {List{0, -5, 10, 1000}, automatic, "", 0});
  const Handle logAxis = logChart.part("XYChart.yAxis");
  logAxis("Axis.setLogScale3", {""});
  EXPECT_GT(logAxis.number("Axis.getMinValue"), 0);
  EXPECT_GE(logAxis.number("Axis.getMaxValue"), 1000);
  EXPECT_FALSE(logChart("BaseChart.makeChart2", {4}).bytes().empty());

  const Handle fine = create("XYChart", {300, 200, 0xFFFFFF, transparent, 0});
  fine("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  const Handle fineAxis = fine.part("XYChart.yAxis");
  fineAxis("Axis.setLinearScale", {0, 1e9, 1e-9, 0});
  const Series ticks = numbersOf(fineAxis("Axis.getTicks"));
  EXPECT_GE(ticks.size(), 2u);
  EXPECT_LE(ticks.size(), 1000u) << "no more ticks than fit";
  EXPECT_FALSE(fine("BaseChart.makeChart2", {4}).bytes().empty());

  const Handle crowded = create("XYChart", {600, 300, 0xFFFFFF, transparent, 0});
  List values, labels;
  for (int i = 0; i < 500; ++i)
    values.push_back(i % 17), labels.push_back("A rather long label number " + std::to_string(i));
  crowded("XYChart.addBarLayer", {values, automatic, "", 0});
  const Handle xAxis = crowded.part("XYChart.xAxis");
  xAxis("Axis.setLabels", {labels});
  const std::string map = xAxis.text("Axis.getHTMLImageMap", {"", "{label}", omitted, omitted, omitted});
  const auto shown = std::count(map.begin(), map.end(), '\n');
  EXPECT_GT(shown, 1) << map;
  EXPECT_LT(shown, 30) << "only the labels that fit";
  EXPECT_FALSE(crowded("BaseChart.makeChart2", {4}).bytes().empty());
}

TEST_F(Xy, AMarkHasATickOfItsOwnOnTheAxis) {
  chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  chart("XYChart.addLineLayer", {List{1, 2}, automatic, "", 0});
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  const Handle mark = yAxis.part("Axis.addMark", {50, 0xFF0000, "", "", 8});
  mark("Mark.setMarkColor", {0xFF0000, 0, 0x0000FF});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  // The axis line at x = 50, its ticks 5 pixels long to the left; the mark at y = 120.
  EXPECT_EQ(picture.at(47, 120), 0x0000FFu);
  EXPECT_EQ(picture.at(47, 124), 0xFFFFFFu);
  EXPECT_EQ(picture.at(100, 120), 0xFF0000u) << "the line in its own colour";
}

namespace {

// The numbers of an image-map area's coords attribute.
std::vector<double> coordsOf(const std::string& area) {
  std::vector<double> numbers;
  std::size_t at = area.find("coords=\"");
  if (at == std::string::npos) return numbers;
  for (at += 8; at < area.size() && area[at] != '"';) {
    std::size_t used = 0;
    numbers.push_back(std::stod(area.substr(at), &used));
    at += used;
    if (area[at] == ',') ++at;
  }
  return numbers;
}

}  // namespace

TEST_F(Xy, ALayerWithAnAreaOfItsOwnIsDrawnThereOnTheChartsScales) {
  plainPercentScale();
  const Handle bars = chart.part("XYChart.addBarLayer", {List{50, 100}, automatic, "", 0});
  // The area from (100, 250), 200 by 41 pixels: x runs from 101 to 300, and y from 0 at row 290 to 100 at row 250.
  bars("Layer.setSize", {100, 250, 200, 41, false});
  // The first of two categories stands at 101 + 199 / 4, about 151, in a bar 0.8 of 99.5 pixels wide.
  const auto first = coordsOf(bars.text("Layer.getImageCoor", {0, 0, 0, 0}));
  ASSERT_EQ(first.size(), 4u);
  EXPECT_NEAR(first[0], 151 - 40, 1.5);
  EXPECT_NEAR(first[2], 151 + 40, 1.5);
  EXPECT_NEAR(first[1], 270, 1) << "50 is half way up the area";
  EXPECT_NEAR(first[3], 290, 1);
  // Turned, the categories run down the area and the values across it: 100 reaches its right edge.
  bars("Layer.setSize", {100, 250, 200, 41, true});
  const auto turned = coordsOf(bars.text("Layer.getImageCoor", {0, 1, 0, 0}));
  ASSERT_EQ(turned.size(), 4u);
  EXPECT_NEAR(turned[0], 101, 1);
  EXPECT_NEAR(turned[2], 300, 1);
  EXPECT_NEAR((turned[1] + turned[3]) / 2, 250 + 0.75 * 40, 1);
  // The rest of the chart keeps the plot area.
  EXPECT_EQ(chart.number("XYChart.getYCoor", {100, "$$pointer$$null"}), 20);
  EXPECT_NE(errorOf([&] { bars("Layer.setSize", {0, 0, 0, 10, false}); }), "");
}

// Navy circles 9 pixels across at the points, on a chart of 500 by 300 whose x and y run from 0 to 100 across the
// plot area of 401 by 201 pixels from (50, 20).
Pixels navyCircles(const List& xs, const List& ys) {
  const Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  chart.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 20, 0});
  chart("XYChart.addScatterLayer", {xs, ys, "", 2, 9, 0x000080, 0x000080});
  return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
}

// Two data sets side by side in four categories: each category is 100 pixels of the 400 right of the y axis line, its
// middle at 101 + 100 i, and its bars 0.8 of it, 40 pixels each, the first left of the middle. Each unit of value is
// 2 pixels up from row 220.
TEST_F(Xy, EachBarIsFoundByItsDataSetAndItemAndMovesWithTheChart) {
  plainPercentScale();
  const Handle bars = chart.part("XYChart.addBarLayer2", {3, 0});
  bars("Layer.addDataSet", {List{50, 20, 80, 10}, 0xFF0000, "first"});
  bars("Layer.addDataSet", {List{30, 60, 40, 90}, 0x0000FF, "second"});
  const auto area = [&](int set, int item) { return bars.text("Layer.getImageCoor", {set, item, omitted, omitted}); };
  const auto across = [&](int item) { return bars.text("Layer.getImageCoor2", {item, omitted, omitted}); };
  const struct {
    int set, item;
    const char* coords;
  } cases[] = {
      {0, 0, "61,120,101,220"}, {1, 0, "101,160,141,220"}, {0, 2, "261,60,301,220"},
      {1, 3, "401,40,441,220"}, {0, 3, "361,200,401,220"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(area(c.set, c.item), "shape=\"rect\" coords=\"" + std::string(c.coords) + "\"") << c.set << " " << c.item;
  }
  EXPECT_EQ(bars.text("Layer.getImageCoor", {0, 2, 5, 7}), R"(shape="rect" coords="266,67,306,227")") << "moved";
  EXPECT_EQ(across(1), R"(shape="rect" coords="161,100,241,220")") << "both bars of the second category";
  for (const auto& [set, item] : {std::pair(2, 0), std::pair(0, 4), std::pair(0, -1), std::pair(-1, 0)})
    EXPECT_EQ(area(set, item), "") << set << " " << item;
  EXPECT_EQ(across(4), "");
  // Drawn, then changed: the next questions see the new layout, 1 pixel a unit and a first set of new values.
  chart("BaseChart.makeChart2", {4});
  yAxis("Axis.setLinearScale", {0, 200, 50, 0});
  Handle{bars("Layer.getDataSet", {0})}("DataSet.setData", {List{50, 20, 100, 10}});
  EXPECT_EQ(area(0, 2), R"(shape="rect" coords="261,120,301,220")");
  EXPECT_EQ(area(1, 3), R"(shape="rect" coords="401,130,441,220")");
  EXPECT_EQ(across(1), R"(shape="rect" coords="161,160,241,220")");
  const std::string map = bars.text("Layer.getHTMLImageMap", {"b.htm", "{dataSet}-{dataItem}", omitted, 0, 0});
  EXPECT_NE(map.find(R"(coords="261,120,301,220" href="b.htm?0-2")"), std::string::npos) << map;
}

TEST_F(Xy, ManySymbolsAlikeLookAsOneDoes) {
  // The ink of a 15-pixel window about (250, 120) of a chart with circles 9 pixels across at (v, v), and at (10, 10)
  // as many times as asked: how many pixels, and their middle.
  const auto inkOf = [](double v, int others) {
    List xs(others, Value(10));
    xs.push_back(v);
    const Pixels picture = navyCircles(xs, xs);
    double count = 0, sumX = 0, sumY = 0;
    for (int y = 113; y <= 127; ++y) {
      for (int x = 243; x <= 257; ++x) {
        if (picture.red(x, y) > 128) continue;
        ++count, sumX += x, sumY += y;
      }
    }
    return std::array{count, sumX / count, sumY / count};
  };
  // Drawn one by one, or stamped from one picture when there are many: at most half a pixel apart.
  for (const double v : {49.75, 50.0, 50.125}) {
    const auto one = inkOf(v, 0), many = inkOf(v, 1000);
    EXPECT_NEAR(one[0], 9 * 9 * 3.14159 / 4, 15) << "a circle of 9 pixels across";
    EXPECT_NEAR(many[0], one[0], 10) << v;
    EXPECT_NEAR(many[1], one[1], 0.55) << v;
    EXPECT_NEAR(many[2], one[2], 0.55) << v;
  }
}

TEST_F(Xy, StampedSymbolsKeepEveryRowAndStopAtThePictureEdge) {
  // The columns and rows inked in a 15-pixel window about (x, y) by a circle 9 pixels across centred there, drawn
  // alone or as one of 301 stamped alike; with y from 0 at row 220 to 100 at row 20, and x from 0 at column 50 to
  // 100 at column 450.
  const auto inkOf = [](double x, double y, int others) {
    List xs(others, Value(10)), ys(others, Value(10));
    xs.push_back((x - 50) / 4), ys.push_back((220 - y) / 2);
    const Pixels picture = navyCircles(xs, ys);
    std::set<int> columns, rows;
    for (int row = std::max(static_cast<int>(y) - 7, 0); row <= std::min(static_cast<int>(y) + 7, 299); ++row) {
      for (int column = std::max(static_cast<int>(x) - 7, 0); column <= std::min(static_cast<int>(x) + 7, 499);
           ++column) {
        if (picture.red(column, row) < 128) columns.insert(column), rows.insert(row);
      }
    }
    return std::pair{columns, rows};
  };
  // Across the rows that the picture is painted in bands of, and half beyond each edge of the picture.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {250.5, 63.5}, {250.5, 64.5}, {250.5, 127.5}, {1.5, 150.5}, {498.5, 150.5}, {250.5, 1.5}, {250.5, 298.5}}) {
    const auto [columns, rows] = inkOf(x, y, 300);
    EXPECT_EQ(columns, inkOf(x, y, 0).first) << x << ", " << y;
    EXPECT_EQ(rows, inkOf(x, y, 0).second) << x << ", " << y;
    EXPECT_EQ(rows.size(), y < 10 || y > 290 ? 6 : 9) << x << ", " << y;
  }
}

TEST_F(Xy, AnAxisTitleStandsWhereItsPositionSays) {
  chart("XYChart.addBarLayer", {List{1, 2}, automatic, "", 0});
  const Handle xAxis = chart.part("XYChart.xAxis");
  xAxis("Axis.setTitle", {"Hours of the day", "", 10, 0x000000});
  // The ink of the title, in the rows below the labels: its leftmost and rightmost columns.
  const auto titleColumns = [&] {
    const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
    int first = -1, last = -1;
    for (int y = 242; y < 300; ++y) {
      for (int x = 0; x < 500; ++x) {
        if (picture.red(x, y) > 128) continue;
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
    }
    return std::pair{first, last};
  };
  const auto [middleLeft, middleRight] = titleColumns();
  EXPECT_NEAR((middleLeft + middleRight) / 2.0, 250.5, 3) << "in the middle of the plot area, from 50 to 451";
  xAxis("Axis.setTitlePos", {4, 3});
  EXPECT_NEAR(titleColumns().first, 50, 3) << "at its left end";
  xAxis("Axis.setTitlePos", {6, 3});
  EXPECT_NEAR(titleColumns().second, 450, 3) << "at its right end";
}

TEST_F(Xy, EachKindOfLayerAnswersTheRequestsOfItsKindAndRefusesAnothersOwn) {
  const List values{1, 2, 3};
  const Handle line = chart.part("XYChart.addLineLayer", {values, automatic, "", 0});
  const List lineRequests[] = {{"LineLayer.setGapColor", 0xFF0000, automatic},
                               {"LineLayer.setFastLineMode", true},
                               {"LineLayer.setSymbolScale", values, 0, omitted, 0},
                               {"LineLayer.setImageMapWidth", 8},
                               {"LineLayer.getLine", 0}};
  struct Case {
    const char* name;
    Handle layer;
    std::vector<List> own;  // requests with their values, each of which the layer answers
    std::string other;      // the request of another kind, which it refuses
  } cases[] = {
      {"bars",
       chart.part("XYChart.addBarLayer", {values, automatic, "", 0}),
       {{"BarLayer.setBarGap", 0.3, 0.1},
        {"BarLayer.setBarWidth", 12, 4},
        {"BarLayer.setBarShape", 3, -1, -1},
        {"BarLayer.setBarShape2", List{0, 0, 0.5, 1, 1, 0}, 0, 1},
        {"BarLayer.setOverlapRatio", 0.5, true},
        {"BarLayer.setRoundedCorners", 4, omitted, omitted, omitted},
        {"BarLayer.setMinLabelSize", 5},
        {"BarLayer.setIconSize", 12, automatic},
        {"BarLayer.setMinImageMapSize", 6}},
       "LineLayer.setGapColor"},
      {"lines", line, {std::begin(lineRequests), std::end(lineRequests)}, "BarLayer.setBarGap"},
      {"symbols",
       chart.part("XYChart.addScatterLayer", {values, values, "", 2, 7, automatic, automatic}),
       {std::begin(lineRequests), std::end(lineRequests)},
       "SplineLayer.setTension"},
      {"splines",
       chart.part("XYChart.addSplineLayer", {values, automatic, ""}),
       {{"SplineLayer.setTension", 0.5}, {"SplineLayer.setMonotonicity", 0}, lineRequests[0], lineRequests[4]},
       "StepLineLayer.setAlignment"},
      {"steps",
       chart.part("XYChart.addStepLineLayer", {values, automatic, ""}),
       {{"StepLineLayer.setAlignment", 5}, lineRequests[0], lineRequests[4]},
       "SplineLayer.setTension"},
      {"areas",
       chart.part("XYChart.addAreaLayer", {values, automatic, "", 0}),
       {{"AreaLayer.setGapColor", 0xC0C0C0}, {"AreaLayer.setMinLabelSize", 5}},
       "BarLayer.setOverlapRatio"},
      {"fills between lines",
       chart.part("XYChart.addInterLineLayer",
                  {line("LineLayer.getLine", {0}), yAxis("Axis.addMark", {2, 0, "", "", 8}), 0xFF0000, automatic}),
       {{"InterLineLayer.setGapColor", 0x00FF00, automatic}},
       "AreaLayer.setGapColor"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (List request : each.own) {
      const std::string name = request.front().text();
      request.erase(request.begin());
      EXPECT_EQ(errorOf([&] { each.layer(name, request); }), "") << name;
    }
    // Each kind's own requests are the functions of its class, so that another kind's handle is not taken for one.
    EXPECT_NE(errorOf([&] { each.layer(each.other, {0.5, automatic}); }), "") << each.other;
  }
  // Every kind draws, with all of that set.
  EXPECT_GT(chart("BaseChart.makeChart2", {4}).bytes().size(), 0u);
}
