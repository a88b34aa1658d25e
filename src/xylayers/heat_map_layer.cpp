// DiscreteHeatMapLayer: a grid of cells coloured by their values.
#include "bridge/startup.h"
#include "xy/xy.h"

namespace zintaro {

// Describes the heat map layer, built on the first call and shared by later ones. Its colour axis
// members match those of the contour layer, but ColorAxis is sent under this class's own name.
const ClassInfo& discreteHeatMapLayerClass() {
  // The argument of setDirectColoring defaults to true, so a bare call turns direct colouring on
  // and false has to be passed to turn it off.
  static const Family own(
      "DiscreteHeatMapLayer",
      {
          procedure("setDirectColoring", {{"b", true}}, "Takes each value as the colour of its cell."),
          procedure("setCellGap", {"gap"}, "Leaves this many pixels between cells."),
          maker(colorAxisClass, "setColorAxis", {"x", "y", "alignment", "length", "orientation"},
                "Puts the colour axis with the point of its box that the alignment names at (x, y), its bar length "
                "pixels long, its labels at the side that orientation names."),
          maker(colorAxisClass, "ColorAxis", {}, "The colour axis, which stands beside the plot area by default.")
              .sends("DiscreteHeatMapLayer.colorAxis"),
      });
  // Both families are taken whole with all(), so a member added to own is listed without a change
  // here.
  static const ClassInfo info({
      .identity =
          {"DiscreteHeatMapLayer", "54858467-9062-4B94-9980-D87F364ACB00", "33D90CBC-4A06-4557-83D9-1E4EAEF7B4FF", {}},
      .meaning =
          "A layer of cells in a grid, each in the colour of its value; a data label stands in the middle of its "
          "cell, with the fields x, y, z (also value), xLabel, yLabel, xIndex, yIndex, dataSet and dataItem; the "
          "cells are data set 0, whose own labels and image map areas are theirs.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), layerMembers().all()},
  });
  return info;
}

}  // namespace zintaro
