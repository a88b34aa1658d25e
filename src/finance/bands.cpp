// Bands around the price, filled between their lines, and the parabolic stop-and-reverse.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// The chart itself is read through a const reference; the handlers still add layers, because they
// do so through the engine objects it holds.
const FinanceChart& chartOf(Call& call) { return call.self<FinanceChart>(); }

// One legend entry, "name: lower - upper", of the latest point where both lines have a value.
Variant addBand(const FinanceChart& self, const Variant& upper, const Variant& lower, const Variant& lineColor,
                const Variant& fillColor, Variant& name) {
  // The two lines may differ in length, so the search starts at the last index that both have.
  // With upper ending at 9, lower at 7 and a gap in lower at 7, it settles on 6. If no point has
  // both values it ends at -1, and the name goes into the legend without numbers.
  long i = std::min(upper.upperBound(), lower.upperBound());
  while (i >= 0 && (upper.at(i) == self.noValue() || lower.at(i) == self.noValue())) --i;
  if (i >= 0) {
    // name is the caller's variable and is rewritten in place, so it must be set here, before
    // addDataSet takes it for the legend.
    name = concatenate({name, L": ", self.formatValue(lower.at(i), self.generalFormat), L" - ",
                        self.formatValue(upper.at(i), self.generalFormat)});
  }
  const Variant& main = self.mainPriceChart;
  const Variant layer = main.call("addLineLayer2");
  layer.call("addDataSet", {upper, lineColor, name});
  layer.call("addDataSet", {lower, lineColor});
  return main.call("addInterLineLayer", {layer.call("getLine", {0_i2}), layer.call("getLine", {1_i2}), fillColor});
}

// The legend name is stored back, so that a caller's variable holds the whole text.
Variant addBandMember(Call& call) {
  const FinanceChart& self = chartOf(call);
  // addBand works on this copy, and the argument is written only after it has returned, so a
  // failure while drawing leaves the caller's variable as it was.
  Variant name = call[4];
  const Variant fill = addBand(self, call[0], call[1], call[2], call[3], name);
  call.writeBack(4, name);
  return fill;
}

Variant addBollingerBand(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant &period = call[0], &bandWidth = call[1];
  // The mean and the scaled deviation are each fetched once as plain results, because AM steps
  // change their array; the two lines below then start from separate AMs. With a mean of 50, a
  // deviation of 2 and a bandWidth of 2, they lie at 54 and 46.
  const Variant deviation = AM(self, self.closeData).movStdDev(period).mul(bandWidth).result();
  const Variant average = AM(self, self.closeData).movAvg(period).result();
  Variant name = concatenate({L"Bollinger (", period, L", ", bandWidth, L")"});
  const Variant upper = AM(self, average).add(deviation).result();
  // The empty first argument makes selectGTZ test the entries themselves: a mean of 3 less 4 gives
  // -1, which is replaced by 0.
  const Variant lower = AM(self, average).subtract(deviation).selectGTZ(Variant(), 0_i2).result();
  return addBand(self, upper, lower, call[2], call[3], name);
}

Variant addDonchianChannel(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant& period = call[0];
  Variant name = concatenate({L"Donchian (", period, L")"});
  const Variant upper = AM(self, self.highData).movMax(period).result();
  const Variant lower = AM(self, self.lowData).movMin(period).result();
  return addBand(self, upper, lower, call[1], call[2], name);
}

// The whole percent of a range, read as a person wrote it: 0.29 is 29%, though 0.29 x 100 falls just short of 29 in
// binary, and 0.025 is 2%.
Variant wholePercent(const Variant& range) {
  const Variant percent = range * 100_i2;
  // Only a double carries the binary rounding that the text form removes; any other type goes
  // straight to Int.
  if (percent.vt != VT_R8) return Int(percent);
  char digits[32];
  // Fifteen significant digits turn 28.999999999999996 into 29 but leave 2.5 alone, which floor
  // then makes 2. A negative 2.5 becomes -3, as floor goes down and not towards zero. The longest
  // such text has 22 characters, so the buffer is large enough.
  if (std::snprintf(digits, sizeof digits, "%.15g", percent.dblVal) <= 0) return Int(percent);
  return std::floor(std::strtod(digits, nullptr));
}

Variant addEnvelop(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant &period = call[0], &range = call[1];
  const Variant average = AM(self, self.closeData).movAvg(period).result();
  // Only the legend uses the whole percent; the lines use range as given. For 0.025 the legend
  // says 2%, while a mean of 200 gives lines at 205 and 195.
  Variant name = concatenate({L"Envelop (SMA ", period, L" +/- ", wholePercent(range), L"%)"});
  const Variant upper = AM(self, average).mul(1_i2 + range).result();
  const Variant lower = AM(self, average).mul(1_i2 - range).result();
  return addBand(self, upper, lower, call[2], call[3], name);
}

// The stop follows the trend's extreme point ever faster, from accInitial by accIncrement up to accMaximum, and
// jumps to it when the price crosses the stop. Points without a high or a low are passed over.
Variant computeParabolicSAR(const FinanceChart& self, const Variant& accInitial, const Variant& accIncrement,
                            const Variant& accMaximum) {
  const Variant &high = self.highData, &low = self.lowData;
  const long last = low.upperBound();
  Variant sar = Variant::array(last + 1);
  double acc = accInitial.toDouble(), extreme = 0;
  bool rising = true;
  // The indexes of the last two points that had both a high and a low, -1 while there are none.
  // They decide the case below: first valid point, second, or any later one.
  long prev = -1, prev2 = -1;
  for (long i = 0; i <= last; ++i) {
    // Set first, so that skipped points and the first valid point, which has no stop yet, remain
    // gaps.
    sar.setAt(i, self.noValue());
    if (low.at(i) == self.noValue() || high.at(i) == self.noValue()) continue;
    if (prev < 0) {
    } else if (prev2 < 0) {
      // The second valid point picks the trend from the lows, with equal lows taken as rising.
      // Lows of 10 and 11 with highs of 12 and 13 start a rise with the stop at 10 and the extreme
      // at 13.
      rising = low.at(prev) <= low.at(i);
      const Variant higher = high.at(prev) > high.at(i) ? high.at(prev) : high.at(i);
      if (rising) {
        sar.setAt(i, low.at(prev));
        extreme = higher.toDouble();
      } else {
        extreme = low.at(i).toDouble();
        sar.setAt(i, higher);
      }
    } else {
      // The limit is applied on use, so acc may pass it for one step: 0.19 + 0.02 is cut to 0.2
      // here before it moves the stop.
      if (acc > accMaximum.toDouble()) acc = accMaximum.toDouble();
      const double before = sar.at(prev).toDouble();
      Variant stop = before + acc * (extreme - before);
      if (rising) {
        if (low.at(i) < stop) {
          rising = false;
          // The old extreme becomes the stop, so it must be read before the next line overwrites
          // it with this point's low.
          stop = extreme;
          extreme = low.at(i).toDouble();
          acc = accInitial.toDouble();
        } else {
          // The stop was computed above from the old extreme, so a new high speeds up the next
          // point and not this one.
          if (high.at(i) > extreme) {
            extreme = high.at(i).toDouble();
            acc = (acc + accIncrement).toDouble();
          }
          // In a rise the stop may not lie above the lows of the two valid points before.
          // Continuing the example with an acceleration of 0.02, 10 + 0.02 x (13 - 10) = 10.06 is
          // pulled back to 10, the low of the first point.
          if (low.at(prev) < stop) stop = low.at(prev);
          if (low.at(prev2) < stop) stop = low.at(prev2);
        }
      } else {
        if (high.at(i) > stop) {
          rising = true;
          stop = extreme;
          extreme = high.at(i).toDouble();
          acc = accInitial.toDouble();
        } else {
          if (low.at(i) < extreme) {
            extreme = low.at(i).toDouble();
            acc = (acc + accIncrement).toDouble();
          }
          if (high.at(prev) > stop) stop = high.at(prev);
          if (high.at(prev2) > stop) stop = high.at(prev2);
        }
      }
      sar.setAt(i, stop);
    }
    // Skipped points never reach this, so the pair always refers to valid points. prev2 must take
    // prev before prev moves on.
    prev2 = prev;
    prev = i;
  }
  return sar;
}

// One layer carries the legend entry, the other draws the symbols.
Variant addParabolicSAR(Call& call) {
  const FinanceChart& self = chartOf(call);
  const Variant &fillColor = call[5], &edgeColor = call[6];
  const Variant sar = computeParabolicSAR(self, call[0], call[1], call[2]);
  // Both layers get line width 0, so that only the symbols set on the second one show. The empty
  // name of that layer keeps it from repeating the legend entry, and it is the one returned.
  self.addLineIndicator2(self.mainPriceChart, sar, fillColor, L"Parabolic SAR").run("setLineWidth", {0_i2});
  const Variant layer = self.addLineIndicator2(self.mainPriceChart, sar, fillColor, L"");
  layer.run("setLineWidth", {0_i2});
  layer.call("getDataSet", {0_i2}).run("setDataSymbol", {call[3], call[4], fillColor, edgeColor});
  return layer;
}

}  // namespace

const Family& bandMembers() {
  // The handlers read their arguments by position, so the order of these names is part of the
  // code: name is fifth in addBand because addBandMember reads call[4] and writes back to 4.
  static const Family family(
      nullptr,
      {
          financeMember("addBand", {"upperLine", "lowerLine", "LineColor", "fillColor", "name"}, addBandMember,
                        "Draws two lines on the main chart, filled between them, with one legend entry of the name "
                        "and the latest lower and upper values, which is stored back into name."),
          financeMember("addBollingerBand", {"period", "bandWidth", "LineColor", "fillColor"}, addBollingerBand,
                        "Draws the band of bandWidth standard deviations of the last period closes around their "
                        "mean; the lower line stops at 0."),
          financeMember("addDonchianChannel", {"period", "LineColor", "fillColor"}, addDonchianChannel,
                        "Draws the band from the lowest low to the highest high of the last period points."),
          financeMember("addEnvelop", {"period", "range", "LineColor", "fillColor"}, addEnvelop,
                        "Draws the band of the mean of the last period closes times 1 + range and 1 - range, named "
                        "with range in whole percent."),
          financeMember(
              "addParabolicSAR",
              {"accInitial", "accIncrement", "accMaximum", "symbolType", "symbolSize", "fillColor", "edgeColor"},
              addParabolicSAR,
              "Draws the parabolic stop-and-reverse as symbols on the main chart: the acceleration starts at "
              "accInitial, grows by accIncrement at each new extreme up to accMaximum, and starts again at each "
              "reversal."),
      });
  return family;
}

}  // namespace zintaro::finance
