// The server side of the chart viewer in the browser: the viewer and its view-port control.
#pragma once

#include "bridge/wrapper.h"

namespace zintaro {

const ClassInfo& webChartViewerClass();
const ClassInfo& webViewPortControlClass();

// The root object's factories of the two.
const Family& webFactoryMembers();

// id, ImageUrl, ChartMetrics and renderHTML, which both classes have.
const Family& webViewerMembers();

// A file name as it may stand between the double quotes of a Content-Disposition header.
std::wstring quotedHeaderText(std::wstring_view name);

}  // namespace zintaro
