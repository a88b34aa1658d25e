// Charts made and released by the thousand in one apartment, and apartments started and ended by the hundred,
// through the registered DLLs: the process's memory and system handles stay flat. ZINTARO_SOAK=1 makes it the long
// run of `./dev soak`: 100,000 charts and 1,000 apartments.
#include <windows.h>

#include <thread>

#include "support/library_support.h"

using Soak = WithRealEngine;

namespace {

bool isLong() { return std::getenv("ZINTARO_SOAK") != nullptr; }

struct Use {
  double committedBytes;
  int handles;
};

// Walked rather than asked for, the same on Windows and under Wine, whose counters stay at zero.
Use use() {
  Use use{0, 0};
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) use.committedBytes += region.RegionSize;
  }
  DWORD flags;
  for (std::uintptr_t value = 4; value < 1 << 16; value += 4)
    use.handles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
  return use;
}

// A chart with text, a layer and an axis, drawn every tenth time.
void makeChart(const Variant& api, int i) {
  const Variant chart = api.call("XYChart", {200, 120});
  chart.call("addTitle", {L"Chart {value}"});
  chart.call("addLineLayer", {arrayOf({i % 7, 3, 5.5, 2})});
  chart.call("yAxis").call("setTitle", {L"Value"});
  if (i % 10 == 0) {
    EXPECT_GT(chart.call("makeChart2", {0}).byteSpan().size(), 100u);
  }
}

void expectFlat(const Use& before, const Use& after, double bytesAllowed) {
  printf("committed bytes %.0f -> %.0f, handles %d -> %d\n", before.committedBytes, after.committedBytes,
         before.handles, after.handles);
  EXPECT_GT(before.committedBytes, 1e6);
  EXPECT_GT(before.handles, 10);
  EXPECT_LT(after.committedBytes - before.committedBytes, bytesAllowed);
  EXPECT_LE(after.handles, before.handles + 2);
}

}  // namespace

TEST_F(Soak, ChartsMadeAndReleasedInOneApartment) {
  const int count = isLong() ? 100'000 : 3'000;
  for (int i = 0; i < 300; ++i) makeChart(api, i);  // caches and heaps find their size
  const Use before = use();
  for (int i = 0; i < count; ++i) makeChart(api, i);
  // A leak of 200 bytes a chart shows.
  expectFlat(before, use(), count * 200.0);
}

TEST_F(Soak, ApartmentsStartedAndEnded) {
  const int count = isLong() ? 1'000 : 60;
  const auto apartment = [] {
    std::thread([] {
      ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
      {
        const Variant ownApi = createObject(L"Zintaro.API");
        for (int i = 0; i < 3; ++i) makeChart(ownApi, i);
      }
      CoUninitialize();
    }).join();
  };
  for (int i = 0; i < 10; ++i) apartment();
  const Use before = use();
  for (int i = 0; i < count; ++i) apartment();
  // A leak of 4 kB an apartment shows.
  expectFlat(before, use(), count * 4096.0);
}
