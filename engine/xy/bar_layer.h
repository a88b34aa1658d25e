// The layer of bars: one for each point, from its base to its value, beside, on or over the others of its category.
#pragma once

#include "xy/layer.h"

namespace vizire {

class BarLayer : public Layer {
 public:
  explicit BarLayer(XYChart& chart) : Layer(chart) {}

  // The gap between categories and between the bars of one, as shares of the room; or widths in pixels.
  void setBarGap(double barGap, double subBarGap);
  void setBarWidth(double barWidth, OrAuto<double> subBarWidth);
  void setBarShape(ShapeCode shape, int dataGroup, int dataItem);
  // A polygon of x and y pairs within the unit square, stretched over each bar, its base at the bottom.
  void setBarShape2(Series polygon, int dataGroup, int dataItem);
  // Bars of one category overlapping by this share of their width, the first on top or at the back.
  void setOverlapRatio(double overlapRatio, bool firstOnTop);

  bool startsAtZero() const override { return true; }
  // At x values, half the least step beyond the first and the last, so that the bars there show whole.
  Range xReach() const override;
  // Over each bar, and at least as large as setMinImageMapSize asks about its middle.
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;

 protected:
  double clipMargin() const override { return 0; }
  // Bars in depth, or raised, or of other shapes than rectangles, keep each its own look.
  bool thinsPoints() const override;
  bool isFirstInFront() const override { return Layer::isFirstInFront() || (overlap_ > 0 && isFirstOnTop_); }
  bool labelsWithinSegments() const override { return stacks(); }
  double sideOffset(const Axis& x, std::size_t dataSet) const override;
  std::optional<double> oneBarWidth(const Axis& x) const override { return subBarWidth(x); }
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;

 private:
  Rect barRect(double center, double width, double base, double value) const;
  double slotCount() const;
  double slotOf(std::size_t dataSet) const;
  double subBarWidth(const Axis& x) const;

  double subBarGap_ = 0, overlap_ = 0;
  std::optional<double> subBarWidth_;
  bool isFirstOnTop_ = true;
  std::optional<ShapeCode> barShape_;
  std::map<std::pair<int, int>, ShapeCode> itemShapes_;  // by data set and item; -1 for all
  std::map<std::pair<int, int>, std::vector<Point>> itemPolygons_;
};

}  // namespace vizire
