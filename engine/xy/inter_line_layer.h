// The layer that fills the region between two lines: each a data set's line of another layer, or a mark.
#pragma once

#include "xy/layer.h"

namespace vizire {

class InterLineLayer : public Layer {
 public:
  explicit InterLineLayer(XYChart& chart) : Layer(chart) {}

  // The region between two lines, given by getLine of a layer or a mark.
  void setInterLines(const Object& line1, const Object& line2, Color color12, std::optional<Color> color21);
  // The colours across a gap of either line, which is then bridged.
  void setGapColor(Color gapColor12, std::optional<Color> gapColor21);

 protected:
  // Fills between the two lines, one colour where the first is above the second and another where it is below.
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;

 private:
  // A data line or a mark as points of (category pixel, value pixel), and the gaps between its runs.
  struct Trace {
    std::vector<Point> points;
    std::vector<Range> gaps;
  };
  Trace traceOf(const Object& line) const;

  const Object *line1_ = nullptr, *line2_ = nullptr;
  Color color12_ = colors::transparent, color21_ = colors::transparent;
  std::optional<Color> gap12_, gap21_;
};

}  // namespace vizire
