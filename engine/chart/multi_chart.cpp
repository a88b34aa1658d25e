#include "chart/multi_chart.h"

#include "core/limits.h"

namespace vizire {

std::unique_ptr<MultiChart> MultiChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                               Effect raisedEffect) {
  return std::make_unique<MultiChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

bool MultiChart::holds(const Chart& chart) const {
  for (const Placed& placed : charts_) {
    if (placed.chart == &chart) return true;
    const auto* multi = dynamic_cast<const MultiChart*>(placed.chart);
    if (multi && multi->holds(chart)) return true;
  }
  return false;
}

void MultiChart::addChart(double x, double y, Chart& chart) {
  const auto* multi = dynamic_cast<const MultiChart*>(&chart);
  require(&chart != this && !(multi && multi->holds(*this)), "c holds this chart, which cannot hold itself");
  require(charts_.size() < limits::nestedCharts, "there are too many charts");
  charts_.push_back({&chart, {std::round(x), std::round(y)}});
  use(chart);
  chart.placement = Placement{lifeline(), charts_.back().offset};
}

void MultiChart::layOutContent() const {
  for (const Placed& placed : charts_) placed.chart->layOut();
}

void MultiChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::chartBack, theme_);
  for (const Placed& placed : charts_) painter.picture(placed.chart->picture(), placed.offset);
}

}  // namespace vizire
