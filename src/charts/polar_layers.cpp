// The layers of a polar chart: the members that all five share, and their own.
#include "chart/chart.h"
#include "charts/charts.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// Takes both forms of an arrow head. A width of 10 alone is forwarded as it came, with the height
// left to its default of 0; an array goes to setArrowHead2 as the polygon.
Variant setArrowHead(Call& call) {
  // A polygon carries its own size, so a height given along with an array is not passed on.
  if (startup::IsArrayLike(call[0])) return call.own("setArrowHead2", {call[0]});
  return forward(call);
}

// The members that all five polar layers offer, built once and shared by reference. A change here
// reaches every layer class below, though the vector layer picks its pieces by name.
const Family& polarLayerMembers() {
  // Put together from five pieces in the order in which the members are to stand: three lists
  // written here, with the symbol members from elsewhere set between them. The order is part of
  // the contract, because polarVectorLayerClass takes the run from setData to setHTMLImageMap and
  // then setSymbolOffset apart; moving either of the last two would change what that run covers.
  static const Family family(
      "PolarLayer",
      {
          procedure("setData", {"data", {"color", -1}, {"name", ""}},
                    "Gives the layer new radii, and a colour and a name unless they are -1 and empty."),
          procedure("setAngles", {"angles"},
                    "The angle of each point on the angular axis, in place of spreading them evenly round it."),
          procedure("setBorderColor", {"edgeColor"}, "The outline of an area, and the edge of symbols and arrows."),
          procedure("setLineWidth", {"w"}, "The width of a line, of an area's outline or of an arrow's stem."),
      },
      dataSymbolMembers(7),
      {
          procedure(
              "setSymbolScale", {"zData", {"scaleType", 0}},
              "Sizes the symbols that setDataSymbol gives the points from z values, in pixels, or in units of the "
              "radial axis for any other type. A point's label stands in the middle of its symbol."),
          procedure("setImageMapWidth", {"width"},
                    "The size of the hot spot about each point, in pixels; without it, a hot spot covers the point's "
                    "symbol as drawn, and is at least 10 pixels across."),
          function("getImageCoor", {"dataItem", optional("offsetX"), optional("offsetY")},
                   "The hot spot of a point as the shape and coordinates of an HTML image map area."),
          function("getHTMLImageMap",
                   {"url", optional("queryFormat"), optional("extraAttr"), optional("offsetX"), optional("offsetY")},
                   "The layer's hot spots as the areas of an HTML image map."),
          procedure("setDataLabelFormat", {"formatString"},
                    "Labels each point: fields value, angle, label, dataSetName and dataItem, and for arrows length "
                    "and direction."),
          maker(textBoxClass, "setDataLabelStyle",
                {{"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "Labels each point with its value in this font; the style of the labels."),
          maker(textBoxClass, "addCustomDataLabel",
                {"i", "label", {"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"fontAngle", 0}},
                "A label of its own for point i, a format with the point's fields."),
      },
      polygonSymbolMember(),
      {
          procedure("setHTMLImageMap", {"url", optional("queryFormat"), optional("extraAttr")},
                    "The link, query and attributes of the layer's hot spots in the chart's image map, in place of "
                    "the map's link and besides its attributes; \"{disable}\" leaves them out."),
          procedure("setSymbolOffset", {"offsetX", "offsetY"},
                    "Draws the symbols this many pixels right of and below their points."),
      });
  return family;
}

// Shared by the straight and the smooth line layers, and kept out of polarLayerMembers because an
// area has no open ends to close and no gaps to bridge with a line.
const Family& polarLineMembers() {
  // The family carries the name PolarLineLayer in the smooth line's class too.
  static const Family family(
      "PolarLineLayer",
      {
          procedure("setCloseLoop", {"b"}, "Whether the line goes on from the last point back to the first."),
          procedure("setGapColor", {"LineColor", {"lineWidth", -1}},
                    "Bridges each gap with a line of this colour and width, the layer's for -1."),
      });
  return family;
}

// Builds the one member that the two spline layers have in common. Despite its name, the parameter
// is the whole request, class and member with a dot between, such as
// "PolarSplineAreaLayer.setTension"; a class name alone would not do.
Member tension(const char* engineClass) {
  return procedure("setTension", {"tension"}, "0 is the usual curve; towards 1 it straightens.").sends(engineClass);
}

}  // namespace

// The line's own two members come before the shared ones; polarSplineLineLayerClass keeps the same
// order after its tension.
const ClassInfo& polarLineLayerClass() {
  const Family &base = polarLayerMembers(), &line = polarLineMembers();
  static const ClassInfo info({
      .identity = {"PolarLineLayer",
                   "AAFCB72E-3D59-4D0C-8C51-F44CDCA7F708",
                   "F46BBBB0-2CA8-4844-A622-695C622F0E87",
                   {"944F4623-C284-4679-BC21-937C0DACBA4C", "090EECD8-A2B0-4EE9-A958-5B879F5F588E"}},
      .meaning = "A line through the points of a polar chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), line.all(), base.all()},
  });
  return info;
}

// An area adds nothing to the shared members, so its class differs from the other layers only in
// its identity and meaning.
const ClassInfo& polarAreaLayerClass() {
  const Family& base = polarLayerMembers();
  static const ClassInfo info({
      .identity = {"PolarAreaLayer",
                   "DCE20047-93B4-4CB5-9684-8531AC814376",
                   "872BDCA3-5FF4-494E-913F-D10EA8D1D590",
                   {"45006A5D-89CD-4029-986A-D8096523581B", "2EAC1804-97E2-4300-A157-156247643B91"}},
      .meaning = "An area within the points of a polar chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), base.all()},
  });
  return info;
}

const ClassInfo& polarSplineAreaLayerClass() {
  // A family of one member. The request is spelled out because the same helper also serves the
  // smooth line, which sends its own.
  static const Family own("PolarSplineAreaLayer", {tension("PolarSplineAreaLayer.setTension")});
  const Family& base = polarLayerMembers();
  static const ClassInfo info({
      .identity = {"PolarSplineAreaLayer",
                   "7E3B5177-99EF-4C00-9118-E50154F89B68",
                   "0C86D3B6-8311-477F-8E81-0AD0A3B4EE24",
                   {"939073D2-BE7F-4719-AD51-1D6B8434F876", "0A586DB1-90D4-4BE9-92C7-CADF0029590B"}},
      .meaning = "An area within a smooth curve through the points of a polar chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), base.all()},
  });
  return info;
}

// Made of three families: the tension, the line members and the members of every layer. It thus
// offers all that polarLineLayerClass does, and the curve's tension besides.
const ClassInfo& polarSplineLineLayerClass() {
  static const Family own("PolarSplineLineLayer", {tension("PolarSplineLineLayer.setTension")});
  const Family &base = polarLayerMembers(), &line = polarLineMembers();
  // Built after own, line and base, since its runs read all three; like them it is made on the
  // first call only.
  static const ClassInfo info({
      .identity = {"PolarSplineLineLayer",
                   "982521F7-5274-4E58-8EA3-4337625887A2",
                   "DAA47682-5EA3-447B-9161-2C34F30249DF",
                   {"2FEABAE7-F292-4C7E-914D-BEA44FA9D3C8", "5B6A3F26-6163-48D6-82FE-E8D5E27CBB01"}},
      .meaning = "A smooth curve through the points of a polar chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), line.all(), base.all()},
  });
  return info;
}

// The only layer here whose members are interleaved with the shared ones rather than put in front
// of them as a block.
const ClassInfo& polarVectorLayerClass() {
  // setArrowHead2 takes a polygon directly, while setArrowHead has the handler that sorts out the
  // two forms. setVectorMargin uses noValue as the default of its second argument, so that a 0 can
  // still be asked for: 5 alone leaves 5 pixels at both ends, while 5 and 0 leaves 5 at the tail
  // and none at the tip.
  static const Family own(
      "PolarVectorLayer",
      {
          procedure("setVector", {"lengths", "directions", {"lengthScale", 0}},
                    "The arrows' lengths and directions in degrees clockwise from twelve o'clock; a length scale of "
                    "0 measures the lengths on the radial axis, any other gives pixels per unit."),
          procedure("setArrowHead2", {"polygon"},
                    "Draws the heads as a polygon of x and y pairs in pixels about the tip at 0, 0 of an arrow "
                    "pointing up; an empty one for no heads."),
          procedure("setArrowHead", {"width", {"height", 0}},
                    "Gives the heads a width and a length in pixels, as long as wide for 0, and by default 5 pixels "
                    "more than twice the stem's width; an array is a polygon, as setArrowHead2 takes.")
              .handledBy(setArrowHead),
          procedure("setArrowStem", {"polygon"},
                    "Draws the stems this many pixels wide, or as a polygon of pairs: x in pixels across, y from 0 "
                    "at the tail to 1 at the head."),
          procedure("setArrowAlignment", {"alignment"},
                    "Where an arrow stands on its point: its tail (Bottom), its middle (Center) or its tip (Top)."),
          procedure("setIconSize", {"height", {"width", 0}}, "The size of the layer's legend key."),
          procedure("setVectorMargin", {"startMargin", {"endMargin", noValue}},
                    "Leaves this many pixels between the point and the tail, and before the tip; the same at both "
                    "ends without an endMargin."),
      });
  const Family& base = polarLayerMembers();
  // Both families are used in full, but each in two pieces: own up to setIconSize, the shared
  // members up to setHTMLImageMap, then setVectorMargin, then setSymbolOffset. The other four
  // layers take the shared family with all(), so a member added at its end would reach them at
  // once but would have to be named here as well.
  static const ClassInfo info({
      .identity = {"PolarVectorLayer",
                   "F55F1E80-C42C-4B20-BB1E-D2B7BE13F846",
                   "29332640-4138-4732-A310-657FF475560C",
                   {"D84EC5D9-2036-4518-A495-6180AB264A95", "FF396D6F-91AF-4BD3-9EC2-B1530D020DFE"}},
      .meaning = "Arrows at the points of a polar chart.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setVector", "setIconSize"), base.run("setData", "setHTMLImageMap"),
               own.one("setVectorMargin"), base.one("setSymbolOffset")},
  });
  return info;
}

}  // namespace zintaro
