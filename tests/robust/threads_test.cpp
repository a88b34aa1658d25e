// Engines on different threads share nothing that changes: eight threads that draw at once give the bytes of one.
#include <thread>

#include "support/engine_support.h"

namespace {

// The hexadecimal literal is too large for int and is therefore unsigned; the cast makes it the
// negative int with the same 32 bits, -16777216.
const Value transparent = static_cast<int>(0xFF000000), automatic = -1;

// Charts of four kinds, each in every output format, with its image map.
std::vector<Bytes> drawScenes() {
  std::vector<Bytes> outputs;
  // Adds nine entries per chart: formats 0 to 7 at places 0 to 7, then the image map at place 8.
  // The test below counts on this order.
  const auto keep = [&](const Handle& chart) {
    for (int format = 0; format <= 7; ++format) outputs.push_back(chart("BaseChart.makeChart2", {format}).bytes());
    const std::string map = chart.text("BaseChart.getHTMLImageMap", {"x.asp", omitted, "title='{value}'"});
    outputs.emplace_back(map.begin(), map.end());
  };

  const Handle xy = create("XYChart", {400, 260, 0xF0F0FF, transparent, 0});
  xy("BaseChart.addTitle", {"Sales <*font=bold*>by quarter<*/font*>", "bold", 12, 0x000080, transparent, transparent});
  xy("XYChart.setPlotArea", {50, 40, 320, 170, 0xFFFFFF, -1, -1, 0xC0C0C0, 0xC0C0C0});
  xy("BaseChart.addLegend", {55, 20, false, "", 8});
  xy("XYChart.addBarLayer", {List{85, 156, 179.5, 211, 123}, 0x3366CC, "Bars", 0});
  xy("XYChart.addLineLayer", {List{60, 90.25, 140, 100, 190}, 0xCC3333, "Line", 0});
  xy.part("XYChart.xAxis")("Axis.setLabels", {List{"Q1", "Q2", "Q3", "Q4", "Q5"}});
  xy.part("XYChart.yAxis")("Axis.setTitle", {"Dollars {value}", "italic", 9, 0x404040});
  keep(xy);

  const Handle pie = create("PieChart", {300, 220, 0xFFFFFF, transparent, 0});
  pie("PieChart.setPieSize", {150, 110, 80});
  pie("PieChart.setData", {List{25, 18, 15, 12, 8}, List{"A", "B", "C", "D", "E"}});
  keep(pie);

  const Handle meter = create("AngularMeter", {200, 200, 0xFFFFFF, transparent, 0});
  meter("AngularMeter.setMeter", {100, 100, 80, -90, 90});
  meter("BaseMeter.setScale", {0, 100, 10, 0, 0});
  keep(meter);

  const Handle polar = create("PolarChart", {240, 240, 0xFFFFFF, transparent, 0});
  polar("PolarChart.addAreaLayer", {List{3, 5.5, 2, 8, 4}, -1, "a"});
  polar("PolarChart.addLineLayer", {List{6, 1, 4.25, 3, 7}, -1, "b"});
  keep(polar);
  return outputs;
}

}  // namespace

TEST(Threads, EightAtOnceGiveTheBytesOfOne) {
  std::vector<Bytes> alone;
  // The reference is drawn on a thread of its own that is joined at once, so `alone` is complete
  // before it is read and no other scene is drawn meanwhile.
  std::thread([&] {
    const auto session = Session::join();
    alone = drawScenes();
  }).join();
  // Four charts of nine entries each. A wrong count stops the test here, before the loops index by
  // it.
  ASSERT_EQ(alone.size(), 36u);
  for (std::size_t i = 0; i < alone.size(); ++i) {
    // Places 8, 17, 26 and 35 hold image maps, which are text and are not held to the size of a
    // picture.
    if (i % 9 != 8) {
      ASSERT_GT(alone[i].size(), 100u) << "a picture";
    }
  }

  // Sized before the threads start: each thread keeps a reference to its own element, which a
  // growing vector would move.
  std::vector<std::vector<Bytes>> together(8);
  std::vector<std::thread> threads;
  for (auto& outputs : together) {
    threads.emplace_back([&outputs] {
      const auto session = Session::join();
      // The second round replaces the first, so the bytes compared come from a session that has
      // drawn before.
      for (int round = 0; round < 2; ++round) outputs = drawScenes();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < together.size(); ++t) {
    for (std::size_t i = 0; i < alone.size(); ++i)
      EXPECT_TRUE(together[t][i] == alone[i]) << "thread " << t << ", output " << i;
  }
}
