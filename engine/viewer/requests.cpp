// The requests of chart viewers and view-port controls, which are viewers too.
#include "core/request_table.h"
#include "viewer/web_chart_viewer.h"
#include "xy/axis.h"

namespace vizire {
namespace {

// The viewer starts with an empty store and no chart, and ownership passes to the caller through
// the pointer.
std::unique_ptr<WebChartViewer> createViewer() { return std::make_unique<WebChartViewer>(); }

}  // namespace

void addViewerRequests(RequestTable& table) {
  auto viewer = table.of("WebChartViewer");
  viewer.action<createViewer>("create()");
  viewer.destructor<WebChartViewer>();
  viewer.action<&WebChartViewer::getAttrS>("getAttrS(key, defaultValue)");
  viewer.action<&WebChartViewer::getAttrF>("getAttrF(key, defaultValue)");
  viewer.action<&WebChartViewer::putAttrS>("putAttrS(key, value)");
  viewer.action<&WebChartViewer::putAttrF>("putAttrF(key, value)");
  viewer.action<&WebChartViewer::setFullRange>("setFullRange(id, minValue, maxValue)");
  viewer.action<&WebChartViewer::getValueAtViewPort>("getValueAtViewPort(id, ratio, isLogScale)");
  viewer.action<&WebChartViewer::getViewPortAtValue>("getViewPortAtValue(id, value, isLogScale)");
  // The one request here registered as a setter. It changes the axis it is given, and may also
  // store a full range in the viewer.
  viewer.setter<&WebChartViewer::syncAxisWithViewPort>("syncAxisWithViewPort(axis, id, mode)");
  // The two requests below fall back to this chart when no image address is set, so it has to be
  // set before them.
  viewer.action<&WebChartViewer::setChart>("setChart(c, format)");
  viewer.action<&WebChartViewer::renderHTML>("renderHTML(scriptName, queryString, extraAttrs)");
  viewer.action<&WebChartViewer::partialUpdateChart>("partialUpdateChart(msg, timeout)");
}

}  // namespace vizire
