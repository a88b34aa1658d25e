// What the chart base members, the multi-chart and the elements send, and what the library does itself.
#include <ocidl.h>

#include <set>

#include "bridge/picture.h"
#include "chart/chart.h"
#include "support/library_support.h"

using ChartRequests = WithRecordingEngine;
using Chart = WithRealEngine;

TEST_F(ChartRequests, MembersSendTheirDefaultsAndTheirOtherForms) {
  const Variant chart = api.call("MultiChart", {500, 300});
  EXPECT_EQ(sent(), "MultiChart.create(500L, 300L, 0xFFFF0000, 0xFF000000, 0)?");
  const Variant colors = arrayOf({1, 2});
  // Numbers with an L came from the caller, those without were filled in as defaults. One name can
  // stand for two requests: gradientColor with an array goes out as gradientColor2. For
  // patternColor the count matters too: a text with up to three arguments uses patternColor2 and
  // with four patternColor, while an array alone uses patternColor2 and an array with a second
  // argument patternColor.
  expectRequests(chart,
                 {
                     {"setNumberFormat", {}, R"(BaseChart.setNumberFormat(h, "~", ".", "-"))"},
                     {"setDropShadow", {}, "BaseChart.setDropShadow(h, 0xAAAAAA, 5, 0x7FFFFFFF, 5)"},
                     {"setRoundedFrame", {}, "BaseChart.setRoundedFrame(h, 0xFFFFFF, 10, -1, -1, -1)"},
                     {"setAntiAlias", {}, "BaseChart.setAntiAlias(h, True, 2)"},
                     {"halfColor", {}, "BaseChart.halfColor(h)?"},
                     {"gradientColor", {colors}, "BaseChart.gradientColor2(h, [1L, 2L], 90, 1, 0, 0)?"},
                     {"gradientColor", {0, 0, 1, 1, 2, 3}, "BaseChart.gradientColor(h, 0L, 0L, 1L, 1L, 2L, 3L)?"},
                     {"patternColor", {"a.png"}, R"(BaseChart.patternColor2(h, "a.png", missing, missing)?)"},
                     {"patternColor", {"a.png", 10, 20}, R"(BaseChart.patternColor2(h, "a.png", 10L, 20L)?)"},
                     {"patternColor", {"a.png", 10, 20, 30}, R"(BaseChart.patternColor(h, "a.png", 10L, 20L, 30L)?)"},
                     {"patternColor", {colors, 1}, "BaseChart.patternColor(h, [1L, 2L], 1L, missing, missing)?"},
                     {"patternColor", {colors}, "BaseChart.patternColor2(h, [1L, 2L], missing, missing)?"},
                     {"addTitle", {"T"}, R"(BaseChart.addTitle(h, "T", "", 12, 0xFFFF0002, 0xFF000000, 0xFF000000)?)"},
                 });
}

TEST_F(ChartRequests, TextBoxesAndLinesForwardUnderTheirDeclaringClass) {
  const Variant chart = api.call("MultiChart", {500, 300});
  const Variant title = chart.call("addTitle", {"T"}), line = chart.call("addLine", {1, 2, 3, 4});
  // Reading the requests also clears them, so the calls that made the objects do not show up in
  // what is checked next.
  sent();
  // One object answers members of several classes, and each request carries the name of the class
  // that declares the member: setPos goes out as Box, setFontStyle as TextBox.
  expectRequests(title, {
                            {"setPos", {10, 20}, "Box.setPos(h, 10L, 20L)"},
                            {"setBackground", {5}, "Box.setBackground(h, 5L, -1, 0)"},
                            {"setRoundedCorners", {}, "Box.setRoundedCorners(h, 10, -1, -1, -1)"},
                            {"setFontStyle", {"bold"}, R"(TextBox.setFontStyle(h, "bold", missing))"},
                            {"setTruncate", {100}, "TextBox.setTruncate(h, 100L, 1)"},
                            {"getImageCoor", {}, "Box.getImageCoor(h, missing, missing)?"},
                        });
  expectRequests(line, {{"setWidth", {3}, "Line.setWidth(h, 3L)"}});
  EXPECT_FALSE(title.isSameObject(chart.call("addTitle", {"T"}))) << "a new wrapper each time";
}

TEST_F(ChartRequests, AMultiChartKeepsItsChartsAndIsDestroyedBeforeThem) {
  // The engine's handles are numbered as objects are made, so outer is h1 and inner is h2 in the
  // requests below.
  Variant outer = api.call("MultiChart", {500, 300}), inner = api.call("MultiChart", {100, 100});
  EXPECT_EQ(shown(outer.call("getChartCount")), "0L");
  EXPECT_TRUE(outer.call("getChart").isNothing());
  sent();
  outer.run("addChart", {10, 20, inner});
  // Nothing is passed over without an error: of these three calls only two send a request, and the
  // count ends at 2.
  outer.run("addChart", {0, 0, Variant::nothing()});
  outer.run("addChart", {0, 0, inner});
  EXPECT_EQ(sent(), R"(MultiChart.addChart(&"h1", 10L, 20L, "h2"); MultiChart.addChart(&"h1", 0L, 0L, "h2"))");
  EXPECT_EQ(shown(outer.call("getChartCount")), "2L");
  // Indexes start at 0 and count only the charts that were kept, so 1 is the one from the third
  // call and 2 is past the end. Past the end gives Nothing and not an error, as it did above with
  // no charts at all.
  EXPECT_TRUE(outer.call("getChart", {1}).isSameObject(inner));
  EXPECT_TRUE(outer.call("getChart", {2}).isNothing());
  // A value that is no object is an error (424, object required), unlike Nothing, which is
  // ignored.
  EXPECT_EQ(errorOf([&] { outer.run("addChart", {0, 0, 5}); }), 424);

  inner = Variant();
  EXPECT_EQ(sent(), "") << "the outer chart keeps the inner one";
  // The last reference to the outer chart goes, and with it those that it held. The inner chart
  // was added twice but is destroyed once, and only after the outer one.
  outer = Variant();
  EXPECT_EQ(sent(), "BaseChart.destroy(&\"h1\"); BaseChart.destroy(&\"h2\")");
}

TEST_F(ChartRequests, SessionImagesAreCountedPerSession) {
  const Variant chart = api.call("MultiChart", {500, 300});
  sent();
  answers["BaseChart.makeChart2"] = [](const Arguments&) { return Variant::bytes(std::vector<std::uint8_t>{1, 2}); };
  const auto session = make<LateBoundObject>();
  // Shared, because the default member captures its own copy of the pointer, while the test reads
  // the same map afterwards.
  auto values = std::make_shared<std::map<std::wstring, Variant>>();
  session->addConstant("SessionId", "S9");
  session->setDefaultMember([=](const Arguments& arguments) -> Variant {
    const std::wstring key = arguments[0].toText();
    // Two arguments store a value, as in session(key) = value, and one reads it. A key that was
    // never stored reads as Empty.
    if (arguments.size() > 1) return (*values)[key] = arguments[1], Variant();
    return (*values)[key];
  });
  // The id is the SessionId followed by a number that goes up with each image, whatever its name:
  // S9_1, then S9_2. Only the call that asks for format 6 gets an stype.
  EXPECT_EQ(shown(chart.call("makeSession", {Variant(session), "chart1"})), R"("img=chart1&id=S9_1")");
  EXPECT_EQ(shown(chart.call("makeSession", {Variant(session), "chart2", 6})), R"("img=chart2&id=S9_2&stype=.svg")");
  const Variant& image = (*values)[L"chart1"];
  EXPECT_EQ(image.vt, VT_ARRAY | VT_UI1);
  // An upper bound of 1 means two elements, the bytes 1 and 2 from the answer above.
  EXPECT_EQ(image.upperBound(), 1) << "the bytes as the engine gave them";
  EXPECT_EQ(sent(), R"(BaseChart.makeChart2(&"h1", 0)?; BaseChart.makeChart2(&"h1", 6L)?)");
}

TEST_F(Chart, PicturesComeFromTheEnginesBitmap) {
  const Variant chart = api.call("MultiChart", {40, 30, 0x00FF00});
  const Variant picture = chart.call("makePicture");
  const ComPtr<IPicture> loaded = picture.object().as<IPicture>();
  ASSERT_TRUE(loaded);
  OLE_XSIZE_HIMETRIC width = 0;
  loaded->get_Width(&width);
  // There are 2540 such units to an inch, so 40 pixels at 96 to the inch make 1058. The tolerance
  // of 30 is a little over one pixel, which is about 26.
  EXPECT_NEAR(width, 40 * 2540 / 96, 30) << "in hundredths of a millimetre";

  EXPECT_EQ(errorOf([&] { chart.call("setSize", {0, 5000000}); }), 5) << "an engine error";
}

TEST_F(Chart, PictureFromBytesSaysWhatWentWrong) {
  // Turns the outcome into one text, so that number, source and description are compared together.
  // The low 16 bits of the status are the error number that a script sees.
  const auto failure = [](const Variant& bytes) -> std::wstring {
    try {
      zintaro::PictureFromBytes(bytes);
      return L"none";
    } catch (const Error& error) {
      return std::to_wstring(error.status & 0xFFFF) + L" " + error.source + L": " + error.description;
    }
  };
  // Three bytes can be read but are no picture, while an empty array already fails at the step
  // before, so the number is the same and the description differs.
  EXPECT_EQ(failure(Variant::bytes(std::vector<std::uint8_t>{1, 2, 3})), L"51 PictureFromBytes: Cannot create Picture");
  EXPECT_EQ(failure(Variant::bytes(std::vector<std::uint8_t>{})), L"51 PictureFromBytes: Unable to lock memory");

  Variant fromOne = api.call("MultiChart", {3, 2}).call("makeChart2", {4}).convertedTo(VT_ARRAY | VT_UI1);
  // Changes only the bound in the descriptor: the bytes stay where they are, now numbered from 1.
  // Code that took the upper bound plus one as the length, or started at index 0, would go wrong
  // here.
  fromOne.parray->rgsabound[0].lLbound = 1;
  EXPECT_EQ(failure(fromOne), L"none") << "the whole array, whatever its lower bound";
}

TEST_F(ChartRequests, LegendsAndTablesSendWhatTheirMembersSay) {
  const Variant chart = api.call("MultiChart", {500, 300});
  const Variant legend = chart.call("addLegend", {10, 20}), table = chart.call("addTable", {1, 2, 3, 4, 5});
  sent();
  // The chart, the legend and the table took the first three handles, so this one is h4, as the
  // addKey row below expects.
  const Variant symbol = api.call("DrawArea");
  sent();
  // addText has no request of its own and goes out as addKey with other defaults. An omitted
  // symbol becomes the absent marker, but Nothing given explicitly is error 91. getImageCoor2
  // reaches the LegendBox form, because getImageCoor is already the one of Box.
  expectRequests(legend,
                 {
                     {"addText", {"t"}, R"(LegendBox.addKey(h, "t", 0xFF000000, -999, &"$$pointer$$null"))"},
                     {"addText2", {0, "t"}, R"(LegendBox.addKey2(h, 0L, "t", 0xFF000000, -999, &"$$pointer$$null"))"},
                     {"addKey", {"k", 5}, R"(LegendBox.addKey(h, "k", 5L, 0, &"$$pointer$$null"))"},
                     {"addKey", {"k", 5, 1, symbol}, R"(LegendBox.addKey(h, "k", 5L, 1L, &"h4"))"},
                     {"addKey", {"k", 5, 1, Variant::nothing()}, "error 91"},
                     {"getImageCoor2", {2}, "LegendBox.getImageCoor(h, 2L, missing, missing)?"},
                     {"getImageCoor", {}, "Box.getImageCoor(h, missing, missing)?"},
                     {"setReverse", {}, "LegendBox.setReverse(h, True)"},
                     {"setLineStyleKey", {}, "LegendBox.setLineStyleKey(h, 1)"},
                     {"setText", {"s"}, R"(TextBox.setText(h, "s"))"},
                 });
  expectRequests(table, {
                            {"setPos", {1, 2}, "ZTMLTable.setPos(h, 1L, 2L, 7)"},
                            {"layout", {}, "ZTMLTable.layout(h)"},
                            {"setCell", {1, 2, 3, 4, "t"}, R"(ZTMLTable.setCell(h, 1L, 2L, 3L, 4L, "t")?)"},
                        });
  // Each call gives a new wrapper, so scripts cannot compare styles by identity.
  EXPECT_FALSE(table.call("getStyle").isSameObject(table.call("getStyle")));
}

TEST_F(ChartRequests, TheMainChartIsKeptWithoutAReferenceToItself) {
  Variant chart = api.call("MultiChart", {500, 300});
  const Variant other = api.call("MultiChart", {10, 10});
  // Index -1 stands for the main chart, which is Nothing until one is set.
  EXPECT_TRUE(chart.call("getChart", {-1}).isNothing());
  chart.run("setMainChart", {chart});
  EXPECT_TRUE(chart.call("getChart", {-1}).isSameObject(chart));
  chart.run("setMainChart", {other});
  EXPECT_TRUE(chart.call("getChart", {-1}).isSameObject(other));
  // The argument has to be checked before the old main chart is let go, or the failed call would
  // lose it.
  EXPECT_EQ(errorOf([&] { chart.run("setMainChart", {Variant::nothing()}); }), 91);
  EXPECT_TRUE(chart.call("getChart", {-1}).isSameObject(other)) << "a failed call changes nothing";
  // The chart is made its own main chart again, so that the release below tests that case. A
  // counted reference to itself would keep the count above zero, and no destroy would be sent.
  chart.run("setMainChart", {chart});
  sent();
  chart = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))") << "no reference to itself keeps the chart alive";
}

namespace {

// A folder of files, each created the given number of seconds ago.
std::wstring folderWith(std::vector<std::pair<std::wstring, int>> files) {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  const std::wstring folder = std::wstring(base) + L"charts" + std::to_wstring(GetTickCount64());
  CreateDirectoryW(folder.c_str(), nullptr);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  for (const auto& [name, age] : files) {
    const HANDLE file =
        CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // File times count units of 100 nanoseconds, 10,000,000 to the second. An age of 700 seconds
    // is 7,000,000,000 units, too many for 32 bits, so the two halves are joined into one number
    // before subtracting.
    ULARGE_INTEGER created{{now.dwLowDateTime, now.dwHighDateTime}};
    created.QuadPart -= static_cast<ULONGLONG>(age) * 10'000'000;
    const FILETIME time{created.LowPart, created.HighPart};
    // Sets the creation and the last write time. The null leaves the time of last access alone.
    SetFileTime(file, &time, nullptr, &time);
    CloseHandle(file);
  }
  return folder;
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

TEST_F(ChartRequests, TemporaryFilesReplaceOnlyOldFilesOfTheirOwnForm) {
  const Variant chart = api.call("MultiChart", {10, 10});
  // The engine answers 1 for a chart that was written; further down, 0 stands for one that was
  // not.
  answers["BaseChart.makeChart"] = [](const Arguments&) { return 1; };
  // Each file tests one condition. With the default timeout 700 seconds is too old and 300 is not.
  // The next two are old enough but lack the form chartrad….tmp, and the last differs only in its
  // capital C, so the comparison must respect case.
  const std::wstring folder = folderWith({{L"chartradA1B2C.tmp.png", 700},
                                          {L"chartrad00000.tmp.gif", 300},
                                          {L"chart.asp", 700},
                                          {L"charts.mdb", 700},
                                          {L"Chartrad12345.tmp.png", 700}});
  sent();
  const std::wstring name = chart.call("makeTmpFile", {folder + L"/", 7}).toText();
  EXPECT_FALSE(exists(folder + L"\\chartradA1B2C.tmp.png")) << "an old chart file";
  for (const wchar_t* kept : {L"chartrad00000.tmp.gif", L"chart.asp", L"charts.mdb", L"Chartrad12345.tmp.png"})
    EXPECT_TRUE(exists(folder + L"\\" + kept)) << narrow(kept);
  EXPECT_TRUE(name.starts_with(L"chartrad") && name.ends_with(L".tmp.png")) << narrow(name) << ": a PDF gets .png";
  EXPECT_EQ(sent(), "BaseChart.makeChart(&\"h1\", \"" + narrow(folder) + "/" + narrow(name) + "\")?")
      << "no separator after one";

  sent();
  EXPECT_TRUE(chart.call("makeTmpFile", {folder, 6, -1}).toText().ends_with(L".tmp.svgz"));
  EXPECT_TRUE(exists(folder + L"\\chartrad00000.tmp.gif")) << "a timeout below 0 removes nothing";
  EXPECT_NE(sent().find(narrow(folder) + "\\chartrad"), std::string::npos) << "a separator where there is none";
  // With a timeout of 100 seconds the file that is 300 seconds old, spared twice above, is now
  // removed.
  chart.call("makeTmpFile", {folder, 1, 100});
  EXPECT_FALSE(exists(folder + L"\\chartrad00000.tmp.gif"));

  answers["BaseChart.makeChart"] = [](const Arguments&) { return 0; };
  // A chart that was not written gives an empty name and no error.
  EXPECT_EQ(shown(chart.call("makeTmpFile", {folder + L"\\no such folder"})), R"("")");

  // Drawing that fails with an error leaves no file behind.
  answers["BaseChart.makeChart"] = [](const Arguments&) -> Variant { throw Error(E_FAIL, L"engine", L"cannot"); };
  const auto files = [&] {
    int count = 0;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\chartrad*").c_str(), &found);
    // No match is reported as an invalid handle, which must not be closed. Otherwise the first
    // match is already in hand, so the loop counts before it asks for the next.
    if (search == INVALID_HANDLE_VALUE) return 0;
    do ++count;
    while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
  };
  const int before = files();
  // The timeout of -1 turns off the removal of old files, so that an unchanged count cannot come
  // from one file removed and another left behind.
  EXPECT_NE(errorOf([&] { chart.call("makeTmpFile", {folder, 0, -1}); }), 0);
  EXPECT_EQ(files(), before);
}

TEST(ChartClasses, EveryChartHasTheSixtySixMembersOfTheBase) {
  const auto methods = [](const zintaro::ClassInfo& info) {
    std::set<std::string> names;
    // A set, so that a property with several slots under one name counts once. ptr and Init are
    // then taken out, as they are not among the 66.
    for (const zintaro::Slot& slot : info.slots()) names.insert(slot.member->name);
    names.erase("ptr"), names.erase("Init");
    return names;
  };
  const std::set<std::string> base = methods(zintaro::baseChartClass()), multi = methods(zintaro::multiChartClass());
  EXPECT_EQ(base.size(), 66u);
  // std::includes needs both ranges sorted, which a std::set gives. With the sizes it shows that
  // the multi-chart has all 66 and just four more.
  EXPECT_TRUE(std::includes(multi.begin(), multi.end(), base.begin(), base.end()));
  EXPECT_EQ(multi.size(), 66u + 4);
}

TEST_F(ChartRequests, MarksForwardTheirOwnAndTheTextBoxMembers) {
  // A mark is reached through the axis of an XY chart, and the requests of all these steps are
  // cleared before the check.
  const Variant mark = api.call("XYChart", {10, 10}).call("yAxis").call("addMark", {5, 0xFF0000});
  sent();
  // Gives a plain text where an object might be expected, so that a wrapper around it would show
  // in the last check.
  answers["Mark.getLine"] = [](const Arguments&) { return Variant("the line"); };
  expectRequests(mark, {
                           {"setMarkColor", {7}, "Mark.setMarkColor(h, 7L, 0xFFFF0002, -1)"},
                           {"getLine", {}, "Mark.getLine(h)?"},
                           {"setText", {"s"}, R"(TextBox.setText(h, "s"))"},
                           {"setPos", {1, 2}, "Box.setPos(h, 1L, 2L)"},
                       });
  EXPECT_EQ(shown(mark.call("getLine")), R"("the line")") << "as it came, with no wrapper";
}
