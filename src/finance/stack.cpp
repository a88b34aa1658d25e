// The stack of charts: each is as wide as the finance chart, placed below the one before, and takes over its dates.
#include "finance/finance_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zintaro::finance {

Variant FinanceChart::addIndicator(const Variant& height) {
  const Variant transparent = constant("Transparent");
  const Variant chart =
      rootObject.call("XYChart", {chartWidth, height + Variant(topMargin) + Variant(bottomMargin), transparent});
  chart.run("setTrimData", {extraPoints});
  if (!lastChart.isNothing()) {
    chart.call("xAxis").run("copyAxis", {lastChart.call("xAxis")});
    // Date label formats or spacing set since the chart above was stacked apply from this chart on.
    if (dateLabelSettings() != dateLabelsGiven) applyDateLabels(chart.call("xAxis"));
    stacked.push_back({chart, lastChart, checkedInteger(1LL * totalHeight + plotAreaGap)});
    totalHeight = (Variant(totalHeight) + height + 1_i2 + Variant(plotAreaGap)).toLong();
  } else {
    applyDateLabels(chart.call("xAxis"));
    stacked.push_back({chart, Variant::nothing(), totalHeight});
    totalHeight = (Variant(totalHeight) + height + 1_i2).toLong();
  }
  lastChart = chart;
  checkedInteger(1LL * topMargin + totalHeight + bottomMargin);

  const long plotWidth = checkedInteger(1LL * chartWidth - leftMargin - rightMargin);
  chart.call("setPlotArea", {leftMargin, topMargin, plotWidth, height, plotAreaBgColor, short{-1}, plotAreaBorderColor})
      .run("setGridColor", {majorHGridColor, majorVGridColor, minorHGridColor, minorVGridColor});
  chart.run("setAntiAlias", {antiAlias});
  if (Variant(legendFontColor) != transparent) {
    const Variant legend = chart.call("addLegend", {leftMargin, topMargin, false, legendFont, legendFontSize});
    legend.run("setFontColor", {legendFontColor});
    legend.run("setBackground", {legendBgColor});
    legend.run("setMargin2", {5_i2, 0_i2, 2_i2, 1_i2});
    legend.run("setSize", {checkedInteger(plotWidth + 1LL), 0_i2});
  }
  const Variant xAxis = chart.call("xAxis");
  xAxis.run("setIndent", {true});
  xAxis.run("setTickLength", {2_i2, 0_i2});
  xAxis.run("setColors", {transparent, xAxisFontColor, xAxisFontColor, xAxisFontColor});
  xAxis.call("setLabelStyle", {xAxisFont, xAxisFontSize, xAxisFontColor, xAxisFontAngle});
  chart.run("setYAxisOnRight", {axisOnRight});
  styleYAxis(chart.call("yAxis"), height);
  return chart;
}

void FinanceChart::commitStacked() {
  if (stacked.empty()) return;
  const std::vector<Stacked> charts = std::move(stacked);
  stacked.clear();
  const Variant transparent = constant("Transparent");
  multiChart.run("setSize", {chartWidth, checkedInteger(1LL * topMargin + totalHeight + bottomMargin)});
  for (const Stacked& each : charts) {
    if (!each.above.isNothing()) each.above.call("xAxis").run("setColors", {transparent, transparent});
    multiChart.run("addChart", {0_i2, each.top, each.chart});
  }
}

// Prices far from 1 write long labels, such as 115000000000 or 0.000115, that the margin of 40 pixels cannot hold.
// Where the client set no margins, the side of the value axes widens to hold the labels of the price chart, found by
// laying its prices out on a chart of the same size, and a few digits more for indicators, which write smaller
// differences of the prices; every chart stacked after it keeps that width, so that their dates line up.
void FinanceChart::fitMarginToPrices(const Variant& height) {
  if (marginsGiven || !mainPriceChart.isNothing() || highData.upperBound() + 1 <= extraPoints) return;
  // Prices from 0.01 to 10,000 in the usual font fit the margin, and need not be laid out.
  double highest = 0, lowest = std::numeric_limits<double>::infinity();
  for (const Variant* series : {&highData, &lowData}) {
    for (long i = extraPoints; i <= series->upperBound(); ++i) {
      const Variant element = series->at(i);
      if (!element.isNumeric()) continue;
      const double value = std::abs(element.toDouble());
      if (value < 1e300) highest = std::max(highest, value);
      if (value > 0) lowest = std::min(lowest, value);
    }
  }
  if (highest < 1e4 && lowest >= 0.01 && yAxisFontSize <= 8) return;
  const long plotWidth = checkedInteger(1LL * chartWidth - leftMargin - rightMargin);
  const Variant probe = rootObject.call(
      "XYChart", {chartWidth, height + Variant(topMargin) + Variant(bottomMargin), constant("Transparent")});
  probe.run("setTrimData", {extraPoints});
  probe.call("setPlotArea", {leftMargin, topMargin, plotWidth, height});
  probe.run("setYAxisOnRight", {axisOnRight});
  probe.call("addLineLayer", {highData});
  probe.call("addLineLayer", {lowData});
  const Variant axis = probe.call("yAxis");
  styleYAxis(axis, height);
  axis.run("setMargin", {checkedInteger(2LL * yAxisMargin)});
  axis.run(logScale ? "setLogScale" : "setLinearScale");
  probe.run("layoutAxes");
  long& side = axisOnRight ? rightMargin : leftMargin;
  const long needed = axis.call("getThickness").toLong() + 2;
  if (needed > side) side = std::min(needed + 12, chartWidth / 3);
}

// Ticks point into the plot area, and the axis has no line of its own.
void FinanceChart::styleYAxis(const Variant& axis, const Variant& height) const {
  axis.run("setAutoScale", {0_i2, 0.05, 0_i2});
  if (height < 100_i2) axis.run("setTickDensity", {15_i2});
  axis.run("setMargin", {yAxisMargin});
  axis.call("setLabelStyle", {yAxisFont, yAxisFontSize, yAxisFontColor, 0_i2});
  axis.run("setTickLength", {-4_i2, -2_i2});
  axis.run("setColors", {constant("Transparent"), yAxisFontColor, yAxisFontColor, yAxisFontColor});
}

Variant FinanceChart::addLineIndicator(const Variant& height, const Variant& data, const Variant& color,
                                       const Variant& name) {
  const Variant chart = addIndicator(height);
  addLineIndicator2(chart, data, color, name);
  return chart;
}

Variant FinanceChart::addLineIndicator2(const Variant& chart, const Variant& data, const Variant& color,
                                        const Variant& name) const {
  return chart.call("addLineLayer", {data, color, formatLegendName(name, data)});
}

Variant FinanceChart::addBarIndicator(const Variant& height, const Variant& data, const Variant& color,
                                      const Variant& name) {
  const Variant chart = addIndicator(height);
  addBarIndicator2(chart, data, color, name);
  return chart;
}

Variant FinanceChart::addBarIndicator2(const Variant& chart, const Variant& data, const Variant& color,
                                       const Variant& name) const {
  const Variant layer = chart.call("addBarLayer", {data, color, formatLegendName(name, data)});
  layer.run("setBorderColor", {constant("Transparent")});
  return layer;
}

// Where the line goes beyond a level, the area between them takes the level's colour.
void FinanceChart::addThreshold(const Variant& chart, const Variant& layer, const Variant& topRange,
                                const Variant& topColor, const Variant& bottomRange, const Variant& bottomColor) const {
  const Variant transparent = constant("Transparent");
  const Variant top = chart.call("yAxis").call("addMark", {topRange, topColor, formatValue(topRange, generalFormat)});
  const Variant bottom =
      chart.call("yAxis").call("addMark", {bottomRange, bottomColor, formatValue(bottomRange, generalFormat)});
  // The labels stand over the fills, which take the levels' colours, so they are written as the value axis is.
  top.run("setMarkColor", {topColor, yAxisFontColor});
  bottom.run("setMarkColor", {bottomColor, yAxisFontColor});
  chart.call("addInterLineLayer", {layer.call("getLine"), top.call("getLine"), topColor, transparent});
  chart.call("addInterLineLayer", {layer.call("getLine"), bottom.call("getLine"), transparent, bottomColor});
}

// The name, then the latest value of the series that is not a gap.
Variant FinanceChart::formatLegendName(const Variant& name, const Variant& data) const {
  const long i = lastValidIndex(data);
  if (name == Variant(L"") || i < 0) return name;
  return concatenate({name, L": ", formatValue(data.at(i), generalFormat)});
}

}  // namespace zintaro::finance
