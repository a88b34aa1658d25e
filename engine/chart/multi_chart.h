#pragma once

#include "chart/chart.h"

namespace vizire {

// Charts drawn into one picture, each at its place.
class MultiChart : public Chart {
 public:
  static std::unique_ptr<MultiChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                            Effect raisedEffect);
  using Chart::Chart;

  // Refuses a chart that holds this one, directly or through others.
  void addChart(double x, double y, Chart& chart);

  // The chart that a viewer in the browser follows: its metrics and model come first.
  void setMainChart(Chart& chart);

  bool holds(const Chart& chart) const;
  std::vector<const Chart*> charts() const;
  void forEachHotSpot(const SpotVisitor& visit) const override;
  Json metrics() const override;
  Json model(bool withHotSpots) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;

 private:
  struct Placed {
    Chart* chart;
    Point offset;
  };
  std::vector<Placed> charts_;
  Chart* main_ = nullptr;
};

}  // namespace vizire
