// PlotArea, the background and grid of an XY chart.
#include "xy/xy.h"

namespace zintaro {

// The plot area is no layer, so it builds its ClassInfo itself instead of through layerKind, with
// the same binding first and the same construct function. All members go in as one run, which
// makes the order of the list the order of the class.
const ClassInfo& plotAreaClass() {
  // Omitted arguments do not all mean the same. setGridColor(0xC0C0C0) sends transparent for
  // vGridColor, so the vertical lines vanish, and -1 for both minor colours. setGridAxis has no
  // defaults: both axes must be passed, with Nothing for the one to leave alone, while
  // moveGridBefore may be called with no argument at all.
  static const Family members(
      "PlotArea",
      {
          procedure("setBackground", {"color", {"altBgColor", -1}, {"edgeColor", -1}},
                    "Sets the background, a second colour for alternate bands, and the edge."),
          procedure("setBackground2", {"img", {"align", 5}},
                    "Puts an image file on the background, where the alignment says."),
          procedure("setGridColor",
                    {"hGridcolor", {"vGridColor", transparent}, {"minorHGridColor", -1}, {"minorVGridColor", -1}},
                    "Sets the colours of the horizontal and vertical grid lines, major and minor."),
          procedure("setGridWidth",
                    {"hGridWidth", {"vGridWidth", -1}, {"minorHGridWidth", -1}, {"minorVGridWidth", -1}},
                    "Sets the widths of the grid lines."),
          procedure("set4QBgColor", {"Q1Color", "Q2Color", "Q3Color", "Q4Color", {"edgeColor", -1}},
                    "Colours the four quarters about the origin, counterclockwise from the top right."),
          procedure("setAltBgColor", {"horizontal", "color1", "color2", {"edgeColor", -1}},
                    "Colours the bands between major ticks in turn, horizontal or vertical."),
          procedure("setGridAxis", {pointerOf("xGridAxis"), pointerOf("yGridAxis")},
                    "Draws the grid lines at the ticks of these axes; Nothing keeps the chart's own."),
          procedure("moveGridBefore", {optional(pointerOf("Layer"))},
                    "Draws the grid just behind the layer, or in front of all layers without one."),
          function("getLeftX", {}, "The left edge of the plot area."),
          function("getTopY", {}, "The top edge of the plot area."),
          function("getWidth", {}, "The width of the plot area."),
          function("getHeight", {}, "The height of the plot area."),
          function("getRightX", {}, "The right edge of the plot area."),
          function("getBottomY", {}, "The bottom edge of the plot area."),
      });
  // Has to come after members, since its runs are taken from that list. Both are built once, in
  // this order, on the first call.
  static const ClassInfo info({
      .identity = {"PlotArea",
                   "E56FBAC7-508E-4975-A6BE-B0D9318702BA",
                   "2501E8B6-C9D8-4E17-ADCE-4E64906F6C83",
                   {"0F52DDB7-1CEB-4D28-8465-523F4B79284F", "4A46F763-FF09-4606-8833-7212251B7E94",
                    "C0517558-8089-4327-85EB-234746A970A3", "4EB5A968-997B-4044-8062-5BB3C7EAC697"}},
      .meaning = "The plot area of an XY chart: its background, bands and grid.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro
