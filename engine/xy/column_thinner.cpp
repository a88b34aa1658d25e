#include "xy/column_thinner.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vizire {

void ColumnThinner::add(const PlacedPoint& point) {
  // Half a pixel wide: a line one pixel wide reaches half a pixel into the next column, and the points kept in each
  // half reach as far as all of them.
  const double column = std::floor(2 * along(point));
  if (count_ && (column != column_ || point.followsGap)) flush();
  if (!count_) {
    column_ = column, first_ = low_ = high_ = lowBase_ = highBase_ = last_ = point;
  } else {
    if (value(point) < value(low_)) low_ = point;
    if (value(point) > value(high_)) high_ = point;
    if (point.basePixel < lowBase_.basePixel) lowBase_ = point;
    if (point.basePixel > highBase_.basePixel) highBase_ = point;
    last_ = point;
  }
  ++count_;
}

void ColumnThinner::flush() {
  if (!count_) return;
  std::array<const PlacedPoint*, 6> kept{&first_, &low_, &high_, &lowBase_, &highBase_, &last_};
  std::sort(kept.begin(), kept.end(), [](const PlacedPoint* a, const PlacedPoint* b) { return a->item < b->item; });
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i == 0 || kept[i]->item != kept[i - 1]->item) out_->push_back(*kept[i]);
  }
  count_ = 0;
}

std::vector<PlacedPoint> thinned(const std::vector<const PlacedPoint*>& run, bool swapped) {
  std::vector<PlacedPoint> kept;
  ColumnThinner thinner(kept, swapped);
  for (const PlacedPoint* point : run) thinner.add(*point);
  thinner.flush();
  return kept;
}

}  // namespace vizire
