// ColorAxis: the axis base members, and the colours that the axis stands for.
#include "xy/xy.h"

namespace zintaro {

// Builds ColorAxis from two tables: its own colour and box members, and the axis members it shares
// with Axis. Because the shared entries bring their handlers along, calls such as setLabels or
// setLinearScale choose their forms here just as they do on a plain axis.
const ClassInfo& colorAxisClass() {
  // The setters from setColorGradient to setRoundedCorners are declared as functions with an
  // AlwaysEmpty result, whereas setColorScale is a procedure. The two kinds are not
  // interchangeable: a caller of the former is given an empty value. The order counts here too,
  // since the runs below cut this table between getColor and setColorScale.
  static const Family own(
      "ColorAxis",
      {
          function("setColorGradient",
                   {{"isContinuous", 1}, optional("colors"), {"underflowColor", -1}, {"overflowColor", -1}},
                   "Colours the scale with colours spread evenly from its low end to its high end, smoothly or one "
                   "for each level; values beyond the ends take the underflow and overflow colours.")
              .returning(Result::AlwaysEmpty),
          function("setAxisPos", {"x", "y", "alignment"},
                   "Puts the box of the axis with the point that the alignment names at (x, y).")
              .returning(Result::AlwaysEmpty),
          function("setLevels", {"maxLevels"}, "Divides the scale into at most this many levels.")
              .returning(Result::AlwaysEmpty),
          function("setCompactAxis", {{"b", 1}},
                   "Draws a bar half as wide, with its labels right beside it rather than beyond ticks.")
              .returning(Result::AlwaysEmpty),
          function("setAxisBorder", {"edgeColor", {"raisedEffect", 0}}, "Sets the edge of the colour bar.")
              .returning(Result::AlwaysEmpty),
          function("setBoundingBox", {"fillColor", {"edgeColor", transparent}, {"raisedEffect", 0}},
                   "Sets the background and edge of the box around the bar, its labels and its title.")
              .returning(Result::AlwaysEmpty),
          function("setBoxMargin", {"m"}, "Sets the room between the box and what it holds, on every side.")
              .returning(Result::AlwaysEmpty),
          function("setBoxMargin2", {"leftMargin", "rightMargin", "topMargin", "bottomMargin"},
                   "Sets the room between the box and what it holds, side by side.")
              .returning(Result::AlwaysEmpty),
          function("setRoundedCorners", {{"r1", 10}, {"r2", -1}, {"r3", -1}, {"r4", -1}},
                   "Rounds the corners of the box, clockwise from the top left; -1 takes the first radius.")
              .returning(Result::AlwaysEmpty),
          function("getBoxWidth", {}, "The width of the box in pixels."),
          function("getBoxHeight", {}, "The height of the box in pixels."),
          function("getColor", {"z"}, "The colour that stands for a value."),
          procedure("setColorScale", {"colorStops", {"underflowColor", -1}, {"overflowColor", -1}},
                    "Colours the scale through stops, pairs of a value and a colour: v0, c0, v1, c1...; two stops "
                    "at one value make a sharp step; values beyond the ends take the underflow and overflow "
                    "colours."),
          function("getColorScale", {},
                   "The colours of the scale as stops, pairs of a value and a colour, as setColorScale takes them."),
      });
  // The same object that axisClass uses, not a copy, so an edit to axisMembers reaches both
  // classes.
  const Family& axis = axisMembers();
  // The runs interleave the two tables: own members up to getColor, axis members up to
  // getThickness, parentBinding, axis members from getX to setLabelAlignment, the two colour scale
  // members, then syncScale by itself. syncScale is taken singly because it comes after
  // setColorScale and getColorScale here, while in the shared table it directly follows
  // setLabelAlignment. An axis member added between those two would join Axis but not ColorAxis.
  static const ClassInfo info({
      .identity = {"ColorAxis",
                   "46B2D735-8235-4BF8-B94C-257C19A40EFB",
                   "42690CB8-DF87-4B1C-A537-EA55EFA81E5E",
                   {"1C6C912F-FAB7-4B2F-8D6B-00E91E7B08BA", "720A21CB-376C-474A-B330-73B5B3424519"}},
      .meaning = "The colour scale of a layer or a 3-D chart: an axis of values drawn as a bar of their colours.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setColorGradient", "getColor"), axis.run("setLabelStyle", "getThickness"),
               parentBinding(), axis.run("getX", "setLabelAlignment"), own.run("setColorScale", "getColorScale"),
               axis.one("syncScale")},
  });
  return info;
}

}  // namespace zintaro
