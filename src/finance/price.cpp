// The price as candlesticks or HLOC bars, with a legend key of the latest prices, and the volume as bars coloured by
// the direction of the close.
#include <algorithm>

#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// Draws prices and volumes into the charts of a FinanceChart, reading its series, margins and
// extraPoints. Both price members first write a legend key through addHLOCLegendKey, then lay
// high, low, open and close on mainPriceChart, which therefore has to exist beforehand. Both
// volume members share addVolBarLayer, which sorts the volumes into three data sets by the sign of
// the close's change. The member table at the end ties the script names to these handlers, which
// read their arguments by position.
long count(const Variant& series) { return series.upperBound() + 1; }

// "Op:10, Hi:12, Lo:9, Cl:11" of the last point with a close, in the colour of its move: close against open for a
// candle, close against the close before for a bar.
void addHLOCLegendKey(const FinanceChart& self, const Variant& upColor, const Variant& downColor, bool candleStick) {
  // One index serves all four prices, so that the key never mixes points. Without a single valid
  // close it is negative, and no key is added.
  const long i = self.lastValidIndex(self.closeData);
  if (i < 0) return;
  const double missing = self.noValue().toDouble();
  // A series shorter than the closes yields NoValue here instead of being read past its end, and
  // the loop below then leaves that price out.
  const auto at = [&](const Variant& series) { return i < count(series) ? series.at(i).toDouble() : missing; };
  const double open = at(self.openData), close = at(self.closeData), high = at(self.highData), low = at(self.lowData);

  std::wstring text;
  const std::pair<const wchar_t*, double> parts[] = {{L"Op:", open}, {L"Hi:", high}, {L"Lo:", low}, {L"Cl:", close}};
  for (const auto& [label, value] : parts) {
    if (Variant(value) == self.noValue()) continue;
    text += (text.empty() ? L"" : L", ") + std::wstring(label) + self.formatValue(value, self.generalFormat).toText();
  }

  // An unchanged price counts as up, for bars too: closes of 10, 12, 12 end in a change of 0 and
  // take upColor.
  bool up = close >= open;
  if (!candleStick) {
    const Variant change = AM(self, self.closeData).delta().result();
    // A lone close has no change to show, so j is negative and the key takes upColor.
    const long j = self.lastValidIndex(change);
    up = j < 0 || change.at(j) >= 0_i2;
  }
  const long color = (up ? upColor : downColor).toLong();
  self.mainPriceChart.call("getLegend").run("addKey", {text, color});
}

Variant addCandleStick(Call& call) {
  const FinanceChart& self = call.self<FinanceChart>();
  const Variant &upColor = call[0], &downColor = call[1];
  addHLOCLegendKey(self, upColor, downColor, true);
  const Variant layer = self.mainPriceChart.call(
      "addCandleStickLayer", {self.highData, self.lowData, self.openData, self.closeData, upColor, downColor});
  layer.run("setHTMLImageMap", {L"", L"", self.getPriceToolTip()});
  // The first extraPoints points are trimmed from the chart and must not count. With 90 highs and
  // 30 extra points, 60 are visible and the gap stays as it is; one more and the candles touch.
  const long visible = count(self.highData) - self.extraPoints;
  if (visible > 60) layer.run("setDataGap", {0_i2});
  // Also keeps the division below from a divisor of zero or less.
  if (count(self.highData) > self.extraPoints) {
    // Narrow candles get an odd width, so that the wick stands in the middle.
    const long pixels =
        (Int(Variant(checkedInteger(1LL * self.chartWidth - self.leftMargin - self.rightMargin)) / Variant(visible)))
            .toLong();
    // Rounds an even width up to the next odd one: 4 becomes 5, 5 stays 5, and 0 becomes 1, so a
    // candle never vanishes. From 6 pixels on the width is left alone.
    if (pixels <= 5) layer.run("setDataWidth", {checkedInteger(pixels + 1LL - pixels % 2)});
  }
  return layer;
}

Variant addHLOC(Call& call) {
  const FinanceChart& self = call.self<FinanceChart>();
  const Variant &upColor = call[0], &downColor = call[1];
  addHLOCLegendKey(self, upColor, downColor, false);
  const Variant layer =
      self.mainPriceChart.call("addHLOCLayer", {self.highData, self.lowData, self.openData, self.closeData});
  // The layer was created without colours, unlike the candlestick layer, so they are set here.
  layer.run("setColorMethod", {self.constant("HLOCUpDown"), upColor, downColor});
  layer.run("setHTMLImageMap", {L"", L"", self.getPriceToolTip()});
  layer.run("setDataGap", {0_i2});
  return layer;
}

// On the main chart the bars take its lower part, against the second y axis; in a chart of their own, all of it.
Variant addVolBarLayer(const FinanceChart& self, const Variant& chart, const Variant& height, const Variant& upColor,
                       const Variant& downColor, const Variant& flatColor) {
  // Overlay puts the three data sets at the same x position. That works because each volume
  // belongs to just one of them.
  const Variant layer = chart.call("addBarLayer2", {self.constant("Overlay")});
  layer.run("setBorderColor", {self.constant("Transparent")});
  const bool onMainChart = chart.isSameObject(self.mainPriceChart);
  if (onMainChart) {
    self.styleYAxis(chart.call("yAxis2"), height);
    // The space above the bars. With a plot 240 pixels high, a height of 60 and a yAxisMargin of
    // 15, it is 240 - 60 + 15 = 195.
    const Variant top = chart.call("getDrawArea").call("getHeight") - Variant(self.topMargin) -
                        Variant(self.bottomMargin) - height + Variant(self.yAxisMargin);
    // Has to follow styleYAxis, which sets a margin on the same axis. A height larger than the
    // plot would make the value negative, so it stops at 0.
    chart.call("yAxis2").run("setTopMargin", {std::max(top.toLong(), 0L)});
    layer.run("setUseYAxis2");
  }
  const Variant axis = chart.call(onMainChart ? "yAxis2" : "yAxis");
  // Small volumes get one decimal, as whole numbers would give neighbouring ticks the same label.
  const bool isSmall = AM(self, self.volData).max() < 10_i2;
  axis.run("setLabelFormat", {(isSmall ? L"{value|1}" : L"{value}") + self.volUnit});

  // The first point has no close before it, so its change is NoValue; as 0 it joins the flat set.
  // Closes of 10, 12, 12, 11 give 0, 2, 0, -1, hence flat, up, flat, down.
  const Variant change = AM(self, self.closeData).delta().replace(self.noValue(), 0_i2).result();
  const long i = self.lastValidIndex(self.volData);
  Variant name = L"Vol";
  if (i >= 0)
    name = concatenate({L"Vol", L": ", self.formatValue(self.volData.at(i), self.generalFormat), self.volUnit});
  const Variant up = layer.call("addDataSet", {AM(self, self.volData).selectGTZ(change).result(), upColor});
  const Variant down = layer.call("addDataSet", {AM(self, self.volData).selectLTZ(change).result(), downColor});
  const Variant flat = layer.call("addDataSet", {AM(self, self.volData).selectEQZ(change).result(), flatColor});

  // Only one set is named, so the legend shows a single volume entry, in the colour of the latest
  // bar. Flat serves where there is no volume or no change.
  const Variant* named = &flat;
  if (i >= 0) {
    const Variant last = change.at(i);
    if (last != 0_i2 && last != self.noValue()) named = last > 0_i2 ? &up : &down;
  }
  named->run("setDataName", {name});
  return layer;
}

Variant addVolBars(Call& call) {
  const FinanceChart& self = call.self<FinanceChart>();
  return addVolBarLayer(self, self.mainPriceChart, call[0], call[1], call[2], call[3]);
}

// Needs a mutable FinanceChart, since addIndicator adds to its stack. The new chart is not the
// main one, so the height is used up by addIndicator, and the bars go against the chart's first y
// axis. It returns the chart, where addVolBars returns the layer.
Variant addVolIndicator(Call& call) {
  FinanceChart& self = call.self<FinanceChart>();
  const Variant chart = self.addIndicator(call[0]);
  addVolBarLayer(self, chart, call[0], call[1], call[2], call[3]);
  return chart;
}

}  // namespace

// The order of the parameter names is the order of call[0], call[1] and so on in the handlers, so
// both have to change together.
const Family& priceMembers() {
  static const Family family(
      nullptr,
      {
          financeMember("addCandleStick", {"upColor", "downColor"}, addCandleStick,
                        "Draws the prices on the main chart as candlesticks, hollow in upColor where the close is "
                        "above the open; more than 60 touch each other. The legend shows the latest prices."),
          financeMember("addHLOC", {"upColor", "downColor"}, addHLOC,
                        "Draws the prices on the main chart as high-low-open-close bars, in upColor where the close "
                        "rose from the one before. The legend shows the latest prices."),
          financeMember("addVolBars", {"height", "upColor", "downColor", "flatColor"}, addVolBars,
                        "Draws the volumes as bars in the lowest height pixels of the main chart, against a second "
                        "axis, coloured by whether the close rose, fell or stayed."),
          financeMember("addVolIndicator", {"height", "upColor", "downColor", "flatColor"}, addVolIndicator,
                        "Stacks a chart of the volumes as bars, coloured by whether the close rose, fell or stayed."),
      });
  return family;
}

}  // namespace zintaro::finance
