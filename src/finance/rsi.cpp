// The relative strength index, and its stochastic.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// A running average with the factor 1 / period, seeded with the mean of the first period valid values, which are
// gaps before it. A period of 0 or less becomes 1, and so does the caller's.
Variant computeSmoothedAvg(const FinanceChart& self, const Variant& data, Variant& period) {
  if (period <= 0_i2) period = 1_i2;
  double sum = 0;
  long count = 0;
  for (long i = 0; i <= data.upperBound(); ++i) {
    const Variant entry = data.at(i);
    // Within a relative 0.00001 of NoValue is a gap; 0 is a value.
    const Variant distance = entry / self.noValue() - 1_i2;
    if (!(distance > 0.00001 || distance < -0.00001)) continue;
    ++count;
    sum += entry.toDouble();
    if (Variant(count) < period) {
      data.setAt(i, self.noValue());
    } else {
      const Variant average = sum / period;
      data.setAt(i, average);
      sum = ((period - 1_i2) * average).toDouble();
    }
  }
  return data;
}

// 100 x the smoothed rise over the smoothed absolute change, 50 where neither moved.
Variant computeRSI(const FinanceChart& self, Variant& period) {
  Variant change = AM(self, self.closeData).delta().absolute().result();
  change = computeSmoothedAvg(self, change, period);
  Variant rise = AM(self, self.closeData).delta().selectGTZ().result();
  rise = computeSmoothedAvg(self, rise, period);
  return AM(self, rise).financeDiv(change, 0.5).mul(100_i2).result();
}

void addThresholds(const FinanceChart& self, Call& call, const Variant& chart, const Variant& layer) {
  const Variant &range = call[3], &upColor = call[4], &downColor = call[5];
  if (range > 0_i2 && range < 50_i2) {
    self.addThreshold(chart, layer, 50_i2 + range, upColor, 50_i2 - range, downColor);
  }
}

// The period is taken from the caller's variable, which holds 1 afterwards if it was 0 or less.
Variant addRSI(Call& call) {
  FinanceChart& self = chartOf(call);
  Variant period = call[1];
  const Variant chart = self.addIndicator(call[0]);
  const Variant name = concatenate({L"RSI (", period, L")"});
  const Variant rsi = computeRSI(self, period);
  const Variant layer = self.addLineIndicator2(chart, rsi, call[2], name);
  addThresholds(self, call, chart, layer);
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  if (call[1] != period) call.writeBack(1, period);
  return chart;
}

Variant addStochRSI(Call& call) {
  FinanceChart& self = chartOf(call);
  Variant period = call[1];
  const Variant rsi = computeRSI(self, period);
  const Variant lowest = AM(self, rsi).movMin(period).result();
  const Variant range = AM(self, rsi).movMax(period).subtract(lowest).result();
  const Variant chart = self.addIndicator(call[0]);
  const Variant name = concatenate({L"StochRSI (", period, L")"});
  const Variant stochastic = AM(self, rsi).subtract(lowest).financeDiv(range, 0.5).mul(100_i2).result();
  const Variant layer = self.addLineIndicator2(chart, stochastic, call[2], name);
  addThresholds(self, call, chart, layer);
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  if (call[1] != period) call.writeBack(1, period);
  return chart;
}

}  // namespace

const Family& rsiMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addRSI", {"height", "period", "color", "range", "upColor", "downColor"}, addRSI,
                        "Stacks the relative strength index of the close, from 0 to 100, with zones beyond 50 + "
                        "range and 50 - range where range lies between 0 and 50. A period of 0 or less is taken as "
                        "1, and written back as 1."),
          financeMember("addStochRSI", {"height", "period", "color", "range", "upColor", "downColor"}, addStochRSI,
                        "Stacks where the RSI lies between its lowest and highest of the last period points, from 0 "
                        "to 100, with zones as addRSI. A period of 0 or less is taken as 1, and written back as 1."),
      });
  return family;
}

}  // namespace zintaro::finance
