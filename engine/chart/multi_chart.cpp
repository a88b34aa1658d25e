#include "chart/multi_chart.h"

#include <map>

#include "core/limits.h"

namespace vizire {

namespace {

// How many charts a multi-chart draws, counting each place that one stands in, with those that they hold; each
// multi-chart is counted once, however often it is held, so that the count costs no more than the charts do.
std::size_t placesWithin(const MultiChart& chart, int level, std::map<const MultiChart*, std::size_t>& counted) {
  require(level < limits::nestingDepth, "the charts nest too deep");
  if (const auto known = counted.find(&chart); known != counted.end()) return known->second;
  std::size_t places = 0;
  for (const Chart* held : chart.charts()) {
    const auto* multi = dynamic_cast<const MultiChart*>(held);
    places += 1 + (multi ? placesWithin(*multi, level + 1, counted) : 0);
    require(places <= limits::nestedCharts, "there are too many charts");
  }
  return counted[&chart] = places;
}

}  // namespace

std::unique_ptr<MultiChart> MultiChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                               Effect raisedEffect) {
  return std::make_unique<MultiChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

std::vector<const Chart*> MultiChart::charts() const {
  std::vector<const Chart*> charts;
  for (const Placed& placed : charts_) charts.push_back(placed.chart);
  return charts;
}

// Each multi-chart is looked into once, and none lies deeper than the nesting allows.
bool MultiChart::holds(const Chart& chart) const {
  std::vector<const MultiChart*> seen{this}, next{this};
  for (int level = 0; !next.empty(); ++level) {
    require(level < limits::nestingDepth, "the charts nest too deep");
    std::vector<const MultiChart*> within;
    for (const MultiChart* multi : next) {
      for (const Placed& placed : multi->charts_) {
        if (placed.chart == &chart) return true;
        const auto* inner = dynamic_cast<const MultiChart*>(placed.chart);
        if (inner && std::find(seen.begin(), seen.end(), inner) == seen.end())
          seen.push_back(inner), within.push_back(inner);
      }
    }
    next = std::move(within);
  }
  return false;
}

void MultiChart::addChart(double x, double y, Chart& chart) {
  const auto* multi = dynamic_cast<const MultiChart*>(&chart);
  require(&chart != this && !(multi && multi->holds(*this)), "c holds this chart, which cannot hold itself");
  std::map<const MultiChart*, std::size_t> counted;
  const std::size_t places = placesWithin(*this, 0, counted) + 1 + (multi ? placesWithin(*multi, 1, counted) : 0);
  require(places <= limits::nestedCharts, "there are too many charts");
  charts_.push_back({&chart, {std::round(x), std::round(y)}});
  use(chart);
  chart.placement = Placement{lifeline(), charts_.back().offset};
}

void MultiChart::layOutContent() const {
  // Charts may have been nested deeper from the top down, which adding a chart cannot see.
  std::map<const MultiChart*, std::size_t> counted;
  placesWithin(*this, 0, counted);
  for (const Placed& placed : charts_) {
    placed.chart->takeNotation(theme_.notation);
    placed.chart->layOut();
  }
}

void MultiChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::chartBack, theme_);
  // A chart held more than once is drawn once and stamped at each of its places.
  std::vector<std::pair<const Chart*, std::vector<Point>>> places;
  for (const Placed& placed : charts_) {
    auto known =
        std::find_if(places.begin(), places.end(), [&](const auto& each) { return each.first == placed.chart; });
    if (known == places.end()) known = places.insert(places.end(), {placed.chart, {}});
    known->second.push_back(placed.offset);
  }
  for (auto& [chart, corners] : places) {
    const Picture picture = chart->picture();
    if (corners.size() == 1) {
      painter.picture(picture, corners.front());
      continue;
    }
    const Point toCenter{std::floor(picture.size.width / 2), std::floor(picture.size.height / 2)};
    for (Point& corner : corners) corner = corner + toCenter;
    painter.stamp(picture, std::move(corners));
  }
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

// A chart held twice gives its spots at each of its places; how many charts a multi-chart holds in all is bounded.
void MultiChart::forEachHotSpot(const SpotVisitor& visit) const {
  Chart::forEachHotSpot(visit);
  for (const Placed& placed : charts_)
    placed.chart->forEachHotSpot([&](const HotSpot& spot) { visit(spot.moved(placed.offset)); });
}

Json MultiChart::metrics() const {
  Json metrics = Chart::metrics(), charts = Json::array();
  int main = -1;
  std::map<const Chart*, Json> asked;
  for (std::size_t i = 0; i < charts_.size(); ++i) {
    auto known = asked.find(charts_[i].chart);
    if (known == asked.end()) known = asked.emplace(charts_[i].chart, charts_[i].chart->metrics()).first;
    charts.append(known->second);
    if (charts_[i].chart == main_) main = static_cast<int>(i);
  }
  return metrics.set("charts", charts).set("main", main_ == this ? -2 : main);
}

Json MultiChart::model(bool withHotSpots) const {
  Json model = Chart::model(withHotSpots), charts = Json::array();
  std::map<const Chart*, Json> asked;
  for (const Placed& placed : charts_) {
    auto known = asked.find(placed.chart);
    if (known == asked.end()) known = asked.emplace(placed.chart, placed.chart->model(false)).first;
    charts.append(known->second);
  }
  model.set("charts", charts);
  if (main_ && main_ != this) model.set("main", main_->model(false));
  return model;
}

}  // namespace vizire
