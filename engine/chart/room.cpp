/*
 * Computes where boxes and plots can go using rectangle arithmetic alone. The functions share no
 * state and return new values, so they can be called in any order.
 */
#include "chart/room.h"

#include <algorithm>

namespace vizire {

Rect beside(const Rect& area, const Rect& box, const PlotFit& fit) {
  const Rect reached = area.intersection(box);
  if (reached.isEmpty()) return area;
  const Rect candidates[] = {
      {area.left, area.top, area.right, reached.top},
      {area.left, reached.bottom, area.right, area.bottom},
      {area.left, area.top, reached.left, area.bottom},
      {reached.right, area.top, area.right, area.bottom},
  };
  const Rect* best = nullptr;
  double bestFit = 0;
  for (const Rect& candidate : candidates) {
    if (candidate.isEmpty()) continue;
    const double own = fit(candidate.size());
    // Only a strictly better fit replaces the best, so a tie goes to the earlier candidate: above,
    // below, left, then right.
    if (!best || own > bestFit) best = &candidate, bestFit = own;
  }
  // A box that covers the whole area leaves no candidate, and the area comes back whole.
  return best ? *best : area;
}

bool reachesInto(const Rect& box, Point center, Size radii) {
  if (radii.width <= 0 || radii.height <= 0) return false;
  // Clamping finds the box's nearest point to the centre. For a box from 30 to 50, centre 0 and
  // radius 40, dx is 0.75.
  const double dx = (std::clamp(center.x, box.left, box.right) - center.x) / radii.width;
  const double dy = (std::clamp(center.y, box.top, box.bottom) - center.y) / radii.height;
  return dx * dx + dy * dy < 1;
}

Rect movedInside(const Rect& rect, const Rect& bounds) {
  const double dx = rect.right > bounds.right ? bounds.right - rect.right : 0;
  const double dy = rect.bottom > bounds.bottom ? bounds.bottom - rect.bottom : 0;
  // Right and bottom go first, so that left and top win when the rectangle is too large.
  Rect moved = rect.moved({dx, dy});
  return moved.moved({std::max(bounds.left - moved.left, 0.0), std::max(bounds.top - moved.top, 0.0)});
}

}  // namespace vizire
