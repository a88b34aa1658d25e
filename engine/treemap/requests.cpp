// The requests of tree-map charts and their nodes.
#include "core/request_table.h"
#include "treemap/tree_map_chart.h"

namespace vizire {

// Registers the calls that tree-map charts and their nodes answer to, pairing each C++ method with
// the text of its signature. The entries are grouped under two type names, one for the chart and
// one for the node. A chart comes from create, its nodes are reached through getRootNode,
// getLevelPrototype and getNode, and the node entries then apply to them.
void addTreeMapRequests(RequestTable& table) {
  auto chart = table.of("TreeMapChart");
  chart.action<TreeMapChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  chart.setter<&TreeMapChart::setPlotArea>("setPlotArea(x, y, width, height)");
  // This and the next entry return a TreeMapNode by reference, so what is called on the result
  // belongs to the second group.
  chart.setter<&TreeMapChart::getRootNode>("getRootNode()");
  chart.setter<&TreeMapChart::getLevelPrototype>("getLevelPrototype(i)");
  chart.setter<&TreeMapChart::setMapLevel>("setMapLevel(level)");

  auto node = table.of("TreeMapNode");
  node.setter<&TreeMapNode::setData>("setData(data, labels, colors)");
  node.setter<&TreeMapNode::addExtraField>("addExtraField(texts)");
  node.setter<&TreeMapNode::addExtraField2>("addExtraField2(numbers)");
  node.setter<&TreeMapNode::setColors>("setColors(fillColor, edgeColor, raisedEffect)");
  node.setter<&TreeMapNode::setLabelFormat>("setLabelFormat(format, font, fontSize, fontcolor, alignment)");
  node.setter<&TreeMapNode::setLayoutMethod>("setLayoutMethod(layoutMethod, layoutDirection, swapXY)");
  node.setter<&TreeMapNode::setLayoutAspectRatio>("setLayoutAspectRatio(ratio)");
  node.setter<&TreeMapNode::setLayoutAspectMultiplier>("setLayoutAspectMultiplier(multiplier)");
  node.setter<&TreeMapNode::setSorting>("setSorting(mode)");
  node.setter<&TreeMapNode::getNode>("getNode(i)");
  // These return plain numbers or text and are entered as actions, as create is; methods that
  // return nothing or a reference to an object are entered as setters.
  node.action<&TreeMapNode::getNodeCount>("getNodeCount()");
  node.action<&TreeMapNode::getValue>("getValue()");
  node.action<&TreeMapNode::getLabel>("getLabel()");
  node.action<&TreeMapNode::getLeftX>("getLeftX()");
  node.action<&TreeMapNode::getTopY>("getTopY()");
  node.action<&TreeMapNode::getWidth>("getWidth()");
  node.action<&TreeMapNode::getHeight>("getHeight()");
  node.action<&TreeMapNode::getRightX>("getRightX()");
  node.action<&TreeMapNode::getBottomY>("getBottomY()");
  node.setter<&TreeMapNode::setPos>("setPos(x, y, w, h)");
}

}  // namespace vizire
