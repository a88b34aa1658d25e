// What an image map of a long series holds while it is written, through both DLLs. The file's one test has its
// process to itself, so that the peak of the working set is the map's.
#include <windows.h>

#include <psapi.h>

#include <cmath>

#include "support/library_support.h"

using MapMemory = WithRealEngine;

namespace {

PROCESS_MEMORY_COUNTERS counters() {
  PROCESS_MEMORY_COUNTERS counted{};
  counted.cb = sizeof counted;
  GetProcessMemoryInfo(GetCurrentProcess(), &counted, counted.cb);
  return counted;
}

Variant series(long count) {
  Variant array = Variant::array(count);
  auto* elements = static_cast<VARIANT*>(array.parray->pvData);
  for (long i = 0; i < count; ++i) elements[i] = Variant(50 + 40 * std::sin(i / 25000.0) + 5 * std::sin(i * 1.3));
  return array;
}

}  // namespace

// A map of a million points returns about 115 MB as an automation string. Writing it once held eight times that,
// the spots of every point gathered and indexed, and the text converted twice. The spots are now made one at a time
// as the map is written, so that the rest is the text itself, twice over (as UTF-8 and as what is returned), and the
// points placed for the layer: about 100 bytes a point.
TEST_F(MapMemory, AMapOfAMillionPointsHoldsLittleBesidesItsText) {
  {
    const Variant warm = api.call("XYChart", {100, 100});
    warm.call("addLineLayer", {arrayOf({1, 2, 3})});
    warm.call("getHTMLImageMap", {L"x"});
  }
  const long count = 1'000'000;
  const Variant values = series(count);
  const Variant chart = api.call("XYChart", {400, 300, 0xFFFFFF});
  chart.run("setPlotArea", {40, 20, 340, 250, 0xFFFFFF});
  chart.call("addLineLayer", {values, 0xFF0000});
  chart.call("makeChart2", {0});
  const SIZE_T before = counters().WorkingSetSize;

  const Variant map = chart.call("getHTMLImageMap", {L"x", L"{value}"});
  const double held = static_cast<double>(counters().PeakWorkingSetSize) - static_cast<double>(before);

  const std::wstring_view text = viewOf(map.bstrVal);
  // One area a point, each about 57 characters: <area shape="circle" coords="41,163,5" href="x?49.27">.
  std::size_t areas = 0;
  for (std::size_t at = text.find(L"<area "); at != std::wstring_view::npos; at = text.find(L"<area ", at + 1)) ++areas;
  EXPECT_EQ(areas, static_cast<std::size_t>(count));
  const double returned = static_cast<double>(text.size() * sizeof(wchar_t));
  EXPECT_GT(returned, 100e6);
  EXPECT_LT(held, 2.5 * returned) << held / 1e6 << " MB held for a map of " << returned / 1e6 << " MB";
}
