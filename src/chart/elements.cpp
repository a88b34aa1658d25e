// Box, TextBox and Line: the wrappers of what stands on a chart.
#include "chart/chart.h"

namespace zintaro {
namespace {

// A text without a key.
Variant addText(Call& call) { return call.own("addKey", {call[0], transparent, short{-999}, Variant::missing()}); }
// The same as addText with the place put in front: the fixed values fill color, lineWidth and
// symbol of addKey2, in that order. addText2(0, "Total") becomes addKey2(0, "Total", transparent,
// -999, missing). A change to the parameters of addKey or addKey2 has to be followed in these two
// helpers.
Variant addText2(Call& call) {
  return call.own("addKey2", {call[0], call[1], transparent, short{-999}, Variant::missing()});
}

}  // namespace

// The order of this list matters, because TextBox, LegendBox and Mark cut runs out of it by first
// and last name. The run from setPos to getImageCoor takes six members, so a new one placed
// between them joins all three classes, while one added after getTopY would reach only Box, which
// takes the whole list.
const Family& boxMembers() {
  static const Family family(
      "Box", {
                 procedure("setPos", {"x", "y"}, "Puts the box's top left corner at (x, y)."),
                 procedure("setSize", {"w", "h"}, "Gives the box a fixed size."),
                 procedure("setBackground", {"color", {"edgeColor", -1}, {"raisedEffect", 0}},
                           "Sets the box's background colour, edge colour and raised or sunken effect."),
                 function("getWidth", {}, "The width of the box as it is drawn."),
                 function("getHeight", {}, "The height of the box as it is drawn."),
                 function("getImageCoor", {optional("offsetX"), optional("offsetY")},
                          "The box as the shape and coordinates of an HTML image map area, moved by the offsets."),
                 procedure("setZOrder", {"z"}, "Sets where the box lies among the chart's parts; higher is nearer."),
                 procedure("setRoundedCorners", {{"r1", 10}, {"r2", -1}, {"r3", -1}, {"r4", -1}},
                           "Rounds the corners, clockwise from the top left; -1 is the same as r1."),
                 function("getLeftX", {}, "The left edge of the box as it is drawn."),
                 function("getTopY", {}, "The top edge of the box as it is drawn."),
             });
  return family;
}

// These members are cut into runs as well: setText to setMargin are eight, setWidth to setMaxWidth
// are three, and setTruncate is taken by itself. A member added after setTruncate would be picked
// up by none of the classes below until one of their runs names it.
const Family& textBoxMembers() {
  static const Family family(
      "TextBox", {
                     procedure("setText", {"text"}, "Sets the text, which may hold mark-up."),
                     procedure("setAlignment", {"a"},
                               "Where the text lies in the box, and which point of the box its position is."),
                     procedure("setFontStyle", {"font", optional("fontIndex")},
                               "Sets the font by name or file, and the face of a font collection."),
                     procedure("setFontSize", {"fontHeight", optional("fontWidth")}, "Sets the font size in points."),
                     procedure("setFontAngle", {"angle", optional("vertical")},
                               "Turns the text counterclockwise, or stacks its letters if vertical."),
                     procedure("setFontColor", {"color"}, "Sets the colour of the text."),
                     procedure("setMargin2", {"leftMargin", "rightMargin", "topMargin", "bottomMargin"},
                               "Sets the room between the text and each side of the box."),
                     procedure("setMargin", {"m"}, "Sets the room between the text and every side of the box."),
                     procedure("setWidth", {"width"}, "Gives the box a fixed width."),
                     procedure("setHeight", {"height"}, "Gives the box a fixed height."),
                     procedure("setMaxWidth", {"maxWidth"}, "Wraps lines that are wider than this."),
                     procedure("setTruncate", {"maxWidth", {"maxLines", 1}},
                               "Wraps at maxWidth, and ends the text with an ellipsis after maxLines lines."),
                 });
  return family;
}

// Takes the family whole, so it follows each change to boxMembers without an edit here. The
// reference is fetched on every call, but info is built only on the first.
const ClassInfo& boxClass() {
  const Family& box = boxMembers();
  // No destroyRequest is set, here or in the other classes of these chart elements, unlike for
  // DrawArea and TTFText.
  static const ClassInfo info({
      .identity = {"Box",
                   "C8CEDB1A-8C78-4501-8A5F-206F1B6783F2",
                   "87CC50B7-6696-4309-BAD5-64AB44560694",
                   {"CDB28161-DD1A-41FA-8CA4-C1E8D9B45CF3", "EDB8DE63-AD71-48DB-BB09-F4A7175E5A7B",
                    "EBA9974F-ACAC-44CD-B027-2BF4F3B8D298"}},
      .meaning = "A rectangle on a chart, with its position, size and background. No member hands one out; text "
                 "boxes, marks and legends repeat its members.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), box.all()},
  });
  return info;
}

// Mixes the two families instead of putting one after the other, and still takes each member once:
// 8 + 6 + 3 + 1 + 1 + 3 makes 22, which is the 12 of the text family and the 10 of the box family.
const ClassInfo& textBoxClass() {
  const Family &box = boxMembers(), &text = textBoxMembers();
  // The runs stand in the order in which the class lists its members, with binding() in front.
  // Moving a run changes that order, and dropping one takes its members from every text box.
  static const ClassInfo info({
      .identity = {"TextBox",
                   "DAEEC519-D7BF-48AC-8083-9136562C5F9E",
                   "8B587CE0-B2DB-4868-B233-439E41021325",
                   {"823511C4-0883-45ED-92E3-4076EE7BD4D7", "E1A6FECE-FCBE-4F79-8B8A-E4C7EA5BF4F8",
                    "1CA32939-0AD1-4313-A53C-988761CAAD13", "B74FA885-0F47-431C-8345-BE0C9FE65A44",
                    "2E880167-7D65-414F-8411-B89D6F0198D4", "79F8C8AD-2AC4-49C1-89CF-A4D5EA0FAE4F"}},
      .meaning = "A box with text: a title, a free text, a label style, an axis title or a table cell.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), text.run("setText", "setMargin"), box.run("setPos", "getImageCoor"),
               text.run("setWidth", "setMaxWidth"), box.one("setZOrder"), text.one("setTruncate"),
               box.run("setRoundedCorners", "getTopY")},
  });
  return info;
}

// Shares no family with the boxes, although setPos and setZOrder have the same names there. Its
// setPos takes four numbers, the two ends, where that of a box takes one corner.
const ClassInfo& lineClass() {
  static const Family members(
      "Line", {
                  procedure("setPos", {"x1", "y1", "x2", "y2"}, "Moves the line's ends to (x1, y1) and (x2, y2)."),
                  procedure("setColor", {"c"}, "Sets the colour of the line."),
                  procedure("setWidth", {"w"}, "Sets the width of the line in pixels."),
                  procedure("setZOrder", {"z"}, "Sets where the line lies among the chart's parts; higher is nearer."),
              });
  static const ClassInfo info({
      .identity = {"Line",
                   "6E6622BE-4FF5-41D0-A06C-8AAB359FDBE4",
                   "AF027A7A-B30A-4E5D-93B2-4A37A8992059",
                   {"1D5E2D01-7EAB-4B81-AA36-D46260440998", "62CBBBE1-6DB0-409A-9B72-7123FD3A173D"}},
      .meaning = "A straight line on a chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro

namespace zintaro {

// Lists only what a legend has beyond a text box, in an order that the runs below rely on.
// getImageCoor2 sends the same request as getImageCoor, which the legend also has from the box
// family; the leading dataItem is what makes it ask for one entry and not the whole legend.
const ClassInfo& legendBoxClass() {
  static const Family own(
      "LegendBox",
      {
          procedure("addKey", {"text", "color", {"lineWidth", 0}, optionalHandleOf("symbol")},
                    "Adds a key: a box of the colour, or a line if lineWidth is above 0, with a drawing surface's "
                    "picture over it if one is given."),
          procedure("setKeySize", {"width", {"height", -1}, {"gap", -1}},
                    "Sets the size of the keys, and the gap between a key and its text."),
          procedure("setKeySpacing", {"keySpacing", {"lineSpacing", -1}},
                    "Sets the room between the entries of a row, and between the rows."),
          function("getImageCoor2", {"dataItem", optional("offsetX"), optional("offsetY")},
                   "The area of entry dataItem, counted from 0, for an HTML image map.")
              .sends("getImageCoor"),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "An HTML image map with an area for each entry; the query has the fields dataSet and dataSetName."),
          procedure("addKey2", {"pos", "text", "color", {"lineWidth", 0}, optionalHandleOf("symbol")},
                    "Adds a key at a place among the entries."),
          procedure("setKeyBorder", {"edgeColor", {"raisedEffect", 0}}, "Sets the edge and the effect of box keys."),
          procedure("setCols", {"noOfCols"},
                    "Lays the entries out in so many columns, or more where the picture is too low for them; 0 puts "
                    "them in rows, as wide as they are."),
          procedure("setReverse", {{"b", true}}, "Lists the entries in the opposite order."),
          procedure("setLineStyleKey", {{"b", 1}}, "Draws every key as a line."),
          procedure("addText", {"text"}, "Adds an entry of text alone.").computedBy(addText),
          procedure("addText2", {"pos", "text"}, "Adds an entry of text alone at a place among the entries.")
              .computedBy(addText2),
      });
  // Fetched before info is built, since its runs cut from both families. Having them in local
  // static objects means that they exist as soon as they are asked for, whatever the order in
  // which the files' other statics are set up.
  const Family &box = boxMembers(), &text = textBoxMembers();
  // The legend's members come in four pieces between those of the families. setLineStyleKey stands
  // between setRoundedCorners and getLeftX, so the end of the box family, one run in TextBox, is
  // split in two here. All pieces together give 34 members: 12 of its own, 12 of the text family
  // and 10 of the box family.
  static const ClassInfo info({
      .identity = {"LegendBox",
                   "ECD9E67B-B92D-4372-A918-57F5EC46BC24",
                   "A41AF7B7-F1AE-480E-89D9-AD97D71F70C4",
                   {"4339FDCC-008F-4486-B73F-FE6EF93AB7BC", "86A72A4A-044A-4993-979F-0A9B851FC4B5",
                    "7077CFED-C944-4B5C-AE1B-01A4FBB66FB2", "E2AD0754-1BA5-4875-BBE7-832C4911658B",
                    "3F0DEFB7-A27D-492C-BB57-C6997ECEB1D8", "C246C026-2E9B-4FD3-A565-532A94541080"}},
      .meaning = "The legend of a chart: a text box with a key for each data set, and keys of its own.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("addKey", "getHTMLImageMap"), text.run("setText", "setMargin"),
               box.run("setPos", "getImageCoor"), own.run("addKey2", "setReverse"), text.run("setWidth", "setMaxWidth"),
               box.one("setZOrder"), text.one("setTruncate"), box.one("setRoundedCorners"), own.one("setLineStyleKey"),
               box.run("getLeftX", "getTopY"), own.run("addText", "addText2")},
  });
  return info;
}

}  // namespace zintaro

namespace zintaro {

// A mark is a line and a label in one object: its own members deal with the value and the line,
// while the label's text, font and place come from the text and box families.
const ClassInfo& markClass() {
  // Taken whole by own.all() below, so a member added anywhere in this list reaches the class
  // without a change to the runs.
  static const Family own(
      "Mark",
      {
          procedure("setValue", {"value"}, "Moves the mark to a value of its axis."),
          procedure("setMarkColor", {"LineColor", {"textColor", textColor}, {"tickColor", -1}},
                    "Sets the colours of the line, the label and the tick."),
          procedure("setLineWidth", {"w"}, "Sets the width of the line."),
          procedure("setDrawOnTop", {"b"},
                    "Draws the mark's line over the layers rather than under them; its label is drawn over them "
                    "either way, unless setZOrder put the mark elsewhere."),
          function("getLine", {}, "What stands for the mark's line, for an inter-line layer."),
      });
  const Family &box = boxMembers(), &text = textBoxMembers();
  // After the five members of its own, the runs are the same as those of TextBox, which makes 5 +
  // 22 = 27. They are written out again and not shared, so a member that is to reach both classes
  // through a new run needs that run in both places.
  static const ClassInfo info({
      .identity = {"Mark",
                   "CD6D30F4-1C3F-4F2A-AE64-CC3DAAD2BB52",
                   "31AD50DE-557B-4614-9021-EDD52C0CD35C",
                   {"ED616E5A-88F4-4360-8830-513F30F3EE7A", "FEEAE5B9-8F1E-44C7-AF4E-E4CD08DED01E",
                    "9C7125E0-9888-4347-BA98-CFAD23D9CD3A"}},
      .meaning = "A line across the plot area at a value of an axis, with its label. The label's alignment says "
                 "where along the line it stands, and on which side: above, on or below a level line, left of, on or "
                 "right of an upright one; unless set, above a level line at its right end, and right of an upright "
                 "one halfway along. setPos puts the label's top left corner at a point of the chart instead, and "
                 "setZOrder sets where the line and its label lie among the chart's parts, with the grid under the "
                 "layers unless set.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), text.run("setText", "setMargin"), box.run("setPos", "getImageCoor"),
               text.run("setWidth", "setMaxWidth"), box.one("setZOrder"), text.one("setTruncate"),
               box.run("setRoundedCorners", "getTopY")},
  });
  return info;
}

}  // namespace zintaro
