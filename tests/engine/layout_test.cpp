// Room for every text, on charts that a user lays out by leaving it to them, and on each kind.
#include <sstream>

#include "support/engine_support.h"
#include "support/layout_check.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000);

using layout_check::joined;

std::vector<std::string> layoutFaults(const Handle& chart) {
  return layout_check::layoutFaults(*layout_check::chartOf(chart.value));
}

class Layout : public EngineTest {};

}  // namespace

TEST_F(Layout, TheCheckFindsTextsThatOverlapOrLeaveThePicture) {
  const Handle chart = create("PieChart", {200, 100, 0xFFFFFF, transparent, 0});
  chart("PieChart.setData", {List{}, List{}});
  chart("BaseChart.addText", {10, 10, "Overlapping", "", 10, 0x000000, 7, 0, false});
  EXPECT_TRUE(layoutFaults(chart).empty()) << joined(layoutFaults(chart));
  chart("BaseChart.addText", {20, 12, "Overlapping", "", 10, 0x000000, 7, 0, false});
  chart("BaseChart.addText", {190, 50, "Beyond", "", 10, 0x000000, 7, 0, false});
  const std::string faults = joined(layoutFaults(chart));
  EXPECT_NE(faults.find("overlap: \"Overlapping\""), std::string::npos) << faults;
  EXPECT_NE(faults.find("outside: \"Beyond\""), std::string::npos) << faults;
}

namespace {

List numbers(int count, double first = 10, double step = 7) {
  List list;
  for (int i = 0; i < count; ++i) list.push_back(first + std::fmod(i * step, 40));
  return list;
}

List names(int count, const std::string& stem) {
  List list;
  for (int i = 0; i < count; ++i) list.push_back(stem + " " + std::to_string(i + 1));
  return list;
}

const List longNames{"Renewable energy from offshore wind farms", "Natural gas from the northern pipeline",
                     "Coal from the old power stations", "Nuclear power from the two reactors",
                     "Imports over the interconnectors"};

Handle pie(int width, int height, const List& data, const List& labels) {
  Handle chart = create("PieChart", {width, height, 0xFFFFFF, transparent, 0});
  chart("PieChart.setData", {data, labels});
  return chart;
}

Handle xy(int width, int height, int series, int points = 6) {
  Handle chart = create("XYChart", {width, height, 0xFFFFFF, transparent, 0});
  const Handle layer = chart.part("XYChart.addLineLayer2", {0, 0});
  for (int s = 0; s < series; ++s)
    layer("Layer.addDataSet", {numbers(points, 10 + 5 * s, 3 + s), omitted, "Series " + std::to_string(s + 1)});
  chart.part("XYChart.xAxis")("Axis.setLabels", {names(points, "Item")});
  return chart;
}

struct Awkward {
  const char* name;
  std::function<Handle()> make;
};

// Charts that a user makes without placing their parts, each awkward in one way.
const std::vector<Awkward>& awkwardCharts() {
  static const std::vector<Awkward> charts{
      {"pie with long names", [] { return pie(500, 400, numbers(5), longNames); }},
      {"small pie",
       [] {
         return pie(120, 120, List{25, 30, 20, 25}, List{"Apples", "Pears", "Plums", "Figs"});
       }},
      {"pie of 80 sectors", [] { return pie(500, 400, numbers(80, 1, 3), names(80, "Item")); }},
      {"pie sized by the script",
       [] {
         Handle chart = pie(500, 400, numbers(5), longNames);
         chart("PieChart.setPieSize", {250, 200, 150});
         return chart;
       }},
      {"pie in 3-D with long names",
       [] {
         Handle chart = pie(400, 300, numbers(6), names(6, "A rather long name of a sector"));
         chart("PieChart.set3D", {omitted, omitted, false});
         return chart;
       }},
      {"pie with a row legend under its title",
       [] {
         Handle chart = pie(400, 300, numbers(5), names(5, "Fruit"));
         chart("BaseChart.addTitle", {"Fruit sold", "", 12, 0x000000, transparent, transparent});
         chart.part("BaseChart.addLegend", {200, 30, false, "", 9})("TextBox.setAlignment", {8});
         return chart;
       }},
      {"pie with a legend at its right",
       [] {
         Handle chart = pie(400, 300, numbers(5), names(5, "Fruit"));
         chart.part("BaseChart.addLegend", {395, 150, true, "", 9})("TextBox.setAlignment", {6});
         return chart;
       }},
      {"radar with a legend at its top",
       [] {
         Handle chart = create("PolarChart", {360, 320, 0xFFFFFF, transparent, 0});
         chart("PolarChart.addAreaLayer", {numbers(6), omitted, "This year"});
         chart("PolarChart.addLineLayer", {numbers(6, 20), omitted, "Last year"});
         chart.part("PolarChart.angularAxis")("AngularAxis.setLabels", {names(6, "Skill")});
         chart.part("BaseChart.addLegend", {180, 5, false, "", 9})("TextBox.setAlignment", {8});
         return chart;
       }},
      {"tree map with a legend at its top",
       [] {
         Handle chart = create("TreeMapChart", {400, 300, 0xFFFFFF, transparent, 0});
         chart.part("TreeMapChart.getRootNode")("TreeMapNode.setData", {numbers(5), names(5, "Region"), omitted});
         chart.part("BaseChart.addLegend", {200, 5, false, "", 9})("TextBox.setAlignment", {8});
         return chart;
       }},
      {"line chart with the chart's own legend",
       [] {
         Handle chart = xy(500, 300, 3);
         chart.part("BaseChart.getLegend");
         return chart;
       }},
      {"line chart with a row legend under its title",
       [] {
         Handle chart = xy(500, 300, 3);
         chart("BaseChart.addTitle", {"Visitors", "", 12, 0x000000, transparent, transparent});
         chart.part("BaseChart.addLegend", {250, 30, false, "", 9})("TextBox.setAlignment", {8});
         return chart;
       }},
      {"line chart with a row of 12 entries",
       [] {
         Handle chart = xy(600, 300, 12);
         chart.part("BaseChart.addLegend", {300, 5, false, "", 10})("TextBox.setAlignment", {8});
         return chart;
       }},
      {"line chart with a legend at its bottom",
       [] {
         Handle chart = xy(500, 300, 4);
         chart.part("BaseChart.addLegend", {250, 295, false, "", 9})("TextBox.setAlignment", {2});
         return chart;
       }},
      {"line chart with a legend at its left",
       [] {
         Handle chart = xy(500, 300, 4);
         chart.part("BaseChart.addLegend", {5, 150, true, "", 9})("TextBox.setAlignment", {4});
         return chart;
       }},
      {"line chart with a legend at its right",
       [] {
         Handle chart = xy(500, 300, 4);
         chart.part("BaseChart.addLegend", {495, 150, true, "", 9})("TextBox.setAlignment", {6});
         return chart;
       }},
      {"stacked bars with labels and totals",
       [] {
         Handle chart = create("XYChart", {400, 300, 0xFFFFFF, transparent, 0});
         const Handle layer = chart.part("XYChart.addBarLayer2", {1, 0});  // stacked
         for (int s = 0; s < 3; ++s) layer("Layer.addDataSet", {numbers(4, 20 + 10 * s, 9), omitted, omitted});
         layer("Layer.setDataLabelFormat", {"{value}"});
         layer("Layer.setAggregateLabelFormat", {"{value}"});
         chart.part("XYChart.xAxis")("Axis.setLabels", {names(4, "Q")});
         return chart;
       }},
      {"pyramid with long side labels",
       [] {
         Handle chart = create("PyramidChart", {400, 300, 0xFFFFFF, transparent, 0});
         chart("PyramidChart.setData", {numbers(5), longNames});
         return chart;
       }},
      {"tiny line chart",
       [] {
         Handle chart = xy(150, 100, 2, 4);
         chart("BaseChart.addTitle", {"Small", "", 8, 0x000000, transparent, transparent});
         return chart;
       }},
  };
  return charts;
}

}  // namespace

TEST_F(Layout, AwkwardChartsKeepTheirTextsApartAndInside) {
  for (const Awkward& awkward : awkwardCharts()) {
    const Handle chart = awkward.make();
    EXPECT_EQ(joined(layoutFaults(chart)), "") << awkward.name;
  }
}

namespace {

// The numbers of an image map area's coords, in order.
std::vector<double> coordsOf(const std::string& area) {
  std::vector<double> values;
  std::istringstream in(area.substr(area.find("coords=\"") + 8));
  double value;
  char comma;
  while (in >> value) {
    values.push_back(value);
    if (!(in >> comma) || comma != ',') break;
  }
  return values;
}

Rect rectOf(const std::string& area) {
  const std::vector<double> c = coordsOf(area);
  return c.size() == 4 ? Rect{c[0], c[1], c[2], c[3]} : Rect{};
}

// How far the corners of a sector's area reach from the pie's centre.
double reachOf(const Handle& sector, Point center) {
  const std::vector<double> c = coordsOf(sector.text("Sector.getImageCoor", {omitted, omitted}));
  double reach = 0;
  for (std::size_t i = 0; i + 1 < c.size(); i += 2) reach = std::max(reach, length(Point{c[i], c[i + 1]} - center));
  return reach;
}

Rect boxOf(const Handle& box) {
  const double left = box.number("Box.getLeftX"), top = box.number("Box.getTopY");
  return {left, top, left + box.number("Box.getWidth"), top + box.number("Box.getHeight")};
}

}  // namespace

TEST_F(Layout, APieWithLongNamesKeepsAUsableSizeAndItsLabelsInside) {
  // 500 x 400: without labels the pie could reach 196 from its centre at (250, 200). The names wrap in side columns
  // rather than leave it the least usable size (0.3 of that): it keeps more than half.
  const Handle chart = pie(500, 400, numbers(5), longNames);
  for (int i = 0; i < 5; ++i) {
    const Handle sector = chart.part("PieChart.sector", {i});
    EXPECT_GE(reachOf(sector, {250, 200}), 98) << i;
    const Rect label = rectOf(sector.text("Sector.getLabelCoor", {omitted, omitted}));
    EXPECT_GE(label.left, 0) << i;
    EXPECT_LE(label.right, 500) << i;
    // Clear of the circle: no corner of the label within the pie's reach.
    const double radius = reachOf(sector, {250, 200});
    for (const Point corner : {label.topLeft(), Point{label.right, label.top}, Point{label.left, label.bottom},
                               Point{label.right, label.bottom}})
      EXPECT_GT(length(corner - Point{250, 200}), radius) << i;
  }
  // A small pie of 120 x 120 could reach 56: it keeps a radius of 30 at least, labels or not.
  const Handle small = pie(120, 120, List{25, 30, 20, 25}, List{"Apples", "Pears", "Plums", "Figs"});
  EXPECT_GE(reachOf(small.part("PieChart.sector", {0}), {60, 60}), 30);
}

TEST_F(Layout, EightySectorsKeepTheirLabelsInThePicture) {
  const Handle chart = pie(500, 400, numbers(80, 1, 3), names(80, "Item"));
  int labelled = 0;
  std::vector<Rect> labels;
  for (int i = 0; i < 80; ++i) {
    const std::string area = chart.part("PieChart.sector", {i}).text("Sector.getLabelCoor", {omitted, omitted});
    if (area.empty()) continue;
    ++labelled;
    const Rect label = rectOf(area);
    EXPECT_GE(label.top, 0) << i;
    EXPECT_LE(label.bottom, 400) << i;
    for (const Rect& other : labels) EXPECT_FALSE(other.grown(-0.5).overlaps(label)) << i;
    labels.push_back(label);
  }
  // Two columns of 392 pixels hold 30 or more labels each at the smallest size.
  EXPECT_GE(labelled, 60);
}

TEST_F(Layout, APieThatTheScriptSizedStaysAndPullsItsLabelsInside) {
  const Handle chart = pie(500, 400, numbers(5), longNames);
  chart("PieChart.setPieSize", {250, 200, 150});
  for (int i = 0; i < 5; ++i) {
    const Handle sector = chart.part("PieChart.sector", {i});
    EXPECT_NEAR(reachOf(sector, {250, 200}), 150, 1) << i;
    const Rect label = rectOf(sector.text("Sector.getLabelCoor", {omitted, omitted}));
    EXPECT_GE(label.left, 0) << i;
    EXPECT_LE(label.right, 500) << i;
  }
}

TEST_F(Layout, ALegendKeepsItsRoomBeforeARoundPlotIsSized) {
  // A row legend under a title on a 400 x 300 pie: the pie and its top label stand below the legend.
  const Handle chart = pie(400, 300, numbers(5), names(5, "Fruit"));
  chart("BaseChart.addTitle", {"Fruit sold", "", 12, 0x000000, transparent, transparent});
  const Handle legend = chart.part("BaseChart.addLegend", {200, 30, false, "", 9});
  legend("TextBox.setAlignment", {8});
  const Rect box = boxOf(legend);
  for (int i = 0; i < 5; ++i) {
    const Handle sector = chart.part("PieChart.sector", {i});
    const std::vector<double> c = coordsOf(sector.text("Sector.getImageCoor", {omitted, omitted}));
    for (std::size_t k = 1; k < c.size(); k += 2) EXPECT_GE(c[k], box.bottom) << i;
    EXPECT_GE(rectOf(sector.text("Sector.getLabelCoor", {omitted, omitted})).top, box.bottom) << i;
  }
  // Stood at the right, the labels keep clear of it, and so does the pie: it stands in the part on the legend's left.
  const Handle right = chart.part("BaseChart.addLegend", {395, 150, true, "", 9});
  right("TextBox.setAlignment", {6});
  const Rect side = boxOf(right);
  for (int i = 0; i < 5; ++i) {
    const Handle sector = chart.part("PieChart.sector", {i});
    EXPECT_FALSE(rectOf(sector.text("Sector.getLabelCoor", {omitted, omitted})).overlaps(side)) << i;
    const std::vector<double> c = coordsOf(sector.text("Sector.getImageCoor", {omitted, omitted}));
    for (std::size_t k = 0; k < c.size(); k += 2) EXPECT_LE(c[k], side.left) << i;
  }
}

TEST_F(Layout, LegendsOnXYChartsKeepTheirRoomAndWrapAtTheEdge) {
  // The chart's own legend stands at the top left of the chart; the y axis and its labels stand right of it.
  {
    const Handle chart = xy(500, 300, 3);
    const Rect legend = boxOf(chart.part("BaseChart.getLegend"));
    const Handle plot = chart.part("XYChart.getPlotArea");
    const double thickness = chart.part("XYChart.yAxis").number("Axis.getThickness");
    EXPECT_GE(plot.number("PlotArea.getLeftX") - thickness, legend.right);
  }
  // A row under the title: the plot area starts below it.
  {
    const Handle chart = xy(500, 300, 3);
    chart("BaseChart.addTitle", {"Visitors", "", 12, 0x000000, transparent, transparent});
    const Handle legend = chart.part("BaseChart.addLegend", {250, 30, false, "", 9});
    legend("TextBox.setAlignment", {8});
    EXPECT_GE(chart.part("XYChart.getPlotArea").number("PlotArea.getTopY"), boxOf(legend).bottom);
  }
  // Twelve entries of about 75 pixels each make a row of some 900 pixels: on 600 it wraps into two rows within
  // the chart, centred where the script put it.
  {
    const Handle chart = xy(600, 300, 12);
    const Handle legend = chart.part("BaseChart.addLegend", {300, 5, false, "", 10});
    legend("TextBox.setAlignment", {8});
    const Rect box = boxOf(legend);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, 600);
    EXPECT_NEAR((box.left + box.right) / 2, 300, 1);
    const Rect first = rectOf(legend.text("LegendBox.getImageCoor", {0, omitted, omitted}));
    const Rect last = rectOf(legend.text("LegendBox.getImageCoor", {11, omitted, omitted}));
    EXPECT_GT(last.top, first.bottom) << "the last entry is on a row of its own";
    EXPECT_LE(last.right, 600);
    EXPECT_GE(chart.part("XYChart.getPlotArea").number("PlotArea.getTopY"), box.bottom);
  }
  // Where the script placed the plot area, it stays, legend or not.
  {
    const Handle chart = xy(500, 300, 3);
    chart("XYChart.setPlotArea", {50, 20, 400, 240, 0xFFFFFF, transparent, transparent, transparent, transparent});
    chart.part("BaseChart.addLegend", {60, 25, false, "", 9});
    EXPECT_EQ(chart.part("XYChart.getPlotArea").number("PlotArea.getTopY"), 20);
  }
}

TEST_F(Layout, StackedLabelsStandInTheirOwnSegmentAndTotalsBeyondTheStack) {
  // A plot from y 50 to 250 for values -50 to 100: value v at 250 - (v + 50) x 4 / 3. Item 0 stacks 40 and 40 at
  // x 100, item 1 -20 and -20 at x 200, in light colours under black labels.
  const Handle chart = create("XYChart", {300, 300, 0xFFFFFF, transparent, 0});
  chart("XYChart.setPlotArea", {50, 50, 200, 200, 0xFFFFFF, transparent, transparent, transparent, transparent});
  chart.part("XYChart.yAxis")("Axis.setLinearScale", {-50, 100, 50, 0});
  const Handle layer = chart.part("XYChart.addBarLayer2", {1, 0});
  layer("Layer.addDataSet", {List{40, -20}, 0xFFFF00, "a"});
  layer("Layer.addDataSet", {List{40, -20}, 0x00FFFF, "b"});
  layer("Layer.setDataLabelFormat", {"{value}"});
  layer("Layer.setAggregateLabelFormat", {"{value}"});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  const auto dark = [&](int cx, int top, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = cx - 15; x <= cx + 15; ++x) count += (picture.at(x, y) & 0x808080) == 0;
    }
    return count;
  };
  // Item 0: the segments span 183-130 and 130-77; their middles are 157 and 103, the stack's end 77.
  EXPECT_GT(dark(100, 152, 162), 5) << "the first label in the middle of its segment";
  EXPECT_EQ(dark(100, 114, 127), 0) << "and not above it, in the second";
  EXPECT_GT(dark(100, 98, 108), 5);
  EXPECT_GT(dark(100, 62, 73), 5) << "the total above the stack";
  // Item 1: the segments span 183-210 and 210-237, middles 197 and 223; the total of -40 stands below 237.
  EXPECT_GT(dark(200, 192, 202), 5);
  EXPECT_GT(dark(200, 218, 228), 5);
  EXPECT_GT(dark(200, 240, 247), 3) << "a total below zero below its stack";
}

TEST_F(Layout, AThreeDAxisTitleStandsBeyondItsLabels) {
  // Seen from the usual angle the x axis slants; its labels stand in a column beside it. The title lies wholly
  // beyond that column, away from the box and clear of it, rather than in line between two labels.
  const Handle chart = create("ThreeDScatterChart", {400, 360, 0xFFFFFF, transparent, 0});
  chart("ThreeDChart.setPlotRegion", {200, 170, 200, 200, 150});
  chart("ThreeDScatterChart.addScatterGroup", {List{100, 600}, List{0, 1}, List{0, 1}, "", 1, 8, 0xFF0000, 0xFF0000});
  const Handle x = chart.part("ThreeDChart.xAxis");
  x("Axis.setLinearScale", {100, 600, 100, 0});
  x("Axis.setTitle", {"Across", "", 10, 0});
  std::vector<layout_check::Ink> inks;
  collectInk(*layout_check::chartOf(chart.value)->picture().scene, {}, inks);
  std::vector<Rect> labels;
  std::optional<Rect> title;
  for (const layout_check::Ink& ink : inks) {
    if (ink.text == "Across") title = ink.box;
    if (ink.text.size() == 3 && ink.text.ends_with("00")) labels.push_back(ink.box);
  }
  ASSERT_TRUE(title);
  ASSERT_GE(labels.size(), 3u);  // one at the corner may give way to a label of the upright axis
  const Point first = labels.front().center(), last = labels.back().center();
  Point normal{last.y - first.y, first.x - last.x};
  normal = normal * (1 / length(normal));
  if (dot(Point{200, 170} - first, normal) > 0) normal = normal * -1;
  const auto corners = [](const Rect& box) {
    return std::vector<Point>{box.topLeft(), {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
  };
  double labelsReach = -1e9, titleNear = 1e9;
  for (const Rect& label : labels) {
    for (const Point corner : corners(label)) labelsReach = std::max(labelsReach, dot(corner - first, normal));
  }
  for (const Point corner : corners(*title)) titleNear = std::min(titleNear, dot(corner - first, normal));
  EXPECT_GT(titleNear, labelsReach + 2);
  EXPECT_EQ(joined(layoutFaults(chart)), "");
}
