// The chart base, through its requests: layout questions, pixels at known places, and output.
#include "core/files.h"
#include "support/engine_support.h"

namespace {

// As the library sends them.
const Value transparent = static_cast<int>(0xFF000000), textColor = static_cast<int>(0xFFFF0002);

// Each test gets a fixture of its own, so colours, legends and titles set in one test never reach
// another. Within a test the requests add up on the same chart.
class ChartBase : public EngineTest {
 protected:
  // A white 200 x 100 chart.
  Handle chart = create("MultiChart", {200, 100, 0xFFFFFF, transparent, 0});

  // Format 4 is read as a BMP, and every call renders the chart anew. A change made between two
  // calls therefore shows in the second, and a test that reads several places of one state can
  // keep the returned Pixels.
  Pixels pixels(const Handle& which) const { return pixelsOfBmp(which("BaseChart.makeChart2", {4}).bytes()); }
  std::uint32_t pixel(const Handle& which, int x, int y) const { return pixels(which).at(x, y); }
};

}  // namespace

TEST_F(ChartBase, TitlesTakeABandAtTheirSideAndTextsStandAtTheirAnchor) {
  const Handle top = chart.part("BaseChart.addTitle", {"Top", "", 12, textColor, 0xCCCCCC, 0x000000});
  const Handle left = chart.part("BaseChart.addTitle2", {4, "Left", "", 10, textColor, transparent, transparent});
  const Handle text = chart.part("BaseChart.addText", {150, 80, "Free", "", 8, textColor, 3, 0, false});

  // A 12-point line is 16 pixels of type, and its box has margins of 3.
  EXPECT_EQ(top.number("Box.getWidth"), 200);
  EXPECT_EQ(top.number("Box.getTopY"), 0);
  const double bandHeight = top.number("Box.getHeight");
  EXPECT_GE(bandHeight, 16 + 6);
  // The band may be 22 to 30 pixels high; the later checks use the measured height instead of a
  // fixed one.
  EXPECT_LE(bandHeight, 24 + 6);
  EXPECT_EQ(left.number("Box.getTopY"), bandHeight) << "a side title stands below the top one";
  EXPECT_EQ(left.number("Box.getHeight"), 100 - bandHeight);
  EXPECT_LT(left.number("Box.getWidth"), 30) << "it is turned";
  // Alignment 3 puts the box's bottom right corner on the given point, so left plus width must
  // give 150 and top plus height 80, whatever size the text takes.
  EXPECT_EQ(text.number("Box.getLeftX") + text.number("Box.getWidth"), 150) << "aligned at its bottom right";
  EXPECT_EQ(text.number("Box.getTopY") + text.number("Box.getHeight"), 80);
  // The 22 characters end at the first digit of the left coordinate, because the rest depends on
  // the measured width of the text.
  EXPECT_EQ(text.text("Box.getImageCoor", {10, omitted}).substr(0, 22), "shape=\"rect\" coords=\"1");

  EXPECT_EQ(pixel(chart, 2, 2), 0xCCCCCCu) << "the title's background";
  EXPECT_EQ(pixel(chart, 0, 0), 0x000000u) << "its edge";
  // This point is right of the side title, which is under 30 wide, and below the top band, which
  // is at most 30 high, so the chart's own white must show.
  EXPECT_EQ(pixel(chart, 100, 60), 0xFFFFFFu);
}

TEST_F(ChartBase, GeometryFollowsChangesWithoutBeingAskedToLayOut) {
  const Handle title = chart.part("BaseChart.addTitle", {"A title", "", 12, textColor, transparent, transparent});
  const double narrow = title.number("Box.getHeight");
  // At the scale where 12 points are 16 pixels, 30 points are 40. The line grows by 24, which
  // clears the bound of 20 with a little to spare.
  title("TextBox.setFontSize", {30});
  EXPECT_GT(title.number("Box.getHeight"), narrow + 20);
  // The text has to go before the second title is placed; otherwise the first title's band would
  // push the second one down from 0.
  title("TextBox.setText", {""});
  const Handle second = chart.part("BaseChart.addTitle", {"Second", "", 12, textColor, transparent, transparent});
  EXPECT_EQ(second.number("Box.getTopY"), 0) << "an empty title takes no room";
  chart("BaseChart.setSize", {300, 50});
  EXPECT_EQ(second.number("Box.getWidth"), 300);
}

TEST_F(ChartBase, BackgroundFrameAndShadow) {
  chart("BaseChart.setBackground", {0x3366CC, 0xFF0000, 0});
  EXPECT_EQ(pixel(chart, 0, 50), 0xFF0000u) << "the edge";
  EXPECT_EQ(pixel(chart, 100, 50), 0x3366CCu);
  chart("BaseChart.setRoundedFrame", {0x00FF00, 20, -1, -1, -1});
  // The corner's circle has its centre at (20, 20) and a radius of 20. The centre of pixel (1, 1)
  // is about 26 from there, so it lies outside and takes the frame's colour.
  EXPECT_EQ(pixel(chart, 1, 1), 0x00FF00u) << "outside the rounded corner";
  EXPECT_EQ(pixel(chart, 100, 0), 0xFF0000u);
  chart("BaseChart.setDropShadow", {0x000000, 10, 0x7FFFFFFF, 0});
  // At x = 195 and y = 95 the chart's body would show if it still reached the picture's right and
  // bottom sides, so both checks also prove that it gives way to the shadow.
  EXPECT_EQ(pixel(chart, 195, 50), 0x000000u) << "the shadow, offset by 10 both ways";
  EXPECT_EQ(pixel(chart, 100, 95), 0x000000u);
  chart("BaseChart.setThickFrame", {8, 0x999999, 0x999999, 0x999999});
  // A frame 8 thick covers columns 0 to 7 at the left, so column 5 is inside it, while the
  // background set at the start still fills the middle.
  EXPECT_EQ(pixel(chart, 5, 50), 0x999999u);
  EXPECT_EQ(pixel(chart, 100, 50), 0x3366CCu);
}

TEST_F(ChartBase, ARoundedEdgeStaysInFrontOfATitleBand) {
  chart("BaseChart.setBackground", {0xFFFFFF, 0xFF0000, 0});
  chart("BaseChart.setRoundedFrame", {0xFFFFFF, 20, -1, -1, -1});
  chart.part("BaseChart.addTitle", {"Top", "", 12, textColor, 0x0000FF, transparent});
  // The edge runs 19 to 20 pixels from the corner's centre at (20, 20); the centres of pixels (1, 14) and (14, 1)
  // lie 19.3 from it, inside the title's band.
  const Pixels picture = pixels(chart);
  // The two pixels mirror each other across the corner's diagonal, one near the left side and one
  // near the top.
  for (const auto& [x, y] : {std::pair{1, 14}, {14, 1}}) {
    // The arc covers these pixels only in part, so the checks are bounds and not exact colours. A
    // band painted over the edge would leave red near 0 and blue near 255.
    EXPECT_GT(picture.red(x, y), 150) << x << ", " << y;
    EXPECT_LT(picture.at(x, y) & 0xFF, 100u) << "the title's blue keeps inside the edge";
  }
  EXPECT_EQ(pixel(chart, 100, 2), 0x0000FFu);
  EXPECT_EQ(pixel(chart, 100, 0), 0xFF0000u);
}

TEST_F(ChartBase, PaletteAndColours) {
  EXPECT_EQ(chart.number("BaseChart.getColor", {8}), 0xFF3333);
  // The list is written from entry 8 on, so its three values stand for entries 8, 9 and 10.
  chart("BaseChart.setColors2", {8, List{0x123456, -1, 0x654321}});
  EXPECT_EQ(chart.number("BaseChart.getColor", {8}), 0x123456);
  EXPECT_EQ(chart.number("BaseChart.getColor", {9}), 0x33FF33) << "-1 keeps an entry";
  EXPECT_EQ(chart.number("BaseChart.getColor", {10}), 0x654321);
  // The result refers to a palette entry and is no RGB value: -65536 is 0xFFFF0000, and the low
  // part holds the index, as in textColor for entry 2. Each call moves on by one entry, so the
  // order of these two checks matters.
  EXPECT_EQ(chart.number("BaseChart.autoColor"), -65536 + 8);
  EXPECT_EQ(chart.number("BaseChart.autoColor"), -65536 + 9);
  // Each channel is scaled by itself: 0x80 to 0x40, 0x40 to 0x20 and 0x20 to 0x10.
  EXPECT_EQ(chart.number("BaseChart.adjustBrightness", {0x804020, 0.5}), 0x402010);
  EXPECT_EQ(chart.number("BaseChart.halfColor", {0x804020}), 0x402010);

  const Value gradient = chart("BaseChart.linearGradientColor", {0, 0, 200, 0, 0x000000, 0xFFFFFF, false});
  EXPECT_EQ(chart("BaseChart.linearGradientColor", {0, 0, 200, 0, 0x000000, 0xFFFFFF, false}).number(),
            gradient.number())
      << "the same colour asked again is the same colour";
  chart("BaseChart.setBackground", {gradient, -1, 0});
  const Pixels picture = pixels(chart);
  EXPECT_LT(picture.red(10, 50), 20);
  // The gradient runs from black at x = 0 to white at x = 200, so halfway the red channel is about
  // 255 / 2. At 10 it is about 13 and at 190 about 243, within the bounds around this line.
  EXPECT_NEAR(picture.red(100, 50), 128, 3);
  EXPECT_GT(picture.red(190, 50), 235);

  // Two colours at a height of 1 make a tile two pixels wide. Repeated over the background, it
  // gives red in even columns and blue in odd ones, hence pixels 10 and 11.
  const Value pattern = chart("BaseChart.patternColor", {List{0xFF0000, 0x0000FF}, 1, omitted, omitted});
  chart("BaseChart.setBackground", {pattern, -1, 0});
  EXPECT_EQ(pixel(chart, 10, 10), 0xFF0000u);
  EXPECT_EQ(pixel(chart, 11, 10), 0x0000FFu);
  // Three colours cannot fill two rows evenly. The whole message is compared, so its wording and
  // the request's name in front are part of what is kept.
  EXPECT_EQ(errorOf([&] {
              chart("BaseChart.patternColor", {List{1, 2, 3}, 2, omitted, omitted});
            }),
            "BaseChart.patternColor: h does not divide the number of colours");
}

TEST_F(ChartBase, NotationOfNumbersAndDates) {
  // The first argument separates the thousands and the second the decimals.
  chart("BaseChart.setNumberFormat", {".", ",", "~"});
  EXPECT_EQ(chart.text("BaseChart.formatValue", {-1234567.891, "{value|2}"}), "1.234.567,89");
  chart("BaseChart.setMonthNames",
        {List{"jan", "feb", "mär", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "dez"}});
  const double march5 = ask("chartTime", {2024, 3, 5, 0, 0, 0}).number();
  // March is the third name of the list, so the test also shows that a name with a letter outside
  // ASCII comes through whole.
  EXPECT_EQ(chart.text("BaseChart.formatValue", {march5, "d mmm yyyy"}), "5 mär 2024");
  EXPECT_NE(errorOf([&] { chart("BaseChart.setMonthNames", {List{"a", "b"}}); }), "");
}

TEST_F(ChartBase, ChartsInAMultiChartAndTheirOutput) {
  const Handle inner = create("MultiChart", {50, 40, 0xFF0000, transparent, 0});
  chart("MultiChart.addChart", {20, 30, inner});
  // The inner chart covers x from 20 to 69 and y from 30 to 69; 25 lies inside it and 75 just past
  // its right side.
  EXPECT_EQ(pixel(chart, 25, 35), 0xFF0000u);
  EXPECT_EQ(pixel(chart, 75, 35), 0xFFFFFFu);
  EXPECT_EQ(inner.number("BaseChart.getAbsOffsetX"), 20);
  EXPECT_EQ(inner.number("BaseChart.getAbsOffsetY"), 30);

  // The outer chart already holds the inner one, so this would close a ring of charts that hold
  // each other. The request must refuse it, not only the plain case of a chart added to itself.
  EXPECT_EQ(errorOf([&] {
              inner("MultiChart.addChart", {0, 0, chart});
            }),
            "MultiChart.addChart: c holds this chart, which cannot hold itself");
  EXPECT_NE(errorOf([&] { chart("MultiChart.addChart", {0, 0, chart}); }), "");

  inner("BaseChart.destroy");
  EXPECT_EQ(pixel(chart, 25, 35), 0xFF0000u) << "a chart lives on while it is held";

  const std::string file = testing::TempDir() + "chart.gif";
  // The file's extension picks the format, which the first three bytes confirm. Success is
  // reported as 1, and a path that cannot be written as 0 instead of an error.
  EXPECT_EQ(chart.number("BaseChart.makeChart", {file}), 1);
  const Bytes written = *readFile(file);
  EXPECT_EQ(std::string(written.begin(), written.begin() + 3), "GIF");
  EXPECT_EQ(chart.number("BaseChart.makeChart", {testing::TempDir() + "no/such/folder/chart.png"}), 0);
  const Bytes svg = chart("BaseChart.makeChart2", {5}).bytes();
  EXPECT_EQ(std::string(svg.begin(), svg.begin() + 5), "<?xml");
}

TEST_F(ChartBase, LegendsListTheirKeysInRowsOrColumns) {
  chart("BaseChart.setSize", {600, 100});  // wide enough for the row
  const Handle legend = chart.part("BaseChart.addLegend", {10, 10, true, "", 10});
  for (const char* name : {"Apples", "Pears"}) legend("LegendBox.addKey", {name, 0xFF0000, 0, omitted});
  // Position 0 puts this key ahead of the two added before it. The later checks of key 0, in the
  // map and in the picture, rely on that.
  legend("LegendBox.addKey2", {0, "First", 0x0000FF, 0, omitted});
  legend("LegendBox.addKey", {"Only text", static_cast<int>(0xFF000000), -999, omitted});
  chart("BaseChart.addExtraField", {List{"f0", "f1"}});
  // Both sizes are taken while the four keys stand in a column, as the measure for the row that
  // follows.
  const double tall = legend.number("Box.getHeight"), narrow = legend.number("Box.getWidth");
  const Handle again = chart.part("BaseChart.getLegend");
  EXPECT_EQ(again.value.text(), legend.value.text()) << "one legend a chart";
  legend("LegendBox.setCols", {0});
  EXPECT_LT(legend.number("Box.getHeight"), tall / 2) << "in one row";
  EXPECT_GT(legend.number("Box.getWidth"), narrow * 2);
  const double rowWidth = legend.number("Box.getWidth");
  legend("LegendBox.setCols", {-1});
  EXPECT_EQ(legend.number("Box.getWidth"), rowWidth) << "a count below 0 puts them in a row too";

  // Back to one column before the map and the picture are read.
  legend("LegendBox.setCols", {1});
  const std::string first = legend.text("LegendBox.getImageCoor", {0, omitted, omitted});
  const std::string map =
      legend.text("LegendBox.getHTMLImageMap", {"page.asp", omitted, "title='{dataSetName} {field0}'", 0, 0});
  EXPECT_NE(map.find(first), std::string::npos);
  // With the query argument omitted, the link gets the data set's number and name by default, and
  // its ampersand is escaped for the attribute. The extra field's first entry belongs to key 0.
  EXPECT_NE(map.find(R"(href="page.asp?dataSet=0&amp;dataSetName=First" title='First f0')"), std::string::npos) << map;
  // One line for each of the four keys, the one with only text included.
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 4);
  // The 20 contains the offset of 5, so the key starts at 15 in the chart. The comparison stops
  // after the first digit of the top coordinate.
  EXPECT_EQ(chart.text("BaseChart.getHTMLImageMap", {"", "x={dataSet}", omitted, 5, 0}).substr(0, 31),
            R"(<area shape="rect" coords="20,1)")
      << "the chart's map holds the legend's, moved by the offset";

  // The first key's sample, a box of the colour, at the legend's margin.
  const Pixels picture = pixels(chart);
  EXPECT_EQ(picture.at(20, 22), 0x0000FFu);
}

TEST_F(ChartBase, FieldsInImageMapsAreEscapedForWhereTheyGo) {
  const Handle legend = chart.part("BaseChart.addLegend", {10, 10, true, "", 10});
  legend("LegendBox.addKey", {"<b>\"A&B\" {x}</b>", 0xFF0000, 0, omitted});
  const std::string map =
      legend.text("LegendBox.getHTMLImageMap", {"p.asp?s={dataSetName}", "", "alt={dataSetName}", 0, 0});
  // Inside the link the name is percent-encoded, braces included. The empty query argument adds
  // nothing, so the quote closes right after the name.
  EXPECT_NE(map.find(R"(href="p.asp?s=%3Cb%3E%22A%26B%22%20%7Bx%7D%3C%2Fb%3E")"), std::string::npos) << map;
  // Outside the link the name gets HTML entities instead. Its {x} stays as it is: text put in for
  // a field is not searched for fields again.
  EXPECT_NE(map.find("alt=&lt;b&gt;&quot;A&amp;B&quot; {x}&lt;/b&gt;"), std::string::npos) << map;
}

TEST_F(ChartBase, TablesSizeTheirCellsAndTakeStylesFromRowsColumnsAndTheTable) {
  const Handle table = chart.part("BaseChart.addTable", {10, 10, 7, 3, 2});
  table("ZTMLTable.setText", {0, 0, "A wide first cell"});
  table("ZTMLTable.setText", {1, 1, "b"});
  const double wide = table.number("ZTMLTable.getColWidth", {0}), narrow = table.number("ZTMLTable.getColWidth", {1});
  EXPECT_GT(wide, narrow * 3);
  // The table is one pixel wider than its columns together, the empty third one included.
  EXPECT_EQ(table.number("ZTMLTable.getWidth"), wide + narrow + table.number("ZTMLTable.getColWidth", {2}) + 1);
  // The cell starts at column 1, row 0 and spans two columns, which must widen to hold it. Column
  // 0 is not part of the span, so the width measured above still places the cell checked at the
  // end.
  table("ZTMLTable.setCell", {1, 0, 2, 1, "spanning two columns and wider than both together"});
  EXPECT_GT(table.number("ZTMLTable.getColWidth", {1}) + table.number("ZTMLTable.getColWidth", {2}), 200);

  table.part("ZTMLTable.getStyle")("Box.setBackground", {0x00FF00, -1, 0});
  table.part("ZTMLTable.getRowStyle", {1})("Box.setBackground", {0xFF0000, -1, 0});
  // Row 1 now has three backgrounds competing in this cell; the narrowest scope wins, cell over
  // row over table. Row 0 has no style of its own and shows the table's.
  table.part("ZTMLTable.getCell", {1, 1})("Box.setBackground", {0x0000FF, -1, 0});
  table("ZTMLTable.layout");
  // The table's top is at 10, so row 1 starts at 10 plus the height of row 0, read after the
  // layout.
  const double rowTop = 10 + table.number("ZTMLTable.getRowHeight", {0});
  const Pixels picture = pixels(chart);
  EXPECT_EQ(picture.at(12, 12), 0x00FF00u) << "the table's style";
  EXPECT_EQ(picture.at(12, static_cast<int>(rowTop) + 3), 0xFF0000u) << "the row's, over the table's";
  EXPECT_EQ(picture.at(static_cast<int>(10 + wide) + 3, static_cast<int>(rowTop) + 3), 0x0000FFu) << "the cell's own";
  EXPECT_EQ(table.number("ZTMLTable.getRowCount"), 2);
  table("ZTMLTable.insertRow", {0});
  EXPECT_EQ(table.number("ZTMLTable.getRowCount"), 3);
  // Column 5 is outside the three columns, and asking for it is an error; it does not enlarge the
  // table.
  EXPECT_NE(errorOf([&] { table("ZTMLTable.getCell", {5, 0}); }), "");
}
