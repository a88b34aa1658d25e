// Every public member of every class, called through its dispatch interface with values of the wrong type, objects
// that are Nothing, and too few or too many arguments: each call ends in a result or an error, never in a fault.
// Then every member of live objects, each parameter in turn given each wild value, with the chart drawn after each
// call: no call faults, hangs or takes more memory than the cap. ZINTARO_SOAK=1 makes that sweep the long run of
// `./dev soak`; without it, a sample of the calls runs.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <thread>

#include "server/catalog.h"
#include "support/library_support.h"
#include "typelib/object.h"

using namespace zintaro;
using Members = WithRealEngine;

namespace {

WORD invokeKind(MemberKind kind) {
  switch (kind) {
    case MemberKind::Let: return DISPATCH_PROPERTYPUT;
    case MemberKind::Set: return DISPATCH_PROPERTYPUTREF;
    case MemberKind::Get: return DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    default: return DISPATCH_METHOD;
  }
}

// Invoke with the arguments in their written order; answers the status. The result is dropped.
HRESULT callWith(IDispatch& object, const Slot& slot, std::vector<Variant> arguments) {
  std::reverse(arguments.begin(), arguments.end());
  DISPID put = DISPID_PROPERTYPUT;
  const bool isPut = slot.kind == MemberKind::Let || slot.kind == MemberKind::Set;
  DISPPARAMS parameters{arguments.data(), isPut ? &put : nullptr, static_cast<UINT>(arguments.size()),
                        isPut && !arguments.empty() ? 1u : 0u};
  Variant result;
  EXCEPINFO exception{};
  UINT wrongArgument = 0;
  const HRESULT status =
      object.Invoke(slot.id, IID_NULL, 0, invokeKind(slot.kind), &parameters, result.put(), &exception, &wrongArgument);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return status;
}

// Runs every wrong call on every slot of `object`, and answers how many were made.
int callWrongly(IDispatch& object, const ClassInfo& info, const std::vector<Variant>& wrongValues) {
  int calls = 0;
  for (const Slot& slot : info.slots()) {
    SCOPED_TRACE(std::string(info.name()) + "." + slot.member->name);
    const size_t count = slot.parameters.size();
    std::vector<std::vector<Variant>> cases = {
        {}, std::vector<Variant>(count + 1, Variant(1_i2)), std::vector<Variant>(maxArguments + 2, Variant(1_i2))};
    for (const Variant& wrong : wrongValues) cases.emplace_back(count, wrong);
    for (size_t i = 0; i < count; ++i) {
      cases.emplace_back(count, Variant(1_i2));
      cases.back()[i] = Variant::nothing();
    }
    for (const std::vector<Variant>& arguments : cases) {
      const HRESULT status = callWith(object, slot, arguments);
      // A fault would end the program. An internal error is an exception that none of ours meant.
      for (const HRESULT wrong : {E_UNEXPECTED, E_POINTER, statusOf(RuntimeError::Internal), E_OUTOFMEMORY})
        EXPECT_NE(status, wrong) << arguments.size() << " arguments";
      ++calls;
    }
  }
  return calls;
}

// The object behind an interface pointer of this library's, or null for another's.
Object* objectOf(const Variant& value) {
  if (value.vt != VT_DISPATCH || !value.pdispVal) return nullptr;
  ComPtr<IProvideClassInfo> provides;
  if (FAILED(value.pdispVal->QueryInterface(IID_IProvideClassInfo, reinterpret_cast<void**>(provides.put()))))
    return nullptr;
  return reinterpret_cast<Object::Interface*>(value.pdispVal)->owner;
}

// A live object of a class, and the chart that draws it.
struct Live {
  Variant object, chart;
  const ClassInfo* info;
};

// Charts of every kind with data, and whatever their members hand out when asked with their defaults alone: axes,
// layers, data sets, legends, boxes, marks and the rest, one of each class that can be reached so.
std::vector<Live> liveObjects(const Variant& api) {
  std::vector<Live> live;
  const Variant values = arrayOf({3, 5, 2, 8}), other = arrayOf({1, 4, 6, 2});
  const auto seed = [&](const Variant& chart) { live.push_back({chart, chart, &objectOf(chart)->info()}); };
  // A step that fails leaves its object without that part, and says so.
  const auto step = [](const std::function<void()>& action) {
    try {
      action();
    } catch (const Error& error) {
      ADD_FAILURE() << std::string(error.description.begin(), error.description.end());
    }
  };
  const Variant xy = api.call("XYChart", {300, 200});
  step([&] { xy.call("addBarLayer", {values}); });
  step([&] { xy.call("addLineLayer", {other}); });
  step([&] { xy.call("addAreaLayer", {values}); });
  step([&] { xy.call("addSplineLayer", {other}); });
  step([&] { xy.call("addStepLineLayer", {values}); });
  step([&] { xy.call("addScatterLayer", {values, other}); });
  step([&] { xy.call("addTrendLayer", {values}); });
  step([&] {
    const Variant lower = xy.call("addLineLayer", {values}).call("getLine"),
                  upper = xy.call("addLineLayer", {other}).call("getLine");
    xy.call("addInterLineLayer", {lower, upper, 0xCCCCCC});
  });
  step([&] { xy.call("addBoxWhiskerLayer", {values, other, values, other, values}); });
  step([&] { xy.call("addHLOCLayer", {values, other, values, other}); });
  step([&] { xy.call("addCandleStickLayer", {values, other, values, other}); });
  step([&] { xy.call("addVectorLayer", {values, other, values, values}); });
  step([&] { xy.call("addLegend", {10, 10}); });
  step([&] { xy.call("yAxis").call("addMark", {4, 0xFF0000, L"mark"}); });
  step([&] { xy.call("xAxis").call("addZone", {1, 2, 0xEEEEEE}); });
  seed(xy);
  const Variant pie = api.call("PieChart", {300, 200});
  step([&] { pie.call("setData", {values, arrayOf({L"a", L"b", L"c", L"d"})}); });
  seed(pie);
  const Variant polar = api.call("PolarChart", {300, 300});
  step([&] { polar.call("addLineLayer", {values}); });
  step([&] { polar.call("addAreaLayer", {other}); });
  seed(polar);
  for (const auto& [kind, width, height] : {std::tuple{"PyramidChart", 300, 300},
                                            {"AngularMeter", 200, 200},
                                            {"LinearMeter", 200, 80},
                                            {"TreeMapChart", 300, 200},
                                            {"SurfaceChart", 300, 300},
                                            {"ThreeDScatterChart", 300, 300}})
    step([&] { seed(api.call(kind, {width, height})); });
  const Variant multi = api.call("MultiChart", {300, 200});
  step([&] { multi.call("addChart", {0, 0, api.call("XYChart", {100, 100})}); });
  seed(multi);
  const Variant finance = api.call("FinanceChart", {400});
  step([&] { finance.call("setData", {arrayOf({1, 2, 3, 4}), values, other, values, other, values, 0}); });
  step([&] { finance.call("addMainChart", {100}); });
  seed(finance);
  std::set<std::string> seen;
  for (const Live& each : live) seen.insert(each.info->name());
  for (std::size_t next = 0; next < live.size(); ++next) {
    const Live from = live[next];
    for (const Slot& slot : from.info->slots()) {
      const bool allDefaulted =
          std::all_of(slot.parameters.begin(), slot.parameters.end(), [](const Parameter& p) { return p.isOptional; });
      if (!allDefaulted || slot.kind == MemberKind::Let || slot.kind == MemberKind::Set) continue;
      Variant result;
      try {
        result = from.object.call(slot.member->name);
      } catch (...) {
        continue;
      }
      Object* const object = objectOf(result);
      if (object && seen.insert(object->info().name()).second) live.push_back({result, from.chart, &object->info()});
    }
  }
  return live;
}

// Ends the process, saying which call it was in, when a call takes longer than its time or the process holds more
// memory than the cap: a fault fails the run, not the machine.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds perCall, double capBytes)
      : thread_([this, perCall, capBytes] {
          while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto took = std::chrono::steady_clock::now() - started_.load();
            const double bytes = committedBytes();
            if (bytes > peakBytes_) peakBytes_ = bytes;
            if ((inCall_ && took > perCall) || bytes > capBytes) {
              if (bytes > capBytes)
                printf("\nin the call %s the process held %.0f MB, over the cap of %.0f MB; ending the run\n",
                       current_.c_str(), bytes / 1e6, capBytes / 1e6);
              else
                printf("\nthe call %s took over %.1f s; ending the run\n", current_.c_str(),
                       std::chrono::duration<double>(took).count());
              fflush(stdout);
              TerminateProcess(GetCurrentProcess(), 3);
            }
          }
        }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

  void begin(std::string call) {
    current_ = std::move(call);
    started_ = std::chrono::steady_clock::now();
    inCall_ = true;
  }
  // The call's time.
  double end() {
    inCall_ = false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_.load()).count();
  }
  // The most memory that the process held at any of the watchdog's looks.
  double peakBytes() const { return peakBytes_; }

 private:
  static double committedBytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
      if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    }
    return bytes;
  }

  std::atomic<bool> done_ = false, inCall_ = false;
  std::atomic<double> peakBytes_ = 0;
  std::atomic<std::chrono::steady_clock::time_point> started_ = std::chrono::steady_clock::now();
  std::string current_;
  std::thread thread_;
};

}  // namespace

TEST_F(Members, EveryMemberOfLiveObjectsTakesEachWildValueAndTheChartStillDraws) {
  namespace fs = std::filesystem;
  // A folder of this process's own, so that the soak's sweep and a test run can go on side by side.
  const fs::path home = fs::current_path(),
                 scratch = fs::temp_directory_path() / ("zintaro-live-calls-" + std::to_string(GetCurrentProcessId()));
  fs::create_directories(scratch);
  fs::current_path(scratch);
  const bool isLong = std::getenv("ZINTARO_SOAK") != nullptr;
  // The sample of a test run is shared out among entries that run side by side: ZINTARO_SWEEP_SHARD=k/n runs the k-th
  // of n parts.
  unsigned shard = 0, shards = 1;
  if (const char* part = std::getenv("ZINTARO_SWEEP_SHARD"); part && !isLong) {
    ASSERT_EQ(std::sscanf(part, "%u/%u", &shard, &shards), 2) << part;
    ASSERT_LT(shard, shards) << part;
  }
  const std::vector<Live> live = liveObjects(api);
  EXPECT_GE(live.size(), 25u) << "classes reached";
  // Values that a visitor could send: huge, tiny, negative, not finite, long texts, wrong kinds.
  const std::wstring longText(100'000, L'x'), breaks = [] {
    std::wstring text;
    for (int i = 0; i < 20'000; ++i) text += L"<*br*>";
    return text;
  }();
  const std::vector<Variant> wild = {Variant(1e308),
                                     Variant(-1e308),
                                     Variant(1e-308),
                                     Variant(0),
                                     Variant(-1),
                                     Variant(2147483647),
                                     Variant(-2147483647 - 1),
                                     Variant(1e10),
                                     Variant(-1e10),
                                     Variant(std::numeric_limits<double>::quiet_NaN()),
                                     Variant(std::numeric_limits<double>::infinity()),
                                     Variant(0.5),
                                     Variant(L""),
                                     Variant(longText.c_str()),
                                     Variant(breaks.c_str()),
                                     Variant(L"{value}{x}{=1/0}"),
                                     Variant(L"<*img=nothing.png*>"),
                                     Variant::null(),
                                     Variant(),
                                     Variant::nothing(),
                                     arrayOf({1e308, -1e308, 0}),
                                     Variant::array(0),
                                     Variant::date(-700000),
                                     Variant::date(3e6),
                                     Variant(-0.5),
                                     Variant(1e-10),
                                     Variant(65536),
                                     Variant(-65536),
                                     Variant(4294901760.0),  // a palette reference, as a double
                                     Variant(2147483648.0),
                                     Variant(L"%s%n%x%p"),
                                     Variant(L"\x01\x1f\x7f\xfffe"),
                                     Variant(L"{value|"),
                                     Variant(L"<*font=nothing.ttf,size=1000*>x"),
                                     arrayOf({L"a", L"b"}),
                                     arrayOf({std::numeric_limits<double>::quiet_NaN(), 1.0}),
                                     Variant::array(10'000)};
  Watchdog watchdog(std::chrono::seconds(isLong ? 30 : 60), 3e9);
  int calls = 0;
  std::size_t candidates = 0;
  double worst = 0;
  std::string worstCall;
  const auto started = std::chrono::steady_clock::now();
  // Each class's members run on objects of their own, so that what one class's calls leave behind is not another's.
  for (std::size_t c = 0; c < live.size(); ++c) {
    const Live each = liveObjects(api)[c];
    for (const Slot& slot : each.info->slots()) {
      const std::string name = std::string(each.info->name()) + "." + slot.member->name;
      // Init and ptr rebind the wrapper to another engine object, which is what they are for.
      if (std::string_view(slot.member->name) == "Init" || std::string_view(slot.member->name) == "ptr") continue;
      for (std::size_t i = 0; i < slot.parameters.size(); ++i) {
        for (std::size_t w = 0; w < wild.size(); ++w) {
          // One call in 23 of each test run: as each parameter takes more values than that, the sample moves through
          // them.
          const std::size_t candidate = candidates++;
          if (!isLong && (candidate % 23 != 0 || candidate / 23 % shards != shard)) continue;
          std::vector<Variant> arguments;
          for (std::size_t k = 0; k < slot.parameters.size(); ++k)
            arguments.push_back(k == i ? wild[w] : slot.defaults[k].vt == VT_ERROR ? Variant(1) : slot.defaults[k]);
          watchdog.begin(name + " with argument " + std::to_string(i) + " wild value " + std::to_string(w));
          const HRESULT status = callWith(*each.object.pdispVal, slot, arguments);
          for (const HRESULT wrong : {E_UNEXPECTED, E_POINTER, statusOf(RuntimeError::Internal), E_OUTOFMEMORY})
            EXPECT_NE(status, wrong) << name << " argument " << i << " wild value " << w;
          // Drawing may fail on what the call set, but never fault or hang.
          try {
            each.chart.call("makeChart2", {0});
          } catch (...) {
          }
          const double took = watchdog.end();
          if (took > worst)
            worst = took, worstCall = name + " argument " + std::to_string(i) + " wild value " + std::to_string(w);
          ++calls;
        }
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  printf("%zu live objects, %d calls each followed by drawing, %.0f s; the slowest, %.2f s: %s; at most %.0f MB\n",
         live.size(), calls, seconds, worst, worstCall.c_str(), watchdog.peakBytes() / 1e6);
  EXPECT_GT(calls, isLong ? 10'000 : 300 / static_cast<int>(shards));
  fs::current_path(home);
  fs::remove_all(scratch);
}

TEST_F(Members, WrongCallsEndInAResultOrAnError) {
  namespace fs = std::filesystem;
  const fs::path home = fs::current_path(),
                 scratch = fs::temp_directory_path() / ("zintaro-wrong-calls-" + std::to_string(GetCurrentProcessId()));
  fs::create_directories(scratch);
  fs::current_path(scratch);

  const Variant engine = createObject(L"Vizire.Zintaro"), chart = api.call("XYChart", {200, 100});
  const Variant handle = chart.call("ptr"), layer = chart.call("addBarLayer", {arrayOf({1, 2, 3})});
  const std::vector<Variant> wrongValues = {
      Variant::nothing(),
      Variant::null(),
      Variant(),
      omitted,
      Variant(L"x"),
      Variant(1e308),
      Variant(-2147483647 - 1),
      Variant::date(-700000),
      api,
      layer,
      arrayOf({api, Variant::nothing(), L"x", Variant::null()}),
      Variant::array(0),
      byReference(api),
      Variant::unknown(nullptr),
  };

  int calls = 0;
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    // Unbound, as a wrapper is before Init; then bound to a live chart, which most classes are not.
    for (const bool isBound : {false, true}) {
      if (std::string_view(info.name()) == "API") {
        calls += callWrongly(*api.pdispVal, info, wrongValues);
        break;
      }
      const ComPtr<Object> object = info.create();
      // A class whose Init wants more than an engine and a handle stays unbound.
      if (isBound) errorOf([&] { Variant(object->dispatch()).run("Init", {engine, handle}); });
      calls += callWrongly(*object->dispatch(), info, wrongValues);
    }
  }
  EXPECT_GT(calls, 50'000);

  // The engine still answers rightly.
  EXPECT_EQ(api.call("XYChart", {300, 200}).call("getWidth"), Variant(300));
  fs::current_path(home);
  fs::remove_all(scratch);
}
