// Tree-map charts, and their nodes.
#include "chart/chart.h"
#include "charts/charts.h"

namespace zintaro {

// One class serves three makers: getNode below, and the chart's getRootNode and getLevelPrototype.
// A member added here is therefore offered on a level's prototype as well as on the nodes of the
// map.
const ClassInfo& treeMapNodeClass() {
  // The getNode entry refers to treeMapNodeClass while this very static is still being
  // initialised. It passes the function and does not call it; a call at this point would enter the
  // same initialisation again, which is undefined behaviour in C++. Unlike the label members of
  // the pyramid charts, setLabelFormat has concrete defaults, so a font size left out stands for 8
  // and not for the size set before. By the rules in the texts, children of 5, -3, NoValue and 2
  // give their node a value of 7, and only the 5 and the 2 get cells.
  static const Family own(
      "TreeMapNode",
      {
          procedure(
              "setData", {"data", optional("labels"), optional("colors")},
              "Gives the node a child for each value, with its label and colour; a child whose value is not above 0, "
              "or is NoValue, gets no cell."),
          procedure("addExtraField", {"texts"}, "Adds a list of texts that the children know as field0, field1 ..."),
          procedure("addExtraField2", {"numbers"}, "Adds a list of numbers, as addExtraField does texts."),
          procedure("setColors", {"fillColor", {"edgeColor", -1}, {"raisedEffect", engineChooses}},
                    "Sets the colours and the effect of the node's cell."),
          maker(textBoxClass, "setLabelFormat",
                {{"format", "{label}"}, {"font", ""}, {"fontSize", 8}, {"fontcolor", textColor}, {"alignment", 7}},
                "The label of the node's cell, where in the cell it stands, and its box for further settings; unless "
                "set, a leaf shows {label} and a node with children none."),
          procedure("setLayoutMethod", {"layoutMethod", {"layoutDirection", 7}, {"swapXY", 0}},
                    "How the children share the cell, from which corner, and whether rows become columns."),
          procedure("setLayoutAspectRatio", {"ratio"}, "The shape that the children's cells tend to: width / height."),
          procedure("setLayoutAspectMultiplier", {"multiplier"},
                    "The same, as a multiple of the shape of the cell itself."),
          procedure("setSorting", {"mode"},
                    "Lays the children out largest first (1), smallest first (-1) or in order (0); unless set, "
                    "largest first in the squarified layout and in order in the others."),
          maker(treeMapNodeClass, "getNode", {"i"}, "Child i of the node, counted from 0."),
          function("getNodeCount", {}, "How many children the node has."),
          function("getValue", {},
                   "The node's value: its own, as it was given, or the sum of its children's, in which values below 0 "
                   "and NoValue count as 0."),
          function("getLabel", {}, "The node's label."),
          function("getLeftX", {}, "The left edge of the node's cell."),
          function("getTopY", {}, "The top edge of the node's cell."),
          function("getWidth", {}, "The width of the node's cell."),
          function("getHeight", {}, "The height of the node's cell."),
          function("getRightX", {}, "The right edge of the node's cell."),
          function("getBottomY", {}, "The bottom edge of the node's cell."),
          procedure("setPos", {"x", "y", "w", "h"}, "Puts the node's cell at a place of the client's choosing."),
      });
  // The node needs no type of its own and is made as a plain Wrapper. It has no run of chart
  // members and leaves destroyRequest at its default, in contrast to the chart below.
  static const ClassInfo info({
      .identity = {"TreeMapNode", "B83C09BE-FB04-435E-B312-20929B3B6ED4", "3E627447-08BE-4A2F-8A64-C776C9F61E45", {}},
      .meaning = "One node of a tree map: its value or children, colours, label and layout.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all()},
  });
  return info;
}

const ClassInfo& treeMapChartClass() {
  // Both node makers name the same class, so what they return differs in its role and not in its
  // members: settings made on a level's prototype give way to those made on a node itself.
  static const Family own(
      "TreeMapChart",
      {
          procedure("setPlotArea", {"x", "y", "width", "height"}, "Where the map lies in the chart."),
          maker(treeMapNodeClass, "getRootNode", {}, "The node that holds the whole map."),
          maker(treeMapNodeClass, "getLevelPrototype", {"i"},
                "The settings of every node at depth i, which a node's own stand over."),
          procedure(
              "setMapLevel", {"level"},
              "How many levels deep the map is drawn: nodes at that depth show as leaves, without their children; 0 "
              "draws every level."),
      });
  // Taken before info is initialised, because info reads base.all() for its last run. Drawing,
  // sizing or other members shared by charts belong in that family, not in the list above.
  const Family& base = chartBaseMembers();
  // The request is named after BaseChart, as for the pyramid chart, and not after TreeMapChart;
  // the members of the last run are likewise those of the common base.
  static const ClassInfo info({
      .identity = {"TreeMapChart", "7033F959-EA3B-422B-998B-0FB452E41D18", "1600EFB3-FFDA-459B-92A0-DA56AEAC6651", {}},
      .meaning = "A tree map: a hierarchy of values as nested rectangles.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.all(), base.all()},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
