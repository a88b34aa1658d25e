/*
 * Describes the root object's members that create other objects. Most are makers whose arguments
 * go to the engine in a create request. The drawing surface, the finance chart and the record set
 * table are instead created here from their class and initialised before they are returned. The
 * root object's class picks the members out of this family by name and gives them their places.
 */
#include <cmath>

#include "api/root.h"
#include "chart/chart.h"
#include "charts/charts.h"
#include "finance/data.h"
#include "finance/finance_chart.h"
#include "meters3d/meters.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// An empty handle makes the surface ask the engine for one of its own.
Variant makeDrawArea(Call& call) {
  // The surface is tied to this root's own engine instance, so it works with the same engine as
  // the root's other requests. What the caller receives is the result of InitWrapper.
  const ComPtr<Object> surface = drawAreaClass().create();
  return startup::InitWrapper(call.self<EngineClient>().engine.instance(), *surface, "");
}

// It makes its multi-chart through this root object, which it keeps.
Variant makeFinanceChart(Call& call) {
  // The chart has to exist before its Init can run, and it is handed out only afterwards. Init
  // gets the root's dispatch interface first and then the width, as the caller passed it.
  const ComPtr<Object> chart = financeChartClass().create();
  chart->callOwn("Init", {Variant(call.self().dispatch()), call.asPassed(0)});
  return chart->dispatch();
}

// Passing the arguments on as they came matters for the second one: Init writes -1 into indexCol
// when it lies beyond the last field. With 3 fields, a caller's variable holding 7 reads -1 after
// this call.
Variant makeDbTable(Call& call) {
  const ComPtr<Object> table = dbTableClass().create();
  table->callOwn("Init", {call.asPassed(0), call.asPassed(1), call.asPassed(2)});
  return table->dispatch();
}

// A chart of its own size and background, from its class's create request.
Member chartFactory(ClassRef chartClass, const char* name, const char* meaning) {
  // The chart classes made this way share these five parameters, so a change to a default here
  // reaches them all.
  Member member =
      maker(chartClass, name,
            {"width", "height", {"bgColor", backgroundColor}, {"edgeColor", transparent}, {"raisedEffect", 0}}, meaning)
          .returning(Result::ObjectInVariant);
  // The request is named after the member, so XYChart sends XYChart.create. The assignment
  // replaces the whole list of requests.
  member.requests = {std::string(name) + ".create"};
  return member;
}

// A seed that is a 32-bit number, but for -2147483648, goes to one request; any other seed to the other.
Variant makeFinanceSimulator(Call& call) {
  const Variant& seed = call[0];
  const bool isInt32 = seed.isNumeric() && std::abs(seed.toDouble()) <= 2147483647.0;
  // Both requests take the same four arguments. Both names are also declared on the member,
  // through sends and orSends, and have to match the ones used here.
  return sendAs(call, isInt32 ? "FinanceSimulator.create" : "FinanceSimulator.create2",
                {seed, call[1], call[2], call[3]});
}

}  // namespace

// The order here is mostly free, as slotOrder picks these members one at a time. The exception is
// ArrayMath and RanTable, which it takes as a stretch: a member placed between them would join it
// and shift the numbers that follow.
const Family& factoryMembers() {
  static const Family family(
      nullptr, {
                   chartFactory(xyChartClass, "XYChart", "A new chart of layers against x and y axes."),
                   chartFactory(multiChartClass, "MultiChart", "A new chart that holds other charts."),
                   chartFactory(linearMeterClass, "LinearMeter", "A new meter with a straight scale."),
                   chartFactory(angularMeterClass, "AngularMeter", "A new dial meter."),
                   chartFactory(pieChartClass, "PieChart", "A new pie chart."),
                   chartFactory(pyramidChartClass, "PyramidChart", "A new pyramid, cone or funnel chart."),
                   chartFactory(treeMapChartClass, "TreeMapChart", "A new tree-map chart."),
                   chartFactory(polarChartClass, "PolarChart", "A new polar or radar chart."),
                   function("DrawArea", {}, "A new drawing surface, 100 by 100 and white.").computedBy(makeDrawArea),
                   maker(imageMapHandlerClass, "ImageMapHandler", {"map"}, "A reader of an HTML image map.")
                       .returning(Result::ObjectInVariant)
                       .sends("ImageMapHandler.create"),
                   maker(multiPagePdfClass, "MultiPagePDF", {}, "A new PDF document of many pages.")
                       .returning(Result::ObjectInVariant)
                       .sends("MultiPagePDF.create"),
                   maker(arrayMathClass, "ArrayMath", {"a"}, "A new array computation that starts from the series a.")
                       .returning(Result::ObjectInVariant)
                       .sends("ArrayMath.create"),
                   maker(ranTableClass, "RanTable", {"seed", "noOfCols", "noOfRows"},
                         "A new table of random data, noOfCols columns of noOfRows rows.")
                       .returning(Result::ObjectInVariant)
                       .sends("RanTable.create"),
                   maker(ranSeriesClass, "RanSeries", {"seed"}, "A new maker of random series.")
                       .returning(Result::ObjectInVariant)
                       .sends("RanSeries.create"),
                   maker(financeSimulatorClass, "FinanceSimulator", {"seed", "startTime", "endTime", "resolution"},
                         "Simulated prices for the periods of resolution seconds from startTime to endTime; the same "
                         "seed, number or text, gives the same prices.")
                       .returning(Result::ObjectInVariant)
                       .sends("FinanceSimulator.create")
                       .orSends("FinanceSimulator.create2")
                       .handledBy(makeFinanceSimulator),
                   function("FinanceChart", {"width"},
                            "A new finance chart, width pixels wide: a price chart and indicator charts stacked on "
                            "one date axis.")
                       .computedBy(makeFinanceChart),
                   function("DBTable", {"rs", {"indexCol", -1}, {"noOfRecords", 0}},
                            "Reads a record set into a table of columns; see DBTable.Init.")
                       .computedBy(makeDbTable),
               });
  return family;
}

}  // namespace zintaro
