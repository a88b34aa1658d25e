// Members of the root object that pack a shape, a colour, an effect or a label filter into one value.
#include <olectl.h>

#include "api/root.h"

namespace zintaro {
namespace {

// Colours as 0xRRGGBB. The gold and silver members carry them as tags, and namedMetal and
// namedBrushedMetal pass the tag on as the colour argument.
constexpr int gold = 0xFFEE44, silver = 0xDDDDDD;

// These codes fill the low 12 bits of a packed shape, below the size or side count that is
// multiplied by 4096. A code of 4096 or more would run into that number.
enum ShapeKind { cross = 8, cross2 = 9, polygon = 11, polygon2 = 12, star = 13 };

// Returns a reference to one of its arguments, so with temporaries the result must be copied
// before the full expression ends, as clamped does by returning a Variant by value. A value equal
// to a bound comes back itself, with its own type.
const Variant& ClampValue(const Variant& low, const Variant& value, const Variant& high) {
  return value < low ? low : value > high ? high : value;
}

// Numeric text is compared as the number it stands for.
Variant clamped(short low, const Variant& value, short high) {
  // Text such as "0.5" becomes a double before the comparison and stays one in the result, so the
  // arithmetic in the shape functions gets a number. A value that is not text and lies within the
  // bounds keeps its type.
  return ClampValue(low, value.vt == VT_BSTR ? value.convertedTo(VT_R8) : value, high);
}

// The width is scaled to 0 to 4095 and rounded by adding 0.5 before Int, then moved above the 12
// bits of the shape code. For CrossShape a width of 0.5 gives 2048, and 2048 * 4096 | 8 is
// 8388616. Both crosses use this function and differ only in their tag.
Variant crossShape(Call& call) { return (Int(clamped(0, call[0], 1) * 4095 + 0.5) * 4096) | call.tag(); }
// Serves PolygonShape and StarShape, told apart by the tag: 5 gives 20480 | 11 = 20491 for the
// polygon and 20480 | 13 = 20493 for the star. Counts above 100 are packed as 100 and negative
// ones as 0.
Variant sidedShape(Call& call) { return Int(clamped(0, call[0], 100) * 4096) | call.tag(); }
// The side count is cut to a whole number before it is scaled, so 5.7 packs as 5 and gives 20480 |
// 12 = 20492. Polygon2Shape is declared without a tag, so the code comes straight from the enum.
Variant polygon2Shape(Call& call) { return (Int(clamped(0, call[0], 100)) * 4096) | static_cast<int>(polygon2); }

// The one argument is the angle; the colour comes from the tag, so goldColor(90) becomes
// metalColor(0xFFEE44, 90).
Variant namedMetal(Call& call) { return call.own("metalColor", {call.tag(), call[0]}); }
// The arguments are texture and angle, in the order that brushedMetalColor expects after its
// colour.
Variant namedBrushedMetal(Call& call) { return call.own("brushedMetalColor", {call.tag(), call[0], call[1]}); }

// metalColor does the colour and the angle, and the texture is added to its result in bits 18 and
// 19. The mask keeps the texture within those two bits: 2 adds 0x80000, and 5 counts as 1 and adds
// 0x40000.
Variant brushedMetalColor(Call& call) {
  const Variant metal = call.own("metalColor", {call[0], call[2]});
  return metal | (call[1] & 3) * 0x40000;
}

// Arrays go to NColor2, which comes back here for each element. The argument travels as it was
// passed, so that the write-back below can reach the elements of the caller's own array.
Variant NColor(Call& call) {
  if (startup::IsArrayLike(call[0])) return call.own("NColor2", {call.asPassed(0)});
  // Drops the top byte, which holds the transparency, and keeps the three colour channels.
  const long color = (call[0] & 0xFFFFFF).toLong();
  // The caller's variable gets the colour with its channels still in the old order; only the
  // returned value has them swapped.
  call.writeBack(0, color);
  // Exchanges the first and third channel and leaves the middle one in place: 0xFF8000 becomes
  // 0x0080FF. Doing it twice restores the colour, which is why CColor can use NColor for the
  // opposite direction.
  return color >> 16 | (color & 0xFF00) | (color & 0xFF) << 16;
}

// OleTranslateColor turns a system colour into a plain COLORREF, and NColor then swaps its
// channels, so the OLE red 0x0000FF becomes 0xFF0000. If the translation fails, the given number
// is swapped as it stands. NColor's write-back lands on the temporary made here, so the caller's c
// keeps its value.
Variant CColor(Call& call) {
  if (startup::IsArrayLike(call[0])) return call.own("CColor2", {call[0]});
  const long given = call[0].toLong();
  COLORREF translated = 0;
  return call.own("NColor",
                  {OleTranslateColor(given, nullptr, &translated) == S_OK ? static_cast<long>(translated) : given});
}

// The filter's code, then its parameters, with zeros for those that it lacks.
Variant encodeFilter(Call& call) {
  // AllPassFilter therefore sends 7, 0, 0 and SelectItemFilter(4) sends 9, 4, 0. Checking the size
  // first keeps the code from reading arguments that a filter does not declare.
  const Variant zero = 0_i2;
  return send(call,
              {static_cast<short>(call.tag()), call.size() > 0 ? call[0] : zero, call.size() > 1 ? call[1] : zero});
}

// The code becomes the member's tag, which the handler reads back as the first value of the
// request. All filters made here share the one request, so a new filter needs only a code of its
// own.
Member filter(int code, const char* name, Parameters parameters, const char* meaning) {
  return tagged(code, function(name, parameters, meaning).sends("encodeFilter").handledBy(encodeFilter));
}

// Gives the calendar filters the same two parameters. The default margin of 0.05 is a twentieth of
// the period, so 3 minutes for an hour.
Member startOfFilter(int code, const char* name, const char* meaning) {
  return filter(code, name, {{"labelStep", 1}, {"initialMargin", 0.05}}, meaning);
}

// Takes the place of encodeFilter for this one filter, because its second parameter is a label
// number, while the calendar filters send a fraction there. Dividing by 4095 maps 0 to 4095 onto 0
// to 1: a start at label 3 is sent as about 0.00073.
Variant regularSpacingFilter(Call& call) {
  return send(call, {static_cast<short>(call.tag()), call[0], call[1] / 4095.0});
}

// Forwards the arguments in testFont's order. The parameters are declared optional without values
// here, so the defaults are written down only at testFont.
Variant libgTTFTest(Call& call) { return call.own("testFont", {call[0], call[1], call[2], call[3], call[4]}); }

}  // namespace

// The order of this list matters: slotOrder in root.cpp takes whole stretches of it by their first
// and last names. A member inserted within such a stretch joins it and moves the numbers of the
// members behind it.
const Family& encoderMembers() {
  static const Family family(
      nullptr,
      {
          function("testFont", {{"font", ""}, {"fontIndex", 0}, {"fontHeight", 8}, {"fontWidth", 8}, {"angle", 0}},
                   "A report on which font a name leads to, and the size of a sample text in it."),
          function("libgTTFTest",
                   {optional("font"), optional("fontIndex"), optional("fontHeight"), optional("fontWidth"),
                    optional("angle")},
                   "The older name of testFont.")
              .computedBy(libgTTFTest),

          tagged(cross,
                 function("CrossShape", {{"width", 0.5}}, "An upright cross with arms of a relative width from 0 to 1.")
                     .computedBy(crossShape)),
          tagged(cross2, function("Cross2Shape", {{"width", 0.5}},
                                  "A diagonal cross with arms of a relative width from 0 to 1.")
                             .computedBy(crossShape)),
          tagged(polygon, function("PolygonShape", {"noOfSide"}, "A regular polygon with a corner at the top.")
                              .computedBy(sidedShape)),
          function("Polygon2Shape", {"noOfSide"}, "A regular polygon with a side at the top.")
              .computedBy(polygon2Shape),
          tagged(star, function("StarShape", {"noOfSide"}, "A star with that many points.").computedBy(sidedShape)),
          function(
              "metalColor", {"c", {"angle", 90}},
              "A colour with a metallic sheen across whatever it fills; at 90 degrees it changes from left to right. "
              "The angle is kept in steps of 15 degrees and the same after half a turn, and each channel of c in 64 "
              "levels."),
          tagged(gold, function("goldColor", {{"angle", 90}}, "The metalColor of gold.").computedBy(namedMetal)),
          tagged(silver, function("silverColor", {{"angle", 90}}, "The metalColor of silver.").computedBy(namedMetal)),
          startOfFilter(
              1, "StartOfHourFilter",
              "Selects the first label of every labelStep-th hour; the very first label counts if it lies within "
              "the first initialMargin of its hour."),
          startOfFilter(2, "StartOfDayFilter", "As StartOfHourFilter, for days."),
          startOfFilter(3, "StartOfWeekFilter", "As StartOfHourFilter, for weeks, which begin on Monday."),
          startOfFilter(4, "StartOfMonthFilter", "As StartOfHourFilter, for months."),
          startOfFilter(5, "StartOfYearFilter", "As StartOfHourFilter, for years."),
          filter(6, "RegularSpacingFilter", {{"labelStep", 1}, {"initialMargin", 0}},
                 "Selects every labelStep-th label, starting with number initialMargin.")
              .handledBy(regularSpacingFilter),
          filter(7, "AllPassFilter", {}, "Selects every label."),
          filter(8, "NonePassFilter", {}, "Selects no label."),
          filter(9, "SelectItemFilter", {"item"}, "Selects the one label with this number."),

          function("CColor", {"c"}, "The chart colour of an OLE or system colour, or of each in an array.")
              .computedBy(CColor),
          function("CColor2", {"c"}, "CColor of each element of an array.").computedBy([](Call& call) {
            // Each element goes through CColor by name, so an element that is itself an array is
            // converted in turn.
            return eachElement(call, "CColor");
          }),
          function("NColor", {"c"},
                   "The OLE colour of a chart colour, or of each in an array. Leaves c without its transparency.")
              .computedBy(NColor),
          function("NColor2", {"c"},
                   "NColor of each element of an array. Leaves the elements without their transparency.")
              .computedBy([](Call& call) { return eachElement(call, "NColor"); }),
          function("glassEffect", {{"glareSize", 3}, {"glareDirection", 8}, {"raisedEffect", 5}},
                   "A raisedEffect that looks like tinted glass, with its glare on the given side."),
          function("softLighting", {{"direction", 8}, {"raisedEffect", 4}},
                   "A raisedEffect of soft light from the given side."),

          function("brushedMetalColor", {"c", {"texture", 2}, {"angle", 90}},
                   "A metalColor with a grain of strength 0 to 3.")
              .computedBy(brushedMetalColor),
          tagged(silver,
                 function("brushedSilverColor", {{"texture", 2}, {"angle", 90}}, "The brushedMetalColor of silver.")
                     .computedBy(namedBrushedMetal)),
          tagged(gold, function("brushedGoldColor", {{"texture", 2}, {"angle", 90}}, "The brushedMetalColor of gold.")
                           .computedBy(namedBrushedMetal)),
          function("PolynomialRegression", {"N"}, "The regression type of a polynomial of degree N.")
              .computedBy([](Call& call) { return call[0]; }),
          function("barLighting", {{"startBrightness", 0.75}, {"endBrightness", 1.5}},
                   "A raisedEffect whose brightness changes from a bar's base to its end."),
          function("cylinderEffect",
                   {{"orientation", 5},
                    {"ambientIntensity", 0.5},
                    {"diffuseIntensity", 0.5},
                    {"specularIntensity", 0.75},
                    {"shininess", 8}},
                   "A raisedEffect that shades a box as a cylinder: upright for Top or Bottom, lying for Left or "
                   "Right, along "
                   "the bar or the longer side for Center."),

          function("ClearTypeMono", {{"gamma", 0}},
                   "A text smoothing mode in greys; a larger gamma gives heavier strokes, 0 the usual ones."),
          function("ClearTypeColor", {{"gamma", 0}}, "As ClearTypeMono, using the coloured stripes of a flat screen."),
          function(
              "phongLighting",
              {{"ambientIntensity", 0.5}, {"diffuseIntensity", 0.5}, {"specularIntensity", 0.75}, {"shininess", 8}},
              "A raisedEffect or sector shading that lights a shape as a rounded, shiny body."),

          function("ArrowShape", {{"angle", 0}, {"widthRatio", 1}, {"stemWidthRatio", 0.5}, {"stemLengthRatio", 0.5}},
                   "An arrow that points at an angle clockwise from up: its width against its length, and its stem's "
                   "share of each.")
              .sends("arrowShape"),
          startOfFilter(11, "StartOfSecondFilter", "As StartOfHourFilter, for seconds."),
          startOfFilter(10, "StartOfMinuteFilter", "As StartOfHourFilter, for minutes."),
          function(
              "flatBorder", {"thickness"},
              "A raisedEffect that is a plain border of this thickness: inside the box, or outside it when negative."),
          function("xySize", {"w", "h"}, "A symbol size with a width and a height of its own."),
      });
  return family;
}

}  // namespace zintaro
