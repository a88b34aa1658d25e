// Indicators of where the close lies in the bar's range, and of the volume traded there.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// Weighs the volume by where the close lies between low and high, and stacks the result as a line
// or as bars. The handlers take the range once and, except for the close location value and the
// ease of movement, pass it to moneyFlowVolume, whose result is then totalled or averaged. They
// read the series that setData stored, with volumes already divided by their display unit.
FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// The divisor of the close location; it is 0 for a bar whose high equals its low, which financeDiv
// then replaces.
Variant range(const FinanceChart& self) { return AM(self, self.highData).subtract(self.lowData).result(); }

// (2 x close - low - high) x volume / (high - low), with 0 where both are 0: the volume multiplies before the
// division.
AM moneyFlowVolume(const FinanceChart& self, const Variant& range) {
  AM flow(self, self.closeData);
  // With low 10, high 20, close 18 and volume 100: 36 - 10 - 20 = 6, times 100 is 600, over 10 is
  // 60.
  flow.mul(2_i2).subtract(self.lowData).subtract(self.highData).mul(self.volData).financeDiv(range, 0_i2);
  return flow;
}

Variant addAccDist(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant r = range(self);
  // Flows of 60, -20 and 5 become 60, 40 and 45. The total starts at the first stored point, so
  // hidden points shift the level of the shown line.
  const Variant accDist = moneyFlowVolume(self, r).acc().result();
  return self.addLineIndicator(call[0], accDist, call[1], L"Accumulation/Distribution");
}

Variant addCLV(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant r = range(self);
  // The same quotient without the volume: a close of 18 between 10 and 20 gives 0.6, and a close
  // at the low gives -1.
  const Variant clv =
      AM(self, self.closeData).mul(2_i2).subtract(self.lowData).subtract(self.highData).financeDiv(r, 0_i2).result();
  return self.addLineIndicator(call[0], clv, call[1], L"Close Location Value");
}

Variant addChaikinMoneyFlow(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant r = range(self);
  // Must use the same period as the flow below: the ratio of the two averages then equals the
  // ratio of the sums, and the unit of the volume cancels too.
  const Variant volumeAverage = AM(self, self.volData).movAvg(period).result();
  const Variant name = concatenate({L"Chaikin Money Flow (", period, L")"});
  const Variant flow = moneyFlowVolume(self, r).movAvg(period).financeDiv(volumeAverage, 0_i2).result();
  return self.addBarIndicator(call[0], flow, call[2], name);
}

// The 3-point exponential average of the accumulation/distribution line less its 10-point one.
Variant addChaikinOscillator(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant r = range(self);
  // Kept as a result because both averages start from it.
  const Variant accDist = moneyFlowVolume(self, r).acc().result();
  const Variant slow = AM(self, accDist).expAvg(2.0 / 11.0).result();
  // 2 / 4 and 2 / 11 are the factors 2 / (period + 1) for 3 and 10 points, so the fast average
  // minus the slow one is positive while the line rises.
  const Variant oscillator = AM(self, accDist).expAvg(2.0 / 4.0).subtract(slow).result();
  return self.addLineIndicator(call[0], oscillator, call[1], L"Chaikin Oscillator");
}

// The signal line is a simple moving average, though its name says EMA.
Variant addEaseOfMovement(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  // Price per unit of scaled volume: a range of 5 on 2,500,000, stored as 2.5, gives 2. A volume
  // of 0 gives 0, which makes the whole value 0 there.
  const Variant boxRatio = AM(self, self.highData).subtract(self.lowData).financeDiv(self.volData, 0_i2).result();
  // The midpoint's change comes before the multiplication: from 15 to 16 is 1, and times a ratio
  // of 2 it is 2.
  const Variant emv = AM(self, self.highData).add(self.lowData).div(2_i2).delta().mul(boxRatio).result();
  const Variant chart = self.addLineIndicator(call[0], emv, call[2], L"EMV");
  const Variant name = concatenate({L"EMV EMA (", period, L")"});
  self.addLineIndicator2(chart, AM(self, emv).movAvg(period).result(), call[3], name);
  return chart;
}

}  // namespace

// The position of each parameter name is the index its handler reads, so color1 of
// addEaseOfMovement is call[2] and color2 is call[3].
const Family& moneyFlowMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addAccDist", {"height", "color"}, addAccDist,
                        "Stacks the accumulation/distribution line: the running total of the volume times where "
                        "the close lies in the range, from -1 at the low to 1 at the high."),
          financeMember("addChaikinMoneyFlow", {"height", "period", "color"}, addChaikinMoneyFlow,
                        "Stacks the Chaikin money flow as bars: the accumulation of the last period points over "
                        "their volume."),
          financeMember("addChaikinOscillator", {"height", "color"}, addChaikinOscillator,
                        "Stacks the 3-point exponential average of the accumulation/distribution line less its "
                        "10-point one."),
          financeMember("addCLV", {"height", "color"}, addCLV,
                        "Stacks the close location value, (2 x close - low - high) / (high - low), 0 where the "
                        "range is 0."),
          financeMember("addEaseOfMovement", {"height", "period", "color1", "color2"}, addEaseOfMovement,
                        "Stacks the ease of movement, the change of (high + low) / 2 times the range over the "
                        "volume, and its simple moving average over period points, though it is named EMV EMA."),
      });
  return family;
}

}  // namespace zintaro::finance
