// The layers of an XY chart that colour by a colour axis.
#pragma once

#include "xy/xy.h"

namespace zintaro {

const ClassInfo& discreteHeatMapLayerClass();
const ClassInfo& contourLayerClass();

}  // namespace zintaro
