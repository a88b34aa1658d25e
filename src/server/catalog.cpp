#include "server/catalog.h"

#include "api/root.h"
#include "chart/chart.h"
#include "charts/charts.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  static constexpr ClassRef classes[] = {
      rootClass,         dbTableClass,      baseChartClass,       boxClass,         drawAreaClass,
      legendBoxClass,    lineClass,         multiChartClass,      textBoxClass,     ttfTextClass,
      tableClass,        multiPagePdfClass, imageMapHandlerClass, pieChartClass,    sectorClass,
      pyramidChartClass, pyramidLayerClass, treeMapChartClass,    treeMapNodeClass,
  };
  return classes;
}

}  // namespace zintaro
