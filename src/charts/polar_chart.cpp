// Polar charts and their two axes.
#include "chart/chart.h"
#include "charts/charts.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// Given a format string, even "{missing}", the form with a format.
Variant setAngularLabels(Call& call) {
  // Without a format only the labels are sent, so the missing argument is not passed on at all.
  if (call[1].isMissing()) return send(call, {call[0]});
  // Any format that is given, whatever its text, turns the call into setLabels2, which reads the
  // labels as numbers to be written in that format.
  return call.own("setLabels2", {call[0], call[1]});
}

// The third argument chooses the form. With 0, 360 and 30 the call goes on unchanged, as a scale
// with a spoke at every 30; with 0, 360 and an array it becomes setLinearScale2.
Variant setAngularScale(Call& call) {
  // The array form has no tick increments, so a fourth argument given along with an array is
  // dropped here.
  if (startup::IsArrayLike(call[2])) return call.own("setLinearScale2", {call[0], call[1], call[2]});
  return forward(call);
}

// Without a fill colour the third and fourth values are the colours of a zone of the whole radius.
Variant addAngularZone(Call& call) {
  // The fill colour is the fifth argument and has no default, so its absence can be seen. For 30,
  // 60 and a colour, the colour arrives as startRadius and the fourth value as the -1 declared for
  // endRadius. That is also the default that addZone2 declares for its edge colour, so the short
  // form means the same by either name. Changing one of these defaults means changing the other.
  if (call[4].isMissing()) return call.own("addZone2", {call[0], call[1], call[2], call[3]});
  return forward(call);
}

}  // namespace

// Describes the object that PolarChart's AngularAxis returns. Three of its members have handlers
// above, which pick between two forms of a request by looking at one argument.
const ClassInfo& angularAxisClass() {
  // Each member with two forms stands beside its plain one, and the plain one has no handler, so a
  // call that a handler passes on is not examined a second time. The optional arguments that the
  // handlers test must stay without default values, or the tests for a missing argument would no
  // longer hold.
  static const Family own(
      "AngularAxis",
      {
          maker(textBoxClass, "setLabelStyle",
                {{"font", "bold"}, {"fontSize", 10}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Sets the font of the labels round the rim, and returns their box."),
          procedure("setLabelGap", {"d"}, "The distance from the rim of the plot area to the labels, in pixels."),
          maker(textBoxClass, "setLabels", {"labels", optional("formatString")},
                "One label for each point, spread evenly round the circle; with a format, the same as setLabels2.")
              .handledBy(setAngularLabels),
          maker(textBoxClass, "setLabels2", {"labels", optional("formatString")},
                "Numbers as the labels round the circle, written in the format."),
          procedure("addLabel", {"pos", "label"}, "A label, and a spoke, at a value of the axis."),
          procedure("setLinearScale", {"lowerLimit", "upperLimit", {"majorTickInc", 0}, {"minorTickInc", 0}},
                    "Values from lowerLimit to upperLimit once round the circle, with a spoke at every majorTickInc; "
                    "with an array of labels, the same as setLinearScale2.")
              .handledBy(setAngularScale),
          procedure("setLinearScale2", {"lowerLimit", "upperLimit", "labels"},
                    "Values from lowerLimit to upperLimit round the circle, with the labels spread evenly."),
          function("getCoor", {"v"}, "The angle of a value in degrees, clockwise from twelve o'clock."),
          function("getTicks", {}, "The values of the spokes."),
          function("getLabel", {"i"}, "The label at value i."),
          procedure(
              "addZone",
              {"startValue", "endValue", "startRadius", {"endRadius", -1}, optional("fillColor"), {"edgeColor", -1}},
              "Fills the sector from startValue to endValue between two radii; without a fill colour, the "
              "third and fourth values are the colours of a zone of the whole radius.")
              .handledBy(addAngularZone),
          procedure("addZone2", {"startValue", "endValue", "fillColor", {"edgeColor", -1}},
                    "Fills the sector from startValue to endValue, from the centre to the rim."),
          function("getAxisImageMap",
                   {"noOfSegments", "mapWidth", "url", optional("queryFormat"), optional("extraAttr"),
                    optional("offsetX"), optional("offsetY")},
                   "Hot spots along the rim, each a segment of the axis mapWidth pixels deep."),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "Hot spots of the labels round the rim."),
      });
  // The angular axis shares no members with the radial one, so its own family is taken whole.
  static const ClassInfo info({
      .identity = {"AngularAxis",
                   "4CE8A5CF-1651-4272-9488-48744D293590",
                   "ED9ADC0E-0AA2-4B1A-BCDE-36239F0990E2",
                   {"22CE4280-04C1-40C9-863D-14FABF0CCCD9"}},
      .meaning = "The axis round a polar chart: its labels, scale and zones.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all()},
  });
  return info;
}

// Declares no members of its own: everything comes from the axis family that XY charts use, so a
// member added within either run there appears on the radial axis as well.
const ClassInfo& radialAxisClass() {
  const Family& axis = axisMembers();
  // The shared family is taken in two runs with the parent binding between them. The split falls
  // after getThickness, so a member that the family gains between getThickness and getX would be
  // in neither run.
  static const ClassInfo info({
      .identity = {"RadialAxis",
                   "0B26A18D-981C-4509-91BF-CEC894563C15",
                   "ED0C4348-A167-43A5-AFB3-D851D4EBA210",
                   {"56FED9C1-F554-47B9-9D19-6861B039BA25", "FC0EA213-B87B-437C-AC23-6C456F9759E1",
                    "15DC6661-BE33-47DB-95C3-44E2218D7F28", "E82048B0-8961-44DC-AC9E-209522F2A6D9",
                    "D6790D5F-F55D-4A5B-BAB3-B6E5ED5E6C26", "9E895701-58DE-4C56-85ED-A10ADAE6E2EE"}},
      .meaning = "The axis of a polar chart from the centre outwards, with all that an XY chart's axis has.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), axis.run("setLabelStyle", "getThickness"), parentBinding(), axis.run("getX", "syncScale")},
  });
  return info;
}

// Ties the polar classes together: the two axes and the five kinds of layer are reached through
// makers here, each of which names the class of the object that it returns.
const ClassInfo& polarChartClass() {
  // The two axis members begin with a capital while the requests they send do not, so those names
  // are spelled out with sends. The line, area and spline makers share one set of arguments, with
  // -1 and an empty name as defaults; the vector layer needs four arrays first, so its colour and
  // name come later in the list.
  static const Family own(
      "PolarChart",
      {
          procedure("setPlotArea",
                    {"x", "y", "r", {"bgColor", transparent}, {"edgeColor", transparent}, {"edgeWidth", 1}},
                    "Puts the plot area's centre at (x, y) and gives it a radius, a fill and an edge."),
          procedure("setGridColor",
                    {{"rGridColor", 0x80000000u}, {"rGridWidth", 1}, {"aGridColor", 0x80000000u}, {"aGridWidth", 1}},
                    "The colours and widths of the rings of the radial axis and the spokes of the angular axis; "
                    "0x80000000 keeps a colour."),
          procedure("setGridStyle", {"polygonGrid", {"gridOnTop", true}},
                    "Draws the rings as polygons through the spokes, and the grid in front of the layers."),
          procedure("setStartAngle", {"startAngle", {"clockWise", true}},
                    "Where the angular axis begins, clockwise from twelve o'clock, and which way it runs."),
          maker(angularAxisClass, "AngularAxis", {}, "The axis round the rim.").sends("PolarChart.angularAxis"),
          maker(radialAxisClass, "RadialAxis", {}, "The axis from the centre outwards.").sends("PolarChart.radialAxis"),
          function("getXCoor", {"r", "a"}, "The x pixel of a radius and an angle, values of the two axes."),
          function("getYCoor", {"r", "a"}, "The y pixel of a radius and an angle, values of the two axes."),
          maker(polarAreaLayerClass, "addAreaLayer", {"data", {"color", -1}, {"name", ""}},
                "Adds an area of radii, one for each label of the angular axis unless it is given angles."),
          maker(polarLineLayerClass, "addLineLayer", {"data", {"color", -1}, {"name", ""}},
                "Adds a line through radii, one for each label of the angular axis unless it is given angles."),
          maker(polarSplineLineLayerClass, "addSplineLineLayer", {"data", {"color", -1}, {"name", ""}},
                "Adds a smooth curve through radii."),
          maker(polarSplineAreaLayerClass, "addSplineAreaLayer", {"data", {"color", -1}, {"name", ""}},
                "Adds an area within a smooth curve through radii."),
          procedure("setPlotAreaBg", {"bgColor1", {"bgColor2", -1}, {"altRings", true}},
                    "Fills the plot area; with a second colour, the rings or the sectors between spokes take turns."),
          maker(polarVectorLayerClass, "addVectorLayer",
                {"rData", "aData", "lengths", "directions", {"lengthScale", 0}, {"color", -1}, {"name", ""}},
                "Adds an arrow at each radius and angle, of a length and a direction in degrees clockwise from "
                "twelve o'clock; a length scale of 0 measures the lengths on the radial axis."),
      });
  // Must be at hand before info is built, since four of the runs below come from it.
  const Family& base = chartBaseMembers();
  // The own list is cut into three runs that together cover it without a gap: setPlotArea to
  // getYCoor, addAreaLayer to addSplineAreaLayer, and setPlotAreaBg to addVectorLayer. Between
  // them stand pieces of the chart base. A new own member belongs inside one of these runs; one
  // added after addVectorLayer would need the last run extended.
  static const ClassInfo info({
      .identity = {"PolarChart",
                   "52658F1D-5690-455A-A861-EA84B9F72852",
                   "0F7F3AA7-E552-431A-9EB0-CA92A1E41204",
                   {"D1DFEC14-EEF2-4906-A05D-638880247111", "8EB9BBA4-F92C-4492-9B1E-2B70A22DF9F6",
                    "AA59DF01-031E-4A86-BCFB-4EE2741AA30C", "08FCA196-F70B-45C2-AA61-057314402ABF",
                    "9B88E61C-E659-4D99-8AB0-DF42B48C4D07", "5000CDA9-866E-49E1-B083-86FBFAB43644"}},
      .meaning = "A polar or radar chart: lines, areas and arrows placed by radius and angle in a circle.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setPlotArea", "getYCoor"), base.one("addExtraField"),
               own.run("addAreaLayer", "addSplineAreaLayer"), base.run("setSize", "getHTMLImageMap"),
               own.run("setPlotAreaBg", "addVectorLayer"), base.run("addExtraField2", "setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
