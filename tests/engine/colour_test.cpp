// Colour axes: the colours that they give values, their levels, and where their box goes.
#include "paint/theme.h"
#include "support/engine_support.h"
#include "xy/color_axis.h"

namespace {

struct Unmoved : LaidOut {
  void layOut() const override {}
};

class Colour : public EngineTest {
 protected:
  // Values from 0 to 100 along a bar of 201 pixels: steps of 20 make five levels.
  ColorAxis& axisOf(bool isContinuous) {
    axis.emplace(owner, theme, isContinuous);
    axis->setData({0, 100});
    axis->layOut({50, 20, 450, 221}, 460);
    return *axis;
  }
  std::uint32_t colorOf(double z) { return axis->colorOf(z).color().bits; }
  void setColorScale(const List& stops) {
    Root* holder = nullptr;
    axis->setColorScale(Argument(Value(stops), "colorStops", &holder), {}, {});
  }

  Unmoved owner;
  Theme theme;
  std::optional<ColorAxis> axis;
};

}  // namespace

TEST_F(Colour, LevelsTakeTheGradientFromEndToEnd) {
  axisOf(false);
  EXPECT_EQ(axis->levels(), (std::vector<double>{0, 20, 40, 60, 80, 100}));
  // Five levels, the first and last at the ends of the gradient, the middle one at its middle colour.
  EXPECT_EQ(colorOf(10), 0x2B83BAu);
  EXPECT_EQ(colorOf(50), 0xFFFFBFu);
  EXPECT_EQ(colorOf(99), 0xD7191Cu);
  EXPECT_EQ(colorOf(100), 0xD7191Cu) << "the top end belongs to the last level";
  EXPECT_EQ(colorOf(-5), 0x2B83BAu) << "without an underflow colour, the lowest";
  axis->setColorGradient(false, Colors{{0x000000}, {0xFFFFFF}}, Color{0x00FF00}, Color{0xFF0000});
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(colorOf(-5), 0x00FF00u);
  EXPECT_EQ(colorOf(105), 0xFF0000u);
  EXPECT_EQ(colorOf(30), 0x404040u) << "the second of five levels, a quarter of the way";
  axis->setLevels(2);
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(axis->levels(), (std::vector<double>{0, 50, 100}));
  // Five levels over values to 100.6 take steps of 25, rather than three of 50.
  axis->setData({0, 100.6});
  axis->setLevels(5);
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(axis->levels(), (std::vector<double>{0, 25, 50, 75, 100, 125}));
}

TEST_F(Colour, AContinuousGradientMixesNeighbours) {
  axisOf(true);
  EXPECT_EQ(colorOf(25), 0xABDDA4u);
  // Half way from 0x2B83BA to 0xABDDA4, channel by channel.
  EXPECT_EQ(colorOf(12.5), 0x6BB0AFu);
  const Series stops = axis->getColorScale();
  ASSERT_EQ(stops.size(), 10u);
  EXPECT_EQ(stops[2], 25);
  EXPECT_EQ(stops[3], 0xABDDA4);
}

TEST_F(Colour, StopsMakeStepsAndTicks) {
  axisOf(true);
  setColorScale({0, 0xFF0000, 10, 0xFF0000, 10, 0x0000FF, 20, Value(Value::Kind::Short, -256)});
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(colorOf(5), 0xFF0000u);
  EXPECT_EQ(colorOf(10), 0x0000FFu) << "a value at a step takes the colour above it";
  EXPECT_EQ(colorOf(15), 0x008080u) << "half way to 0x00FF00, which a script gives as the 16-bit -256";
  EXPECT_EQ(axis->levels(), (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(errorOf([&] { setColorScale({0, 0xFF0000, 10}); }), "colorStops is not pairs of a value and a colour");
}

TEST_F(Colour, TheBoxStandsBesideTheFrameOrWhereItWasPut) {
  axisOf(false);
  // Upright at the right, its box from the left edge given, the bar level with the frame.
  EXPECT_EQ(axis->box().left, 460);
  EXPECT_LT(axis->box().top, 20) << "room for half the top label";
  EXPECT_GT(axis->box().bottom, 221);
  const double upright = axis->box().width();
  EXPECT_GT(upright, 5 + 20 + 5 + 3 + 10 + 5);
  axis->setPlacement(100, 300, Alignment::BottomLeft, 150, Alignment::Bottom);
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_TRUE(axis->isHorizontal());
  EXPECT_EQ(axis->box().left, 100);
  EXPECT_EQ(axis->box().bottom, 300);
  EXPECT_GT(axis->box().width(), 150);
  axis->setCompactAxis(true);
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(axis->box().bottom, 300);
  EXPECT_LT(axis->box().height(), 5 + 20 + 5 + 3 + 10 + 5);
}

namespace {

const Value transparent = static_cast<int>(0xFF000000);

class HeatMap : public EngineTest {
 protected:
  // Three columns of 100 pixels from x = 51, and two rows of 100 from y = 20, labelled.
  HeatMap() {
    chart("XYChart.setPlotArea", {50, 20, 301, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    chart.part("XYChart.xAxis")("Axis.setLabels", {List{"a", "b", "c"}});
    chart.part("XYChart.yAxis")("Axis.setLabels", {List{"low", "high"}});
  }
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }

  Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
};

}  // namespace

TEST_F(HeatMap, CellsMeetWithoutASeam) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  const Handle axis = layer.part("DiscreteHeatMapLayer.colorAxis");
  const Pixels picture = pixels();
  // The first row from the bottom left, every pixel of a cell in its colour up to the next cell's.
  for (int x = 51; x < 351; ++x) {
    const double z = 1 + (x - 51) / 100;
    ASSERT_EQ(picture.at(x, 170), static_cast<std::uint32_t>(axis.number("ColorAxis.getColor", {z}))) << x;
    ASSERT_EQ(picture.at(x, 70), static_cast<std::uint32_t>(axis.number("ColorAxis.getColor", {z + 3}))) << x;
  }
  EXPECT_EQ(picture.at(100, 120), picture.at(100, 170)) << "the first row reaches up to the second";
  EXPECT_EQ(picture.at(100, 119), picture.at(100, 70));
  EXPECT_NE(picture.at(100, 170), picture.at(100, 70));
  layer("DiscreteHeatMapLayer.setCellGap", {4});
  const Pixels gapped = pixels();
  EXPECT_EQ(gapped.at(150, 170), 0xFFFFFFu);
  EXPECT_EQ(gapped.at(151, 170), 0xFFFFFFu);
  EXPECT_EQ(gapped.at(152, 170), 0xFFFFFFu);
  EXPECT_EQ(gapped.at(153, 170), picture.at(153, 170));
  const std::string map = layer.text("Layer.getHTMLImageMap", {"cell.html"});
  EXPECT_NE(map.find(R"(href="cell.html?x=b&amp;y=high&amp;value=5")"), std::string::npos) << map;
}

TEST_F(HeatMap, TheQuestionsAboutOneCellAnswerAsTheMapDoes) {
  // Cell 4 is the middle of the upper row: from column 151 to 251, and from row 20 to 120.
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  const std::string area = layer.text("Layer.getImageCoor", {0, 4, 0, 0});
  EXPECT_EQ(area, R"(shape="rect" coords="151,20,251,120")");
  EXPECT_EQ(layer.text("Layer.getImageCoor2", {4, 0, 0}), area);
  EXPECT_NE(layer.text("Layer.getHTMLImageMap", {"cell.html"}).find(area), std::string::npos);
  EXPECT_EQ(layer.text("Layer.getImageCoor", {0, 0, 0, 0}), R"(shape="rect" coords="51,120,151,220")");
  EXPECT_EQ(layer.text("Layer.getImageCoor", {1, 4, 0, 0}), "") << "the cells are data set 0";
  EXPECT_NE(layer.text("Layer.getHTMLImageMap", {"cell.html", "{dataSet}/{dataItem}"}).find("?0/4\""),
            std::string::npos);
}

TEST_F(HeatMap, ABorderColourEdgesEachCellAsWideAsTheLinesAndItsEffectRaisesIt) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  const std::uint32_t first = pixels().at(100, 170);
  layer("Layer.setBorderColor", {0x000000, 0});
  Pixels picture = pixels();
  // The first cell runs from x = 51 to 150 and from y = 120 to 219; its edge is inside it.
  EXPECT_EQ(picture.at(51, 170), 0x000000u);
  EXPECT_EQ(picture.at(52, 170), first);
  EXPECT_EQ(picture.at(150, 170), 0x000000u);
  EXPECT_EQ(picture.at(151, 170), 0x000000u) << "the next cell's edge";
  layer("Layer.setLineWidth", {3});
  picture = pixels();
  for (const int x : {51, 53, 148, 150}) EXPECT_EQ(picture.at(x, 170), 0x000000u) << x;
  EXPECT_EQ(picture.at(54, 170), first);
  EXPECT_EQ(picture.at(100, 122), 0x000000u) << "the top edge";
  EXPECT_EQ(picture.at(100, 123), first);
  layer("Layer.setBorderColor", {transparent, 4});
  picture = pixels();
  EXPECT_NE(picture.at(53, 170), picture.at(100, 170)) << "a raised edge, lighter or darker than the middle";
  EXPECT_EQ(picture.at(100, 170), first) << "the middle keeps its colour";
}

// Item 4 is the middle cell of the top row, from x = 151 to 250 and from y = 20 to 119.
TEST_F(HeatMap, ACellsOwnLabelStandsInItsMiddleInItsOwnStyle) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  layer.part("Layer.addCustomDataLabel", {0, 4, "{value}{xLabel}", "bold", 20, 0xFF0000, 0});
  const Pixels picture = pixels();
  int inside = 0, outside = 0;
  for (int y = 20; y < 220; ++y) {
    for (int x = 51; x < 351; ++x) {
      if (picture.at(x, y) != 0xFF0000u) continue;
      ++(x >= 151 && x <= 250 && y <= 119 ? inside : outside);
    }
  }
  EXPECT_GT(inside, 40) << "\"5b\" in red";
  EXPECT_EQ(outside, 0);
  int left = 351, right = 0;
  for (int x = 151; x <= 250; ++x) {
    for (int y = 20; y <= 119; ++y) {
      if (picture.at(x, y) == 0xFF0000u) left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_NEAR((left + right) / 2.0, 200.5, 3) << "about the middle of the cell";
}

TEST_F(HeatMap, DirectColoursAndGivenGrids) {
  const Handle layer = chart.part(
      "XYChart.addDiscreteHeatMapLayer2",
      {List{0, 100, 200, 300}, List{0, 50, 100}, List{0xFF0000, Value(Value::Kind::Short, -256), 0x0000FF, 1, 2, 3}});
  layer("DiscreteHeatMapLayer.setDirectColoring", {true});
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 300, 100, 0});
  chart.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 50, 0});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(100, 170), 0xFF0000u);
  EXPECT_EQ(picture.at(200, 170), 0x00FF00u) << "as a script gives it, the 16-bit -256";
  EXPECT_EQ(picture.at(300, 170), 0x0000FFu);
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addDiscreteHeatMapLayer2", {List{0, 1, 2}, List{0, 1}, List{1, 2, 3}});
            }),
            "XYChart.addDiscreteHeatMapLayer2: zData has 3 values: cells between grid values 3 by 2 take 2, and "
            "cells about them take 6");
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addDiscreteHeatMapLayer", {List{1, 2}, 0});
            }),
            "XYChart.addDiscreteHeatMapLayer: xCount is not a count of cells");
}

TEST_F(HeatMap, TheColourAxisTakesItsRoomFromThePlotArea) {
  const Handle plain = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  const Handle axis =
      plain.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3}).part("DiscreteHeatMapLayer.colorAxis");
  const double right = plain.part("XYChart.getPlotArea").number("PlotArea.getRightX");
  const double width = axis.number("ColorAxis.getBoxWidth");
  EXPECT_GT(width, 30);
  EXPECT_LE(right + width, 490);
  EXPECT_GT(right + width, 470) << "no more room than it needs";
  EXPECT_GT(axis.number("ColorAxis.getBoxHeight"), plain.part("XYChart.getPlotArea").number("PlotArea.getHeight"));
  const std::string map = axis.text("Axis.getHTMLImageMap", {"z.html"});
  EXPECT_NE(map.find(R"(href="z.html?label=6")"), std::string::npos) << "its labels are hot spots: " << map;
}

namespace {

// z = x² + y² on a grid from -2 to 2 in steps of 0.1, over 400 by 400 pixels from (51, 20): x = 1 is at pixel 351 and
// y = 0 at pixel 220. Its level c is the circle of radius √c.
class Contour : public EngineTest {
 protected:
  Contour() {
    chart("XYChart.setPlotArea", {50, 20, 401, 401, 0xFFFFFF, -1, -1, transparent, transparent});
    List axis, z;
    for (int i = 0; i <= 40; ++i) axis.push_back(-2 + i / 10.0);
    for (int j = 0; j <= 40; ++j) {
      for (int i = 0; i <= 40; ++i)
        z.push_back(axis[i].number() * axis[i].number() + axis[j].number() * axis[j].number());
    }
    layer = chart.part("XYChart.addContourLayer", {axis, axis, z});
    colorAxis = layer.part("ContourLayer.colorAxis");
  }
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }

  Handle chart = create("XYChart", {560, 460, 0xFFFFFF, transparent, 0});
  Handle layer, colorAxis;
};

}  // namespace

TEST_F(Contour, BandsAndLinesFollowTheLevels) {
  colorAxis("Axis.setLinearScale", {0, 7, 1, 0});
  colorAxis("ColorAxis.setColorGradient", {false, List{0x000000, 0xFFFFFF}, -1, -1});
  layer("ContourLayer.setContourColor", {0xFF0000, -1});
  const Pixels picture = pixels();
  // Seven levels from black to white: (0.5, 0) lies in the first, (1.2, 0) and (1.3, 0) in the second, a sixth of
  // the way, 42.5 of 255.
  EXPECT_EQ(picture.at(301, 220), 0x000000u);
  EXPECT_EQ(picture.at(371, 220), 0x2B2B2Bu);
  EXPECT_EQ(picture.at(381, 220), 0x2B2B2Bu) << "z = 1.69";
  EXPECT_EQ(picture.at(396, 220), 0x555555u) << "z = 2.1";
  // The line of level 1 crosses y = 0 at x = 1, pixel 351.
  EXPECT_GT(picture.red(350, 220) + picture.red(351, 220), 250);
  EXPECT_EQ(picture.red(345, 220), 0);
  // Beyond the scale, values take the colour of its last level.
  EXPECT_EQ(picture.at(445, 30), 0xFFFFFFu) << "z near 8";
}

TEST_F(Contour, TheLayersBorderColourAndLineWidthDrawTheLinesUnlessTheirOwnAreSet) {
  colorAxis("Axis.setLinearScale", {0, 7, 1, 0});
  colorAxis("ColorAxis.setColorGradient", {false, List{0x000000, 0xFFFFFF}, -1, -1});
  // The bands are grey, so only a line makes red stand above green. The line of level 1 crosses y = 0 at x = 1,
  // half way across pixels 350 and 351; one pixel wide, it covers half of each.
  const auto redness = [](const Pixels& picture, int x) {
    return picture.red(x, 220) - static_cast<int>(picture.at(x, 220) >> 8 & 0xFF);
  };
  const auto isRed = [&](const Pixels& picture, int x) { return redness(picture, x) > 150; };
  layer("Layer.setBorderColor", {0xFF0000});
  Pixels picture = pixels();
  EXPECT_GT(redness(picture, 350) + redness(picture, 351), 200);
  EXPECT_FALSE(isRed(picture, 348)) << "1 pixel wide";
  layer("Layer.setLineWidth", {9});
  picture = pixels();
  EXPECT_TRUE(isRed(picture, 347) && isRed(picture, 354)) << "9 pixels wide";
  layer("ContourLayer.setContourColor", {0x0000FF, -1});
  layer("ContourLayer.setContourWidth", {1, -1});
  picture = pixels();
  EXPECT_LT(redness(picture, 350) + redness(picture, 351), 50) << "the lines' own colour";
  EXPECT_GT((picture.at(350, 220) & 0xFF) + (picture.at(351, 220) & 0xFF), 200u) << "blue";
}

TEST_F(Contour, AContinuousFillLeavesNoSeamsForTheBackgroundToShowThrough) {
  // Black to blue over a white plot area: wherever white blends in at the edge of a band, red rises above 0.
  colorAxis("ColorAxis.setColorGradient", {true, List{0x000000, 0x0000FF}, -1, -1});
  layer("ContourLayer.setContourColor", {transparent, -1});
  for (const bool isSmooth : {false, true}) {
    layer("ContourLayer.setSmoothInterpolation", {isSmooth});
    const Pixels picture = pixels();
    int seams = 0;
    for (int y = 25; y < 415; ++y) {
      for (int x = 56; x < 446; ++x) seams += picture.red(x, y) > 0;
    }
    EXPECT_EQ(seams, 0) << (isSmooth ? "smooth" : "plain");
    EXPECT_LT(picture.at(251, 220), 8u) << "z = 0, at the black end";
  }
}

TEST_F(Contour, ValuesAtPlacesPixelsAndAlongALine) {
  EXPECT_DOUBLE_EQ(layer.number("ContourLayer.getZAtValue", {1, 1}), 2);
  // The middle of a cell has the mean of its corners: 0, 0.01, 0.02 and 0.01.
  EXPECT_NEAR(layer.number("ContourLayer.getZAtValue", {0.05, 0.05}), 0.01, 1e-12);
  EXPECT_NEAR(layer.number("ContourLayer.getZAtPixel", {351, 220}), 1, 1e-9);
  EXPECT_EQ(layer("ContourLayer.getZAtValue", {3, 0}).number(), 1.7e308) << "beyond the data";
  const Series section = numbersOf(layer("ContourLayer.getCrossSection", {-1, 0, 1, 0}));
  ASSERT_EQ(section.size(), 201u) << "a value for each pixel of the 200 that the line spans";
  EXPECT_NEAR(section[0], 1, 1e-9);
  EXPECT_NEAR(section[100], 0, 1e-9);
  EXPECT_NEAR(section[150], 0.25, 1e-9);
  layer("ContourLayer.setSmoothInterpolation", {true});
  EXPECT_NEAR(layer.number("ContourLayer.getZAtValue", {0.05, 0.05}), 0.005, 1e-4) << "nearer x² + y²";
  layer("ContourLayer.setZBounds", {0, 4});
  EXPECT_EQ(colorAxis.number("Axis.getMaxValue"), 4);
}

TEST_F(Contour, CustomContoursWithLabelsAreListedInTheLegend) {
  const Handle legend = chart.part("BaseChart.addLegend", {460, 30, true, "", 10});
  const auto listed = [&] { return legend.text("LegendBox.getHTMLImageMap", {"", "{label}", omitted, 0, 0}); };
  EXPECT_EQ(listed(), "") << "plain contours have no names";
  layer.part("ContourLayer.addCustomContour", {1.5, 0xFF0000, 2, "Edge at {value}", "", 8, 0x000000});
  layer.part("ContourLayer.addCustomContour", {3, 0x0000FF, 2, "", "", 8, 0x000000});
  layer.part("ContourLayer.addCustomContour", {2.5, 0x00FF00, 2, "Rim", "", 8, 0x000000});
  const std::string both = listed();
  EXPECT_NE(both.find("?Edge%20at%201.5\""), std::string::npos) << both;
  EXPECT_LT(both.find("?Edge"), both.find("?Rim")) << "in the order they came, the one without a label left out";
  EXPECT_EQ(both.find("shape", both.find("?Rim")), std::string::npos) << "two entries: " << both;
  layer("Layer.setLegendOrder", {1, -1});
  EXPECT_GT(listed().find("?Edge"), listed().find("?Rim")) << "reversed";
  layer("Layer.setLegendOrder", {2, -1});
  EXPECT_EQ(listed(), "") << "left out";
}

TEST_F(Contour, EachPointOfTheGridHasAHotSpotWithItsValue) {
  // The point (0, 0), item 20 * 41 + 20, at pixel (251, 220): its area reaches half way to its neighbours, 5 pixels.
  const std::string area = layer.text("Layer.getImageCoor", {0, 840, 0, 0});
  EXPECT_EQ(area, R"(shape="rect" coords="246,215,256,225")");
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"page.htm", omitted, omitted, 0, 0});
  EXPECT_NE(map.find("x=1&amp;y=1&amp;z=2\""), std::string::npos) << "x 1, y 1 and z 1 + 1";
  EXPECT_EQ(map.find("shape=\"circle\""), std::string::npos);
  // Scattered points have a circle each.
  const Handle other = create("XYChart", {300, 300, 0xFFFFFF, transparent, 0});
  other("XYChart.addContourLayer", {List{0, 1, 0, 1}, List{0, 0, 1, 1.5}, List{1, 2, 3, 4}});
  const std::string points = other.text("BaseChart.getHTMLImageMap", {"p", "{z}", omitted, 0, 0});
  for (const char* z : {"?1\"", "?2\"", "?3\"", "?4\""}) EXPECT_NE(points.find(z), std::string::npos) << z << points;
  EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 4) << points;
  // Extra fields go with the points item by item, the layer's own in place of the chart's.
  const auto fieldsIn = [&] { return other.text("BaseChart.getHTMLImageMap", {"p", "{z}-{field0}", omitted, 0, 0}); };
  other("BaseChart.addExtraField", {List{"c0", "c1", "c2", "c3"}});
  std::string fields = fieldsIn();
  for (const char* field : {"?1-c0\"", "?2-c1\"", "?3-c2\"", "?4-c3\""})
    EXPECT_NE(fields.find(field), std::string::npos) << field << fields;
  other.part("XYChart.getLayer", {0})("Layer.addExtraField", {List{"own0", "own1", "own2", "own3"}});
  fields = fieldsIn();
  for (const char* field : {"?1-own0\"", "?4-own3\""})
    EXPECT_NE(fields.find(field), std::string::npos) << field << fields;
}

TEST_F(Contour, DataThatCannotBeContoured) {
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addContourLayer", {List{0, 1, 2}, List{0, 1}, List{1, 2, 3}});
            }),
            "XYChart.addContourLayer: xData and yData differ in length: scattered points take one of each");
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addContourLayer", {List{0, 1, 2}, List{0, 1}, List{1, 2, 3, 4, 5}});
            }),
            "XYChart.addContourLayer: xData and yData differ in length: scattered points take one of each");
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addContourLayer", {List{0, 1, 2}, List{0, 1, 2}, List{1, 2, 3}});
            }),
            "XYChart.addContourLayer: the points lie on one line: there is no area to contour");
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addContourLayer", {List{0, 2, 1}, List{0, 1}, List{1, 2, 3, 4, 5, 6}});
            }),
            "XYChart.addContourLayer: xData of a grid neither rises nor falls");
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addContourLayer", {List{0}, List{0, 1, 2}, List{1, 2, 3}});
            }),
            "XYChart.addContourLayer: a grid needs two values of x and two of y at least");
  EXPECT_EQ(errorOf([&] {
              layer("ContourLayer.setZData", {List{1, 2}});
            }),
            "ContourLayer.setZData: zData has 2 values: a grid of 41 by 41 takes 1681");
  // Repeated scattered points are one, with the mean of their values.
  const Handle scattered =
      chart.part("XYChart.addContourLayer", {List{0, 1, 0, 0, 1}, List{0, 0, 1, 0, 1}, List{1, 2, 3, 5, 4}});
  EXPECT_DOUBLE_EQ(scattered.number("ContourLayer.getZAtValue", {0, 0}), 3);
}

// Points of a grid of 3 by 3 from -2 to 2, on scales from -3 to 3: x = -2, 0 and 2 at pixels 117.7, 251 and 384.3,
// y = 2, 0 and -2 at 86.7, 220 and 353.3. On a fill from black to white, a red or blue pixel is a label's.
TEST_F(Contour, PointsTakeDataLabelsAndLabelsOfTheirOwn) {
  const Handle plain = create("XYChart", {560, 460, 0xFFFFFF, transparent, 0});
  plain("XYChart.setPlotArea", {50, 20, 401, 401, 0xFFFFFF, -1, -1, transparent, transparent});
  const List grid{-2, 0, 2};
  const Handle points = plain.part("XYChart.addContourLayer", {grid, grid, List{1, 2, 3, 4, 5, 6, 7, 8, 9}});
  points.part("ContourLayer.colorAxis")("ColorAxis.setColorGradient", {false, List{0x000000, 0xFFFFFF}, -1, -1});
  for (const char* axis : {"XYChart.xAxis", "XYChart.yAxis"}) plain.part(axis)("Axis.setLinearScale", {-3, 3, 1, 0});
  const auto near = [&](const Pixels& picture, double cx, double cy, std::uint32_t color) {
    int count = 0;
    for (int y = static_cast<int>(cy) - 15; y <= cy + 15; ++y) {
      for (int x = static_cast<int>(cx) - 15; x <= cx + 15; ++x) count += picture.at(x, y) == color;
    }
    return count;
  };
  const auto drawn = [&] { return pixelsOfBmp(plain("BaseChart.makeChart2", {4}).bytes()); };
  points.part("Layer.setDataLabelStyle", {"bold", 14, 0xFF0000, 0});
  Pixels picture = drawn();
  for (const double x : {117.7, 251.0, 384.3}) {
    for (const double y : {86.7, 220.0, 353.3}) EXPECT_GT(near(picture, x, y, 0xFF0000), 10) << x << ", " << y;
  }
  points.part("Layer.addCustomDataLabel", {0, 4, "{z}", "bold", 14, 0x0000FF, 0});
  picture = drawn();
  EXPECT_GT(near(picture, 251, 220, 0x0000FF), 10) << "the middle point, item 4, in its own colour";
  EXPECT_EQ(near(picture, 251, 220, 0xFF0000), 0);
  EXPECT_GT(near(picture, 117.7, 86.7, 0xFF0000), 10) << "the others keep the layer's";
}

TEST_F(Contour, LabelsCloserThanAPixelAreSpacedAPixelApart) {
  const Pixels unlabelled = pixels();
  layer("ContourLayer.setContourLabelFormat", {"{value}"});
  layer("ContourLayer.setContourLabelSpacing", {1, 0});
  const Pixels labelled = pixels();
  EXPECT_NE(labelled.colors, unlabelled.colors);
  layer("ContourLayer.setContourLabelSpacing", {1e-9, 0});
  EXPECT_EQ(pixels().colors, labelled.colors) << "a label tried at each of a billion places of a pixel";
}

TEST_F(Contour, ExactContoursChangeTheColourAtTheirLines) {
  colorAxis("Axis.setLinearScale", {0, 7, 1, 0});
  colorAxis("ColorAxis.setColorGradient", {true, List{0x000000, 0xFFFFFF}, -1, -1});
  layer("ContourLayer.setContourColor", {transparent, -1});
  // Smoothly, z = 1.69 takes nearly its own colour: 1.69 / 7 of 255 is 61.6.
  const int smooth = static_cast<int>(pixels().at(381, 220) & 0xFF);
  EXPECT_NEAR(smooth, 61.6, 1.5);
  // Exactly, it lies between the line at 1.5 and the level at 2, and takes the colour of 1.75.
  layer("ContourLayer.addCustomContour", {1.5, transparent, 1, "", "normal", 8, 0});
  layer("ContourLayer.setExactContour", {true, false});
  EXPECT_EQ(pixels().at(381, 220), 0x404040u);
}

TEST_F(Contour, MarkedContoursCrossTheColourAxis) {
  colorAxis("Axis.setLinearScale", {0, 7, 1, 0});
  colorAxis("ColorAxis.setColorGradient", {false, List{0x000000, 0xFFFFFF}, -1, -1});
  layer("ContourLayer.setContourColor", {0xFF0000, -1});
  const int across = static_cast<int>(colorAxis.number("Axis.getX")) - 10,
            at = static_cast<int>(colorAxis.number("Axis.getCoor", {3}));
  const auto redNear = [&](const Pixels& picture) {
    return picture.at(across, at - 1) == 0xFF0000u || picture.at(across, at) == 0xFF0000u ||
           picture.at(across, at + 1) == 0xFF0000u;
  };
  EXPECT_FALSE(redNear(pixels()));
  layer("ContourLayer.setExactContour", {false, true});
  EXPECT_TRUE(redNear(pixels())) << "a line across the bar at 3";
}

TEST_F(HeatMap, AZoneOfTheColourAxisColoursItsBar) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  // The box's left edge at x = 400, its middle at y = 120: the bar from 405 to 425 across, and from 50 to 190 down,
  // 1 at its bottom and 6 at its top, 28 pixels a unit.
  const Handle axis = layer.part("DiscreteHeatMapLayer.setColorAxis", {400, 120, 4, 140, 6});
  axis("Axis.setLinearScale", {1, 6, 1, 0});
  axis("Axis.addZone", {2, 3, 0xFF00FF});
  const Pixels picture = pixels();
  // Half way between 2 and 3, and half way between 4 and 5.
  const int zone = static_cast<int>(axis.number("Axis.getCoor", {2.5}));
  const int outside = static_cast<int>(axis.number("Axis.getCoor", {4.5}));
  EXPECT_NEAR(zone, 190 - 1.5 * 28, 3);
  EXPECT_EQ(picture.at(415, zone), 0xFF00FFu);
  EXPECT_NE(picture.at(415, outside), 0xFF00FFu);
  EXPECT_NE(picture.at(395, zone), 0xFF00FFu) << "the zone stays on the bar";
}

TEST_F(HeatMap, AMarkOfTheColourAxisCrossesItsBarWithItsLabelBeside) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer", {List{1, 2, 3, 4, 5, 6}, 3});
  const Handle axis = layer.part("DiscreteHeatMapLayer.setColorAxis", {400, 120, 4, 140, 6});
  axis("Axis.setLinearScale", {1, 6, 1, 0});
  const double plain = axis.number("ColorAxis.getBoxWidth");
  axis.part("Axis.addMark", {4.5, 0x00FF00, "Limit", "", 8});
  const double marked = axis.number("ColorAxis.getBoxWidth");
  EXPECT_GT(marked, plain + 20) << "the box makes room for the label on the side away from the scale's labels";
  const Pixels picture = pixels();
  const int at = static_cast<int>(axis.number("Axis.getCoor", {4.5}));
  // The line runs across the bar of 20 pixels, which stands to the right of the label.
  int longest = 0, end = 0;
  for (int y = at - 1; y <= at + 1; ++y) {
    for (int x = 400, run = 0; x < 500; ++x) {
      run = picture.at(x, y) == 0x00FF00u ? run + 1 : 0;
      if (run > longest) longest = run, end = x;
    }
  }
  EXPECT_EQ(longest, 20);
  int label = 0;
  for (int y = at - 6; y <= at + 6; ++y) {
    for (int x = 400; x < end - 20; ++x) label += picture.at(x, y) != 0xFFFFFFu;
  }
  EXPECT_GT(label, 20) << "the label stands left of the bar, level with its line";
}
