// The layers of an XY chart that draw more than one value a point: prices, boxes, trends and vectors.
#pragma once

#include "xy/xy.h"

namespace zintaro {

const ClassInfo& candleStickLayerClass();
const ClassInfo& hlocLayerClass();
const ClassInfo& boxWhiskerLayerClass();
const ClassInfo& trendLayerClass();
const ClassInfo& vectorLayerClass();

// The members of the layers drawn as boxes or bars a point.
const Family& boxLayerMembers();

}  // namespace zintaro
