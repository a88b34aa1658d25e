// The change of the close, or of the volume, over time: as a difference, a ratio or a percentage.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// Computes how fast the close or the volume changes and stacks the outcome as a new indicator
// chart. The table at the end binds script names to the handlers, which take the height from
// call[0], run closeData or volData through a chain of AM steps and pass the result to the chart's
// add methods. The steps of a chain apply in the order written. The series come from setData, so
// the prices must be set before an indicator is added.
FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// 100 x (second average - first) / second average, its signal line, and the difference of the two as bars.
Variant addPercentageOscillator(Call& call, const Variant& series, const wchar_t* kind) {
  FinanceChart& self = chartOf(call);
  const Variant &period1 = call[1], &period2 = call[2], &period3 = call[3];
  // The two averages are separate results because second is needed twice, as the start of the
  // oscillator and as its divisor.
  const Variant first = AM(self, series).expAvg(smoothing(period1)).result();
  const Variant second = AM(self, series).expAvg(smoothing(period2)).result();
  AM oscillator(self, second);
  // With a first average of 102 and a second of 100 this gives (100 - 102) / 100 x 100 = -2. The 0
  // given to financeDiv stands where the second average is 0.
  oscillator.subtract(first).financeDiv(second, 0_i2).mul(100_i2);
  const Variant signal = AM(self, oscillator.result()).expAvg(smoothing(period3)).result();
  const Variant name = concatenate({kind, L" (", period1, L", ", period2, L")"});
  const Variant signalName = concatenate({L"EMA (", period3, L")"});
  const Variant chart = self.addLineIndicator(call[0], oscillator.result(), call[4], name);
  self.addLineIndicator2(chart, signal, call[5], signalName);
  // This subtracts within oscillator itself, so it must come after the line and the signal have
  // been made from it; from here on oscillator holds the divergence.
  self.addBarIndicator2(chart, oscillator.subtract(signal).result(), call[6], L"Divergence");
  return chart;
}

Variant addPPO(Call& call) { return addPercentageOscillator(call, chartOf(call).closeData, L"PPO"); }

// setData has divided volData by its unit, but that factor cancels in the ratio, so the
// percentages are those of the raw volumes.
Variant addPVO(Call& call) { return addPercentageOscillator(call, chartOf(call).volData, L"PVO"); }

// The change in percent, from one point to the next, of the close averaged exponentially three times.
Variant addTRIX(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  // One factor serves all three passes; a period of 14 gives 2 / 15.
  const double f = smoothing(period).toDouble();
  const Variant name = concatenate({L"TRIX (", period, L")"});
  // rate yields a ratio to the point before, so 1 is taken off before scaling: 101 after 100
  // becomes 1.01, then 0.01, then 1 percent.
  const Variant trix =
      AM(self, self.closeData).expAvg(f).expAvg(f).expAvg(f).rate().subtract(1_i2).mul(100_i2).result();
  return self.addLineIndicator(call[0], trix, call[2], name);
}

Variant addROC(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = concatenate({L"ROC (", period, L")"});
  // A close of 110 against 100 period points earlier gives 1.1, then 0.1, then 10 percent.
  const Variant roc = AM(self, self.closeData).rate(period).subtract(1_i2).mul(100_i2).result();
  return self.addLineIndicator(call[0], roc, call[2], name);
}

// The result stays in units of price, so unlike addROC its size depends on the price level of the
// series.
Variant addMomentum(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = concatenate({L"Momentum (", period, L")"});
  return self.addLineIndicator(call[0], AM(self, self.closeData).delta(period).result(), call[2], name);
}

// Every close, hidden ones too, against the first shown close; a chart without a line where there is none.
Variant addPerformance(Call& call) {
  FinanceChart& self = chartOf(call);
  const double first = self.firstValidClose().toDouble();
  // Leaves before the division below when no shown close can serve as the base. The number is
  // wrapped in a Variant again to compare it with the gap marker.
  if (Variant(first) == self.noValue()) return self.addIndicator(call[0]);
  // A base of 80 gives 1.25, so a close of 100 becomes 125 and then 25 percent, and the base
  // itself becomes 0.
  const double f = 100.0 / first;
  const Variant performance = AM(self, self.closeData).mul(f).subtract(100_i2).result();
  return self.addLineIndicator(call[0], performance, call[1], L"Performance");
}

// The hidden points take part, so with at least period - 1 of them the window is already full at
// the first shown point.
Variant addStdDev(Call& call) {
  FinanceChart& self = chartOf(call);
  const Variant& period = call[1];
  const Variant name = concatenate({L"Moving StdDev (", period, L")"});
  return self.addLineIndicator(call[0], AM(self, self.closeData).movStdDev(period).result(), call[2], name);
}

}  // namespace

// Built on the first call and shared afterwards. addPPO and addPVO run the same body, so their
// parameters must keep the same order, from height at call[0] to divColor at call[6].
const Family& momentumMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addMomentum", {"height", "period", "color"}, addMomentum,
                        "Stacks the close less the close period points before."),
          financeMember("addPerformance", {"height", "color"}, addPerformance,
                        "Stacks the change in percent of each close from the first shown close."),
          financeMember("addPPO", {"height", "period1", "period2", "period3", "color", "signalColor", "divColor"},
                        addPPO,
                        "Stacks the percentage price oscillator, 100 x (average over period2 - average over "
                        "period1) / the average over period2, its average over period3, and their difference as "
                        "bars. Averages are exponential."),
          financeMember("addPVO", {"height", "period1", "period2", "period3", "color", "signalColor", "divColor"},
                        addPVO,
                        "Stacks the percentage volume oscillator: the percentage price oscillator of the volume."),
          financeMember("addROC", {"height", "period", "color"}, addROC,
                        "Stacks the rate of change, the change in percent from the close period points before."),
          financeMember("addStdDev", {"height", "period", "color"}, addStdDev,
                        "Stacks the standard deviation of the last period closes."),
          financeMember("addTRIX", {"height", "period", "color"}, addTRIX,
                        "Stacks the change in percent from the point before of the close averaged exponentially "
                        "three times with the factor 2 / (period + 1)."),
      });
  return family;
}

}  // namespace zintaro::finance
