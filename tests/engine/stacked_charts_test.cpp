// What charts stacked on one date axis rely on: labels given as dates and chosen by filters, trimmed with the chart,
// axes that share a plot area, legends that wrap, and tool tips of a layer's own.
#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000);

class StackedCharts : public EngineTest {
 protected:
  // A plot area 401 pixels wide, and one label a day from January 30, 2027.
  StackedCharts() {
    chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    List days;
    for (int i = 0; i < count; ++i) days.push_back(ask("chartTime", {2027, 1, 30 + i, 0, 0, 0}));
    xAxis("Axis.setLabels2", {days, omitted});
  }

  Value filter(int kind, double margin = 0.05, int step = 1) { return ask("encodeFilter", {kind, step, margin}); }
  std::vector<std::string> labels() {
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) all.push_back(xAxis.text("Axis.getLabel", {i}));
    return all;
  }

  static constexpr int month = 4, day = 2;
  int count = 10;
  Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  Handle xAxis = chart.part("XYChart.xAxis");
};

}  // namespace

TEST_F(StackedCharts, TheFirstFilterThatSelectsAnItemGivesItsLabel) {
  // January 30 lies past the first 5% of its month, so the day filter labels it; February 1 begins a month. The
  // first label takes the first format.
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 1, false});
  EXPECT_EQ(labels(), (std::vector<std::string>{"30", "31", "Feb", "2", "3", "4", "5", "6", "7", "8"}));
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 1, true});
  EXPECT_EQ(labels(), (std::vector<std::string>{"Jan", "31", "Feb", "2", "3", "4", "5", "6", "7", "8"}));
  // Only month starts: the other days have no label.
  xAxis("Axis.setMultiFormat2", {filter(month), "{value|mmm}", 1, false});
  EXPECT_EQ(labels(), (std::vector<std::string>{"", "", "Feb", "", "", "", "", "", "", ""}));
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 1, true});
  // A format of "-" adds minor ticks, and keeps the labels.
  xAxis("Axis.setMultiFormat2", {filter(month), "-", 1, false});
  EXPECT_EQ(labels()[2], "Feb");
  // Trimmed, the chart's first item is the third day.
  chart("XYChart.setTrimData", {2, 0x7FFFFFFF});
  EXPECT_EQ(xAxis.text("Axis.getLabel", {0}), "Feb");
  EXPECT_EQ(xAxis.text("Axis.getLabel", {1}), "2");
}

TEST_F(StackedCharts, DatesGivenWithoutAFormatReadAsDates) {
  EXPECT_EQ(labels(), (std::vector<std::string>{"Jan 30\n2027", "Jan 31", "Feb 1", "Feb 2", "Feb 3", "Feb 4", "Feb 5",
                                                "Feb 6", "Feb 7", "Feb 8"}));
  // Numbers that are not chart times stay numbers.
  xAxis("Axis.setLabels2", {List{1, 2.5, 1e10}, omitted});
  EXPECT_EQ(xAxis.text("Axis.getLabel", {1}), "2.5");
}

TEST_F(StackedCharts, LabelsKeepTheirSpanAndTheStartOfAMonthWins) {
  // Every other day at most.
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 2, true});
  EXPECT_EQ(labels(), (std::vector<std::string>{"Jan", "", "Feb", "", "3", "", "5", "", "7", ""}));
  // Every third: the first of February comes too soon after the first label, and takes its place.
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 3, true});
  EXPECT_EQ(labels(), (std::vector<std::string>{"", "", "Feb", "", "", "4", "", "", "7", ""}));
}

TEST_F(StackedCharts, CrowdedLabelsGiveWayWithoutOverlapping) {
  count = 250;
  List days;
  for (int i = 0; i < count; ++i) days.push_back(ask("chartTime", {2027, 1, 30 + i, 0, 0, 0}));
  xAxis("Axis.setLabels2", {days, omitted});
  xAxis("Axis.setMultiFormat", {filter(month), "{value|mmm}", filter(day, 0.5), "{value|d}", 1, true});
  // 401 pixels for 250 items: labels a few characters wide need several items between them.
  int last = -100, labelled = 0;
  for (int i = 0; i < count; ++i) {
    const std::string label = xAxis.text("Axis.getLabel", {i});
    if (label.empty()) continue;
    EXPECT_GE(i - last, 6) << label << " at " << i;
    last = i, ++labelled;
  }
  EXPECT_GT(labelled, 10);
  EXPECT_EQ(xAxis.text("Axis.getLabel", {2}), "Feb");
}

TEST_F(StackedCharts, AnAxisMarginTakesItsPixelsFromTheTicks) {
  const Handle y = chart.part("XYChart.yAxis");
  chart("XYChart.addLineLayer", {List{0, 100}, -1, "", 0});
  y("Axis.setTickDensity", {15, omitted});
  const size_t full = numbersOf(y("Axis.getTicks")).size();
  // Only 51 of the 201 pixels are left: at most four steps of 15.
  y("Axis.setMargin", {150, omitted});
  const size_t squeezed = numbersOf(y("Axis.getTicks")).size();
  EXPECT_LE(squeezed, 5u);
  EXPECT_LT(squeezed, full);
}

TEST_F(StackedCharts, BarsOnTheSecondAxisLeaveTheFirstItsOwnRange) {
  chart("XYChart.addLineLayer", {List{100, 104, 110}, -1, "", 0});
  chart.part("XYChart.addBarLayer", {List{5, 6, 7}, -1, "", 0})("Layer.setUseYAxis2", {true});
  EXPECT_GT(chart.part("XYChart.yAxis").number("Axis.getMinValue"), 0);
  EXPECT_EQ(chart.part("XYChart.yAxis2").number("Axis.getMinValue"), 0);
}

TEST_F(StackedCharts, ALegendGivenAWidthWrapsItsEntriesIntoRows) {
  const Handle legend = chart.part("BaseChart.addLegend", {50, 20, false, "", 10});
  chart("XYChart.addLineLayer", {List{1, 2}, -1, "A rather long name", 0});
  chart("XYChart.addLineLayer", {List{1, 2}, -1, "Another long name", 0});
  const double oneRow = legend.number("Box.getHeight");
  legend("Box.setSize", {120, 0});
  EXPECT_EQ(legend.number("Box.getWidth"), 120);
  EXPECT_GT(legend.number("Box.getHeight"), 1.5 * oneRow) << "0 fits the height to the rows";
}

TEST_F(StackedCharts, ALayersOwnAttributesStandInItsAreasOfTheChartsMap) {
  xAxis("Axis.setMultiFormat2", {filter(day, 0.5), "{value|d}", 1, true});
  const Handle layer = chart.part("XYChart.addBarLayer", {List{1, 2}, -1, "", 0});
  chart("XYChart.addLineLayer", {List{1, 2}, -1, "", 0});
  layer("Layer.setHTMLImageMap", {"", "", "title='{xLabel|mmm d}: {value}'"});
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"page", omitted, "class='x'", 0, 0});
  EXPECT_NE(map.find("title='Jan 30: 1'"), std::string::npos) << map;
  EXPECT_NE(map.find("title='Jan 31: 2'"), std::string::npos) << map;
  EXPECT_NE(map.find("href=\"page?"), std::string::npos) << "without a link of its own, the page's: " << map;
  EXPECT_NE(map.find("class='x'"), std::string::npos) << "the other layer keeps the page's attributes: " << map;
}
