#include "server/catalog.h"

#include "api/root.h"
#include "chart/chart.h"
#include "charts/charts.h"
#include "finance/data.h"
#include "finance/finance_chart.h"
#include "meters3d/meters.h"
#include "web/web.h"
#include "xy/xy.h"
#include "xylayers/xylayers.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  static constexpr ClassRef classes[] = {
      rootClass,
      dbTableClass,
      baseChartClass,
      boxClass,
      drawAreaClass,
      legendBoxClass,
      markClass,
      lineClass,
      multiChartClass,
      textBoxClass,
      ttfTextClass,
      tableClass,
      multiPagePdfClass,
      imageMapHandlerClass,
      xyChartClass,
      axisClass,
      plotAreaClass,
      layerClass,
      dataSetClass,
      barLayerClass,
      lineLayerClass,
      areaLayerClass,
      scatterLayerClass,
      stepLineLayerClass,
      splineLayerClass,
      interLineLayerClass,
      candleStickLayerClass,
      hlocLayerClass,
      boxWhiskerLayerClass,
      meterPointerClass,
      angularMeterClass,
      linearMeterClass,
      pieChartClass,
      sectorClass,
      pyramidChartClass,
      pyramidLayerClass,
      treeMapChartClass,
      treeMapNodeClass,
      polarChartClass,
      angularAxisClass,
      radialAxisClass,
      polarLineLayerClass,
      polarAreaLayerClass,
      polarSplineAreaLayerClass,
      polarSplineLineLayerClass,
      polarVectorLayerClass,
      arrayMathClass,
      ranTableClass,
      ranSeriesClass,
      financeSimulatorClass,
      financeChartClass,
      webChartViewerClass,
      webViewPortControlClass,
  };
  return classes;
}

}  // namespace zintaro
