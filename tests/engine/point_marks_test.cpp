// What XY, polar and 3-D scatter charts draw at a point: the same symbol, z value, offset and label give the same
// hot spot, the same size and the same place of the label on each kind that has them.
#include <functional>

#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000), gapValue = 1.7e308;
constexpr int red = 0xFF0000, blue = 0x0000FF, square = 1;
constexpr std::uint32_t white = 0xFFFFFF;

// A chart with one point at a pixel reckoned by hand, and how to reach what sets its marks.
struct Marked {
  const char* kind;
  Handle chart, layer;  // the layer, or the 3-D scatter group
  Point at;
  std::function<void(Value, Value)> offset;
  std::function<Handle()> dataSet = [] { return Handle(); };

  std::string circle() const {
    const std::string map = chart.text("BaseChart.getHTMLImageMap", {"", "", omitted, 0, 0});
    const std::size_t start = map.find("coords=\"");
    return start == std::string::npos ? map : map.substr(start + 8, map.find('"', start + 8) - start - 8);
  }
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
  // The blue within 40 pixels of the point.
  Rect blueNear() const {
    const Pixels picture = pixels();
    Rect found = Rect::none();
    for (int y = static_cast<int>(at.y) - 40; y <= static_cast<int>(at.y) + 40; ++y) {
      for (int x = static_cast<int>(at.x) - 40; x <= static_cast<int>(at.x) + 40; ++x) {
        if (picture.at(x, y) == static_cast<std::uint32_t>(blue))
          found.include(Point{static_cast<double>(x), static_cast<double>(y)});
      }
    }
    return found;
  }
};

class PointMarks : public EngineTest {
 protected:
  // x from 0 to 4 over 400 pixels from x = 51, y from -100 at row 220 to 100 at row 20: (1, -50) is at (151, 170).
  static Marked xy(int size) {
    const Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
    chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, transparent, transparent});
    chart.part("XYChart.xAxis")("Axis.setLinearScale", {0, 4, 1, 0});
    chart.part("XYChart.yAxis")("Axis.setLinearScale", {-100, 100, 50, 0});
    const Handle layer = chart.part("XYChart.addScatterLayer", {List{1}, List{-50}, "Point", square, size, red, red});
    const Handle set = layer.part("Layer.getDataSet", {0});
    if (size == 0) set("DataSet.setDataSymbol", {0, 5, red, red, 1});
    return {"xy",
            chart,
            layer,
            {151, 170},
            [set](Value x, Value y) {
              set("DataSet.setSymbolOffset", {x, y});
            },
            [set] { return set; }};
  }
  // Radii from 0 to 10 over 80 pixels about (100, 100), 8 pixels a unit: 5 at six o'clock is at (100, 140).
  static Marked polar(int size) {
    const Handle chart = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
    chart("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
    chart("PolarChart.setGridColor", {static_cast<int>(0x80000000), 0, static_cast<int>(0x80000000), 0});
    chart.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 10, 0, 0});
    chart.part("PolarChart.angularAxis")("AngularAxis.setLinearScale", {0, 360, 90, 0});
    const Handle layer = chart.part("PolarChart.addLineLayer", {List{5}, red, "Point"});
    layer("PolarLayer.setAngles", {List{180}});
    layer("PolarLayer.setLineWidth", {0});
    if (size > 0) layer("PolarLayer.setDataSymbol", {square, size, red, red, 1});
    return {"polar", chart, layer, {100, 140}, [layer](Value x, Value y) {
              layer("PolarLayer.setSymbolOffset", {x, y});
            }};
  }
  // Seen straight on, a box 100 pixels wide about (150, 100): (10, 5, 5) is at (200, 100).
  static Marked scatter3d(int size) {
    const Handle chart = create("ThreeDScatterChart", {300, 200, 0xFFFFFF, transparent, 0});
    chart("ThreeDChart.setPlotRegion", {150, 100, 100, 80, 60});
    chart("ThreeDChart.setViewAngle", {0, 0, 0});
    for (const char* axis : {"ThreeDChart.xAxis", "ThreeDChart.yAxis", "ThreeDChart.zAxis"})
      chart.part(axis)("Axis.setLinearScale", {0, 10, 5, 0});
    const Handle group =
        chart.part("ThreeDScatterChart.addScatterGroup", {List{10}, List{5}, List{5}, "Point", square, size, red, red});
    return {"3-D", chart, group, {200, 100}, [group](Value x, Value y) {
              group("ThreeDScatterGroup.setSymbolOffset", {x, y});
            }};
  }
  static std::string circleAt(Point at, int radius) {
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + "," +
           std::to_string(radius);
  }
};

}  // namespace

// A square of 19 with its edge of one is 20 across: a hot spot of radius 10, which moves with the symbol.
TEST_F(PointMarks, AHotSpotCoversTheSymbolWhereItIsDrawn) {
  for (const auto& make : {xy, polar, scatter3d}) {
    const Marked marked = make(19);
    SCOPED_TRACE(marked.kind);
    EXPECT_EQ(marked.circle(), circleAt(marked.at, 10));
    marked.offset(10, -4);
    EXPECT_EQ(marked.circle(), circleAt(marked.at + Point{10, -4}, 10)) << "moved with the symbol";
    const Pixels picture = marked.pixels();
    EXPECT_EQ(picture.at(static_cast<int>(marked.at.x) + 18, static_cast<int>(marked.at.y) - 4), 0xFF0000u);
    EXPECT_NE(picture.at(static_cast<int>(marked.at.x) - 2, static_cast<int>(marked.at.y) - 4), 0xFF0000u);
  }
}

// A bubble 30 across, 31 with its edge: a visitor 10 pixels from its middle, straight out or aslant, is over it, and
// one 20 pixels out is not. A width of the client's, 8, is all that counts.
TEST_F(PointMarks, ABubblesToolTipReachesAcrossIt) {
  for (const auto& make : {xy, polar, scatter3d}) {
    const Marked marked = make(5);
    SCOPED_TRACE(marked.kind);
    const std::string kind = marked.kind;
    if (kind == "xy") {
      marked.dataSet()("DataSet.setDataSymbol", {7, 5, red, red, 1});
      marked.layer("LineLayer.setSymbolScale", {List{30}, 0, omitted, 0});
    } else if (kind == "polar") {
      marked.layer("PolarLayer.setDataSymbol", {7, 5, red, red, 1});
      marked.layer("PolarLayer.setSymbolScale", {List{30}, 0});
    } else {
      marked.layer("ThreeDScatterGroup.setDataSymbol", {7, 30, red, red, 1});
    }
    const auto isOver = [&](Point by) {
      const std::string map = marked.chart.text("BaseChart.getHTMLImageMap", {"", "", "title='tip'", 0, 0});
      const Handle handler = create("ImageMapHandler", {map});
      const Point at = marked.at + by;
      return handler.number("ImageMapHandler.getHotSpot", {at.x, at.y}) > 0;
    };
    EXPECT_TRUE(isOver({10, 0}));
    EXPECT_TRUE(isOver({0, -10}));
    EXPECT_TRUE(isOver({-7, 7}));
    EXPECT_FALSE(isOver({20, 0}));
    if (kind == "3-D") continue;  // a group has no width of its own
    marked.layer(kind == "xy" ? "LineLayer.setImageMapWidth" : "PolarLayer.setImageMapWidth", {8});
    EXPECT_FALSE(isOver({10, 0})) << "the client's width";
    EXPECT_TRUE(isOver({3, 0}));
  }
}

// A triangle 19 across about the point, its tip 9.5 pixels above it: the row 4 above the point reaches at most 3.2
// pixels either side, short of the column 5 to the left, and the row 3 below at least 6.25, past it. The triangle shape
// and the polygon (0, 0), (10, 0), (5, 10), given with y up, point up on every kind; the inverted triangle points down.
TEST_F(PointMarks, ATrianglePointsTheSameWayOnEveryKind) {
  struct Case {
    const char* symbol;
    bool up;
  };
  for (const auto& make : {xy, polar, scatter3d}) {
    for (const Case& c : {Case{"triangle", true}, Case{"inverted", false}, Case{"polygon", true}}) {
      const Marked marked = make(5);
      SCOPED_TRACE(std::string(marked.kind) + " " + c.symbol);
      const std::string kind = marked.kind;
      const Handle target = kind == "xy" ? marked.dataSet() : marked.layer;
      const std::string owner = kind == "xy" ? "DataSet" : kind == "polar" ? "PolarLayer" : "ThreeDScatterGroup";
      if (std::string_view(c.symbol) == "polygon")
        target(owner + ".setDataSymbol4", {List{0, 0, 10, 0, 5, 10}, 19, blue, blue});
      else
        target(owner + ".setDataSymbol", {std::string_view(c.symbol) == "triangle" ? 3 : 6, 19, blue, blue, 1});
      const Pixels picture = marked.pixels();
      const int x = static_cast<int>(marked.at.x), y = static_cast<int>(marked.at.y);
      const int tip = c.up ? y - 4 : y + 4, foot = c.up ? y + 3 : y - 3;
      EXPECT_EQ(picture.at(x, tip), static_cast<std::uint32_t>(blue)) << "the tip";
      EXPECT_NE(picture.at(x - 5, tip), static_cast<std::uint32_t>(blue)) << "narrow at the tip";
      EXPECT_EQ(picture.at(x - 5, foot), static_cast<std::uint32_t>(blue)) << "wide at the foot";
    }
  }
}

// A picture of 40 by 20 given by its name with a size of 10 is fitted within it: 10 by 5 about the point, columns 5
// left of it to 4 right.
TEST_F(PointMarks, APictureGivenWithASizeIsFittedWithinIt) {
  const Handle surface = create("DrawArea");
  surface("DrawArea.setSize", {40, 20, 0xFF00FF});
  struct Case {
    Marked (*make)(int);
    const char* request;
  };
  for (const Case& c : {Case{xy, "DataSet.setDataSymbol"}, Case{polar, "PolarLayer.setDataSymbol"},
                        Case{scatter3d, "ThreeDScatterGroup.setDataSymbol"}}) {
    const Marked marked = c.make(5);
    SCOPED_TRACE(marked.kind);
    const Handle target = std::string_view(marked.kind) == "xy" ? marked.dataSet() : marked.layer;
    // A picture that the chart holds by name is found as a file is.
    marked.chart("BaseChart.setResource", {"flag.png", surface});
    target(c.request, {"flag.png", 10, -1, -1, 1});
    const Pixels picture = marked.pixels();
    const int x = static_cast<int>(marked.at.x), y = static_cast<int>(marked.at.y);
    EXPECT_EQ(picture.at(x - 5, y), 0xFF00FFu);
    EXPECT_EQ(picture.at(x + 4, y), 0xFF00FFu);
    EXPECT_NE(picture.at(x + 6, y), 0xFF00FFu);
    EXPECT_NE(picture.at(x, y + 4), 0xFF00FFu);
  }
}

// The same picture as a symbol at its own size: its legend key shows it, no larger than 14 pixels and in proportion,
// 14 by 7.
TEST_F(PointMarks, ALegendKeyShowsAPictureSymbolInProportion) {
  const Handle surface = create("DrawArea");
  surface("DrawArea.setSize", {40, 20, 0xFF00FF});
  struct Case {
    Marked (*make)(int);
    const char* request;
  };
  for (const Case& c : {Case{xy, "DataSet.setDataSymbol2"}, Case{polar, "PolarLayer.setDataSymbol2"},
                        Case{scatter3d, "ThreeDScatterGroup.setDataSymbol2"}}) {
    const Marked marked = c.make(5);
    SCOPED_TRACE(marked.kind);
    marked.chart("BaseChart.setResource", {"flag.png", surface});
    marked.chart("BaseChart.addLegend", {5, 5, true, "", 10});
    (std::string_view(marked.kind) == "xy" ? marked.dataSet() : marked.layer)(c.request, {"flag.png"});
    // The magenta within the legend's corner of the chart, away from the point.
    const Pixels picture = marked.pixels();
    Rect key = Rect::none();
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 70; ++x) {
        if (picture.at(x, y) == 0xFF00FFu) key.include(Point{static_cast<double>(x), static_cast<double>(y)});
      }
    }
    EXPECT_EQ(key.width() + 1, 14);
    EXPECT_EQ(key.height() + 1, 7);
  }
}

// A red line drawn 0 wide with blue circles of 5 draws only the circles, and its legend key shows only a circle: no
// red box behind it. A line of 1 keeps its red line through the circle.
TEST_F(PointMarks, ALegendKeyOfSymbolsWithoutALineShowsTheSymbolAlone) {
  struct Case {
    const char* kind;
    int width;
  };
  for (const Case& c : {Case{"xy", 0}, Case{"xy", 1}, Case{"polar", 0}, Case{"polar", 1}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.width));
    const bool isXy = std::string_view(c.kind) == "xy";
    const Marked marked = isXy ? xy(5) : polar(0);
    if (isXy) {
      const Handle line = marked.chart.part("XYChart.addLineLayer", {List{50}, red, "Line", 0});
      line("Layer.setLineWidth", {c.width});
      line.part("Layer.getDataSet", {0})("DataSet.setDataSymbol", {7, 5, blue, blue, 1});
      marked.layer("Layer.setLegend", {2});  // none for the scatter layer
    } else {
      marked.layer("PolarLayer.setLineWidth", {c.width});
      marked.layer("PolarLayer.setDataSymbol", {7, 5, blue, blue, 1});
    }
    marked.chart("BaseChart.addLegend", {5, 5, true, "", 10});
    const Pixels picture = marked.pixels();
    int reds = 0, blues = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        reds += picture.at(x, y) == static_cast<std::uint32_t>(red);
        blues += picture.at(x, y) == static_cast<std::uint32_t>(blue);
      }
    }
    EXPECT_GT(blues, 0) << "the circle";
    if (c.width == 0)
      EXPECT_EQ(reds, 0);
    else
      EXPECT_GT(reds, 0) << "the line";
  }
}

// 19 pixels, or 19 pixels' worth of axis units: 0.19 of the x axis's 100 pixels a unit, 2.375 of the radial axis's
// 8. Either way a square 20 across with its edge, reaching 9 pixels right of its middle and no further than 10.
TEST_F(PointMarks, SizesFromZValuesAreReckonedAlikeOnXyAndPolarCharts) {
  struct Case {
    Marked (*make)(int);
    const char* request;
    List z;
    int type;
  };
  const Value omitted2 = omitted;
  for (const Case& c :
       {Case{xy, "LineLayer.setSymbolScale", List{19}, 0}, Case{xy, "LineLayer.setSymbolScale", List{0.19}, 1},
        Case{polar, "PolarLayer.setSymbolScale", List{19}, 0},
        Case{polar, "PolarLayer.setSymbolScale", List{2.375}, 1}}) {
    const Marked marked = c.make(5);
    SCOPED_TRACE(std::string(marked.kind) + " " + std::to_string(c.type));
    if (std::string_view(marked.kind) == "xy")
      marked.layer(c.request, {c.z, c.type, omitted2, 0});
    else
      marked.layer(c.request, {c.z, c.type});
    EXPECT_EQ(marked.circle(), circleAt(marked.at, 10));
    const Pixels picture = marked.pixels();
    const int x = static_cast<int>(marked.at.x), y = static_cast<int>(marked.at.y);
    EXPECT_EQ(picture.at(x + 9, y), 0xFF0000u);
    EXPECT_EQ(picture.at(x + 11, y), white);
    if (std::string_view(marked.kind) == "xy")
      marked.layer(c.request, {List{gapValue}, c.type, omitted2, 0});
    else
      marked.layer(c.request, {List{gapValue}, c.type});
    EXPECT_EQ(marked.pixels().at(x, y), white) << "no symbol where z is a gap";
  }
}

// A label of its own in a blue box, below a point whose label goes down: a negative value on the XY chart, six
// o'clock on the polar one. Its top edge keeps 3 pixels from half the symbol as drawn, and from the point itself where
// there is no symbol. A bubble holds its label in its middle.
TEST_F(PointMarks, ALabelStandsBesideTheSymbolOrWithinABubbleAlikeOnXyAndPolarCharts) {
  struct Case {
    int size;  // of the square, none for 0
    bool bubble;
    int below;  // the rows from the point to the box's top edge, beside the symbol
  };
  for (const auto& make : {xy, polar}) {
    for (const Case& c : {Case{9, false, 8}, Case{15, false, 11}, Case{0, false, 3}, Case{9, true, 0}}) {
      const Marked marked = make(c.size);
      SCOPED_TRACE(std::string(marked.kind) + " " + std::to_string(c.size) + (c.bubble ? " bubble" : ""));
      const bool isXy = std::string_view(marked.kind) == "xy";
      const Handle box = isXy ? marked.layer.part("Layer.addCustomDataLabel", {0, 0, "Own", "", 8, 0xFFFFFF, 0})
                              : marked.layer.part("PolarLayer.addCustomDataLabel", {0, "Own", "", 8, 0xFFFFFF, 0});
      box("Box.setBackground", {blue, blue, 0});
      if (c.bubble && isXy) marked.layer("LineLayer.setSymbolScale", {List{40}, 0, omitted, 0});
      if (c.bubble && !isXy) marked.layer("PolarLayer.setSymbolScale", {List{40}, 0});
      const Rect label = marked.blueNear();
      // Its middle column stands over the point, give or take the half pixel of an even width.
      EXPECT_NEAR(label.center().x, marked.at.x, 1);
      if (c.bubble)
        EXPECT_NEAR(label.center().y, marked.at.y, 1) << "in the middle of the bubble";
      else
        EXPECT_EQ(label.top, marked.at.y + c.below);
    }
  }
}
