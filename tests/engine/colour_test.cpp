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
  axis->setColorScale({0, 0xFF0000, 10, 0xFF0000, 10, 0x0000FF, 20, 0x00FFFF}, {}, {});
  axis->layOut({50, 20, 450, 221}, 460);
  EXPECT_EQ(colorOf(5), 0xFF0000u);
  EXPECT_EQ(colorOf(10), 0x0000FFu) << "a value at a step takes the colour above it";
  EXPECT_EQ(colorOf(15), 0x0080FFu);
  EXPECT_EQ(axis->levels(), (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(errorOf([&] {
              axis->setColorScale({0, 0xFF0000, 10}, {}, {});
            }),
            "colorStops is not pairs of a value and a colour");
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

TEST_F(HeatMap, DirectColoursAndGivenGrids) {
  const Handle layer = chart.part("XYChart.addDiscreteHeatMapLayer2", {List{0, 100, 200, 300}, List{0, 50, 100},
                                                                       List{0xFF0000, 0x00FF00, 0x0000FF, 1, 2, 3}});
  layer("DiscreteHeatMapLayer.setDirectColoring", {true});
  chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 300, 100, 0});
  chart.part("XYChart.yAxis")("Axis.setLinearScale", {0, 100, 50, 0});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(100, 170), 0xFF0000u);
  EXPECT_EQ(picture.at(200, 170), 0x00FF00u);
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
  EXPECT_EQ(axis.number("ColorAxis.getBoxHeight") > plain.part("XYChart.getPlotArea").number("PlotArea.getHeight"),
            true);
}
