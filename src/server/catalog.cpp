#include "server/catalog.h"

#include "api/root.h"
#include "chart/chart.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  static constexpr ClassRef classes[] = {
      rootClass,       dbTableClass, baseChartClass, boxClass,   drawAreaClass,     legendBoxClass,       lineClass,
      multiChartClass, textBoxClass, ttfTextClass,   tableClass, multiPagePdfClass, imageMapHandlerClass,
  };
  return classes;
}

}  // namespace zintaro
