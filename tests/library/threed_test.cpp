// What the 3-D charts and their groups send, and what the real engine makes of it.
#include "support/library_support.h"

using ThreeDRequests = WithRecordingEngine;
using ThreeD = WithRealEngine;

// Both chart classes send the shared members under the ThreeDChart prefix, and halfColor under
// BaseChart, whichever class was created.
TEST_F(ThreeDRequests, TheBaseMembersSendTheirDefaultsUnderTheirOwnClass) {
  for (const char* chartClass : {"SurfaceChart", "ThreeDScatterChart"}) {
    // Empties the log, which on the second pass still holds the two xAxis requests from the end of
    // the first.
    sent();
    const Variant chart = api.call(chartClass, {300, 200});
    // Numbers with an L are the caller's longs. The defaults the library fills in are shown
    // without it, so the text pins their type as well as their value.
    EXPECT_EQ(sent(), std::string(chartClass) + ".create(300L, 200L, 0xFFFF0000, 0xFF000000, 0)?");
    // In these tables h stands for the handle of the object called. Elsewhere the same handle is
    // written out, as in &"h1".
    expectRequests(
        chart, {
                   {"setPlotRegion", {150, 100, 80, 70, 60}, "ThreeDChart.setPlotRegion(h, 150L, 100L, 80L, 70L, 60L)"},
                   {"setViewAngle", {30}, "ThreeDChart.setViewAngle(h, 30L, 0, 0)"},
                   {"setPerspective", {20}, "ThreeDChart.setPerspective(h, 20L)"},
                   {"setZAxisPos", {6}, "ThreeDChart.setZAxisPos(h, 6L)"},
                   {"setWallVisibility", {true, false, true}, "ThreeDChart.setWallVisibility(h, True, False, True)"},
                   {"setWallColor", {255}, "ThreeDChart.setWallColor(h, 255L, -1, -1, -1)"},
                   {"setWallThickness", {3}, "ThreeDChart.setWallThickness(h, 3L, -1, -1)"},
                   {"setWallGrid", {255}, "ThreeDChart.setWallGrid(h, 255L, -1, -1, -1, -1, -1)"},
                   {"getXCoor", {1, 2, 3}, "ThreeDChart.getXCoor(h, 1L, 2L, 3L)?"},
                   {"getYCoor", {1, 2, 3}, "ThreeDChart.getYCoor(h, 1L, 2L, 3L)?"},
                   {"xAxis", {}, "ThreeDChart.xAxis(h)?"},
                   {"yAxis", {}, "ThreeDChart.yAxis(h)?"},
                   {"zAxis", {}, "ThreeDChart.zAxis(h)?"},
                   {"halfColor", {}, "BaseChart.halfColor(h)?"},
               });
    // Callers therefore can't compare two axis objects to learn whether they mean the same axis.
    EXPECT_FALSE(chart.call("xAxis").isSameObject(chart.call("xAxis"))) << "a new wrapper each time";
  }
}

TEST_F(ThreeDRequests, OnlyTheSurfaceAnswersTheQueriesOfItsPlotRegion) {
  const Variant surface = api.call("SurfaceChart", {300, 200}), scatter = api.call("ThreeDScatterChart", {300, 200});
  // Drops the two create requests, so that the first comparison in the loop sees a single query.
  sent();
  for (const char* query :
       {"getPlotRegionWidth", "getPlotRegionDepth", "getPlotRegionHeight", "getElevationAngle", "getRotationAngle"}) {
    surface.call(query);
    // The query goes out under the base class's name although only the surface offers it. From the
    // second pass on, this also shows that the scatter chart's refused call sent nothing.
    EXPECT_EQ(sent(), std::string("ThreeDChart.") + query + R"((&"h1")?)");
    // 438 is the automation error for a member the object does not have, so the name itself is
    // unknown to the scatter chart.
    EXPECT_EQ(errorOf([&] { scatter.call(query); }), 438) << query;
  }
}

TEST_F(ThreeDRequests, TheSurfaceFillsInWhatItsShortFormsLeaveOut) {
  const Variant surface = api.call("SurfaceChart", {300, 200});
  sent();
  // Three different values in each array make a swap of x and y visible in the text.
  const Variant x = arrayOf({1, 2, 3}), y = arrayOf({4, 5, 6});
  // A fourth setData2 argument left out becomes an empty array, while an Empty one is passed on as
  // it is. In setInterpolation2 the fourth argument follows the third when left out: {40, 50, 0}
  // sends 0L twice. addSurfaceLine regroups its points by axis, so (1, 2) and (3, 4) become x [1,
  // 3] and y [2, 4], and addSurfaceLine2 sends the same request with the caller's arrays.
  expectRequests(
      surface,
      {
          {"setData", {x, y, x}, "SurfaceChart.setData(h, [1L, 2L, 3L], [4L, 5L, 6L], [1L, 2L, 3L])"},
          {"setData2", {x, y, x}, "SurfaceChart.setData2(h, [1L, 2L, 3L], [4L, 5L, 6L], [1L, 2L, 3L], [])"},
          {"setData2",
           {x, y, x, Variant()},
           "SurfaceChart.setData2(h, [1L, 2L, 3L], [4L, 5L, 6L], [1L, 2L, 3L], Empty)"},
          {"setInterpolation", {40}, "SurfaceChart.setInterpolation(h, 40L, -1, 1)"},
          {"setInterpolation2", {40}, "SurfaceChart.setInterpolation2(h, 40L, -1, 1, 1)"},
          {"setInterpolation2", {40, 50, 0}, "SurfaceChart.setInterpolation2(h, 40L, 50L, 0L, 0L)"},
          {"setInterpolation2", {40, 50, 0, 1}, "SurfaceChart.setInterpolation2(h, 40L, 50L, 0L, 1L)"},
          {"addSurfaceLine", {1, 2, 3, 4, 255}, "SurfaceChart.addSurfaceLine(h, [1L, 3L], [2L, 4L], 255L, 1, 0)"},
          {"addSurfaceLine2", {x, y, 255}, "SurfaceChart.addSurfaceLine(h, [1L, 2L, 3L], [4L, 5L, 6L], 255L, 1, 0)"},
          {"addXYProjection", {}, "SurfaceChart.addXYProjection(h, 0)"},
          {"addSurfaceZone", {1, 2, 3, 4, 255}, "SurfaceChart.addSurfaceZone(h, 1L, 2L, 3L, 4L, 255L, 0xFF000000, 1)"},
          {"setShadingMode", {3}, "SurfaceChart.setShadingMode(h, 3L, 1)"},
          {"setSurfaceAxisGrid", {255}, "SurfaceChart.setSurfaceAxisGrid(h, 255L, -1, -1, -1)"},
          {"setSurfaceDataGrid", {255}, "SurfaceChart.setSurfaceDataGrid(h, 255L, -1)"},
          {"setContourColor", {255}, "SurfaceChart.setContourColor(h, 255L, -1)"},
          {"setWContourColor", {255}, "SurfaceChart.setWContourColor(h, 255L, -1)"},
          {"getValuesAtPixel", {10, 20}, "SurfaceChart.getValuesAtPixel(h, 10L, 20L)?"},
      });
  // A caller's variable that holds the missing value is given what was sent in its place.
  const Variant w = Variant::missing(), smooth = Variant::missing();
  surface.run("setData2", {x, y, x, byReference(w)});
  surface.run("setInterpolation2", {40, 50, 0, byReference(smooth)});
  // smooth ends as 0L, a long, because it copies the third argument and not a default of its own.
  EXPECT_EQ(shown(w) + " " + shown(smooth), "[] 0L");
}

TEST_F(ThreeDRequests, AGroupChoosesTheFormOfItsSymbolByItsArguments) {
  const Variant chart = api.call("ThreeDScatterChart", {300, 200});
  const Variant x = arrayOf({1, 2});
  sent();
  const Variant group = chart.call("addScatterGroup", {x, x, x});
  EXPECT_EQ(sent(), R"(ThreeDScatterChart.addScatterGroup(&"h1", [1L, 2L], [1L, 2L], [1L, 2L], "", 7, 5, -1, -1)?)");
  // This call adds a second group and takes a handle too. With the chart as h1 and the groups as
  // h2 and h3, the DrawArea made next is h4, the handle expected in the table.
  EXPECT_FALSE(group.isSameObject(chart.call("addScatterGroup", {x, x, x})));
  sent();
  const Variant surface = api.call("DrawArea");
  sent();
  // The first argument picks the request. A number, or text that reads as one such as "8", goes to
  // setDataSymbol; other text goes to setDataSymbol2 when it stands alone, but back to
  // setDataSymbol once a size follows. An array goes to setDataSymbol4, without the fifth
  // argument, and an object to setDataSymbol3 by its handle.
  expectRequests(
      group, {
                 {"setDataSymbol", {7}, "ThreeDScatterGroup.setDataSymbol(h, 7L, 5, -1, -1, 1)"},
                 {"setDataSymbol", {7, 9}, "ThreeDScatterGroup.setDataSymbol(h, 7L, 9L, -1, -1, 1)"},
                 {"setDataSymbol", {"8"}, R"(ThreeDScatterGroup.setDataSymbol(h, "8", 5, -1, -1, 1))"},
                 {"setDataSymbol", {"dot.png"}, R"(ThreeDScatterGroup.setDataSymbol2(h, "dot.png"))"},
                 {"setDataSymbol", {"dot.png", 9}, R"(ThreeDScatterGroup.setDataSymbol(h, "dot.png", 9L, -1, -1, 1))"},
                 {"setDataSymbol",
                  {arrayOf({0, 0, 1, 0, 0, 1}), omitted, omitted, omitted, 3},
                  "ThreeDScatterGroup.setDataSymbol4(h, [0L, 0L, 1L, 0L, 0L, 1L], 11, -1, -1)"},
                 {"setDataSymbol", {surface}, R"(ThreeDScatterGroup.setDataSymbol3(h, "h4"))"},
                 {"setDataSymbol2", {5}, "ThreeDScatterGroup.setDataSymbol2(h, 5L)"},
                 {"setDropLine", {}, "ThreeDScatterGroup.setDropLine(h, 0xFFFF0001, 1)"},
                 {"setLegendIcon", {9}, "ThreeDScatterGroup.setLegendIcon(h, 9L, -1, -1)"},
                 {"setSymbolOffset", {1, 2}, "ThreeDScatterGroup.setSymbolOffset(h, 1L, 2L)"},
             });
  EXPECT_EQ(errorOf([&] { group.run("setDataSymbol2", {Variant::nothing()}); }), 91) << "no object to read ptr of";
  // The error comes up before any request goes out, so the engine's group is unchanged.
  EXPECT_EQ(sent(), "");
}

TEST_F(ThreeDRequests, AnAxisKeepsItsChartAliveAndAGroupDoesNot) {
  Variant chart = api.call("SurfaceChart", {300, 200});
  // Both axes hold the chart, so the chart ends with the last of them and not with the variable
  // that created it.
  Variant axis = chart.call("zAxis"), colors = chart.call("ColorAxis");
  sent();
  chart = Variant();
  axis = Variant();
  // The colour axis still holds the chart here. The released z axis sends no request of its own
  // either.
  EXPECT_EQ(sent(), "");
  colors = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))");

  Variant scatter = api.call("ThreeDScatterChart", {300, 200});
  Variant group = scatter.call("addScatterGroup", {arrayOf({1}), arrayOf({1}), arrayOf({1})});
  sent();
  scatter = Variant();
  // The group is still alive at this point, yet the chart is destroyed at once: a group does not
  // extend its chart's life.
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h4"))");
  group = Variant();
  EXPECT_EQ(sent(), "");

  Variant unbound = api.call("SurfaceChart", {100, 100});
  // Overwriting ptr cuts the wrapper off from its engine chart, and its release then sends no
  // destroy request.
  unbound.assign("ptr", {""});
  sent();
  unbound = Variant();
  EXPECT_EQ(sent(), "");
}

TEST_F(ThreeD, ASurfaceIsDrawnAndAnsweredThroughTheFactory) {
  const Variant chart = api.call("SurfaceChart", {300, 260});
  // The six z values cover a grid of three x by two y positions.
  chart.run("setData", {arrayOf({0, 1, 2}), arrayOf({0, 1}), arrayOf({0, 1, 2, 1, 2, 3})});
  chart.run("setPlotRegion", {150, 130, 120, 100, 80});
  EXPECT_EQ(shown(chart.call("getPlotRegionWidth")), "120L");
  const Variant axis = chart.call("zAxis");
  axis.run("setLinearScale", {0, 4});
  EXPECT_EQ(shown(axis.call("getMaxValue")), "4.0");
  // Goes from chart coordinates to a pixel and back. The point lies on the surface: at x = 1 the
  // data runs from 1 to 2 between the two y values, so halfway it is 1.5.
  const Variant values =
      chart.call("getValuesAtPixel", {chart.call("getXCoor", {1, 0.5, 1.5}), chart.call("getYCoor", {1, 0.5, 1.5})});
  EXPECT_EQ(values.upperBound() + 1, 4) << "x, y, z and the colour value";
  EXPECT_EQ(errorOf([&] { chart.run("setShadingMode", {9}); }), 5);
  // Format 4 is a bitmap: 54 bytes of headers and three bytes a pixel. A row of 300 * 3 = 900
  // bytes divides by four, so no padding is added to the count.
  EXPECT_EQ(chart.call("makeChart2", {4}).upperBound() + 1, 54 + 300 * 260 * 3);
}

TEST_F(ThreeD, AGroupTakesAnImageFileAsItsSymbolAtTheSizeGiven) {
  const Variant image = api.call("DrawArea");
  // Twice as wide as high, so that the size given below shows which side it applies to and whether
  // the proportions are kept.
  image.run("setSize", {40, 20, 0x0000FF});
  const std::string file = testing::TempDir() + "symbol.bmp";
  ASSERT_EQ(shown(image.call("outBMP", {file.c_str()})), "True");
  const Variant chart = api.call("ThreeDScatterChart", {300, 200, 0xFFFFFF});
  // Without walls, the pixels beside the symbol are the plain white background that the checks
  // expect.
  chart.run("setWallVisibility", {false, false, false});
  const Variant group = chart.call("addScatterGroup", {arrayOf({5}), arrayOf({5}), arrayOf({5})});
  group.run("setDataSymbol", {file.c_str(), 20});
  // The pixel of the single data point, where the symbol is centred. At size 20 it reaches 10
  // pixels to either side and 5 up and down, so x + 8 falls inside, and x + 12 and y + 7 outside.
  const int x = chart.call("getXCoor", {5, 5, 5}).toLong(), y = chart.call("getYCoor", {5, 5, 5}).toLong();
  const Variant picture = chart.call("makeChart3");
  EXPECT_EQ(shown(picture.call("getPixel", {x + 8, y})), "255L") << "the image, 20 wide";
  EXPECT_EQ(shown(picture.call("getPixel", {x + 12, y})), "0xFFFFFF");
  EXPECT_EQ(shown(picture.call("getPixel", {x, y + 7})), "0xFFFFFF") << "and half as high";
}
