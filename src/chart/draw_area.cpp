// DrawArea, the free drawing surface, and TTFText, its blocks of text.
#include <cwctype>

#include "chart/chart.h"

namespace zintaro {
namespace {

// A wrapper that also remembers whether the engine's surface is its own to destroy. Init decides
// this: a surface it creates belongs to the object, while one bound by a given handle does not.
class DrawArea : public Wrapper {
 public:
  using Wrapper::Wrapper;
  // The call has to stand in this destructor and not in the base class, because ownsHandle no
  // longer exists by the time the base destructor runs.
  ~DrawArea() override { destroyEngineObjectIf(ownsHandle); }

  // False until init creates a surface, so an object that never went through Init asks for no
  // destroying. It must change together with ptr: true beside a borrowed handle would destroy a
  // surface that something else may still use.
  bool ownsHandle = false;
};

// An empty handle asks for a surface of its own.
Variant init(Call& call) {
  DrawArea& surface = call.self<DrawArea>();
  // The engine is set before the handle is looked at, because the create request below goes
  // through it.
  surface.engine = Engine(call[0]);
  const Variant& handle = call[1];
  // Null counts as a given handle and is bound as it is. It is tested first, so toText is not
  // called on Null; any other handle is bound unless its text is empty.
  if (handle.isNull() || handle.toText() != L"") {
    surface.ptr = handle;
    surface.ownsHandle = false;
    return {};
  }
  Variant created;
  // requests[0] is the create request that the member table names with sends, so a change to that
  // entry changes what is asked for here. The new handle arrives in created first, so an error
  // thrown on the way leaves ptr and ownsHandle as they were.
  surface.engine.request(call.slot().requests[0], nullptr, {}, &created);
  surface.ptr = std::move(created);
  surface.ownsHandle = true;
  return {};
}

// Three arguments go out as the member's own request. A fourth turns the call into fill2, where
// the fill is bounded by the border colour and not by the extent of one colour.
Variant fill(Call& call) {
  // Only an argument that was left out counts as missing, so a border colour of 0 still takes the
  // fill2 path.
  if (!call[3].isMissing()) return call.own("fill2", {call[0], call[1], call[2], call[3]});
  return send(call, {call[0], call[1], call[2]});
}

// The number at the start of a text, as a script reads one: spaces left out, 0 where there is none.
double leadingNumber(std::wstring text) {
  // Blanks go from the whole text and not just from its front, so "1 2" is read as 12. Removing
  // them first lets the scans below test neighbouring characters directly.
  std::erase_if(text, [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n'; });
  // A prefix &H or &O, in either case, starts a hexadecimal or octal number if at least one
  // character follows it. "&H" alone falls through to the decimal scan, which finds no digit and
  // gives 0.
  if (text.size() > 2 && text[0] == L'&' && (std::towupper(text[1]) == L'H' || std::towupper(text[1]) == L'O')) {
    const int base = std::towupper(text[1]) == L'H' ? 16 : 8;
    double value = 0;
    for (size_t i = 2; i < text.size(); ++i) {
      // A character that is no digit gets the value of base, so that the test below ends the loop;
      // in octal, 8, 9 and the letters end it as well. "&H1FZ" gives 1 * 16 + 15 = 31, and "&O178"
      // gives 1 * 8 + 7 = 15.
      const int digit = std::iswdigit(text[i])    ? text[i] - L'0'
                        : std::iswxdigit(text[i]) ? std::towupper(text[i]) - L'A' + 10
                                                  : base;
      if (digit >= base) break;
      value = value * base + digit;
    }
    return value;
  }
  // end marks how much of the text has been accepted as a number. Whatever follows it is ignored,
  // so "12abc" gives 12.
  size_t end = 0;
  const auto digits = [&] {
    while (end < text.size() && std::iswdigit(text[end])) ++end;
  };
  if (end < text.size() && (text[end] == L'+' || text[end] == L'-')) ++end;
  digits();
  // The comma operator keeps both steps under the if, so the digits of a fraction are scanned only
  // after a point.
  if (end < text.size() && text[end] == L'.') ++end, digits();
  // Remembers where the number ends without an exponent. An exponent mark with no digits after it
  // is given up by going back to here, so "2E+" gives 2 while "2E+3" gives 2000.
  const size_t mantissa = end;
  if (end < text.size() && (std::towupper(text[end]) == L'E' || std::towupper(text[end]) == L'D')) {
    ++end;
    if (end < text.size() && (text[end] == L'+' || text[end] == L'-')) ++end;
    const size_t exponent = end;
    digits();
    if (end == exponent) end = mantissa;
  }
  std::wstring number = text.substr(0, end);
  // D marks an exponent too, but std::stod takes only E: "1D3" becomes "1E3" and gives 1000. No
  // other D can be hit, since the scan accepted only digits, signs, a point and the mark.
  for (wchar_t& c : number) c = std::towupper(c) == L'D' ? L'E' : c;
  // std::stod throws where it finds no number, so an empty text is answered without it. A sign or
  // a point alone still throws, as does a value beyond the range of double such as "1E999"; the
  // handler turns these into 0.
  try {
    return number.empty() ? 0 : std::stod(number);
  } catch (const std::exception&) {
    return 0;
  }
}

// A list of points becomes an array of x values and one of y values: from pairs, or from a text of numbers that an
// enumerable object gives as its value.
Variant polygon(Call& call) {
  // Goes through the points first to count them and to tell the two forms apart, and only then
  // fills arrays of just that size. The request gets four arguments where the member has three:
  // the x values, the y values, edgeColor and fillColor.
  const Variant& points = call[0];
  long count = 0;
  bool isText = false;
  points.forEach([&](const Variant& item) {
    ++count;
    // One empty item is enough to choose the text form, but only if the value of points is a
    // string. The flag is never reset, so items after it cannot switch back to pairs.
    isText = isText || (points.valueType() == VT_BSTR && item.isEmpty());
    return true;
  });
  // Without points no request goes out, so nothing is drawn and no arrays of length 0 are made.
  if (count == 0) return {};
  Variant xs = Variant::array(count), ys = Variant::array(count);
  if (isText) {
    const std::wstring text = points.toText();
    // Starts with one empty field and adds another at each comma, so n commas give n + 1 fields.
    // Empty fields keep their place and read as 0: "1,,3,4" gives the points (1, 0) and (3, 4).
    std::vector<std::wstring> fields(1);
    for (const wchar_t c : text) {
      if (c == L',') {
        fields.emplace_back();
      } else {
        fields.back().push_back(c);
      }
    }
    // Point i takes fields 2i and 2i + 1. The number of points comes from the enumeration and not
    // from the text: with count 2, fields 0 to 3 are read and a fifth is ignored, while a text of
    // three fields raises the error at i = 1, before any request is sent.
    for (long i = 0; i < count; ++i) {
      if (static_cast<size_t>(2 * i + 1) >= fields.size()) throw Error(RuntimeError::SubscriptOutOfRange);
      xs.setAt(i, leadingNumber(fields[2 * i]));
      ys.setAt(i, leadingNumber(fields[2 * i + 1]));
    }
  } else {
    long i = 0;
    points.forEach([&](const Variant& item) {
      // The arrays were sized by the first pass, so an enumeration that yields more items this
      // time must stop before it writes past their end.
      if (i >= count) throw Error(RuntimeError::SubscriptOutOfRange);
      // Starts again at 0 for each point. The first coordinate goes to xs and the second to ys,
      // and the false returned after that ends the inner pass, so (5, 7, 9) gives x = 5 and y = 7.
      // With a single coordinate, y keeps what Variant::array put there.
      int element = 0;
      item.forEach([&](const Variant& coordinate) {
        (element == 0 ? xs : ys).setAt(i, coordinate);
        return ++element < 2;
      });
      ++i;
      return true;
    });
  }
  // The references are to locals of this call, so nothing may hold on to them once the method has
  // returned.
  return send(call, {byReference(xs), byReference(ys), call[1], call[2]});
}

// Builds the entry of a transform from its own parameters and three shared ones, which come last
// with their defaults. move thus takes xOffset, yOffset, bgColor, ft and blur, so by position
// bgColor is its third argument, while in waveTransform, with five of its own, it is the sixth.
Member transform(const char* name, Parameters first, const char* meaning) {
  std::vector<Parameter> parameters(first);
  for (const Parameter& parameter : Parameters{{"bgColor", 0xFFFFFF}, {"ft", 1}, {"blur", 1}})
    parameters.push_back(parameter);
  // procedure gets an empty list because the joined list exists only as a vector, which then
  // replaces the empty one. Without that step the transform would be registered with no
  // parameters.
  Member member = procedure(name, {}, meaning);
  member.parameters = std::move(parameters);
  return member;
}

// Declares a loader whose only parameter is a file name. The Boolean result is what lets the
// meanings in the table promise False for a file that cannot be loaded.
Member load(const char* name, const char* meaning) {
  return function(name, {"filename"}, meaning).returning(Result::Boolean);
}

// Serves the writers that take a file name alone and answer True or False. outJPG is spelled out
// in the table because it also has a quality, and outSVG and outPDF because they answer 0 on
// failure.
Member write(const char* name, const char* meaning) {
  return function(name, {"filename"}, meaning).returning(Result::Boolean);
}

}  // namespace

// Joins lists of its own with colorMakers, after getARGBColor, and gradientMakers, after
// reduceColors, so a maker added to either turns up here too. Where a member's name differs from
// its request, sends maps it: Line and lineSegment both send line, Sector sends sector and
// CircleShape sends circle.
const ClassInfo& drawAreaClass() {
  // Init, polygon and fill name handlers because their arguments need a decision or a change
  // before anything is sent; the other entries written out here name none. A parameter added to
  // one of these three has to be passed on in its handler as well.
  static const Family members(
      "DrawArea",
      {
          procedure("Init", {typed(VT_DISPATCH, "myAPI"), "myPtr"},
                    "Binds this object to an engine and a handle; an empty handle makes a new surface of its own.")
              .sends("create")
              .handledBy(init),
          procedure("setSize", {"width", "height", {"bgColor", 0xFFFFFF}},
                    "Makes the surface anew, of this size and colour."),
          procedure("resize", {"newWidth", "newHeight", {"f", 1}, {"blur", 1}},
                    "Stretches the picture to a new size, with one of the fourteen filters."),
          function("getWidth", {}, "The width in pixels."),
          function("getHeight", {}, "The height in pixels."),
          procedure("setClipRect", {"Left", "Top", "Right", "Bottom"}, "Draws only within this rectangle from now on."),
          procedure("setBgColor", {"c"}, "Makes the whole surface this colour."),
          transform("move", {"xOffset", "yOffset"}, "Moves the picture by the offsets."),
          procedure("rotate", {"angle", {"bgColor", 0xFFFFFF}, {"cx", -1}, {"cy", -1}, {"ft", 1}, {"blur", 1}},
                    "Turns the picture counterclockwise about (cx, cy), by default its centre."),
          procedure("hFlip", {}, "Mirrors the picture left to right."),
          procedure("vFlip", {}, "Mirrors the picture top to bottom."),
          procedure("clone",
                    {handleOf("d"), "x", "y", "align", {"newWidth", -1}, {"newHeight", -1}, {"ft", 1}, {"blur", 1}},
                    "Draws this picture onto another surface, with its point of the alignment at (x, y), at a new "
                    "size if one is given."),
          procedure("pixel", {"x", "y", "c"}, "Paints one pixel."),
          function("getPixel", {"x", "y"}, "The colour of one pixel, with its transparency."),
          procedure("hline", {"x1", "x2", "y", "c"}, "A horizontal line of one pixel."),
          procedure("vline", {"y1", "y2", "x", "c"}, "A vertical line of one pixel."),
          procedure("Line", {"x1", "y1", "x2", "y2", "c", {"lineWidth", 1}},
                    "A straight line from the pixel of one end to that of the other.")
              .sends("line"),
          procedure("lineSegment", {"x1", "y1", "x2", "y2", "c", {"lineWidth", 1}}, "The same as Line.").sends("line"),
          procedure("arc", {"cx", "cy", "rx", "ry", "a1", "a2", "c"},
                    "Part of an ellipse, from angle a1 to a2, clockwise from twelve o'clock."),
          procedure("rect", {"x1", "y1", "x2", "y2", "edgeColor", "fillColor", {"raisedEffect", 0}},
                    "A rectangle that includes the pixels of both corners."),
          procedure("polygon", {"points", "edgeColor", "fillColor"}, "A polygon through a list of (x, y) pairs.")
              .handledBy(polygon),
          procedure("surface", {"x1", "y1", "x2", "y2", "depthX", "depthY", "edgeColor", "fillColor"},
                    "The side of a box in depth: the line between the points, drawn out by the depth."),
          procedure("Sector", {"cx", "cy", "rx", "ry", "a1", "a2", "edgeColor", "fillColor"},
                    "A slice of an ellipse from angle a1 to a2, clockwise from twelve o'clock.")
              .sends("sector"),
          procedure("cylinder", {"cx", "cy", "rx", "ry", "a1", "a2", "depthX", "depthY", "edgeColor", "fillColor"},
                    "The curved side of a slice in depth: its arc, drawn out by the depth."),
          procedure("CircleShape", {"cx", "cy", "rx", "ry", "edgeColor", "fillColor"}, "An ellipse.").sends("circle"),
          procedure("fill", {"x", "y", "color", optional("borderColor")},
                    "Fills the area of one colour around (x, y); with a border colour, the same as fill2.")
              .handledBy(fill),
          procedure("fill2", {"x", "y", "color", "borderColor"},
                    "Fills the area around (x, y) up to pixels of the border colour."),
          procedure("text", {"str", "font", "fontSize", "x", "y", "color"},
                    "Writes a text with its top left at (x, y)."),
          procedure("text2",
                    {"str",
                     "font",
                     "fontIndex",
                     "fontHeight",
                     "fontWidth",
                     "angle",
                     "vertical",
                     "x",
                     "y",
                     "color",
                     {"alignment", 7}},
                    "Writes a text, turned or stacked, with its point of the alignment at (x, y)."),
          maker(ttfTextClass, "text3", {"str", "font", "fontSize"}, "A text block, to measure and then draw."),
          maker(ttfTextClass, "text4", {"text", "font", "fontIndex", "fontHeight", "fontWidth", "angle", "vertical"},
                "A text block, turned or stacked, to measure and then draw."),
          procedure("merge", {handleOf("d"), "x", "y", "align", "transparency"},
                    "Draws another surface onto this one; transparency runs from 0, opaque, to 255."),
          procedure("tile", {handleOf("d"), "transparency"}, "Covers this surface with another one, repeated."),
          procedure("setSearchPath", {"path"}, "Folders, separated by semicolons, in which files are found."),
          load("loadGIF", "Loads a GIF file; False, and nothing changed, if it cannot."),
          load("loadPNG", "Loads a PNG file; False, and nothing changed, if it cannot."),
          load("loadJPG", "Loads a JPEG file; False, and nothing changed, if it cannot."),
          load("loadWMP", "Loads a wireless bitmap; False, and nothing changed, if it cannot."),
          load("load",
               "Loads a PNG, GIF, JPEG, BMP or wireless bitmap file; False, and nothing changed, if it cannot."),
          transform("rAffineTransform", {"a", "b", "c", "d", "e", "f"},
                    "Each new pixel (x, y) shows the old one at (a x + b y + c, d x + e y + f)."),
          transform("affineTransform", {"a", "b", "c", "d", "e", "f"},
                    "Each old pixel (x, y) moves to (a x + b y + c, d x + e y + f)."),
          transform("sphereTransform", {"xDiameter", "yDiameter"}, "Maps the picture onto a sphere."),
          transform("hCylinderTransform", {"yDiameter"}, "Wraps the picture around a lying cylinder."),
          transform("vCylinderTransform", {"xDiameter"}, "Wraps the picture around an upright cylinder."),
          transform("vTriangleTransform", {{"tHeight", -1}},
                    "Squeezes the picture into a triangle that points up, tHeight high."),
          transform("hTriangleTransform", {{"tWidth", -1}},
                    "Squeezes the picture into a triangle that points left, tWidth wide."),
          transform("shearTransform", {"xShear", {"yShear", 0}}, "Slants the picture about its centre."),
          transform("waveTransform",
                    {"period", "amplitude", {"direction", 0}, {"startAngle", 0}, {"longitudinal", false}},
                    "Moves the pixels along a sine wave that runs in the direction, clockwise from twelve o'clock."),
          write("out", "Writes a file in the format of its extension; False if it cannot."),
          write("outGIF", "Writes a GIF file; False if it cannot."),
          write("outPNG", "Writes a PNG file; False if it cannot."),
          function("outJPG", {"filename", {"quality", 80}}, "Writes a JPEG file; False if it cannot.")
              .returning(Result::Boolean),
          write("outWMP", "Writes a wireless bitmap; False if it cannot."),
          write("outBMP", "Writes a BMP file; False if it cannot."),
          function("outGIF2", {}, "The picture as the bytes of a GIF file."),
          function("outPNG2", {}, "The picture as the bytes of a PNG file."),
          function("outJPG2", {{"quality", 80}}, "The picture as the bytes of a JPEG file."),
          function("outWMP2", {}, "The picture as the bytes of a wireless bitmap."),
          function("outBMP2", {}, "The picture as the bytes of a BMP file."),
          procedure("setPaletteMode", {"p"}, "Whether a PNG uses a palette: TryPalette, ForcePalette or NoPalette."),
          procedure("setDitherMethod", {"m"}, "How colours are reduced: Quantize, OrderedDither or ErrorDiffusion."),
          procedure("setTransparentColor", {"c"}, "Leaves out areas of exactly this colour from the output."),
          procedure("setAntiAliasText", {"a"}, "How text is smoothed."),
          procedure("setAntiAlias", {{"shapeAntiAlias", true}, {"textAntiAlias", 2}},
                    "Whether shapes are smoothed, and how text is."),
          procedure("setInterlace", {typed(VT_BOOL, "i")}, "Whether PNG and GIF files are interlaced."),
          procedure("setColorTable", {"colors", "offset"}, "Sets palette entries from the offset on."),
          function("getARGBColor", {"c"}, "A colour as 0xAARRGGBB, AA being its opacity."),
      },
      colorMakers(),
      {
          function("halfColor", {"c"}, "A colour at half its brightness."),
          procedure("setDefaultFonts", {"normal", optional("bold"), optional("italic"), optional("boldItalic")},
                    "Sets the fonts that the names \"normal\", \"bold\", \"italic\" and \"boldItalic\" stand for."),
          procedure("setFontTable", {"index", "font"}, "Sets the font that the name \"fontN\" stands for."),
          function("reduceColors", {"colorCount", {"blackAndWhite", false}},
                   "Reduces the picture to at most this many colours, or greys; the number it has then."),
      },
      gradientMakers(),
      {
          procedure("enableVectorOutput", {},
                    "Keeps every shape as a shape in SVG and PDF, even where pixels would be smaller."),
          function("outSVG", {"filename", {"options", ""}}, "Writes an SVG file; 0 if it cannot."),
          function("outSVG2", {{"options", ""}}, "The picture as the bytes of an SVG file."),
          function("adjustBrightness", {"c", "brightness"}, "A colour made darker below 1 and lighter above."),
          procedure("initDynamicLayer", {}, "Draws from now on into a layer over the picture."),
          procedure("removeDynamicLayer", {{"keepOriginal", false}},
                    "Ends the layer: keeps what was drawn into it, or with keepOriginal the picture as it was."),
          function("outPDF", {"filename"}, "Writes a PDF file; 0 if it cannot."),
          function("outPDF2", {}, "The picture as the bytes of a PDF file."),
          procedure("setOutputOptions", {"options"},
                    "Sets output options, such as \"width=600;height=400\" for vector formats or \"quality=90\"."),
          procedure("setResource", {"id", handleOf("drawareaObj")},
                    "Names a picture of another surface, for mark-up such as <*img=id*>."),
          function("angleGradientColor", {"cx", "cy", "a1", "a2", "r1", "r2", "colorArray"},
                   "A gradient that turns with the angle about (cx, cy), from a1 to a2, between radii r1 and r2."),
          procedure("polyShape", {"xy", "edgeColor", "fillColor"}, "A polygon through x, y, x, y and so on."),
      });
  // The object must be built as a DrawArea, since init casts the call's target to that type to
  // reach ownsHandle. Just ptr comes from the shared binding members, because the table has an
  // Init of its own that can also create a surface.
  static const ClassInfo info({
      .identity = {"DrawArea",
                   "139E6C20-B2D0-4CB9-9E5A-646B1C9D6D0D",
                   "9790D2C2-EDD1-49EC-8007-628DDAE247C3",
                   {"0C63028B-8A1D-494E-ABE5-7A54A41F5B87", "2C4A5A7C-2E8C-483D-AE84-8F4665E0253E",
                    "2854D720-72B7-47D7-AF90-4C3B53CCA4B4", "15305187-3374-421F-90ED-7FFDF68A7304",
                    "976C1CC4-7A84-4400-84DA-8FB75DEC3727", "17259DE8-C458-42FB-ACBE-85B7114528E9"}},
      .meaning = "A surface to draw on: shapes, text, images, transforms, and output in every format.",
      .construct = instanceOf<DrawArea>,
      .runs = {bindingMembers().one("ptr"), members.all()},
      .destroyRequest = "DrawArea.destroy",
  });
  return info;
}

// Describes the blocks that text3 and text4 of DrawArea hand out. draw names no surface, as the
// block goes onto the one that made it; getWidth and getHeight can be asked first to work out x
// and y.
const ClassInfo& ttfTextClass() {
  static const Family members(
      "TTFText", {
                     function("getWidth", {}, "The width of the text in pixels."),
                     function("getHeight", {}, "The height of the text in pixels."),
                     function("getLineHeight", {}, "The height of one line."),
                     function("getLineDistance", {}, "The distance from one line to the next."),
                     procedure("draw", {"x", "y", "color", {"alignment", 7}},
                               "Draws the text onto its surface, with its point of the alignment at (x, y)."),
                 });
  // A plain Wrapper is enough here, as the block has no ownership flag. Unlike DrawArea, it takes
  // the whole binding(), and parentBinding() follows after its own members.
  static const ClassInfo info({
      .identity = {"TTFText",
                   "B4E0675A-8638-48E9-9184-C3AB2CF7BB65",
                   "11F1ADF7-975E-4059-A304-85671189278B",
                   {"5D6682C9-CC65-43DB-8A22-73DCA6851F68", "5396A5CF-5237-4D75-890D-7C33D07B90FF"}},
      .meaning = "A block of text on a drawing surface, measured before it is drawn.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all(), parentBinding()},
      .destroyRequest = "TTFText.destroy",
  });
  return info;
}

}  // namespace zintaro
