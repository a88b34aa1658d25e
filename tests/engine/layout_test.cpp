// Room for every text, on charts that a user lays out by leaving it to them, and on each kind.
#include <cmath>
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

const List spokeNames{"Customer satisfaction", "Delivery performance", "Price competitiveness", "Product safety record",
                      "Design and looks",      "Battery range",        "Service network",       "Resale value"};

// A radar of eight long spoke names with a legend at its right, its one data set named `name`.
Handle radarWithLegend(const std::string& name) {
  Handle chart = create("PolarChart", {500, 360, 0xFFFFFF, transparent, 0});
  chart("PolarChart.addAreaLayer", {List{10, 6, 7, 8, 10, 5, 7, 4}, omitted, name});
  chart.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 10, 5, 0});
  chart.part("PolarChart.angularAxis")("AngularAxis.setLabels", {spokeNames});
  chart.part("BaseChart.addLegend", {496, 180, true, "", 9})("TextBox.setAlignment", {6});
  return chart;
}

const List costNames{"Rent of the head office", "Salaries and social charges", "Travel and subsistence",
                     "Equipment and software", "Other"};

// A surface or a scatter of 3-D points with all three axes titled, seen from the elevation and rotation given.
Handle threeD(const char* kind, double elevation, double rotation) {
  Handle chart = create(kind, {420, 380, 0xFFFFFF, transparent, 0});
  chart("ThreeDChart.setViewAngle", {elevation, rotation, 0});
  List xs, ys, zs;
  for (int i = 0; i < 10; ++i) xs.push_back(i), ys.push_back(i * 10);
  if (std::string(kind) == "SurfaceChart") {
    for (int j = 0; j < 10; ++j) {
      for (int i = 0; i < 10; ++i) zs.push_back(std::sin(i / 2.0) * std::cos(j / 3.0) * 50);
    }
    chart("SurfaceChart.setData", {xs, ys, zs});
  } else {
    for (int i = 0; i < 10; ++i) zs.push_back(i * i * 10);
    chart("ThreeDScatterChart.addScatterGroup", {xs, ys, zs, "", 1, 8, 0xFF0000, 0xFF0000});
  }
  for (const char* axis : {"ThreeDChart.xAxis", "ThreeDChart.yAxis", "ThreeDChart.zAxis"})
    chart.part(axis)("Axis.setTitle", {std::string(axis).substr(12, 1) + " axis title", "", 10, 0});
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
      {"percentage bars with segments of nothing",
       [] {
         Handle chart = create("XYChart", {400, 300, 0xFFFFFF, transparent, 0});
         const Handle layer = chart.part("XYChart.addBarLayer2", {4, 0});  // percentage
         layer("Layer.addDataSet", {List{10, 5}, omitted, omitted});
         layer("Layer.addDataSet", {List{30, 0}, omitted, omitted});
         layer("Layer.addDataSet", {List{60, 0}, omitted, omitted});
         layer("Layer.setDataLabelFormat", {"{value}"});
         return chart;
       }},
      {"upright linear meter with a zone label wider than it",
       [] {
         Handle chart = create("LinearMeter", {90, 300, 0xFFFFFF, transparent, 0});
         chart("LinearMeter.setMeter", {35, 20, 20, 260, 4, false});
         chart("BaseMeter.setScale", {0, 100, 0, 0, 0});
         chart("LinearMeter.addZone", {80, 100, 0xFF8080, "High"});
         return chart;
       }},
      {"pyramid with long side labels",
       [] {
         Handle chart = create("PyramidChart", {400, 300, 0xFFFFFF, transparent, 0});
         chart("PyramidChart.setData", {numbers(5), longNames});
         return chart;
       }},
      {"radar with long spoke names and a long legend entry at its right",
       [] { return radarWithLegend("Product with a fairly long name"); }},
      {"pie with long names and a legend at its right",
       [] {
         Handle chart = pie(500, 320, List{35, 25, 20, 12, 8}, costNames);
         chart.part("BaseChart.addLegend", {496, 160, true, "", 9})("TextBox.setAlignment", {6});
         return chart;
       }},
      {"surface seen square on from 30 degrees up", [] { return threeD("SurfaceChart", 30, 0); }},
      {"surface seen from 60 degrees up, turned a little", [] { return threeD("SurfaceChart", 60, 3); }},
      {"surface seen from 20 degrees up, turned a little back", [] { return threeD("SurfaceChart", 20, -3); }},
      {"3-D scatter seen square on from 30 degrees up", [] { return threeD("ThreeDScatterChart", 30, 0); }},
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

TEST_F(Layout, ARoundPlotBesideALongLegendKeepsAUsableSizeAndEveryLabel) {
  // The legend entry of some 200 pixels leaves about 290 of the 500 beside it: a radar there could reach some 140
  // from its centre without labels. Its spoke names wrap or get smaller rather than leave it less than a third of
  // that, and every one is drawn. The first and fifth spokes, up and down, hold the top of the scale, so their
  // points lie a diameter apart.
  for (const std::string name : {"Product", "Product with a fairly long name"}) {
    const Handle chart = radarWithLegend(name);
    const std::string map = chart.text("BaseChart.getHTMLImageMap", {"go"});
    std::vector<std::vector<double>> points;
    for (std::size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) {
      const std::string area = map.substr(at, map.find('>', at) - at);
      if (area.find("shape=\"circle\"") != std::string::npos) points.push_back(coordsOf(area));
    }
    ASSERT_GE(points.size(), 5u) << name;
    EXPECT_NEAR(points[0][0], points[4][0], 1) << name;
    EXPECT_GE((points[4][1] - points[0][1]) / 2, 47) << name;
    std::vector<layout_check::Ink> inks;
    collectInk(*layout_check::chartOf(chart.value)->picture().scene, {}, inks);
    for (const char* last :
         {"satisfaction", "performance", "competitiveness", "record", "looks", "range", "network", "value"}) {
      EXPECT_TRUE(std::any_of(inks.begin(), inks.end(), [&](const auto& ink) { return ink.text.ends_with(last); }))
          << name << ": " << last;
    }
  }
  // A pie of 500 x 320 with long names beside a legend of some 190 pixels: it could reach some 145 without labels.
  // Its names wrap in columns as wide as their widest word, "subsistence" of some 55 pixels, beyond a join line's
  // 25: that leaves it a radius of 60 or more.
  const Handle chart = pie(500, 320, List{35, 25, 20, 12, 8}, costNames);
  const Handle legend = chart.part("BaseChart.addLegend", {496, 160, true, "", 9});
  legend("TextBox.setAlignment", {6});
  const Rect box = boxOf(legend);
  const Handle first = chart.part("PieChart.sector", {0});
  const std::vector<double> c = coordsOf(first.text("Sector.getImageCoor", {omitted, omitted}));
  double left = 1e9, right = -1e9;
  for (std::size_t k = 0; k < c.size(); k += 2) left = std::min(left, c[k]), right = std::max(right, c[k]);
  // The first sector, of 35%, runs from twelve o'clock clockwise past three: its width is the radius.
  EXPECT_GE(right - left, 60);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(
        rectOf(chart.part("PieChart.sector", {i}).text("Sector.getLabelCoor", {omitted, omitted})).overlaps(box))
        << i;
}

TEST_F(Layout, AJoinLineStopsShortOfItsLabel) {
  // Join lines in magenta: none of their pixels lies on a label or within a pixel of it, on a small pie whose labels
  // are pulled back inside over where their lines would run, nor on a large one whose names wrap.
  for (const auto& [pie, sectors] : {std::pair{pie(120, 120, List{50, 30, 20}, List{"North", "South", "West"}), 3},
                                     std::pair{pie(500, 400, numbers(5), longNames), 5}}) {
    pie("PieChart.setJoinLine", {0xFF00FF, 1});
    const Pixels picture = pixelsOfBmp(pie("BaseChart.makeChart2", {4}).bytes());
    for (int i = 0; i < sectors; ++i) {
      const Rect label = rectOf(pie.part("PieChart.sector", {i}).text("Sector.getLabelCoor", {omitted, omitted}));
      int magenta = 0;
      for (int y = std::max(0, int(label.top) - 1); y <= std::min(picture.height - 1, int(label.bottom) + 1); ++y) {
        for (int x = std::max(0, int(label.left) - 1); x <= std::min(picture.width - 1, int(label.right) + 1); ++x) {
          const std::uint32_t p = picture.at(x, y);
          magenta += (p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) < 0x90 && (p & 0xFF) > 0xC0;
        }
      }
      EXPECT_EQ(magenta, 0) << pie.text("BaseChart.getHTMLImageMap", {"go"}) << " sector " << i;
    }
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

namespace {

// The areas of an image map, one rectangle each.
std::vector<Rect> areasOf(const std::string& map) {
  std::vector<Rect> areas;
  for (std::size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1))
    areas.push_back(rectOf(map.substr(at, map.find('>', at) - at)));
  return areas;
}

struct Crowded {
  const char* name;
  std::function<Handle()> make;  // a chart whose legend holds 30 entries
};

Handle withLegend(Handle chart, double x, double y, bool vertical) {
  chart.part("BaseChart.addLegend", {x, y, vertical, "", 9});
  return chart;
}

}  // namespace

TEST_F(Layout, ALegendTooLargeForThePictureShowsEveryEntryInsideIt) {
  // Thirty entries of 9 points, about 15 pixels each with their gaps, stand 450 high in one column: more than any of
  // these pictures. Each kind's legend must flow into columns (or wrap its row) and show all 30 inside the picture,
  // its image map listing each where it is drawn, no two overlapping.
  const std::vector<Crowded> charts{
      {"line chart, column at its right", [] { return withLegend(xy(500, 260, 30), 380, 30, true); }},
      {"line chart, row at its bottom", [] { return withLegend(xy(400, 300, 30), 5, 250, false); }},
      {"pie",
       [] {
         Handle chart = pie(400, 260, numbers(30, 1, 3), names(30, "Sector"));
         chart("PieChart.setLabelFormat", {""});
         return withLegend(chart, 300, 10, true);
       }},
      {"polar chart",
       [] {
         Handle chart = create("PolarChart", {400, 260, 0xFFFFFF, transparent, 0});
         for (int s = 0; s < 30; ++s)
           chart("PolarChart.addLineLayer", {numbers(5, 10 + s), omitted, "Layer " + std::to_string(s + 1)});
         return withLegend(chart, 330, 5, true);
       }},
      {"pyramid",
       [] {
         Handle chart = create("PyramidChart", {400, 260, 0xFFFFFF, transparent, 0});
         chart("PyramidChart.setData", {numbers(30), names(30, "Layer")});
         for (const char* side :
              {"PyramidChart.setLeftLabel", "PyramidChart.setRightLabel", "PyramidChart.setCenterLabel"})
           chart(side, {"", omitted, omitted, omitted});
         return withLegend(chart, 300, 10, true);
       }},
      {"tree map",
       [] {
         Handle chart = create("TreeMapChart", {400, 260, 0xFFFFFF, transparent, 0});
         chart.part("TreeMapChart.getRootNode")("TreeMapNode.setData", {numbers(30), names(30, "Region"), omitted});
         chart.part("TreeMapChart.getLevelPrototype", {1})("TreeMapNode.setLabelFormat", {"", "", 8, 0x000000, 5});
         return withLegend(chart, 300, 10, true);
       }},
      {"3-D scatter",
       [] {
         Handle chart = create("ThreeDScatterChart", {500, 260, 0xFFFFFF, transparent, 0});
         chart("ThreeDChart.setPlotRegion", {150, 130, 150, 150, 100});
         for (int s = 0; s < 30; ++s)
           chart("ThreeDScatterChart.addScatterGroup",
                 {List{s, s + 1}, List{0, 1}, List{0, s}, "Group " + std::to_string(s + 1), 1, 5, omitted, omitted});
         return withLegend(chart, 400, 10, true);
       }},
      {"multi-chart",
       [] {
         Handle chart = create("MultiChart", {300, 200, 0xFFFFFF, transparent, 0});
         const Handle legend = chart.part("BaseChart.addLegend", {10, 100, true, "", 9});
         for (int s = 0; s < 30; ++s)
           legend("LegendBox.addKey", {"Key " + std::to_string(s + 1), 0xFF0000, 0, omitted});
         return chart;
       }},
  };
  for (const Crowded& crowded : charts) {
    SCOPED_TRACE(crowded.name);
    const Handle chart = crowded.make();
    const Handle legend = chart.part("BaseChart.getLegend");
    const Rect picture{0, 0, chart.number("BaseChart.getWidth"), chart.number("BaseChart.getHeight")};
    const Rect box = boxOf(legend);
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, picture.right);
    EXPECT_LE(box.bottom, picture.bottom);
    const std::vector<Rect> areas = areasOf(legend.text("LegendBox.getHTMLImageMap", {"", omitted, omitted, 0, 0}));
    ASSERT_EQ(areas.size(), 30u);
    for (std::size_t i = 0; i < areas.size(); ++i) {
      EXPECT_TRUE(areas[i].left >= box.left && areas[i].top >= box.top && areas[i].right <= box.right &&
                  areas[i].bottom <= box.bottom)
          << "entry " << i << " within the legend";
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(areas[i].grown(-0.5).overlaps(areas[j])) << i << " " << j;
    }
    EXPECT_EQ(joined(layoutFaults(chart)), "");
  }
}

TEST_F(Layout, AnEntryWiderThanThePictureWrapsAndTheLegendKeepsItsPlace) {
  // On a 400-px chart, one entry of 9 points is about 470 px wide. From x = 10 the legend has 390 px: the entry wraps
  // at its words onto a second line, in a column and in a row alike, and the legend stays where the script put it.
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "column" : "row");
    const Handle chart = create("XYChart", {400, 240, 0xFFFFFF, transparent, 0});
    chart("XYChart.addLineLayer",
          {List{1, 2, 3}, 0x3366CC,
           "An extremely long legend entry that is much wider than the whole chart picture is, by far", 0});
    chart("XYChart.addLineLayer", {List{2, 1, 2}, 0xCC3300, "Short", 0});
    const Handle legend = chart.part("BaseChart.addLegend", {10, 5, vertical, "", 9});
    const Rect box = boxOf(legend);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 5);
    EXPECT_LE(box.right, 400);
    const std::vector<Rect> areas = areasOf(legend.text("LegendBox.getHTMLImageMap", {"", omitted, omitted, 0, 0}));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_GT(areas[0].height(), 1.7 * areas[1].height()) << "two lines against one";
    EXPECT_LE(areas[0].right, box.right);
    EXPECT_GE(areas[1].top, areas[0].bottom) << "the short entry follows below, in a row as in a column";
    EXPECT_EQ(joined(layoutFaults(chart)), "");
  }
}

TEST_F(Layout, ALegendBesideAPlotThatTheScriptPlacedStaysOffThePlot) {
  // The script leaves the legend the part of the picture beside the plot. An entry too wide for it wraps, and the
  // legend keeps its place; it is never moved over the plot.
  struct Case {
    const char* name;
    std::function<Handle()> make;
    Point at;
    Rect plot;     // as the script placed it
    double right;  // the edge of the room that the plot leaves
  };
  const auto lines = [](int width, int height) {
    Handle chart = xy(width, height, 9);
    chart("XYChart.addLineLayer", {numbers(6), omitted, "Series number 10 with a much longer name than the others", 0});
    return chart;
  };
  const std::vector<Case> cases{
      {"packed plot, legend at its right",
       [&] {
         Handle chart = lines(600, 380);
         chart("XYChart.packPlotArea", {10, 30, 410, 370, 0, 0});
         chart.part("BaseChart.addLegend", {420, 30, true, "", 8});
         return chart;
       },
       {420, 30},
       {10, 30, 410, 370},
       600},
      {"plot area at the right, legend at its left",
       [&] {
         Handle chart = lines(600, 380);
         chart("XYChart.setPlotArea", {260, 30, 320, 300, 0xFFFFFF, -1, -1, 0xC0C0C0, transparent});
         chart.part("BaseChart.addLegend", {5, 30, true, "", 8});
         return chart;
       },
       {5, 30},
       {260, 30, 580, 330},
       260},
      {"polar plot, legend at its left",
       [] {
         Handle chart = create("PolarChart", {500, 300, 0xFFFFFF, transparent, 0});
         chart("PolarChart.setPlotArea", {380, 150, 110, transparent, transparent, 1});
         chart("PolarChart.addLineLayer", {numbers(5), omitted, "A polar layer whose name is longer than the room"});
         chart("PolarChart.addLineLayer", {numbers(5, 20), omitted, "Short"});
         chart.part("BaseChart.addLegend", {5, 100, true, "", 9});
         return chart;
       },
       {5, 100},
       {270, 40, 490, 260},
       270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handle chart = c.make();
    const Handle legend = chart.part("BaseChart.getLegend");
    const Rect box = boxOf(legend);
    EXPECT_EQ(box.topLeft().x, c.at.x);
    EXPECT_EQ(box.topLeft().y, c.at.y);
    EXPECT_LE(box.right, c.right);
    EXPECT_FALSE(box.overlaps(c.plot.grown(-0.5)));
    EXPECT_EQ(joined(layoutFaults(chart)), "");
  }
  // Put above a plot that leaves it only 20 px there, a legend that fits in the picture keeps the place it was given,
  // over the plot, as the script wanted, its long entry wrapping at the picture's edge.
  const Handle over = lines(500, 300);
  over("XYChart.setPlotArea", {60, 30, 600, 400, 0xFFFFFF, -1, -1, 0xC0C0C0, transparent});
  const Rect box = boxOf(over.part("BaseChart.addLegend", {300, 10, true, "", 8}));
  EXPECT_EQ(box.left, 300);
  EXPECT_EQ(box.top, 10);
  EXPECT_LE(box.right, 500);
  EXPECT_GT(box.bottom, 100) << "ten entries in a column";
}

TEST_F(Layout, ALegendThatCannotFitGetsSmallerAndLeavesOutOnlyWhatItDoesNotDraw) {
  // Keys of 9 points stand 14 px high, about 16 px apart. A 200 x 170 legend from y = 5 has room for 10 in a column
  // and for three columns of "Key nn", 60 px wide with their gaps: 30 keys fit at that size. 40 do not, and get
  // smaller; 120 do not fit even at the smallest size, and the legend shows the first ones, its image map listing
  // exactly those, in the order given.
  struct Case {
    int keys;
    bool allShown, smaller;
  };
  for (const Case c : {Case{30, true, false}, Case{40, true, true}, Case{120, false, true}}) {
    SCOPED_TRACE(c.keys);
    const Handle chart = create("MultiChart", {200, 170, 0xFFFFFF, transparent, 0});
    const Handle legend = chart.part("BaseChart.addLegend", {5, 5, true, "", 9});
    for (int k = 0; k < c.keys; ++k) legend("LegendBox.addKey", {"Key " + std::to_string(k + 1), 0xFF0000, 0, omitted});
    const std::vector<Rect> areas = areasOf(legend.text("LegendBox.getHTMLImageMap", {"", omitted, omitted, 0, 0}));
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(areas.size() == static_cast<std::size_t>(c.keys), c.allShown) << areas.size();
    EXPECT_EQ(areas[0].height() < 14, c.smaller) << areas[0].height();
    for (const Rect& area : areas)
      EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.right <= 200 && area.bottom <= 170);
    std::vector<layout_check::Ink> inks;
    collectInk(*layout_check::chartOf(chart.value)->picture().scene, {}, inks);
    ASSERT_EQ(inks.size(), areas.size()) << "a text drawn for each entry listed";
    for (std::size_t i = 0; i < inks.size(); ++i) {
      EXPECT_EQ(inks[i].text, "Key " + std::to_string(i + 1));
      EXPECT_TRUE(areas[i].grown(1).contains(inks[i].box.center())) << i;
    }
    EXPECT_EQ(joined(layoutFaults(chart)), "");
  }
}
