#include "server/catalog.h"

#include "api/root.h"
#include "chart/chart.h"
#include "meters3d/meters.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  static constexpr ClassRef classes[] = {
      rootClass,        dbTableClass,      baseChartClass,       boxClass,          drawAreaClass,
      legendBoxClass,   lineClass,         multiChartClass,      textBoxClass,      ttfTextClass,
      tableClass,       multiPagePdfClass, imageMapHandlerClass, meterPointerClass, angularMeterClass,
      linearMeterClass,
  };
  return classes;
}

}  // namespace zintaro
