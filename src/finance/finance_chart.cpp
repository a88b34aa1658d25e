// The finance chart's identity, creation, styles and slot order.
#include "finance/finance_chart.h"

#include <cmath>

namespace zintaro::finance {
namespace {

// The handlers below keep no state of their own: each reaches the chart the call was made on
// through this reference, so what one setter stores is there for a later member that stacks a
// chart.
FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// A text argument that is empty, or Null, keeps what is set.
void setUnlessEmpty(std::wstring& field, const Variant& value) {
  if (value != Variant(L"")) field = value.toText();
}

// Binds the chart, or binds it again, in a fixed order. The root object comes first, because the
// multi-chart is made by it and constant() reads from it. The chart returns its own dispatch, so
// the caller gets the bound chart as the result.
Variant init(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &api = call[0], &width = call[1];
  // Refused before anything is assigned, since every later step calls into this object.
  if (!api.isObject()) throw Error(RuntimeError::ObjectRequired);
  self.rootObject = api;
  self.multiChart = self.rootObject.call("MultiChart", {width, 1_i2});
  // Kept in the chart because fieldAt hands out a reference to this member. It has to be read
  // after the new multi-chart is in place, or it would belong to the one before.
  self.ptr = self.multiChart.call("ptr");
  // Assigns only the Fields part, so the root object, multi-chart and ptr set above survive. It
  // has to come before the colours and the width below, which it would otherwise put back to 0. It
  // also sets mainPriceChart and lastChart to Nothing, so a chart from an earlier binding is no
  // longer reached.
  static_cast<Fields&>(self) = Fields();
  // The three font colours have no usable default in Fields, since the text colour belongs to the
  // root object. It is read once here, so a later change of that constant does not reach them.
  const long textColor = self.constant("textColor").toLong();
  self.legendFontColor = self.yAxisFontColor = self.xAxisFontColor = textColor;
  self.chartWidth = width.toLong();
  self.multiChart.run("setMainChart", {self.multiChart});
  return Variant(self.dispatch());
}

Variant enableAntiAlias(Call& call) {
  chartOf(call).antiAlias = call[0].toBool();
  return {};
}

// The parameters come as left, top, right, bottom.
Variant setMargins(Call& call) {
  // The parameter order differs from the order in which Fields declares the margins (left, right,
  // top, bottom), so the assignments go by name and index.
  FinanceChart& self = chartOf(call);
  self.leftMargin = call[0].toLong();
  self.topMargin = call[1].toLong();
  self.rightMargin = call[2].toLong();
  self.bottomMargin = call[3].toLong();
  // Stays set until the next Init, even when the values given equal the defaults; it records that
  // the margins were chosen by the caller.
  self.marginsGiven = true;
  return {};
}

// The title's box fills the top margin over the plot area. Its alignment places the text in the box, and also names
// the point of the box that is given to addText: that point of the margin.
Variant addPlotAreaTitle(Call& call) {
  const FinanceChart& self = chartOf(call);
  // The 1LL makes the sums 64 bits wide before checkedInteger narrows them. With a chart 600
  // pixels wide and the default margins, the box is 600 - 40 - 40 + 1 = 521 wide and 30 - 1 = 29
  // high.
  const long width = checkedInteger(1LL * self.chartWidth - self.leftMargin - self.rightMargin + 1),
             height = checkedInteger(self.topMargin - 1LL);
  const Variant& alignment = call[0];
  double x = self.leftMargin, y = 0;
  // Alignments 1 to 9 are laid out like a numeric keypad: key % 3 is the column from the left, and
  // key / 3 the row from the bottom. With a box of 521 by 29 at x = 40, alignment 8 gives key 7,
  // column 1 and row 2, so x = 300.5 and y = 0, the top centre; alignment 1 gives x = 40 and y =
  // 29, the bottom left. Any other value leaves the point at the top left. The comma keeps both
  // changes under the one condition.
  if (const long key = alignment.toLong() - 1; key >= 0 && key < 9)
    x += 0.5 * static_cast<double>(width) * (key % 3), y += 0.5 * static_cast<double>(height) * (2 - key / 3);
  // The text colour is read from the root object at this moment, unlike the legend and axis
  // colours, which hold the value stored by Init or by their own setters.
  const Variant text = self.multiChart.call(
      "addText", {x, y, call[1], L"bold", 10_i2, self.constant("textColor"), alignment, 0_i2, false});
  text.run("setSize", {width, height});
  text.run("setMargin", {0_i2});
  return text;
}

// The arguments pair horizontal with vertical, major before minor, while Fields declares both
// horizontal colours first. A conversion that fails halfway leaves no mixture of old and new
// colours, because runFinanceMember puts the fields back.
Variant setPlotAreaStyle(Call& call) {
  FinanceChart& self = chartOf(call);
  self.plotAreaBgColor = call[0].toLong();
  self.majorHGridColor = call[1].toLong();
  self.majorVGridColor = call[2].toLong();
  self.minorHGridColor = call[3].toLong();
  self.minorVGridColor = call[4].toLong();
  return {};
}

Variant setPlotAreaBorder(Call& call) {
  FinanceChart& self = chartOf(call);
  self.plotAreaBorderColor = call[0].toLong();
  self.plotAreaGap = call[1].toLong();
  return {};
}

// Each argument replaces what was set, the font too: unlike the format setters, this one stores an
// empty font name as it is given.
Variant setLegendStyle(Call& call) {
  FinanceChart& self = chartOf(call);
  self.legendFont = call[0].toText();
  self.legendFontSize = call[1].toDouble();
  self.legendFontColor = call[2].toLong();
  self.legendBgColor = call[3].toLong();
  return {};
}

Variant setXAxisStyle(Call& call) {
  FinanceChart& self = chartOf(call);
  self.xAxisFont = call[0].toText();
  self.xAxisFontSize = call[1].toDouble();
  self.xAxisFontColor = call[2].toLong();
  self.xAxisFontAngle = call[3].toDouble();
  return {};
}

Variant setYAxisStyle(Call& call) {
  FinanceChart& self = chartOf(call);
  self.yAxisFont = call[0].toText();
  self.yAxisFontSize = call[1].toDouble();
  self.yAxisFontColor = call[2].toLong();
  self.yAxisMargin = call[3].toLong();
  return {};
}

Variant setAxisOnRight(Call& call) {
  chartOf(call).axisOnRight = call[0].toBool();
  return {};
}

// The one setter that also changes a chart made already.
Variant setLogScale(Call& call) {
  FinanceChart& self = chartOf(call);
  self.logScale = call[0].toBool();
  // Before the price chart is stacked, and again after an Init, there is no axis to change. The
  // flag alone is then kept, and addMainChart applies it.
  if (!self.mainPriceChart.isNothing()) {
    self.mainPriceChart.call("yAxis").run(self.logScale ? "setLogScale" : "setLinearScale");
  }
  return {};
}

Variant setDateLabelFormat(Call& call) {
  FinanceChart& self = chartOf(call);
  // The pointers stand in the order of the parameters registered for this member in stackMembers,
  // because the loop pairs fields[i] with call[i]. A change to one order needs the same change to
  // the other.
  std::wstring* fields[] = {&self.yearFormat,     &self.firstMonthFormat, &self.otherMonthFormat, &self.firstDayFormat,
                            &self.otherDayFormat, &self.firstHourFormat,  &self.otherHourFormat};
  for (size_t i = 0; i < std::size(fields); ++i) setUnlessEmpty(*fields[i], call[i]);
  return {};
}

Variant setDateLabelSpacing(Call& call) {
  const Variant& spacing = call[0];
  // The comparison is made on the Variant before any conversion, so 30 is stored as 30, while -5
  // becomes 0 without toLong being called.
  chartOf(call).timeLabelSpacing = spacing > 0_i2 ? spacing.toLong() : 0;
  return {};
}

Variant setToolTipDateFormat(Call& call) {
  FinanceChart& self = chartOf(call);
  setUnlessEmpty(self.toolTipMonthFormat, call[0]);
  setUnlessEmpty(self.toolTipDayFormat, call[1]);
  setUnlessEmpty(self.toolTipHourFormat, call[2]);
  return {};
}

Variant setNumberLabelFormat(Call& call) {
  setUnlessEmpty(chartOf(call).generalFormat, call[0]);
  return {};
}

// Stacks the price chart through the same addIndicator as the other charts, then adjusts its value
// axis. A second call makes the newer chart the one that setLogScale changes.
Variant addMainChart(Call& call) {
  FinanceChart& self = chartOf(call);
  // Has to run before the chart is stacked, because it may change the margins that the new chart
  // is laid out with.
  self.fitMarginToPrices(call[0]);
  self.mainPriceChart = self.addIndicator(call[0]);
  const Variant axis = self.mainPriceChart.call("yAxis");
  // The price chart keeps twice the usual margin free on its value axis: 28 pixels for the default
  // of 14. A doubled margin that does not fit in 32 bits raises the overflow error.
  axis.run("setMargin", {checkedInteger(2LL * self.yAxisMargin)});
  // Applies a setLogScale call made while there was no main chart; without this line, such a call
  // would have no effect on the price axis.
  self.mainPriceChart.call("yAxis").run(self.logScale ? "setLogScale" : "setLinearScale");
  return self.mainPriceChart;
}

// The name after the dot is the method of FinanceChart, not this handler. addMainChart calls that
// method directly too, so both ways of stacking share one path.
Variant addIndicator(Call& call) { return chartOf(call).addIndicator(call[0]); }

Variant addLineIndicator(Call& call) { return chartOf(call).addLineIndicator(call[0], call[1], call[2], call[3]); }

// The first argument is a chart that is stacked already, where addLineIndicator takes the height
// of a new one. The method behind it is const: it adds to the given chart and leaves the settings
// and the pending stack alone. The two bar handlers differ in the same way.
Variant addLineIndicator2(Call& call) { return chartOf(call).addLineIndicator2(call[0], call[1], call[2], call[3]); }

Variant addBarIndicator(Call& call) { return chartOf(call).addBarIndicator(call[0], call[1], call[2], call[3]); }

Variant addBarIndicator2(Call& call) { return chartOf(call).addBarIndicator2(call[0], call[1], call[2], call[3]); }

Variant addThreshold(Call& call) {
  chartOf(call).addThreshold(call[0], call[1], call[2], call[3], call[4], call[5]);
  return {};
}

}  // namespace

// The caller must widen before computing, as in 2LL * margin; a product formed in a 32-bit long
// would have overflowed before this test could see it. 2147483647 passes and 2147483648 throws.
long checkedInteger(long long value) {
  if (value < INT32_MIN || value > INT32_MAX) throw Error(RuntimeError::Overflow);
  return static_cast<long>(value);
}

namespace {

constexpr long pixelsPerSide = 32'000;  // of any chart

// Built on first use, so it exists whenever a family registers its members. A member's tag is an
// index into this list, so entries may only be appended: removing or reordering one would make
// tags run the wrong handler.
std::vector<Handler>& financeHandlers() {
  static std::vector<Handler> handlers;
  return handlers;
}

}  // namespace

void rejectArgument(const Call& call, std::size_t index, std::string_view reason) {
  // Takes the names from the slot being called, so the message follows the registration: a
  // negative height given to addMainChart reads "FinanceChart.addMainChart: height is negative".
  // The index must be that of a declared parameter.
  const std::string text = std::string("FinanceChart.") + call.slot().member->name + ": " +
                           call.slot().parameters[index].name + " " + std::string(reason);
  // Widens the text one char at a time, which is right for ASCII only; member names, parameter
  // names and reasons have to stay within it.
  throw Error(statusOf(RuntimeError::InvalidCall), L"FinanceChart", std::wstring(text.begin(), text.end()));
}

namespace {

// A number that is not finite, or a height that no chart can have, is refused before anything is done, as the
// engine refuses it for the other classes, rather than by the chart that the member stacks.
void checkArguments(const Call& call) {
  for (std::size_t i = 0; i < call.size(); ++i) {
    const VARIANT& value = call.values()[i];
    // A date is stored as a double, in the same place of the VARIANT's union, so dblVal reads
    // both. Values of other types count as finite here, and the elements of an array are not
    // looked at.
    const bool isFinite = value.vt == VT_R8 || value.vt == VT_DATE ? std::isfinite(value.dblVal)
                          : value.vt == VT_R4                      ? std::isfinite(value.fltVal)
                                                                   : true;
    if (!isFinite) rejectArgument(call, i, "is not finite");
    // The check goes by the parameter's name, so a member gets it simply by calling a parameter
    // "height", and loses it if the parameter is renamed. An argument that is not numeric is left
    // for the handler to convert. A NaN never gets this far, which matters because both
    // comparisons below would be false for it.
    if (std::string_view(call.slot().parameters[i].name) == "height" && call[i].isNumeric()) {
      const double height = call[i].toDouble();
      // Compared as a double, before any rounding: 0 and 32000 are accepted, while -0.5 and
      // 32000.5 are refused.
      if (height < 0) rejectArgument(call, i, "is negative");
      if (height > pixelsPerSide) rejectArgument(call, i, "is over " + std::to_string(pixelsPerSide) + " pixels");
    }
  }
}

// Runs a member as one change: when it fails, the chart's settings and its stack are as they were.
Variant runFinanceMember(Call& call) {
  FinanceChart& self = call.self<FinanceChart>();
  // Comes before the state is copied and the depth raised, so a refused argument leaves nothing to
  // undo. Nested calls are checked as well.
  checkArguments(call);
  const Handler handler = financeHandlers()[static_cast<std::size_t>(call.tag())];
  // A member called while another is running on the same chart belongs to the outer one's change.
  // It neither commits nor restores; an exception from it travels out through the outer handler,
  // and the outermost call decides.
  if (self.callDepth > 0) return handler(call);
  // Copies the Fields part only. The three objects that Init replaces lie outside it and are
  // therefore kept separately on the next line.
  const Fields fields = self;
  const Variant rootObject = self.rootObject, multiChart = self.multiChart, ptr = self.ptr;
  try {
    ++self.callDepth;
    Variant result = handler(call);
    --self.callDepth;
    // Runs inside the try, so a failure while the new charts join the multi-chart restores the
    // settings just as a failing handler does.
    self.commitStacked();
    return result;
  } catch (...) {
    // Set to 0 rather than decremented: when commitStacked throws, the depth has already been
    // lowered, and another decrement would leave it at -1. Only the outermost call gets here, so 0
    // is the right value in both cases.
    self.callDepth = 0;
    // Drops the charts still waiting to join, or the next member that succeeds would add them to
    // the stack.
    self.stacked.clear();
    static_cast<Fields&>(self) = fields;
    self.rootObject = rootObject, self.multiChart = multiChart, self.ptr = ptr;
    throw;
  }
}

}  // namespace

// Every member made here has runFinanceMember as its entry point, and its own handler is found
// through the tag. That is how the argument check and the restoring on failure apply without each
// handler asking for them.
Member financeMember(const char* name, Parameters parameters, Handler handler, const char* meaning) {
  Member member = function(name, parameters, meaning).computedBy(runFinanceMember);
  // The size before the push is the index the handler is about to get: the first one registered
  // has tag 0. Swapping these two steps would point each tag one past its handler.
  member.tag = static_cast<int>(financeHandlers().size());
  financeHandlers().push_back(handler);
  return member;
}

// Relies on Init having made the multi-chart, which does the formatting.
Variant FinanceChart::formatValue(const Variant& value, const Variant& format) const {
  return multiChart.call("formatValue", {value, format});
}

// The static is built once, so each handler is registered once however often this is called. The
// order of the list matters: financeChartClass takes whole stretches of it by their first and last
// names, so a member inserted between Init and setToolTipDateFormat would shift the slots after
// it. setPlotAreaBorder stands last, outside those stretches, because its slot comes much later.
const Family& stackMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("Init", {"myAPI", "width"}, init,
                        "Binds the chart to a root object and makes its multi-chart, width pixels wide. "
                        "API.FinanceChart calls it; clients need not."),
          financeMember("enableAntiAlias", {"AntiAlias"}, enableAntiAlias,
                        "Whether the charts stacked from now on are smoothed."),
          financeMember("setMargins", {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}, setMargins,
                        "Sets the margins around the plot areas of the charts stacked from now on. Until it is called, "
                        "the margins "
                        "are 40, 30, 40 and 30, and the side of the value axes widens, for all the charts, to hold the "
                        "labels of prices far from 1 when the price chart is stacked."),
          financeMember(
              "addPlotAreaTitle", {"alignment", "text"}, addPlotAreaTitle,
              "Adds a bold text in the top margin, over the width of the plot area, where the alignment puts it within "
              "that margin."),
          financeMember("setPlotAreaStyle",
                        {"bgColor", "majorHGridColor", "majorVGridColor", "minorHGridColor", "minorVGridColor"},
                        setPlotAreaStyle,
                        "Sets the background and grid colours of the plot areas stacked from now on."),
          financeMember("setLegendStyle", {"font", "fontSize", "fontcolor", "bgColor"}, setLegendStyle,
                        "Sets the font and background of the legends of the charts stacked from now on; a font "
                        "colour of Transparent leaves them without legends."),
          financeMember("setXAxisStyle", {"font", "fontSize", "fontcolor", "fontAngle"}, setXAxisStyle,
                        "Sets the font and angle of the date labels of the charts stacked from now on."),
          financeMember("setYAxisStyle", {"font", "fontSize", "fontcolor", "axisMargin"}, setYAxisStyle,
                        "Sets the font of the value labels, and the margin in pixels kept free at the top and "
                        "bottom of each value axis (twice that on the price chart), for the charts stacked from now "
                        "on."),
          financeMember("setAxisOnRight", {"b"}, setAxisOnRight,
                        "Whether the value axes of the charts stacked from now on stand on the right."),
          financeMember("setLogScale", {"b"}, setLogScale,
                        "Whether the price axis is logarithmic; changes the main chart too, if it is there."),
          financeMember("setDateLabelFormat",
                        {"yearFormat", "firstMonthFormat", "otherMonthFormat", "firstDayFormat", "otherDayFormat",
                         "firstHourFormat", "otherHourFormat"},
                        setDateLabelFormat,
                        "Sets the formats of the date labels, for the first label of a year, month, day or hour "
                        "and the others; an empty text keeps a format. They apply to the charts stacked from now on; "
                        "the date labels show on the lowest chart."),
          financeMember("setDateLabelSpacing", {"labelSpacing"}, setDateLabelSpacing,
                        "Sets the least distance between date labels, in pixels; 0 below 0, for the charts stacked "
                        "from now on; the date labels show on the lowest chart."),
          financeMember("setToolTipDateFormat", {"monthFormat", "dayFormat", "hourFormat"}, setToolTipDateFormat,
                        "Sets the tool tip templates of the price layers added from now on, such as "
                        "\"[{xLabel|mmm d, yyyy}]\", for monthly, daily and shorter data; an empty text keeps a "
                        "template. The spacing that chooses one is the span of the time stamps over their count, so "
                        "that a few dozen daily stamps count as shorter than daily."),
          financeMember("setNumberLabelFormat", {"formatString"}, setNumberLabelFormat,
                        "Sets the number format of legends, marks and tool tips of what is stacked from now on, "
                        "\"P3\" at first; an empty text keeps it."),
          financeMember("addMainChart", {"height"}, addMainChart,
                        "Stacks the price chart, with a plot area height pixels high, and returns it."),
          financeMember("addIndicator", {"height"}, addIndicator,
                        "Stacks an empty chart below the others, with a plot area height pixels high, and returns "
                        "it."),
          financeMember("addLineIndicator", {"height", "data", "color", "name"}, addLineIndicator,
                        "Stacks a chart with a line of the data, named with its latest value, and returns the "
                        "chart."),
          financeMember("addLineIndicator2", {"c", "data", "color", "name"}, addLineIndicator2,
                        "Adds a line of the data to a stacked chart, named with its latest value, and returns the "
                        "layer."),
          financeMember("addBarIndicator", {"height", "data", "color", "name"}, addBarIndicator,
                        "Stacks a chart with bars of the data, named with its latest value, and returns the chart."),
          financeMember("addBarIndicator2", {"c", "data", "color", "name"}, addBarIndicator2,
                        "Adds bars of the data to a stacked chart, named with its latest value, and returns the "
                        "layer."),
          financeMember(
              "addThreshold", {"c", "Layer", "topRange", "topColor", "bottomRange", "bottomColor"}, addThreshold,
              "Marks two levels on a chart's value axis and fills where a line layer goes above the top "
              "one, or below the bottom one, in that level's colour. Each level's label, in the colour of the value "
              "axis's labels, stands over the fills."),
          financeMember("setPlotAreaBorder", {"borderColor", "borderGap"}, setPlotAreaBorder,
                        "Sets the border colour of the plot areas, and the gap in pixels between stacked charts, for "
                        "the charts stacked from now on."),
      });
  return family;
}

}  // namespace zintaro::finance

namespace zintaro {

// Joins the families, which are grouped by subject, into the one slot order of the class. Handlers
// are found by tag and not by slot, so the order in which families register does not affect which
// handler a member runs.
const ClassInfo& financeChartClass() {
  using namespace finance;
  const Family &stack = stackMembers(), &data = dataMembers(), &price = priceMembers(), &overlays = overlayMembers(),
               &bands = bandMembers(), &trend = trendMembers(), &money = moneyFlowMembers(),
               &oscillators = oscillatorMembers(), &rsi = rsiMembers(), &bounded = boundedMembers(),
               &volume = volumeIndexMembers(), &momentum = momentumMembers(), &multi = handedMembers();
  // The identifiers and the order of the runs form the binary contract with clients. A client
  // bound early calls by slot position, so moving an entry would make it reach another member.
  // Stretches of different families alternate for this reason: getToolTipDateFormat, from the data
  // family, sits between two pieces of the stack family.
  static const ClassInfo info({
      .identity = {"FinanceChart",
                   "5B32C40D-B5C7-46A1-B871-8B0638ECC6F5",
                   "B07CAEDC-4616-4667-9FB1-4C862BE63112",
                   {"41C6C38F-E31D-444A-9A09-998A411FBA03", "E7577E0A-4107-4C5F-87BF-DD7C7A9E4B95",
                    "A14416F5-E0A8-4062-A7C0-D3B2215E1EEF", "8842B490-5376-4FB8-BD70-3D98BCE5C6B3",
                    "7C9533F1-9FD4-445D-A397-6105AAEDDACB"}},
      .meaning = "A price chart and indicator charts stacked on one date axis, in one multi-chart, with the "
                 "indicators computed from the prices.",
      .construct = instanceOf<FinanceChart>,
      .runs = {stack.run("Init", "setToolTipDateFormat"),
               data.one("getToolTipDateFormat"),
               stack.one("setNumberLabelFormat"),
               data.one("setData"),
               stack.one("addMainChart"),
               price.run("addCandleStick", "addHLOC"),
               overlays.run("addCloseLine", "addWeightedMovingAvg"),
               bands.run("addBand", "addEnvelop"),
               price.one("addVolBars"),
               stack.run("addIndicator", "addThreshold"),
               money.one("addAccDist"),
               trend.run("addAroon", "addATR"),
               oscillators.run("addBollingerWidth", "addCCI"),
               money.run("addChaikinMoneyFlow", "addChaikinOscillator"),
               oscillators.one("addChaikinVolatility"),
               money.one("addCLV"),
               oscillators.run("addDPO", "addDonchianWidth"),
               money.one("addEaseOfMovement"),
               oscillators.run("addFastStochastic", "addMassIndex"),
               bounded.one("addMFI"),
               momentum.one("addMomentum"),
               volume.run("addNVI", "addOBV"),
               momentum.run("addPerformance", "addPPO"),
               volume.one("addPVI"),
               momentum.one("addPVO"),
               volume.one("addPVT"),
               momentum.one("addROC"),
               rsi.one("addRSI"),
               bounded.one("addSlowStochastic"),
               momentum.one("addStdDev"),
               rsi.one("addStochRSI"),
               momentum.one("addTRIX"),
               bounded.one("addUltimateOscillator"),
               price.one("addVolIndicator"),
               bounded.one("addWilliamR"),
               multi.run("addChart", "radialGradientColor2"),
               stack.one("setPlotAreaBorder"),
               bands.one("addParabolicSAR"),
               overlays.run("addComparison", "setPercentageAxis"),
               multi.run("enableVectorOutput", "setOutputOptions"),
               bindingMembers().one("ptr"),
               multi.one("setResource")},
  });
  return info;
}

}  // namespace zintaro
