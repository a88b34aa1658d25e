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
// The layers of kinds of their own, which the chart makes; their classes are in xylayers/, above this folder.
const ClassInfo& candleStickLayerClass();
const ClassInfo& hlocLayerClass();
const ClassInfo& boxWhiskerLayerClass();
const ClassInfo& trendLayerClass();
const ClassInfo& vectorLayerClass();
const ClassInfo& discreteHeatMapLayerClass();
const ClassInfo& contourLayerClass();

// The members that every axis class repeats, and every layer class.
const Family& axisMembers();
const Family& layerMembers();

// A layer class: its runs follow its binding.
ClassInfo* layerKind(const char* name, const char* meaning, const char* classId, const char* interfaceId,
                     std::vector<const char*> older, std::vector<Run> own);

// A data set's symbol: a polygon in an array, a shape with its size (omittedSize when there is none), or an image
// through setDataSymbol2; and that member, which takes a drawing surface through setDataSymbol3.
Variant dataSymbol(Call& call, short omittedSize);
Variant dataSymbolImage(Call& call);

}  // namespace zintaro
