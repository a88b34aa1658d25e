// Pie and donut charts: where sectors and labels go, through their requests and the pixels of the picture.
#include <sstream>

#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), gapValue = 1.7e308;
constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, yellow = 0xFFFF00, white = 0xFFFFFF;

// A white 200 x 200 chart with a pie of radius 80 in its middle, flat, without labels or edges.
class Pie : public EngineTest {
 protected:
  Handle chart = create("PieChart", {200, 200, 0xFFFFFF, transparent, 0});

  Pie() {
    chart("PieChart.setPieSize", {100, 100, 80});
    chart("PieChart.setLabelFormat", {""});
    chart("PieChart.setLineColor", {transparent});
    chart("BaseChart.setColors2", {8, List{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}});
  }
  void setData(const List& data, const List& labels = {}) { chart("PieChart.setData", {data, labels}); }
  std::uint32_t pixel(int x, int y) const { return pixels().at(x, y); }
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
  std::string map(const std::string& query) const {
    return chart.text("BaseChart.getHTMLImageMap", {"p.htm", query, omitted, omitted, omitted});
  }
};

int areasIn(const std::string& map) {
  int count = 0;
  for (std::size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) ++count;
  return count;
}

// The rectangle of an image map area: "shape="rect" coords="l,t,r,b"".
Rect rectOf(const std::string& area) {
  Rect rect;
  char comma;
  std::istringstream(area.substr(area.find("coords=\"") + 8)) >> rect.left >> comma >> rect.top >> comma >>
      rect.right >> comma >> rect.bottom;
  return rect;
}

}  // namespace

TEST_F(Pie, SectorsRunFromTheStartAngleEitherWay) {
  setData({1, 1, 1, 1});
  struct Case {
    double start;
    bool clockwise;
    std::uint32_t right, bottom, left, top;  // at 40 pixels from the centre, between sectors or on their middles
  };
  const Case cases[] = {
      {45, true, red, green, blue, yellow},
      {45, false, yellow, blue, green, red},
      {-45, true, green, blue, yellow, red},
  };
  for (const Case& c : cases) {
    chart("PieChart.setStartAngle", {c.start, c.clockwise});
    const Pixels picture = pixels();
    EXPECT_EQ(picture.at(140, 100), c.right) << c.start << " " << c.clockwise;
    EXPECT_EQ(picture.at(100, 140), c.bottom);
    EXPECT_EQ(picture.at(60, 100), c.left);
    EXPECT_EQ(picture.at(100, 60), c.top);
  }
}

TEST_F(Pie, ExplodedSectorsAndGroupsMoveOutAlongTheirMiddle) {
  setData({1, 1, 1, 1});
  EXPECT_EQ(pixel(164, 36), white) << "90 pixels out at 45 degrees";
  chart("PieChart.setExplode", {0, 20});
  EXPECT_EQ(pixel(164, 36), red);
  EXPECT_EQ(pixel(164, 164), white) << "the other sectors stay";
  // Sectors 1 and 2 span 90 to 270 degrees: together they move straight down.
  EXPECT_EQ(pixel(90, 185), white);
  chart("PieChart.setExplodeGroup", {1, 2, 20});
  EXPECT_EQ(pixel(90, 185), blue);
  EXPECT_EQ(pixel(110, 185), green);
  chart.part("PieChart.sector", {3})("Sector.setExplode", {20});
  EXPECT_EQ(pixel(36, 36), yellow) << "a sector's own explosion";
}

TEST_F(Pie, ValuesThatAreNotAboveZeroGetNoSector) {
  setData({0, -5, gapValue, 4});
  EXPECT_EQ(pixel(100, 60), yellow) << "the one value left fills the pie";
  EXPECT_EQ(pixel(140, 140), yellow);
  EXPECT_EQ(areasIn(map("")), 1);
  setData({5});
  EXPECT_EQ(pixel(60, 100), red);
  for (const List& nothing : std::vector<List>{{0, 0}, {}, {gapValue}}) {
    setData(nothing);
    EXPECT_EQ(pixel(100, 100), white);
    EXPECT_EQ(areasIn(map("")), 0);
  }
}

// Each sector's hot spot is the polygon of its top: where it reaches, as the corners of the box about its points.
TEST_F(Pie, EachSectorsHotSpotCoversItsShareAndMovesWithTheData) {
  const auto reach = [&](int i) -> std::string {
    const std::string area = Handle{chart.part("PieChart.sector", {i})}.text("Sector.getImageCoor", {omitted, omitted});
    if (area.empty()) return "";
    std::istringstream in(area.substr(area.find("coords=\"") + 8));
    Rect box = Rect::none();
    double x, y;
    char comma;
    while (in >> x >> comma >> y) {
      box.include(Point{x, y});
      if (!(in >> comma) || comma != ',') break;
    }
    return std::to_string(roundToInt(box.left)) + "," + std::to_string(roundToInt(box.top)) + "," +
           std::to_string(roundToInt(box.right)) + "," + std::to_string(roundToInt(box.bottom));
  };
  // Quarters from twelve o'clock clockwise about (100, 100), 80 pixels out; a sector of nothing has no hot spot.
  setData({1, 1, 0, 1, 1});
  EXPECT_EQ(reach(0), "100,20,180,100");
  EXPECT_EQ(reach(1), "100,100,180,180");
  EXPECT_EQ(reach(2), "");
  EXPECT_EQ(reach(3), "20,100,100,180");
  EXPECT_EQ(reach(4), "20,20,100,100");
  EXPECT_EQ(reach(5), "") << "no such sector";
  // Drawn, then given other data: a quarter and three quarters from 90 degrees round to twelve o'clock.
  pixels();
  setData({1, 3});
  EXPECT_EQ(reach(0), "100,20,180,100");
  EXPECT_EQ(reach(1), "20,20,180,180");
  EXPECT_EQ(reach(3), "");
}

TEST_F(Pie, HotSpotsAndLabelsKnowTheSectorsFields) {
  setData({1, 3}, {"A", "B & C"});
  chart("BaseChart.addExtraField", {List{"x", "y"}});
  const std::string spots = map("{sector}:{label}:{percent|0}:{value}:{field0}");
  EXPECT_NE(spots.find("p.htm?0:A:25:1:x"), std::string::npos) << spots;
  EXPECT_NE(spots.find("p.htm?1:B%20%26%20C:75:3:y"), std::string::npos) << spots;
  const Handle sector = chart.part("PieChart.sector", {1});
  EXPECT_EQ(sector.text("Sector.getImageCoor", {omitted, omitted}).substr(0, 21), "shape=\"poly\" coords=\"");
  EXPECT_EQ(sector.text("Sector.getLabelCoor", {omitted, omitted}), "") << "its label is empty";
  chart("PieChart.setLabelFormat", {"{label} {percent|0}%"});
  const Rect label = rectOf(sector.text("Sector.getLabelCoor", {omitted, omitted}));
  EXPECT_GT(label.width(), 20);
  EXPECT_LT(label.right, 40) << "B lies on the left half, outside the pie";
}

// Most of the thin sectors lie on the left, more than one column there can hold.
TEST_F(Pie, SideColumnsAndCircleLabelsNeverOverlap) {
  const Handle wide = create("PieChart", {420, 300, 0xFFFFFF, transparent, 0});
  List data, labels;
  for (int i = 0; i < 30; ++i) data.push_back(i == 0 ? 40 : 1 + i % 3), labels.push_back("Item " + std::to_string(i));
  wide("PieChart.setData", {data, labels});
  wide("PieChart.setLabelFormat", {"{label}"});
  for (const int layout : {0, 1}) {
    wide("PieChart.setLabelLayout", {layout, omitted, omitted, omitted});
    std::vector<Rect> rects;
    for (int i = 0; i < 30; ++i) {
      rects.push_back(rectOf(wide.part("PieChart.sector", {i}).text("Sector.getLabelCoor", {omitted, omitted})));
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_GE(rects[i].top, 0) << layout << " label " << i;
      EXPECT_LE(rects[i].bottom, 300) << layout << " label " << i;
      EXPECT_GE(rects[i].left, 0) << layout << " label " << i;
      EXPECT_LE(rects[i].right, 420) << layout << " label " << i;
      for (std::size_t j = 0; j < i; ++j) {
        const Rect both = rects[i].intersection(rects[j]);
        EXPECT_TRUE(both.width() <= 0 || both.height() <= 0) << layout << ": labels " << j << " and " << i;
      }
    }
  }
}

TEST_F(Pie, JoinLinesRunAcrossToSideColumnsWithoutCrossing) {
  const Handle wide = create("PieChart", {320, 300, 0xFFFFFF, transparent, 0});
  List data, labels;
  for (int i = 0; i < 30; ++i) data.push_back(2 + i % 5), labels.push_back("Item " + std::to_string(i));
  wide("PieChart.setData", {data, labels});
  wide("PieChart.setLabelFormat", {"{label}"});
  // Thin labels close to the rim, under a title, as a gallery of such charts would have them.
  wide.part("BaseChart.addTitle", {"Thirty", "", 10, 0x000000, transparent, transparent});
  wide("PieChart.setLabelStyle", {"", 7, 0x000000});
  wide("PieChart.setLabelLayout", {0, 14, omitted, omitted});
  wide("PieChart.setJoinLine", {0x123456, 1});
  // Each join line is a path of its own colour in the SVG picture: "M x y L x y L ...".
  const Value svg = wide("BaseChart.makeChart2", {5});
  const std::string text(svg.bytes().begin(), svg.bytes().end());
  std::vector<std::vector<Point>> lines;
  for (std::size_t at = text.find("<path d=\""); at != std::string::npos; at = text.find("<path d=\"", at + 1)) {
    const std::size_t end = text.find("/>", at);
    if (text.substr(at, end - at).find("stroke=\"#123456\"") == std::string::npos) continue;
    std::string path = text.substr(at + 9, text.find('"', at + 9) - at - 9);
    std::replace_if(
        path.begin(), path.end(), [](char c) { return c == 'M' || c == 'L'; }, ' ');
    std::istringstream numbers(path);
    std::vector<Point>& line = lines.emplace_back();
    for (Point p; numbers >> p.x >> p.y;) line.push_back(p);
  }
  ASSERT_EQ(lines.size(), 30u);
  const auto side = [](Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  const auto cross = [&](Point a, Point b, Point c, Point d) {
    return side(a, b, c) * side(a, b, d) < -1e-6 && side(c, d, a) * side(c, d, b) < -1e-6;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // From the elbow on: the short runs out from the rim may be passed close by where sectors are thin.
      for (std::size_t s = 1; s + 1 < lines[i].size(); ++s) {
        for (std::size_t t = 1; t + 1 < lines[j].size(); ++t) {
          EXPECT_FALSE(cross(lines[i][s], lines[i][s + 1], lines[j][t], lines[j][t + 1]))
              << "lines " << j << " and " << i << ", pieces " << t << " and " << s;
        }
      }
    }
  }
}

TEST_F(Pie, LabelsAroundA3DPieStandClearOfItsFrontSide) {
  setData({1, 1}, {"Below", "Above"});
  chart("PieChart.setStartAngle", {90, true});  // the first sector centred at six o'clock, the second at twelve
  chart("PieChart.set3D", {20, 45, false});
  chart("PieChart.setLabelLayout", {1, omitted, omitted, omitted});
  chart("PieChart.setLabelFormat", {"{label}"});
  const Rect below = rectOf(chart.part("PieChart.sector", {0}).text("Sector.getLabelCoor", {omitted, omitted}));
  const Rect above = rectOf(chart.part("PieChart.sector", {1}).text("Sector.getLabelCoor", {omitted, omitted}));
  // Seen from 45 degrees the radius of 80 is 56.6 high; the side hangs 20 under the top, whose middle is 10 above
  // the pie's: the front side ends at 100 + 10 + 56.6.
  EXPECT_GE(below.top, 166) << "under the side, not over it";
  EXPECT_LT(below.top, 200);
  // The back keeps its label just above the top's rim, at 100 - 10 - 56.6.
  EXPECT_LE(above.bottom, 34);
  EXPECT_GT(above.bottom, 0);
}

TEST_F(Pie, DonutsLeaveTheirHoleAndSectorsTakeTheirOwnColours) {
  setData({1, 1, 1, 1});
  chart("PieChart.setDonutSize", {100, 100, 80, 40});
  EXPECT_EQ(pixel(100, 100), white);
  EXPECT_EQ(pixel(128, 50), red);
  chart.part("PieChart.sector", {1})("Sector.setColor", {0x123456, omitted, omitted});
  EXPECT_EQ(pixel(150, 128), 0x123456u);
  EXPECT_EQ(errorOf([&] {
              chart("PieChart.setDonutSize", {100, 100, 40, 40});
            }),
            "PieChart.setDonutSize: r2 is not less than r");
  EXPECT_NE(errorOf([&] { chart("PieChart.sector", {-1}); }), "");
}

TEST_F(Pie, InThreeDimensionsTheFrontWallShowsBelowTheTop) {
  setData({1, 1, 1, 1});
  // At 45 degrees the top is an ellipse 56.6 high, over a wall 20 deep: its bottom is at 90 + 56.6 + 20.
  chart("PieChart.set3D", {20, 45, false});
  const std::uint32_t wall = pixel(110, 156);
  EXPECT_EQ(wall >> 16, 0u) << "green, darkened";
  EXPECT_GT(wall >> 8 & 0xFF, 40u);
  EXPECT_LT(wall >> 8 & 0xFF, 255u);
  EXPECT_EQ(pixel(110, 172), white);
  EXPECT_EQ(pixel(130, 80), red) << "the top";
  chart("PieChart.set3D", {20, 45, true});
  const std::uint32_t shadow = pixel(110, 156);
  EXPECT_NE(shadow, wall) << "a shadow in place of the wall";
  EXPECT_NE(shadow, white);
  // One sector 40 deep, the others flat: their tops lie 40 pixels apart.
  chart("PieChart.set3D2", {List{40, 0, 0, 0}, 45, false});
  EXPECT_EQ(pixel(130, 75), red);
  EXPECT_EQ(pixel(70, 150), blue);
}

TEST_F(Pie, ShadingsBrightenOrDarkenTowardsTheCentre) {
  setData({1});
  chart("BaseChart.setColors2", {8, List{0x806040}});
  struct Case {
    int shading;
    int nearMinusFar;  // the sign of the red channel near the centre less that near the rim
  };
  for (const Case c : {Case{1, 0}, Case{7, 1}, Case{4, -1}, Case{0, 0}}) {
    chart("PieChart.setSectorStyle", {c.shading, transparent, omitted});
    const Pixels picture = pixels();
    const int difference = picture.red(100, 95) - picture.red(100, 28);
    EXPECT_EQ((difference > 4) - (difference < -4), c.nearMinusFar) << "shading " << c.shading;
  }
  EXPECT_EQ(pixel(100, 95), 0x806040u) << "the default is flat on a flat pie";
  EXPECT_NE(errorOf([&] { chart("PieChart.setSectorStyle", {9, omitted, omitted}); }), "");
}

TEST_F(Pie, LabelBoxesOfTheMainColourTakeTheirSectors) {
  setData({1, 1, 1, 1}, {"A", "B", "C", "D"});
  chart("PieChart.setLabelFormat", {"{label}"});
  chart("PieChart.setLabelPos", {-40, omitted});  // inside each sector, at 40 from the centre
  const Handle style = chart.part("PieChart.setLabelStyle", {"", 10, 0x000000});
  style("Box.setBackground", {static_cast<int>(0xFFFF0007), omitted, 0});
  style("TextBox.setMargin", {4});
  // The label box of sector 0, from 0 to 90 degrees, is centred at 40 from (100, 100) at 45 degrees: (128, 72).
  const Rect label = rectOf(chart.part("PieChart.sector", {0}).text("Sector.getLabelCoor", {omitted, omitted}));
  EXPECT_NEAR(label.center().x, 128, 1.5);
  EXPECT_NEAR(label.center().y, 72, 1.5);
  EXPECT_EQ(pixel(static_cast<int>(label.left) + 1, static_cast<int>(label.top) + 1), red);
  const Rect third = rectOf(chart.part("PieChart.sector", {2}).text("Sector.getLabelCoor", {omitted, omitted}));
  EXPECT_EQ(pixel(static_cast<int>(third.left) + 1, static_cast<int>(third.top) + 1), blue);
}

// The area of a sector is the outline of what is seen of it: in 3-D its top with the sides below it, and no
// background; where sectors are drawn over one another, the map finds the one on top.
TEST_F(Pie, EachAreaOfA3DPieIsWhatIsSeenOfItsSector) {
  const std::uint32_t hues[] = {red, green, blue, yellow};
  // The sector a colour is a shade of: the same channels lit, the others dark.
  const auto sectorOf = [&](std::uint32_t color) {
    if (color == white) return -1;
    const int channels[] = {int(color >> 16 & 0xFF), int(color >> 8 & 0xFF), int(color & 0xFF)};
    const int most = *std::max_element(channels, channels + 3);
    for (int i = 0; i < 4; ++i) {
      bool matches = most > 60;
      for (int c = 0; c < 3; ++c) {
        const bool lit = (hues[i] >> (16 - 8 * c) & 0xFF) != 0;
        matches &= lit ? channels[c] > most * 0.85 : channels[c] < most * 0.15;
      }
      if (matches) return i;
    }
    return -2;
  };
  const auto sectorOfArea = [](const MapArea& area) { return std::stoi(area.href.substr(area.href.find("n=") + 2)); };
  struct Case {
    const char* name;
    List data;
    double inner, explode, angle;
    int explodedSector;
  };
  const Case cases[] = {
      {"quarters", {1, 1, 1, 1}, 0, 0, 45, -1},           {"a donut", {1, 1, 1, 1}, 30, 0, 45, -1},
      {"one sector out", {1, 1, 1, 1}, 0, 15, 45, 1},     {"all out, steep", {3, 1, 2, 2}, 0, 10, 30, -2},
      {"a donut, all out", {2, 1, 1, 3}, 25, 10, 60, -2}, {"one sector over half", {5, 1, 1, 1}, 0, 12, 45, 0},
  };
  for (const Case& c : cases) {
    if (c.inner > 0) {
      chart("PieChart.setDonutSize", {100, 90, 70, c.inner});
    } else {
      chart("PieChart.setPieSize", {100, 90, 70});
    }
    setData(c.data);
    chart("PieChart.setExplode", {-1, 0});
    if (c.explodedSector != -1)
      chart("PieChart.setExplode", {c.explodedSector == -2 ? -1 : c.explodedSector, c.explode});
    chart("PieChart.set3D", {20, c.angle, false});
    SCOPED_TRACE(c.name);
    const int probed = probeMap(pixels(), mapAreas(map("n={sector}")), sectorOf, sectorOfArea);
    EXPECT_GT(probed, 8000) << c.name;
  }
}
