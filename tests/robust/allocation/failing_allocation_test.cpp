// Allocation fails at each point in turn while a chart is built and drawn: the request ends in an out-of-memory
// error, or an engine error, and the next chart is right. Every form of operator new is replaced in this program.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "support/engine_support.h"

namespace {

// The allocation, counted from 1, that fails; 0 for none.
std::size_t failingAllocation = 0, allocations = 0;
bool isCounting = false;

void* allocate(std::size_t size, std::size_t alignment = 0) {
  if (isCounting && ++allocations == failingAllocation) return nullptr;
  if (size == 0) size = 1;
  return alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment) : std::malloc(size);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  void* const memory = allocate(size, alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) {
  return allocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

const Value transparent = static_cast<int>(0xFF000000);

// The part of the work in which allocations are counted, and one may fail.
enum class Stage { Building, Png, Svg, Pdf, ImageMap, All };
Stage failingStage = Stage::All;

struct Armed {
  Armed(Stage stage) { isCounting = failingStage == stage || failingStage == Stage::All; }
  ~Armed() { isCounting = false; }
};

// Builds and draws a chart with a title, a legend, two layers, labels and axis titles, as PNG, SVG and PDF, with its
// image map; destroys it, and answers what it drew.
std::vector<Bytes> drawChart() {
  std::optional<Handle> chart;
  std::vector<Bytes> outputs;
  try {
    {
      const Armed armed(Stage::Building);
      chart = create("XYChart", {320, 200, 0xF0F0FF, transparent, 0});
      (*chart)("BaseChart.addTitle",
               {"Sales <*font=bold*>by quarter<*/font*>", "bold", 11, 0x000080, transparent, transparent});
      (*chart)("XYChart.setPlotArea", {50, 40, 240, 120, 0xFFFFFF, -1, -1, 0xC0C0C0, 0xC0C0C0});
      (*chart)("BaseChart.addLegend", {55, 20, false, "", 8});
      (*chart)("XYChart.addBarLayer", {List{85, 156, 179.5, 211}, 0x3366CC, "Bars", 0});
      (*chart)("XYChart.addLineLayer", {List{60, 90.25, 140, 100}, 0xCC3333, "Line", 0});
      chart->part("XYChart.xAxis")("Axis.setLabels", {List{"Q1", "Q2", "Q3", "Q4"}});
      chart->part("XYChart.yAxis")("Axis.setTitle", {"Dollars {value}", "italic", 9, 0x404040});
    }
    for (const auto& [stage, format] : {std::pair{Stage::Png, 0}, {Stage::Svg, 5}, {Stage::Pdf, 7}}) {
      const Armed armed(stage);
      outputs.push_back((*chart)("BaseChart.makeChart2", {format}).bytes());
    }
    const Armed armed(Stage::ImageMap);
    const std::string map = chart->text("BaseChart.getHTMLImageMap", {"x.asp", omitted, "title='{value}'"});
    outputs.emplace_back(map.begin(), map.end());
  } catch (...) {
    if (chart) (*chart)("BaseChart.destroy");
    throw;
  }
  (*chart)("BaseChart.destroy");
  return outputs;
}

// Where ZINTARO_EVERY_ALLOCATION is set, every point in turn; else some 60 points of each stage, which a test run
// can afford.
std::size_t strideFor(std::size_t total) { return std::getenv("ZINTARO_EVERY_ALLOCATION") ? 1 : total / 60 + 1; }

}  // namespace

TEST(FailingAllocation, EndsInAnErrorAndTheNextChartIsRight) {
  const auto session = Session::join();
  const std::vector<Bytes> expected = drawChart();
  const std::size_t objects = session->objectCount();
  for (const Stage stage : {Stage::Building, Stage::Png, Stage::Svg, Stage::Pdf, Stage::ImageMap}) {
    SCOPED_TRACE("stage " + std::to_string(static_cast<int>(stage)));
    failingStage = stage;
    allocations = 0;
    ASSERT_TRUE(drawChart() == expected);
    const std::size_t total = allocations;
    int failures = 0;
    for (std::size_t point = 1; point <= total; point += strideFor(total)) {
      allocations = 0;
      failingAllocation = point;
      std::vector<Bytes> drawn;
      try {
        drawn = drawChart();
      } catch (const std::bad_alloc&) {
        ++failures;
      } catch (const Error&) {
        ++failures;  // one of the engine's own, whose message could not be made
      }
      failingAllocation = 0;
      // Some work does without memory that it cannot have, and must then draw the same.
      if (!drawn.empty()) {
        ASSERT_TRUE(drawn == expected) << "with allocation " << point << " failing";
      }
      ASSERT_TRUE(drawChart() == expected) << "after allocation " << point << " failed";
      ASSERT_EQ(session->objectCount(), objects) << "after allocation " << point << " failed";
    }
    std::printf("stage %d: %d of %zu allocations failed in turn\n", static_cast<int>(stage), failures, total);
    EXPECT_GT(failures, std::min<int>(total / strideFor(total) / 2, 50)) << "of " << total << " allocations";
  }
}

// Small outputs, at every point. A PDF's text once freed its font twice when the allocation for its subset failed.
TEST(FailingAllocation, AtEveryPointOfSmallOutputs) {
  const auto session = Session::join();
  struct Row {
    const char* title;
    int format;
  };
  const Row rows[] = {{"Ab", 7}, {"A<*font=bold*>b<*/font*><*br*>\xe4\xb8\xad", 7}, {"Ab", 5}, {"Ab", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title + (" as format " + std::to_string(row.format)));
    const Handle chart = create("XYChart", {60, 30, 0xFFFFFF, transparent, 0});
    chart("BaseChart.addTitle", {row.title, "", 8, 0, transparent, transparent});
    const auto draw = [&] {
      failingStage = Stage::All;
      const Armed armed(Stage::All);
      return chart("BaseChart.makeChart2", {row.format}).bytes();
    };
    allocations = 0;
    const Bytes expected = draw();
    const std::size_t total = allocations;
    for (std::size_t point = 1; point <= total; ++point) {
      allocations = 0;
      failingAllocation = point;
      Bytes drawn;
      try {
        drawn = draw();
      } catch (const std::bad_alloc&) {
      } catch (const Error&) {
      }
      failingAllocation = 0;
      if (!drawn.empty()) {
        ASSERT_TRUE(drawn == expected) << "with allocation " << point << " failing";
      }
      ASSERT_TRUE(draw() == expected) << "after allocation " << point << " failed";
    }
    chart("BaseChart.destroy");
  }
}
