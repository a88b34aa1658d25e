// The dial: a scale on an arc around a centre, with rings, zones, a cap and a glare.
#include "meters3d/meters.h"

namespace zintaro {
namespace {

// Without a fill colour, the third and fourth arguments are the zone's fill and edge colours.
Variant addZone(Call& call) {
  // fillColor is declared optional rather than given a default, so its absence can be seen here
  // and decides which form of the call was meant. With it, the call goes on unchanged and call[2]
  // and call[3] are radii: addZone(60, 80, 90, 100, 0xFF0000) colours the values 60 to 80 between
  // the radii 90 and 100.
  if (!call[4].isMissing()) return forward(call);
  // The short form is read by position. addZone(60, 80, 0xFF0000) gives addZone2 the values 60 and
  // 80, the fill 0xFF0000 from the place of startRadius and, from the place of endRadius, the
  // default -1, which is also addZone2's default for edgeColor; the two defaults must stay equal
  // for that call to mean the same in both. addZone2 has no place for call[5], so it is not passed
  // on.
  return call.own("addZone2", {call[0], call[1], call[2], call[3]});
}

}  // namespace

// The dial has no C++ class of its own: its objects are made as Wrapper instances, just as the
// linear meter's are, and the tables, the runs and the identity below are what set it apart. The
// description is built on the first call, and later calls return the same object, so a caller may
// keep the reference.
const ClassInfo& angularMeterClass() {
  // The order of the entries counts, because the runs below cut this table by name into addRing to
  // addZone2 and addScaleBackground to relativeLinearGradient. An entry put inside one of these
  // spans joins it, while one put after relativeLinearGradient belongs to neither until a run
  // names it.
  static const Family own(
      "AngularMeter",
      {
          procedure("addRing", {"startRadius", "endRadius", "fillColor", {"edgeColor", -1}},
                    "Adds a ring around the centre between two radii."),
          procedure("addRingSector", {"startRadius", "endRadius", "a1", "a2", "fillColor", {"edgeColor", -1}},
                    "Adds a part of a ring, from angle a1 to a2 clockwise from twelve o'clock."),
          procedure("setCap", {"radius", "fillColor", {"edgeColor", lineColor}},
                    "Covers the pointers' pivot with a disc."),
          procedure("setMeter", {"cx", "cy", "radius", "startAngle", "endAngle"},
                    "Puts the scale's centre at (cx, cy), at a radius, from one angle to another clockwise from "
                    "twelve o'clock."),
          procedure(
              "addZone",
              {"startValue", "endValue", "startRadius", {"endRadius", -1}, optional("fillColor"), {"edgeColor", -1}},
              "Colours the part of the dial between two values and two radii, an endRadius of -1 reaching to "
              "the centre; without fillColor, the same as addZone2 with startRadius and endRadius as the "
              "colours.")
              .handledBy(addZone),
          procedure("addZone2", {"startValue", "endValue", "fillColor", {"edgeColor", -1}},
                    "Colours the band under the ticks between two values."),
          procedure("addScaleBackground",
                    {"bgRadius",
                     "fillColor",
                     {"edgeWidth", 0},
                     {"edgeColor", -1},
                     {"scaleRadius", engineChooses},
                     {"startAngle", noValue},
                     {"endAngle", noValue}},
                    "Puts a background of a radius behind the scale, over the scale's angles unless others are "
                    "given, and moves the scale to scaleRadius if given."),
          procedure("addGlare",
                    {{"radius", noValue}, {"span", 135}, {"rotate", 0}, {"glareRadius", noValue}, {"intensity", 0.13}},
                    "Adds a glare of light over the dial: a crescent spanning span degrees, turned by rotate, whose "
                    "inner edge is an arc of glareRadius."),
          procedure("setCap2",
                    {{"backColor", 0x888888},
                     {"frontColor", 0},
                     {"frontEdgeColor", 0x888888},
                     {"lightingRatio", noValue},
                     {"backRadiusRatio", noValue},
                     {"frontRadiusRatio", noValue},
                     {"frontEdgeWidthRatio", noValue}},
                    "Covers the pivot with a lit back disc and a front disc with an edge; the back radius is a share "
                    "of the meter's, the front one of the back one."),
          maker(meterPointerClass, "addPointer2",
                {"value",
                 "fillColor",
                 {"edgeColor", -1},
                 {"pointerType", 6},
                 {"startOffset", noValue},
                 {"endOffset", noValue},
                 {"widthRatio", noValue}},
                "Adds a pointer of a shape, from startOffset to endOffset as shares of the radius."),
          function("relativeRadialGradient", {"gradient", {"radius", -1}},
                   "A colour that runs outwards from the meter's centre along positions from 0 to 256 and colours; "
                   "256 lies at the radius, the meter's for -1."),
          function("relativeLinearGradient", {"gradient", {"angle", 0}, {"radius", -1}},
                   "A colour that runs across the meter towards an angle clockwise from twelve o'clock, from 0 at "
                   "the radius behind the centre to 256 at the radius ahead; the meter's radius for -1."),
      });
  // The shared meter table is a static that is complete before info is, so it is also destroyed
  // after info.
  const Family &meter = meterBaseMembers(), &base = chartBaseMembers();
  // The dial's two spans cover its whole table, and the two meter spans cover the shared one, with
  // addColorScale taken by itself after the base members. Whoever moves a split has to move both
  // of its ends, or a member drops out or is listed twice. The compiler does not check the names,
  // since they are strings.
  static const ClassInfo info({
      .identity = {"AngularMeter",
                   "52E28F15-6267-4BF6-87F5-449B19FB5947",
                   "BF1E259B-3FFE-4EBF-808C-0629152D1798",
                   {"E607FD89-24D9-4267-B145-DE6CE24462E9", "C5F341C3-B879-4597-A5C5-2EA924ACDEF9",
                    "72762F4C-54A8-47B2-B23B-EA49BA927A3A", "53D7756B-F4D3-430A-B433-EA495B931BBC",
                    "78AC3BA4-C237-4552-B714-E7FE8E16EE65"}},
      .meaning = "A dial: a scale on an arc, with rings, zones, a cap, a glare and pointers.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("addRing", "addZone2"), meter.run("addPointer", "getCoor"),
               base.run("setSize", "setOutputOptions"), meter.one("addColorScale"),
               own.run("addScaleBackground", "relativeLinearGradient"), base.one("setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
