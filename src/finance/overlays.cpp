// Lines over the price, in the price's own scale: combined prices, moving averages of the close, another series
// scaled to meet the close, and an axis of the change from the first close.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

const FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

Variant onPrice(Call& call, const Variant& series, const Variant& name) {
  const FinanceChart& self = chartOf(call);
  return self.addLineIndicator2(self.mainPriceChart, series, call[call.size() - 1], name);
}

Variant average(const char* kind, const Variant& period) { return concatenate({kind, L" (", period, L")"}); }

Variant addCloseLine(Call& call) { return onPrice(call, chartOf(call).closeData, L"Closing Price"); }

Variant addWeightedClose(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& close = self.closeData;
  return onPrice(call, AM(self, self.highData).add(self.lowData).add(close).add(close).div(4_i2).result(),
                 L"Weighted Close");
}

Variant addTypicalPrice(Call& call) {
  const FinanceChart& self = chartOf(call);
  return onPrice(call, AM(self, self.highData).add(self.lowData).add(self.closeData).div(3_i2).result(),
                 L"Typical Price");
}

Variant addMedianPrice(Call& call) {
  const FinanceChart& self = chartOf(call);
  return onPrice(call, AM(self, self.highData).add(self.lowData).div(2_i2).result(), L"Median Price");
}

Variant addSimpleMovingAvg(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& period = call[0];
  const Variant name = average("SMA", period);
  return onPrice(call, AM(self, self.closeData).movAvg(period).result(), name);
}

Variant addExpMovingAvg(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& period = call[0];
  const Variant name = average("EMA", period);
  return onPrice(call, AM(self, self.closeData).expAvg(2.0 / (period + 1_i2).toDouble()).result(), name);
}

// The moving average of the moving average, both over period / 2 + 1 points.
Variant addTriMovingAvg(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& period = call[0];
  const Variant name = average("TMA", period);
  const Variant n = Variant((period.toDouble() / 2 + 1)).toLong();
  const Variant series = AM(self, self.closeData).movAvg(n).movAvg(n).result();
  return onPrice(call, AM(self, series).result(), name);
}

// The sum over i = 1 .. period of i times the i-point average weights the latest close by period, the one before by
// period - 1, and so on down to 1; divided by the sum of the weights.
Variant addWeightedMovingAvg(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& period = call[0];
  const Variant name = average("WMA", period);
  const long last = period.toLong();
  const Variant& close = self.closeData;
  bool hasGaps = false;
  for (long i = 0; i <= close.upperBound() && !hasGaps; ++i) hasGaps = self.isNoValue(close.at(i));
  AM sum(self, close);
  if (last >= 2 && !hasGaps) {
    // Without gaps, i times the i-point average is the sum of the last i closes: with A the running total, the sum
    // over i is last x A less the last `last` totals before each point, whatever the period.
    const Variant before = AM(self, close).acc().shift(1_i2, 0_i2).movAvg(last).result();
    sum.acc().subtract(before).mul(last);
  } else {
    // A window longer than the data is a gap everywhere, and so is every sum after it.
    const long longest = std::min<long>(last, close.upperBound() + 2);
    for (long i = 2; i <= longest; ++i) sum.add(AM(self, close).movAvg(i).mul(i).result());
  }
  const Variant series = sum.div((period * (period + 1_i2)).toDouble() / 2).result();
  return onPrice(call, AM(self, series).result(), name);
}

// The series meets the close at the first point where both are prices, and reads in its own units on a hidden axis.
Variant addComparison(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant &data = call[0], &color = call[1], &name = call[2];
  const Variant& close = self.closeData;
  long i = self.extraPoints;
  for (;; ++i) {
    if (i > data.upperBound() || i > close.upperBound()) return Variant::nothing();
    const Variant c = close.at(i), d = data.at(i);
    if (c != 0_i2 && d != 0_i2 && c != self.noValue() && d != self.noValue()) break;
  }
  const double ratio = (close.at(i) / data.at(i)).toDouble();
  const Variant transparent = self.constant("Transparent");
  const Variant& main = self.mainPriceChart;
  main.call("addLineLayer", {AM(self, data).mul(ratio).result(), transparent}).run("setHTMLImageMap", {L"{disable}"});
  const Variant axis = main.call("addAxis", {self.constant("Right"), 0_i2});
  axis.run("setColors", {transparent, transparent});
  axis.run("syncAxis", {main.call("yAxis"), 1 / ratio, 0_i2});
  const Variant layer = self.addLineIndicator2(main, data, color, name);
  layer.run("setUseYAxis", {axis});
  return layer;
}

// Labels the price scale with the change from the first close, 0% there, and draws the grid along it.
Variant setPercentageAxis(Call& call) {
  const FinanceChart& self = chartOf(call);
  const double first = self.firstValidClose().toDouble();
  if (Variant(first) == self.noValue()) return Variant::nothing();
  const Variant align = self.constant(self.axisOnRight ? "Right" : "Left").toLong();
  const Variant& main = self.mainPriceChart;
  const Variant axis = main.call("addAxis", {align, 0_i2});
  self.styleYAxis(axis, 300_i2);
  // Round percentages of its own, with their signs, where the prices fall.
  axis.run("syncScale", {main.call("yAxis"), 100 / first});
  axis.run("setFormatCondition", {L">", 100_i2});
  axis.run("setLabelFormat", {L"+{={value}-100|@}%"});
  axis.run("setLabelFormat", {L"{={value}-100|@}%"});
  const Variant transparent = self.constant("Transparent");
  main.call("yAxis").run("setColors", {transparent, transparent});
  main.call("getPlotArea").run("setGridAxis", {Variant(), axis});
  return axis;
}

}  // namespace

const Family& overlayMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addCloseLine", {"color"}, addCloseLine, "Draws the close as a line on the main chart."),
          financeMember("addWeightedClose", {"color"}, addWeightedClose,
                        "Draws (high + low + 2 x close) / 4 on the main chart."),
          financeMember("addTypicalPrice", {"color"}, addTypicalPrice,
                        "Draws (high + low + close) / 3 on the main chart."),
          financeMember("addMedianPrice", {"color"}, addMedianPrice, "Draws (high + low) / 2 on the main chart."),
          financeMember("addSimpleMovingAvg", {"period", "color"}, addSimpleMovingAvg,
                        "Draws the mean of the last period closes on the main chart."),
          financeMember("addExpMovingAvg", {"period", "color"}, addExpMovingAvg,
                        "Draws the exponential average of the close, with the factor 2 / (period + 1), on the main "
                        "chart."),
          financeMember("addTriMovingAvg", {"period", "color"}, addTriMovingAvg,
                        "Draws the triangular average of the close, the mean of the mean, each of period / 2 + 1 "
                        "points, on the main chart."),
          financeMember("addWeightedMovingAvg", {"period", "color"}, addWeightedMovingAvg,
                        "Draws the average of the last period closes weighted period, period - 1, ... 1 from the "
                        "latest, on the main chart."),
          financeMember("addComparison", {"data", "color", "name"}, addComparison,
                        "Draws another series on the main chart, scaled to meet the close at the first point where "
                        "both have a value; Nothing, and no line, where there is none."),
          financeMember("setPercentageAxis", {}, setPercentageAxis,
                        "Labels the price scale with the change in percent from the first shown close, in round "
                        "signed steps, on an axis that it returns; Nothing, and no axis, without a close."),
      });
  return family;
}

}  // namespace zintaro::finance
