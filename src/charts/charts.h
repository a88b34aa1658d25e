// Pie, pyramid and tree-map charts, and the parts that they hand out.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const ClassInfo& pieChartClass();
const ClassInfo& sectorClass();
const ClassInfo& pyramidChartClass();
const ClassInfo& pyramidLayerClass();
const ClassInfo& treeMapChartClass();
const ClassInfo& treeMapNodeClass();

}  // namespace zintaro
