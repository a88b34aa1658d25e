// The symbols that mark data points and legend keys.
#pragma once

#include "paint/painter.h"

namespace vizire {

// The outline of a symbol of this size, centred on the point.
Path symbolPath(const ShapeCode& shape, Point center, Size size);

void paintSymbol(Painter painter, const ShapeCode& shape, Point center, Size size, Color fill, Color edge,
                 double edgeWidth = 1);

// A symbol alone, as a small picture, for a legend key.
Picture symbolPicture(const ShapeCode& shape, Size size, Color fill, Color edge, const Theme& theme);

}  // namespace vizire
