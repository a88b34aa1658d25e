// Oscillators within a fixed band: the slow stochastic, Williams %R, the money flow index, the ultimate oscillator.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// The lower of the low and the close before; a gap where either is one, at the first point too.
Variant computeTrueLow(const FinanceChart& self) {
  // shift without arguments moves the closes one place later and puts NoValue in the first, so
  // entry i holds the close before point i.
  const Variant previous = AM(self, self.closeData).shift().result();
  const long last = self.lowData.upperBound();
  // A chart without lows fails here, before addUltimateOscillator has stacked its indicator, so no
  // empty chart is left behind.
  if (last < 0) throw Error(RuntimeError::SubscriptOutOfRange);
  Variant trueLow = Variant::array(last + 1);
  for (long i = 0; i <= last; ++i) {
    const Variant low = self.lowData.at(i), before = previous.at(i);
    // Both values are tested before they are compared, since NoValue would otherwise take part in
    // the comparison as if it were a price.
    const bool isValid = low != self.noValue() && before != self.noValue();
    trueLow.setAt(i, isValid ? (low < before ? low : before) : self.noValue());
  }
  return trueLow;
}

void addThresholds(const FinanceChart& self, const Variant& chart, const Variant& layer, const Variant& middle,
                   const Variant& range, const Variant& upColor, const Variant& downColor) {
  // The zones lie evenly about the middle: -50 with a range of 30 gives -20 and -80. middle has to
  // match the scale that the handler sets on its axis.
  self.addThreshold(chart, layer, middle + range, upColor, middle - range, downColor);
}

// The fast %K smoothed over 3 points, and its mean over period2.
Variant addSlowStochastic(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2];
  AM k = stochasticK(self, period1);
  // This changes k itself, so from here on k holds the slow %K and no longer the fast one.
  k.movAvg(3_i2);
  const Variant name1 = concatenate({L"Slow Stochastic %K (", period1, L")"});
  const Variant name2 = concatenate({L"%D (", period2, L")"});
  const Variant chart = self.addLineIndicator(call[0], k.result(), call[3], name1);
  // The first line took k.result() above, before this step averages k again for %D; swapping the
  // two would draw %D twice.
  self.addLineIndicator2(chart, k.movAvg(period2).result(), call[4], name2);
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  return chart;
}

Variant addWilliamR(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant lowest = AM(self, self.lowData).movMin(period).result();
  const Variant highest = AM(self, self.highData).movMax(period).result();
  const Variant range = AM(self, highest).subtract(lowest).result();
  const Variant chart = self.addIndicator(call[0]);
  // The distance of the close below the highest high, as a share of the range: with a high of 20,
  // a low of 10 and a close of 18, 2 / 10 x -100 = -20. In a period without movement both parts
  // are 0, and 0.5 puts the line at the middle, -50.
  const Variant williams = AM(self, highest).subtract(self.closeData).financeDiv(range, 0.5).mul(-100_i2).result();
  const Variant layer = self.addLineIndicator2(chart, williams, call[2], L"William %R");
  addThresholds(self, chart, layer, -50_i2, call[3], call[4], call[5]);
  chart.call("yAxis").run("setLinearScale", {-100_i2, 0_i2});
  return chart;
}

// 100 x the money flow of the rising points over all money flow, 50 where there is none.
Variant addMFI(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant typical = AM(self, self.highData).add(self.lowData).add(self.closeData).div(3_i2).result();
  const Variant flow = AM(self, typical).mul(self.volData).result();
  // The sign of this change sorts each point's flow into rising or falling below; only the sign is
  // used, not the size.
  const Variant change = AM(self, typical).delta().result();
  const Variant positive = AM(self, flow).selectGTZ(change).movAvg(period).result();
  // Points whose typical price did not change count in neither part. The means stand in for sums,
  // as both divide by the same number of points: over 3 points with flows of 100 up, 50 down and
  // 30 unchanged, (100 / 3) / (150 / 3) is 0.667, an index of 66.7.
  const Variant total = AM(self, flow).selectLTZ(change).movAvg(period).add(positive).result();
  const Variant chart = self.addIndicator(call[0]);
  const Variant name = concatenate({L"Money Flow Index (", period, L")"});
  const Variant mfi = AM(self, positive).financeDiv(total, 0.5).mul(100_i2).result();
  const Variant layer = self.addLineIndicator2(chart, mfi, call[2], name);
  addThresholds(self, chart, layer, 50_i2, call[3], call[4], call[5]);
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  return chart;
}

// 100 x (4 x first + 2 x second + third) / 7, each the mean buying pressure over the mean true range of a period.
Variant addUltimateOscillator(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2], &period3 = call[3];
  const Variant trueLow = computeTrueLow(self);
  const Variant buyingPressure = AM(self, self.closeData).subtract(trueLow).result();
  const Variant trueRange = computeTrueRange(self);
  // Captures by reference, which is sound because it is called only within this function. A period
  // in which pressure and range are both 0 counts as 0.5 times its weight, so it pulls the result
  // towards the middle.
  const auto weighted = [&](const Variant& period, short weight) {
    const Variant averageRange = AM(self, trueRange).movAvg(period).result();
    return AM(self, buyingPressure).movAvg(period).financeDiv(averageRange, 0.5).mul(weight).result();
  };
  const Variant first = weighted(period1, 4), second = weighted(period2, 2), third = weighted(period3, 1);
  const Variant chart = self.addIndicator(call[0]);
  const Variant name = concatenate({L"Ultimate Oscillator (", period1, L", ", period2, L", ", period3, L")"});
  // The 7 is the sum of the weights 4, 2 and 1 and must change with them. Ratios of 0.6, 0.5 and
  // 0.4 give 2.4 + 1 + 0.4 = 3.8, and so about 54.3; three ratios of 1 give 100.
  const double f = 100.0 / 7.0;
  const Variant ultimate = AM(self, first).add(second).add(third).mul(f).result();
  const Variant layer = self.addLineIndicator2(chart, ultimate, call[4], name);
  addThresholds(self, chart, layer, 50_i2, call[5], call[6], call[7]);
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  return chart;
}

}  // namespace

const Family& boundedMembers() {
  // The handlers take these by position, with height as call[0] throughout. The extra periods of
  // addUltimateOscillator move its color to call[4] and its range and zone colours to call[5] to
  // call[7].
  static const Family family(
      nullptr,
      {
          financeMember("addMFI", {"height", "period", "color", "range", "upColor", "downColor"}, addMFI,
                        "Stacks the money flow index, the money flow of the rising typical prices of the last "
                        "period points over all of it, from 0 to 100, with zones beyond 50 + range and 50 - range."),
          financeMember("addSlowStochastic", {"height", "period1", "period2", "color1", "color2"}, addSlowStochastic,
                        "Stacks the slow %K, the fast %K of period1 points averaged over 3, from 0 to 100, and %D, "
                        "its mean over period2."),
          financeMember("addUltimateOscillator",
                        {"height", "period1", "period2", "period3", "color", "range", "upColor", "downColor"},
                        addUltimateOscillator,
                        "Stacks the ultimate oscillator, the buying pressure over the true range averaged over "
                        "three periods and weighted 4, 2 and 1, from 0 to 100, with zones beyond 50 + range and "
                        "50 - range."),
          financeMember("addWilliamR", {"height", "period", "color", "range", "upColor", "downColor"}, addWilliamR,
                        "Stacks Williams %R, where the close lies below the highest high of the last period points, "
                        "from 0 to -100, with zones beyond -50 + range and -50 - range."),
      });
  return family;
}

}  // namespace zintaro::finance
