// What the web chart viewer and the view-port control send. Requests, responses and sessions are the scripts' to
// stand in for: tests/scripts/web_viewer.vbs.
#include "support/library_support.h"

using WebRequests = WithRecordingEngine;

TEST_F(WebRequests, TheFactoriesCreateAViewerAndGiveItItsId) {
  Variant viewer = api.call("WebChartViewer", {Variant::nothing(), "chart1"});
  EXPECT_EQ(sent(), R"(WebChartViewer.create()?; WebChartViewer.putAttrS(&"h1", ":id", "chart1"))")
      << "no request object, so no state to look for";
  // The control is a viewer to the engine as well, created by the same request. Only the ":vpc"
  // attribute, set before the id, tells the two apart.
  Variant control = api.call("WebViewPortControl", {"vpc1"});
  EXPECT_EQ(sent(), R"(WebChartViewer.create()?; WebChartViewer.putAttrF(&"h2", ":vpc", 1); )"
                    R"(WebChartViewer.putAttrS(&"h2", ":id", "vpc1"))");
  // The control's attributes are read back from the engine at each call, and the wrapper's
  // argument to renderHTML goes last, behind two texts the library fills in.
  expectRequests(control, {
                              {"id", {}, R"(WebChartViewer.getAttrS(h, ":id", "")?)"},
                              {"ImageUrl", {}, R"(WebChartViewer.getAttrS(h, ":url", "")?)"},
                              {"ChartMetrics", {}, R"(WebChartViewer.getAttrS(h, ":metrics", "")?)"},
                              {"renderHTML", {}, R"(WebChartViewer.renderHTML(h, "", "", "")?)"},
                              {"renderHTML", {"class=x"}, R"(WebChartViewer.renderHTML(h, "", "", "class=x")?)"},
                          });
  EXPECT_TRUE(viewer.call("Request").isNothing());
  // With no request object the library answers these tests itself, without asking the engine.
  expectRequests(viewer, {
                             {"renderHTML", {}, R"(WebChartViewer.renderHTML(h, "", "", "")?)"},
                             {"IsPartialUpdateRequest", {}, ""},
                             {"IsFullUpdateRequest", {}, ""},
                             {"IsStreamRequest", {}, ""},
                             {"isAttachmentRequest", {}, ""},
                             {"SenderClientId", {}, ""},
                         });
  for (const char* test : {"IsPartialUpdateRequest", "IsFullUpdateRequest", "IsStreamRequest", "isAttachmentRequest"})
    EXPECT_EQ(shown(viewer.call(test)), "False") << test;
  EXPECT_EQ(shown(viewer.call("SenderClientId")), R"("")");
  viewer = Variant();
  control = Variant();
  // Each wrapper ends its own engine object, in the order in which the variables are released.
  EXPECT_EQ(sent(), R"(WebChartViewer.destroy(&"h1"); WebChartViewer.destroy(&"h2"))");
}

TEST_F(WebRequests, PropertiesReachTheAttributeStoreWithTypedKeysAndDefaults) {
  // Both stubs give back the default that came with the request, so the values read further down,
  // such as 2 for SelectionBorderWidth, are the library's defaults.
  answers["WebChartViewer.getAttrF"] = [](const Arguments& values) { return values[3]; };
  answers["WebChartViewer.getAttrS"] = [](const Arguments& values) { return values[3]; };
  const Variant viewer = api.call("WebChartViewer", {Variant::nothing(), "chart1"});
  sent();
  // Text attributes use the S requests and numbers the F requests. ViewPortRight and
  // ViewPortBottom have no key of their own and are added up from two reads, position and size.
  // setCustomAttr stores through the text request but leaves the value as it came, here 5L.
  // makeDelayedMap sends nothing and returns the map it was given.
  expectRequests(viewer,
                 {
                     {"ImageUrl", {}, R"(WebChartViewer.getAttrS(h, ":url", "")?)"},
                     {"ImageMap", {}, R"(WebChartViewer.getAttrS(h, ":map", "")?)"},
                     {"ChartModel", {}, R"(WebChartViewer.getAttrS(h, ":model", "")?)"},
                     {"ViewPortLeft", {}, "WebChartViewer.getAttrF(h, 4, 0)?"},
                     {"ViewPortHeight", {}, "WebChartViewer.getAttrF(h, 7, 1)?"},
                     {"SelectionBorderWidth", {}, "WebChartViewer.getAttrF(h, 8, 2)?"},
                     {"SelectionBorderColor", {}, R"(WebChartViewer.getAttrS(h, 9, "Black")?)"},
                     {"ZoomOutRatio", {}, "WebChartViewer.getAttrF(h, 14, 0.5)?"},
                     {"ZoomInHeightLimit", {}, "WebChartViewer.getAttrF(h, 17, 0.01)?"},
                     {"MinimumDrag", {}, "WebChartViewer.getAttrF(h, 19, 5)?"},
                     {"NoZoomCursor", {}, R"(WebChartViewer.getAttrS(h, 26, "")?)"},
                     {"IsViewPortChangedEvent", {}, "WebChartViewer.getAttrF(h, 25, 0)?"},
                     {"ViewPortRight", {}, "WebChartViewer.getAttrF(h, 4, 0)?; WebChartViewer.getAttrF(h, 6, 1)?"},
                     {"ViewPortBottom", {}, "WebChartViewer.getAttrF(h, 5, 0)?; WebChartViewer.getAttrF(h, 7, 1)?"},
                     {"getCustomAttr", {":url"}, R"(WebChartViewer.getAttrS(h, ":url", "")?)"},
                     {"setCustomAttr", {"k", 5}, R"(WebChartViewer.putAttrS(h, "k", 5L))"},
                     {"makeDelayedMap", {"session", "<area>"}, ""},
                     {"partialUpdateChart", {}, R"(WebChartViewer.partialUpdateChart(h, "", 0)?)"},
                     {"setFullRange", {"x", 1, 2}, R"(WebChartViewer.setFullRange(h, "x", 1L, 2L))"},
                     {"getValueAtViewPort", {"x", 0.5}, R"(WebChartViewer.getValueAtViewPort(h, "x", 0.5, False)?)"},
                     {"getViewPortAtValue", {"x", 3, true}, R"(WebChartViewer.getViewPortAtValue(h, "x", 3L, True)?)"},
                 });
  // Left 0 plus width 1, from the two defaults.
  EXPECT_EQ(shown(viewer.call("ViewPortRight")), "1");
  EXPECT_EQ(shown(viewer.call("SelectionBorderWidth")), "2");
  // The flag is stored as a number and read as a Boolean: 0 is False.
  EXPECT_EQ(shown(viewer.call("IsViewPortChangedEvent")), "False");
  EXPECT_EQ(shown(viewer.call("makeDelayedMap", {"session", "<area>"})), R"("<area>")");
  sent();

  // Lets go through unchanged, but for the two zoom ratios, which must be above 0.
  const auto let = [&](const char* name, const Variant& value) {
    viewer.assign(name, {value});
    // The log was emptied before, so this is exactly what the one assignment sent.
    return sent();
  };
  EXPECT_EQ(let("ImageUrl", "a.png"), R"(WebChartViewer.putAttrS(&"h1", ":url", "a.png"))");
  EXPECT_EQ(let("ViewPortWidth", 0.5), R"(WebChartViewer.putAttrF(&"h1", 6, 0.5))");
  EXPECT_EQ(let("MouseUsage", 2), R"(WebChartViewer.putAttrF(&"h1", 10, 2L))");
  EXPECT_EQ(let("ZoomInCursor", "zoom-in"), R"(WebChartViewer.putAttrS(&"h1", 20, "zoom-in"))");
  // Refused values are dropped without an error, so a script goes on with the ratio it had. Text
  // that is no number is treated the same way.
  EXPECT_EQ(let("ZoomInRatio", 0), "");
  EXPECT_EQ(let("ZoomInRatio", -1), "");
  EXPECT_EQ(let("ZoomOutRatio", "none"), "");
  EXPECT_EQ(let("ZoomInRatio", 3), R"(WebChartViewer.putAttrF(&"h1", 13, 3L))");

  // Five of them are read as 16-bit integers, halves to the even one.
  for (const auto& [stored, read] : std::vector<std::pair<double, const char*>>{{2.5, "2"}, {3.5, "4"}, {-1, "-1"}}) {
    // Replaces the stub that gave back defaults, so each property now reads the stored value
    // whatever its key. The value is captured by copy because the answer is kept beyond this
    // statement.
    answers["WebChartViewer.getAttrF"] = [stored](const Arguments&) { return Variant(stored); };
    // 2.5 goes down to 2 and 3.5 up to 4, as rounding halves to even does. Rounding them all up
    // would give 3 for the first.
    EXPECT_EQ(shown(viewer.call("SelectionBorderWidth")), read);
    EXPECT_EQ(shown(viewer.call("MinimumDrag")), read);
    EXPECT_EQ(shown(viewer.call("ViewPortLeft")), shown(Variant(stored))) << "the others as they are";
  }
  answers["WebChartViewer.getAttrF"] = [](const Arguments&) { return Variant(1e6); };
  // A million does not fit a 16-bit integer, whose largest value is 32767.
  EXPECT_EQ(errorOf([&] { viewer.call("ZoomDirection"); }), 6) << "overflow";
  // The same million is no overflow here, because the flag is only tested for being other than
  // zero.
  EXPECT_EQ(shown(viewer.call("IsViewPortChangedEvent")), "True");
}

TEST_F(WebRequests, AViewerKeepsItsChartAndItsAxesUntilItsOwnEnd) {
  Variant viewer = api.call("WebChartViewer", {Variant::nothing(), "chart1"});
  // Handles are numbered as objects are made: the viewer is h1, the charts h2 and h3, and the axis
  // taken next h4.
  Variant chart = api.call("XYChart", {500, 300}), other = api.call("XYChart", {500, 300});
  Variant axis = chart.call("xAxis");
  sent();
  // The three methods share one request and differ only in its last argument: 5 for a date axis, 3
  // for a linear and 4 for a logarithmic one.
  viewer.run("syncDateAxisWithViewPort", {"x", axis});
  viewer.run("syncLinearAxisWithViewPort", {"x", axis});
  viewer.run("syncLogAxisWithViewPort", {"y", axis});
  EXPECT_EQ(sent(), R"(WebChartViewer.syncAxisWithViewPort(&"h1", "h4", "x", 5); )"
                    R"(WebChartViewer.syncAxisWithViewPort(&"h1", "h4", "x", 3); )"
                    R"(WebChartViewer.syncAxisWithViewPort(&"h1", "h4", "y", 4))");
  EXPECT_EQ(errorOf([&] { viewer.run("syncLinearAxisWithViewPort", {"x", Variant::nothing()}); }), 91);
  viewer.run("setChart", {other});
  // Besides the default format 0, this shows that the failed call before it sent nothing.
  EXPECT_EQ(sent(), R"(WebChartViewer.setChart(&"h1", "h3", 0))");
  // No destroy request follows, since the viewer now holds both charts: one through setChart, the
  // other through its axis, although that chart was never passed to the viewer itself.
  chart = Variant(), axis = Variant(), other = Variant();
  EXPECT_EQ(sent(), "");
  viewer = Variant();
  // The viewer goes first and the charts after it, so the engine never has a viewer that refers to
  // a destroyed chart.
  EXPECT_EQ(sent(), R"(WebChartViewer.destroy(&"h1"); BaseChart.destroy(&"h2"); BaseChart.destroy(&"h3"))");
}

TEST_F(WebRequests, SetChartWithNothingKeepsNothingAndFails) {
  const Variant viewer = api.call("WebChartViewer", {Variant::nothing(), "chart1"});
  sent();
  // The chart is checked before anything is sent, so the format given with it is not applied
  // either.
  EXPECT_EQ(errorOf([&] { viewer.run("setChart", {Variant::nothing(), 5}); }), 91);
  EXPECT_EQ(sent(), "");
}

TEST_F(WebRequests, StreamingAsksTheChartForItsFormatAndWritesTheHeadersFirst) {
  // A single byte stands for the picture. It is the 1 in "write 1 bytes" below.
  answers["BaseChart.makeChart2"] = [](const Arguments&) { return Variant::bytes(std::vector<std::uint8_t>{7}); };
  const Variant viewer = api.call("WebChartViewer", {Variant::nothing(), "chart1"});
  const Variant chart = api.call("XYChart", {500, 300});
  // Shared by the three recording members, so that their calls are joined in the order they
  // happen. Headers written after the body would show up as a different text.
  auto calls = std::make_shared<std::string>();
  const auto response = make<LateBoundObject>();
  response->addMember("AddHeader", [=](const Arguments& values, Variant*) {
    *calls += narrow(values[0].toText()) + ": " + narrow(values[1].toText()) + "; ";
  });
  response->addMember(
      "ContentType", [=](const Arguments& values, Variant*) { *calls += "type " + narrow(values[0].toText()) + "; "; });
  response->addMember("BinaryWrite", [=](const Arguments& values, Variant*) {
    *calls += "write " + std::to_string(values[0].upperBound() + 1) + " bytes";
  });
  const auto stream = [&](int format, const Variant& filename) {
    // setChart comes before the logs are cleared, so the text returned covers streamChart alone.
    viewer.run("setChart", {chart, format});
    calls->clear();
    sent();
    viewer.run("streamChart", {Variant(response), filename});
    return *calls + " | " + sent();
  };
  // Format 6 is compressed SVG: the body goes out with a gzip encoding header, and the type names
  // the picture inside. The chart is asked for the format as the caller gave it, 6L.
  EXPECT_EQ(stream(6, "a.svgz"), R"(Content-Disposition: inline; filename="a.svgz"; Content-Encoding: gzip; )"
                                 R"(type image/svg+xml; write 1 bytes | BaseChart.makeChart2(&"h2", 6L)?)");
  // Format 3 is labelled as PNG, but the engine is asked for 0, a value the library puts in its
  // place.
  EXPECT_EQ(stream(3, ""), R"(type image/png; write 1 bytes | BaseChart.makeChart2(&"h2", 0)?)");
  calls->clear();
  // Streams the same chart once more without calling setChart, to show what format the viewer
  // holds after the first time.
  viewer.run("streamChart", {Variant(response)});
  EXPECT_EQ(sent(), R"(BaseChart.makeChart2(&"h2", 0)?)") << "the format stays 0";
  // Quotes in the name are escaped with a backslash, and the carriage return and line feed are
  // dropped, so the header stays on one line and its quoted name ends where it should.
  EXPECT_EQ(stream(4, "say \"hi\"\r\n.bmp"),
            R"(Content-Disposition: inline; filename="say \"hi\".bmp"; type image/bmp; write 1 bytes | )"
            R"(BaseChart.makeChart2(&"h2", 4L)?)");
}
