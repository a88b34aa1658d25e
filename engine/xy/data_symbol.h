// How a data set marks a point: its image, its polygon or its shape.
#pragma once

#include "xy/layer.h"

namespace vizire {

void paintDataSymbol(Painter painter, const DataSet& set, Point at, Size size, Color fill, Color edge);

}  // namespace vizire
