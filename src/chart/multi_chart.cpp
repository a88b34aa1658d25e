// A chart that holds other charts at positions.
#include "chart/chart.h"

namespace zintaro {
namespace {

// Keeps references to the charts that were passed in, so that getChart can hand back those same
// objects.
class MultiChart : public Wrapper {
 public:
  using Wrapper::Wrapper;
  // The engine hears of the end before the charts that this one kept go.
  ~MultiChart() override { destroyEngineObject(); }

  // In the order of adding, so a position here is the number that getChart takes. A chart added
  // twice stands here twice and counts twice.
  std::vector<Variant> childCharts;
  // Nothing both before setMainChart has run and while this chart is its own main chart;
  // isMainChartSelf tells the two cases apart.
  Variant mainChart = Variant::nothing();
  bool isMainChartSelf = false;  // which holds no reference, so that the chart can go
};

Variant addChart(Call& call) {
  const Variant& chart = call[2];
  // Nothing ends the call here: the request is not forwarded and the count stays. Otherwise the
  // list grows after the forward, so an exception from it would leave the list as it was.
  if (chart.isNothing()) return {};
  forward(call);
  call.self<MultiChart>().childCharts.push_back(chart);
  return {};
}

Variant setMainChart(Call& call) {
  MultiChart& self = call.self<MultiChart>();
  const Variant& chart = call[0];
  forward(call);
  // A reference to itself would be a cycle that keeps the chart alive, so this case is recorded by
  // the flag alone. Both fields are set on each call, so naming another chart later clears the
  // flag.
  self.isMainChartSelf = chart.isSameObject(Variant(self.dispatch()));
  self.mainChart = self.isMainChartSelf ? Variant::nothing() : chart;
  return {};
}

Variant getChart(Call& call) {
  MultiChart& self = call.self<MultiChart>();
  const std::vector<Variant>& charts = self.childCharts;
  const Variant& index = call[0];
  // The main chart answers to -1, which the range test below would turn away. With two charts
  // added, 0 and 1 give those charts and 2 gives Nothing.
  if (index == -1_i2) return self.isMainChartSelf ? Variant(self.dispatch()) : self.mainChart;
  if (index >= 0_i2 && index < static_cast<long>(charts.size())) return charts[index.toLong()];
  return Variant::nothing();
}

Variant getChartCount(Call& call) { return static_cast<long>(call.self<MultiChart>().childCharts.size()); }

}  // namespace

const Family& multiChartMembers() {
  static const Family family(
      "MultiChart",
      {
          procedure("addChart", {"x", "y", handleOf("c")}, "Draws another chart into this one, its top left at (x, y).")
              .handledBy(addChart),
          procedure("setMainChart", {handleOf("c")}, "Names the chart that a viewer in the browser follows.")
              .handledBy(setMainChart),
          function("getChart", {{"i", 0}}, "The chart added i-th, counted from 0; Nothing where there is none.")
              .computedBy(getChart),
          function("getChartCount", {}, "How many charts have been added.").computedBy(getChartCount),
      });
  return family;
}

const ClassInfo& multiChartClass() {
  const Family &own = multiChartMembers(), &base = chartBaseMembers();
  static const ClassInfo info({
      .identity = {"MultiChart",
                   "143F4F6D-50CD-4BD3-ACD4-7AE1E28C5AE7",
                   "5AB58FD2-E9D5-476D-9318-C5965D65C6D4",
                   {"BA98472B-A63F-4D13-A08C-9A4DD5C2AB46", "125B1147-A2AF-43A5-9F2B-718F8BB5E2CA",
                    "0A0CD282-E838-4914-879D-1BD12862D104", "242701AB-0861-4778-B022-C3933C10FCFD",
                    "3191E933-81CF-4D38-A858-A2ADA6A13879", "83504F97-194B-4993-9FB9-640655B493FC"}},
      .meaning = "A chart that draws other charts into one picture, each at its place.",
      .construct = instanceOf<MultiChart>,
      .runs = {binding(), own.one("addChart"), base.run("setSize", "layoutLegend"), own.one("setMainChart"),
               base.run("setRoundedFrame", "adjustBrightness"), own.run("getChart", "getChartCount"),
               base.run("getAbsOffsetX", "setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
