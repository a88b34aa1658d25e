// Pie, pyramid, polar and tree-map charts, and the parts that they hand out.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const ClassInfo& pieChartClass();
const ClassInfo& sectorClass();
const ClassInfo& pyramidChartClass();
const ClassInfo& pyramidLayerClass();
const ClassInfo& treeMapChartClass();
const ClassInfo& treeMapNodeClass();
const ClassInfo& polarChartClass();
const ClassInfo& angularAxisClass();
const ClassInfo& radialAxisClass();
const ClassInfo& polarLineLayerClass();
const ClassInfo& polarAreaLayerClass();
const ClassInfo& polarSplineAreaLayerClass();
const ClassInfo& polarSplineLineLayerClass();
const ClassInfo& polarVectorLayerClass();

}  // namespace zintaro
