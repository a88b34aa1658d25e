// The finance chart: a stack of XY charts in one multi-chart, on one date axis. It owns no engine object; it reaches
// everything through the public members of the root object, the charts it makes and ArrayMath, by name.
#pragma once

#include "finance/data.h"

namespace zintaro {

const ClassInfo& financeChartClass();

namespace finance {

// The finance chart's members, a family for each subject; the class puts them in slot order.
const Family& stackMembers();        // creation, styles, the stack of charts and its line and bar indicators
const Family& dataMembers();         // the data, date labels and tool tips
const Family& priceMembers();        // candlesticks, HLOC bars and volume bars
const Family& overlayMembers();      // lines on the price: prices, averages, a comparison, a percentage axis
const Family& bandMembers();         // bands and the parabolic SAR
const Family& trendMembers();        // Aroon, directional movement and true range
const Family& moneyFlowMembers();    // accumulation and money flow
const Family& oscillatorMembers();   // oscillators, widths and volatility
const Family& rsiMembers();          // the relative strength index and its stochastic
const Family& boundedMembers();      // stochastics, Williams %R, money flow index, ultimate oscillator
const Family& volumeIndexMembers();  // cumulative volume indicators
const Family& momentumMembers();     // momentum and percentage oscillators
const Family& handedMembers();       // what is handed on to the multi-chart

// What the style setters store and every member reads; Init sets them all back to these.
struct Fields {
  long chartWidth = 0;
  long totalHeight = 0;
  bool antiAlias = true;
  bool logScale = false;
  bool axisOnRight = true;
  long leftMargin = 40, rightMargin = 40, topMargin = 30, bottomMargin = 30;
  bool marginsGiven = false;  // by setMargins; else the side of the value axes widens for long price labels
  long plotAreaBgColor = 0xFFFFFF;
  long plotAreaBorderColor = 0x888888;
  long plotAreaGap = 2;
  long majorHGridColor = 0xDDDDDD, minorHGridColor = 0xDDDDDD, majorVGridColor = 0xDDDDDD, minorVGridColor = 0xDDDDDD;
  std::wstring legendFont = L"normal";
  double legendFontSize = 8;
  long legendFontColor = 0;  // the root object's text colour
  long legendBgColor = static_cast<long>(0x80CCCCCC);
  std::wstring yAxisFont = L"normal";
  double yAxisFontSize = 8;
  long yAxisFontColor = 0;
  long yAxisMargin = 14;
  std::wstring xAxisFont = L"normal";
  double xAxisFontSize = 8;
  long xAxisFontColor = 0;
  double xAxisFontAngle = 0;
  Variant timeStamps = Variant::array(0), highData = Variant::array(0), lowData = Variant::array(0),
          openData = Variant::array(0), closeData = Variant::array(0), volData = Variant::array(0);
  std::wstring volUnit;
  long extraPoints = 0;
  std::wstring yearFormat = L"{value|yyyy}";
  std::wstring firstMonthFormat = L"<*font=bold*>{value|mmm yy}";
  std::wstring otherMonthFormat = L"{value|mmm}";
  std::wstring firstDayFormat = L"<*font=bold*>{value|d mmm}";
  std::wstring otherDayFormat = L"{value|d}";
  std::wstring firstHourFormat = L"<*font=bold*>{value|d mmm<*br*>h:nna}";
  std::wstring otherHourFormat = L"{value|h:nna}";
  long timeLabelSpacing = 50;
  // The date label formats and spacing that the stacked charts' date axis was last given.
  std::wstring dateLabelsGiven;
  std::wstring generalFormat = L"P3";
  std::wstring toolTipMonthFormat = L"[{xLabel|mmm yyyy}]";
  std::wstring toolTipDayFormat = L"[{xLabel|mmm d, yyyy}]";
  std::wstring toolTipHourFormat = L"[{xLabel|mmm d, yyyy hh:nn:ss}]";
  Variant mainPriceChart = Variant::nothing();
  Variant lastChart = Variant::nothing();
};

class FinanceChart : public Object, public Fields {
 public:
  using Object::Object;
  Variant& fieldAt(int) override { return ptr; }

  Variant ptr;
  Variant rootObject = Variant::nothing();
  Variant multiChart = Variant::nothing();

  // A chart that the member being called has stacked: it joins the multi-chart, below the chart that was last
  // before it, only when the member succeeds, so that a member that fails leaves the stack as it was.
  struct Stacked {
    Variant chart, above;
    long top;
  };
  std::vector<Stacked> stacked;
  int callDepth = 0;
  void commitStacked();

  // A constant of the root object, read each time, since a client may change it.
  Variant constant(const char* name) const { return rootObject.call(name); }
  Variant noValue() const { return constant("NoValue"); }
  bool isNoValue(const Variant& value) const { return value == noValue(); }
  Variant formatValue(const Variant& value, const Variant& format) const;

  // The stack.
  Variant addIndicator(const Variant& height);
  void fitMarginToPrices(const Variant& height);
  void styleYAxis(const Variant& axis, const Variant& height) const;
  Variant addLineIndicator(const Variant& height, const Variant& data, const Variant& color, const Variant& name);
  Variant addLineIndicator2(const Variant& chart, const Variant& data, const Variant& color, const Variant& name) const;
  Variant addBarIndicator(const Variant& height, const Variant& data, const Variant& color, const Variant& name);
  Variant addBarIndicator2(const Variant& chart, const Variant& data, const Variant& color, const Variant& name) const;
  void addThreshold(const Variant& chart, const Variant& layer, const Variant& topRange, const Variant& topColor,
                    const Variant& bottomRange, const Variant& bottomColor) const;
  Variant formatLegendName(const Variant& name, const Variant& data) const;

  // The data, its date labels and tool tips.
  long lastValidIndex(const Variant& series) const;
  Variant firstValidClose() const;
  void applyDateLabels(const Variant& axis);
  std::wstring getToolTipDateFormat() const;
  std::wstring dateLabelSettings() const;
  std::wstring getPriceToolTip() const;
};

// AM(x): an ArrayMath made from x by the root object, whose steps run in the order written, so that a chain reads
// like its formula. The order is part of each formula: it decides where gaps and divisions by zero arise.
class AM {
 public:
  AM(const FinanceChart& chart, const Variant& series) : math_(chart.rootObject.call("ArrayMath", {series})) {}

  AM& add(const Variant& b) { return step("add", {b}); }
  AM& subtract(const Variant& b) { return step("subtract", {b}); }
  AM& mul(const Variant& b) { return step("mul", {b}); }
  AM& div(const Variant& b) { return step("div", {b}); }
  AM& financeDiv(const Variant& b, const Variant& zeroByZero) { return step("financeDiv", {b, zeroByZero}); }
  AM& delta() { return step("delta", {}); }
  AM& delta(const Variant& offset) { return step("delta", {offset}); }
  AM& rate() { return step("rate", {}); }
  AM& rate(const Variant& offset) { return step("rate", {offset}); }
  AM& absolute() { return step("absolute", {}); }
  AM& acc() { return step("acc", {}); }
  AM& shift() { return step("shift", {}); }
  AM& shift(const Variant& offset) { return step("shift", {offset}); }
  AM& shift(const Variant& offset, const Variant& fill) { return step("shift", {offset, fill}); }
  AM& selectGTZ() { return step("selectGTZ", {}); }
  AM& selectGTZ(const Variant& b) { return step("selectGTZ", {b}); }
  AM& selectGTZ(const Variant& b, const Variant& fill) { return step("selectGTZ", {b, fill}); }
  AM& selectLTZ(const Variant& b) { return step("selectLTZ", {b}); }
  AM& selectEQZ(const Variant& b) { return step("selectEQZ", {b}); }
  AM& replace(const Variant& a, const Variant& b) { return step("replace", {a, b}); }
  AM& movAvg(const Variant& interval) { return step("movAvg", {interval}); }
  AM& expAvg(const Variant& factor) { return step("expAvg", {factor}); }
  AM& movMax(const Variant& interval) { return step("movMax", {interval}); }
  AM& movMin(const Variant& interval) { return step("movMin", {interval}); }
  AM& movStdDev(const Variant& interval) { return step("movStdDev", {interval}); }

  Variant result() const { return math_.call("result"); }
  Variant max() const { return math_.call("max"); }

 private:
  AM& step(const char* name, Values arguments) {
    math_.call(name, arguments);
    return *this;
  }

  Variant math_;
};

// 32-bit integer arithmetic, which raises the runtime's overflow error as a script's would.
long checkedInteger(long long value);

// The error of a finance member about its argument `index`, in the words the engine uses for the other classes.
[[noreturn]] void rejectArgument(const Call& call, std::size_t index, std::string_view reason);

// The factor 2 / (period + 1) of an exponential average over a period, a double; a period of -1 divides by zero.
inline Variant smoothing(const Variant& period) { return 2.0 / (period + 1_i2); }

// The fast stochastic %K over a period: 100 x (close - lowest low) / (highest high - lowest low), 50 where the range
// is 0; the slow one smooths it further.
AM stochasticK(const FinanceChart& chart, const Variant& period);

// The greatest of high - low and the distances of the previous close from the high and the low.
Variant computeTrueRange(const FinanceChart& chart);

// A member of the finance chart: every parameter is a required Variant, and every result a Variant.
Member financeMember(const char* name, Parameters parameters, Handler handler, const char* meaning);

}  // namespace finance
}  // namespace zintaro
