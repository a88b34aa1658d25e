// The members that both meters share, and the pointer that they hand out.
#include "meters3d/meters.h"

namespace zintaro {
namespace {

// With labels in place of the major step, the minor step may be their format.
bool isFormat(const Variant& minorTickInc) {
  // An empty or null value means that no format was given, which sends setScale to setScale2. Both
  // have to be caught here, or they could fall through to the last line, which accepts whatever is
  // left.
  if (minorTickInc.isEmpty() || minorTickInc.isNull()) return false;
  // SysStringLen gives 0 for a null BSTR as it does for an empty one, so both count as no format.
  // Text is judged by its length alone and before the numeric test: the string "0" has length 1
  // and is a format, while the number 0 is not.
  if (minorTickInc.vt == VT_BSTR) return SysStringLen(minorTickInc.bstrVal) > 0;
  // The table gives minorTickInc the default 0, so setScale(0, 100, labels) arrives here with 0
  // and ends in setScale2. A number other than 0 goes to setScale3 in the format's place.
  if (minorTickInc.isNumeric()) return minorTickInc.toDouble() != 0;
  // What is neither blank, text nor a number is taken for a format and left to setScale3.
  return true;
}

// The third argument chooses first, and the fourth matters only after it. setScale(0, 100, 20, 10)
// is forwarded as it stands, setScale(0, 100, labels) becomes setScale2, and setScale(0, 100,
// labels, "{value}%") becomes setScale3.
Variant setScale(Call& call) {
  const Variant &lower = call[0], &upper = call[1], &labels = call[2], &minorTickInc = call[3];
  // This test has to come before isFormat: beside a numeric major step, a minor step of 10 is a
  // real step, yet isFormat would answer true for it.
  if (!startup::IsArrayLike(labels)) return forward(call);
  // The label forms have no place for microTickInc, so call[4] is left out of both. The targets
  // are given by name, so these strings must follow when an entry of the table is renamed.
  if (isFormat(minorTickInc)) return call.own("setScale3", {lower, upper, labels, minorTickInc});
  return call.own("setScale2", {lower, upper, labels});
}

// An outline of coordinates in place of a shape code goes to the request with a 2.
Variant withArrayOverload(Call& call) {
  // The name to start from comes from the member being called, not from a literal, which lets one
  // handler serve both setShape and setShapeAndOffset. It relies on two things: the member's own
  // request is first in its list, and the shape code or outline is argument 0.
  return forwardAs(call, startup::ArrayOverloadName(call.slot().member->requests[0], call[0]));
}

}  // namespace

// The dial and the linear meter both take their shared members from this one table, so a change to
// an entry reaches both.
const Family& meterBaseMembers() {
  // Both meters cut this table into addPointer to getCoor and addColorScale by itself. A member
  // added between those two, or after addColorScale, reaches neither meter until their runs name
  // it; one added before getCoor reaches both at once. The 0 for minorTickInc in setScale must
  // stay a value that isFormat reads as no format.
  static const Family family(
      "BaseMeter",
      {
          maker(meterPointerClass, "addPointer", {"value", {"fillColor", lineColor}, {"edgeColor", -1}},
                "Adds a pointer at a value of the scale; a value beyond the scale rests at its end."),
          procedure("setScale",
                    {"lowerLimit", "upperLimit", {"majorTickInc", 0}, {"minorTickInc", 0}, {"microTickInc", 0}},
                    "Sets the scale and the steps of its three kinds of ticks; a major step of 0 is chosen to suit "
                    "the meter, one that divides the range so that both ends are labelled. With an array of labels "
                    "in place of the major step, the same as setScale2, or as setScale3 when minorTickInc is a "
                    "format.")
              .handledBy(setScale),
          procedure("setScale2", {"lowerLimit", "upperLimit", "labels"},
                    "Sets the scale with labels spread evenly from one end to the other; a label \"-\" is a minor "
                    "tick."),
          procedure("setScale3", {"lowerLimit", "upperLimit", "labels", {"formatString", ""}},
                    "Sets the scale with labels spread evenly, numbers among them written in the format."),
          procedure("addLabel", {"pos", "label"},
                    "Adds a major tick with a label at a value of the scale, in place of any label there; it is "
                    "drawn even where the scale's own labels crowd it, and those that it would touch are left out."),
          function("getLabel", {"i"},
                   "The text of the i-th label from the lower end, counted from 0, as drawn: \"\" for one that a "
                   "crowded scale leaves out, and beyond."),
          function("getTicks", {}, "The values of the major ticks, from the lower end."),
          maker(textBoxClass, "setLabelStyle",
                {{"font", "bold"}, {"fontSize", -1}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Sets the font of the scale's labels, a size of -1 suiting the meter, and returns their style."),
          procedure("setLabelPos", {"labelInside", {"labelOffset", 0}},
                    "Puts the labels inside the scale or beyond it, further away by labelOffset pixels; unless set, "
                    "they stand inside an angular meter's scale and beyond a linear meter's."),
          procedure("setLabelFormat", {"formatString"}, "Sets the format of numeric labels, such as \"{value}%\"."),
          procedure("setTickLength", {"majorLen", {"minorLen", engineChooses}, {"microLen", engineChooses}},
                    "Sets the length of the ticks in pixels; a negative length points the other way."),
          procedure("setLineWidth", {"axisWidth", {"majorTickWidth", 1}, {"minorTickWidth", 1}, {"microTickWidth", 1}},
                    "Sets the width of the scale's line, 0 for none, and of its ticks."),
          procedure("setMeterColors", {"axisColor", {"labelColor", -1}, {"tickColor", -1}},
                    "Sets the colours of the scale's line, its labels and its ticks; -1 keeps a colour."),
          function("getCoor", {"v"},
                   "Where a value lies: an angle on an angular meter, a pixel coordinate along a linear one."),
          procedure("addColorScale",
                    {"colorStops",
                     {"startPos", engineChooses},
                     {"startWidth", engineChooses},
                     {"endPos", engineChooses},
                     {"endWidth", engineChooses},
                     {"edgeColor", -1}},
                    "Adds a band along the scale coloured by value, from an array of values and colours; it lies at "
                    "startPos with startWidth at the lower end and at endPos with endWidth at the upper end."),
      });
  return family;
}

// The shared addPointer and the dial's addPointer2 both name this function as the class of what
// they make, so an entry added here shows up on pointers from either.
const ClassInfo& meterPointerClass() {
  // The orSends entries name the second request that withArrayOverload may switch to. Each pair
  // keeps its remaining arguments in the same order, lengthRatio and widthRatio for setShape and
  // setShape2, so only the request's name has to change; a parameter added to one of a pair must
  // be added to the other.
  static const Family members(
      "MeterPointer",
      {
          procedure("setColor", {"fillColor", {"edgeColor", -1}},
                    "Sets the fill and the edge colour; an edge of -1 is a darker fill."),
          procedure("setPos", {"value"}, "Moves the pointer to a value; beyond the scale it rests at the end."),
          procedure("setShape", {"pointerType", {"lengthRatio", noValue}, {"widthRatio", noValue}},
                    "Sets the shape by its code, with its length and its width as shares of the dial's radius or "
                    "of the linear meter's thickness; with an array of coordinates, the same as setShape2.")
              .handledBy(withArrayOverload)
              .orSends("setShape2"),
          procedure("setShape2", {"pointerCoor", {"lengthRatio", noValue}, {"widthRatio", noValue}},
                    "Sets the outline by x and y pairs: y runs from 0 at the pivot to 1 at the tip, x across in the "
                    "same units as the width; NewShape begins another outline."),
          procedure("setZOrder", {"z"}, "Sets where the pointer lies among the chart's parts; higher is nearer."),
          procedure("setShapeAndOffset",
                    {"pointerType", {"startOffset", noValue}, {"endOffset", noValue}, {"widthRatio", noValue}},
                    "Sets the shape, and where it begins and ends as shares of the meter's length; with an array of "
                    "coordinates, the same as setShapeAndOffset2.")
              .handledBy(withArrayOverload)
              .orSends("setShapeAndOffset2"),
          procedure("setShapeAndOffset2",
                    {"pointerCoor", {"startOffset", noValue}, {"endOffset", noValue}, {"widthRatio", noValue}},
                    "Sets the outline, and where it begins and ends as shares of the meter's length."),
      });
  // The whole table is taken, so a new entry needs no change here. Unlike the two meters, the
  // pointer names no destroyRequest.
  static const ClassInfo info({
      .identity = {"MeterPointer",
                   "2A4CE0EE-368E-40E5-96DC-E35CC136D540",
                   "D18530D5-13BE-4671-8020-B1D8237AD88A",
                   {"7CC54207-89CA-4166-8979-CE6AD8EA1597"}},
      .meaning = "A pointer of a meter: its value, colours, shape and place in the z-order.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro
