// Polar charts: where values go by radius and angle, through their requests and the pixels of the picture.
#include <sstream>

#include "support/engine_support.h"

namespace {

// These three are sentinels rather than colours or data: tests pass gapValue where a series has no
// value, transparent where nothing should be painted, and keep where a grid colour is to stay as
// it was. The casts hold the bit patterns in an int, since both are too large for a positive one.
const Value transparent = static_cast<int>(0xFF000000), gapValue = 1.7e308, keep = static_cast<int>(0x80000000);
constexpr int red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;

// A white 200 x 200 chart with a plot area of radius 80 in its middle, radii from 0 to 10, and no grid.
class Polar : public EngineTest {
 protected:
  // The chart must stay declared before the two axes: members are initialised in the order of
  // declaration, and both axis handles are asked of the chart. GoogleTest builds a new fixture for
  // each test, so settings do not carry over from one to the next.
  Handle chart = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
  Handle radial = chart.part("PolarChart.radialAxis");
  Handle angular = chart.part("PolarChart.angularAxis");

  // The scale fixed here is what lets the tests name pixels: 10 units over 80 pixels make 8 pixels
  // a unit, so a radius of 5 lies 40 pixels from (100, 100).
  Polar() {
    chart("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
    // The arguments are the colour and width of the rings, then of the spokes. Widths of 0 keep
    // grid lines off the pixels that are compared.
    chart("PolarChart.setGridColor", {keep, 0, keep, 0});
    radial("Axis.setLinearScale", {0, 10, 0, 0});
  }
  // Once round the circle from 0 to 360, with a spoke every 90.
  void byDegrees() { angular("AngularAxis.setLinearScale", {0, 360, 90, 0}); }
  // The kind is spliced into the request's name, so "SplineArea" asks for
  // PolarChart.addSplineAreaLayer. Vector layers take other arguments and are added by the tests
  // themselves.
  Handle add(const std::string& kind, const List& data, int color = red) {
    return chart.part("PolarChart.add" + kind + "Layer", {data, color, ""});
  }
  // The chart is drawn anew on each call, so a test can change a setting and look again. Format 4
  // is read back as a BMP, which keeps exact colours to compare.
  Pixels pixels() const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()); }
  // One call draws the whole chart for one pixel; a test that checks several pixels of the same
  // state takes pixels() once instead.
  std::uint32_t pixel(int x, int y) const { return pixels().at(x, y); }
  // The angle is in units of the angular axis, not always degrees: without a scale of its own the
  // axis counts items, so 1 means the second item. It can be asked before anything is drawn.
  Point coor(double r, double a) const {
    return {chart.number("PolarChart.getXCoor", {r, a}), chart.number("PolarChart.getYCoor", {r, a})};
  }
};

}  // namespace

TEST_F(Polar, AnglesRunFromTheStartAngleEitherWay) {
  byDegrees();
  struct Case {
    double start;
    bool clockwise;
    double r, a;
    Point expected;
  };
  // Angles start from twelve o'clock. For {-90, false, 10, 90} the start is nine o'clock, and a
  // quarter counterclockwise from there is six o'clock, (100, 180). A radius of 0 is the centre
  // whatever the angle.
  const Case cases[] = {
      {0, true, 10, 90, {180, 100}},    {0, true, 5, 180, {100, 140}},  {0, true, 10, 0, {100, 20}},
      {90, true, 10, 0, {180, 100}},    {90, true, 10, 90, {100, 180}}, {0, false, 10, 90, {20, 100}},
      {-90, false, 10, 90, {100, 180}}, {0, true, 0, 45, {100, 100}},
  };
  for (const Case& c : cases) {
    chart("PolarChart.setStartAngle", {c.start, c.clockwise});
    const Point at = coor(c.r, c.a);
    EXPECT_EQ(at.x, c.expected.x) << c.start << " " << c.clockwise << " " << c.r << " " << c.a;
    EXPECT_EQ(at.y, c.expected.y) << c.start << " " << c.clockwise << " " << c.r << " " << c.a;
  }
  // getCoor gives degrees clockwise from twelve o'clock: the start at 90 less the value 90 is 0.
  chart("PolarChart.setStartAngle", {90, false});
  EXPECT_EQ(angular.number("AngularAxis.getCoor", {90}), 0) << "a quarter counterclockwise from three o'clock";
}

TEST_F(Polar, PointsWithoutAnglesAreSpreadEvenlyOverTheItems) {
  add("Line", {10, 10, 10, 10});
  // Four items stand 90 degrees apart, so item 1 is at three o'clock and item 2 at six.
  EXPECT_EQ(coor(10, 1).x, 180);
  EXPECT_EQ(coor(10, 2).y, 180);
  // Labels set the count of positions: six of them put item 1 at 60 degrees.
  angular("AngularAxis.setLabels", {List{"a", "b", "c", "d", "e", "f"}});
  // With six positions item 3 is at 3 x 60 = 180 degrees, so the bottom of the circle now belongs
  // to it and no longer to item 2.
  EXPECT_EQ(coor(10, 3).y, 180);
  EXPECT_EQ(angular.text("AngularAxis.getLabel", {1}), "b");
  EXPECT_EQ(numbersOf(angular("AngularAxis.getTicks")), (Series{0, 1, 2, 3, 4, 5}));
  // Angles given place the points by the angular axis's values.
  byDegrees();
  Handle layer = add("Line", {10});
  layer("PolarLayer.setAngles", {List{90}});
  // The layer has no symbol and no width set for its hot spots, so the circle has the default
  // radius of 5.
  EXPECT_EQ(layer.text("PolarLayer.getImageCoor", {0, omitted, omitted}), R"(shape="circle" coords="180,100,5")");
}

TEST_F(Polar, TheAngularScaleHasTicksRoundTheCircle) {
  byDegrees();
  EXPECT_EQ(numbersOf(angular("AngularAxis.getTicks")), (Series{0, 90, 180, 270})) << "360 is where 0 is";
  // No step is given: the four labels share the range evenly, 100 / 4 = 25 apart, and the value 25
  // is a quarter of the way round, at three o'clock.
  angular("AngularAxis.setLinearScale2", {0, 100, List{"N", "E", "S", "W"}});
  EXPECT_EQ(numbersOf(angular("AngularAxis.getTicks")), (Series{0, 25, 50, 75}));
  EXPECT_EQ(angular.text("AngularAxis.getLabel", {25}), "E");
  EXPECT_EQ(coor(10, 25).x, 180);
  // A tick step of 0 leaves the choice to the axis, which takes 1 here. The tick at 12 is dropped
  // as it would fall on 0.
  angular("AngularAxis.setLinearScale", {0, 12, 0, 0});
  EXPECT_EQ(numbersOf(angular("AngularAxis.getTicks")), (Series{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // From 360 down to 0: 360 stands at the start, and 0 comes round to it.
  angular("AngularAxis.setLinearScale", {360, 0, 90, 0});
  // On the falling scale it is the 0 that is left out, and the ticks are still listed in rising
  // order. The value 90 is 270 below the start at 360, hence 270 degrees round.
  EXPECT_EQ(numbersOf(angular("AngularAxis.getTicks")), (Series{90, 180, 270, 360}));
  EXPECT_EQ(angular.number("AngularAxis.getCoor", {90}), 270);
}

TEST_F(Polar, AreasFillWithinTheirPointsAndFallToTheCentreAcrossAGap) {
  // The four points on the rim make a square on its corner, which holds the pixels whose distances
  // across and down from the centre add up to at most 80: 30 + 30 for (130, 70), but 45 + 45 for
  // (145, 55).
  add("Area", {10, 10, 10, 10});
  EXPECT_EQ(pixel(130, 70), red) << "inside the square of the four points";
  EXPECT_EQ(pixel(145, 55), white) << "outside it, within the circle";
  // The blue area lies over the red one. With item 1 missing its outline runs from item 0 to the
  // centre and on to item 2, which uncovers the red on the right.
  add("Area", {10, gapValue, 10, 10}, blue);
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(60, 100), blue) << "the left half stays";
  EXPECT_EQ(picture.at(140, 100), red) << "the right half of the blue area is gone";
}

// The arrow's angle makes the angular axis a scale of degrees; the area's points without angles are spread over it.
TEST_F(Polar, AreasStayWithinThePlotAreaButArrowsMayLeaveIt) {
  // A radius of 20 is twice the scale, 160 pixels out, so the unclipped square would cover the
  // whole plot area and more. The pixel (40, 40) is inside that square but about 85 pixels from
  // the centre, so it is white only if the area is cut at the rim.
  add("Area", {20, 20, 20, 20});
  chart.part("PolarChart.addVectorLayer", {List{10}, List{180}, List{2.5}, List{180}, 0, blue, ""})(
      "PolarLayer.setLineWidth", {3});
  // Labels of the angular axis would stand round the rim; transparent ones cannot paint over the
  // pixels looked at there.
  angular("AngularAxis.setLabelStyle", {"", 8, transparent, 0});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(100, 175), red);
  EXPECT_EQ(picture.at(60, 160), red);
  EXPECT_EQ(picture.at(40, 40), white) << "beyond the rim";
  // The arrow starts at (100, 180) and is 2.5 x 8 = 20 pixels long, so row 190 is its middle.
  EXPECT_EQ(picture.at(100, 190), blue) << "an arrow from the rim down";
}

TEST_F(Polar, LinesBreakAtGapsUnlessBridged) {
  // Item 0 is at the top, item 2 at the bottom and item 3 at the left. The pixels checked below
  // are midpoints of the sides, such as (60, 140) between (100, 180) and (20, 100), and (100,
  // 130), which is on the straight way from item 0 to item 2.
  Handle line = add("Line", {10, gapValue, 10, 10});
  line("PolarLayer.setLineWidth", {3});
  Pixels picture = pixels();
  EXPECT_EQ(picture.at(60, 140), red) << "from item 2 to item 3";
  EXPECT_EQ(picture.at(60, 60), red) << "round the seam, from item 3 to item 0";
  EXPECT_EQ(picture.at(140, 60), white) << "towards the gap";
  EXPECT_EQ(picture.at(100, 130), white);
  line("PolarLineLayer.setGapColor", {blue, -1});
  EXPECT_EQ(pixel(100, 130), blue) << "item 0 to item 2, across the gap";
  // Opening the loop takes away the side from the last item to the first, and leaves the bridge
  // over the gap.
  line("PolarLineLayer.setCloseLoop", {false});
  picture = pixels();
  EXPECT_EQ(picture.at(60, 60), white);
  EXPECT_EQ(picture.at(100, 130), blue);
}

TEST_F(Polar, PolygonGridsShapeThePlotArea) {
  // A line of gaps draws nothing, but its four items give the angular axis the four spokes that
  // the polygon is built on.
  add("Line", {gapValue, gapValue, gapValue, gapValue});
  chart("PolarChart.setPlotArea", {100, 100, 80, blue, transparent, 0});
  EXPECT_EQ(pixel(145, 55), blue);
  // The first argument turns the circle into a polygon, the second would bring the grid to the
  // front. The pixel (145, 55) is about 64 pixels from the centre, inside the circle but outside
  // the square.
  chart("PolarChart.setGridStyle", {true, false});
  EXPECT_EQ(pixel(145, 55), white) << "beyond the square through the four spokes";
  EXPECT_EQ(pixel(130, 70), blue);
  chart("PolarChart.setPlotAreaBg", {green, red, true});
  // Rings from the centre, with the radial ticks every 2: 0 to 2 green, 2 to 4 red, and so on.
  radial("Axis.setLinearScale", {0, 10, 2, 0});
  const Pixels picture = pixels();
  // The pixels are taken straight down a spoke, where a polygon ring reaches as far as a circle
  // would. At 8 pixels a unit, 8, 24 and 40 pixels are radii of 1, 3 and 5, the middles of the
  // first three rings.
  EXPECT_EQ(picture.at(100, 108), green);
  EXPECT_EQ(picture.at(100, 124), red);
  EXPECT_EQ(picture.at(100, 140), green);
}

TEST_F(Polar, ZonesCoverTheirSectorBetweenTheirRadii) {
  byDegrees();
  // addZone2 takes no radii and fills the sector from the centre out, while addZone takes the two
  // angles and then the two radii. The pixel (114, 114) is about 20 pixels out, a radius of 2.5,
  // short of the 5 where the blue begins.
  angular("AngularAxis.addZone2", {0, 90, green, -1});
  angular("AngularAxis.addZone", {90, 180, 5, 10, blue, -1});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(128, 72), green);
  EXPECT_EQ(picture.at(72, 72), white);
  EXPECT_EQ(picture.at(142, 142), blue) << "at 135 degrees, 60 pixels out";
  EXPECT_EQ(picture.at(114, 114), white) << "at 135 degrees, within the inner radius";
  EXPECT_EQ(picture.at(170, 170), white) << "beyond the rim";
}

TEST_F(Polar, ZonesAndMarksOfTheRadialAxisAreRings) {
  // Radii from 5 to 7.5 are 40 to 60 pixels from the centre. Looking down and to the right tells a
  // ring from a band on one side.
  radial("Axis.addZone", {5, 7.5, green});
  radial.part("Axis.addMark", {2.5, red, "", "", 8})("Mark.setLineWidth", {3});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(100, 150), green) << "50 pixels down";
  EXPECT_EQ(picture.at(150, 100), green) << "50 pixels right";
  EXPECT_EQ(picture.at(100, 130), white) << "within the zone";
  EXPECT_EQ(picture.at(100, 165), white) << "beyond it";
  EXPECT_EQ(picture.at(100, 120), red) << "the mark, 20 pixels out";
  EXPECT_EQ(picture.at(80, 100), red);
}

TEST_F(Polar, GridColoursAreKeptByTheirDefault) {
  chart("PolarChart.setGridColor", {red, 3, keep, 0});
  EXPECT_EQ(pixel(100, 180), red);
  // The colour stays red because keep leaves the one set before; the pixel is on the ring at a
  // radius of 10, the rim.
  chart("PolarChart.setGridColor", {keep, 3, keep, 0});
  EXPECT_EQ(pixel(100, 180), red);
}

TEST_F(Polar, TheGridLiesBehindTheLayersOrInFrontOfThem) {
  add("Area", {10, 10, 10, 10}, green);
  // The spokes alone get a width, so a blue pixel at (140, 100) can come from nothing but the
  // spoke.
  chart("PolarChart.setGridColor", {keep, 0, blue, 3});
  EXPECT_EQ(pixel(140, 100), green) << "the spoke to three o'clock, under the area";
  chart("PolarChart.setGridStyle", {false, true});
  EXPECT_EQ(pixel(140, 100), blue);
}

TEST_F(Polar, VectorsStandAtTheirPointsInTheirDirection) {
  byDegrees();
  // The point is at (140, 100) and the arrow runs down from it for 2.5 x 8 = 20 pixels, since a
  // length scale of 0 takes lengths in units of the radial axis. Rows 96 and 123 lie just before
  // its start and just past its tip.
  Handle vectors = chart.part("PolarChart.addVectorLayer", {List{5}, List{90}, List{2.5}, List{180}, 0, red, ""});
  vectors("PolarLayer.setLineWidth", {3});
  Pixels picture = pixels();
  EXPECT_EQ(picture.at(140, 104), red) << "20 pixels down from (140, 100)";
  EXPECT_EQ(picture.at(140, 96), white);
  EXPECT_EQ(picture.at(140, 123), white);
  // Alignment 8 puts the tip at the point, so the same arrow now covers rows 80 to 100.
  vectors("PolarVectorLayer.setArrowAlignment", {8});
  picture = pixels();
  EXPECT_EQ(picture.at(140, 84), red) << "the tip at the point";
  EXPECT_EQ(picture.at(140, 104), white);
  // A length scale of 40 counts pixels a unit, 2.5 x 40 = 100. The alignment set above still
  // holds, so the arrow runs from column 40 to 140.
  vectors("PolarVectorLayer.setVector", {List{2.5}, List{90}, 40});
  EXPECT_EQ(pixel(60, 100), red) << "100 pixels long, pointing right, tip at (140, 100)";
}

TEST_F(Polar, AnySeriesGivesARadialScaleThatHoldsIt) {
  // No data, equal values, negative ones, a single one, nothing but gaps, and large ones: the
  // series from which a range of some width is hardest to get.
  const List cases[] = {{}, {0, 0, 0}, {-5, -3, -8}, {7}, {gapValue, gapValue}, {1e6, 3e6}};
  for (const List& data : cases) {
    // A chart of its own is needed for each series, because the fixture's radial axis has a fixed
    // scale and would not follow the data.
    Handle polar = create("PolarChart", {300, 300, 0xFFFFFF, transparent, 0});
    polar("PolarChart.addAreaLayer", {data, -1, "a"});
    polar("PolarChart.addLineLayer", {data, -1, "b"});
    Handle axis = polar.part("PolarChart.radialAxis");
    EXPECT_FALSE(polar("BaseChart.makeChart2", {0}).bytes().empty());
    const double low = axis.number("Axis.getMinValue"), high = axis.number("Axis.getMaxValue");
    EXPECT_LT(low, high);
    for (const Value& value : data) {
      // Gaps, at 1.7e308, are no values and need not fit on the axis.
      if (value.number() < 1e300) {
        EXPECT_TRUE(value.number() >= low && value.number() <= high) << value.number();
      }
    }
  }
}

TEST_F(Polar, OddPlotAreasAndAnglesStillDraw) {
  add("Area", {1, 2, 3});
  // Each row is a request's name and its arguments, both as lists so that they fit in one array.
  // The start angle of -270 must stay last, as the check after the loop relies on it.
  const List settings[][2] = {
      {{"PolarChart.setPlotArea"}, {100, 100, 0, transparent, transparent, 1}},
      {{"PolarChart.setPlotArea"}, {-5000, 9000, 30000, 0xFF, 0xFF00, 3}},
      {{"PolarChart.setStartAngle"}, {1e300, false}},
      {{"PolarChart.setStartAngle"}, {-270, true}},
  };
  for (const auto& [request, values] : settings) {
    chart(request[0].text(), values);
    EXPECT_FALSE(chart("BaseChart.makeChart2", {0}).bytes().empty()) << request[0].text();
  }
  // The plot area of radius 30000 is still in force after the loop, so the usual one is put back
  // before a point is reckoned.
  chart("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
  EXPECT_EQ(coor(10, 0).x, 180) << "-270 is three o'clock";
}

// A radius of 10 at angle 1 of 4 lies at (180, 100), three o'clock on the rim.
TEST_F(Polar, ALayersOwnLinkAndAttributesAndItsSymbolsReachTheChartsMap) {
  Handle line = add("Line", {5, 10, 5, 10});
  // The layer's own link wins over the p.htm given for the whole chart, and {value} is filled in
  // for each point.
  line("PolarLayer.setHTMLImageMap", {"detail.htm", omitted, "title='{value}'"});
  std::string map = chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted});
  EXPECT_NE(map.find(R"(coords="180,100,5" href="detail.htm?dataSet=0)"), std::string::npos) << map;
  EXPECT_NE(map.find("title='10'"), std::string::npos) << map;
  // The square of 29 with its edge of 1 is 30 across, so the radius grows from the default 5 to
  // 15.
  line("PolarLayer.setDataSymbol", {1, 29, red, red, 1});
  map = chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted});
  EXPECT_NE(map.find(R"(coords="180,100,15")"), std::string::npos) << "over the symbol, 30 across: " << map;
  // A width set by the client overrides the symbol's size: 8 across is a radius of 4.
  line("PolarLayer.setImageMapWidth", {8});
  map = chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted});
  EXPECT_NE(map.find(R"(coords="180,100,4")"), std::string::npos) << map;
}

// The triangle (0, 0), (10, 0), (5, 10) with y up, 20 pixels across about the centre (100, 100).
TEST_F(Polar, APolygonSymbolIsGivenWithYUp) {
  // Three radii of 0 put all the symbols on the centre, where they coincide.
  Handle line = add("Line", {0, 0, 0});
  line("PolarLayer.setLineWidth", {0});
  line("PolarLayer.setDataSymbol4", {List{0, 0, 10, 0, 5, 10}, 20, red, red});
  const Pixels picture = pixels();
  // The triangle fills the box from 90 to 110. Row 107 is 17 below the tip and reaches 8.5 pixels
  // to either side, past column 93; row 93 is 3 below it and reaches 1.5. Upside down, the first
  // two checks would both fail.
  EXPECT_EQ(picture.at(93, 107), static_cast<std::uint32_t>(red)) << "wide at the bottom";
  EXPECT_EQ(picture.at(93, 93), static_cast<std::uint32_t>(white)) << "narrow at the top";
  EXPECT_EQ(picture.at(102, 96), static_cast<std::uint32_t>(red));
}

TEST_F(Polar, PointsAreHotSpotsWithTheirFields) {
  Handle line = add("Line", {10, 5, 10, 5});
  line("PolarLayer.setData", {List{10, 5, 10, 5}, -1, "Sales"});
  const std::string map = chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted});
  EXPECT_NE(map.find(R"(coords="140,100,5")"), std::string::npos) << map;
  // Without an angular scale the angle field is the item's number. The ampersands are escaped
  // because the link stands in an HTML attribute.
  EXPECT_NE(map.find("dataSetName=Sales&amp;angle=1&amp;value=5"), std::string::npos) << map;
  line("PolarLayer.setImageMapWidth", {20});
  // The last two arguments shift the hot spot: (140, 100) moves by 3 and 4, and a width of 20
  // gives a radius of 10.
  EXPECT_EQ(line.text("PolarLayer.getImageCoor", {1, 3, 4}), R"(shape="circle" coords="143,104,10")");
  line("PolarLayer.setHTMLImageMap", {"{disable}", omitted, omitted});
  // With {disable} the only layer yields no hot spots, and the map is empty rather than holding
  // the chart's own link.
  EXPECT_EQ(chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted}), "");
  angular("AngularAxis.setLabels", {List{"N", "E", "S", "W"}});
  const std::string labels = angular.text("AngularAxis.getHTMLImageMap", {"a.htm", omitted, omitted, omitted, omitted});
  EXPECT_NE(labels.find("label=E"), std::string::npos) << labels;
  const std::string ring =
      angular.text("AngularAxis.getAxisImageMap", {4, 10, "r.htm", omitted, omitted, omitted, omitted});
  // Four labels and four segments make each segment one item wide, so the first is named by its
  // middle, 0.5.
  EXPECT_NE(ring.find("value=0.5"), std::string::npos) << ring;
}

TEST_F(Polar, LabelsThatWouldRunTogetherAreLeftOutInTurn) {
  Handle small = create("PolarChart", {240, 240, 0xFFFFFF, transparent, 0});
  List labels;
  for (int i = 0; i < 40; ++i) labels.push_back("Label " + std::to_string(i));
  Handle axis = small.part("PolarChart.angularAxis");
  axis("AngularAxis.setLabels", {labels});
  const std::string map = axis.text("AngularAxis.getHTMLImageMap", {"a.htm", omitted, omitted, omitted, omitted});
  std::vector<Rect> places;
  // The 8 added to the position skips the text coords=" itself; what follows is left, top, right
  // and bottom with commas between them.
  for (std::size_t at = map.find("coords=\""); at != std::string::npos; at = map.find("coords=\"", at + 1)) {
    Rect rect;
    char comma;
    std::istringstream(map.substr(at + 8)) >> rect.left >> comma >> rect.top >> comma >> rect.right >> comma >>
        rect.bottom;
    places.push_back(rect);
  }
  // The lower bound keeps the overlap check from passing on a chart that drops nearly all its
  // labels, the upper one shows that some were dropped.
  EXPECT_GT(places.size(), 4u);
  EXPECT_LT(places.size(), 40u);
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      const Rect &a = places[i], &b = places[j];
      // The comparisons are strict, so labels that only touch are allowed.
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << i << " " << j;
    }
    EXPECT_TRUE(places[i].left >= 0 && places[i].right <= 240 && places[i].top >= 0 && places[i].bottom <= 240);
  }
  EXPECT_EQ(axis.text("AngularAxis.getLabel", {1}), "Label 1") << "a label left out is still the item's";
}

TEST_F(Polar, SymbolsMarkThePointsAtTheirSizes) {
  Handle line = add("Line", {10, 5, 10, 5});
  line("PolarLayer.setLineWidth", {0});
  line("PolarLayer.setDataSymbol", {1, 11, green, green, 1});
  // Item 1 is at (140, 100). A square of 11 reaches about 6 pixels down, so row 108 is clear of it
  // until the scale below makes it larger.
  Pixels picture = pixels();
  EXPECT_EQ(picture.at(140, 100), green) << "the square at item 1";
  EXPECT_EQ(picture.at(140, 108), white);
  // Type 1 takes the sizes in units of the radial axis, and they replace the 11 given before: 2.5
  // x 8 = 20 pixels reach 10 down, past row 108 but not to 112.
  line("PolarLayer.setSymbolScale", {List{2, 2.5, 2, 2}, 1});
  picture = pixels();
  EXPECT_EQ(picture.at(140, 108), green) << "2.5 units of the radial axis are 20 pixels across";
  EXPECT_EQ(picture.at(140, 112), white);
}

TEST_F(Polar, TheLegendKeyHasTheEdgeOfTheSymbolsDrawn) {
  // The legend in the corner, outside the circle of radius 80 about (100, 100); the symbols' edge is the layer's
  // border colour, in the plot and in the key alike.
  chart.part("BaseChart.addLegend", {2, 2, true, "", 10});
  const Handle line = chart.part("PolarChart.addLineLayer", {List{5, 5, 5, 5}, red, "Line"});
  // The colours of -1 leave fill and edge to the layer, which is how its border colour comes to be
  // the edge.
  line("PolarLayer.setDataSymbol", {1, 11, -1, -1, 1});
  line("PolarLayer.setBorderColor", {blue});
  const Pixels picture = pixels();
  EXPECT_EQ(picture.at(97, 54), blue) << "the top edge of the square at item 0, from row 54 to 65 about row 60";
  // The key's square has its edge on whole pixels, as the squares drawn have: the outline of 11 pixels, stroked 1
  // wide, covers 12 pixels a side, 44 in all.
  int edge = 0;
  // The nearest pixel of this corner is about 100 pixels from the centre, so the blue edges of the
  // symbols in the plot are not counted. Four sides of 12 share their corners: 4 x 12 - 4 = 44.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) edge += picture.at(x, y) == blue;
  }
  EXPECT_EQ(edge, 44) << "the edge of the key's square";
}

TEST_F(Polar, ErrorsNameWhatWasWrong) {
  Handle area = add("SplineArea", {1, 2, 3});
  // The actions run later, one by one, on the fixture's handles. They cover equal limits, an x
  // without its y, requests meant for other kinds of layer than a spline area, and a count of 0
  // segments.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] {
         angular("AngularAxis.setLinearScale", {10, 10, 0, 0});
       },
       "upperLimit is the same as lowerLimit"},
      {[&] {
         area("PolarLayer.setDataSymbol4", {List{0, 0, 1}, 11, -1, -1});
       },
       "polygon needs x and y"},
      {[&] { area("PolarSplineLineLayer.setTension", {0.5}); }, "another kind of object"},
      {[&] { area("PolarLineLayer.setCloseLoop", {false}); }, "another kind of object"},
      {[&] {
         angular("AngularAxis.getAxisImageMap", {0, 10, "u", omitted, omitted, omitted, omitted});
       },
       "noOfSegments"},
  };
  // Only a part of each message is looked for, so its other wording can change freely.
  for (const auto& [action, message] : cases) EXPECT_NE(errorOf(action).find(message), std::string::npos) << message;
}

TEST_F(Polar, TheRadialAxisFollowsAnAxisOfAnotherChartThatItKeeps) {
  // The other chart has radii from 0 to 40 over 80 pixels: a radius of 20 at half of it, 40 pixels up from the middle,
  // here as there, though that chart was never drawn and the client has let go of it.
  add("Line", {20, 20, 20, 20});
  {
    const Handle other = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
    other("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
    other.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 40, 0, 0});
    radial("Axis.syncAxis", {other.part("PolarChart.radialAxis"), 1, 0});
    // The chart is destroyed and its handle goes out of scope before anything is read, so the
    // checks below hold only if the radial axis keeps alive what it follows.
    other("BaseChart.destroy");
  }
  EXPECT_EQ(radial.number("Axis.getMaxValue"), 40);
  EXPECT_NEAR(coor(20, 0).y, 60, 1);
  // The line from 20 at the top to 20 at the right passes through (120, 80).
  const Pixels picture = pixels();
  // White paper is full of red too, so this check alone would pass without a line; the next one
  // masks out the red to see that little green is left.
  EXPECT_GT(picture.red(120, 80), 200);
  EXPECT_LT(picture.at(120, 80) & 0xFFFF, 0x4040u);
  // Following it at twice its values: 0 to 80, and 20 a quarter of the way out.
  const Handle next = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
  next("PolarChart.setPlotArea", {100, 100, 80, transparent, transparent, 1});
  next.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 40, 0, 0});
  // The new source replaces the one followed before. Its 0 to 40 times 2 gives 0 to 80, so 20 is
  // 20 pixels up, at row 80.
  radial("Axis.syncScale", {next.part("PolarChart.radialAxis"), 2, 0});
  EXPECT_EQ(radial.number("Axis.getMaxValue"), 80);
  EXPECT_NEAR(coor(20, 0).y, 80, 1);
  // A chart of half the radius placed elsewhere: a radius of 20 is still half way out here, 40 pixels up.
  const Handle small = create("PolarChart", {200, 200, 0xFFFFFF, transparent, 0});
  small("PolarChart.setPlotArea", {50, 140, 40, transparent, transparent, 1});
  small.part("PolarChart.radialAxis")("Axis.setLinearScale", {0, 40, 0, 0});
  // What is shared is the range of values, not the pixels: 20 / 40 of this chart's 80 is 40.
  // Copying the other chart's pixels would give 20 and row 80.
  radial("Axis.syncAxis", {small.part("PolarChart.radialAxis"), 1, 0});
  EXPECT_NEAR(coor(20, 0).y, 60, 1);
  EXPECT_NEAR(coor(40, 0).y, 20, 1) << "the rim";
}
