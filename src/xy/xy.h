// The XY chart, its axes, plot area, layers and data sets.
#pragma once

#include "chart/chart.h"

namespace zintaro {

const ClassInfo& xyChartClass();
const ClassInfo& axisClass();
const ClassInfo& colorAxisClass();
const ClassInfo& plotAreaClass();
const ClassInfo& layerClass();
const ClassInfo& dataSetClass();
const ClassInfo& barLayerClass();
const ClassInfo& lineLayerClass();
const ClassInfo& areaLayerClass();
const ClassInfo& scatterLayerClass();
const ClassInfo& stepLineLayerClass();
const ClassInfo& splineLayerClass();
const ClassInfo& interLineLayerClass();

// The members that every axis class repeats, and every layer class.
const Family& axisMembers();
const Family& layerMembers();

}  // namespace zintaro
