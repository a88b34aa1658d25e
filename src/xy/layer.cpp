// The layer base members with Layer, the generic layer, and DataSet.
#include "bridge/startup.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// Without an item, the area of an item across the layer's data sets.
Variant getImageCoor(Call& call) {
  // The lone number changes its meaning: in getImageCoor(4) the 4 is declared as a data set
  // number, but it is passed to getImageCoor2 as the item. The two missing values fill that form's
  // optional offsets.
  if (call[1].isMissing()) return call.own("getImageCoor2", {call[0], Variant::missing(), Variant::missing()});
  // With an item present, as in getImageCoor(0, 4), the first number is the data set and the
  // second the item, and the offsets go along as they came.
  return forward(call);
}

// One parameter list serves two meanings. setXData(values) sends the x values alone, while
// setXData(0, 100) becomes setXData2(0, 100), the even spread between two numbers.
Variant setXData(Call& call) {
  // maxValue has no default, so missing is a sure sign that it was left out. A default such as 0
  // could not be told from a real upper end of 0.
  if (call[1].isMissing()) return send(call, {call[0]});
  // The first value is now the lower end and not a list. Its type is not looked at here: the
  // presence of the second value alone decides.
  return call.own("setXData2", {call[0], call[1]});
}

// True or False chooses the layer's axis or the other; an axis object is taken as it is.
Variant byAxis(Call& call) {
  // The axis is the last parameter of both members that use this handler: index 1 in getYCoor and
  // index 3 in yZoneColor. A parameter added after yAxis would break this. The call must hold at
  // least one value, as size() - 1 would otherwise wrap round to a huge index.
  const size_t last = call.size() - 1;
  // An omitted axis takes this path as well, since yAxis defaults to true in both entries and that
  // is not an object.
  if (!call[last].isObject()) return forward(call);
  // Plain VARIANT has no destructor, so this array owns nothing and releases nothing. Its elements
  // start out unset, and just the first call.size() of them are filled and passed on, which must
  // not exceed maxArguments.
  VARIANT values[maxArguments];
  // Copies what stands before the axis: the value for getYCoor, or the threshold and two colours
  // for yZoneColor. These are bitwise copies that share any text or object with the call, so they
  // are good for as long as the call's own values are.
  for (size_t i = 0; i < last; ++i) values[i] = call[i];
  // Asks the axis object for its ptr member, which is what gets sent in place of the object. The
  // result is kept in a named local because the array holds just a plain copy of it: a temporary
  // would be destroyed before the send.
  const Variant axis = call[last].call("ptr");
  // For getYCoor(50, axis) the array now holds 50 and the axis's ptr value, in the declared order.
  values[last] = axis;
  // Goes to the client directly instead of through forward, which would pass the call's own values
  // with the object still in last place. Both users of this handler also name a second form
  // through orSends, Layer.getYCoor2 and Layer.yZoneColor2.
  return call.self<EngineClient>().send(call.slot(), 1, {values, call.size()});
}

// A symbol: a polygon in an array, a shape with its size (the member's tag when there is none), or an image through
// setDataSymbol2.
Variant setDataSymbol(Call& call) {
  // References into the call, so nothing is copied until a list is built below.
  const Variant &symbol = call[0], &size = call[1];
  // The size to assume comes from the member's tag and not from a constant, which lets one handler
  // serve classes with different defaults. dataSymbolMembers sets the tag; for DataSet it is 5.
  const short omittedSize = static_cast<short>(call.slot().member->tag);
  // Arrays are taken out first. Tested later, an array with a size would meet the next condition
  // and be sent as if it were a shape or an image.
  if (startup::IsArrayLike(symbol))
    return call.own("setDataSymbol4", {symbol, size.isMissing() ? Variant(11_i2) : size, call[2], call[3]});
  // A number is a shape whether or not it has a size: setDataSymbol(7) on a DataSet sends (7, 5,
  // -1, -1, 1), with 5 from the tag. Text gets here when a size is given, so an image file with
  // size 20 keeps its 20. The tag can thus come into play for numbers alone.
  if (symbol.isNumeric() || !size.isMissing())
    return send(call, {symbol, size.isMissing() ? Variant(omittedSize) : size, call[2], call[3], call[4]});
  // Reached by a symbol that is neither array nor number and has no size, such as a file name
  // alone. setDataSymbol2 takes one value, so the colours and the line width are not passed on.
  // Its handler then tells a drawing surface from a file.
  return call.own("setDataSymbol2", {symbol});
}

// A drawing surface goes through setDataSymbol3.
Variant setDataSymbol2(Call& call) {
  // setDataSymbol3 declares its parameter with handleOf, while setDataSymbol2 declares a plain
  // value, so an object has to change forms to be passed as a handle.
  if (call[0].isObject()) return call.own("setDataSymbol3", {call[0]});
  // Anything but an object, such as the name of an image file, stays with this form unchanged.
  return forward(call);
}

}  // namespace

// Makes the symbol members afresh for each caller, since the tag depends on omittedSize and a
// shared static would keep the first caller's size. The tag goes on setDataSymbol alone, the one
// whose handler reads it. A class that takes these members also needs setDataSymbol4 from
// polygonSymbolMember, because the handler calls it by name for arrays.
std::vector<Member> dataSymbolMembers(short omittedSize) {
  return {
      tagged(omittedSize,
             procedure("setDataSymbol",
                       {"symbol", optional("size"), {"fillColor", -1}, {"edgeColor", -1}, {"lineWidth", 1}},
                       "Marks the points with a symbol of this size; an array is a polygon, other text an image file, "
                       "fitted within the size where one is given.")
                 .handledBy(setDataSymbol)),
      procedure("setDataSymbol2", {"image"}, "Marks the points with an image file, or a drawing surface's picture.")
          .handledBy(setDataSymbol2),
      procedure("setDataSymbol3", {handleOf("image")}, "Marks the points with a drawing surface's picture."),
  };
}

// Kept apart from dataSymbolMembers so that a class can place it later in its order, as DataSet
// does after setUseYAxis2. The default size 11 also stands in the setDataSymbol handler, which
// fills it in for a polygon without a size; the two should be changed together.
std::vector<Member> polygonSymbolMember() {
  return {procedure("setDataSymbol4", {"polygon", {"size", 11}, {"fillColor", -1}, {"edgeColor", -1}},
                    "Marks the points with a polygon of x and y pairs, y up, fitted to the size.")};
}

// Holds the members of a layer in one table, built on the first call and shared after that.
// setXData, getImageCoor, getYCoor and yZoneColor run through the handlers above, which read
// values by position, so their parameter order is fixed by that code. The makers name dataSetClass
// and textBoxClass as functions, which ties the kinds of object together without calling those
// functions here.
const Family& layerMembers() {
  // The entries named by handlers, setXData2 and getImageCoor2, must stay in this table under
  // these names, as they are looked up by string when a call is made.
  static const Family family(
      "Layer",
      {
          procedure("setSize", {"x", "y", "w", "h", {"swapXY", false}},
                    "Draws the layer into a rectangle of its own, on the chart's scales; swapXY turns its x axis "
                    "the other way."),
          procedure("set3D", {{"d", -1}, {"zGap", 0}},
                    "Draws the layer in depth, d pixels deep: bars and boxes with a side and a top, a line with a band "
                    "back to its depth, an area with a top and an end, price bars and arrows before darker copies."),
          procedure("set3D2", {"xDepth", "yDepth", "xGap", "yGap"},
                    "Draws the layer in depth, xDepth to the right and yDepth up; in the Depth combine each data set "
                    "lies one depth and gap further back."),
          procedure("setLineWidth", {"w"},
                    "Sets the width of the layer's lines, and of the edges of its bars and cells; on a contour layer, "
                    "of its contour lines unless setContourWidth sets them."),
          procedure(
              "setBorderColor", {"color", {"raisedEffect", 0}},
              "Sets the edge of bars, boxes, areas, cells and the fills between lines, and their effect (on an area "
              "or a fill, a raised or sunken rim follows its outline); lines, "
              "price bars and arrows have an edge of this colour a pixel wide on either side, and symbols without "
              "an edge colour of their own take it; a contour layer's contour lines take it unless setContourColor "
              "sets them."),
          procedure("setLegend", {"m"},
                    "The order of the layer's legend entries: NormalLegend, ReverseLegend or NoLegend."),
          procedure("setDataCombineMethod", {"m"}, "How data sets combine: Overlay, Stack, Depth, Side or Percentage."),
          maker(dataSetClass, "addDataSet", {"data", {"color", -1}, {"name", ""}}, "Adds a data set."),
          procedure("addDataGroup", {optional("name")},
                    "Starts a group of data sets: those added from now on. Stacked groups stand side by side."),
          procedure("addExtraField", {"texts"}, "Adds a list of texts, known as field0 and on, item by item."),
          maker(dataSetClass, "getDataSet", {"dataSetNo"}, "Data set number dataSetNo, counted from 0."),
          procedure("setUseYAxis2", {{"b", true}}, "Draws the layer against the second y axis."),
          procedure(
              "setXData", {"xData", optional("maxValue")},
              "Gives the points x values; with two numbers, spreads them evenly between the two. Dates, or numbers "
              "that are all chart times of the years 1900 to 2199, make an automatic x axis one of dates.")
              .handledBy(setXData),
          procedure("setXData2", {"minValue", "maxValue"},
                    "Spreads the x values of the points evenly between the two."),
          function("getMinX", {}, "The least x value of the layer."),
          function("getMaxX", {}, "The greatest x value of the layer."),
          function("getMaxY", {{"yAxis", true}}, "The greatest y value of the layer, stacking included."),
          function("getMinY", {{"yAxis", true}}, "The least y value of the layer, stacking included."),
          function("getDepthX", {}, "How far the layer's depth reaches to the right, in pixels."),
          function("getDepthY", {}, "How far the layer's depth reaches up, in pixels."),
          function("getXCoor", {"v"}, "The pixel of an x value."),
          function("getYCoor", {"v", {"yAxis", true}},
                   "The pixel of a y value: on the layer's y axis, the other with False, or the axis given.")
              .orSends("Layer.getYCoor2")
              .handledBy(byAxis),
          function("xZoneColor", {"threshold", "belowColor", "aboveColor"},
                   "A colour that changes at an x value: one to the left of it, the other to the right."),
          function("yZoneColor", {"threshold", "belowColor", "aboveColor", {"yAxis", true}},
                   "A colour that changes at a y value of the layer's axis, the other with False, or the axis given.")
              .orSends("Layer.yZoneColor2")
              .handledBy(byAxis),
          function("getImageCoor", {"dataSetNo", optional("dataItem"), optional("offsetX"), optional("offsetY")},
                   "The image map area of one point; with one number, as getImageCoor2 does.")
              .handledBy(getImageCoor),
          function("getImageCoor2", {"dataItem", optional("offsetX"), optional("offsetY")},
                   "The image map area of one item across the layer's data sets."),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "An HTML image map of the layer's points; the query has the fields x, xLabel, dataSet, "
                   "dataSetName, dataItem, value and field0 on."),
          procedure("setDataLabelFormat", {"formatString"},
                    "Labels each point with the format, such as \"{value|1}\"; fields: value, x, xLabel, dataSet, "
                    "dataSetName, dataItem, field0 and on. In a stack, each label stands in the middle of its "
                    "segment."),
          maker(textBoxClass, "setDataLabelStyle",
                {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Labels each point with its value in this font; the style of the labels."),
          procedure("setAggregateLabelFormat", {"formatString"},
                    "Labels each stack with its total, in the format, beyond the stack's end."),
          maker(textBoxClass, "setAggregateLabelStyle",
                {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Labels each stack with its total in this font; the style of the labels."),
          maker(textBoxClass, "addCustomDataLabel",
                {"dataSetNo",
                 "dataItem",
                 "label",
                 {"font", ""},
                 {"fontSize", 8},
                 {"fontcolor", textColor},
                 {"fontAngle", 0}},
                "Gives one point a label of its own, a format with the point's fields; the style of the label."),
          maker(textBoxClass, "addCustomAggregateLabel",
                {"dataItem", "label", {"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Gives one item's total a label of its own; the style of the label."),
          procedure("setHTMLImageMap", {"url", optional("queryFormat"), optional("extraAttr")},
                    "The link, query and attributes of the layer's hot spots in the chart's image map, in place of "
                    "the map's link and besides its attributes; \"{disable}\" as the link leaves them out."),
          maker(textBoxClass, "addCustomGroupLabel",
                {"dataGroup",
                 "dataItem",
                 "label",
                 {"font", ""},
                 {"fontSize", 8},
                 {"fontcolor", textColor},
                 {"fontAngle", 0}},
                "Labels the top of one group's stack at one item; the style of the label."),
          procedure("addExtraField2", {"numbers"}, "Adds a list of numbers, known as field0 and on, item by item."),
          procedure("setLegendOrder", {"dataSetOrder", {"layerOrder", -1}},
                    "Lists the data sets in the legend as NormalLegend, ReverseLegend or NoLegend says, and puts the "
                    "layer's entries at place layerOrder among the layers'."),
          procedure("setUseYAxis", {handleOf("a")}, "Draws the layer against an axis that addAxis gave."),
          procedure("alignLayer", {handleOf("Layer"), "DataSet"},
                    "Stands each point, or each box, candle or price bar, where the bar of that data set of the "
                    "other layer stands in its category; a trend line runs through those places."),
          procedure("moveFront", {optional(pointerOf("Layer"))},
                    "Draws the layer just in front of the one given, or in front of all."),
          procedure("moveBack", {optional(pointerOf("Layer"))},
                    "Draws the layer just behind the one given, or behind all."),
          function("getLegendIcon", {"dataSetNo"},
                   "Mark-up that shows the legend key of a data set within a text of the chart."),
          procedure("setBaseLine", {"baseLine"}, "Sets the value from which bars and areas rise."),
          maker(dataSetClass, "getDataSetByZ", {"i"}, "Data set number i in drawing order, from the back."),
          function("getDataSetCount", {}, "The number of data sets."),
          function("getXPosition", {"i"}, "The pixel of item i along the x axis."),
          function("getNearestXValue", {"target"}, "The x value of the layer nearest to the target."),
          function("getXIndexOf", {"xValue", {"tolerance", 0}},
                   "The item at an x value, within the tolerance; -1 if none."),
      });
  // A reference to the static table, so taking all() or a part of it elsewhere starts from the
  // same entries.
  return family;
}

// Describes the generic layer. It takes the whole table with all(), so a member added anywhere in
// layerMembers becomes a member of Layer without a change here, unlike Axis, which names the ends
// of its runs.
const ClassInfo& layerClass() {
  // Built once from the table, so the member list is settled at the first call.
  static const ClassInfo info({
      .identity = {"Layer",
                   "FD288D39-6EAC-4952-A895-4D1A87048F90",
                   "94C8BCCD-A064-4326-98FA-A89F71B93214",
                   {"731AAD9B-6D1A-484E-BF9D-8F84ABEDC10D", "63CCBA6A-1ACB-499C-B81B-9745D6A8E09E",
                    "95E403C5-4F02-4B4D-B9D6-76481E0D836D", "F1B5FF34-DFD7-4E93-A541-A1D6A842D659",
                    "A7C203CB-4BF1-4326-B698-BB2181122AEB", "50214F97-2B3E-4705-B628-5468D4A97C5C"}},
      .meaning = "A layer of an XY chart, whatever its kind.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), layerMembers().all()},
  });
  return info;
}

// Describes DataSet, whose table is pieced together from lists written here and the two symbol
// helpers. The layer's addDataSet, getDataSet and getDataSetByZ name this class as what they make,
// and getUseYAxis leads on from it to axisClass.
const ClassInfo& dataSetClass() {
  // The five parts are given in member order: setDataSymbol to setDataSymbol3 follow setLineWidth,
  // and setDataSymbol4 follows setUseYAxis2. Moving a part reorders the members. The 5 becomes the
  // tag of setDataSymbol, the size for a shape given without one.
  static const Family members(
      "DataSet",
      {
          procedure("setData", {"data"}, "Sets the values."),
          procedure("setDataName", {"name"}, "Sets the name, which the legend shows."),
          procedure("setDataColor", {"DataColor", {"edgeColor", -1}, {"shadowColor", -1}, {"shadowEdgeColor", -1}},
                    "Sets the colour and the edge colour."),
          procedure("setLineWidth", {"w"}, "Sets the width of the line."),
      },
      dataSymbolMembers(5),
      {
          procedure("setDataLabelFormat", {"formatString"}, "Labels each point of the data set with the format."),
          maker(textBoxClass, "setDataLabelStyle",
                {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Labels each point with its value in this font; the style of the labels."),
          procedure("setUseYAxis2", {{"b", true}}, "Draws the data set against the second y axis, or the first."),
      },
      polygonSymbolMember(),
      {
          procedure("setUseYAxis", {handleOf("a")}, "Draws the data set against an axis that addAxis gave."),
          function("getValue", {"i"}, "Value number i."),
          function("getPosition", {"i"}, "The x value of point i."),
          function("getDataName", {}, "The name."),
          function("getDataColor", {},
                   "The colour; a data set coloured from the palette gives the entry as a colour that refers "
                   "to it, which getColor turns into the colour."),
          maker(axisClass, "getUseYAxis", {}, "The y axis that the data set is drawn against."),
          function("getLegendIcon", {}, "Mark-up that shows the data set's legend key within a text of the chart."),
          procedure("setSymbolOffset", {"offsetX", "offsetY"},
                    "Draws the symbols this many pixels right of and below their points."),
      });
  // Must come after members, which its initializer reads. Both are static, so the table lasts
  // beyond this call and is not built again.
  static const ClassInfo info({
      .identity = {"DataSet",
                   "FA3D8E8D-9CE6-4585-BFCF-424FD194531F",
                   "1B326841-B946-4643-970E-5B38220B58D8",
                   {"A40D7466-F93A-4B6C-BF27-3EC506A4EE8A", "B6653653-BB8D-489F-A182-60FD2AACBB57",
                    "49A33EDF-7509-4BE1-A374-ACC228B55037", "7969BA56-CB98-4D2B-8F70-314601626653"}},
      .meaning = "A series of values in a layer, with its name, colour and symbol.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro
