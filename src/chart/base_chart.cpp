// The chart base members, and BaseChart, the class that declares them.
#include "bridge/picture.h"
#include "chart/chart.h"
#include "chart/temporary_files.h"

namespace zintaro {

namespace {

// Two forms of one operation: two colours, or an array of colours with an angle.
Variant gradientColor(Call& call) {
  // The sixth argument alone tells the forms apart. colorMakers therefore declares endColor
  // optional and gives it no default, so that this handler can see whether the script passed it.
  if (!call[5].isMissing()) return forward(call);
  // The arguments move over by position, whatever they are called here: startX is the array c,
  // startY the angle, endX is scale1, endY is startX and startColor is startY. The defaults of
  // both declarations agree place by place, so gradientColor(c) means gradientColor2(c, 90, 1, 0,
  // 0).
  return call.own("gradientColor2", {call[0], call[1], call[2], call[3], call[4]});
}

// Two forms of one operation: an array of colours with its height, or an image file.
Variant patternColor(Call& call) {
  const Variant &colors = call[0], &height = call[1], &startX = call[2], &startY = call[3];
  // Text with at most three arguments is taken for a file name. A fourth argument decides for the
  // array form, because patternColor2 has no place for it. An object counts as an array too, since
  // that is how a JScript array arrives.
  const bool isPattern = colors.isObject() || !startY.isMissing() || colors.vt != VT_BSTR;
  // The first form also needs a height. An array without one goes on to patternColor2, like a file
  // name.
  if (!height.isMissing() && isPattern) return forward(call);
  // The second and third arguments change their meaning here: height becomes startX, and startX
  // becomes startY. patternColor("tile.png", 4, 6) is thus patternColor2("tile.png", 4, 6), a
  // pattern that starts at (4, 6).
  return call.own("patternColor2", {colors, height, startX});
}

// The one chart request without the chart's handle: the object's own says which chart it is on.
Variant addDrawObj(Call& call) {
  const Variant& object = call[0];
  // Kept in a local variable because the request below gets a view of this value and no copy, so
  // it has to live until the request returns.
  const Variant handle = object.call("ptr");
  // The request's name comes from the member's declaration. The first null stands for the handle
  // left out, the last one says that no answer is wanted.
  call.self<EngineClient>().engine.request(call.slot().requests[0], nullptr, {static_cast<const VARIANT*>(&handle), 1},
                                           nullptr);
  // The script gets back the very object it passed in, not a new wrapper for the same engine
  // object.
  return object;
}

// Takes the image from the object's own makeChart2 and has PictureFromBytes decode it. Nothing is
// caught here, so an error in either step reaches the script as it was raised.
Variant makePicture(Call& call) {
  // Format 4 is the place of .bmp in the table of extensionOf, and OLE's picture loader reads
  // bitmaps but not PNG. The conversion ensures elements of one byte, which PictureFromBytes
  // relies on when it takes the number of elements for the length in bytes.
  const Variant bytes = call.own("makeChart2", {4_i2}).convertedTo(VT_ARRAY | VT_UI1);
  // As its dispatch interface, which scripts take for an object.
  return PictureFromBytes(bytes).as<IDispatch>();
}

// Stores the drawn image in the session, counts it and builds the query for it. With the id c1,
// the session id 77 and ztImgNo at 7 before the call, imageType 0 gives img=c1&id=77_8, and
// imageType 5 gives img=c1&id=77_8&stype=.svg.
Variant makeSession(Call& call) {
  const Variant &session = call[0], &id = call[1], &imageType = call[2];
  // The chart is drawn before anything is stored, so one that raises an error leaves both the
  // session's entry and the counter as they were.
  session.assign(nullptr, {id, call.own("makeChart2", {imageType})});
  // The counter lives in the session and is not tied to one id. Storing a new image under an old
  // id therefore still changes the query, and a browser does not take its cached copy of the
  // earlier image for the new one.
  session.assign(nullptr, {"ztImgNo", session.item("ztImgNo") + 1_i2});
  // Codes 5 and 6, plain and compressed SVG in the table of extensionOf, get the same mark.
  const bool isSvg = imageType == 5_i2 || imageType == 6_i2;
  return concatenate(
      {"img=", id, "&id=", session.call("SessionId"), "_", session.item("ztImgNo"), isSvg ? "&stype=.svg" : ""});
}

// Chooses the format as well as the name's ending, because makeChart goes by the extension it is
// given. The code is the index into the table: 2 gives .jpg and 5 gives .svg.
const wchar_t* extensionOf(const Variant& imageType) {
  constexpr const wchar_t* extensions[] = {L".png", L".gif", L".jpg", L".wmp", L".bmp", L".svg", L".svgz"};
  // The numeric test comes first, so that a value that is no number is never compared or used as
  // an index. Numbers outside 1 to 6 fall back to index 0: both 0 and 9 give .png. The upper bound
  // is the table's last index, so the two have to change together.
  const bool isKnown = imageType.isNumeric() && imageType >= 1_i2 && imageType <= 6_i2;
  return extensions[isKnown ? Int(imageType).toLong() : 0];
}

// Old files go first, but only those whose names have the form given here, and a new file never takes the name of
// one that is there already.
Variant makeTmpFile(Call& call) {
  const Variant &folder = call[0], &imageType = call[1], &timeout = call[2];
  const std::wstring directory = folder.toText();
  // A negative timeout leaves the old files alone; 0 does not, as the test lets it through. The
  // clean-up comes before a name is chosen, so the file about to be written cannot be among those
  // removed.
  if (timeout >= 0_i2) temporary::removeOld(directory, timeout.convertedTo(VT_R8).dblVal);
  // Either slash will do as the separator: D:/charts/ stays as it is, and D:/charts gets a
  // backslash. An empty folder gets none, because a leading backslash would move the file from the
  // current directory to the root of the drive.
  const bool needsSeparator = !directory.empty() && directory.back() != L'\\' && directory.back() != L'/';
  const std::wstring prefix = needsSeparator ? directory + L"\\" : directory;
  // The bound keeps a script from hanging if name after name is taken. After a hundred clashes,
  // control reaches the same last try below the loop as it does for a folder that cannot be
  // written.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name = L"chart" + temporary::newName() + extensionOf(imageType);
    // The name is claimed before the chart is drawn, so that another call running in the meantime
    // has to choose a different one.
    if (!temporary::reserve(prefix + name)) {
      // A refusal has two causes. If a file of that name exists, another name may do and the loop
      // goes on. If there is none, the folder is the obstacle, and further names would meet it as
      // well.
      if (GetFileAttributesW((prefix + name).c_str()) == INVALID_FILE_ATTRIBUTES) break;
      continue;
    }
    // A chart that cannot be drawn leaves no empty file behind, whether it says so or raises an error.
    bool written = false;
    try {
      // The object's own makeChart writes over the reserved file. It answers 0 when it cannot
      // write, so that a failure can arrive here as a value as well as by an exception.
      written = call.own("makeChart", {prefix + name}) != 0_i2;
    } catch (...) {
      // The file is removed first, and then the same error goes on to the script unchanged.
      temporary::remove(prefix + name);
      throw;
    }
    if (!written) temporary::remove(prefix + name);
    // Only the bare name is returned, without the folder, although the file was written under the
    // full path.
    return written ? Variant(name) : Variant(L"");
  }
  // A folder that cannot be written: the chart says so.
  const std::wstring name = L"chart" + temporary::newName() + extensionOf(imageType);
  // No file was reserved on this path, so there is none to remove. makeChart reports the trouble
  // in its own way, by an error or by 0, which becomes empty text here. If it succeeds after all,
  // the name is returned just as from the loop.
  return call.own("makeChart", {prefix + name}) == 0_i2 ? Variant(L"") : Variant(name);
}

}  // namespace

// The members that make colours, as one block that chartBaseMembers places after autoColor.
// Defaults and optional arguments differ in effect: the handlers of gradientColor and patternColor
// choose a form by what is missing, so giving one of those optional arguments a default could
// change the choice. The default patternCode 1285 is 0x0505, whose two bytes make a dash of 5 and
// a gap of 5.
std::vector<Member> colorMakers() {
  return {
      function("dashLineColor", {"color", {"patternCode", 1285L}},
               "A colour that draws lines dashed: the pattern's bytes are lengths of dash and gap."),
      function("gradientColor",
               {"startX", {"startY", 90}, {"endX", 1}, {"endY", 0}, {"startColor", 0}, optional("endColor")},
               "A gradient from one colour at (startX, startY) to another at (endX, endY); with an array of "
               "positions and colours in place of startX, the same as gradientColor2.")
          .handledBy(gradientColor),
      function("gradientColor2", {"c", {"angle", 90}, {"scale1", 1}, {"startX", 0}, {"startY", 0}},
               "A gradient along an array of positions from 0 to 256 and colours, running at an angle "
               "clockwise from twelve o'clock over scale1 times 256 pixels from (startX, startY)."),
      function("patternColor", {"c", optional("h"), optional("startX"), optional("startY")},
               "A pattern of an array of colours, h rows high, repeated from (startX, startY); with a file "
               "name in place of the array, the same as patternColor2.")
          .handledBy(patternColor),
      function("patternColor2", {"filename", {"startX", 0}, {"startY", 0}},
               "A pattern of an image file, repeated from (startX, startY)."),
  };
}

// Here the form with two colours and the form with an array have names of their own, so no handler
// has to tell them apart and none is set. chartBaseMembers places the block between
// getChartMetrics and enableVectorOutput.
std::vector<Member> gradientMakers() {
  return {
      function("linearGradientColor",
               {"startX", "startY", "endX", "endY", "startColor", "endColor", {"periodic", false}},
               "A gradient from one colour at (startX, startY) to another at (endX, endY), repeated if "
               "periodic."),
      function("linearGradientColor2", {"startX", "startY", "endX", "endY", "c", {"periodic", false}},
               "A gradient along an array of positions from 0 to 256 and colours."),
      function("radialGradientColor", {"cx", "cy", "rx", "ry", "startColor", "endColor", {"periodic", false}},
               "A gradient from one colour at the centre to another at the radii."),
      function("radialGradientColor2", {"cx", "cy", "rx", "ry", "c", {"periodic", false}},
               "A gradient from the centre outwards along an array of positions and colours."),
  };
}

// The order of the entries matters as much as the entries: baseChartClass cuts runs out of this
// list by the names of their first and last members. A member added between two others joins the
// run around it, and one moved past a run's end drops out. Members set up with handledBy have
// handlers that may send the member's own request; those with computedBy work only through other
// members, such as makeChart2 for makePicture. The list is built on the first call and the same
// one is returned afterwards.
const Family& chartBaseMembers() {
  static const Family family(
      "BaseChart",
      {
          procedure("setSize", {"width", "height"}, "Sets the size of the chart in pixels."),
          procedure("setBorder", {"color"}, "Sets the colour of the line around the chart."),
          procedure("setBackground", {"bgColor", {"edgeColor", -1}, {"raisedEffect", 0}},
                    "Sets the background colour, the edge colour and a raised or sunken effect of the chart."),
          procedure("setWallpaper", {"img"}, "Fills the background with an image file, repeated."),
          procedure("setBgImage", {"img", {"align", 5}}, "Puts an image file on the background, at an alignment."),
          procedure("setTransparentColor", {"c"}, "Leaves out areas of exactly this colour from the output."),
          procedure("setAntiAlias", {{"antiAliasShape", true}, {"antiAliasText", 2}},
                    "Whether shapes are smoothed, and how text is."),
          procedure("setSearchPath", {"path"}, "Folders, separated by semicolons, in which image files are found."),
          maker(textBoxClass, "addTitle2",
                {"alignment",
                 "text",
                 {"font", ""},
                 {"fontSize", 12},
                 {"fontcolor", textColor},
                 {"bgColor", transparent},
                 {"edgeColor", transparent}},
                "Adds a title at a side of the chart, given by an alignment."),
          maker(textBoxClass, "addTitle",
                {"text",
                 {"font", ""},
                 {"fontSize", 12},
                 {"fontcolor", textColor},
                 {"bgColor", transparent},
                 {"edgeColor", transparent}},
                "Adds a title at the top of the chart."),
          maker(legendBoxClass, "addLegend", {"x", "y", {"vertical", true}, {"font", ""}, {"fontSize", 10}},
                "Gives the chart its legend, its top left at (x, y), in a column or a row. Every entry is shown "
                "inside the picture: a row wraps at the chart's edge, a column too tall flows into further "
                "columns, and a text too wide wraps at its words; the legend moves only where it does not fit "
                "from its place, never onto a plot that the script placed beside it, and its text gets smaller "
                "only where nothing else makes room. A plot that the script did not place leaves the legend "
                "room."),
          maker(legendBoxClass, "getLegend", {}, "The chart's legend, which is added if there is none."),
          maker(drawAreaClass, "getDrawArea", {}, "The chart's own drawing surface, drawn over the chart."),
          function("addDrawObj", {"obj"}, "Puts a text, line or table of the chart in front of its other parts.")
              .handledBy(addDrawObj),
          maker(textBoxClass, "addText",
                {"x",
                 "y",
                 "text",
                 {"font", ""},
                 {"fontSize", 8},
                 {"fontcolor", textColor},
                 {"alignment", 7},
                 {"angle", 0},
                 {"vertical", false}},
                "Adds a text whose point of the given alignment lies at (x, y)."),
          maker(lineClass, "addLine", {"x1", "y1", "x2", "y2", {"color", lineColor}, {"lineWidth", 1}},
                "Adds a straight line from (x1, y1) to (x2, y2)."),
          procedure("setColor", {"paletteEntry", "color"},
                    "Sets one entry of the chart's palette, given by its number or as a colour that refers to it: "
                    "0xFFFF0000 + n, as DataColor is, names entry n."),
          procedure("setColors", {"colors"}, "Sets the palette from its first entry on; -1 keeps an entry."),
          procedure("setColors2", {"paletteEntry", "colors"},
                    "Sets the palette from the given entry on, given as setColor takes it."),
          function("getColor", {"paletteEntry"}, "The colour of a palette entry, given as setColor takes it."),
          function("halfColor", {}, "The chart's background colour at half its brightness."),
          function("autoColor", {}, "The next data colour of the palette, a different one each time."),
      },
      colorMakers(),
      {
          procedure("setDefaultFonts", {"normal", optional("bold"), optional("italic"), optional("boldItalic")},
                    "Sets the fonts that the names \"normal\", \"bold\", \"italic\" and \"boldItalic\" stand for."),
          procedure("setFontTable", {"index", "font"}, "Sets the font that the name \"fontN\" stands for."),
          procedure("setNumberFormat", {{"thousandSeparator", "~"}, {"decimalPointChar", "."}, {"signChar", "-"}},
                    "Sets the marks that numbers are written with; \"~\" is none. A chart that a multi-chart holds "
                    "takes the multi-chart's unless it sets its own."),
          procedure("setMonthNames", {"names"},
                    "Sets the twelve names that dates use for the months. A chart that a multi-chart holds takes the "
                    "multi-chart's unless it sets its own."),
          procedure("setWeekDayNames", {"names"},
                    "Sets the seven names that dates use for the days, from Sunday. A chart that a multi-chart holds "
                    "takes the multi-chart's unless it sets its own."),
          procedure("setAMPM", {"AM", "PM"},
                    "Sets the marks of the morning and the afternoon. A chart that a multi-chart holds takes the "
                    "multi-chart's unless it sets its own."),
          procedure("layout", {}, "Lays the chart out now; questions about its geometry do so anyway."),
          function("makeChart", {"filename"},
                   "Writes the chart into a file in the format of its extension; 1 on success, 0 if it cannot."),
          function("makeChart2", {"format"}, "The chart as image bytes, in the format of a format code."),
          maker(drawAreaClass, "makeChart3", {}, "A drawing surface that shows the chart as it is now.")
              .returning(Result::ObjectInVariant),
          function("makePicture", {}, "The chart as an OLE picture.")
              .returning(Result::Picture)
              .computedBy(makePicture),
          function("makeSession", {"sess", "id", {"imageType", 0}},
                   "Stores the image in a web session under id, and returns the query string that fetches it; the id "
                   "goes into the query as it is, so it should be of letters and digits.")
              .computedBy(makeSession),
          function("makeTmpFile", {"dirname", {"imageType", 0}, {"timeout", 600}},
                   "Writes the chart into a new file in the folder, named \"chart\", a temporary name and the "
                   "extension of imageType, after removing such files older than timeout seconds; the file's name, "
                   "or \"\" if it cannot be written. An imageType other than 1 to 6, PDF among them, gives a name "
                   "ending in \".png\" and a PNG in the file.")
              .computedBy(makeTmpFile),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "An HTML image map of the chart's hot spots, linking to url with the query of each."),
          procedure("addExtraField", {"texts"},
                    "Adds a list of texts that format strings and hot spots know as field0, field1 and so on: item i "
                    "goes with the i-th legend entry, the i-th point of a data set or of a 3-D scatter group, the "
                    "i-th sector of a pie, layer of a pyramid and node under a tree map's root."),
          procedure("addExtraField2", {"numbers"}, "Adds a list of numbers, as addExtraField does texts."),
          maker(legendBoxClass, "addLegend2", {"x", "y", "noOfCols", {"font", ""}, {"fontHeight", 10}},
                "Gives the chart its legend, with its entries in noOfCols columns, fitted into the picture as "
                "addLegend says: rows too many for the height take more entries each."),
          function("formatValue", {"value", "formatString"}, "A value written as a format string says."),
          maker(legendBoxClass, "layoutLegend", {},
                "Lays the chart out, so that the legend's size is known, and "
                "returns the legend."),
          procedure("setRoundedFrame", {{"extColor", 0xFFFFFF}, {"r1", 10}, {"r2", -1}, {"r3", -1}, {"r4", -1}},
                    "Rounds the chart's corners, clockwise from the top left, painting extColor beyond them."),
          function("getChartMetrics", {}, "The chart's geometry, as JSON, for a viewer in the browser."),
      },
      gradientMakers(),
      {
          procedure("enableVectorOutput", {},
                    "Keeps every shape as a shape in SVG and PDF, even where pixels would be smaller; a surface "
                    "chart's surface is then its triangles and the lines on it."),
          function("getWidth", {}, "The chart's width in pixels."),
          function("getHeight", {}, "The chart's height in pixels."),
          procedure("setDropShadow", {{"color", 0xAAAAAA}, {"offsetX", 5}, {"offsetY", 0x7FFFFFFF}, {"blurRadius", 5}},
                    "Gives the chart a soft shadow; an offsetY of 2147483647 is the same as offsetX."),
          maker(tableClass, "addTable", {"x", "y", "alignment", "col", "row"},
                "Adds a table of col columns and row rows, its point of the alignment at (x, y)."),
          function("adjustBrightness", {"c", "brightness"}, "A colour made darker below 1 and lighter above."),
          function("getAbsOffsetX", {},
                   "How far right of the picture's edge the chart lies in the charts that hold it."),
          function("getAbsOffsetY", {}, "How far below the picture's top the chart lies in the charts that hold it."),
          maker(drawAreaClass, "initDynamicLayer", {},
                "A drawing surface over the chart, for marks that change while the chart stays."),
          procedure("removeDynamicLayer", {}, "Takes the surface of initDynamicLayer away."),
          function("getJsChartModel", {{"options", ""}},
                   "What the chart shows, as JSON, for a viewer in the browser; the option \"hotSpots\" adds them."),
          procedure("setThickFrame", {"thickness", {"frameColor", -1}, {"outerEdgeColor", -1}, {"innerEdgeColor", -1}},
                    "Gives the chart a frame of the thickness, with lines at its edges."),
          procedure("setOutputOptions", {"options"},
                    "Sets output options, such as \"width=600;height=400\" for vector formats or \"quality=90\"."),
          procedure("setResource", {"id", handleOf("drawareaObj")},
                    "Names the picture of a drawing surface, for mark-up such as <*img=id*>."),
      });
  return family;
}

// Holds the one member in which BaseChart departs from the shared list. There halfColor takes no
// argument and works on the chart's background; here it takes the colour to halve. Because the
// names are the same, a class has to leave one of them out when it puts its runs together.
const Family& baseChartOwnMembers() {
  static const Family family(
      "BaseChart", {function("halfColor", {"c"}, "A colour at half its brightness. No BaseChart is ever made.")});
  return family;
}

// Describes the class to the type library code: its identity, how an instance is made, and its
// members in order. COM clients find the class and its interfaces by the identifiers given here,
// so changing one cuts off programs built against it. An instance is a plain Wrapper, without any
// chart code of its own. The parent binding is not among the runs, so the class has no InitParent.
const ClassInfo& baseChartClass() {
  // The runs below start with ptr and Init, as every wrapper's do. The first run of the shared
  // list ends at getColor and the second begins at autoColor, which skips exactly the halfColor
  // between them; the class's own halfColor fills that place, so the members after it keep their
  // positions. An entry added to the shared list between getColor and autoColor would be skipped
  // as well.
  const Family& base = chartBaseMembers();
  static const ClassInfo info({
      .identity = {"BaseChart",
                   "0C11BF13-6C3F-41FE-980E-59ED1899D0D0",
                   "2924102C-1F9B-475C-9051-2955D1346ED5",
                   {"5A7A4F34-F775-413F-9356-B7C3CCD5EB91", "3BFB7D22-8E90-484E-900C-221EE0847811",
                    "9315EBC2-98F3-4838-A945-EB45F5EA3EE4", "A6878246-D1DF-4A43-AFB6-0F640BA8A2E0",
                    "DF3F8419-215C-4B4E-B5E7-6D01CB03FEBA", "A538DD62-73D1-425B-9E97-32D18FC1BEA0"}},
      .meaning = "What every chart has: its size, background, titles, texts, palette, fonts and output. No member "
                 "hands one out; every chart class repeats its members.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), base.run("setSize", "getColor"), baseChartOwnMembers().all(),
               base.run("autoColor", "setResource")},
  });
  return info;
}

}  // namespace zintaro
