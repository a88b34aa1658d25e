// The axis base members, and Axis, the class that declares them.
#include "bridge/startup.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// Picks the form by whether a minor length was given. setTickLength(6) goes out under its own name
// with 6 alone, while setTickLength(6, 3) becomes setTickLength2(6, 3), whose two lengths are both
// required.
Variant setTickLength(Call& call) {
  // The table declares minorTickLen as optional without a default, so an omitted length arrives
  // here as missing. It is cut from the list, and no number is made up in its place.
  if (call[1].isMissing()) return send(call, {call[0]});
  // The name is a plain string that the compiler does not check: if the setTickLength2 entry in
  // the table below is renamed, this call must change with it. The same holds for the other names
  // passed to own.
  return call.own("setTickLength2", {call[0], call[1]});
}

// "{missing}" stands for no format, as the missing value does.
Variant setLabels(Call& call) {
  const Variant& format = call[1];
  // The type is tested before toText, and && stops at the first false, so the text comparison is
  // made for VT_BSTR values alone. A format of another type counts as present. The whole text has
  // to match: "{missing}" is absent, but a longer format that contains it is not.
  const bool isAbsent = format.isMissing() || (format.valueType() == VT_BSTR && format.toText() == L"{missing}");
  // The placeholder is dropped along with a truly missing value, so "{missing}" does not go out as
  // a format for the labels to be written in.
  if (isAbsent) return send(call, {call[0]});
  // Both entries are makers of textBoxClass with the same two parameters, so the caller gets the
  // same kind of object by either path. setLabels2 has no handler, so the call does not come back
  // to setLabels.
  return call.own("setLabels2", {call[0], format});
}

// The form with a format alone, the form with labels, or limits and steps.
Variant scaleForms(Call& call, const char* three, const char* two) {
  // A missing second value means that the first is not a lower limit but a format:
  // setLinearScale("{value|2}") becomes setLinearScale3("{value|2}"). With no values at all, the
  // missing first value is passed on, and the third form deals with it. This test comes first, so
  // a later value counts only once an upper limit is there.
  if (call[1].isMissing()) return call.own(three, {call[0]});
  // An array in the third place is a list of labels, not a tick step: setLinearScale(0, 100,
  // labels) becomes setLinearScale2(0, 100, labels). The second form takes three values, so the
  // minor step in call[3] is left behind.
  if (startup::IsArrayLike(call[2])) return call.own(two, {call[0], call[1], call[2]});
  // What is left is limits with numeric steps, such as (0, 100, 20). The steps default to 0 in the
  // table, so (0, 100) also ends here, as (0, 100, 0, 0).
  return forward(call);
}

// The three scale members differ just in the names they hand to scaleForms, the format form first
// and the label form second. The two are both const char*, so swapping them would compile and send
// a lone format to the form that wants limits and labels.
Variant setLinearScale(Call& call) { return scaleForms(call, "setLinearScale3", "setLinearScale2"); }
// Unlike the linear and date forms, both names here lead to members with handlers of their own,
// setLogScale3 and setLogScale2, which look at the values again. A change to scaleForms has to be
// checked against those two as well.
Variant setLogScale(Call& call) { return scaleForms(call, "setLogScale3", "setLogScale2"); }
// A date axis takes the same path: ("{value|yyyy}") goes to setDateScale3, limits with an array go
// to setDateScale2, and limits with steps stay with setDateScale. Neither target has a handler in
// the table.
Variant setDateScale(Call& call) { return scaleForms(call, "setDateScale3", "setDateScale2"); }

// Mirror image of the array test in scaleForms: labels stay here, and a number goes to
// setLogScale. The two handlers cannot pass one call back and forth over the third value, because
// setLogScale hands over arrays alone and this one hands back what is not an array.
Variant setLogScale2(Call& call) {
  // The same IsArrayLike test as in scaleForms must be used here. If the two disagreed about some
  // value, each handler could take it for the other's case.
  if (startup::IsArrayLike(call[2])) return forward(call);
  // The third value becomes the major tick step and the minor step is given as 0: setLogScale2(1,
  // 1000, 10) turns into setLogScale(1, 1000, 10, 0). When labels are omitted, the declared
  // default 0 yields (1, 1000, 0, 0), the same values as setLogScale(1, 1000).
  return call.own("setLogScale", {call[0], call[1], call[2], 0_i2});
}

// Text chooses a logarithmic scale with that format; a truth value chooses between logarithmic and linear.
Variant setLogScale3(Call& call) {
  // This one parameter carries either a format or a truth value, so the tests below go by its
  // type. The order matters: text is taken out first, so that a format is not read as true or
  // false.
  const Variant& choice = call[0];
  // A format needs no change and is passed on as it came. This is also the way out for the text
  // that the next line supplies.
  if (choice.valueType() == VT_BSTR) return forward(call);
  // A missing choice has to be tested before isTrue and counts as true. It does occur: setLogScale
  // without values passes its missing first value to setLogScale3 through scaleForms. True is
  // replaced by a text value, since the parameter stands for a format.
  if (choice.isMissing() || choice.isTrue()) return call.own("setLogScale3", {""});
  // What remains is a value that is neither text nor true, such as False or 0. setLinearScale3
  // declares its format as optional, so the missing value asks for an automatic linear scale
  // without a format, and the False itself is not handed on as one.
  return call.own("setLinearScale3", {Variant::missing()});
}

// Expressed through setMargin: setTopMargin(10) becomes setMargin(10, missing). The bottom margin
// is passed as missing, which that entry declares as optional, and not as 0, which would be a
// margin given by the caller. The table attaches this function with computedBy where the others
// use handledBy.
Variant setTopMargin(Call& call) { return call.own("setMargin", {call[0], Variant::missing()}); }

// With one format, the form that takes one filter: the third value is then its label span.
Variant setMultiFormat(Call& call) {
  // The second format decides, not the second filter, because filter2 has a default and so is
  // present even when the caller left it out. For (f, "{value}", 3) the call becomes
  // setMultiFormat2(f, "{value}", 3, 1): a span of 3, with the last 1 as promoteFirst. With two
  // values the default 1 of filter2 serves as the span.
  if (call[3].isMissing()) return call.own("setMultiFormat2", {call[0], call[1], call[2], 1_i2});
  // With a second format the values keep their declared meaning: the third is a filter, the fifth
  // the span and the sixth promoteFirst.
  return forward(call);
}

}  // namespace

// Holds the axis members in one table that axisClass and colorAxisClass both cut into runs by
// member name, so the order of entries matters. A member inserted between setLabelStyle and
// getThickness lands in both classes; one appended after syncScale lies outside the runs of both
// until they are changed. Entries with a handler pass through the functions above, whose call
// indices follow the parameter order here: moving a parameter means changing its handler too.
const Family& axisMembers() {
  // Being a local static, the table is built once, on the first call, and the language makes that
  // safe when threads arrive together. Classes such as textBoxClass are named without parentheses,
  // so the function is passed and not its result.
  static const Family family(
      "Axis",
      {
          maker(textBoxClass, "setLabelStyle",
                {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Sets the font of the labels; the style of the labels."),
          procedure("setLabelFormat", {"formatString"},
                    "Sets the format of the labels, such as \"{value|2}\", or \"{value|mmm d}\" for dates."),
          procedure("setLabelGap", {"d"}, "Sets the room between the ticks and the labels."),
          maker(textBoxClass, "setTitle", {"text", {"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}},
                "Sets the title of the axis."),
          procedure("setTitlePos", {"alignment", {"titleGap", 3}},
                    "Sets where along the axis the title stands (Left or Top at the left or upper end, Right or Bottom "
                    "at the "
                    "other, Center between), and its room from the labels."),
          procedure("setColors", {"axisColor", {"labelColor", textColor}, {"titleColor", -1}, {"tickColor", -1}},
                    "Sets the colours of the axis line, the labels, the title and the ticks."),
          procedure("setTickLength", {"majorTickLen", optional("minorTickLen")},
                    "Sets the length of the ticks; negative ticks point into the plot area.")
              .handledBy(setTickLength),
          procedure("setTickLength2", {"majorTickLen", "minorTickLen"},
                    "Sets the lengths of the major and minor ticks."),
          procedure("setTickWidth", {"majorTickWidth", {"minorTickWidth", -1}}, "Sets the widths of the ticks."),
          procedure("setTickColor", {"majorTickColor", {"minorTickColor", -1}}, "Sets the colours of the ticks."),
          procedure("setWidth", {"width"}, "Sets the width of the axis line."),
          procedure("setLength", {"length"}, "Lays the scale over this many pixels from the start of the axis."),
          procedure("setPos", {"x", "y", {"align", 5}},
                    "Runs the axis line through (x, y); an alignment other than Center puts the labels at that side."),
          procedure("setTopMargin", {"topMargin"}, "Keeps the scale this far from the high end of the axis.")
              .computedBy(setTopMargin),
          procedure("setMargin", {"topMargin", optional("bottomMargin")},
                    "Keeps the scale this far from the high end of the axis, and from the low end."),
          procedure("setIndent", {"indent"}, "Whether the first and last labels stand half a step in from the ends."),
          procedure("setAutoScale", {{"topExtension", 0.1}, {"bottomExtension", 0.1}, {"zeroAffinity", 0.8}},
                    "How an automatic scale reaches beyond the data, and how readily it starts at zero."),
          procedure("setRounding", {"roundMin", "roundMax"}, "Whether an automatic scale ends on a tick."),
          procedure("setTickDensity", {"majorTickSpacing", {"minorTickSpacing", -1}},
                    "Sets the least room between ticks, in pixels, for an automatic scale. Along a level axis the "
                    "ticks of an automatic step lie further apart where their labels need it."),
          procedure("setReverse", {{"b", true}}, "Runs the scale the other way."),
          maker(textBoxClass, "setLabels", {"labels", optional("formatString")},
                "Gives the axis a label for each position; with a format, as setLabels2 does.")
              .handledBy(setLabels),
          maker(
              textBoxClass, "setLabels2", {"labels", optional("formatString")},
              "Gives the axis a label for each position, made of numbers in the format. Without a format, numbers that "
              "are all chart times of the years 1900 to 2199 are labelled as dates, as a date scale labels its "
              "ticks; other numbers are written as they are."),
          procedure("setLinearScale",
                    {optional("lowerLimit"), optional("upperLimit"), {"majorTickInc", 0}, {"minorTickInc", 0}},
                    "A linear scale between the limits, with ticks at the steps; with labels, or a format alone, as "
                    "the other forms. A step that would give ticks closer than two pixels, or more than 10000, gives "
                    "way to a round one that fits.")
              .handledBy(setLinearScale),
          procedure("setLinearScale2", {"lowerLimit", "upperLimit", "labels"},
                    "A linear scale between the limits, with the labels spread evenly across it."),
          procedure("setLinearScale3", {optional("formatString")},
                    "An automatic linear scale with labels in the format."),
          procedure("setLogScale",
                    {optional("lowerLimit"), optional("upperLimit"), {"majorTickInc", 0}, {"minorTickInc", 0}},
                    "A logarithmic scale between the limits, with ticks at powers of ten and 2 and 5 times them, or "
                    "at a round step within limits less than a power of ten apart; with labels, or a format alone, "
                    "as the other forms.")
              .handledBy(setLogScale),
          procedure("setLogScale2", {"lowerLimit", "upperLimit", {"labels", 0}},
                    "A logarithmic scale with labels spread evenly; with a number, its tick step.")
              .handledBy(setLogScale2),
          procedure("setLogScale3", {{"formatString", ""}},
                    "An automatic logarithmic scale with labels in the format; False gives a linear one. Data that "
                    "span a power of ten or more take whole powers of ten; narrower data take round steps that fit "
                    "them, as a linear scale does: 97 to 202 runs from 80 to 220 by 20. Values of 0 and below have no "
                    "place on it, and are left out as gaps are.")
              .handledBy(setLogScale3),
          procedure("setDateScale",
                    {optional("lowerLimit"), optional("upperLimit"), {"majorTickInc", 0}, {"minorTickInc", 0}},
                    "A scale of chart times between the limits, with ticks at steps of so many seconds; with labels, "
                    "or a format alone, as the other forms.")
              .handledBy(setDateScale),
          procedure("setDateScale2", {"lowerLimit", "upperLimit", "labels"},
                    "A scale of chart times, with the labels spread evenly across it."),
          procedure("setDateScale3", {optional("formatString")},
                    "An automatic scale of chart times, at round dates spaced to fit their labels, with labels in the "
                    "format, such as \"{value|mmm yyyy}\"; without one, each step's own, which names the day or "
                    "the year where it begins."),
          procedure("addLabel", {"pos", "label"}, "Adds a label at a value."),
          maker(markClass, "addMark", {"value", "LineColor", {"text", ""}, {"font", ""}, {"fontSize", 8}},
                "Adds a line across the plot area at a value, with a label; on a colour axis, across its bar, with the "
                "label beside it."),
          procedure("addZone", {"startValue", "endValue", "color"},
                    "Colours the plot area between two values; on a colour axis, its bar."),
          function("getCoor", {"v"}, "The pixel of a value."),
          function("getLength", {}, "The length of the axis in pixels."),
          function("getMinValue", {}, "The value at the low end of the scale."),
          function("getMaxValue", {}, "The value at the high end of the scale."),
          function("getTicks", {}, "The values of the major ticks."),
          function("getLabel", {"i"}, "The label at position i."),
          procedure("syncAxis", {pointerOf("Axis"), {"slope", 1}, {"intercept", 0}},
                    "Follows another axis: each value stands where the other has (value - intercept) / slope, at "
                    "the same share of its own length, whatever the other's scale and margins; with its ticks. It may "
                    "be an axis of another chart, which is then kept for as long as this one lives."),
          procedure("copyAxis", {pointerOf("Axis")}, "Takes the scale, labels and formats of another axis."),
          procedure("setTickOffset", {"offset"}, "Moves the ticks by a share of a step, such as 0.5 between labels."),
          procedure("setLabelOffset", {"offset"}, "Moves the labels by a share of a step."),
          procedure("setMinTickInc", {"inc"}, "The least step between ticks of an automatic scale."),
          procedure(
              "setMultiFormat",
              {"filter1", "format1", {"filter2", 1}, optional("format2"), {"labelSpan", 1}, {"promoteFirst", true}},
              "Labels that two filters select, each in its format; with one format, as setMultiFormat2 does.")
              .handledBy(setMultiFormat),
          procedure("setMultiFormat2", {"filterId", "formatString", {"labelSpan", 1}, {"promoteFirst", true}},
                    "Labels that a filter selects, in the format, each over labelSpan steps; promoteFirst labels "
                    "the first tick too. On numbers and labels too, where a format such as \"[{value}]\" keeps a "
                    "label's text."),
          procedure(
              "setLabelStep",
              {"majorTickStep", {"minorTickStep", 0}, {"majorTickOffset", 0}, {"minorTickOffset", engineChooses}},
              "On an axis of labels, shows every majorTickStep-th label from majorTickOffset on, with a minor tick "
              "every minorTickStep-th between; an axis of numbers or dates keeps the ticks of its scale."),
          function("getAxisImageMap",
                   {"noOfSegments", "mapWidth", "url", optional("queryFormat"), optional("extraAttr"),
                    optional("offsetX"), optional("offsetY")},
                   "An HTML image map of the axis cut into equal segments along its line as drawn, each mapWidth "
                   "pixels deep outwards, slanting with the line of a 3-D axis; the query has the fields value, "
                   "minValue and maxValue."),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "An HTML image map of the axis labels, each where it is drawn; the query has the fields value "
                   "and label."),
          procedure("setFormatCondition", {"condition", {"operand", 0}},
                    "Makes the next label format hold only for labels <, <=, >, >=, = or != the operand, or, with "
                    "\"align\", a whole multiple of it."),
          procedure("setOffset", {"x", "y"}, "Moves the drawn axis by (x, y) pixels, its scale staying."),
          maker(tableClass, "makeLabelTable", {},
                "Puts a table in place of the labels, a cell for each label as wide as its item; rows can be "
                "added to it."),
          maker(tableClass, "getLabelTable", {}, "The table in place of the labels, made if there is none."),
          function("getThickness", {}, "How far the axis reaches out with its ticks, labels and title."),
          function("getX", {}, "The left end of the axis line, or its place if it stands upright."),
          function("getY", {}, "The lower end of the axis line, or its place if it lies across."),
          function("getAlignment", {}, "The side of the plot area at which the axis stands, as an alignment."),
          function("getFormattedLabel", {"v", {"formatString", ""}},
                   "A value written as the axis writes its labels: at a tick, its label as drawn, mark-up "
                   "included; elsewhere, as a tick there would be labelled. On an axis of labels v is a "
                   "position, and a format writes the value that setLabels2 gave it."),
          procedure("setLabelAlignment", {"alignment", {"minLabelSpace", 3}},
                    "Puts the named edge of each label at its tick, leaving out labels closer than minLabelSpace."),
          procedure("syncScale", {pointerOf("Axis"), {"slope", 1}, {"intercept", 0}},
                    "Follows another axis's scale, times the slope plus the intercept, with round ticks of its own; "
                    "an axis of another chart is then kept for as long as this one lives."),
      });
  // Callers get a reference to the one shared table. It lives until the program ends its statics,
  // so they may keep the reference.
  return family;
}

// Describes Axis by joining its identity to two cuts of the shared table. getThickness and getX
// are neighbours there, so the two runs together cover it from the first entry to the last, with
// parentBinding between them.
const ClassInfo& axisClass() {
  // Taken before the static below, whose first initialization reads from it. Later calls fetch the
  // reference again but do not rebuild the runs.
  const Family& axis = axisMembers();
  // Designated initializers must stand in the order in which ClassInfo declares its fields, so
  // these cannot be rearranged freely. The run boundaries are strings: renaming or moving
  // setLabelStyle, getThickness, getX or syncScale in the table has to be matched here and in
  // colorAxisClass.
  static const ClassInfo info({
      .identity = {"Axis",
                   "A0228546-625B-473F-AC67-D107C80F8A3A",
                   "79CC6A2D-3EFC-449B-BD02-B83FCCFB0FDA",
                   {"19EB8A13-C96C-4371-8201-C41499CB3AB9", "4774D916-DFA7-4D59-B07D-F1EB3907FC53",
                    "00E8A08B-A806-44FF-A06C-7DA428A6BCD3", "2D418E95-EE48-4425-A06C-35DACCA1DBA3",
                    "A0B03D68-BEF7-48D0-868D-1E3444D01A10", "D27BCABD-1A7B-4BE8-AB91-77F3D5848FF6"}},
      .meaning = "An axis of a chart: its scale, ticks, labels and title.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), axis.run("setLabelStyle", "getThickness"), parentBinding(), axis.run("getX", "syncScale")},
  });
  return info;
}

}  // namespace zintaro
