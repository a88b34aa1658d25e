#include "server/catalog.h"

#include "api/root.h"
#include "chart/chart.h"
#include "charts/charts.h"
#include "finance/data.h"
#include "finance/finance_chart.h"
#include "meters3d/meters.h"
#include "meters3d/three_d.h"
#include "web/web.h"
#include "xy/xy.h"

namespace zintaro {

std::span<const ClassRef> allClasses() {
  // One class a line, however many there are.
  // clang-format off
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
      colorAxisClass,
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
      trendLayerClass,
      vectorLayerClass,
      discreteHeatMapLayerClass,
      contourLayerClass,
      meterPointerClass,
      angularMeterClass,
      linearMeterClass,
      surfaceChartClass,
      threeDScatterChartClass,
      threeDScatterGroupClass,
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
  // clang-format on
  return classes;
}

}  // namespace zintaro
