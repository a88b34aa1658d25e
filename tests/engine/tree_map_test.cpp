// Tree maps: the tilings on plain data, and nodes through their requests.
#include "support/engine_support.h"
#include "treemap/tilings.h"

namespace {

// Checks tree maps at two depths: the tiling function on bare rectangles and values, and a chart's
// nodes through named requests on handles. The fixture builds one small chart whose total of 9
// splits into groups of 4 and 5. Its tests change that chart step by step, so later expectations
// rest on the requests before them. Positions are read back from the nodes, colours from a
// rendered bitmap and hot spots from the image map's text.
const Value transparent = static_cast<int>(0xFF000000);

// Each side is clamped by itself, since two negative sides would multiply to a positive area and
// make cells that lie apart look as if they overlapped.
double areaOf(const Rect& rect) { return std::max(rect.width(), 0.0) * std::max(rect.height(), 0.0); }

class TreeMap : public EngineTest {
 protected:
  // A 220 x 120 chart whose map fills 200 x 100 from (10, 10): two groups, of 3 and 1 and of 5.
  Handle chart = create("TreeMapChart", {220, 120, 0xFFFFFF, transparent, 0});
  // Must stay declared below chart: members are initialised in order of declaration, and this one
  // sends its request through that handle.
  Handle root = chart.part("TreeMapChart.getRootNode");

  TreeMap() {
    chart("TreeMapChart.setPlotArea", {10, 10, 200, 100});
    // The groups' own zeros don't count once they have children: A then reports 3 + 1 = 4. This
    // request has to come first, as node(0) and node(1) exist only after it.
    root("TreeMapNode.setData", {List{0, 0}, List{"A", "B"}, omitted});
    node(0)("TreeMapNode.setData", {List{3, 1}, List{"a1", "a2"}, omitted});
    node(1)("TreeMapNode.setData", {List{5}, List{"b1"}, omitted});
  }
  Handle node(int i) const { return root.part("TreeMapNode.getNode", {i}); }
  double area(const Handle& which) const {
    return which.number("TreeMapNode.getWidth") * which.number("TreeMapNode.getHeight");
  }
  // Renders the whole chart anew on each call, so it shows the requests made up to that point.
  std::uint32_t pixel(int x, int y) const { return pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes()).at(x, y); }
};

}  // namespace

TEST(Tilings, EveryMethodSharesTheAreaByValueFromItsStartCorner) {
  const Rect area{0, 0, 300, 200};
  const std::vector<double> values{6, 3, 2, 1, 0, 1.5};
  for (int method = 1; method <= 5; ++method) {
    // Five methods from four corners give 20 tilings of the same values.
    for (const Alignment start :
         {Alignment::TopLeft, Alignment::TopRight, Alignment::BottomLeft, Alignment::BottomRight}) {
      const tiling::Options options{.method = static_cast<tiling::Method>(method), .start = start};
      const std::vector<Rect> cells = tiling::tile(area, values, options);
      ASSERT_EQ(cells.size(), values.size());
      const std::string name = "method " + std::to_string(method) + " from " + std::to_string(int(start));
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // The values sum to 13.5, so the first cell should cover 60,000 * 6 / 13.5, about 26,667,
        // and the cell of the value 0 nothing. Cells are matched to values by index, so they must
        // come back in input order.
        EXPECT_NEAR(areaOf(cells[i]), 60'000 * values[i] / 13.5, 1e-6) << name << ", cell " << i;
        // The slack of 1e-9 lets an edge miss the border by a rounding error.
        EXPECT_TRUE(area.grown(1e-9).contains(cells[i].topLeft()) &&
                    area.grown(1e-9).contains({cells[i].right, cells[i].bottom}))
            << name;
        for (std::size_t j = 0; j < i; ++j) EXPECT_LT(areaOf(cells[i].intersection(cells[j])), 1e-6) << name;
      }
      EXPECT_TRUE(cells[0].grown(1e-9).contains(area.point(start))) << name << ": the first cell is at the corner";
    }
  }
}

TEST(Tilings, StripsKeepTheirRowsUnlessSwappedAndCellsFollowTheAspect) {
  const Rect area{0, 0, 200, 200};
  const std::vector<double> four(4, 1.0), nine(9, 1.0);
  std::vector<Rect> cells = tiling::tile(area, four, {.method = tiling::Method::Strip});
  EXPECT_EQ(cells[0].top, cells[1].top) << "side by side";
  cells = tiling::tile(area, four, {.method = tiling::Method::Strip, .swapXY = true});
  EXPECT_EQ(cells[0].left, cells[1].left) << "one over the other";
  cells = tiling::tile(area, nine, {.aspectRatio = 4});
  double aspect = 0;
  // Adds up the mean width to height ratio of the nine cells. A plain 3 by 3 grid of this square
  // would give 1, so a mean above 2.5 shows that the requested 4 has an effect without demanding
  // it exactly.
  for (const Rect& cell : cells) aspect += cell.width() / cell.height() / 9;
  EXPECT_GT(aspect, 2.5);
  cells = tiling::tile(area, four, {.method = tiling::Method::SliceAndDice, .isVertical = true});
  EXPECT_EQ(cells[1].top, 50) << "cut across the height";
  EXPECT_EQ(cells[1].width(), 200);
}

TEST_F(TreeMap, NodesAddUpAndShareTheirParentsCell) {
  EXPECT_EQ(root.number("TreeMapNode.getValue"), 9);
  EXPECT_EQ(root.number("TreeMapNode.getNodeCount"), 2);
  EXPECT_EQ(root.number("TreeMapNode.getLeftX"), 10);
  EXPECT_EQ(root.number("TreeMapNode.getBottomY"), 110);
  EXPECT_EQ(node(0).number("TreeMapNode.getValue"), 4);
  EXPECT_EQ(node(0).text("TreeMapNode.getLabel"), "A");
  EXPECT_NEAR(area(node(0)), 20'000 * 4 / 9, 200) << "four ninths of the map";
  const Handle a1 = node(0).part("TreeMapNode.getNode", {0});
  // The wider tolerance, 400 against 200 for the group, leaves room for the inset.
  EXPECT_NEAR(area(a1), 20'000 * 3 / 9, 400) << "within its group, less the group's inset";
  EXPECT_GE(a1.number("TreeMapNode.getLeftX"), node(0).number("TreeMapNode.getLeftX"));
  EXPECT_LE(a1.number("TreeMapNode.getRightX"), node(0).number("TreeMapNode.getRightX"));

  // A position set by hand replaces the computed one: left 20, top 30, width 40, height 50.
  a1("TreeMapNode.setPos", {20, 30, 40, 50});
  EXPECT_EQ(a1.number("TreeMapNode.getTopY"), 30);
  EXPECT_EQ(a1.number("TreeMapNode.getWidth"), 40);
  // a1 lies two levels below the root, so a map level of 1 leaves it out, even with the position
  // it was just given.
  chart("TreeMapChart.setMapLevel", {1});
  EXPECT_EQ(a1.number("TreeMapNode.getWidth"), 0) << "below the map level nothing is laid out";
  EXPECT_NE(errorOf([&] { root("TreeMapNode.getNode", {2}); }), "");
}

TEST_F(TreeMap, LevelPrototypesColourAndSortTheirLevel) {
  // Squarified, largest first, from the left: B (5) and then A (4).
  EXPECT_EQ(node(1).number("TreeMapNode.getLeftX"), 10);
  // Prototype 0 governs how the root arranges its groups, while prototype 1 below sets the look of
  // the groups themselves.
  const Handle level = chart.part("TreeMapChart.getLevelPrototype", {0});
  level("TreeMapNode.setSorting", {-1});
  EXPECT_EQ(node(0).number("TreeMapNode.getLeftX"), 10) << "smallest first";
  level("TreeMapNode.setLayoutMethod", {5, 3, 0});
  EXPECT_EQ(node(0).number("TreeMapNode.getRightX"), 210) << "slices from the right";

  // A now takes 200 * 4 / 9, about 89 pixels, at the right, from x = 121 to 210. So x = 60 falls
  // in B and x = 160 in A, and both take the level's colour.
  chart.part("TreeMapChart.getLevelPrototype", {1})("TreeMapNode.setColors", {0x123456, 0x123456, omitted});
  EXPECT_EQ(pixel(60, 60), 0x123456u);
  EXPECT_EQ(pixel(160, 60), 0x123456u);
  node(1)("TreeMapNode.setColors", {0x654321, 0x654321, omitted});
  EXPECT_EQ(pixel(200, 60), 0x123456u) << "A keeps its level's colour";
  EXPECT_EQ(pixel(20, 60), 0x654321u) << "B's own, for it and its children";
  // A prototype only carries settings for its level, so giving it data is an error.
  EXPECT_NE(errorOf([&] { level("TreeMapNode.setData", {List{1}, omitted, omitted}); }), "");
}

TEST_F(TreeMap, HotSpotsForTheCellsDrawnAndNothingForNoData) {
  node(0)("TreeMapNode.addExtraField", {List{"x", "y"}});
  const std::string spots = chart.text("BaseChart.getHTMLImageMap",
                                       {"p.htm", "{label}:{value}:{percent|0}:{field0}", omitted, omitted, omitted});
  // The percentage is of the parent's total, not the map's: a1 is 3 of 4, hence 75. The extra
  // fields were given to A's children only, so b1 ends with nothing after its last colon.
  EXPECT_NE(spots.find("p.htm?a1:3:75:x"), std::string::npos) << spots;
  EXPECT_NE(spots.find("p.htm?b1:5:100:"), std::string::npos) << spots;
  root("TreeMapNode.setData", {List{0, -2}, omitted, omitted});
  EXPECT_EQ(chart.text("BaseChart.getHTMLImageMap", {"p.htm", omitted, omitted, omitted, omitted}), "");
  EXPECT_EQ(pixel(100, 60), 0xFFFFFFu);
}

// A leaf reports the value that the client gave it; one below 0, 0 or a gap gets no cell, no area and no share of
// its parent's, and counts as 0 in the totals.
TEST_F(TreeMap, ALeafKeepsItsOwnValueAndOneNotAbove0GetsNoCell) {
  const double gap = 1.7e308;
  node(0)("TreeMapNode.setData", {List{-10, 3, gap, 0, 1}, List{"minus", "a1", "gap", "zero", "a2"}, omitted});
  struct Row {
    int child;
    double value;
  };
  for (const Row& row : {Row{0, -10}, Row{1, 3}, Row{2, gap}, Row{3, 0}, Row{4, 1}}) {
    const Handle leaf = node(0).part("TreeMapNode.getNode", {row.child});
    EXPECT_EQ(leaf.number("TreeMapNode.getValue"), row.value) << row.child;
    // The gap marker is itself a large positive number, so a test for above 0 alone would expect a
    // cell for it.
    EXPECT_EQ(area(leaf) > 0, row.value > 0 && row.value != gap) << row.child;
  }
  // 3 + 1 = 4, the same total as in the fixture, so the root stays at 9 and a1 at 75 percent.
  EXPECT_EQ(node(0).number("TreeMapNode.getValue"), 4) << "the group counts only what is above 0";
  EXPECT_EQ(root.number("TreeMapNode.getValue"), 9);
  const std::string spots =
      chart.text("BaseChart.getHTMLImageMap", {"p.htm", "{label}:{value}:{percent|0}", omitted, omitted, omitted});
  EXPECT_NE(spots.find("p.htm?a1:3:75"), std::string::npos) << spots;
  for (const char* left : {"minus", "gap", "zero"}) EXPECT_EQ(spots.find(left), std::string::npos) << left;
}

TEST_F(TreeMap, LabelsThatDoNotFitTheirCellAreLeftOut) {
  root("TreeMapNode.setData", {List{100, 1}, List{"Wide label", "Tiny label"}, omitted});
  const Handle level = chart.part("TreeMapChart.getLevelPrototype", {1});
  // White cells leave the black label text as the only thing dark enough to be counted.
  level("TreeMapNode.setColors", {0xFFFFFF, 0xFFFFFF, omitted});
  level("TreeMapNode.setLabelFormat", {"{label}", "", 10, 0x000000, 5});
  const Pixels picture = pixelsOfBmp(chart("BaseChart.makeChart2", {4}).bytes());
  // Counts the dark pixels within a node's cell, right and bottom edges excluded. The parameter
  // hides the fixture's method of the same name inside the lambda.
  const auto darkIn = [&](const Handle& node) {
    int dark = 0;
    for (int y = node.number("TreeMapNode.getTopY"); y < node.number("TreeMapNode.getBottomY"); ++y) {
      for (int x = node.number("TreeMapNode.getLeftX"); x < node.number("TreeMapNode.getRightX"); ++x) {
        dark += picture.red(x, y) < 100;
      }
    }
    return dark;
  };
  EXPECT_GT(darkIn(node(0)), 20);
  // The second cell gets 1 / 101 of 20,000, about 198 square pixels, or a strip some 2 pixels wide
  // at full height. This confirms that it is too narrow for its label before the next check relies
  // on it.
  EXPECT_LT(node(1).number("TreeMapNode.getWidth"), 5);
  EXPECT_EQ(darkIn(node(1)), 0);
}
