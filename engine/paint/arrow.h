// How the arrows of vector layers are drawn, on XY and polar charts alike: a stem and a head, where they stand on
// their points, and the checks of what a client sets of them.
#pragma once

#include "core/value.h"
#include "paint/painter.h"

namespace vizire {

class ArrowStyle {
 public:
  // A triangle this wide at its base and this long, as long as wide where the length is 0; 0 wide for no head.
  void setHead(double width, double height);
  // A head of its own: x and y pairs in pixels about the tip at (0, 0) of an arrow pointing up, so that y runs back
  // along the arrow. No pairs, no head.
  void setHead2(const Series& polygon);
  // One number: the stem's width in pixels. Pairs: a polygon of x in pixels across the stem and y along it, from 0
  // at the tail to 1 where the head begins. No number: a line of the layer's width.
  void setStem(const Series& polygon);
  // Where an arrow stands on its point: its tail (Bottom), its middle (Center) or its tip (Top).
  void setAlignment(Alignment alignment);
  // Room left between the point and the tail, and before the tip, in pixels; at the tip as at the tail for NoValue.
  void setMargin(double startMargin, std::optional<double> endMargin);

  // The tail and the tip of an arrow `pixels` long that points `toward` (a unit vector) from `at`, after the
  // alignment and the margins; nothing if the margins leave nothing of it.
  std::optional<std::pair<Point, Point>> span(Point at, Point toward, double pixels) const;
  // Its stem and head from the tail to the tip; `lineWidth` is the layer's, for a stem without a width of its own. A
  // visible edge colour edges the stem and the head.
  void paint(Painter painter, Point tail, Point tip, Color color, Color edge, double lineWidth) const;
  // Half the width of the head, for a hot spot along the arrow.
  double headHalfWidth(double lineWidth) const;

 private:
  std::vector<Point> headPolygon(double lineWidth) const;

  std::optional<std::vector<Point>> head_;  // the default triangle where empty
  std::optional<Size> headSize_;
  std::vector<Point> stem_;
  std::optional<double> stemWidth_;
  Alignment alignment_ = Alignment::Bottom;
  double startMargin_ = 0, endMargin_ = 0;
};

}  // namespace vizire
