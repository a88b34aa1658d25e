// Pie and donut charts, and their sectors.
#include "chart/chart.h"
#include "charts/charts.h"

namespace zintaro {
namespace {

// One depth for the whole pie, or an array with a depth for each sector.
Variant set3D(Call& call) {
  // The angle is declared optional with no default value, because the usual angle depends on the
  // form: the handler has to see that it is missing before it can choose between 45 and -1.
  const Variant &depth = call[0], &angle = call[1], &shadowMode = call[2];
  // An array of depths is passed to set3D2 with its own usual angle filled in. An array alone
  // therefore goes on as the array, 45 and the shadow mode, just as a direct call of set3D2
  // without an angle would have it.
  if (startup::IsArrayLike(depth))
    return call.own("set3D2", {depth, angle.isMissing() ? Variant(45_i2) : angle, shadowMode});
  // A single depth stays with set3D's own request, where a missing angle becomes -1. A depth of 20
  // alone goes out as 20, -1 and the shadow mode.
  return send(call, {depth, angle.isMissing() ? Variant(short{-1}) : angle, shadowMode});
}

// Calls the object's own Sector member, so that both names take one path and the request name is
// given in one place, at Sector.
Variant getSector(Call& call) { return call.own("Sector", {call[0]}); }

}  // namespace

// Describes the objects that PieChart's Sector and getSector return. They have no handlers and no
// state here beyond the plain Wrapper.
const ClassInfo& sectorClass() {
  // Several names also exist on the pie but take other arguments there. setExplode has only a
  // distance here, while the pie's takes a sector number first; setLabelLayout has no bounds here,
  // since those concern the columns of the whole pie. A change to one list does not reach the
  // other.
  static const Family own(
      "Sector",
      {
          procedure("setExplode", {{"distance", -1}},
                    "Moves the sector out of the pie by a distance; -1 is the usual."),
          procedure("setLabelFormat", {"formatString"},
                    "The sector's label, with the fields {label}, {value}, {percent} and {sector}."),
          maker(textBoxClass, "setLabelStyle", {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}},
                "Sets the font of the sector's label, and returns its box for further settings."),
          procedure("setLabelPos", {"pos", {"joinLineColor", -1}},
                    "How far outside the pie the label stands, or inside it if negative, and its join line."),
          procedure("setLabelLayout", {"layoutMethod", {"pos", -1}},
                    "Puts the label around the circle or in a side column, at a distance."),
          procedure("setJoinLine", {"joinLineColor", {"joinLineWidth", 1}},
                    "Sets the colour and width of the line from the sector to its label."),
          procedure("setColor", {"color", {"edgeColor", -1}, {"joinLineColor", -1}},
                    "Sets the sector's fill, edge and join line colours."),
          function(
              "getImageCoor", {optional("offsetX"), optional("offsetY")},
              "The outline of what is seen of the sector, in 3-D its top with the sides below it, as the shape and "
              "coordinates of an HTML image map area, moved by the offsets."),
          function("getLabelCoor", {optional("offsetX"), optional("offsetY")},
                   "The sector's label as the shape and coordinates of an HTML image map area."),
          procedure("setStyle", {"shadingMethod", {"edgeColor", -1}, {"edgeWidth", -1}},
                    "Sets the sector's shading, edge colour and edge width."),
      });
  // All members are the sector's own, so one run takes the whole family, with no pieces of the
  // chart base and no destroyRequest.
  static const ClassInfo info({
      .identity = {"Sector",
                   "B9BDC8D6-9AA5-410D-AFF3-9C1C6B64FCC8",
                   "83FDE418-7078-4FB1-9155-D51CF6FB33F2",
                   {"BCD31F72-CD19-4796-A776-1B84A100985B"}},
      .meaning = "One sector of a pie, whose settings stand over the pie's.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all()},
  });
  return info;
}

// Joins the pie's own members with those that it shares with other charts. The sector class is
// handed to the two makers as a function, so this list depends on sectorClass only by its name.
const ClassInfo& pieChartClass() {
  // The defaults decide what a short call means. setExplode with no arguments is -1 and -1, every
  // sector by the usual distance; setExplode with 2 alone moves just sector 2 by the usual
  // distance. Sectors count from 0, so 0 is the first sector and must not be taken for "all".
  static const Family own(
      "PieChart",
      {
          procedure("setPieSize", {"x", "y", "r"},
                    "Puts the pie's centre at (x, y) and gives it a radius; the labels still come inside the picture."),
          procedure("set3D", {{"depth", -1}, optional("angle"), {"shadowMode", false}},
                    "Gives the pie a depth and a view angle, or draws the depth as a shadow; with an array of "
                    "depths, the same as set3D2.")
              .handledBy(set3D),
          procedure("set3D2", {"depths", {"angle", 45}, {"shadowMode", false}},
                    "Gives each sector a depth of its own, and the pie a view angle."),
          procedure("setStartAngle", {"startAngle", {"clockWise", true}},
                    "Where the first sector begins, clockwise from twelve o'clock, and which way they go."),
          procedure("setExplode", {{"sectorNo", -1}, {"distance", -1}},
                    "Moves a sector out of the pie, or every sector if sectorNo is -1."),
          procedure("setExplodeGroup", {"startSector", "endSector", {"distance", -1}},
                    "Moves a run of sectors out of the pie together."),
          procedure("setLabelFormat", {"formatString"},
                    "The labels, with the fields {label}, {value}, {percent} and {sector}."),
          maker(textBoxClass, "setLabelStyle", {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}},
                "Sets the font of the labels, and returns their box for further settings."),
          procedure("setLabelPos", {"pos", {"joinLineColor", -1}},
                    "How far outside the pie the labels stand, or inside it if negative, and their join lines."),
          procedure("setLabelLayout", {"layoutMethod", {"pos", -1}, {"topBound", -1}, {"bottomBound", -1}},
                    "Puts the labels around the circle or in side columns between the bounds. Labels that would "
                    "leave the pie too small move to side columns, wrap, then get smaller; where even then there "
                    "are too many for the height, the smallest sectors go without."),
          procedure("setJoinLine", {"joinLineColor", {"joinLineWidth", 1}},
                    "Sets the colour and width of the lines from the sectors to their labels."),
          procedure("setLineColor", {"edgeColor", {"joinLineColor", -1}},
                    "Sets the colour of the sectors' edges and of the join lines."),
          procedure("setData", {"data", optional("labels")}, "Sets the values of the sectors and their labels."),
          maker(sectorClass, "Sector", {"sectorNo"}, "The sector of this number, counted from 0.")
              .sends("PieChart.sector"),
          procedure("setDonutSize", {"x", "y", "r", "r2"},
                    "Makes the pie a donut: centre (x, y), outer radius r and inner radius r2."),
          procedure("setSectorStyle", {"shadingMethod", {"edgeColor", -1}, {"edgeWidth", -1}},
                    "Sets the shading, edge colour and edge width of every sector."),
          maker(sectorClass, "getSector", {"sectorNo"}, "The same as Sector.").computedBy(getSector),
      });
  // Fetched on each call but read only while info is built the first time. The family belongs to
  // chartBaseMembers, and info picks its pieces by member name, so a member renamed there must be
  // renamed here too.
  const Family& base = chartBaseMembers();
  // The runs name a first and a last member, so the order within each family matters. The own list
  // is used in three pieces: setPieSize to Sector, setDonutSize alone, then setSectorStyle to
  // getSector. A member put between setDonutSize and setSectorStyle would lie in none of them and
  // be left out of the class, whereas one put between setPieSize and Sector is taken up without a
  // change here.
  static const ClassInfo info({
      .identity = {"PieChart",
                   "74129CB5-A6E5-4BE4-9B03-FDFA7A1D06EC",
                   "3745E05E-E870-4128-8C52-0E9844C8FDED",
                   {"4A43D608-F13F-4030-B622-A59770DA268E", "D5728F54-0268-4C91-B92F-6086916C8DA9",
                    "3331E863-D4F3-420B-9B15-5147164EFFC1", "6E58BD35-3F84-401E-B91F-3718FFC34364",
                    "E11DA983-0C4F-447E-9763-F4C5E14A1412", "32084E81-AC50-4139-8B1F-CDAAA89268FA"}},
      .meaning = "A pie or donut chart, flat or in 3-D, with labels around it or in side columns.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setPieSize", "Sector"), base.one("addExtraField"),
               base.run("setSize", "getHTMLImageMap"), own.one("setDonutSize"),
               base.run("addExtraField2", "radialGradientColor2"), own.run("setSectorStyle", "getSector"),
               base.run("enableVectorOutput", "setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
