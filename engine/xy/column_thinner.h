// A long series thinned to what shows of it in each column of pixels.
#pragma once

#include <vector>

#include "xy/layer.h"

namespace vizire {

// Of the points that come to it one after another in one half column of pixels, keeps the first and the last, and those
// that reach lowest and highest at their value and at their base, in their order: the line through them, the area
// under it and the bars to them cover the same pixels as all of them do. A gap or another column ends a run.
class ColumnThinner {
 public:
  ColumnThinner(std::vector<PlacedPoint>& out, bool swapped) : out_(&out), swapped_(swapped) {}

  void add(const PlacedPoint& point);
  // Call once after the last point.
  void flush();

 private:
  double along(const PlacedPoint& point) const { return swapped_ ? point.at.y : point.at.x; }
  double value(const PlacedPoint& point) const { return swapped_ ? point.at.x : point.at.y; }

  std::vector<PlacedPoint>* out_;
  bool swapped_;
  std::size_t count_ = 0;
  double column_ = 0;
  PlacedPoint first_{}, low_{}, high_{}, lowBase_{}, highBase_{}, last_{};
};

// A run of points thinned as above.
std::vector<PlacedPoint> thinned(const std::vector<const PlacedPoint*>& run, bool swapped);

}  // namespace vizire
