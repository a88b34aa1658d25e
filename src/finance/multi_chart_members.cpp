// What a finance chart hands on to the multi-chart it fills: sizes, decorations and every kind of output, so that a
// finance chart is used as any other chart is.
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// The multi-chart's member of the same name, with the caller's arguments as they came.
Variant handOn(Call& call) {
  const Variant& multiChart = call.self<FinanceChart>().multiChart;
  const Variant result = multiChart.call(call.slot().member->name, call.values());
  return call.slot().result == Result::Nothing ? Variant() : result;
}

Member handed(Member member) { return std::move(member).computedBy(handOn); }
Member handedProcedure(const char* name, Parameters parameters, const char* meaning) {
  return handed(procedure(name, parameters, meaning));
}
Member handedFunction(const char* name, Parameters parameters, const char* meaning) {
  return handed(function(name, parameters, meaning));
}

}  // namespace

const Family& multiChartMembers() {
  static const Family family(
      nullptr,
      {
          handedProcedure("addChart", {"x", "y", "c"}, "Draws another chart into this one, its top left at (x, y)."),
          handedProcedure("setSize", {"width", "height"},
                          "Sets the size of the whole picture; the next stacked chart sets it again."),
          handedProcedure("setBorder", {"color"}, "Sets the colour of the line around the chart."),
          handedProcedure("setBackground", {"bgColor", {"edgeColor", -1}, {"raisedEffect", 0}},
                          "Sets the background colour, the edge colour and a raised or sunken effect of the chart."),
          handedProcedure("setWallpaper", {"img"}, "Fills the background with an image file, repeated."),
          handedProcedure("setBgImage", {"img", {"align", 5}},
                          "Puts an image file on the background, at an alignment."),
          handedProcedure("setTransparentColor", {"c"}, "Leaves out areas of exactly this colour from the output."),
          handedProcedure("setAntiAlias", {{"antiAliasShape", true}, {"antiAliasText", 2}},
                          "Whether shapes are smoothed, and how text is, in what the chart draws itself."),
          handedProcedure("setSearchPath", {"path"},
                          "Folders, separated by semicolons, in which image files are found."),
          handedFunction("addTitle2",
                         {"alignment",
                          "text",
                          {"font", ""},
                          {"fontSize", 12},
                          {"fontcolor", textColor},
                          {"bgColor", transparent},
                          {"edgeColor", transparent}},
                         "Adds a title at a side of the chart, given by an alignment, and returns its TextBox."),
          handedFunction("addTitle",
                         {"text",
                          {"font", ""},
                          {"fontSize", 12},
                          {"fontcolor", textColor},
                          {"bgColor", transparent},
                          {"edgeColor", transparent}},
                         "Adds a title at the top of the chart, and returns its TextBox."),
          handedFunction("addLegend", {"x", "y", {"vertical", true}, {"font", ""}, {"fontSize", 10}},
                         "Gives the chart a legend of its own, its top left at (x, y), and returns the LegendBox."),
          handedFunction("getLegend", {}, "The LegendBox of the chart's own legend."),
          handedFunction("getDrawArea", {}, "The chart's own drawing surface, drawn over the chart."),
          handedFunction("addText",
                         {"x",
                          "y",
                          "text",
                          {"font", ""},
                          {"fontSize", 8},
                          {"fontcolor", textColor},
                          {"alignment", 7},
                          {"angle", 0},
                          {"vertical", false}},
                         "Adds a text whose point of the given alignment lies at (x, y), and returns its TextBox."),
          handedFunction("addLine", {"x1", "y1", "x2", "y2", {"color", lineColor}, {"lineWidth", 1}},
                         "Adds a straight line from (x1, y1) to (x2, y2), and returns it."),
          handedProcedure("setColor", {"paletteEntry", "color"},
                          "Sets one entry of the palette of the finance chart's own title and background; the stacked "
                          "charts keep theirs."),
          handedProcedure("setColors", {"colors"}, "Sets the palette from its first entry on; -1 keeps an entry."),
          handedProcedure("setColors2", {"paletteEntry", "colors"},
                          "Sets the palette of the finance chart's own title and background; the stacked charts keep "
                          "theirs, from the given entry on."),
          handedFunction("getColor", {"paletteEntry"}, "The colour of a palette entry."),
          handedFunction("halfColor", {}, "The chart's background colour at half its brightness."),
          handedFunction("autoColor", {}, "The next data colour of the palette, a different one each time."),
          handedFunction("dashLineColor", {"color", "patternCode"},
                         "A colour that draws lines dashed: the pattern's bytes are lengths of dash and gap."),
          handedFunction("gradientColor", {"startX", "startY", "endX", "endY", "startColor", "endColor"},
                         "A gradient from one colour at (startX, startY) to another at (endX, endY)."),
          handedFunction("gradientColor2", {"c", {"angle", 90}, {"scale1", 1}, {"startX", 0}, {"startY", 0}},
                         "A gradient along an array of positions from 0 to 256 and colours."),
          handedFunction("patternColor", {"c", "h", optional("startX"), optional("startY")},
                         "A pattern of an array of colours, h rows high, repeated from (startX, startY)."),
          handedFunction("patternColor2", {"filename", {"startX", 0}, {"startY", 0}},
                         "A pattern of an image file, repeated from (startX, startY)."),
          handedProcedure("setDefaultFonts", {"normal", optional("bold"), optional("italic"), optional("boldItalic")},
                          "Sets the fonts that the names \"normal\", \"bold\", \"italic\" and \"boldItalic\" stand "
                          "for in the finance chart's own title and texts; the stacked charts keep theirs."),
          handedProcedure("setFontTable", {"index", "font"}, "Sets the font that the name \"fontN\" stands for."),
          handedProcedure("setNumberFormat", {{"thousandSeparator", "~"}, {"decimalPointChar", "."}, {"signChar", "-"}},
                          "Sets the marks that numbers are written with, in the stacked charts too; \"~\" is none."),
          handedProcedure("setMonthNames", {"names"},
                          "Sets the twelve names that dates use for the months, in the stacked charts too."),
          handedProcedure("setWeekDayNames", {"names"},
                          "Sets the seven names that dates use for the days, from Sunday, in the stacked charts too."),
          handedProcedure("setAMPM", {"AM", "PM"},
                          "Sets the marks of the morning and the afternoon, in the stacked charts too."),
          handedProcedure("layout", {}, "Lays the charts out now; questions about their geometry do so anyway."),
          handedFunction("makeChart", {"filename"},
                         "Writes the stack of charts into a file in the format of its extension; 1 on success, 0 if "
                         "it cannot."),
          handedFunction("makeChart2", {"format"}, "The stack of charts as image bytes, in the format of a code."),
          handedFunction("makeChart3", {}, "A drawing surface that shows the stack of charts as it is now."),
          handedFunction("makePicture", {}, "The stack of charts as an OLE picture.").returning(Result::Picture),
          handedFunction("makeSession", {"sess", "id", {"imageType", 0}},
                         "Stores the image in a web session under id, and returns the query string that fetches it."),
          handedFunction("makeTmpFile", {"dirname", {"imageType", 0}, {"timeout", 600}},
                         "Writes the image into a new file in the folder, after removing such files older than "
                         "timeout seconds; the file's name, or \"\" if it cannot be written."),
          handedFunction(
              "getHTMLImageMap",
              {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
              "An HTML image map of the hot spots of every chart in the stack."),
          handedProcedure("addExtraField", {"texts"},
                          "Adds a list of texts that format strings and hot spots know as field0, field1 and so on."),
          handedProcedure("addExtraField2", {"numbers"}, "Adds a list of numbers, as addExtraField does texts."),
          handedFunction("addLegend2", {"x", "y", "noOfCols", {"font", ""}, {"fontHeight", 10}},
                         "Gives the chart a legend of its own, with its entries in noOfCols columns."),
          handedFunction("formatValue", {"value", "formatString"}, "A value written as a format string says."),
          handedFunction("layoutLegend", {}, "Lays the chart out, so that its legend's size is known, and returns it."),
          handedProcedure("setMainChart", {"c"}, "Names the chart that a viewer in the browser follows."),
          handedProcedure("setRoundedFrame", {{"extColor", 0xFFFFFF}, {"r1", 10}, {"r2", -1}, {"r3", -1}, {"r4", -1}},
                          "Rounds the picture's corners, clockwise from the top left, painting extColor beyond "
                          "them."),
          handedFunction("getChartMetrics", {}, "The geometry of the charts, as JSON, for a viewer in the browser."),
          handedFunction("linearGradientColor",
                         {"startX", "startY", "endX", "endY", "startColor", "endColor", {"periodic", false}},
                         "A gradient from one colour at (startX, startY) to another at (endX, endY)."),
          handedFunction("linearGradientColor2", {"startX", "startY", "endX", "endY", "c", {"periodic", false}},
                         "A gradient along an array of positions from 0 to 256 and colours."),
          handedFunction("radialGradientColor", {"cx", "cy", "rx", "ry", "startColor", "endColor", {"periodic", false}},
                         "A gradient from one colour at the centre to another at the radii."),
          handedFunction("radialGradientColor2", {"cx", "cy", "rx", "ry", "c", {"periodic", false}},
                         "A gradient from the centre outwards along an array of positions and colours."),
          handedProcedure("enableVectorOutput", {},
                          "Keeps every shape as a shape in SVG and PDF, even where pixels would be smaller."),
          handedFunction("getWidth", {}, "The width of the whole picture in pixels."),
          handedFunction("getHeight", {}, "The height of the whole picture in pixels, which grows with each chart."),
          handedProcedure("setDropShadow",
                          {{"color", 0xAAAAAA}, {"offsetX", 5}, {"offsetY", 0x7FFFFFFF}, {"blurRadius", 5}},
                          "Gives the picture a soft shadow; an offsetY of 2147483647 is the same as offsetX."),
          handedFunction("addTable", {"x", "y", "alignment", "col", "row"},
                         "Adds a table of col columns and row rows, its point of the alignment at (x, y)."),
          handedFunction("adjustBrightness", {"c", "brightness"}, "A colour made darker below 1 and lighter above."),
          handedFunction("getAbsOffsetX", {}, "How far right of the picture's edge the chart lies."),
          handedFunction("getAbsOffsetY", {}, "How far below the picture's top the chart lies."),
          handedFunction("initDynamicLayer", {},
                         "A drawing surface over the charts, for marks that change while the charts stay."),
          handedProcedure("removeDynamicLayer", {}, "Takes the surface of initDynamicLayer away."),
          handedFunction("getJsChartModel", {{"options", ""}},
                         "What the charts show, as JSON, for a viewer in the browser."),
          handedProcedure("setThickFrame",
                          {"thickness", {"frameColor", -1}, {"outerEdgeColor", -1}, {"innerEdgeColor", -1}},
                          "Gives the picture a frame of the thickness, with lines at its edges."),
          handedProcedure("setOutputOptions", {"options"},
                          "Sets output options, such as \"width=600;height=400\" for vector formats."),
          handedProcedure("setResource", {"id", "drawareaObj"},
                          "Names the picture of a drawing surface, for mark-up such as <*img=id*>."),
      });
  return family;
}

}  // namespace zintaro::finance
