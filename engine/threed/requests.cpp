// The requests of the 3-D charts and their groups.
#include "core/request_table.h"
#include "threed/scatter_chart.h"
#include "threed/surface_chart.h"

namespace vizire {

// Fills the table with the requests of the charts and of the scatter group. Each entry binds the
// member named in its template argument to a text that gives the request's name and its arguments;
// a changed parameter list needs its text changed too.
void addThreeDRequests(RequestTable& table) {
  // These members are all named through ThreeDChart and make no chart: `create` is registered only
  // for the surface and scatter charts below.
  auto chart = table.of("ThreeDChart");
  chart.setter<&ThreeDChart::setPlotRegion>("setPlotRegion(cx, cy, xWidth, yDepth, zHeight)");
  chart.setter<&ThreeDChart::setViewAngle>("setViewAngle(elevation, rotation, twist)");
  chart.setter<&ThreeDChart::setPerspective>("setPerspective(perspective)");
  // The axes are registered with setter() although they take no arguments, as is colorAxis()
  // below.
  chart.setter<&ThreeDChart::xAxis>("xAxis()");
  chart.setter<&ThreeDChart::yAxis>("yAxis()");
  chart.setter<&ThreeDChart::zAxis>("zAxis()");
  chart.setter<&ThreeDChart::setZAxisPos>("setZAxisPos(pos)");
  chart.setter<&ThreeDChart::setColorAxis>("setColorAxis(x, y, alignment, length, orientation)");
  chart.setter<&ThreeDChart::colorAxis>("colorAxis()");
  chart.setter<&ThreeDChart::setWallVisibility>("setWallVisibility(xyVisible, yzVisible, zxVisible)");
  chart.setter<&ThreeDChart::setWallColor>("setWallColor(xyColor, yzColor, zxColor, borderColor)");
  chart.setter<&ThreeDChart::setWallThickness>("setWallThickness(xyThickness, yzThickness, zxThickness)");
  // The two literals join into one text, so the first must keep its comma and space at the end.
  chart.setter<&ThreeDChart::setWallGrid>(
      "setWallGrid(majorXGridColor, majorYGridColor, majorZGridColor, minorXGridColor, minorYGridColor, "
      "minorZGridColor)");
  // All three values are asked for even for one screen coordinate: in a turned view,
  // View::project() mixes x, y and z into both.
  chart.action<&ThreeDChart::getXCoor>("getXCoor(xValue, yValue, zValue)");
  chart.action<&ThreeDChart::getYCoor>("getYCoor(xValue, yValue, zValue)");
  chart.action<&ThreeDChart::getPlotRegionWidth>("getPlotRegionWidth()");
  chart.action<&ThreeDChart::getPlotRegionDepth>("getPlotRegionDepth()");
  chart.action<&ThreeDChart::getPlotRegionHeight>("getPlotRegionHeight()");
  chart.action<&ThreeDChart::getElevationAngle>("getElevationAngle()");
  chart.action<&ThreeDChart::getRotationAngle>("getRotationAngle()");

  auto surface = table.of("SurfaceChart");
  // A static function is named here without the ampersand that the non-static members need.
  surface.action<SurfaceChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  surface.setter<&SurfaceChart::setData>("setData(xData, yData, zData)");
  // Adds a fourth series. In a Mesh, w gives the colour when it is there, and z does otherwise.
  surface.setter<&SurfaceChart::setData2>("setData2(xData, yData, zData, wData)");
  surface.setter<&SurfaceChart::setInterpolation>("setInterpolation(xSamples, ySamples, isSmooth)");
  // Splits smoothness in two, as gridMesh() does with one flag for z and another for w.
  surface.setter<&SurfaceChart::setInterpolation2>("setInterpolation2(xSamples, ySamples, isSmooth, isColorSmooth)");
  surface.setter<&SurfaceChart::setLighting>(
      "setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess)");
  surface.setter<&SurfaceChart::setShadingMode>("setShadingMode(shadingMode, wireWidth)");
  surface.setter<&SurfaceChart::setSurfaceAxisGrid>(
      "setSurfaceAxisGrid(majorXGridColor, majorYGridColor, minorXGridColor, minorYGridColor)");
  surface.setter<&SurfaceChart::setSurfaceDataGrid>("setSurfaceDataGrid(xGridColor, yGridColor)");
  surface.setter<&SurfaceChart::setContourColor>("setContourColor(contourColor, minorContourColor)");
  surface.setter<&SurfaceChart::setWContourColor>("setWContourColor(wContourColor, minorWContourColor)");
  surface.setter<&SurfaceChart::setBackSideBrightness>("setBackSideBrightness(brightness)");
  surface.setter<&SurfaceChart::setBackSideColor>("setBackSideColor(color)");
  surface.setter<&SurfaceChart::setBackSideLighting>(
      "setBackSideLighting(ambientLight, diffuseLight, specularLight, shininess)");
  surface.setter<&SurfaceChart::setSurfaceTexture>("setSurfaceTexture(patternColor)");
  surface.setter<&SurfaceChart::addXYProjection>("addXYProjection(offset)");
  surface.setter<&SurfaceChart::addSurfaceLine>("addSurfaceLine(x, y, color, lineWidth, Side)");
  surface.setter<&SurfaceChart::addSurfaceZone>("addSurfaceZone(x1, y1, x2, y2, fillColor, edgeColor, edgeWidth)");
  // An action like the getters above, while the other members of this chart, apart from `create`,
  // are setters.
  surface.action<&SurfaceChart::getValuesAtPixel>("getValuesAtPixel(pixelX, pixelY)");

  auto scatter = table.of("ThreeDScatterChart");
  scatter.action<ThreeDScatterChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  // Returns the new group by reference, whose own requests are in the group table below.
  scatter.setter<&ThreeDScatterChart::addScatterGroup>(
      "addScatterGroup(xData, yData, zData, name, symbol, symbolSize, fillColor, edgeColor)");

  // There is no `create` here, since groups are made through addScatterGroup().
  auto group = table.of("ThreeDScatterGroup");
  group.setter<&ThreeDScatterGroup::setDataSymbol>("setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth)");
  // The argument is called image here and in the next entry, but this one takes a file name, and
  // setDataSymbol3() takes a drawing surface.
  group.setter<&ThreeDScatterGroup::setDataSymbol2>("setDataSymbol2(image)");
  group.setter<&ThreeDScatterGroup::setDataSymbol3>("setDataSymbol3(image)");
  group.setter<&ThreeDScatterGroup::setDataSymbol4>("setDataSymbol4(polygon, size, fillColor, edgeColor)");
  group.setter<&ThreeDScatterGroup::setDropLine>("setDropLine(dropLineColor, dropLineWidth)");
  // The height may be left automatic and then equals the width.
  group.setter<&ThreeDScatterGroup::setLegendIcon>("setLegendIcon(width, height, color)");
  group.setter<&ThreeDScatterGroup::setSymbolOffset>("setSymbolOffset(offsetX, offsetY)");
}

}  // namespace vizire
