// Aroon, the directional movement index and the true range.
#include <cmath>

#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

Variant named(const wchar_t* name, const Variant& period) { return concatenate({name, period, L")"}); }

// 100 x (n - s) / period, where s counts the valid points back from i to the most extreme of the window of i and the
// n = period valid points before it; among equals the nearest counts. Aroon up takes the highest high, down the
// lowest low.
Variant computeAroon(const FinanceChart& self, const Variant& series, const Variant& period, bool up) {
  const long last = series.upperBound();
  if (last < 0) throw Error(RuntimeError::SubscriptOutOfRange);
  Variant result = Variant::array(last + 1);
  for (long i = 0; i <= last; ++i) {
    double extreme = series.at(i).toDouble();
    if (Variant(extreme) == self.noValue()) {
      result.setAt(i, self.noValue());
      continue;
    }
    const long n = period.toLong();
    long best = n, left = n, j = i;
    bool complete = true;
    while (left > 0) {
      if (j < left) {
        complete = false;
        break;
      }
      const double value = series.at(--j).toDouble();
      if (Variant(value) == self.noValue()) continue;
      --left;
      if (up ? value > extreme : value < extreme) {
        extreme = value;
        best = left;
      }
    }
    result.setAt(i, complete ? Variant(best * 100.0) / period : self.noValue());
  }
  return result;
}

Variant computeAroonUp(const FinanceChart& self, const Variant& period) {
  return computeAroon(self, self.highData, period, true);
}

Variant computeAroonDown(const FinanceChart& self, const Variant& period) {
  return computeAroon(self, self.lowData, period, false);
}

Variant addAroon(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant chart = self.addIndicator(call[0]);
  self.addLineIndicator2(chart, computeAroonUp(self, period), call[2], L"Aroon Up");
  self.addLineIndicator2(chart, computeAroonDown(self, period), call[3], L"Aroon Down");
  chart.call("yAxis").run("setLinearScale", {0_i2, 100_i2});
  return chart;
}

Variant addAroonOsc(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = named(L"Aroon Oscillator (", period);
  const Variant down = computeAroonDown(self, period);
  const Variant up = computeAroonUp(self, period);
  const Variant chart = self.addLineIndicator(call[0], AM(self, up).subtract(down).result(), call[2], name);
  chart.call("yAxis").run("setLinearScale", {-100_i2, 100_i2});
  return chart;
}

// +DI and -DI are the smoothed rises of the high and falls of the low over the smoothed true range; ADX smooths
// their distance over their sum. Every smoothing is exponential with the factor 1 / period.
Variant addADX(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant f = 1_i2 / period;
  AM rises(self, self.highData), falls(self, self.lowData);
  rises.delta().selectGTZ();
  falls.delta().mul(-1_i2).selectGTZ();
  const Variant difference = AM(self, rises.result()).subtract(falls.result()).result();
  rises.selectGTZ(difference);
  falls.selectLTZ(difference);

  // The first change is seeded from both, so that the two averages do not start from a lone value.
  const Variant positive = rises.result(), negative = falls.result();
  if (positive.upperBound() >= 1 && positive.at(1) != self.noValue() && negative.at(1) != self.noValue()) {
    positive.setAt(1, (positive.at(1) * 2_i2 + negative.at(1)) / 3_i2);
    negative.setAt(1, (positive.at(1) + negative.at(1)) / 2_i2);
    rises = AM(self, positive);
    falls = AM(self, negative);
  }
  const Variant trueRange = AM(self, computeTrueRange(self)).expAvg(f).result();
  rises.expAvg(f).financeDiv(trueRange, 0_i2).mul(100_i2);
  falls.expAvg(f).financeDiv(trueRange, 0_i2).mul(100_i2);
  const Variant sum = AM(self, rises.result()).add(falls.result()).result();
  const Variant adx =
      AM(self, rises.result()).subtract(falls.result()).absolute().financeDiv(sum, 0_i2).mul(100_i2).expAvg(f).result();

  const Variant chart = self.addIndicator(call[0]);
  self.addLineIndicator2(chart, rises.result(), call[2], named(L"+DI (", period));
  self.addLineIndicator2(chart, falls.result(), call[3], named(L"-DI (", period));
  self.addLineIndicator2(chart, adx, call[4], named(L"ADX (", period));
  return chart;
}

// The smoothing factor is 2 / (period + 1), where that of the directional index is 1 / period.
Variant addATR(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant trueRange = computeTrueRange(self);
  const Variant chart = self.addLineIndicator(call[0], trueRange, call[2], L"True Range");
  self.addLineIndicator2(chart, AM(self, trueRange).expAvg(smoothing(period)).result(), call[3],
                         named(L"Average True Range (", period));
  return chart;
}

}  // namespace

Variant computeTrueRange(const FinanceChart& self) {
  const Variant previous = AM(self, self.closeData).shift().result();
  Variant range = AM(self, self.highData).subtract(self.lowData).result();
  for (long i = 0; i <= self.highData.upperBound(); ++i) {
    if (range.at(i) == self.noValue() || previous.at(i) == self.noValue()) continue;
    const double fromHigh = std::abs((self.highData.at(i) - previous.at(i)).toDouble());
    if (range.at(i) < fromHigh) range.setAt(i, fromHigh);
    const double fromLow = std::abs((previous.at(i) - self.lowData.at(i)).toDouble());
    if (range.at(i) < fromLow) range.setAt(i, fromLow);
  }
  return range;
}

const Family& trendMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addAroon", {"height", "period", "upColor", "downColor"}, addAroon,
                        "Stacks Aroon up and down: 100 where the high (low) of the last period points is the "
                        "latest, down to 0 where it lies period points back."),
          financeMember("addAroonOsc", {"height", "period", "color"}, addAroonOsc,
                        "Stacks Aroon up less Aroon down, from -100 to 100."),
          financeMember("addADX", {"height", "period", "posColor", "negColor", "color"}, addADX,
                        "Stacks the directional indicators +DI and -DI and the average directional index, smoothed "
                        "exponentially with the factor 1 / period."),
          financeMember("addATR", {"height", "period", "color1", "color2"}, addATR,
                        "Stacks the true range and its average, smoothed exponentially with the factor "
                        "2 / (period + 1), not the 1 / period of Wilder's own average."),
      });
  return family;
}

}  // namespace zintaro::finance
