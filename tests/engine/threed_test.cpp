// The 3-D charts, through their requests: where points of the data are drawn, what hides what, and what a surface
// shows at a pixel.
#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000);
constexpr int white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF;

class ThreeD : public EngineTest {
 protected:
  // A box 100 by 80 by 60 pixels about (150, 100), each axis from 0 to 10, seen as given.
  static Handle chart(const std::string& kind, double elevation, double rotation, double twist = 0,
                      double perspective = 0) {
    const Handle made = create(kind, {300, 200, white, transparent, 0});
    made("ThreeDChart.setPlotRegion", {150, 100, 100, 80, 60});
    made("ThreeDChart.setViewAngle", {elevation, rotation, twist});
    made("ThreeDChart.setPerspective", {perspective});
    for (const char* axis : {"ThreeDChart.xAxis", "ThreeDChart.yAxis", "ThreeDChart.zAxis"})
      made.part(axis)("Axis.setLinearScale", {0, 10, 5, 0});
    return made;
  }
  static Point at(const Handle& chart, double x, double y, double z) {
    return {chart.number("ThreeDChart.getXCoor", {x, y, z}), chart.number("ThreeDChart.getYCoor", {x, y, z})};
  }
  static Pixels pixels(const Handle& chart) { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
};

TEST_F(ThreeD, PointsAreTurnedTiltedTwistedAndPutInPerspective) {
  struct Case {
    double elevation, rotation, twist, x, y, z;
    Point expected;
  };
  // Worked by hand: half the box is 50 along x, 40 along y and 30 along z.
  for (const Case& c : {
           Case{0, 0, 0, 10, 5, 5, {200, 100}},   // x runs to the right
           Case{0, 0, 0, 5, 5, 10, {150, 70}},    // z up
           Case{0, 90, 0, 5, 10, 5, {190, 100}},  // turned a quarter: y runs to the right
           Case{0, 90, 0, 10, 5, 5, {150, 100}},  // and x towards the viewer
           Case{90, 0, 0, 5, 10, 5, {150, 60}},   // from above, y runs up
           Case{0, 0, 90, 10, 5, 5, {150, 50}},   // twisted a quarter, x runs up
       }) {
    EXPECT_EQ(at(chart("SurfaceChart", c.elevation, c.rotation, c.twist), c.x, c.y, c.z), c.expected)
        << c.elevation << " " << c.rotation << " " << c.twist;
  }
  // The nearest side is drawn twice as large as the farthest at a perspective of 100.
  const Handle seen = chart("ThreeDScatterChart", 0, 0, 0, 100);
  EXPECT_NEAR(at(seen, 10, 0, 5).x - 150, 2 * (at(seen, 10, 10, 5).x - 150), 1.01);
  const Handle surface = chart("SurfaceChart", 20, 30);
  EXPECT_EQ(surface.number("ThreeDChart.getPlotRegionDepth"), 80);
  EXPECT_EQ(surface.number("ThreeDChart.getRotationAngle"), 30);
}

TEST_F(ThreeD, WallsAndTheirGridsStayBehindTheDataFromEveryAngle) {
  for (const double elevation : {-40.0, 15.0, 60.0}) {
    for (double rotation = 0; rotation < 360; rotation += 45) {
      const Handle made = chart("ThreeDScatterChart", elevation, rotation);
      made("ThreeDChart.setWallColor", {blue, blue, blue, blue});
      made("ThreeDChart.setWallThickness", {8});
      made("ThreeDChart.setWallGrid", {0x00FF00});
      for (const double z : {1.0, 9.0}) {
        made("ThreeDScatterChart.addScatterGroup",
             {List{1, 9}, List{1, 9}, List{z, z}, "", 1, 12, red, red});  // squares near two corners
      }
      const Pixels picture = pixels(made);
      for (const auto& [x, y, z] : {std::tuple{1, 1, 1}, {9, 9, 1}, {1, 1, 9}, {9, 9, 9}}) {
        const Point p = at(made, x, y, z);
        EXPECT_EQ(picture.at(static_cast<int>(p.x), static_cast<int>(p.y)), static_cast<std::uint32_t>(red))
            << elevation << " " << rotation << " at " << x << y << z;
      }
    }
  }
}

TEST_F(ThreeD, FloorLabelsKeepOffTheSidesOfAThickFloor) {
  for (const auto& [elevation, rotation] : {std::pair{10.0, 120.0}, {10.0, 30.0}, {20.0, 0.0}, {35.0, 225.0}}) {
    const auto picture = [&](Value labelColor) {
      const Handle made = chart("SurfaceChart", elevation, rotation);
      made("ThreeDChart.setWallThickness", {8});
      made("ThreeDChart.setWallColor", {blue, blue, blue, blue});
      for (const char* axis : {"ThreeDChart.xAxis", "ThreeDChart.yAxis"})
        made.part(axis)("Axis.setLabelStyle", {"", 10, labelColor, 0});
      return pixels(made);
    };
    // The walls' sides are their blue darkened; where they show without labels, the labels must not come.
    const Pixels bare = picture(transparent), labelled = picture(red);
    int onSides = 0, drawn = 0;
    for (int y = 0; y < bare.height; ++y) {
      for (int x = 0; x < bare.width; ++x) {
        const bool isSide = bare.at(x, y) >= 0x80 && bare.at(x, y) < 0xF0;
        const bool isLabel = labelled.red(x, y) > 160 && (labelled.at(x, y) & 0xFFFF) < 0x6060;
        onSides += isSide && isLabel, drawn += isLabel;
      }
    }
    EXPECT_EQ(onSides, 0) << elevation << " " << rotation;
    EXPECT_GT(drawn, 40) << elevation << " " << rotation;
  }
}

TEST_F(ThreeD, NearerSymbolsLieOverFartherOnes) {
  for (const auto& [rotation, front] : {std::pair{0.0, red}, {180.0, blue}}) {
    const Handle made = chart("ThreeDScatterChart", 0, rotation);
    made("ThreeDScatterChart.addScatterGroup", {List{5}, List{0}, List{5}, "near", 1, 15, red, red});
    made("ThreeDScatterChart.addScatterGroup", {List{5}, List{10}, List{5}, "far", 1, 15, blue, blue});
    EXPECT_EQ(pixels(made).at(150, 100), static_cast<std::uint32_t>(front)) << rotation;
  }
}

TEST_F(ThreeD, ASurfaceHidesWhatLiesBehindItAndShowsItsValues) {
  // A block three deep along the near side, ten high, and the floor of it behind.
  const auto step = [](double rotation) {
    const Handle made = chart("SurfaceChart", 30, rotation);
    made("SurfaceChart.setData", {List{0, 10}, List{0, 3, 3.01, 10}, List{10, 10, 10, 10, 0, 0, 0, 0}});
    return made;
  };
  const Handle near = step(0);
  const Point behind = at(near, 5, 5, 0);
  const Series hidden = numbersOf(near("SurfaceChart.getValuesAtPixel", {behind.x, behind.y}));
  ASSERT_EQ(hidden.size(), 4u);
  EXPECT_LT(hidden[1], 3.02) << "the block stands in front";
  const Handle far = step(180);
  const Point open = at(far, 5, 5, 0);
  const Series seen = numbersOf(far("SurfaceChart.getValuesAtPixel", {open.x, open.y}));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NEAR(seen[0], 5, 0.3);
  EXPECT_NEAR(seen[1], 5, 0.3);
  EXPECT_NEAR(seen[2], 0, 1e-9);
  EXPECT_TRUE(numbersOf(far("SurfaceChart.getValuesAtPixel", {5, 5})).empty()) << "no surface there";
}

TEST_F(ThreeD, GapsLeaveHolesAndCellsMeetWithoutSeams) {
  // Seen from above, the cells' edges lie along the samples' edges, or, turned, across them.
  for (const double rotation : {0.0, 33.0}) {
    const Handle made = chart("SurfaceChart", 90, rotation);
    made("ThreeDChart.setWallVisibility", {false, false, false});
    const Value gap = 1.7e308;
    // Five by five, flat at 5 but for a gap at the first corner; lit evenly, so that every cell has one colour.
    List z(25, 5);
    z[0] = gap;
    made("SurfaceChart.setData", {List{0, 2.5, 5, 7.5, 10}, List{0, 2.5, 5, 7.5, 10}, z});
    made("SurfaceChart.setLighting", {1, 0, 0, 1});
    EXPECT_TRUE(numbersOf(made("SurfaceChart.getValuesAtPixel", {at(made, 1, 1, 5).x, at(made, 1, 1, 5).y})).empty());
    const Pixels picture = pixels(made);
    // Across the cells, two pixels within the surface's edge.
    const Point from = at(made, 0.2, 6, 5), to = at(made, 9.8, 6, 5);
    const std::uint32_t first = picture.at(static_cast<int>(from.x), static_cast<int>(from.y));
    EXPECT_NE(first, static_cast<std::uint32_t>(white));
    for (double t = 0; t <= 1; t += 0.005) {
      const Point p = from + (to - from) * t;
      EXPECT_EQ(picture.at(static_cast<int>(p.x), static_cast<int>(p.y)), first) << rotation << " at " << t;
    }
    EXPECT_EQ(picture.at(static_cast<int>(at(made, 1, 1, 5).x), static_cast<int>(at(made, 1, 1, 5).y)),
              static_cast<std::uint32_t>(white))
        << "the hole shows the background";
  }
}

TEST_F(ThreeD, TheColourAxisColoursSurfacesAndAutomaticSymbols) {
  const Handle surface = chart("SurfaceChart", 90, 0);
  surface("SurfaceChart.setData", {List{0, 10}, List{0, 10}, List{5, 5, 5, 5}});
  surface("SurfaceChart.setLighting", {1, 0, 0, 1});
  const Handle axis = surface.part("ThreeDChart.setColorAxis", {290, 10, 9, 100, 6});
  axis("ColorAxis.setColorScale", {List{0, red, 5, red, 5, blue, 10, blue}, -1, -1});
  EXPECT_EQ(pixels(surface).at(150, 100), static_cast<std::uint32_t>(blue)) << "z = 5 is blue from the step on";
  EXPECT_EQ(surface.part("ThreeDChart.colorAxis").value.text(), axis.value.text()) << "the same axis";

  const Handle scatter = chart("ThreeDScatterChart", 0, 0);
  scatter("ThreeDScatterChart.addScatterGroup", {List{2, 8}, List{5, 5}, List{1, 9}, "", 1, 12, -1, -1});
  scatter.part("ThreeDChart.setColorAxis", {290, 10, 9, 100, 6})("ColorAxis.setColorScale",
                                                                 {List{0, red, 5, red, 5, blue, 10, blue}, -1, -1});
  const Pixels picture = pixels(scatter);
  for (const auto& [x, z, color] : {std::tuple{2, 1, red}, {8, 9, blue}}) {
    const Point p = at(scatter, x, 5, z);
    EXPECT_EQ(picture.at(static_cast<int>(p.x), static_cast<int>(p.y)), static_cast<std::uint32_t>(color)) << z;
  }
}

TEST_F(ThreeD, ZonesTexturesAndLinesLieOnTheSurface) {
  const auto flat = [] {
    const Handle made = chart("SurfaceChart", 90, 0);
    made("ThreeDChart.setWallVisibility", {false, false, false});
    made("SurfaceChart.setData", {List{0, 10}, List{0, 10}, List{5, 5, 5, 5}});
    made("SurfaceChart.setInterpolation", {21, 21, 0});
    made("SurfaceChart.setLighting", {1, 0, 0, 1});
    return made;
  };
  const Handle zoned = flat();
  zoned("SurfaceChart.addSurfaceZone", {4, 4, 6, 6, red, transparent, 1});
  const Pixels withZone = pixels(zoned);
  EXPECT_EQ(withZone.at(150, 100), static_cast<std::uint32_t>(red)) << "in the zone";
  EXPECT_NE(withZone.at(115, 100), static_cast<std::uint32_t>(red)) << "beside it";

  const Handle textured = flat();
  textured("SurfaceChart.setSurfaceTexture", {0x00FF00});
  EXPECT_EQ(pixels(textured).at(120, 80), 0x00FF00u);

  // Seen from below, the back in its own colour, or in the front's at a brightness.
  const Handle back = flat();
  back("ThreeDChart.setViewAngle", {-90, 0, 0});
  back("SurfaceChart.setBackSideColor", {0x00FF00});
  EXPECT_EQ(pixels(back).at(150, 100), 0x00FF00u);
  back("SurfaceChart.setSurfaceTexture", {0xFFFFFF});
  back("SurfaceChart.setBackSideBrightness", {0.5});
  EXPECT_EQ(pixels(back).at(150, 100), 0x808080u);

  // Seen from above the front is up: a line on the back only does not show, one on the front does.
  for (const auto& [side, shows] : {std::pair{-1, false}, {1, true}, {0, true}}) {
    const Handle lined = flat();
    lined("SurfaceChart.addSurfaceLine", {List{0, 10}, List{5, 5}, blue, 3, side});
    EXPECT_EQ(pixels(lined).at(150, 100) == static_cast<std::uint32_t>(blue), shows) << side;
  }
}

TEST_F(ThreeD, FlatOneRowAndEmptySurfacesStillMakePictures) {
  for (const List& data : {List{List{0, 1}, List{0, 1}, List{3, 3, 3, 3}}, List{List{0, 1, 2}, List{4}, List{1, 2, 3}},
                           List{List{}, List{}, List{}}, List{List{0, 1, 2, 3}, List{0, 2, 1, 3}, List{1, 2, 3, 4}}}) {
    const Handle made = create("SurfaceChart", {300, 200, white, transparent, 0});
    made("SurfaceChart.setData", data);
    EXPECT_EQ(pixels(made).width, 300);
    const Bytes svg = made("BaseChart.makeChart2", {5}).bytes();
    EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);
    const Handle z = made.part("ThreeDChart.zAxis");
    EXPECT_LT(z.number("Axis.getMinValue"), z.number("Axis.getMaxValue"));
  }
}

TEST_F(ThreeD, WhatLiesBeyondTheScalesIsLeftOutOrCutOff) {
  const Handle scatter = chart("ThreeDScatterChart", 20, 30);
  scatter("ThreeDScatterChart.addScatterGroup", {List{5, 20}, List{5, 5}, List{5, 5}, "", 7, 9, red, -1});
  const std::string map = scatter.text("BaseChart.getHTMLImageMap", {"go"});
  EXPECT_EQ(std::count(map.begin(), map.end(), '<'), 1) << "one point within the box: " << map;

  // The far part rises beyond the top of the z axis, and is flattened there: seen from above, it shows.
  const Handle surface = chart("SurfaceChart", 30, 0);
  surface("SurfaceChart.setData", {List{0, 10}, List{0, 10}, List{5, 5, 30, 30}});
  surface("SurfaceChart.setInterpolation", {21, 21, 0});
  const Point top = at(surface, 5, 9, 10);
  const Series values = numbersOf(surface("SurfaceChart.getValuesAtPixel", {top.x, top.y}));
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[1], 9, 0.3);
  EXPECT_NEAR(values[2], 5 + 25 * values[1] / 10, 1e-6) << "the value of the data, beyond the scale";
}

TEST_F(ThreeD, AFrameDrawsTheEdgesOfTheCellsOnly) {
  for (const auto& [mode, diagonal] : {std::pair{3, true}, {4, false}}) {
    const Handle made = chart("SurfaceChart", 90, 0);
    made("ThreeDChart.setWallVisibility", {false, false, false});
    made("SurfaceChart.setData", {List{0, 5, 10}, List{0, 5, 10}, List{5, 5, 5, 5, 5, 5, 5, 5, 5}});
    made("SurfaceChart.setShadingMode", {mode, 2});
    const Pixels picture = pixels(made);
    const auto inked = [&](double x, double y) {
      const Point p = at(made, x, y, 5);
      return picture.at(static_cast<int>(p.x), static_cast<int>(p.y)) != static_cast<std::uint32_t>(white);
    };
    EXPECT_TRUE(inked(5, 2.5)) << "an edge between two cells";
    EXPECT_FALSE(inked(3.5, 1.5)) << "inside a cell";
    EXPECT_EQ(inked(2.5, 2.5), diagonal) << "the diagonal of a cell, for triangles only";
  }
}

TEST_F(ThreeD, AGroupShowsInTheLegendByItsIcon) {
  const Handle made = chart("ThreeDScatterChart", 20, 30);
  made("BaseChart.addLegend", {5, 5, true, "", 10});
  const Handle group =
      made.part("ThreeDScatterChart.addScatterGroup", {List{1}, List{1}, List{1}, "one", 7, 9, red, -1});
  group("ThreeDScatterGroup.setLegendIcon", {20, 10, blue});
  const Pixels picture = pixels(made);
  int blues = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) blues += picture.at(x, y) == static_cast<std::uint32_t>(blue);
  }
  EXPECT_GE(blues, 18 * 8) << "a box of 20 by 10";
}

TEST_F(ThreeD, BadArgumentsAreRefused) {
  const Handle made = create("SurfaceChart", {300, 200, white, transparent, 0});
  struct Case {
    std::string request;
    List values;
    std::string error;
  };
  for (const Case& c : {
           Case{"SurfaceChart.setData", {List{0, 1}, List{0, 1}, List{1, 2, 3}}, "neither one value"},
           Case{"SurfaceChart.setData2", {List{0, 1}, List{0, 1}, List{1, 2, 3, 4}, List{1}}, "not as long"},
           Case{"SurfaceChart.setData", {List{0, 1.7e308}, List{0, 1}, List{1, 2, 3, 4}}, "have a gap"},
           Case{"SurfaceChart.setInterpolation", {1, -1, 1}, "below 2"},
           Case{"SurfaceChart.setShadingMode", {5, 1}, "is not one of 0 to 4"},
           Case{"SurfaceChart.addSurfaceLine", {List{0}, List{0}, red, 1, 2}, "Side"},
           Case{"ThreeDChart.setPerspective", {-1}, "perspective"},
           Case{"ThreeDChart.setZAxisPos", {5}, "neither at the left"},
           Case{"ThreeDChart.setPlotRegion", {1, 1, 0, 1, 1}, "not positive"},
       }) {
    EXPECT_NE(errorOf([&] { made(c.request, c.values); }).find(c.error), std::string::npos) << c.request;
  }
}

TEST_F(ThreeD, EachPointIsAHotSpotWhereItIsDrawn) {
  const Handle made = chart("ThreeDScatterChart", 20, 30);
  made("ThreeDScatterChart.addScatterGroup", {List{1, 2}, List{3, 4}, List{5, 6}, "first", 7, 9, red, -1});
  const std::string map = made.text("BaseChart.getHTMLImageMap", {"go"});
  const Point p = at(made, 2, 4, 6);
  EXPECT_NE(map.find("coords=\"" + std::to_string(static_cast<int>(std::round(p.x))) + "," +
                     std::to_string(static_cast<int>(std::round(p.y))) + ",5\""),
            std::string::npos)
      << map;
  EXPECT_NE(map.find("x=2&amp;y=4&amp;z=6&amp;dataSet=0&amp;dataItem=1"), std::string::npos) << map;
}

}  // namespace

namespace {

// The hot spots of an image map: each area's link and its coordinates.
std::vector<std::pair<std::string, std::vector<int>>> areasOf(const std::string& map) {
  std::vector<std::pair<std::string, std::vector<int>>> areas;
  for (std::size_t at = map.find("coords=\""); at != std::string::npos; at = map.find("coords=\"", at + 1)) {
    const std::size_t start = at + 8, end = map.find('"', start);
    std::vector<int> coords;
    std::string number;
    for (const char c : map.substr(start, end - start) + ",") {
      if (c == ',')
        coords.push_back(std::stoi(number)), number.clear();
      else
        number += c;
    }
    const std::size_t link = map.find("href=\"", end) + 6;
    areas.emplace_back(map.substr(link, map.find('"', link) - link), coords);
  }
  return areas;
}

}  // namespace

TEST_F(ThreeD, SeenFromTheFrontLabelsAndTitlesStayOutsideTheBox) {
  for (const std::string kind : {"SurfaceChart", "ThreeDScatterChart"}) {
    for (const double elevation : {0.0, 3.0, 5.0}) {
      for (const double rotation : {0.0, 30.0}) {
        const Handle made = chart(kind, elevation, rotation);
        if (kind == "SurfaceChart")
          made("SurfaceChart.setData", {List{0, 10}, List{0, 10}, List{0, 5, 5, 10}});
        else
          made.part("ThreeDScatterChart.addScatterGroup", {List{0, 10}, List{0, 10}, List{0, 10}, "", 7, 5, -1, -1});
        // The box's outline on the screen, from its eight corners.
        std::vector<Point> corners;
        for (int i = 0; i < 8; ++i) corners.push_back(at(made, i & 1 ? 10 : 0, i & 2 ? 10 : 0, i & 4 ? 10 : 0));
        const auto inside = [&](Point p) {
          // Within the convex outline: on the inner side of every edge between outermost corners.
          bool positive = false, negative = false;
          for (const Point& a : corners) {
            for (const Point& b : corners) {
              const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
              const bool isHull = std::all_of(corners.begin(), corners.end(), [&](const Point& c) {
                return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= -1e-9;
              });
              if (isHull && !(a.x == b.x && a.y == b.y)) (cross > 0.5 ? positive : negative) = true;
            }
          }
          return positive && !negative;
        };
        for (const char* axis : {"ThreeDChart.xAxis", "ThreeDChart.zAxis"}) {
          const auto areas = areasOf(made.part(axis).text("Axis.getHTMLImageMap", {"go"}));
          EXPECT_GE(areas.size(), 2u) << kind << " " << elevation << " " << rotation << " " << axis;
          for (const auto& [link, c] : areas) {
            for (const Point p : {Point{double(c[0]), double(c[1])}, Point{double(c[2]), double(c[1])},
                                  Point{double(c[0]), double(c[3])}, Point{double(c[2]), double(c[3])},
                                  Point{(c[0] + c[2]) / 2.0, (c[1] + c[3]) / 2.0}})
              EXPECT_FALSE(inside(p)) << kind << " at " << elevation << ", " << rotation << ": " << link;
          }
        }
        // The titles too: the corners of the text as the picture writes it, level along x and upwards along z.
        made.part("ThreeDChart.xAxis")("Axis.setTitle", {"Across", "", 8, 0});
        made.part("ThreeDChart.zAxis")("Axis.setTitle", {"Upward", "", 8, 0});
        const Bytes svg = made("BaseChart.makeChart2", {5}).bytes();
        const std::string text(svg.begin(), svg.end());
        for (const std::string title : {"Across", "Upward"}) {
          const std::size_t end = text.find(">" + title + "</text>"), start = text.rfind("<text", end);
          ASSERT_NE(end, std::string::npos) << title;
          const std::string element = text.substr(start, end - start);
          const bool isLevel = element.find("rotate(") == std::string::npos;
          const std::size_t x = isLevel ? element.find(" x=\"") + 4 : element.find("translate(") + 10;
          const std::size_t y = isLevel ? element.find(" y=\"") + 4 : element.find(' ', x) + 1;
          const Point begin{std::stod(element.substr(x)), std::stod(element.substr(y))};
          const double length = std::stod(element.substr(element.find("textLength=\"") + 12));
          const Point way = isLevel ? Point{1, 0} : Point{0, -1}, up = isLevel ? Point{0, -1} : Point{-1, 0};
          for (const Point p : {begin, begin + way * length, begin + up * 5, begin + way * length + up * 5})
            EXPECT_FALSE(inside(p)) << kind << " at " << elevation << ", " << rotation << ": " << title;
        }
      }
    }
  }
}

TEST_F(ThreeD, SeenSquareOnTheDepthAxisKeepsItsLabelsAtTheOtherSideFromTheUprightOne) {
  // From 30 degrees up and no rotation the box is 100 wide, from x 100 to 200; the floor's near edge lies at
  // y 100 + 40 sin 30 + 30 cos 30 = 146, its far edge 40 higher. The depth axis rises up the right edge, labelled
  // 0, 5 and 10 at y 146, 126 and 106; the upright axis up the near left edge, from 146 to 94, labelled at 146, 120
  // and 94, its labels level with their ticks.
  const Handle made = chart("SurfaceChart", 30, 0);
  made("SurfaceChart.setData", {List{0, 10}, List{0, 10}, List{5, 5, 5, 5}});
  const auto depth = areasOf(made.part("ThreeDChart.yAxis").text("Axis.getHTMLImageMap", {"go"}));
  ASSERT_EQ(depth.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& c = depth[i].second;
    EXPECT_EQ(depth[i].first, "go?label=" + std::to_string(5 * i));
    EXPECT_GE(c[0], 203) << i;
    EXPECT_NEAR((c[1] + c[3]) / 2.0, 146 - 20.0 * i, 2) << i;
  }
  const auto upright = areasOf(made.part("ThreeDChart.zAxis").text("Axis.getHTMLImageMap", {"go"}));
  ASSERT_EQ(upright.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& c = upright[i].second;
    EXPECT_LE(c[2], 97) << i;
    EXPECT_NEAR((c[1] + c[3]) / 2.0, 146 - 26.0 * i, 2) << i;
  }
  // Turned a little the other way, the depth axis runs up the left edge to the far corner, where the upright axis
  // rises from: its labels stand below those of the upright axis.
  made("ThreeDChart.setViewAngle", {30, -3, 0});
  const auto back = areasOf(made.part("ThreeDChart.yAxis").text("Axis.getHTMLImageMap", {"go"}));
  const auto up = areasOf(made.part("ThreeDChart.zAxis").text("Axis.getHTMLImageMap", {"go"}));
  ASSERT_GE(back.size(), 2u);
  ASSERT_EQ(up.size(), 3u);
  for (const auto& [link, c] : back) {
    EXPECT_LE(c[2], 103) << link;
    EXPECT_GE(c[1], up.front().second[3]) << link;
  }
}

TEST_F(ThreeD, AnAxisMapsItsLabelsAndItsLineWhereTheyAreDrawn) {
  // From the front, the box is the rectangle from (100, 70) to (200, 130), the x axis along its bottom edge and the
  // z axis up its left one.
  const Handle made = chart("ThreeDScatterChart", 0, 0);
  made.part("ThreeDScatterChart.addScatterGroup", {List{0, 10}, List{0, 10}, List{0, 10}, "", 7, 5, -1, -1});
  const Handle x = made.part("ThreeDChart.xAxis"), z = made.part("ThreeDChart.zAxis");
  const auto labels = areasOf(x.text("Axis.getHTMLImageMap", {"go"}));
  ASSERT_EQ(labels.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& c = labels[i].second;
    EXPECT_EQ(labels[i].first, "go?label=" + std::to_string(5 * i));
    // Centred under its tick, below a tick 5 long and a gap of 3.
    EXPECT_NEAR((c[0] + c[2]) / 2.0, 100 + 50 * i, 1) << i;
    EXPECT_NEAR(c[1], 139, 1) << i;
  }
  const auto segments = areasOf(z.text("Axis.getAxisImageMap", {2, 10, "go"}));
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].second, (std::vector<int>{90, 100, 100, 130}));
  EXPECT_EQ(segments[1].second, (std::vector<int>{90, 70, 100, 100}));
  EXPECT_EQ(segments[0].first, "go?value=2.5");

  // Seen from an angle, the line slants and its segments are polygons along it, outward from the box.
  made("ThreeDChart.setViewAngle", {30, 45, 0});
  const auto slanting = areasOf(x.text("Axis.getAxisImageMap", {2, 10, "go"}));
  ASSERT_EQ(slanting.size(), 2u);
  ASSERT_EQ(slanting[0].second.size(), 8u);
  // Each label's hot spot holds where the picture writes its text.
  z("Axis.setLabelFormat", {"z{value}"});
  const Bytes svg = made("BaseChart.makeChart2", {5}).bytes();
  const std::string text(svg.begin(), svg.end());
  const auto turned = areasOf(z.text("Axis.getHTMLImageMap", {"go"}));
  ASSERT_EQ(turned.size(), 3u);
  for (const auto& [link, c] : turned) {
    const std::string label = link.substr(link.find('=') + 1);
    const std::size_t end = text.find(">" + label + "</text>");
    ASSERT_NE(end, std::string::npos) << label;
    const std::size_t xAt = text.rfind(" x=\"", end), yAt = text.rfind(" y=\"", end);
    const double left = std::stod(text.substr(xAt + 4)), baseline = std::stod(text.substr(yAt + 4));
    EXPECT_TRUE(left >= c[0] - 1 && left < c[2] && baseline > c[1] && baseline <= c[3] + 1) << label;
  }
  const Point start = at(made, 0, 0, 0), middle = at(made, 5, 0, 0);
  EXPECT_NEAR(slanting[0].second[0], start.x, 1);
  EXPECT_NEAR(slanting[0].second[1], start.y, 1);
  EXPECT_NEAR(slanting[0].second[2], middle.x, 1);
  EXPECT_NEAR(slanting[0].second[3], middle.y, 1);
}

TEST_F(ThreeD, DatesMakeAScaleOfDates) {
  const double january = ask("chartTime", {2025, 1, 1, 0, 0, 0}).number();
  std::vector<Value> months;
  for (int month = 1; month <= 6; ++month)
    months.push_back(Value(Value::Kind::Time, ask("chartTime", {2025, month, 1, 0, 0, 0}).number()));
  for (const std::string kind : {"SurfaceChart", "ThreeDScatterChart"}) {
    const Handle made = create(kind, {400, 300, white, transparent, 0});
    const List values{1, 2, 3, 4, 5, 6};
    if (kind == "SurfaceChart")
      made("SurfaceChart.setData", {Value(months), List{0, 1}, List{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}});
    else
      made.part("ThreeDScatterChart.addScatterGroup", {Value(months), values, values, "", 7, 5, -1, -1});
    const Handle x = made.part("ThreeDChart.xAxis");
    const Series ticks = numbersOf(x("Axis.getTicks"));
    ASSERT_GE(ticks.size(), 3u) << kind;
    for (const double tick : ticks) {
      // Midnight on the first day of a month of 2025.
      const Value day = ask("getChartYMD", {tick});
      EXPECT_EQ(static_cast<long long>(day.number()) % 100, 1) << kind << " " << tick;
      EXPECT_EQ(std::fmod(tick - january, 86400), 0) << kind;
    }
    const std::string map = x.text("Axis.getHTMLImageMap", {"go"});
    EXPECT_NE(map.find("Mar"), std::string::npos) << map;
    EXPECT_EQ(map.find("6382"), std::string::npos) << map;
  }
}

// Seen from above, a surface covers x 100 to 200 and y 60 to 140: a grid of three by three values is four cells,
// eight triangles. Kept as shapes, it is those triangles in the SVG and the PDF, in colours of their own where
// the values rise, and a level one looks as it does in pixels. The pictures in pixels stay as they were, smoothly
// shaded.
TEST_F(ThreeD, ASurfaceKeptAsShapesIsItsTrianglesInVectorFormats) {
  const auto countOf = [](const Bytes& file, const std::string& what) {
    const std::string text(file.begin(), file.end());
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  };
  const Handle surface = chart("SurfaceChart", 90, 0);
  surface("SurfaceChart.setData", {List{0, 5, 10}, List{0, 5, 10}, List{0, 1, 2, 3, 4, 5, 6, 7, 8}});
  const Bytes svg = surface("BaseChart.makeChart2", {5}).bytes();
  EXPECT_EQ(countOf(svg, "<image"), 1u) << "one embedded picture";
  EXPECT_GE(countOf(surface("BaseChart.makeChart2", {7}).bytes(), "/Image"), 1u) << "and in the PDF";
  const std::size_t fills = countOf(svg, "Z\" fill=\"#");
  const std::vector<std::uint32_t> shaded = pixels(surface).colors;
  surface("BaseChart.enableVectorOutput");
  EXPECT_TRUE(pixels(surface).colors == shaded) << "the same picture in pixels";
  const Bytes shapes = surface("BaseChart.makeChart2", {5}).bytes();
  EXPECT_EQ(countOf(shapes, "<image"), 0u);
  EXPECT_GE(countOf(shapes, "Z\" fill=\"#"), fills + 8) << "a filled outline for each triangle at least";
  EXPECT_EQ(countOf(surface("BaseChart.makeChart2", {7}).bytes(), "/Image"), 0u) << "nor a picture in the PDF";

  const Handle level = chart("SurfaceChart", 90, 0);
  level("SurfaceChart.setData", {List{0, 5, 10}, List{0, 5, 10}, List{5, 5, 5, 5, 5, 5, 5, 5, 5}});
  const std::uint32_t asPicture = pixels(level).at(150, 100);
  level("BaseChart.enableVectorOutput");
  const std::uint32_t asShapes = pixels(level).at(150, 100);
  for (const int shift : {0, 8, 16})
    EXPECT_NEAR(asShapes >> shift & 0xFF, asPicture >> shift & 0xFF, 2) << std::hex << asShapes << " " << asPicture;
}
