// Labels that stand in a column beside what they label, each as near the height of its part as the others let it.
#pragma once

#include <vector>

#include "core/geometry.h"

namespace vizire {

// Moves the rectangles up or down so that no two overlap and, where there is room, all lie between the bounds.
void spreadApart(std::vector<Rect*> column, double top, double bottom, double spacing);

}  // namespace vizire
