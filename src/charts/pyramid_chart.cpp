// Pyramid, cone and funnel charts, and their layers.
#include "chart/chart.h"
#include "charts/charts.h"

namespace zintaro {
namespace {

// The settings that a layer has as well as the chart, where the layer's stand over the chart's.
std::vector<Member> labelMembers() {
  // Shared by the three label makers below, so their arguments keep one order. The -1 defaults and
  // the optional entries stand for "not given", which the help texts promise leaves the earlier
  // setting alone; a real default such as 8 would break that promise.
  const Parameters label = {optional("labelTemplate"), optional("font"), {"fontSize", -1}, {"fontcolor", -1}};
  return {
      maker(textBoxClass, "setCenterLabel", label,
            "The label in the middle of a layer, or as near it as the layer is wide enough for it, with the "
            "fields {label}, {value} and {percent}; returns its box. A template, font, size or colour left out "
            "keeps the one set before."),
      maker(textBoxClass, "setRightLabel", label,
            "The label right of a layer, joined to it by a line; what is left out stays as set before."),
      maker(textBoxClass, "setLeftLabel", label,
            "The label left of a layer, joined to it by a line; what is left out stays as set before."),
  };
}

// The list is built afresh on each call, so a caller may move the members out of it. The 10 and 3
// named in the text for setJoinLineGap are not passed by this table: both parameters carry
// engineChooses, so editing the text changes no gap.
std::vector<Member> lineMembers() {
  return {
      procedure("setJoinLine", {"color", {"width", -1}}, "Sets the colour and width of the lines to the side labels."),
      procedure("setJoinLineGap", {"pyramidGap", {"pyramidMargin", engineChooses}, {"textGap", engineChooses}},
                "Sets the gaps of a join line in pixels: from the layer (2 unless set), beyond the widest layer "
                "(10), and before the label (3)."),
      procedure("setLayerBorder", {"color", {"width", -1}}, "Sets the colour and width of the layers' edges."),
      procedure("setLayerGap", {"layerGap"}, "Leaves a gap between layers, as a share of the height below 1."),
  };
}

std::vector<Member> chartMembers() {
  // The list is put together in pieces, with the shared label and line members moved in between
  // the chart's own, and ends with 16 entries: 4 here, 3 for labels, 4 for shape, view and light,
  // 4 for lines, and getLayer.
  std::vector<Member> members = {
      procedure("setPyramidSize", {"cx", "cy", "radius", "height"},
                "A pyramid whose centre is at (cx, cy), with the radius of its base and its height."),
      procedure("setConeSize", {"cx", "cy", "radius", "height"}, "A cone, placed as a pyramid is."),
      procedure("setFunnelSize", {"cx", "cy", "radius", "height", {"tubeRadius", 0.2}, {"tubeHeight", 0.3}},
                "A funnel whose tube has these shares of the radius and of the height."),
      procedure("setData", {"data", optional("labels")},
                "Sets the values of the layers and their labels: a pyramid's or a cone's from its foot up, a funnel's "
                "from its mouth down to its tube."),
  };
  // The range-for keeps the returned temporary alive until the loop ends, so moving out of its
  // elements is sound. The reference must be non-const, since a move from a const Member would
  // copy it instead.
  for (Member& member : labelMembers()) members.push_back(std::move(member));
  members.push_back(
      procedure("setPyramidSides", {"noOfSides"},
                "How many sides a pyramid has, from 3 to 100, 4 unless set; a cone given sides becomes a pyramid."));
  members.push_back(procedure("setViewAngle", {"elevation", {"rotation", 0}, {"twist", 0}},
                              "Looks at the chart from above by the elevation, turned by the rotation, tilted by "
                              "the twist."));
  members.push_back(procedure("setGradientShading", {"startBrightness", "endBrightness"},
                              "Shades each layer from one brightness on its left to another on its right."));
  members.push_back(procedure(
      "setLighting", {{"ambientIntensity", 0.5}, {"diffuseIntensity", 0.5}, {"specularIntensity", 1}, {"shininess", 8}},
      "Lights the sides of a 3-D chart."));
  for (Member& member : lineMembers()) members.push_back(std::move(member));
  // pyramidLayerClass is named without being called, so this entry holds the means to reach the
  // layer's class and not a finished ClassInfo.
  members.push_back(
      maker(pyramidLayerClass, "getLayer", {"layerNo"},
            "The layer of this number, counted as setData gives them: from the foot of a pyramid or a cone, from "
            "the mouth of a funnel."));
  return members;
}

// A layer takes both shared lists and adds only setColor, which makes 8 members. A change to
// labelMembers or lineMembers therefore changes the chart and its layers together.
std::vector<Member> layerMembers() {
  std::vector<Member> members = labelMembers();
  members.push_back(procedure("setColor", {"color"}, "Sets the layer's colour."));
  for (Member& member : lineMembers()) members.push_back(std::move(member));
  return members;
}

}  // namespace

const ClassInfo& pyramidLayerClass() {
  // Built on the first call and kept until the program ends. It must be declared before info,
  // whose initialiser reads own.all(); statics are destroyed in reverse order, so info also goes
  // before the members it was built from.
  static const Family own("PyramidLayer", layerMembers());
  // Designated initialisers must follow the order in which ClassInfo declares its fields. No
  // destroyRequest is given here, so that field keeps its default, while the chart below names
  // one.
  static const ClassInfo info({
      .identity = {"PyramidLayer", "337F02D8-5520-4E5C-8C89-6A60F42B7330", "C462E7E8-5140-4AA6-8C93-F644FAB9FA48", {}},
      .meaning = "One layer of a pyramid, cone or funnel, whose settings stand over the chart's.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all()},
  });
  return info;
}

const ClassInfo& pyramidChartClass() {
  static const Family own("PyramidChart", chartMembers());
  // The members common to charts come as a reference to a family held elsewhere, and are added as
  // a third run after binding() and the chart's own, so they need no copy in chartMembers.
  const Family& base = chartBaseMembers();
  static const ClassInfo info({
      .identity = {"PyramidChart",
                   "89C9DC94-1B07-45FB-B988-A640A6D1BD22",
                   "570B5E31-8258-4D42-86F6-A921841601B6",
                   {"7D8A400F-6385-4B6F-A305-193F74C8784E", "0408070F-97F4-4CF0-8BEA-972D9C52F8CD",
                    "461FBC97-C2A3-425C-A5B1-9862F09AD6DC"}},
      .meaning = "A pyramid, cone or funnel of layers, one for each value, with labels beside and inside them.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), base.all()},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
