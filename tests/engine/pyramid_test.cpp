// Pyramid, cone and funnel charts: where the layers go, through their requests and the pixels of the picture.
#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), gapValue = 1.7e308;
constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, white = 0xFFFFFF;

// A white 200 x 200 chart with a body 160 high from y = 20 to 180 and 80 wide each way, lit so evenly that each layer
// shows its own colour, without labels.
class Pyramid : public EngineTest {
 protected:
  Handle chart = create("PyramidChart", {200, 200, 0xFFFFFF, transparent, 0});

  Pyramid() {
    chart("PyramidChart.setPyramidSize", {100, 100, 80, 160});
    chart("PyramidChart.setLighting", {1, 0, 0, 1});
    chart("PyramidChart.setRightLabel", {""});
    chart("BaseChart.setColors2", {8, List{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}});
  }
  void setData(const List& data) { chart("PyramidChart.setData", {data, List{"a", "b", "c", "d"}}); }
  std::uint32_t pixel(int x, int y) const { return pixels().at(x, y); }
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
  std::string map(const std::string& query) const {
    return chart.text("BaseChart.getHTMLImageMap", {"p.htm", query, omitted, omitted, omitted});
  }
};

}  // namespace

TEST_F(Pyramid, LayersStackFromTheFootAndAFunnelFromItsMouth) {
  setData({1, 1});
  EXPECT_EQ(pixel(100, 150), red);
  EXPECT_EQ(pixel(100, 60), green);
  // A square pyramid seen square on is as wide as its corners reach: 80 x sin 45 at the foot.
  EXPECT_EQ(pixel(152, 178), red);
  EXPECT_EQ(pixel(40, 178), white);
  chart("PyramidChart.setFunnelSize", {100, 100, 80, 160, 0.2, 0.3});
  EXPECT_EQ(pixel(100, 50), red);
  EXPECT_EQ(pixel(100, 160), green) << "in the tube, 16 wide each way";
  EXPECT_EQ(pixel(120, 160), white);
  chart("PyramidChart.setConeSize", {100, 100, 80, 160});
  EXPECT_EQ(pixel(25, 178), red) << "a cone reaches its whole radius";
}

TEST_F(Pyramid, GapsBordersAndColoursOfTheChartAndOfEachLayer) {
  setData({1, 1});
  chart("PyramidChart.setLayerGap", {10});
  // Each layer takes 75 of the 150 pixels that the gap leaves.
  EXPECT_EQ(pixel(100, 100), white);
  EXPECT_EQ(pixel(100, 110), red);
  EXPECT_EQ(pixel(100, 90), green);
  chart.part("PyramidChart.getLayer", {1})("PyramidLayer.setLayerGap", {0});
  EXPECT_EQ(pixel(100, 97), green) << "the layer's own gap stands over the chart's";
  chart.part("PyramidChart.getLayer", {0})("PyramidLayer.setColor", {0x123456});
  EXPECT_EQ(pixel(100, 150), 0x123456u);
  chart("PyramidChart.setLayerBorder", {0x000000, 3});
  EXPECT_EQ(pixel(100, 179), 0x000000u);
}

TEST_F(Pyramid, ValuesThatAreNotAboveZeroGetNoLayer) {
  setData({0, -1, gapValue, 2});
  EXPECT_EQ(pixel(100, 170), 0xFFFF00u);
  EXPECT_EQ(pixel(100, 40), 0xFFFF00u);
  const std::string spots = map("{layer}:{label}:{percent|0}");
  EXPECT_NE(spots.find("p.htm?3:d:100"), std::string::npos) << spots;
  EXPECT_EQ(spots.find("p.htm?0"), std::string::npos);
  setData({0, 0});
  EXPECT_EQ(pixel(100, 150), white);
  EXPECT_EQ(map("").find("<area"), std::string::npos);
}

TEST_F(Pyramid, ShadingAndViewAngles) {
  setData({1});
  chart("PyramidChart.setGradientShading", {0.5, 1.5});
  const Pixels graded = pixels();
  EXPECT_LT(graded.red(60, 170), 200);
  EXPECT_EQ(graded.red(140, 170), 255);
  EXPECT_GT(graded.at(140, 170) & 0xFF, 20u) << "brighter than the colour on the right";
  chart("PyramidChart.setGradientShading", {1, 1});
  chart("PyramidChart.setConeSize", {100, 100, 80, 160});
  chart("PyramidChart.setLighting", {0.5, 0.5, 1, 8});
  EXPECT_GT(pixels().at(70, 150) & 0xFF, pixels().at(130, 150) & 0xFF) << "a cone is lit from the left";
  chart("PyramidChart.setPyramidSize", {100, 100, 80, 160});
  // Turned by 45 degrees, a corner faces the viewer and two faces show.
  chart("PyramidChart.setLighting", {1, 0, 0, 1});
  chart("PyramidChart.setViewAngle", {0, 45, 0});
  EXPECT_EQ(pixel(178, 178), red);
  // Twisted a quarter turn, the apex points left.
  chart("PyramidChart.setViewAngle", {0, 0, 90});
  EXPECT_EQ(pixel(170, 100), red);
  EXPECT_EQ(pixel(100, 30), white);
  EXPECT_EQ(errorOf([&] { chart("PyramidChart.setPyramidSides", {2}); }),
            "PyramidChart.setPyramidSides: noOfSides is not from 3 to 100");
}

TEST_F(Pyramid, CentreLabelsStandInsideTheirLayerOrNotAtAll) {
  setData({1, 1});
  chart("PyramidChart.setCenterLabel", {"{label}", "", 12, 0x000000});
  const Pixels picture = pixels();
  const auto darkAround = [&](int cx, int cy) {
    int dark = 0;
    for (int y = cy - 10; y <= cy + 10; ++y) {
      for (int x = cx - 10; x <= cx + 10; ++x) dark += picture.red(x, y) < 100 && (picture.at(x, y) >> 8 & 0xFF) < 100;
    }
    return dark;
  };
  EXPECT_GT(darkAround(100, 140), 5) << "the foot layer holds its label";
  // The top layer runs from y 100 up to the apex at 20, 113 x (1 - h / 160) wide at height h over the foot. "b" at 12
  // points is 9 x 18 pixels: where it stands, at height 120, its top is 21 wide.
  EXPECT_GT(darkAround(100, 60), 5) << "the top layer holds it at its middle";
  const Handle top = chart.part("PyramidChart.getLayer", {1});
  // "bbbb" is 36 wide, which the layer is only below height 109 - 9 for its top half: it stands lower, near y 80.
  top("PyramidLayer.setCenterLabel", {"bbbb", omitted, omitted, omitted});
  const Pixels lower = pixels();
  const auto darkIn = [&](const Pixels& in, int fromY, int toY) {
    int dark = 0;
    for (int y = fromY; y <= toY; ++y) {
      for (int x = 70; x <= 130; ++x) dark += in.red(x, y) < 100 && (in.at(x, y) >> 8 & 0xFF) < 100;
    }
    return dark;
  };
  EXPECT_EQ(darkIn(lower, 30, 62), 0) << "not at the middle, where it would stick out";
  EXPECT_GT(darkIn(lower, 70, 99), 20);
  // "bbbbbbb", 62 wide, is wider than the layer where its top would stand even at the layer's foot (44).
  top("PyramidLayer.setCenterLabel", {"bbbbbbb", omitted, omitted, omitted});
  EXPECT_EQ(darkIn(pixels(), 30, 99), 0) << "nowhere in the layer";
}

TEST_F(Pyramid, AJoinLineStopsShortOfALabelMovedBackInside) {
  // The labels' column starts 10 beyond the corners at the foot, at x 167, further right than these labels leave room
  // for: they come back inside the picture, over where the column would have ended the lines. The foot's label
  // comes in over its layer and keeps no line.
  chart("PyramidChart.setData", {List{1, 1}, List{"a wide label", "another one"}});
  chart("PyramidChart.setRightLabel", {"{label}", "", 9, 0x000000});
  chart("PyramidChart.setJoinLine", {0xFF00FF, 1});
  const Pixels picture = pixels();
  int textLeft = 200, lineRight = -1, lineLeft = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 100; x < 200; ++x) {
      const std::uint32_t p = picture.at(x, y);
      const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
      if (r < 100 && g < 100 && b < 100) textLeft = std::min(textLeft, x);
      if (r > 200 && b > 200 && g < 200) lineRight = std::max(lineRight, x), lineLeft = std::min(lineLeft, x);
    }
  }
  ASSERT_LT(textLeft, 166) << "the labels were moved in";
  ASSERT_GE(lineRight, 0) << "the lines are drawn";
  // The top layer is 20 wide each way at its middle, 160 x 3 / 4 up, its corner at 100 + 20 x sin 45: the line
  // starts the usual 2 pixels beyond it.
  EXPECT_NEAR(lineLeft, 116, 1) << "from beside its layer";
  EXPECT_LT(lineRight, textLeft - 1) << "a line ends before its label";
}

// The area of a layer is the outline of what is seen of it: a funnel's shoulder and tube with no background beside
// them, and in 3-D its sides and whatever of its top no layer above stands on.
TEST_F(Pyramid, EachAreaIsWhatIsSeenOfItsLayer) {
  const std::uint32_t hues[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  const auto layerOf = [&](std::uint32_t color) {
    if (color == white) return -1;
    for (int i = 0; i < 4; ++i) {
      if (color == hues[i]) return i;
    }
    return -2;
  };
  const auto layerOfArea = [](const MapArea& area) { return std::stoi(area.href.substr(area.href.find("n=") + 2)); };
  struct Case {
    const char* name;
    const char* body;
    double elevation, rotation, twist, gap;
  };
  const Case cases[] = {
      {"funnel", "funnel", 0, 0, 0, 0},
      {"funnel from above", "funnel", 25, 0, 0, 0},
      {"cone from above", "cone", 20, 0, 0, 0},
      {"pyramid turned, from above", "pyramid", 20, 30, 0, 0},
      {"pyramid with gaps", "pyramid", 30, 10, 0, 6},
      {"funnel twisted", "funnel", 15, 0, 20, 3},
      {"cone from below", "cone", -20, 0, 0, 0},
  };
  setData({10, 20, 30, 40});
  for (const Case& c : cases) {
    const std::string body = c.body;
    if (body == "funnel") chart("PyramidChart.setFunnelSize", {100, 100, 80, 150, 0.2, 0.3});
    if (body == "cone") chart("PyramidChart.setConeSize", {100, 100, 80, 140});
    if (body == "pyramid") chart("PyramidChart.setPyramidSize", {100, 100, 80, 140});
    chart("PyramidChart.setViewAngle", {c.elevation, c.rotation, c.twist});
    chart("PyramidChart.setLayerGap", {c.gap});
    SCOPED_TRACE(c.name);
    const int probed = probeMap(pixels(), mapAreas(map("n={layer}")), layerOf, layerOfArea);
    EXPECT_GT(probed, 2000) << c.name;
  }
}
