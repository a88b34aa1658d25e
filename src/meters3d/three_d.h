// The 3-D charts: the surface and the scatter chart, with the members that both have.
#pragma once

#include "chart/chart.h"

namespace zintaro {

// The plot box, the view, the axes and the walls, and where a point of the data is drawn.
const Family& threeDChartMembers();
// The sizes of the plot box and the angles of the view, which only the surface chart answers.
const Family& plotRegionQueries();

const ClassInfo& surfaceChartClass();
const ClassInfo& threeDScatterChartClass();
const ClassInfo& threeDScatterGroupClass();

}  // namespace zintaro
