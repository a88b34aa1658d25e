#include "chart/label_columns.h"

#include <algorithm>

namespace vizire {

// Down from the top, then up from the bottom, then down again: the last pass alone decides, so that no two overlap
// even where the bounds are too narrow for them all.
void spreadApart(std::vector<Rect*> column, double top, double bottom, double spacing) {
  std::stable_sort(column.begin(), column.end(),
                   [](const Rect* a, const Rect* b) { return a->center().y < b->center().y; });
  const auto place = [](Rect* rect, double y) { *rect = rect->moved({0, y - rect->top}); };
  const auto down = [&] {
    double floor = top;
    for (Rect* rect : column) place(rect, std::max(rect->top, floor)), floor = rect->bottom + spacing;
  };
  down();
  double ceiling = bottom;
  for (auto it = column.rbegin(); it != column.rend(); ++it) {
    place(*it, std::min((*it)->top, ceiling - (*it)->height()));
    ceiling = (*it)->top - spacing;
  }
  down();
}

}  // namespace vizire
