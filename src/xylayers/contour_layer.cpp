// ContourLayer: z over x and y, filled in the colours of a colour axis and crossed by contour lines.
#include "bridge/startup.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// Without a second value, the first marks the contours too.
Variant setExactContour(Call& call) { return send(call, {call[0], call[1].isMissing() ? call[0] : call[1]}); }

}  // namespace

// Builds the description of the contour layer once and returns the same object on each call. Its
// own members are declared as one family but listed in two stretches, with all the shared layer
// members between them.
const ClassInfo& contourLayerClass() {
  // The default -1 means different things in neighbouring members: as minorContourColor it leaves
  // the minor lines out, as minorContourWidth it takes the major width. A grid's zData runs along
  // x first, so with 3 x values the z at x index 2 and y index 1 is element 1 * 3 + 2 = 5,
  // counting from 0. setExactContour goes through the handler above: a lone false is sent as
  // false, false, while true, false is sent unchanged. ColorAxis is sent under another spelling,
  // colorAxis, and like setColorAxis it hands back an object of the colour axis class.
  static const Family own(
      "ContourLayer",
      {
          procedure("setZData", {"zData"}, "Sets the z values: a grid's along x first, or one for each point."),
          procedure("setSmoothInterpolation", {"b"},
                    "Draws a smooth surface through the values rather than straight lines between them."),
          procedure("setContourColor", {"contourColor", {"minorContourColor", -1}},
                    "Sets the colour of the contour lines at the major ticks of the colour axis, and of those at its "
                    "minor ticks, which -1 leaves out."),
          procedure("setContourWidth", {"contourWidth", {"minorContourWidth", -1}},
                    "Sets the width of the major contour lines, and of the minor ones; -1 takes the major width."),
          maker(colorAxisClass, "setColorAxis", {"x", "y", "alignment", "length", "orientation"},
                "Puts the colour axis with the point of its box that the alignment names at (x, y), its bar length "
                "pixels long, its labels at the side that orientation names."),
          maker(colorAxisClass, "ColorAxis", {}, "The colour axis, which stands beside the plot area by default.")
              .sends("ContourLayer.colorAxis"),
          procedure("setZBounds", {"minZ", "maxZ"},
                    "The range of z that an automatic colour scale covers in place of the data's; NoValue keeps the "
                    "data's end."),
          procedure("setExactContour", {{"contour", true}, optional("markContour")},
                    "Changes the colours of the fill exactly at the contour lines, custom ones included; markContour, "
                    "as contour without it, draws each contour level across the colour axis.")
              .handledBy(setExactContour),
          procedure("setContourLabelFormat", {"formatString"},
                    "Labels the major contour lines along their length, such as \"{value|1}\"."),
          maker(textBoxClass, "setContourLabelStyle", {{"font", "normal"}, {"fontSize", 8}, {"fontcolor", textColor}},
                "Labels the major contour lines in this font; the style of the labels."),
          maker(markClass, "addCustomContour",
                {"z",
                 "contourColor",
                 "contourWidth",
                 "contourLabel",
                 {"font", "normal"},
                 {"fontSize", 8},
                 {"fontcolor", textColor}},
                "Adds a contour line at z, with a label along it, a format with the field value; the legend lists a "
                "contour that has a label."),
          procedure("setContourLabelSpacing", {"labelSpacing", "minContourLen"},
                    "Labels a contour line every labelSpacing pixels, and none shorter than minContourLen."),
          function("getZAtValue", {"x", "y"}, "The z value at a place, as the surface is drawn."),
          function("getZAtPixel", {"pixelX", "pixelY"}, "The z value at a pixel of the chart."),
          function("getCrossSection", {"x0", "y0", "x1", "y1"},
                   "The z values along the line between two places, one for each pixel that it crosses."),
      });
  // The two runs of own meet at ColorAxis and setZBounds, which are neighbours in the family. A
  // member declared between those two would fall in neither run and so be left out; one declared
  // inside either stretch is picked up without a change here. The designated fields must keep the
  // order in which ClassInfo declares them, or the initialiser does not compile.
  static const ClassInfo info({
      .identity = {"ContourLayer",
                   "A5730412-D1F1-42C4-A3AA-D2F8B0E9EBDD",
                   "FE319EF4-099A-4F2D-8BF3-75B78F2C0FBF",
                   {"E3C5DA06-EE5A-4615-AA0C-FA2A54C371AF", "F3FC2657-3E05-4D5A-A3E6-4527EBAC4F37"}},
      .meaning = "A layer of z over x and y, in the colours of a colour axis, with contour lines; a data label stands "
                 "on its point, with the fields x, y, z (also value) and dataItem, and one of its own is data set 0's.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setZData", "ColorAxis"), layerMembers().all(),
               own.run("setZBounds", "getCrossSection")},
  });
  return info;
}

}  // namespace zintaro
