// The layers of an XY chart that draw more than one value a point: prices, boxes, trends and vectors. Their classes
// are declared in xy/xy.h, since the chart makes them.
#pragma once

#include "xy/xy.h"

namespace zintaro {

// The members of the layers drawn as boxes or bars a point.
const Family& boxLayerMembers();

}  // namespace zintaro
