// The requests of pie charts and their sectors.
#include "core/request_table.h"
#include "pie/pie_chart.h"

namespace vizire {

// Ties each signature text to the method that serves it. The names in a text stand in the order of
// the method's parameters but need not match them: shadingMethod fills shading, and layoutMethod
// fills layout.
void addPieRequests(RequestTable& table) {
  auto pie = table.of("PieChart");
  // create is static and hands back a new chart, so there is no earlier layout to change and it is
  // an action, not a setter.
  pie.action<PieChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  pie.setter<&PieChart::setPieSize>("setPieSize(x, y, r)");
  pie.setter<&PieChart::setDonutSize>("setDonutSize(x, y, r, r2)");
  pie.setter<&PieChart::set3D>("set3D(depth, angle, shadowMode)");
  pie.setter<&PieChart::set3D2>("set3D2(depths, angle, shadowMode)");
  pie.setter<&PieChart::setStartAngle>("setStartAngle(startAngle, clockWise)");
  pie.setter<&PieChart::setExplode>("setExplode(sectorNo, distance)");
  pie.setter<&PieChart::setExplodeGroup>("setExplodeGroup(startSector, endSector, distance)");
  pie.setter<&PieChart::setLabelFormat>("setLabelFormat(formatString)");
  pie.setter<&PieChart::setLabelStyle>("setLabelStyle(font, fontSize, fontcolor)");
  pie.setter<&PieChart::setLabelPos>("setLabelPos(pos, joinLineColor)");
  pie.setter<&PieChart::setLabelLayout>("setLabelLayout(layoutMethod, pos, topBound, bottomBound)");
  pie.setter<&PieChart::setJoinLine>("setJoinLine(joinLineColor, joinLineWidth)");
  pie.setter<&PieChart::setLineColor>("setLineColor(edgeColor, joinLineColor)");
  pie.setter<&PieChart::setData>("setData(data, labels)");
  // A sector begins with no settings of its own, so handing one out leaves the layout as it was.
  pie.action<&PieChart::sector>("sector(sectorNo)");
  pie.setter<&PieChart::setSectorStyle>("setSectorStyle(shadingMethod, edgeColor, edgeWidth)");

  // Many names repeat the pie's, but these requests write the sector's own settings, and a value
  // left unset there falls back to the pie's.
  auto sector = table.of("Sector");
  sector.setter<&Sector::setExplode>("setExplode(distance)");
  sector.setter<&Sector::setLabelFormat>("setLabelFormat(formatString)");
  sector.setter<&Sector::setLabelStyle>("setLabelStyle(font, fontSize, fontcolor)");
  sector.setter<&Sector::setLabelPos>("setLabelPos(pos, joinLineColor)");
  // Takes two arguments against the pie's four, since topBound and bottomBound are kept by the pie
  // alone.
  sector.setter<&Sector::setLabelLayout>("setLabelLayout(layoutMethod, pos)");
  sector.setter<&Sector::setJoinLine>("setJoinLine(joinLineColor, joinLineWidth)");
  sector.setter<&Sector::setColor>("setColor(color, edgeColor, joinLineColor)");
  // This and getLabelCoor are const and only tell where something was drawn, so they are actions
  // among the setters.
  sector.action<&Sector::getImageCoor>("getImageCoor(offsetX, offsetY)");
  sector.action<&Sector::getLabelCoor>("getLabelCoor(offsetX, offsetY)");
  sector.setter<&Sector::setStyle>("setStyle(shadingMethod, edgeColor, edgeWidth)");
}

}  // namespace vizire
