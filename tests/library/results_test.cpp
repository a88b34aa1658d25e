// What members answer and write, through both DLLs, checked against values worked out by hand.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/library_support.h"

using Results = WithRealEngine;

namespace {

std::string textOf(const Variant& bytes) {
  const SAFEARRAY* array = bytes.parray;
  const auto* data = static_cast<const char*>(array->pvData);
  return std::string(data, data + array->rgsabound[0].cElements);
}

std::string fileText(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::wstring scratchFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + L"zintaro-results-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
}

// Gives a finance chart prices from the third of November 2025, every other day into June.
void giveEveryOtherDayFromNovember(const Variant& api, const Variant& chart) {
  std::vector<Variant> stamps, prices;
  const double start = api.call("chartTime", {2025, 11, 3}).toDouble();
  for (int i = 0; i < 120; ++i) stamps.emplace_back(start + i * 2 * 86400.0), prices.emplace_back(100.0 + i % 7);
  const Variant stamped = Variant::array(stamps), priced = Variant::array(prices);
  chart.run("setData", {stamped, priced, priced, priced, priced, priced, 0});
}

}  // namespace

// A palette entry is asked for by its number or by its reference as a colour, 0xFFFF0000 + n, as DataColor is.
TEST_F(Results, PaletteReferencesNameTheirEntries) {
  const Variant chart = api.call("XYChart", {100, 100, 0xFFFFFF});
  chart.run("setPlotArea", {10, 10, 80, 80, api.call("Transparent"), -1, api.call("Transparent"),
                            api.call("Transparent"), api.call("Transparent")});
  const Variant layer = chart.call("addBarLayer", {arrayOf({10})});
  chart.call("yAxis").run("setLinearScale", {0, 10});

  const Variant dataColor = api.call("DataColor");
  EXPECT_EQ(shown(layer.call("getDataSet", {0}).call("getDataColor")), "0xFFFF0008") << "the first data colour";
  chart.run("setColors2", {dataColor, arrayOf({0xFF0000L, 0x00FF00L})});
  EXPECT_EQ(shown(chart.call("getColor", {dataColor})), "0xFF0000");
  EXPECT_EQ(shown(chart.call("getColor", {9})), "0xFF00");
  chart.run("setColor", {api.call("LineColor"), 0x0000FFL});
  EXPECT_EQ(shown(chart.call("getColor", {1})), "255L");
  EXPECT_EQ(shown(chart.call("getColor", {layer.call("getDataSet", {0}).call("getDataColor")})), "0xFF0000");

  // The one bar fills the plot area from 10 to 90 up, and 64 px of its 80 across about x = 50.
  EXPECT_EQ(shown(chart.call("makeChart3").call("getPixel", {50, 50})), "0xFF0000");
  EXPECT_NE(errorOf([&] { chart.run("setColor", {-1, 0}); }), 0) << "-1 is no entry";
  EXPECT_NE(errorOf([&] { chart.call("getColor", {api.call("Transparent")}); }), 0) << "nor is a plain colour";
}

// Options given to one output are for it alone; the surface's own stay as they were.
TEST_F(Results, OptionsOfAnOutputApplyToItAlone) {
  const Variant surface = api.call("DrawArea");
  surface.run("setSize", {120, 80});
  surface.run("rect", {10, 10, 50, 50, 0xFF0000L, 0x3366CCL});

  EXPECT_NE(textOf(surface.call("outSVG2", {"width=600;height=400"})).find(R"(width="600" height="400")"),
            std::string::npos);
  EXPECT_NE(textOf(surface.call("outSVG2")).find(R"(width="120" height="80")"), std::string::npos);
  // 120 x 80 pixels at 72 points to 96 pixels.
  EXPECT_NE(textOf(surface.call("outPDF2")).find("/MediaBox[0 0 90 60 ]"), std::string::npos);
  const std::wstring svg = scratchFile(L"a.svg");
  surface.call("outSVG", {svg, "width=300"});
  EXPECT_NE(fileText(svg).find(R"(width="300")"), std::string::npos);
  EXPECT_NE(textOf(surface.call("outPDF2")).find("/MediaBox[0 0 90 60 ]"), std::string::npos);

  const std::wstring before = scratchFile(L"before.jpg"), low = scratchFile(L"low.jpg"),
                     after = scratchFile(L"after.jpg");
  surface.call("out", {before});
  surface.call("outJPG", {low, 5});
  surface.call("out", {after});
  EXPECT_FALSE(fileText(before).empty());
  EXPECT_TRUE(fileText(low) != fileText(before));
  EXPECT_TRUE(fileText(after) == fileText(before)) << "the quality of outJPG stays with its own file";
  for (const std::wstring& path : {svg, before, low, after}) DeleteFileW(path.c_str());
}

TEST_F(Results, ReducingColoursAnswersHowManyAreLeft) {
  const Variant surface = api.call("DrawArea");
  surface.run("setSize", {100, 50, 0xFFFFFFL});
  surface.run("rect", {0, 0, 49, 49, 0, 0});
  // Black and white are both among four greys, and nothing else is there to take the other two.
  EXPECT_EQ(shown(surface.call("reduceColors", {4, true})), "2L");
  surface.run("rect", {50, 0, 99, 9, 0xFF0000L, 0xFF0000L});
  EXPECT_EQ(shown(surface.call("reduceColors", {16})), "3L");
  EXPECT_EQ(shown(surface.call("getPixel", {75, 5})), "0xFF0000");
}

// A chart inside a multi-chart writes dates and numbers as the multi-chart does, but for what it sets itself.
TEST_F(Results, ChartsInAMultiChartTakeItsNamesOfMonthsAndDays) {
  const Variant outer = api.call("MultiChart", {400, 200});
  const Variant monday = api.call("chartTime", {2026, 1, 5});  // the first of January 2026 was a Thursday
  const auto dayChart = [&](int y) {
    const Variant chart = api.call("XYChart", {400, 100});
    chart.run("setPlotArea", {40, 10, 300, 50});
    chart.call("addLineLayer", {arrayOf({1000, 2000, 3000})}).run("setXData", {monday, monday.toDouble() + 2 * 86400});
    const Variant axis = chart.call("xAxis");
    axis.run("setDateScale", {monday, monday.toDouble() + 2 * 86400, 86400});
    axis.run("setLabelFormat", {"ddd a/mmm"});
    chart.call("yAxis").run("setLinearScale", {0, 3000, 3000});
    outer.run("addChart", {0, y, chart});
    return chart;
  };
  dayChart(0);
  const Variant ownNames = dayChart(100);
  ownNames.run("setWeekDayNames", {arrayOf({"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"})});
  outer.run("setWeekDayNames", {arrayOf({"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"})});
  outer.run("setMonthNames",
            {arrayOf({"Jnr", "Fbr", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"})});
  outer.run("setAMPM", {"VM", "NM"});
  outer.run("setNumberFormat", {"."});

  // The first label is at midnight of Monday the fifth.
  const std::string svg = textOf(outer.call("makeChart2", {5}));
  EXPECT_NE(svg.find(">Mo VM/Jnr<"), std::string::npos) << "the multi-chart's names and marks";
  EXPECT_NE(svg.find(">MON VM/Jnr<"), std::string::npos) << "its own days, the rest taken";
  EXPECT_EQ(svg.find(">Mon am/"), std::string::npos);
  EXPECT_NE(svg.find(">3.000<"), std::string::npos) << "the multi-chart's thousands separator";
}

TEST_F(Results, AFinanceChartsMonthNamesReachItsDateLabels) {
  const Variant chart = api.call("FinanceChart", {640});
  chart.run("setMonthNames",
            {arrayOf({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"})});
  giveEveryOtherDayFromNovember(api, chart);
  chart.call("addMainChart", {200});
  chart.call("addCloseLine", {0x3366CCL});
  const std::string svg = textOf(chart.call("makeChart2", {5}));
  for (const char* label : {">Dic<", ">Ene 26<", ">Abr<"}) EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_EQ(svg.find(">Dec<"), std::string::npos);
}

// Date label formats set after the price chart is stacked reach the charts stacked from then on. The date labels show
// on the lowest chart; those of the charts above it are hidden.
TEST_F(Results, DateLabelFormatsReachTheChartsStackedAfterThem) {
  const Variant chart = api.call("FinanceChart", {640});
  giveEveryOtherDayFromNovember(api, chart);  // a label at each month
  chart.call("addMainChart", {200});
  chart.run("setDateLabelFormat", {"", "{value|yyyy-mm}", "{value|mm}", "", "", "", ""});
  chart.call("addRSI", {100, 14, 0x800080, 20, 0xFF6666, 0x6666FF});
  const std::string svg = textOf(chart.call("makeChart2", {5}));
  for (const char* label : {">12<", ">2026-01<", ">04<"}) EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_EQ(svg.find(">Dec<"), std::string::npos) << "the format the price chart took";
}

// Prices that only rise keep the RSI at 100, so the upper zone is filled in red from its level up along most of the
// chart, over the plot area's right end (40 to 600 across) where the level's label "70.0" stands above its line. The
// line is found at the left, before the first RSI value; the label is written in the dark of the axis labels.
TEST_F(Results, TheUpperLevelsLabelOfAnRsiIsReadableOverItsFill) {
  const Variant chart = api.call("FinanceChart", {640});
  std::vector<Variant> stamps, prices;
  const double start = api.call("chartTime", {2025, 11, 3}).toDouble();
  for (int i = 0; i < 60; ++i) stamps.emplace_back(start + i * 86400.0), prices.emplace_back(100.0 + i);
  const Variant stamped = Variant::array(stamps), priced = Variant::array(prices);
  chart.run("setData", {stamped, priced, priced, priced, priced, priced, 0});
  chart.call("addRSI", {100, 14, 0x008000L, 20, 0xFF0000L, 0x0000FFL});
  const Variant drawn = chart.call("makeChart3");
  const auto pixel = [&](int x, int y) { return drawn.call("getPixel", {x, y}).toLong(); };
  const auto isRed = [&](int x, int y) {
    const long at = pixel(x, y);
    return (at >> 16 & 0xFF) > 200 && (at >> 8 & 0xFF) < 120 && (at & 0xFF) < 120;
  };
  int line = 0;
  for (int y = 30; y < 131 && line == 0; ++y) line = isRed(45, y) ? y : 0;
  ASSERT_GT(line, 30) << "the line at 70";
  int dark = 0, red = 0;
  for (int y = line - 14; y < line; ++y) {
    for (int x = 560; x < 600; ++x) {
      const long at = pixel(x, y);
      dark += (at >> 16 & 0xFF) < 100 && (at >> 8 & 0xFF) < 100 && (at & 0xFF) < 100;
      red += isRed(x, y);
    }
  }
  EXPECT_GT(red, 100) << "the fill about the label";
  EXPECT_GT(dark, 10) << "the label \"70.0\" over the fill";
}

// Prices far from 1 write labels longer than the 40 pixels of the margin: where the script set no margins, the side of
// the value axis widens until the price chart's labels stand whole in the picture, and the charts stacked below keep
// the same width. Prices near 100, or margins that the script set, leave the plot area from 40 to 600.
TEST_F(Results, TheValueAxisSideHoldsTheLabelsOfPricesFarFromOne) {
  struct Case {
    double scale;
    bool setsMargins;
    bool widens;
  };
  for (const Case c :
       {Case{1, false, false}, Case{1e9, false, true}, Case{1e-6, false, true}, Case{1e9, true, false}}) {
    SCOPED_TRACE(c.scale);
    const Variant chart = api.call("FinanceChart", {640});
    if (c.setsMargins) chart.run("setMargins", {40, 30, 40, 30});
    std::vector<Variant> stamps, high, low;
    const double start = api.call("chartTime", {2025, 11, 3}).toDouble();
    for (int i = 0; i < 60; ++i) {
      stamps.emplace_back(start + i * 86400.0);
      high.emplace_back((110.0 + 5 * std::sin(i / 4.0)) * c.scale), low.emplace_back((96.0 + i % 3) * c.scale);
    }
    const Variant stamped = Variant::array(stamps), highs = Variant::array(high), lows = Variant::array(low);
    chart.run("setData", {stamped, highs, lows, lows, highs, highs, 0});
    const Variant main = chart.call("addMainChart", {200});
    chart.call("addCandleStick", {0x00AA00L, 0xCC0000L});
    const Variant macd = chart.call("addMACD", {80, 26, 12, 9, 0x0000FFL, 0xFF00FFL, 0x008000L});
    chart.call("makeChart3");
    const long right = main.call("getPlotArea").call("getRightX").toLong();
    if (c.widens) {
      EXPECT_LT(right, 600);
    } else {
      EXPECT_EQ(right, 600);
    }
    EXPECT_EQ(macd.call("getPlotArea").call("getRightX").toLong(), right) << "the dates line up";
    if (c.setsMargins) continue;
    // Every label of the price axis is drawn, and whole: from its image map, each area ends inside the picture.
    const std::wstring map = main.call("yAxis").call("getHTMLImageMap", {L"x"}).toText();
    int labels = 0;
    for (std::size_t at = map.find(L"coords=\""); at != std::wstring::npos; at = map.find(L"coords=\"", at + 1)) {
      int left = 0, top = 0, end = 0, bottom = 0;
      std::swscanf(map.c_str() + at, L"coords=\"%d,%d,%d,%d\"", &left, &top, &end, &bottom);
      EXPECT_LE(end, 640) << map.substr(at, 60);
      ++labels;
    }
    EXPECT_GE(labels, 3) << map;
  }
}

// The plot area title's box fills the top margin over the plot area, whichever way the title is aligned in it.
TEST_F(Results, APlotAreaTitleFillsTheTopMarginAtEachAlignment) {
  for (int alignment = 1; alignment <= 9; ++alignment) {
    SCOPED_TRACE(alignment);
    const Variant chart = api.call("FinanceChart", {640});
    const Variant stamps = arrayOf({63'900'000'000.0, 63'900'086'400.0, 63'900'172'800.0}),
                  prices = arrayOf({10, 11, 12});
    chart.run("setData", {stamps, prices, prices, prices, prices, prices, 0});
    const Variant title = chart.call("addPlotAreaTitle", {alignment, "Prices"});
    chart.call("addMainChart", {100});
    chart.run("layout");
    // Margins of 40 at the sides and 30 at the top; the plot area is 640 - 80 + 1 pixels wide.
    EXPECT_EQ(title.call("getLeftX").toLong(), 40);
    EXPECT_EQ(title.call("getTopY").toLong(), 0);
    EXPECT_EQ(title.call("getWidth").toLong(), 561);
    EXPECT_EQ(title.call("getHeight").toLong(), 29);
  }
}
