// Inputs that a visitor of a page can send, each at a size or value that once took the process down, hung it or grew
// its memory faster than the input: each ends in an error that names the request and the argument, or in a result
// drawn in time that grows with the input.
#include <functional>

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
  const Handle& top = levels.back();
  const Pixels drawn = pixelsOfBmp(top("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(drawn.width, 4 << 12);
  // Every copy is where it belongs: the leaf's pixels repeat every 4 pixels.
  for (int x = 0; x + 4 < drawn.width; x += 397) EXPECT_EQ(drawn.at(x, 2), drawn.at(x % 4, 2)) << x;
  EXPECT_GT(top("BaseChart.getHTMLImageMap", {"x", omitted, omitted, omitted, omitted}).text().size(), 4096u);
  EXPECT_GT(top("BaseChart.getChartMetrics").text().size(), 4096u);

  // Beyond the number of charts that one picture may hold, it is refused.
  const Handle more = multiChart();
  more("MultiChart.addChart", {0, 0, top});
  EXPECT_EQ(errorOf([&] {
              more("MultiChart.addChart", {0, 0, top});
            }),
            "MultiChart.addChart: there are too many charts");
}

TEST_F(Limits, BarsInColoursOfTheirOwnTakeMemoryAndTimeInProportion) {
  // 100,000 bars once took the square of their number in memory, and never finished drawing.
  const Handle chart = xyChart(400, 300);
  List values;
  for (int i = 0; i < 100'000; ++i) values.push_back(i % 7 + 1);
  const Handle bars = chart.part("XYChart.addBarLayer3", {values, omitted, omitted, omitted});
  EXPECT_EQ(bars.number("Layer.getDataSetCount"), 100'000);
  const Handle third = bars.part("Layer.getDataSet", {2});
  EXPECT_EQ(third.number("DataSet.getValue", {2}), 3);
  EXPECT_EQ(third.number("DataSet.getValue", {1}), 1.7e308) << "a gap at the other bars";
  EXPECT_GT(chart("BaseChart.makeChart2", {0}).bytes().size(), 100u);

  // A few, drawn: each bar stands alone at its own place, in its own colour.
  const Handle few = xyChart(200, 100);
  few("XYChart.setPlotArea", {0, 0, 200, 100, 0xFFFFFF, -1, transparent, transparent, transparent});
  few.part("XYChart.addBarLayer3", {List{1, 2}, List{0xFF0000, 0x0000FF}, omitted, omitted});
  const Pixels drawn = pixelsOfBmp(few("BaseChart.makeChart2", {4}).bytes());
  EXPECT_EQ(drawn.at(50, 95), 0xFF0000u);
  EXPECT_EQ(drawn.at(150, 95), 0x0000FFu);
}

TEST_F(Limits, DepthsOfThreeDEffects) {
  const Handle chart = xyChart();
  const Handle layer = chart.part("XYChart.addBarLayer2", {3, 10});
  const struct {
    std::string request;
    List values;
    std::string error;
  } cases[] = {
      {"Layer.set3D", {1'000'000, 0}, "Layer.set3D: d is more than 1000 pixels"},
      {"Layer.set3D", {-2, 0}, "Layer.set3D: d is negative"},
      {"Layer.set3D2", {10, 10, 1e300, 0}, "Layer.set3D2: xGap is more than 1000 pixels either way"},
      {"Layer.set3D2", {10, -5000, 0, 0}, "Layer.set3D2: yDepth is more than 1000 pixels either way"},
  };
  for (const auto& each : cases) EXPECT_EQ(errorOf([&] { layer(each.request, each.values); }), each.error);
  EXPECT_EQ(errorOf([&] {
              chart("XYChart.addLineLayer2", {0, 5000});
            }),
            "XYChart.addLineLayer2: depth is more than 1000 pixels");
  EXPECT_EQ(chart.number("XYChart.getLayerCount"), 1) << "the failed call added no layer";
  const Handle pie = create("PieChart", {200, 200, 0xFFFFFF, transparent, 0});
  EXPECT_EQ(errorOf([&] {
              pie("PieChart.set3D", {1e6, 45, false});
            }),
            "PieChart.set3D: depth is more than 1000 pixels");
  EXPECT_EQ(errorOf([&] {
              pie("PieChart.set3D2", {List{10, 1e6}, 45, false});
            }),
            "PieChart.set3D2: depths holds a depth of more than 1000 pixels");
  // A failed call keeps the depth that was set.
  pie("PieChart.setData", {List{1, 2, 3}, omitted});
  pie("PieChart.set3D", {20, 45, false});
  const Bytes before = pie("BaseChart.makeChart2", {0}).bytes();
  EXPECT_EQ(errorOf([&] { pie("PieChart.set3D", {5, 100, false}); }), "PieChart.set3D: angle is not between 0 and 90");
  EXPECT_EQ(pie("BaseChart.makeChart2", {0}).bytes(), before);
}

TEST_F(Limits, CoordinatesFarBeyondThePicture) {
  // A trend whose x values reach the largest doubles, beside bars, on a plot area of a pixel: the axis cannot map
  // them, and the trend was once sampled at a number of points made from the pixels that it spans, which were not a
  // number. Drawing asked for gigabytes.
  const Handle tiny = xyChart(300, 200);
  tiny.part("XYChart.setPlotArea", {1, 1, 1, 1, 1, 1, 1, 1, 1});
  tiny.part("XYChart.addBarLayer", {List{3, 5, 2, 8}, omitted, "bars", 0});
  tiny.part("XYChart.addTrendLayer2", {List{1e308, -1e308, 0}, 1, omitted, "wide", 0});
  EXPECT_GT(tiny("BaseChart.makeChart2", {0}).bytes().size(), 100u);
  EXPECT_NE(tiny.text("BaseChart.getHTMLImageMap", {"x", omitted, omitted, omitted, omitted}), "");
  // So was a contour's cross-section between two such places: their two values are the ends'.
  const Handle contour = xyChart(300, 200);
  contour.part("XYChart.setPlotArea", {1, 1, 1, 1, 1, 1, 1, 1, 1});
  const Handle layer = contour.part("XYChart.addContourLayer", {List{-1e308, 1e308}, List{0, 1}, List{1, 2, 3, 4}});
  EXPECT_EQ(numbersOf(layer("ContourLayer.getCrossSection", {-1e308, 0, 1e308, 0})).size(), 2u);

  // The same beside every other kind of layer, on a plot area of the usual size.
  const Handle chart = xyChart(400, 300);
  chart.part("XYChart.addBarLayer", {List{1, 2, 3}, omitted, "bars", 0});
  chart.part("XYChart.addTrendLayer2", {List{0, 1e308}, List{1, 2}, omitted, "trend", 0});
  chart.part("XYChart.addTrendLayer2", {List{1e308, -1e308, 0}, 1, omitted, "wide", 0});
  const List a{3, 5, 2, 8}, b{1, 4, 6, 2};
  chart.part("XYChart.addLineLayer", {b, omitted, "line", 0});
  chart.part("XYChart.addAreaLayer", {a, omitted, "area", 0});
  chart.part("XYChart.addBoxWhiskerLayer", {a, b, a, b, a, -1, 0, omitted});
  chart.part("XYChart.addHLOCLayer", {a, b, a, b, -1});
  chart.part("XYChart.addCandleStickLayer", {a, b, a, b, 0xFF00, 0xFF0000, -1});
  chart.part("XYChart.addVectorLayer", {a, b, a, a, 0, -1, ""});
  chart.part("XYChart.addScatterLayer", {a, b, "", 1, 5, -1, -1});
  EXPECT_GT(chart("BaseChart.makeChart2", {0}).bytes().size(), 100u);
  EXPECT_NE(chart.text("BaseChart.getHTMLImageMap", {"x", omitted, omitted, omitted, omitted}), "");
}

TEST_F(Limits, TextsAndAddressesOfImageMaps) {
  const Handle chart = xyChart(200, 100);
  chart.part("XYChart.addBarLayer", {List{1, 2, 3}, omitted, "bars", 0});
  // A text over the limits is refused by the member that takes it, and the chart can still be drawn: it was once
  // taken, and every later drawing failed. A title of line breaks once took a thousand times its size too.
  const Handle xAxis = chart.part("XYChart.xAxis");
  const std::string tooLong(1'000'001, 'x'), feeds(10'000, '\n'), returns(20'000, '\r');
  std::string breaks, lines;
  for (int i = 0; i < 10'000; ++i) breaks += "<*br*>";
  for (int i = 0; i < 10'000; ++i) lines += "ab\r\n";
  const struct {
    std::function<void()> call;
    std::string error;
  } cases[] = {
      {[&] {
         chart("BaseChart.addTitle", {tooLong, "", 8, 0, transparent, transparent});
       },
       "BaseChart.addTitle: text is too long"},
      {[&] {
         chart("BaseChart.addTitle", {feeds, "", 8, 0, transparent, transparent});
       },
       "BaseChart.addTitle: text has more than 10000 lines"},
      {[&] {
         chart("BaseChart.addTitle", {lines, "", 8, 0, transparent, transparent});
       },
       "BaseChart.addTitle: text has more than 10000 lines"},
      {[&] {
         chart("BaseChart.addTitle", {returns, "", 8, 0, transparent, transparent});
       },
       "BaseChart.addTitle: text has more than 10000 lines"},
      {[&] {
         chart("BaseChart.addTitle", {breaks, "", 8, 0, transparent, transparent});
       },
       "BaseChart.addTitle: text has more than 10000 lines"},
      {[&] {
         xAxis("Axis.setTitle", {breaks, omitted, omitted, omitted});
       },
       "Axis.setTitle: text has more than 10000 lines"},
      {[&] { xAxis("Axis.setLabelFormat", {tooLong}); }, "Axis.setLabelFormat: formatString is too long"},
      {[&] {
         xAxis("Axis.setLabels", {List{"a", feeds, "c"}});
       },
       "Axis.setLabels: labels(1) has more than 10000 lines"},
      {[&] {
         xAxis("Axis.addMark", {1, 0, tooLong, omitted, omitted});
       },
       "Axis.addMark: text is too long"},
  };
  for (const auto& [call, error] : cases) {
    EXPECT_EQ(errorOf(call), error);
    EXPECT_GT(chart("BaseChart.makeChart2", {0}).bytes().size(), 100u) << error;
  }
  // The longest text that is taken is drawn.
  chart("BaseChart.addTitle", {feeds.substr(1), "", 8, 0, transparent, transparent});
  EXPECT_GT(chart("BaseChart.makeChart2", {0}).bytes().size(), 100u);

  const Handle other = xyChart(200, 100);
  const Handle layer = other.part("XYChart.addBarLayer", {List{1, 2, 3}, omitted, "bars", 0});
  const std::string longUrl(100'000, 'a');
  EXPECT_EQ(errorOf([&] {
              other("BaseChart.getHTMLImageMap", {longUrl, omitted, omitted, omitted, omitted});
            }),
            "BaseChart.getHTMLImageMap: url is longer than 65536 bytes");
  EXPECT_EQ(errorOf([&] {
              other("BaseChart.getHTMLImageMap", {"x", omitted, longUrl, omitted, omitted});
            }),
            "BaseChart.getHTMLImageMap: extraAttr is longer than 65536 bytes");
  EXPECT_EQ(errorOf([&] {
              layer("Layer.setHTMLImageMap", {"x", longUrl, omitted});
            }),
            "Layer.setHTMLImageMap: queryFormat is longer than 65536 bytes");
  const std::string map =
      other.text("BaseChart.getHTMLImageMap", {std::string(60'000, 'a'), omitted, omitted, omitted, omitted});
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 3) << "the longest address that is taken";
}

TEST_F(Limits, TreeMapsOfManyLeaves) {
  // Laid out in time that grows with the leaves, not with their square.
  const Handle chart = create("TreeMapChart", {400, 300, 0xFFFFFF, transparent, 0});
  List values;
  for (int i = 0; i < 100'000; ++i) values.push_back(1 + i % 13);
  chart.part("TreeMapChart.getRootNode")("TreeMapNode.setData", {values, omitted, omitted});
  EXPECT_GT(chart("BaseChart.makeChart2", {0}).bytes().size(), 100u);
}

TEST_F(Limits, APostedViewerStateThatThePageCannotUseIsIgnoredWhole) {
  const Handle chart = xyChart(200, 100);
  chart.part("XYChart.addLineLayer", {List{1, 10, 100}, omitted, "line", 0});
  const Handle axis = chart.part("XYChart.yAxis");
  for (const std::string state :
       {R"({"attrs":{"6":0.5},"ranges":{"y":[-1e308,1e308]}})", R"({"attrs":{"6":0.5},"ranges":{"y":[-5,100]}})"}) {
    SCOPED_TRACE(state);
    const Handle viewer = create("WebChartViewer");
    viewer("WebChartViewer.putAttrS", {":id", "chart1"});
    viewer("WebChartViewer.putAttrS", {":state", state});
    // The page's own sync, linear and logarithmic, works from the axis's own range.
    viewer("WebChartViewer.syncAxisWithViewPort", {axis, "y", Value(Value::Kind::Short, 4)});
    EXPECT_GT(axis.number("Axis.getMinValue"), 0);
    EXPECT_EQ(viewer.number("WebChartViewer.getAttrF", {"6", 1}), 1) << "the posted view port is ignored too";
  }
}

TEST_F(Limits, DateScalesOfValuesBeyondTheCalendar) {
  // A date scale over values beyond the calendar's million years, or too large for a double to step through, once
  // stepped on forever: its axis goes without ticks, and the chart draws, on an axis of an XY chart and on the colour
  // axis of a surface alike.
  for (const double value : {1e308, -1e308, 1e17, -1e17}) {
    SCOPED_TRACE(value);
    const Handle xy = xyChart(200, 100);
    xy.part("XYChart.addLineLayer", {List{value}, omitted, "line", 0});
    xy.part("XYChart.yAxis")("Axis.setDateScale3", {omitted});
    EXPECT_GT(xy("BaseChart.makeChart2", {0}).bytes().size(), 100u);
    const Handle surface = create("SurfaceChart", {200, 200, 0xFFFFFF, transparent, 0});
    surface("SurfaceChart.setData", {1, 1, value});
    surface.part("ThreeDChart.colorAxis")("Axis.setDateScale3", {omitted});
    EXPECT_GT(surface("BaseChart.makeChart2", {0}).bytes().size(), 100u);
  }
}
