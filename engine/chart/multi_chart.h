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

  bool holds(const Chart& chart) const;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;

 private:
  struct Placed {
    Chart* chart;
    Point offset;
  };
  std::vector<Placed> charts_;
};

}  // namespace vizire
