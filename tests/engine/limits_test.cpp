// Inputs that a visitor of a page can send, each at a size or value that once took the process down, hung it or grew
// its memory faster than the input: each ends in an error that names the request and the argument, or in a result
// drawn in time that grows with the input.
#include <chrono>

#include "support/engine_support.h"

namespace {

const Value transparent = static_cast<int>(0xFF000000);

class Limits : public EngineTest {
 protected:
  static Handle multiChart(int width = 100, int height = 60) {
    return create("MultiChart", {width, height, 0xFFFFFF, transparent, 0});
  }
  static Handle xyChart(int width = 100, int height = 60) {
    return create("XYChart", {width, height, 0xFFFFFF, transparent, 0});
  }
};

}  // namespace

TEST_F(Limits, MultiChartsNestNoDeeperThanTheLimit) {
  // Bottom up, adding finds the depth; top down, drawing and every question about the chart do.
  std::vector<Handle> bottomUp{multiChart()};
  std::string error;
  for (int i = 0; i < 3'000 && error.empty(); ++i) {
    bottomUp.push_back(multiChart());
    error = errorOf([&] { bottomUp.back()("MultiChart.addChart", {0, 0, bottomUp[bottomUp.size() - 2]}); });
  }
  EXPECT_EQ(error, "MultiChart.addChart: the charts nest too deep");
  EXPECT_LT(bottomUp.size(), 40u);

  std::vector<Handle> topDown{multiChart()};
  for (int i = 0; i < 3'000; ++i) {
    topDown.push_back(multiChart());
    topDown[topDown.size() - 2]("MultiChart.addChart", {0, 0, topDown.back()});
  }
  const Handle& top = topDown.front();
  EXPECT_EQ(errorOf([&] { top("BaseChart.makeChart2", {0}); }), "BaseChart.makeChart2: the charts nest too deep");
  EXPECT_EQ(errorOf([&] {
              top("BaseChart.getHTMLImageMap", {"x", omitted, omitted, omitted, omitted});
            }),
            "BaseChart.getHTMLImageMap: the charts nest too deep");
  EXPECT_EQ(errorOf([&] { top("BaseChart.getChartMetrics"); }), "BaseChart.getChartMetrics: the charts nest too deep");
  // A chart that holds fewer levels draws.
  const Handle shallow = topDown[topDown.size() - 20];
  EXPECT_GT(shallow("BaseChart.makeChart2", {0}).bytes().size(), 100u);
}

TEST_F(Limits, AChartHeldTwiceAtEachLevelIsDrawnOnce) {
  // Each level holds the one below it twice, side by side, so that the top holds 2^n charts in all.
  const Handle leaf = xyChart(4, 4);
  leaf.part("XYChart.addBarLayer", {List{1, 2}, 0xFF0000, "a", 0});
  std::vector<Handle> levels{leaf};
  for (int level = 1; level <= 12; ++level) {
    const int width = 4 << level;
    levels.push_back(multiChart(width, 4));
    levels.back()("MultiChart.addChart", {0, 0, levels[level - 1]});
    levels.back()("MultiChart.addChart", {width / 2, 0, levels[level - 1]});
  }
  const auto start = std::chrono::steady_clock::now();
  const Handle& top = levels.back();
  const Pixels drawn = pixelsOfBmp(top("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(drawn.width, 4 << 12);
  // Every copy is where it belongs: the leaf's pixels repeat every 4 pixels.
  for (int x = 0; x + 4 < drawn.width; x += 397) EXPECT_EQ(drawn.at(x, 2), drawn.at(x % 4, 2)) << x;
  EXPECT_GT(top("BaseChart.getHTMLImageMap", {"x", omitted, omitted, omitted, omitted}).text().size(), 4096u);
  EXPECT_GT(top("BaseChart.getChartMetrics").text().size(), 4096u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "once took minutes";

  // Beyond the number of charts that one picture may hold, it is refused.
  const Handle more = multiChart();
  more("MultiChart.addChart", {0, 0, top});
  EXPECT_EQ(errorOf([&] {
              more("MultiChart.addChart", {0, 0, top});
            }),
            "MultiChart.addChart: there are too many charts");
}
