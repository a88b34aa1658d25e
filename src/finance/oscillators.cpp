// Oscillators of the price, and measures of its width and volatility.
#include <cmath>

#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// Measures how far the price has swung and how wide its range is, and stacks the results as
// indicator charts. The handlers build intermediate series with AM chains, keep a result where it
// is needed again, and then add lines, bars, zones or marks to one new chart. Series that are
// combined share the index of the time stamps, hidden points included. The deviation that addCCI
// needs is computed by a loop of its own, and stochasticK is open to code outside this file.
FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// The mean distance of the last period valid typical prices from their moving average at each point; gaps are passed
// over, and the window reaches one valid point further back for each.
Variant meanDeviation(const FinanceChart& self, const Variant& typical, const Variant& average, const Variant& period) {
  // The length comes from average, and typical is read with the same indices, so the two must line
  // up.
  const long last = average.upperBound();
  // An empty series ends here with a script error, before an array of no elements would be made.
  if (last < 0) throw Error(RuntimeError::SubscriptOutOfRange);
  Variant deviation = Variant::array(last + 1);
  for (long i = 0; i <= last; ++i) {
    const double mean = average.at(i).toDouble();
    // A point without an average has no deviation either.
    if (Variant(mean) == self.noValue()) {
      deviation.setAt(i, self.noValue());
      continue;
    }
    // left is the number of values still wanted after the next one, so a period of 3 counts 2, 1,
    // 0 and takes three values. j walks back from the current point.
    long left = (period - 1_i2).toLong(), j = i;
    double sum = 0;
    bool complete = true;
    while (left >= 0) {
      // Points 0 to j are j + 1 values, while left + 1 are needed. With a period of 3 at i = 1, j
      // = 1 is less than left = 2, so the window is incomplete. The test also stops j from being
      // used once it is -1.
      if (j < left) {
        complete = false;
        break;
      }
      // j moves back for a gap too, but left does not, which is how the window stretches over
      // gaps.
      const double value = typical.at(j--).toDouble();
      if (Variant(value) == self.noValue()) continue;
      sum = std::abs(mean - value) + sum;
      --left;
    }
    // For a mean of 11 and values 10, 11 and 12 the sum is 2 and the result 2 / 3; an incomplete
    // window leaves a gap.
    deviation.setAt(i, complete ? Variant(sum) / period : self.noValue());
  }
  return deviation;
}

Variant addCCI(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period = call[1], &deviation = call[3];
  const Variant typical = AM(self, self.highData).add(self.lowData).add(self.closeData).div(3_i2).result();
  const Variant average = AM(self, typical).movAvg(period).result();
  const Variant meanDistance = meanDeviation(self, typical, average, period);
  // The chart is made empty so that the line can be added by addLineIndicator2, which returns the
  // layer that addThreshold needs.
  const Variant chart = self.addIndicator(call[0]);
  const Variant name = concatenate({L"CCI (", period, L")"});
  // A distance of 10 with a mean deviation of 5 gives 2, and over 0.015 that is 133.3. Where the
  // deviation is 0 the index is 0.
  const Variant cci = AM(self, typical).subtract(average).financeDiv(meanDistance, 0_i2).div(0.015).result();
  const Variant layer = self.addLineIndicator2(chart, cci, call[2], name);
  // The lower limit is the upper one negated, so a single deviation sets both zones.
  self.addThreshold(chart, layer, deviation, call[4], -deviation, call[5]);
  return chart;
}

// The close less the moving average of period / 2 + 1 points before.
Variant addDPO(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = concatenate({L"DPO (", period, L")"});
  // Computed as a double: a period of 20 gives 11, while 15 gives 8.5, which is passed on
  // unrounded.
  const Variant shift = period.toDouble() / 2 + 1;
  // The chain starts from the average, so it yields average less close, and the factor -1 turns it
  // round: 98 - 100 = -2 becomes 2.
  const Variant dpo = AM(self, self.closeData).movAvg(period).shift(shift).subtract(self.closeData).mul(-1_i2).result();
  return self.addLineIndicator(call[0], dpo, call[2], name);
}

Variant addFastStochastic(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2];
  const Variant k = stochasticK(self, period1).result();
  const Variant chart =
      self.addLineIndicator(call[0], k, call[3], concatenate({L"Fast Stochastic %K (", period1, L")"}));
  self.addLineIndicator2(chart, AM(self, k).movAvg(period2).result(), call[4], concatenate({L"%D (", period2, L")"}));
  // Fixes the axis to the span of %K, so the scale does not follow the values that happen to
  // occur.
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  return chart;
}

// The average over period2 less the one over period1: the slow period comes first.
Variant addMACD(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2], &period3 = call[3];
  const Variant chart = self.addIndicator(call[0]);
  // With periods 26, 12 and 9 this is the 26-point average, and the line below becomes the
  // 12-point average less it, positive while the fast average is higher.
  const Variant first = AM(self, self.closeData).expAvg(smoothing(period1)).result();
  const Variant macd = AM(self, self.closeData).expAvg(smoothing(period2)).subtract(first).result();
  self.addLineIndicator2(chart, macd, call[4], concatenate({L"MACD (", period1, L", ", period2, L")"}));
  const Variant signal = AM(self, macd).expAvg(smoothing(period3)).result();
  self.addLineIndicator2(chart, signal, call[5], concatenate({L"EXP (", period3, L")"}));
  // Starts again from the stored macd: 1.5 with a signal of 1.2 gives a bar of 0.3.
  self.addBarIndicator2(chart, AM(self, macd).subtract(signal).result(), call[6], L"Divergence");
  return chart;
}

// The distance between the upper and lower Bollinger bands.
Variant addBollingerWidth(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period = call[1], &width = call[2];
  const Variant name = concatenate({L"Bollinger Width (", period, L", ", width, L")"});
  // The bands lie width deviations above and below the average, hence the factor 2: width 2 and a
  // deviation of 1.5 give 6.
  const Variant bandWidth = AM(self, self.closeData).movStdDev(period).mul(width * 2_i2).result();
  return self.addLineIndicator(call[0], bandWidth, call[3], name);
}

// The change in percent of the smoothed range over period2 points.
Variant addChaikinVolatility(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2];
  const Variant name = concatenate({L"Chaikin Volatility (", period1, L", ", period2, L")"});
  // The range is smoothed before it is compared: 3 against 2 period2 points earlier gives 1.5,
  // then 0.5, then 50 percent.
  const Variant volatility = AM(self, self.highData)
                                 .subtract(self.lowData)
                                 .expAvg(smoothing(period1))
                                 .rate(period2)
                                 .subtract(1_i2)
                                 .mul(100_i2)
                                 .result();
  return self.addLineIndicator(call[0], volatility, call[3], name);
}

Variant addDonchianWidth(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = concatenate({L"Donchian Width (", period, L")"});
  // The lows need a chain of their own, as the chain below already carries the highs.
  const Variant lowest = AM(self, self.lowData).movMin(period).result();
  const Variant width = AM(self, self.highData).movMax(period).subtract(lowest).result();
  return self.addLineIndicator(call[0], width, call[2], name);
}

// 25 times the 25-point mean of the 9-point exponential average of the range over its own 9-point average.
Variant addMassIndex(Call& call) {
  FinanceChart& self = chartOf(call);
  // 2 / (9 + 1), the factor of a 9-point average, used for both passes.
  const double f = 2.0 / 10.0;
  const Variant e1 = AM(self, self.highData).subtract(self.lowData).expAvg(f).result();
  const Variant e2 = AM(self, e1).expAvg(f).result();
  // A second average of 0 counts as a ratio of 1, as if the two were equal. The mean times 25 is
  // the 25-point sum, so ratios of 1 give 25 and a mean ratio of 1.08 reaches the mark at 27.
  const Variant mass = AM(self, e1).financeDiv(e2, 1_i2).movAvg(25_i2).mul(25_i2).result();
  const Variant chart = self.addLineIndicator(call[0], mass, call[1], L"Mass Index");
  chart.call("yAxis").call("addMark", {27_i2, call[2]});
  chart.call("yAxis").call("addMark", {26.5, call[3]});
  return chart;
}

}  // namespace

AM stochasticK(const FinanceChart& self, const Variant& period) {
  const Variant lowest = AM(self, self.lowData).movMin(period).result();
  const Variant range = AM(self, self.highData).movMax(period).subtract(lowest).result();
  AM k(self, self.closeData);
  // With a lowest low of 10, a highest high of 20 and a close of 18 this is 8 / 10 x 100 = 80. A
  // range of 0 gives 0.5, so %K is 50, the middle of the scale.
  k.subtract(lowest).financeDiv(range, 0.5).mul(100_i2);
  return k;
}

// Parameter order must match the call indices in the handlers; in addCCI deviation is call[3],
// after color at call[2].
const Family& oscillatorMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addBollingerWidth", {"height", "period", "width", "color"}, addBollingerWidth,
                        "Stacks the width of the Bollinger band: 2 x width standard deviations of the last period "
                        "closes."),
          financeMember("addCCI", {"height", "period", "color", "deviation", "upColor", "downColor"}, addCCI,
                        "Stacks the commodity channel index, the distance of the typical price from its average "
                        "over 0.015 times their mean deviation, with zones beyond deviation and -deviation."),
          financeMember("addChaikinVolatility", {"height", "period1", "period2", "color"}, addChaikinVolatility,
                        "Stacks the change in percent, over period2 points, of the range averaged exponentially "
                        "over period1."),
          financeMember("addDPO", {"height", "period", "color"}, addDPO,
                        "Stacks the detrended price oscillator: the close less the mean of period closes, taken "
                        "period / 2 + 1 points before."),
          financeMember("addDonchianWidth", {"height", "period", "color"}, addDonchianWidth,
                        "Stacks the highest high less the lowest low of the last period points."),
          financeMember("addFastStochastic", {"height", "period1", "period2", "color1", "color2"}, addFastStochastic,
                        "Stacks %K, where the close lies between the lowest low and highest high of period1 points, "
                        "from 0 to 100, and %D, its mean over period2."),
          financeMember("addMACD", {"height", "period1", "period2", "period3", "color", "signalColor", "divColor"},
                        addMACD,
                        "Stacks the exponential average of the close over period2 less the one over period1 (give "
                        "the slow period first), its average over period3, and the difference of the two as bars."),
          financeMember("addMassIndex", {"height", "color", "upColor", "downColor"}, addMassIndex,
                        "Stacks the mass index, the 25-point sum of the 9-point average of the range over its own "
                        "average, with marks at 27 and 26.5."),
      });
  return family;
}

}  // namespace zintaro::finance
