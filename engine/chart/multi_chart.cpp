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
  for (const Placed& placed : charts_) {
    placed.chart->takeNotation(theme_.notation);
    placed.chart->layOut();
  }
}

void MultiChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::chartBack, theme_);
  for (const Placed& placed : charts_) painter.picture(placed.chart->picture(), placed.offset);
}

}  // namespace vizire

namespace vizire {

void MultiChart::setMainChart(Chart& chart) {
  const bool isHeld =
      std::any_of(charts_.begin(), charts_.end(), [&](const Placed& placed) { return placed.chart == main_; });
  if (main_ && main_ != this && !isHeld) stopUsing(*main_);
  if (&chart != this) use(chart);
  main_ = &chart;
}

std::vector<HotSpot> MultiChart::hotSpots() const {
  std::vector<HotSpot> spots = Chart::hotSpots();
  for (const Placed& placed : charts_) {
    for (const HotSpot& spot : placed.chart->hotSpots()) spots.push_back(spot.moved(placed.offset));
  }
  return spots;
}

Json MultiChart::metrics() const {
  Json metrics = Chart::metrics(), charts = Json::array();
  int main = -1;
  for (std::size_t i = 0; i < charts_.size(); ++i) {
    charts.append(charts_[i].chart->metrics());
    if (charts_[i].chart == main_) main = static_cast<int>(i);
  }
  return metrics.set("charts", charts).set("main", main_ == this ? -2 : main);
}

Json MultiChart::model(bool withHotSpots) const {
  Json model = Chart::model(withHotSpots), charts = Json::array();
  for (const Placed& placed : charts_) charts.append(placed.chart->model(false));
  model.set("charts", charts);
  if (main_ && main_ != this) model.set("main", main_->model(false));
  return model;
}

}  // namespace vizire
