// The XY axis as a client sees it: dates, logarithmic scales, percentages, axes that follow others, crowded labels and
// label formats chosen by filters. Pixels are reckoned from a plot area of 401 by 201 pixels at (50, 20): x runs
// from column 51 to 451, y from row 220 up to 20.
#include <set>

#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000);
constexpr double hour = 3600, day = 86400;

double timeOf(int year, int month, int dayOfMonth, int hours = 0) {
  return ask("chartTime", {year, month, dayOfMonth, hours, 0, 0}).number();
}

struct Label {
  std::string text;
  double left, top, right, bottom;
};

// The labels of an axis where it draws them, from its image map, with line ends and spaces unescaped.
std::vector<Label> labelsOf(const Handle& axis) {
  const std::string map = axis.text("Axis.getHTMLImageMap", {"", "{label}", omitted, omitted, omitted});
  std::vector<Label> labels;
  for (std::size_t at = map.find("coords=\""); at != std::string::npos; at = map.find("coords=\"", at + 1)) {
    Label label{};
    std::sscanf(map.c_str() + at, "coords=\"%lf,%lf,%lf,%lf\"", &label.left, &label.top, &label.right, &label.bottom);
    const std::size_t from = map.find("href=\"?", at) + 7, to = map.find('"', from);
    const std::string query = map.substr(from, to - from);
    for (std::size_t i = 0; i < query.size(); ++i) {
      if (query[i] == '%' && i + 2 < query.size()) {
        label.text += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16)), i += 2;
      } else {
        label.text += query[i];
      }
    }
    labels.push_back(label);
  }
  return labels;
}

Texts textsOf(const std::vector<Label>& labels) {
  Texts texts;
  for (const Label& label : labels) texts.push_back(label.text);
  return texts;
}

// No two labels along a horizontal axis overlap.
void expectApart(const std::vector<Label>& labels) {
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_LT(labels[i - 1].right, labels[i].left) << labels[i - 1].text << " and " << labels[i].text;
}

class Axes : public EngineTest {
 protected:
  Axes() { chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent}); }

  Handle line(const Series& xs, const Series& ys) {
    List x(xs.begin(), xs.end()), y(ys.begin(), ys.end());
    const Handle layer = chart.part("XYChart.addLineLayer", {y, 0x0000FF, "", 0});
    layer("Layer.setXData", {x});
    return layer;
  }
  Pixels picture() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }

  Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  Handle xAxis = chart.part("XYChart.xAxis"), yAxis = chart.part("XYChart.yAxis");
};

}  // namespace

TEST_F(Axes, ChartTimesGiveDateTicksInTheTemplateOfTheFormat) {
  // Fourteen days from March 1st as plain numbers, as chartTime gives them. 401 pixels take at most 8 intervals of
  // 50, so 13 days go in steps of 2, at midnight: March 1st, 3rd, ... 13th.
  Series days, values;
  for (int i = 0; i < 14; ++i) days.push_back(timeOf(2025, 3, 1 + i)), values.push_back(i);
  line(days, values);
  xAxis("Axis.setLabelFormat", {"{value|mmm d}"});
  Series expected;
  for (int i = 0; i < 7; ++i) expected.push_back(timeOf(2025, 3, 1 + 2 * i));
  EXPECT_EQ(numbersOf(xAxis("Axis.getTicks")), expected);
  const std::vector<Label> labels = labelsOf(xAxis);
  EXPECT_EQ(textsOf(labels), (Texts{"Mar 1", "Mar 3", "Mar 5", "Mar 7", "Mar 9", "Mar 11", "Mar 13"}));
  // March 3rd is 2 of 13 days along the 400 pixels from column 51: 112.5, so the tick is at column 112.
  EXPECT_EQ(xAxis.number("Axis.getCoor", {timeOf(2025, 3, 3)}), 113);
  EXPECT_NEAR((labels[1].left + labels[1].right) / 2, 112.5, 1.01);
  // Without a format, a date is written in the format of the step; with one, in that.
  xAxis("Axis.setDateScale3", {omitted});
  xAxis("Axis.setLabelFormat", {"{value|d mmm yyyy}"});
  EXPECT_EQ(xAxis.text("Axis.getFormattedLabel", {timeOf(2025, 3, 5), ""}), "5 Mar 2025");
  EXPECT_EQ(xAxis.text("Axis.getFormattedLabel", {timeOf(2025, 3, 5), "{value|yyyy-mm-dd}"}), "2025-03-05");
  const Handle plain = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  const Handle plainX = plain.part("XYChart.xAxis");
  plain.part("XYChart.addLineLayer", {List{1, 2}, 0x0000FF, "", 0})("Layer.setXData", {List{days[0], days[13]}});
  EXPECT_EQ(plainX.text("Axis.getFormattedLabel", {timeOf(2025, 3, 5), ""}), "Mar 5") << "not seconds";
  // A second x axis that follows the first takes its dates as they are labelled, above a plot area that leaves room
  // for them in the picture.
  chart("XYChart.setPlotArea", {50, 40, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  const Handle x2 = chart.part("XYChart.xAxis2");
  x2("Axis.syncAxis", {xAxis, 1, 0});
  EXPECT_EQ(textsOf(labelsOf(x2)), textsOf(labelsOf(xAxis)));
  // Numbers outside the years 1900 to 2199 stay numbers.
  const Handle numbers = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  numbers.part("XYChart.addLineLayer", {List{1, 2}, 0x0000FF, "", 0})("Layer.setXData", {List{0, 1000}});
  EXPECT_EQ(textsOf(labelsOf(numbers.part("XYChart.xAxis"))).back(), "1200");
}

TEST_F(Axes, HoursNameTheirDays) {
  const double march1 = timeOf(2025, 3, 1);
  const struct {
    double from, hours;
    Texts labels;
  } cases[] = {
      // 72 hours in at most 8 intervals: 9 hours, so steps of 12.
      {march1, 72, {"Mar 1", "12:00", "Mar 2", "12:00", "Mar 3", "12:00", "Mar 4"}},
      // 42 hours from 06:00: steps of 6 hours, the first of them naming its day.
      {march1 + 6 * hour, 42, {"06:00\nMar 1", "12:00", "18:00", "Mar 2", "06:00", "12:00", "18:00", "Mar 3"}},
  };
  for (const auto& [from, hours, expected] : cases) {
    const Handle hourly = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    hourly("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    List xs, ys;
    for (int i = 0; i <= hours; ++i) xs.push_back(from + i * hour), ys.push_back(i % 5);
    hourly.part("XYChart.addLineLayer", {ys, 0x0000FF, "", 0})("Layer.setXData", {xs});
    const std::vector<Label> labels = labelsOf(hourly.part("XYChart.xAxis"));
    EXPECT_EQ(textsOf(labels), expected);
    expectApart(labels);
  }
}

TEST_F(Axes, WideDateLabelsTakeAWiderStepAndTheLastStaysInThePicture) {
  // Fourteen months, on a 700-pixel chart whose plot area ends at column 690.
  const Handle wide = create("XYChart", {700, 300, 0xFFFFFF, transparent, 0});
  wide("XYChart.setPlotArea", {50, 20, 640, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  List months, values;
  for (int i = 0; i < 14; ++i) months.push_back(timeOf(2025, 1 + i, 1)), values.push_back(i);
  wide.part("XYChart.addLineLayer", {values, 0x0000FF, "", 0})("Layer.setXData", {months});
  const Handle x = wide.part("XYChart.xAxis");
  x("Axis.setDateScale3", {"{value|mmm yyyy}"});
  x("Axis.setTickDensity", {30, omitted});
  std::vector<Label> labels = labelsOf(x);
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels[0].text, "Jan 2025");
  expectApart(labels);
  const Series ticks = numbersOf(x("Axis.getTicks"));
  ASSERT_EQ(ticks.size(), labels.size());
  // Thirteen months over a plot area to column 690: the tick of January 2026 is at the right end, and its label of
  // some 40 pixels, centred there, would end past column 700. It stays inside the picture.
  const Handle edge = create("XYChart", {700, 300, 0xFFFFFF, transparent, 0});
  edge("XYChart.setPlotArea", {10, 20, 680, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  months.pop_back(), values.pop_back();
  edge.part("XYChart.addLineLayer", {values, 0x0000FF, "", 0})("Layer.setXData", {months});
  const Handle edgeX = edge.part("XYChart.xAxis");
  edgeX("Axis.setLabelFormat", {"{value|mmm yyyy}"});
  labels = labelsOf(edgeX);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back().text, "Jan 2026");
  EXPECT_EQ(numbersOf(edgeX("Axis.getTicks")).back(), timeOf(2026, 1, 1));
  EXPECT_LE(labels.back().right, 700);
  EXPECT_GT(labels.back().right, 690) << "as near its tick as it can be";
  expectApart(labels);
}

TEST_F(Axes, MultiFormatsTakeTheirTemplatesOnDatesNumbersAndLabels) {
  Series months, values;
  for (int i = 0; i < 13; ++i) months.push_back(timeOf(2025, 1 + 2 * i, 1)), values.push_back(i);
  line(months, values);
  xAxis("Axis.setMultiFormat",
        {ask("encodeFilter", {5, 1, 0}), "{value|yyyy}", ask("encodeFilter", {7, 1, 0}), "{value|mmm}", 1, false});
  const Texts dates = textsOf(labelsOf(xAxis));
  ASSERT_FALSE(dates.empty());
  EXPECT_EQ(dates.front(), "2025");
  EXPECT_NE(std::find(dates.begin(), dates.end(), "2026"), dates.end());
  for (const std::string& label : dates) EXPECT_TRUE(label.size() == 4 || label.size() == 3) << label;
  // On numbers: every other tick, as a percentage.
  yAxis("Axis.setLinearScale", {0, 100, 20, 0});
  yAxis("Axis.setMultiFormat2", {ask("encodeFilter", {6, 2, 0}), "{value}%", 1, false});
  EXPECT_EQ(textsOf(labelsOf(yAxis)), (Texts{"0%", "40%", "80%"}));
  // On labels: every other one, in brackets.
  const Handle bars = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  bars("XYChart.addBarLayer", {List{1, 2, 3, 4, 5}, 0x0000FF, "", 0});
  const Handle categories = bars.part("XYChart.xAxis");
  categories("Axis.setLabels", {List{"A", "B", "C", "D", "E"}});
  categories("Axis.setMultiFormat2", {ask("encodeFilter", {6, 2, 0}), "[{value}]", 1, false});
  EXPECT_EQ(textsOf(labelsOf(categories)), (Texts{"[A]", "[C]", "[E]"}));
}

TEST_F(Axes, BarsAndAreasOnALogarithmicAxisRiseFromItsBottom) {
  for (const std::string layer : {"XYChart.addBarLayer", "XYChart.addAreaLayer"}) {
    const Handle log = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    log("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    log(layer, {List{3, 30, 300, 1000}, 0x0000FF, "", 0});
    const Handle y = log.part("XYChart.yAxis");
    y("Axis.setLogScale3", {""});
    // Every value inside: whole decades from 1 to 1000, 3 of them over 200 rows.
    EXPECT_EQ(y.number("Axis.getMinValue"), 1) << layer;
    EXPECT_EQ(y.number("Axis.getMaxValue"), 1000) << layer;
    // 3 stands log10(3) / 3 of the way up: 220 - 0.477 / 3 * 200 = 188.2.
    EXPECT_EQ(y.number("Axis.getCoor", {3}), 188) << layer;
    const Pixels pixels = pixelsOfBmp(log("BaseChart.makeChart2", {4}).bytes());
    // The first item's column, 101 (an eighth of 400 from 51), filled from the bottom row up to 188.
    const int column = static_cast<int>(log.part("XYChart.xAxis").number("Axis.getCoor", {0})) + 2;
    EXPECT_EQ(pixels.at(column, 215), 0x0000FFu) << layer;
    EXPECT_EQ(pixels.at(column, 195), 0x0000FFu) << layer;
    EXPECT_EQ(pixels.at(column, 180), 0xFFFFFFu) << layer;
  }
}

TEST_F(Axes, LongNumbersAlongAHorizontalAxisWidenItsStep) {
  // 400 columns take at most 8 intervals: steps of 5E11 from 1E12 to 4E12 would put labels of 13 digits, some 77
  // pixels, 57 pixels apart; steps of 1E12 put them 133 apart. Alike for 10 decimals 50 pixels apart, and for chart
  // times past 2199, which are numbers of 11 digits: steps of 1E9 put them 67 pixels apart.
  struct Case {
    double low, high;
    Texts expected;
  };
  for (const Case& c : {
           Case{1E12, 4E12, {"1000000000000", "2000000000000", "3000000000000", "4000000000000"}},
           Case{1E-9, 5E-9, {"0.000000001", "0.000000002", "0.000000003", "0.000000004", "0.000000005"}},
           Case{64E9, 70E9, {"64000000000", "66000000000", "68000000000", "70000000000"}},
       }) {
    const Handle made = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    made("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    made.part("XYChart.addLineLayer", {List{1, 2}, 0x0000FF, "", 0})("Layer.setXData", {List{c.low, c.high}});
    const Handle x = made.part("XYChart.xAxis");
    x("Axis.setLinearScale", {c.low, c.high, 0, 0});
    const std::vector<Label> labels = labelsOf(x);
    EXPECT_EQ(textsOf(labels), c.expected);
    expectApart(labels);
  }
  // Logarithmic scales alike: a narrow one of round steps, and the value axis of a bar chart turned on its side,
  // 1E-9 to 1E9, whose labels of ten digits and more cannot stand at every other power of ten.
  line({0, 1}, {1, 2})("Layer.setXData", {List{1E12, 4E12}});
  xAxis("Axis.setLogScale3", {""});
  expectApart(labelsOf(xAxis));
  EXPECT_GE(labelsOf(xAxis).size(), 2u);
  const Handle turned = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  turned("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  turned("XYChart.swapXY", {true});
  turned("XYChart.addBarLayer", {List{1E-9, 1, 1E9}, 0x0000FF, "", 0});
  const Handle values = turned.part("XYChart.yAxis");
  values("Axis.setLogScale3", {""});
  const std::vector<Label> powers = labelsOf(values);
  expectApart(powers);
  ASSERT_GE(powers.size(), 2u);
  EXPECT_EQ(powers.front().text, "0.000000001");
  EXPECT_EQ(powers.back().text, "1000000000");
}

TEST_F(Axes, APercentageStackEndsAtAHundred) {
  const Handle layer = chart.part("XYChart.addBarLayer2", {4, 0});
  layer("Layer.addDataSet", {List{10, 20, 30}, 0xFF0000, "a"});
  layer("Layer.addDataSet", {List{30, 20, 10}, 0x0000FF, "b"});
  EXPECT_EQ(yAxis.number("Axis.getMaxValue"), 100);
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 0);
  // The first category: a quarter red from the bottom, the rest blue up to the top row.
  const Pixels pixels = picture();
  const int column = static_cast<int>(xAxis.number("Axis.getCoor", {0}));
  EXPECT_EQ(pixels.at(column, 21), 0x0000FFu);
  EXPECT_EQ(pixels.at(column, 19), 0xFFFFFFu);
  EXPECT_EQ(pixels.at(column, 200), 0xFF0000u);
}

TEST_F(Axes, AFollowerPutsEachValueWhereTheFollowedAxisPutsItsImage) {
  // A logarithmic 1 to 100 with margins of 20 at the top and 10 at the bottom: two decades from row 210 up to 40,
  // 85 rows each.
  line({0, 1, 2}, {1, 10, 100});
  yAxis("Axis.setLogScale", {1, 100, 0, 0});
  yAxis("Axis.setMargin", {20, 10});
  const Handle y2 = chart.part("XYChart.yAxis2");
  y2("Axis.syncAxis", {yAxis, 1, 0});
  EXPECT_EQ(y2.number("Axis.getCoor", {10}), 125);
  EXPECT_EQ(y2.number("Axis.getCoor", {100}), 40);
  EXPECT_EQ(y2.number("Axis.getCoor", {2}), 184) << "210 - 0.30103 * 85 = 184.4";
  EXPECT_EQ(textsOf(labelsOf(y2)), (Texts{"1", "2", "5", "10", "20", "50", "100"}));
  // syncYAxis: y2 = 2y + 10 over a linear 0 to 100 with a top margin of 20, from row 220 up to 40.
  const Handle linear = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  linear("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  linear("XYChart.addLineLayer", {List{10, 90}, 0x0000FF, "", 0});
  const Handle y = linear.part("XYChart.yAxis"), second = linear.part("XYChart.yAxis2");
  y("Axis.setLinearScale", {0, 100, 20, 0});
  y("Axis.setMargin", {20, omitted});
  linear("XYChart.syncYAxis", {2, 10});
  EXPECT_EQ(second.number("Axis.getMinValue"), 10);
  EXPECT_EQ(second.number("Axis.getMaxValue"), 210);
  EXPECT_EQ(second.number("Axis.getCoor", {110}), 130) << "where y has 50";
  EXPECT_NEAR(linear.number("XYChart.getYValue", {130, second}), 110, 1e-9);
  // An axis of another chart, whose plot area runs from row 200 up to 100: each value at the share of the length
  // where y has it, 50 at (220 - 130) / 200 = 0.45 of the way up and 100 at 0.9.
  const Handle lower = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  lower("XYChart.setPlotArea", {50, 100, 401, 101, 0xFFFFFF, -1, -1, transparent, transparent});
  lower("XYChart.addLineLayer", {List{10, 90}, 0x0000FF, "", 0});
  const Handle elsewhere = lower.part("XYChart.yAxis");
  elsewhere("Axis.syncAxis", {y, 1, 0});
  EXPECT_EQ(elsewhere.number("Axis.getCoor", {50}), 155);
  EXPECT_EQ(elsewhere.number("Axis.getCoor", {100}), 110);
  EXPECT_NEAR(lower.number("XYChart.getYValue", {155, elsewhere}), 50, 1e-9);
}

TEST_F(Axes, AHandfulOfLongCategoriesKeepsEveryLabel) {
  chart("XYChart.addBarLayer", {List{3, 5, 7, 2, 8, 4, 6, 5}, 0x0000FF, "", 0});
  const Texts names{"North Region",   "South Region",       "Eastern Seaboard", "Western Plains",
                    "Central Valley", "Northern Highlands", "Coastal Belt",     "Inland Desert"};
  xAxis("Axis.setLabels", {List(names.begin(), names.end())});
  // Eight items of 50 pixels: every name, each within its own item.
  const std::vector<Label> labels = labelsOf(xAxis);
  EXPECT_EQ(textsOf(labels), names);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_GE(labels[i].left, 51 + 50.0 * i - 1) << names[i];
    EXPECT_LE(labels[i].right, 51 + 50.0 * (i + 1) + 1) << names[i];
  }
  // Forty of 10 pixels are too many even upright: every fourth, from the first.
  List many;
  for (int i = 0; i < 40; ++i) many.push_back("Long category " + std::to_string(i));
  xAxis("Axis.setLabels", {many});
  const Texts thinned = textsOf(labelsOf(xAxis));
  ASSERT_GE(thinned.size(), 2u);
  const int step = std::stoi(thinned[1].substr(14));
  EXPECT_GT(step, 1);
  for (std::size_t i = 0; i < thinned.size(); ++i)
    EXPECT_EQ(thinned[i], "Long category " + std::to_string(i * step)) << "at a regular step";
}

TEST_F(Axes, ANarrowLogarithmicScaleFitsItsData) {
  // 97 to 202 over 200 rows, in at most 6 intervals: round steps of 20 from 80 to 220, not the decades 10 to 1000.
  line({0, 1, 2, 3}, {97, 120, 150, 202});
  yAxis("Axis.setLogScale3", {""});
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 80);
  EXPECT_EQ(yAxis.number("Axis.getMaxValue"), 220);
  EXPECT_EQ(textsOf(labelsOf(yAxis)), (Texts{"80", "100", "120", "140", "160", "180", "200", "220"}));
  // 100 stands log10(100 / 80) / log10(220 / 80) = 0.2206 of the way up: row 220 - 44.1 = 175.9; 202 at 36.9.
  EXPECT_EQ(yAxis.number("Axis.getCoor", {100}), 176);
  EXPECT_EQ(yAxis.number("Axis.getCoor", {202}), 37);
}

TEST_F(Axes, ValuesALogarithmicScaleCannotShowAreLeftOutOfItsRange) {
  // Over 200 rows, 10 to 1000 puts 10 on row 220 and 100 on row 120; 20 to 40 puts 30 at
  // 220 - log10(1.5) / log10(2) * 200 = 103.0. Nothing positive gives 1 to 10, as no data does.
  struct Case {
    Series ys;
    double low, high, at, row;
  };
  for (const Case& c : {Case{{-5, 10, 100, 1000}, 10, 1000, 100, 120}, Case{{0, 10, 100, 1000}, 10, 1000, 10, 220},
                        Case{{10, -5, 100, 1000}, 10, 1000, 100, 120}, Case{{-5, 20, 30, 40}, 20, 40, 30, 103},
                        Case{{-5, -10, -100}, 1, 10, 1, 220}}) {
    for (const char* on : {"y", "y2", "added"}) {
      const Handle made = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
      made("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
      const Handle layer = made.part("XYChart.addLineLayer", {List(c.ys.begin(), c.ys.end()), 0x0000FF, "", 0});
      Handle axis = made.part("XYChart.yAxis");
      if (on == std::string("y2")) layer("Layer.setUseYAxis2", {true}), axis = made.part("XYChart.yAxis2");
      if (on == std::string("added")) axis = made.part("XYChart.addAxis", {4, 50}), layer("Layer.setUseYAxis", {axis});
      axis("Axis.setLogScale3", {""});
      EXPECT_EQ(axis.number("Axis.getMinValue"), c.low) << c.ys[0] << " on " << on;
      EXPECT_EQ(axis.number("Axis.getMaxValue"), c.high) << c.ys[0] << " on " << on;
      EXPECT_EQ(axis.number("Axis.getCoor", {c.at}), c.row) << c.ys[0] << " on " << on;
      // The point that the scale cannot show has no hot spot, as a gap has none, and its neighbour has its own.
      const std::size_t first = c.ys[0] > 0 ? 1 : 0;
      EXPECT_EQ(layer.text("Layer.getImageCoor", {0, static_cast<int>(first), 0, 0}), "") << c.ys[0] << " on " << on;
    }
  }
  // Nor is it drawn at the bottom: 1000, -5, 10, 100 once ran from row 20 down to row 220, through row 120 halfway
  // between the first two items.
  line({0, 1, 2, 3}, {1000, -5, 10, 100})("Layer.setLineWidth", {3});
  yAxis("Axis.setLogScale3", {""});
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 10);
  const int halfway = static_cast<int>((xAxis.number("Axis.getCoor", {0}) + xAxis.number("Axis.getCoor", {1})) / 2);
  const Pixels pixels = picture();
  EXPECT_EQ(pixels.at(halfway, 120), 0xFFFFFFu);
  EXPECT_LT(pixels.red(static_cast<int>(xAxis.number("Axis.getCoor", {2.5})), 170), 0x20) << "from 10 to 100";
  // A logarithmic x axis alike: -1, 10, 100, 1000 spans 10 to 1000 over 400 columns from 51.
  const Handle scatter = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  scatter("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  const Handle points = scatter.part("XYChart.addScatterLayer",
                                     {List{-1, 10, 100, 1000}, List{1, 2, 3, 4}, "", 1, 5, 0x0000FF, 0x0000FF});
  const Handle x = scatter.part("XYChart.xAxis");
  x("Axis.setLogScale3", {""});
  EXPECT_EQ(x.number("Axis.getMinValue"), 10);
  EXPECT_EQ(x.number("Axis.getMaxValue"), 1000);
  EXPECT_EQ(x.number("Axis.getCoor", {100}), 251);
  EXPECT_EQ(points.text("Layer.getImageCoor", {0, 0, 0, 0}), "");
  EXPECT_NE(points.text("Layer.getImageCoor", {0, 1, 0, 0}), "");
  // A browser's script reads the axes' ends in the metrics as values, not as their logarithms.
  const std::string metrics = scatter.text("BaseChart.getChartMetrics");
  EXPECT_NE(metrics.find(R"("x":{"min":10,"max":1000})"), std::string::npos) << metrics;
  // Bars of 0, 10, 100 and 1000 span 10 to 1000: the bar of 100 rises to row 120.
  const Handle bars = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  bars("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  bars("XYChart.addBarLayer", {List{0, 10, 100, 1000}, 0x0000FF, "", 0});
  const Handle barY = bars.part("XYChart.yAxis");
  barY("Axis.setLogScale3", {""});
  EXPECT_EQ(barY.number("Axis.getMinValue"), 10);
  const int column = static_cast<int>(bars.part("XYChart.xAxis").number("Axis.getCoor", {2}));
  const Pixels barPixels = pixelsOfBmp(bars("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(barPixels.at(column, 125), 0x0000FFu);
  EXPECT_EQ(barPixels.at(column, 115), 0xFFFFFFu);
}

TEST_F(Axes, EveryLogarithmicAxisLeavesOutWhatItCannotShow) {
  const List values{-5, 10, 100, 1000};
  // The radial axis of a polar chart.
  const Handle polar = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
  polar("PolarChart.addLineLayer", {values, 0x0000FF, ""});
  const Handle radial = polar.part("PolarChart.radialAxis");
  radial("Axis.setLogScale3", {""});
  EXPECT_EQ(radial.number("Axis.getMinValue"), 10);
  EXPECT_EQ(radial.number("Axis.getMaxValue"), 1000);
  // The z axis of a 3-D scatter chart: 10 to 1000 over the box's 60 rows, from row 130 up, 100 halfway at row 100.
  const Handle threeD = create("ThreeDScatterChart", {300, 200, 0xFFFFFF, transparent, 0});
  threeD("ThreeDChart.setPlotRegion", {150, 100, 100, 80, 60});
  threeD("ThreeDChart.setViewAngle", {0, 0, 0});
  threeD("ThreeDScatterChart.addScatterGroup",
         {List{1, 2, 3, 4}, List{1, 2, 3, 4}, List{0, 10, 100, 1000}, "", 1, 9, 0x0000FF, 0x0000FF});
  const Handle z = threeD.part("ThreeDChart.zAxis");
  z("Axis.setLogScale3", {""});
  EXPECT_EQ(z.number("Axis.getMinValue"), 10);
  EXPECT_EQ(z.number("Axis.getMaxValue"), 1000);
  EXPECT_EQ(threeD.number("ThreeDChart.getYCoor", {2, 2, 100}), 100);
  // The colour axis of a heat map.
  const Handle heat = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  const Handle colors =
      heat.part("XYChart.addDiscreteHeatMapLayer", {values, 2}).part("DiscreteHeatMapLayer.colorAxis");
  colors("Axis.setLogScale3", {""});
  EXPECT_EQ(colors.number("Axis.getMinValue"), 10);
  EXPECT_EQ(colors.number("Axis.getMaxValue"), 1000);
}

TEST_F(Axes, BarsAtXValuesShowWholeAtBothEnds) {
  // Six months from January: the least step, February, is 28 days, so the scale runs 14 days beyond each end, from
  // December 18th to June 15th, 179 days over 400 columns.
  const double jan1 = timeOf(2025, 1, 1);
  List months, values;
  for (int i = 0; i < 6; ++i) months.push_back(timeOf(2025, 1 + i, 1)), values.push_back(5 + i);
  chart.part("XYChart.addBarLayer", {values, 0x0000FF, "", 0})("Layer.setXData", {months});
  EXPECT_EQ(xAxis.number("Axis.getMinValue"), timeOf(2024, 12, 18));
  EXPECT_EQ(xAxis.number("Axis.getMaxValue"), timeOf(2025, 6, 15));
  // January 1st at 51 + 14 / 179 * 400 = 82.3; its bar, 80% of 28 days (50 columns) wide, from column 57 to 107.
  EXPECT_EQ(xAxis.number("Axis.getCoor", {jan1}), 82);
  const Pixels pixels = picture();
  EXPECT_EQ(pixels.at(53, 210), 0xFFFFFFu);
  EXPECT_EQ(pixels.at(60, 210), 0x0000FFu);
  EXPECT_EQ(pixels.at(449, 210), 0xFFFFFFu);
  EXPECT_EQ(pixels.at(442, 210), 0x0000FFu);
  // Numbers far from zero alike: 1000 to 1040 by 10 reach 995 to 1045, and the scale rounds out to 990 .. 1050.
  const Handle numbers = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  numbers("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  const Handle bars = numbers.part("XYChart.addBarLayer", {List{1, 2, 3, 4, 5}, 0x0000FF, "", 0});
  bars("Layer.setXData", {List{1000, 1010, 1020, 1030, 1040}});
  const Handle x = numbers.part("XYChart.xAxis");
  EXPECT_EQ(x.number("Axis.getMinValue"), 990);
  EXPECT_EQ(x.number("Axis.getMaxValue"), 1050);
  // The layer's own extent stays that of its values, as do those of the layers drawn as boxes.
  EXPECT_EQ(bars.number("Layer.getMinX"), 1000);
  const Handle candles = numbers.part("XYChart.addCandleStickLayer",
                                      {List{5, 6}, List{1, 2}, List{2, 3}, List{4, 5}, 0x00FF00, 0xFF0000, 0});
  candles("Layer.setXData", {List{1000, 1040}});
  EXPECT_EQ(candles.number("Layer.getMinX"), 1000);
  EXPECT_EQ(candles.number("Layer.getMaxX"), 1040);
}

TEST_F(Axes, AFormattedLabelIsTheLabelThatTheAxisDraws) {
  // Every tick's label as drawn, and values between ticks as a tick there would be labelled.
  const auto expectDrawn = [](const Handle& axis, const Texts& expected) {
    Texts given;
    for (const double tick : numbersOf(axis("Axis.getTicks")))
      given.push_back(axis.text("Axis.getFormattedLabel", {tick, ""}));
    EXPECT_EQ(textsOf(labelsOf(axis)), expected);
    EXPECT_EQ(given, expected);
  };
  const auto labelOf = [](const Handle& axis, double value) {
    return axis.text("Axis.getFormattedLabel", {value, ""});
  };
  const double march1 = timeOf(2025, 3, 1);
  List hours, counts;
  for (int i = 0; i <= 72; ++i) hours.push_back(march1 + i * hour), counts.push_back(i % 5);
  const Handle layer = chart.part("XYChart.addLineLayer", {counts, 0x0000FF, "", 0});
  layer("Layer.setXData", {hours});
  expectDrawn(xAxis, {"Mar 1", "12:00", "Mar 2", "12:00", "Mar 3", "12:00", "Mar 4"});
  EXPECT_EQ(labelOf(xAxis, march1 + 30 * hour), "06:00");
  // Labels of two filters: the year in bold at each January, the month elsewhere.
  List months, values;
  for (int i = 0; i < 13; ++i) months.push_back(timeOf(2025, 1 + 2 * i, 1)), values.push_back(i);
  layer("Layer.setXData", {months});
  xAxis("Axis.setMultiFormat", {ask("encodeFilter", {5, 1, 0}), "<*font=bold*>{value|yyyy}",
                                ask("encodeFilter", {7, 1, 0}), "{value|mmm}", 1, false});
  const Texts drawn = textsOf(labelsOf(xAxis));
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn.front(), "<*font=bold*>2025");
  expectDrawn(xAxis, drawn);
  EXPECT_EQ(labelOf(xAxis, timeOf(2026, 1, 1)), "<*font=bold*>2026");
  EXPECT_EQ(labelOf(xAxis, timeOf(2026, 3, 1)), "Mar");
  // On numbers, a filter's template; the decimals of the step, never of a sum's rounding.
  yAxis("Axis.setLinearScale", {0, 10, 2, 0});
  yAxis("Axis.setMultiFormat2", {ask("encodeFilter", {7, 1, 0}), "[{value}]", 1, false});
  expectDrawn(yAxis, {"[0]", "[2]", "[4]", "[6]", "[8]", "[10]"});
  EXPECT_EQ(labelOf(yAxis, 3), "[3]");
  const Handle fine = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  fine("XYChart.setPlotArea", {90, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
  fine("XYChart.addLineLayer", {List{1000000.001, 1000000.002, 1000000.003}, 0x0000FF, "", 0});
  // 0.002 and a tenth more in at most 6 intervals: steps of 0.0005, written with 4 decimals.
  const Handle fineY = fine.part("XYChart.yAxis");
  expectDrawn(fineY, {"1000000.0010", "1000000.0015", "1000000.0020", "1000000.0025", "1000000.0030", "1000000.0035"});
  EXPECT_EQ(labelOf(fineY, 1000000.0015), "1000000.0015");
  // On a logarithmic scale of decades, a value takes the decimals of its power of ten.
  const Handle log = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  log("XYChart.addLineLayer", {List{0.00001, 0.5, 80000}, 0x0000FF, "", 0});
  const Handle logY = log.part("XYChart.yAxis");
  logY("Axis.setLogScale3", {""});
  EXPECT_EQ(labelOf(logY, 80000), "80000");
  EXPECT_EQ(labelOf(logY, 0.00001), "0.00001");
  EXPECT_EQ(labelOf(logY, 0.002), "0.002");
  // Labels given as dates, chosen by filters, as a finance chart's are: a position gives the date drawn there, or
  // the one its filter would write.
  List days;
  for (int i = 0; i < 60; ++i) days.push_back(timeOf(2025, 11, 3) + i * day);
  const Handle bars = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  bars("XYChart.addBarLayer", {List(60, 1), 0x0000FF, "", 0});
  const Handle items = bars.part("XYChart.xAxis");
  items("Axis.setLabels2", {days, omitted});
  items("Axis.setMultiFormat", {ask("encodeFilter", {4, 1, 0}), "<*font=bold*>{value|d mmm}",
                                ask("encodeFilter", {2, 1, 0.5}), "{value|d}", 6, true});
  EXPECT_EQ(labelOf(items, 0), "<*font=bold*>3 Nov");
  EXPECT_EQ(labelOf(items, 1), "4");
  EXPECT_EQ(labelOf(items, 28), "<*font=bold*>1 Dec");
  EXPECT_EQ(items.text("Axis.getFormattedLabel", {0, "{value|yyyy-mm-dd}"}), "2025-11-03");
  Texts given;
  for (const double tick : numbersOf(items("Axis.getTicks"))) given.push_back(labelOf(items, tick));
  EXPECT_EQ(given, textsOf(labelsOf(items)));
}

TEST_F(Axes, LabelsPulledIntoThePictureNeverStandOverOneAnother) {
  // A plot area that passes the picture's edge, with labels every 10 over 0..100. Labels whose ticks lie in the
  // picture stay at them; a label whose tick lies beyond is pulled in, and one that would stand over another is left
  // out. Upright: 500 x 300, y from row 430 up to 30, 4 px a unit, so 40..100 stand at rows 270..30 and 30 (row 310)
  // is pulled in under 40. Across: x from column 60, 6 px a unit, so 0..70 stand at columns 60..480.
  struct Case {
    bool upright;
    Value plotWidth, plotHeight;
    Texts atTicks;
  };
  for (const Case& c : {Case{true, 300, 400, {"40", "50", "60", "70", "80", "90", "100"}},
                        Case{false, 600, 200, {"0", "10", "20", "30", "40", "50", "60", "70"}}}) {
    SCOPED_TRACE(c.upright ? "upright" : "across");
    const Handle big = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    big("XYChart.setPlotArea", {60, 30, c.plotWidth, c.plotHeight, 0xFFFFFF, -1, -1, transparent, transparent});
    const Handle layer = big.part("XYChart.addLineLayer", {List{0, 50, 100}, 0x0000FF, "", 0});
    layer("Layer.setXData", {List{0, 50, 100}});
    const Handle axis = big.part(c.upright ? "XYChart.yAxis" : "XYChart.xAxis");
    axis("Axis.setLinearScale", {0, 100, 10, 0});
    const std::vector<Label> labels = labelsOf(axis);
    Texts shown = textsOf(labels);
    for (const std::string& text : c.atTicks)
      EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    EXPECT_LE(shown.size(), c.atTicks.size() + 1) << "one label pulled in at most";
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_TRUE(labels[i].left >= 0 && labels[i].top >= 0 && labels[i].right <= 500 && labels[i].bottom <= 300)
          << labels[i].text;
      for (std::size_t j = 0; j < i; ++j) {
        const bool apart = labels[i].right <= labels[j].left || labels[j].right <= labels[i].left ||
                           labels[i].bottom <= labels[j].top || labels[j].bottom <= labels[i].top;
        EXPECT_TRUE(apart) << labels[i].text << " over " << labels[j].text;
      }
    }
  }
}

// Scales of the largest, the smallest and negative magnitudes, one whose span passes the largest double, and one whose
// last tick the step puts a hair past its end (3 times 0.1), on both axes of a plot area placed 20 pixels from the
// left edge and 30 from the bottom: every label drawn lies whole in the picture of 500 by 300, and labels of
// different ticks read differently, however fine the step.
TEST_F(Axes, LabelsOfExtremeMagnitudesAreWholeAndTellTheirTicksApart) {
  struct Case {
    double low, high, step;
  };
  for (const Case& c : {Case{0, 1e308, 1}, Case{0, 1e300, 0}, Case{0, 1e-300, 0}, Case{-1e300, 0, 0},
                        Case{-3e-300, -1e-300, 0}, Case{-1e308, 1e308, 0}, Case{0, 0.3, 0.1}}) {
    const Handle narrow = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    narrow("XYChart.setPlotArea", {20, 20, 461, 251, 0xFFFFFF, -1, -1, transparent, transparent});
    narrow("XYChart.addLineLayer", {List{1, 2, 3}, 0x0000FF, "", 0});
    for (const char* axisName : {"XYChart.xAxis", "XYChart.yAxis"}) {
      const Handle axis = narrow.part(axisName);
      axis("Axis.setLinearScale", {c.low, c.high, c.step, 0});
      const std::vector<Label> labels = labelsOf(axis);
      std::set<std::string> texts;
      for (const Label& label : labels) {
        EXPECT_GE(label.left, 0) << label.text;
        EXPECT_LE(label.right, 500) << label.text;
        EXPECT_LE(label.bottom, 300) << label.text;
        texts.insert(label.text);
      }
      EXPECT_EQ(texts.size(), labels.size()) << c.low << " to " << c.high << " on " << axisName;
      if (axisName[8] == 'x') {
        EXPECT_GE(labels.size(), 3u) << c.low << " to " << c.high << ": room for them";
      }
    }
    // With room for them, every tick is labelled, the ends too.
    narrow("XYChart.setPlotArea", {70, 20, 411, 251, 0xFFFFFF, -1, -1, transparent, transparent});
    const Handle y = narrow.part("XYChart.yAxis");
    EXPECT_EQ(labelsOf(y).size(), numbersOf(y("Axis.getTicks")).size()) << c.low << " to " << c.high;
  }
  // Data from -1e308 to 1e308, whose span passes the largest double, take a scale that reaches both ends in round
  // steps.
  const Handle wide = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  wide.part("XYChart.addLineLayer", {List{1, 2}, 0x0000FF, "", 0})("Layer.setXData", {List{-1e308, 1e308}});
  const Handle wideX = wide.part("XYChart.xAxis");
  const Series wideTicks = numbersOf(wideX("Axis.getTicks"));
  EXPECT_GE(wideTicks.size(), 3u);
  EXPECT_LE(wideX.number("Axis.getMinValue"), -1e308);
  EXPECT_GE(wideX.number("Axis.getMaxValue"), 1e308);
  EXPECT_LT(wideX.number("Axis.getMaxValue"), 1.7e308) << "a value, not the mark of none";
  EXPECT_LT(wide.number("XYChart.getXCoor", {-1e308}), wide.number("XYChart.getXCoor", {1e308}));
  // Packed against the picture's edges, the plot area leaves room for every label whole.
  const Handle packed = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  packed("XYChart.packPlotArea", {0, 0, 500, 300, 0, 0});
  packed("XYChart.addLineLayer", {List{1, 2, 3}, 0x0000FF, "", 0});
  const Handle packedY = packed.part("XYChart.yAxis");
  packedY("Axis.setLinearScale", {0, 1e308, 0, 0});
  const std::vector<Label> labels = labelsOf(packedY);
  EXPECT_EQ(labels.size(), numbersOf(packedY("Axis.getTicks")).size());
  for (const Label& label : labels) EXPECT_GE(label.left, 0) << label.text;
  for (const Label& label : labelsOf(packed.part("XYChart.xAxis"))) EXPECT_LE(label.bottom, 300) << label.text;
}
