// What the drawing surface and its text blocks send, who owns what, and the forms of polygon and fill.
#include "support/library_support.h"

using DrawAreaRequests = WithRecordingEngine;

TEST_F(DrawAreaRequests, ASurfaceOwnsWhatItMadeAndNothingElse) {
  Variant own = api.call("DrawArea");
  EXPECT_EQ(sent(), "DrawArea.create()?");
  own = Variant();
  EXPECT_EQ(sent(), R"(DrawArea.destroy(&"h1"))");

  const Variant chart = api.call("MultiChart", {10, 10});
  Variant borrowed = chart.call("getDrawArea"), picture = chart.call("makeChart3");
  borrowed = picture = Variant();
  EXPECT_EQ(sent(), R"(MultiChart.create(10L, 10L, 0xFFFF0000, 0xFF000000, 0)?; BaseChart.getDrawArea(&"h2")?; )"
                    R"(BaseChart.makeChart3(&"h2")?)");

  Variant emptied = api.call("DrawArea");
  emptied.assign("ptr", {""});
  emptied = Variant();
  EXPECT_EQ(sent(), R"(DrawArea.create()?; DrawArea.destroy(&""))") << "an owner destroys whatever its ptr holds";
  Variant adopted = api.call("DrawArea");
  sent();
  adopted.run("Init", {createObject(L"Vizire.Zintaro"), 0});
  adopted = Variant();
  EXPECT_EQ(sent(), "") << "Init with 0 adopts 0, and owns nothing";
}

TEST_F(DrawAreaRequests, MembersSendTheirNamesAndDefaults) {
  const Variant surface = api.call("DrawArea");
  sent();
  const Variant colors = arrayOf({1, 2});
  answers["DrawArea.outJPG"] = [](const Arguments&) { return 1; };
  expectRequests(surface,
                 {
                     {"setSize", {5, 6}, "DrawArea.setSize(h, 5L, 6L, 0xFFFFFF)"},
                     {"Line", {1, 2, 3, 4, 5}, "DrawArea.line(h, 1L, 2L, 3L, 4L, 5L, 1)"},
                     {"lineSegment", {1, 2, 3, 4, 5}, "DrawArea.line(h, 1L, 2L, 3L, 4L, 5L, 1)"},
                     {"Sector", {1, 2, 3, 4, 5, 6, 7, 8}, "DrawArea.sector(h, 1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L)"},
                     {"CircleShape", {1, 2, 3, 4, 5, 6}, "DrawArea.circle(h, 1L, 2L, 3L, 4L, 5L, 6L)"},
                     {"outJPG", {"a.jpg"}, R"(DrawArea.outJPG(h, "a.jpg", 80)?)"},
                     {"setAntiAlias", {}, "DrawArea.setAntiAlias(h, True, 2)"},
                     {"dashLineColor", {7}, "DrawArea.dashLineColor(h, 7L, 1285L)?"},
                     {"outSVG2", {}, R"(DrawArea.outSVG2(h, "")?)"},
                     {"setDefaultFonts", {"x"}, R"(DrawArea.setDefaultFonts(h, "x", missing, missing, missing))"},
                     {"fill", {1, 2, 3}, "DrawArea.fill(h, 1L, 2L, 3L)"},
                     {"fill", {1, 2, 3, Variant()}, "DrawArea.fill2(h, 1L, 2L, 3L, Empty)"},
                     {"gradientColor", {colors}, "DrawArea.gradientColor2(h, [1L, 2L], 90, 1, 0, 0)?"},
                     {"patternColor", {"a.png", 10, 20}, R"(DrawArea.patternColor2(h, "a.png", 10L, 20L)?)"},
                     {"clone", {Variant::nothing(), 0, 0, 7}, "error 91"},
                 });
  answers["DrawArea.loadPNG"] = [](const Arguments&) { return 0; };
  EXPECT_EQ(shown(surface.call("loadPNG", {"a.png"})), "False");
  answers["DrawArea.loadPNG"] = [](const Arguments&) { return 1; };
  EXPECT_EQ(shown(surface.call("loadPNG", {"a.png"})), "True");
}

TEST_F(DrawAreaRequests, PolygonsFromPairsOrFromText) {
  const Variant surface = api.call("DrawArea");
  sent();
  const Variant pairs = arrayOf({arrayOf({1, 2}), arrayOf({3}), arrayOf({5, 6, 7})});
  surface.run("polygon", {pairs, 8, 9});
  EXPECT_EQ(sent(), R"(DrawArea.polygon(&"h1", &[1L, 3L, 5L], &[2L, Empty, 6L], 8L, 9L))");
  surface.run("polygon", {arrayOf({}), 8, 9});
  EXPECT_EQ(sent(), "");
  EXPECT_NE(errorOf([&] { surface.run("polygon", {arrayOf({1, 2}), 8, 9}); }), 0);
  EXPECT_EQ(sent(), "");

  // An object whose value is the text of the coordinates, and which yields an Empty item for each point.
  const auto text = make<LateBoundObject>();
  text->setDefaultMember([](const Arguments&) { return Variant(" 1.5, 2e1,&H10 , x, 3"); });
  text->setElements({Variant(), Variant()});
  surface.run("polygon", {Variant(text), 8, 9});
  EXPECT_EQ(sent(), R"(DrawArea.polygon(&"h1", &[1.5, 16.0], &[20.0, 0.0], 8L, 9L))");
}

TEST_F(DrawAreaRequests, ATextBlockKeepsItsSurfaceAndGoesFirst) {
  Variant surface = api.call("DrawArea");
  Variant text = surface.call("text3", {"Hello", "", 10});
  EXPECT_FALSE(text.isSameObject(surface.call("text3", {"Hello", "", 10})));
  sent();
  text.run("draw", {1, 2, 3});
  EXPECT_EQ(sent(), R"(TTFText.draw(&"h2", 1L, 2L, 3L, 7))");
  surface = Variant();
  EXPECT_EQ(sent(), "");
  text = Variant();
  EXPECT_EQ(sent(), R"(TTFText.destroy(&"h2"); DrawArea.destroy(&"h1"))");
}

TEST_F(DrawAreaRequests, DocumentPagesComeFromChartsAndSurfaces) {
  const Variant document = api.call("MultiPagePDF"), chart = api.call("MultiChart", {10, 10});
  Variant surface = api.call("DrawArea");
  EXPECT_EQ(sent(),
            "MultiPagePDF.create()?; MultiChart.create(10L, 10L, 0xFFFF0000, 0xFF000000, 0)?; DrawArea.create()?");
  document.run("addPage", {Variant::nothing()});
  document.run("addPage2", {Variant::nothing()});
  EXPECT_EQ(sent(), "");
  document.run("addPage", {chart});
  EXPECT_EQ(sent(), R"(BaseChart.makeChart3(&"h2")?; MultiPagePDF.addPage(&"h1", "h4"))");
  document.run("addPage2", {surface});
  EXPECT_EQ(sent(), R"(MultiPagePDF.addPage(&"h1", "h3"))");
  EXPECT_EQ(errorOf([&] { document.run("addPage", {surface}); }), 438) << "a surface has no makeChart3";
  EXPECT_EQ(errorOf([&] { document.run("addPage", {5}); }), 424);
}
