// The room that the parts of a chart keep for their texts, and what is left for the plot.
#pragma once

#include <functional>

#include "core/geometry.h"

namespace vizire {

// How well a plot fits in a room of this size: the larger, the better.
using PlotFit = std::function<double(Size)>;

// What is left of the area beside a box that stands in it: the part above, below, left or right of the box that fits
// the plot best. An area that the box does not reach is left whole.
Rect beside(const Rect& area, const Rect& box, const PlotFit& fit);

// Whether the box reaches into the ellipse of these radii about the centre.
bool reachesInto(const Rect& box, Point center, Size radii);

// The rectangle moved the least that puts it inside the bounds; one larger than them keeps its top left inside.
Rect movedInside(const Rect& rect, const Rect& bounds);

}  // namespace vizire
