// The requests of colour axes. Being axes, they answer every request of an axis too.
#include "core/request_table.h"
#include "xy/color_axis.h"

namespace vizire {

// Ties each request of a colour axis to the ColorAxis method that answers it. Everything is
// entered under the one type name taken from the table: the calls that change settings go in as
// setters, and the getters, which have something to give back, go in as actions. The method is a
// template argument, while its parameter names stand in a plain string, so a changed parameter
// list must be changed in both.
void addColorAxisRequests(RequestTable& table) {
  auto axis = table.of("ColorAxis");
  axis.setter<&ColorAxis::setColorGradient>("setColorGradient(isContinuous, colors, underflowColor, overflowColor)");
  axis.setter<&ColorAxis::setColorScale>("setColorScale(colorStops, underflowColor, overflowColor)");
  axis.action<&ColorAxis::getColorScale>("getColorScale()");
  axis.setter<&ColorAxis::setAxisPos>("setAxisPos(x, y, alignment)");
  axis.setter<&ColorAxis::setLevels>("setLevels(maxLevels)");
  axis.setter<&ColorAxis::setCompactAxis>("setCompactAxis(b)");
  axis.setter<&ColorAxis::setAxisBorder>("setAxisBorder(edgeColor, raisedEffect)");
  axis.setter<&ColorAxis::setBoundingBox>("setBoundingBox(fillColor, edgeColor, raisedEffect)");
  axis.setter<&ColorAxis::setBoxMargin>("setBoxMargin(m)");
  axis.setter<&ColorAxis::setBoxMargin2>("setBoxMargin2(leftMargin, rightMargin, topMargin, bottomMargin)");
  axis.setter<&ColorAxis::setRoundedCorners>("setRoundedCorners(r1, r2, r3, r4)");
  axis.action<&ColorAxis::getBoxWidth>("getBoxWidth()");
  axis.action<&ColorAxis::getBoxHeight>("getBoxHeight()");
  axis.action<&ColorAxis::getColor>("getColor(z)");
}

}  // namespace vizire
