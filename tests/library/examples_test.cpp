// Every example script, run through the library in this process with the engine in it, and each chart that it
// draws checked from its scene: no two texts overlap, none lies partly over a mark, none leaves the picture.
#include <filesystem>
#include <set>

#include "automation/error.h"
#include "automation/server.h"
#include "engine.h"
#include "script_host.h"
#include "support/layout_check.h"
#include "support/library_support.h"
#include "windows/values.h"

namespace {

// What the check finds in examples outside the reach of the layout of texts, to be looked at where it belongs: each is
// the example's name and the start of the fault's line.
const std::set<std::pair<std::string, std::string>> knownExceptions{
    // The labels of contour lines stand on the cells of the heat map under them, whose hot spots the check takes
    // for marks.
    {"contours", "on a mark: "},
};

// An engine in the real one's place that answers with the engine of this process, and checks each chart that is
// drawn.
class WithEngineHere : public WithRealEngine {
 protected:
  WithEngineHere() {
    CLSID engine;
    check(CLSIDFromProgID(L"Vizire.Zintaro", &engine));
    const auto factory = classFactory([this] { return makeEngine(); });
    check(CoRegisterClassObject(engine, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration_));
  }
  ~WithEngineHere() override { CoRevokeClassObject(registration_); }

  std::vector<std::string> faults;
  int charts = 0;

 private:
  Variant makeEngine() {
    const auto engine = make<LateBoundObject>();
    engine->addMember(
        "callMethod", [this, session = vizire::Session::join()](const Arguments& arguments, Variant* result) {
          std::vector<vizire::Value> values;
          for (std::size_t i = 1; i < arguments.size(); ++i) values.push_back(vizire::valueOf(arguments.asPassed(i)));
          const std::string name = narrow(arguments[0].toText());
          if (name.ends_with(".makeChart") || name.ends_with(".makeChart2") || name.ends_with(".makeChart3")) {
            if (const vizire::Chart* chart = values.empty() ? nullptr : layout_check::chartOf(values[0])) {
              ++charts;
              for (const std::string& fault : layout_check::layoutFaults(*chart)) faults.push_back(fault);
            }
          }
          try {
            const vizire::Value answer = vizire::requestTable().answer(name, values);
            if (result) *result = vizire::variantOf(answer);
          } catch (const vizire::Error& error) {
            throw Error(statusOf(RuntimeError::InvalidCall), L"Vizire.Zintaro", widen(error.what()));
          }
        });
    return engine;
  }

  DWORD registration_ = 0;
};

class Examples : public WithEngineHere {};

}  // namespace

TEST_F(Examples, EveryChartKeepsItsTextsApartAndInside) {
  const std::filesystem::path examples = std::filesystem::absolute(EXAMPLES_FOLDER);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zintaro_examples";
  std::filesystem::create_directories(folder);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() == ".vbs") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  EXPECT_GT(scripts.size(), 30u);
  int total = 0;
  for (const std::filesystem::path& script : scripts) {
    const std::string name = script.stem().string();
    faults.clear(), charts = 0;
    std::string died;
    script_host::run({script}, {}, [&](const std::string& message) { died = message; });
    EXPECT_EQ(died, "") << name;
    total += charts;
    std::string unexpected;
    for (const std::string& fault : faults) {
      const bool isKnown = std::any_of(knownExceptions.begin(), knownExceptions.end(), [&](const auto& known) {
        return known.first == name && fault.starts_with(known.second);
      });
      if (!isKnown) unexpected += fault + "\n";
    }
    EXPECT_EQ(unexpected, "") << name;
  }
  EXPECT_GT(total, 30) << "charts drawn";
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}
