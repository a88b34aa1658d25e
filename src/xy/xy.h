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

// The symbols of points, which data sets, polar layers and 3-D scatter groups declare alike: setDataSymbol to
// setDataSymbol3, where a shape that comes without a size is omittedSize pixels large, and setDataSymbol4, which
// stands apart from them in the slot order of some classes.
std::vector<Member> dataSymbolMembers(short omittedSize);
std::vector<Member> polygonSymbolMember();

}  // namespace zintaro
