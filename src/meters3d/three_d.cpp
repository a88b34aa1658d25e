// The 3-D charts: a surface, and groups of symbols, in a box that can be turned and looked at from any angle.
#include "meters3d/three_d.h"

#include "xy/xy.h"

namespace zintaro {
namespace {

// Without a fourth series, an empty one: the surface is coloured by z.
Variant setData2(Call& call) {
  // A local variable holds the series, so that the given one and the substitute take the same path
  // to the request below.
  Variant w = call[3];
  // wData is declared optional, without a default, so that a client who left it out can be told
  // from one who passed a series.
  if (w.isMissing()) {
    // The argument of array is a count of elements, so 0 makes an array with none. The request
    // thus still gets an array in fourth place, not a missing value.
    w = Variant::array(0);
    // The substitute is put back into argument 3 as well, so the call itself and the request agree
    // on the fourth series.
    call.writeBack(3, w);
  }
  // The arguments are listed one by one, with w in place of call[3], so the request has four
  // series in both cases.
  return send(call, {call[0], call[1], call[2], w});
}

// The colours are as smooth as the surface unless the client says otherwise.
Variant setInterpolation2(Call& call) {
  // Unlike isSmooth, which defaults to 1 in the table, this argument cannot have a fixed default:
  // what stands in for it depends on another argument of the same call.
  Variant colorSmooth = call[3];
  if (colorSmooth.isMissing()) {
    // setInterpolation2(50, 50, 0) therefore sends 0 for the colours too, while
    // setInterpolation2(50) sends 1 for both, since isSmooth is 1 when left out. A client who
    // wants a smooth surface with stepped colours has to pass the fourth argument.
    colorSmooth = call[2];
    // As in setData2, the value that was filled in also goes back into the call's argument.
    call.writeBack(3, colorSmooth);
  }
  // The local goes out in fourth place, whether it came from the client or from isSmooth.
  return send(call, {call[0], call[1], call[2], colorSmooth});
}

// A line between two points is a line through a series of two.
Variant addSurfaceLine(Call& call) {
  // The client gives the points as x1, y1, x2, y2, while the series form wants all x values and
  // then all y values, hence the pairs 0 with 2 and 1 with 3. The points (1, 2) and (5, 8) become
  // x = {1, 5} and y = {2, 8}. Colour, width and side follow unchanged from call[4] on; swapping
  // the middle indexes would join different points without any error from the compiler.
  return call.own("addSurfaceLine2",
                  {Variant::array({call[0], call[2]}), Variant::array({call[1], call[3]}), call[4], call[5], call[6]});
}

}  // namespace

// What the surface chart and the scatter chart have in common is described once here, and each of
// them takes the entries in spans of its own choosing.
const Family& threeDChartMembers() {
  // The charts cut this table in different places. The surface chart takes setPlotRegion to
  // setPerspective and xAxis to setWallGrid apart, with its own members between them; the scatter
  // chart takes setPlotRegion to setWallGrid in one piece; both take getXCoor to getYCoor later.
  // An entry put between setPerspective and xAxis would therefore reach the scatter chart but not
  // the surface chart. ColorAxis is sent under the name colorAxis, with a small first letter.
  static const Family family(
      "ThreeDChart",
      {
          procedure("setPlotRegion", {"cx", "cy", "xWidth", "yDepth", "zHeight"},
                    "Puts the centre of the plot box at (cx, cy), with its sizes along x, y and z in pixels."),
          procedure("setViewAngle", {"elevation", {"rotation", 0}, {"twist", 0}},
                    "Looks at the box from elevation degrees above it, turned by rotation degrees about its upright "
                    "axis and by twist degrees about the line of sight."),
          procedure("setPerspective", {"perspective"},
                    "How much larger the nearest corner of the box is drawn than the farthest, in percent; 0 for a "
                    "parallel projection."),
          maker(axisClass, "xAxis", {}, "The x axis, along the front of the floor."),
          maker(axisClass, "yAxis", {}, "The y axis, along the other front edge of the floor."),
          maker(axisClass, "zAxis", {}, "The upright z axis."),
          procedure("setZAxisPos", {"pos"}, "Puts the z axis at the Left or the Right of the box."),
          maker(colorAxisClass, "setColorAxis", {"x", "y", "alignment", "length", "orientation"},
                "Shows the colour axis with the point of its box that the alignment names at (x, y), its bar length "
                "pixels long and its labels at the side that orientation names; a scatter chart then colours its "
                "automatic symbols by z."),
          maker(colorAxisClass, "ColorAxis", {}, "The colour axis, which colours a surface by its values.")
              .sends("colorAxis"),
          procedure("setWallVisibility", {"xyVisible", "yzVisible", "zxVisible"},
                    "Shows or hides the floor (xy) and the two back walls (yz and zx)."),
          procedure("setWallColor", {"xyColor", {"yzColor", -1}, {"zxColor", -1}, {"borderColor", -1}},
                    "Sets the colours of the floor, the two walls and their edges; -1 takes the floor's colour."),
          procedure("setWallThickness", {"xyThickness", {"yzThickness", -1}, {"zxThickness", -1}},
                    "Sets how thick the floor and the walls are in pixels; -1 takes the floor's thickness."),
          procedure("setWallGrid",
                    {"majorXGridColor",
                     {"majorYGridColor", -1},
                     {"majorZGridColor", -1},
                     {"minorXGridColor", -1},
                     {"minorYGridColor", -1},
                     {"minorZGridColor", -1}},
                    "Sets the colours of the grid lines on the walls at the ticks of each axis; -1 takes the x "
                    "colour, and for the minor ticks draws none."),
          function("getXCoor", {"xValue", "yValue", "zValue"}, "The x pixel at which a point of the data lies."),
          function("getYCoor", {"xValue", "yValue", "zValue"}, "The y pixel at which a point of the data lies."),
      });
  return family;
}

// These queries stand apart from threeDChartMembers, though under the same family name, because of
// the two charts only the surface chart lists them. Moved into the shared table inside a span that
// the scatter chart takes, they would become members of that chart too.
const Family& plotRegionQueries() {
  // The surface chart takes this table whole, so a query added here reaches it without a change to
  // its runs.
  static const Family family("ThreeDChart",
                             {
                                 function("getPlotRegionWidth", {}, "The size of the plot box along x, in pixels."),
                                 function("getPlotRegionDepth", {}, "The size of the plot box along y, in pixels."),
                                 function("getPlotRegionHeight", {}, "The size of the plot box along z, in pixels."),
                                 function("getElevationAngle", {}, "The elevation of the view, in degrees."),
                                 function("getRotationAngle", {}, "The rotation of the view, in degrees."),
                             });
  return family;
}

// Like the other charts here, the surface is a plain Wrapper described by tables, built once on
// first use. What it does beyond sending a request sits in three small handlers, for setData2,
// setInterpolation2 and addSurfaceLine.
const ClassInfo& surfaceChartClass() {
  // The table is cut between setBackSideLighting and setData2, so a new entry has to go on the
  // side whose run should hold it. addSurfaceLine is computed: it goes through addSurfaceLine2,
  // whose request in turn is sent as addSurfaceLine. That request thus receives two series and not
  // four coordinates, even for a line between two points. The two optional entries, wData and
  // isColorSmooth, are the ones whose handlers test for a missing argument.
  static const Family own(
      "SurfaceChart",
      {
          procedure("setData", {"xData", "yData", "zData"},
                    "Sets the surface: z at each x of xData and y of yData, running through x first, or at scattered "
                    "points when the three series are as long. A series of Dates gives its axis a scale of dates."),
          procedure("setInterpolation", {"xSamples", {"ySamples", -1}, {"isSmooth", 1}},
                    "Samples the surface at this many points along x and y, through smooth curves or straight lines; "
                    "-1 takes the x count."),
          procedure("setLighting", {"ambientIntensity", "diffuseIntensity", "specularIntensity", "shininess"},
                    "Sets how the front of the surface is lit: the light that is everywhere, the light that falls "
                    "on it, and the shine with its sharpness."),
          procedure("setShadingMode", {"shadingMode", {"wireWidth", 1}},
                    "Shades the surface smoothly, by triangles or by rectangles, or draws it as a frame of "
                    "triangles or rectangles with lines wireWidth wide."),
          procedure("setSurfaceAxisGrid",
                    {"majorXGridColor", {"majorYGridColor", -1}, {"minorXGridColor", -1}, {"minorYGridColor", -1}},
                    "Draws lines over the surface at the ticks of the x and y axes; -1 takes the major x colour, "
                    "and for the minor ticks draws none."),
          procedure("setSurfaceDataGrid", {"xGridColor", {"yGridColor", -1}},
                    "Draws lines over the surface at the x and y values of the data; -1 takes the x colour."),
          procedure("setContourColor", {"contourColor", {"minorContourColor", -1}},
                    "Draws lines over the surface where z crosses the colour axis's major and minor ticks."),
          procedure("setBackSideBrightness", {"brightness"},
                    "Draws the back of the surface, which shows where it is seen from below or folds over, in its "
                    "front colour at this brightness, from 0 to 1."),
          procedure("setBackSideColor", {"color"}, "Draws the back of the surface in one colour."),
          procedure("setBackSideLighting", {"ambientLight", "diffuseLight", "specularLight", "shininess"},
                    "Sets how the back of the surface is lit."),
          procedure("setData2", {"xData", "yData", "zData", optional("wData")},
                    "Sets the surface as setData does, with a fourth series that colours it in place of z; "
                    "without one, z colours it.")
              .handledBy(setData2),
          procedure("setInterpolation2", {"xSamples", {"ySamples", -1}, {"isSmooth", 1}, optional("isColorSmooth")},
                    "Samples the surface as setInterpolation does, with the colours smooth or in steps; without "
                    "isColorSmooth, as smooth as the surface.")
              .handledBy(setInterpolation2),
          procedure(
              "setWContourColor", {"wContourColor", {"minorWContourColor", -1}},
              "Draws lines over the surface where the fourth series of setData2 crosses the colour axis's ticks."),
          procedure("setSurfaceTexture", {"patternColor"},
                    "Lays a pattern colour over the surface, lit as the surface is."),
          procedure("addXYProjection", {{"offset", 0}},
                    "Draws the surface's colours flat on the floor, offset pixels below it."),
          procedure("addSurfaceLine", {"x1", "y1", "x2", "y2", "color", {"lineWidth", 1}, {"Side", 0}},
                    "Draws a line over the surface from (x1, y1) to (x2, y2); Side 0 on both sides of the surface, "
                    "1 on the front only, -1 on the back only.")
              .computedBy(addSurfaceLine),
          procedure("addSurfaceLine2", {"x", "y", "color", {"lineWidth", 1}, {"Side", 0}},
                    "Draws a line over the surface through points given by their x and y values.")
              .sends("addSurfaceLine"),
          procedure("addSurfaceZone",
                    {"x1", "y1", "x2", "y2", "fillColor", {"edgeColor", transparent}, {"edgeWidth", 1}},
                    "Colours the part of the surface between two x and two y values, with an edge."),
          function("getValuesAtPixel", {"pixelX", "pixelY"},
                   "The x, y and z values, and the colour value, of the surface at a pixel of the chart, front "
                   "most; an empty array where it shows no surface."),
      });
  // The three tables are fetched before info is built from them. The two that are defined here as
  // statics are therefore also destroyed after it.
  const Family &threeD = threeDChartMembers(), &queries = plotRegionQueries(), &base = chartBaseMembers();
  // The members alternate: the view from the shared table, the first half of the surface's own,
  // the axes and walls, the base members, the pixel lookups, then the second half and the queries.
  // The spans of each table defined here meet without a gap or an overlap, setBackSideLighting
  // being followed by setData2 and setPerspective by xAxis, so changing one end calls for changing
  // its neighbour.
  static const ClassInfo info({
      .identity = {"SurfaceChart",
                   "906C17C7-BCF5-45D6-AAFF-D34C1C27AD8D",
                   "C9BF8BC5-8365-47E0-AF7A-FBDED51DEA71",
                   {"A72641ED-D5B4-433B-B5F2-19970D4A8A14", "29F33DFF-D12C-40AA-A6F4-DB367DDC34AF",
                    "A872971B-3445-4AEC-9E38-59C93F75F2DA"}},
      .meaning = "A surface over x and y, lit and shaded, in a box seen from any angle.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), threeD.run("setPlotRegion", "setPerspective"), own.run("setData", "setBackSideLighting"),
               threeD.run("xAxis", "setWallGrid"), base.run("setSize", "setOutputOptions"),
               threeD.run("getXCoor", "getYCoor"), own.run("setData2", "getValuesAtPixel"), queries.all(),
               base.one("setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

// This chart adds a single member of its own and leaves symbols, drop lines and legend icons to
// the group that addScatterGroup makes.
const ClassInfo& threeDScatterChartClass() {
  // threeDScatterGroupClass is passed as a function and not called here, so this table can name a
  // class that is defined further down. The three series are required; the rest have defaults, so
  // addScatterGroup(x, y, z) is a complete call.
  static const Family own(
      "ThreeDScatterChart",
      {
          maker(threeDScatterGroupClass, "addScatterGroup",
                {"xData",
                 "yData",
                 "zData",
                 {"name", ""},
                 {"symbol", 7},
                 {"symbolSize", 5},
                 {"fillColor", -1},
                 {"edgeColor", -1}},
                "Adds a group of symbols at points given by their x, y and z values, with its name in the "
                "legend; a fill of -1 takes the next colour, or the colour axis's colour of z when it has one. A "
                "series of Dates gives its axis a scale of dates."),
      });
  const Family &threeD = threeDChartMembers(), &base = chartBaseMembers();
  // Its own table comes first and whole, ahead of the shared members, where the surface chart
  // begins with the shared ones. getXCoor to getYCoor is a separate span because the base members
  // are listed between setWallGrid and it.
  static const ClassInfo info({
      .identity = {"ThreeDScatterChart",
                   "1822C007-0456-4C9B-990C-4778105677C1",
                   "40507CCF-C3F5-4EAB-A499-E2562A531BE7",
                   {"14024F5B-60F4-4FB2-A8E8-265B925C140F", "9C07ABE5-5001-46A2-BD5A-71B8EAA53D10"}},
      .meaning = "Symbols at points in a box seen from any angle, in groups.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), threeD.run("setPlotRegion", "setWallGrid"),
               base.run("setSize", "setOutputOptions"), threeD.run("getXCoor", "getYCoor"), base.one("setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

// The object that addScatterGroup makes is described here.
const ClassInfo& threeDScatterGroupClass() {
  // The table is joined from three lists: the data symbol members, the polygon symbol member, and
  // three entries written out here. withMeanings gives the first two lists texts that suit this
  // class, matched by member name, so a key such as "setDataSymbol4" must be spelt as the member
  // is.
  static const Family members(
      "ThreeDScatterGroup",
      withMeanings(dataSymbolMembers(5),
                   {{"setDataSymbol",
                     "Marks the points with a shape of this size; with an array, the polygon of setDataSymbol4; "
                     "with a file name or a drawing surface and no size, its picture; with a file name and a size, "
                     "the image fitted to a square of that size."}}),
      withMeanings(
          polygonSymbolMember(),
          {{"setDataSymbol4", "Marks the points with a polygon given by x and y pairs, y up, drawn this large."}}),
      {
          procedure("setDropLine", {{"dropLineColor", lineColor}, {"dropLineWidth", 1}},
                    "Draws a line from each point straight down to the floor."),
          procedure("setLegendIcon", {"width", {"height", -1}, {"color", -1}},
                    "Shows the group in the legend as a box of this size and colour in place of its symbol."),
          procedure("setSymbolOffset", {"offsetX", "offsetY"}, "Moves the symbols by this many pixels."),
      });
  // All members are taken in table order, so the order of the three lists above is also the order
  // here. Like the meter pointer, and unlike the charts, the group names no destroyRequest.
  static const ClassInfo info({
      .identity = {"ThreeDScatterGroup",
                   "DC98165A-8BB6-424F-92D5-EE393035C006",
                   "5CEDBB58-8B17-45E0-9A08-D3E2BC0AB3F0",
                   {"EBD2F108-ADD9-4C4E-A27A-550A045440A1"}},
      .meaning = "A group of points of a 3-D scatter chart: its symbols, drop lines and legend icon.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
  });
  return info;
}

}  // namespace zintaro
