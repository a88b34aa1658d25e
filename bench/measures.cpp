// Takes the two measures of the registered DLLs that a script cannot: charts a second in one apartment and in eight
// at once, as a server makes them, and the memory that the million-point line takes above the caller's array.
//   measures SECONDS
// Prints lines of "name value":
//   apartments_1, apartments_8   charts a second, all threads together, over SECONDS each
//   cpu_1, cpu_8                 processor time over wall time in those runs: how many processors they kept busy
//   line_1e6_peak_mb             the peak of the process's memory while the chart was made, above the level once the
//                                array existed, in MB of 2^20 bytes
#include <windows.h>

#include <psapi.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "automation/variant.h"

using namespace automation;
using Clock = std::chrono::steady_clock;

namespace {

void report(const Error& error) {
  std::fprintf(stderr, "%s: %s (0x%08lX)\n", narrow(error.source).c_str(), narrow(error.description).c_str(),
               error.status);
}

void checkSize(size_t pngBytes) {
  if (pngBytes < 1000) throw Error(E_FAIL, L"measures", L"a chart came out with too few bytes");
}

// A Variant array of doubles, as a script passes one, filled in place.
Variant seriesOf(size_t count, double (*value)(size_t)) {
  Variant array = Variant::array(static_cast<long>(count));
  auto* elements = static_cast<VARIANT*>(array.parray->pvData);
  for (size_t i = 0; i < count; ++i) elements[i].vt = VT_R8, elements[i].dblVal = value(i);
  return array;
}

// The bench's "lines" scene: 800 x 500 with a title, axis titles, grid, legend and three lines of 1,000 points.
struct LinesScene {
  Variant api = createObject(L"Zintaro.API");
  Variant data[3];

  LinesScene() {
    for (int s = 0; s < 3; ++s) {
      data[s] = Variant::array(1000);
      for (long i = 0; i < 1000; ++i)
        data[s].setAt(i, 100 * std::sin(i / 50.0 + s) + 30 * s + ((i % 1000) * 7919 % 1000) / 100.0);
    }
  }

  size_t make() const {
    const Variant chart = api.call("XYChart", {800, 500, 0xFFFFFF});
    chart.run("addTitle", {L"Lines, 3 x 1,000", L"bold", 12});
    chart.run("setPlotArea", {70, 50, 690, 380, 0xFFFFFF, -1, 0xC0C0C0, 0xDDDDDD, 0xDDDDDD});
    chart.run("addLegend", {80, 52, false, L"", 9});
    chart.call("xAxis").run("setTitle", {L"Item"});
    chart.call("yAxis").run("setTitle", {L"Value"});
    const Variant layer = chart.call("addLineLayer2");
    for (int s = 0; s < 3; ++s) layer.run("addDataSet", {data[s], -1, L"Series " + std::to_wstring(s + 1)});
    return chart.call("makeChart2", {0}).byteSpan().size();
  }
};

double processorSeconds() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto seconds = [](FILETIME time) {
    return (static_cast<double>(time.dwHighDateTime) * 4294967296.0 + time.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

struct Rate {
  double charts;     // a second, all threads together
  double processor;  // processor seconds a second
};

// Each thread is its own single-threaded apartment with its own root object, ready before the clock starts.
Rate chartsPerSecond(int threads, double seconds) {
  std::atomic<int> ready = 0;
  std::atomic<bool> started = false, stopped = false;
  std::vector<long> counts(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
      try {
        const LinesScene scene;
        checkSize(scene.make());
        ++ready;
        while (!started) std::this_thread::yield();
        while (!stopped) scene.make(), ++counts[t];
      } catch (const Error& error) {
        report(error);
        std::_Exit(1);
      }
      CoUninitialize();
    });
  }
  while (ready < threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double processorBefore = processorSeconds();
  const Clock::time_point begun = Clock::now();
  started = true;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stopped = true;
  const double elapsed = std::chrono::duration<double>(Clock::now() - begun).count();
  const double processor = processorSeconds() - processorBefore;
  for (std::thread& worker : workers) worker.join();
  long charts = 0;
  for (long count : counts) charts += count;
  return {charts / elapsed, processor / elapsed};
}

PROCESS_MEMORY_COUNTERS_EX memoryCounters() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), counters.cb);
  return counters;
}

// The bench's "line_1e6" scene, made once. Wine takes the working set and its peak from the kernel's counts of
// resident pages, but gives the current private bytes as their peak, so the working set is what is compared.
double lineOfAMillionPeakMb() {
  const LinesScene warm;  // the DLLs, fonts and heaps of a first chart
  warm.make();
  const Variant big =
      seriesOf(1'000'000, [](size_t i) { return 100 * std::sin(i / 5000.0) + ((i % 1000) * 7919 % 1000) / 20.0; });
  const PROCESS_MEMORY_COUNTERS_EX withArray = memoryCounters();
  {
    const Variant chart = warm.api.call("XYChart", {800, 500, 0xFFFFFF});
    chart.run("addTitle", {L"One line of 1,000,000 points", L"bold", 12});
    chart.run("setPlotArea", {70, 50, 690, 380, 0xFFFFFF, -1, 0xC0C0C0, 0xDDDDDD, 0xDDDDDD});
    chart.run("addLegend", {80, 52, false, L"", 9});
    chart.call("xAxis").run("setTitle", {L"Item"});
    chart.call("yAxis").run("setTitle", {L"Value"});
    chart.call("addLineLayer", {big, 0x1F77B4, L"Signal"}).run("setFastLineMode");
    checkSize(chart.call("makeChart2", {0}).byteSpan().size());
  }
  const PROCESS_MEMORY_COUNTERS_EX after = memoryCounters();
  // The level with the array, not its peak so far, so that a peak from before the array cannot hide the chart's.
  return (static_cast<double>(after.PeakWorkingSetSize) - static_cast<double>(withArray.WorkingSetSize)) / 1048576;
}

}  // namespace

int wmain(int count, wchar_t** arguments) try {
  const double seconds = count > 1 ? std::stod(arguments[1]) : 3;
  check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  std::printf("line_1e6_peak_mb %.1f\n", lineOfAMillionPeakMb());
  std::fflush(stdout);
  for (int threads : {1, 8}) {
    const Rate rate = chartsPerSecond(threads, seconds);
    std::printf("apartments_%d %.1f\ncpu_%d %.2f\n", threads, rate.charts, threads, rate.processor);
    std::fflush(stdout);
  }
  CoUninitialize();
  return 0;
} catch (const Error& error) {
  report(error);
  return 1;
}
