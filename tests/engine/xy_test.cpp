// XY charts through their requests: scales, coordinates, stacking, legends and hot spots.
#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), automatic = -1;

class Xy : public EngineTest {
 protected:
  // A plot area of 401 by 201 pixels from (50, 20), so that pixels and values are easy to reckon.
  Xy() { chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, 0xC0C0C0, transparent}); }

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
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(picture.at(60, 120), 0xFF0000u) << "halfway up the 200 pixels";
  EXPECT_EQ(picture.at(60, 121), 0xFFFFFFu);
  EXPECT_EQ(mark.number("Box.getLeftX") + mark.number("Box.getWidth"), 451) << "the label at the right end";
}
