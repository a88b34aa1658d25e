/*
 * Lays out a tree of valued nodes as nested rectangles, then paints them and derives the legend
 * and hot spots. layOutContent first sums totals from the leaves up, then layOutNode cuts cells
 * from the root down through tiling::tile. The results stay in mutable fields of the nodes, which
 * painting and hot spots read, so layout has to come before both. Settings are looked up on the
 * node, then on its level's prototype, then in a default.
 */
#include "treemap/tree_map_chart.h"

#include <numeric>

#include "core/limits.h"
#include "paint/box_style.h"

namespace vizire {
namespace {

constexpr double labelMargin = 3;
constexpr double groupInset = 1;  // between a node's cell and its children's, so that groups stand apart

Rect snapped(const Rect& rect) {
  return {std::round(rect.left), std::round(rect.top), std::round(rect.right), std::round(rect.bottom)};
}

}  // namespace

void TreeMapNode::setData(Series data, Texts labels, Colors colors) {
  require(!isPrototype, "a level prototype takes settings, not data");
  // Children get level_ + 1, so this bounds how deep the recursive methods below can go.
  require(level_ < limits::nestingDepth, "the node lies too deep");
  require(data.size() <= limits::seriesLength, "data is too long");
  // Children that a client holds stay the same objects, with new data and none of their own.
  children.resize(std::min(children.size(), data.size()));
  while (children.size() < data.size()) children.push_back(std::make_unique<TreeMapNode>(*chart_, level_ + 1));
  // labels and colors may be shorter than data: a missing label is empty, and a missing or
  // automatic colour leaves dataColor unset. A child that is kept also keeps its settings,
  // position and extra fields.
  for (std::size_t i = 0; i < data.size(); ++i) {
    TreeMapNode& child = *children[i];
    // Destroys the grandchildren, so a reference that getNode gave to one of them ends here.
    child.children.clear();
    child.value = data[i];
    child.label = i < labels.size() ? labels[i] : "";
    child.dataColor = i < colors.size() && colors[i] != colors::automatic ? std::optional(colors[i]) : std::nullopt;
  }
}

void TreeMapNode::setColors(Color fill, std::optional<Color> edge, std::optional<int> raisedEffect) {
  settings.fill = fill;
  // An edge or effect that is not given keeps its earlier setting, while the fill is replaced on
  // every call.
  if (edge) settings.edge = edge;
  if (raisedEffect) settings.effect = Effect::decode(*raisedEffect);
}

TextBox& TreeMapNode::setLabelFormat(std::string format, std::string font, FontSize fontSize, Color fontColor,
                                     Alignment alignment) {
  settings.labelFormat = std::move(format);
  // The box is made once and reused, so a reference returned by an earlier call still refers to
  // the node's label style.
  if (!settings.labelStyle) settings.labelStyle = std::make_unique<TextBox>(*chart_, chart_->theme());
  TextBox& box = *settings.labelStyle;
  box.setFontStyle(std::move(font), {});
  box.setFontSize(fontSize, {});
  box.setFontColor(fontColor);
  box.setAlignment(alignment);
  return box;
}

void TreeMapNode::setLayoutMethod(tiling::Method method, Alignment direction, bool swapXY) {
  settings.method = method, settings.direction = direction, settings.swapXY = swapXY;
}

void TreeMapNode::setLayoutAspectRatio(double ratio) {
  require(ratio > 0, "ratio is not above 0");
  // The last call of the two aspect setters wins on a node: a multiplier left in place would be
  // taken before the ratio in layOutNode.
  settings.aspectRatio = ratio, settings.aspectMultiplier.reset();
}

void TreeMapNode::setLayoutAspectMultiplier(double multiplier) {
  require(multiplier > 0, "multiplier is not above 0");
  settings.aspectMultiplier = multiplier, settings.aspectRatio.reset();
}

TreeMapNode& TreeMapNode::getNode(int i) { return *children[checkedIndex(i, children.size(), "i")]; }

double TreeMapNode::total() const {
  // The node's own value counts only without children: leaves of 5, -3 and 2 give their parent 7,
  // whatever its value.
  if (children.empty()) return isGap(value) || value < 0 ? 0 : value;
  double sum = 0;
  for (const auto& child : children) sum += child->total();
  return sum;
}

const Rect& TreeMapNode::laidCell() const {
  // Asks for the layout first, so positions can be read before the chart is drawn.
  chart_->layOut();
  return cell;
}

int TreeMapNode::getLeftX() const { return roundToInt(laidCell().left); }
int TreeMapNode::getTopY() const { return roundToInt(laidCell().top); }
// The difference of the rounded edges, so that left plus width equals right: edges at 10.4 and
// 20.6 give 10, 21 and a width of 11, not 10.
int TreeMapNode::getWidth() const { return roundToInt(laidCell().right) - roundToInt(laidCell().left); }
int TreeMapNode::getHeight() const { return roundToInt(laidCell().bottom) - roundToInt(laidCell().top); }
int TreeMapNode::getRightX() const { return roundToInt(laidCell().right); }
int TreeMapNode::getBottomY() const { return roundToInt(laidCell().bottom); }

std::unique_ptr<TreeMapChart> TreeMapChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                                   Effect raisedEffect) {
  return std::make_unique<TreeMapChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

TreeMapChart::TreeMapChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect), root_(*this, 0) {}

TreeMapNode& TreeMapChart::getLevelPrototype(int level) {
  require(level >= 0 && level < limits::nestingDepth, "i is not the number of a level");
  // Also makes the prototypes of the levels before it, whose empty settings change nothing. A
  // deque keeps references to earlier prototypes valid as it grows at the end.
  while (prototypes_.size() <= static_cast<std::size_t>(level)) {
    prototypes_.emplace_back(*this, static_cast<int>(prototypes_.size()), true);
  }
  return prototypes_[level];
}

void TreeMapChart::setMapLevel(int level) {
  require(level >= 0, "level is negative");
  // 0 lifts the limit. With 2, nodes of level 2 are laid out like leaves and nothing below them is
  // drawn.
  mapLevel_ = level > 0 ? std::optional(level) : std::nullopt;
}

const NodeSettings* TreeMapChart::prototypeOf(int level) const {
  return level >= 0 && static_cast<std::size_t>(level) < prototypes_.size() ? &prototypes_[level].settings : nullptr;
}

// T is deduced from the member and the fallback alike, so both must agree exactly: a double
// setting needs 0.0 rather than 0.
template <class T>
T TreeMapChart::setting(const TreeMapNode& node, std::optional<T> NodeSettings::*member, T fallback) const {
  if (node.settings.*member) return *(node.settings.*member);
  if (const NodeSettings* level = prototypeOf(node.level()); level && level->*member) return *(level->*member);
  return fallback;
}

namespace {

// Each node's total once, leaves up, so that laying out and drawing a node costs the same however many it holds.
double sumTotals(const TreeMapNode& node) {
  if (node.children.empty()) return node.laidTotal = node.total();
  double sum = 0;
  for (const auto& child : node.children) sum += sumTotals(*child);
  return node.laidTotal = sum;
}

}  // namespace

void TreeMapChart::layOutNode(const TreeMapNode& node, const Rect& cell) const {
  // A position from setPos replaces the tiled cell, but the siblings are still tiled as if this
  // node lay in its own.
  node.cell = node.position.value_or(cell);
  node.isDrawn = node.cell.width() > 0 && node.cell.height() > 0;
  // Cleared before the early return, so children drawn by an earlier layout do not still count as
  // drawn below the map level. Deeper nodes need no reset for painting, which stops at an undrawn
  // parent.
  for (const auto& child : node.children) child->isDrawn = false, child->cell = {};
  if (node.children.empty() || (mapLevel_ && node.level() >= *mapLevel_)) return;

  const tiling::Method method = setting(node, &NodeSettings::method, tiling::Method::Squarify);
  std::vector<std::size_t> order(node.children.size());
  std::iota(order.begin(), order.end(), 0);
  // Unless set, squarified children go largest first and the other methods keep the order of the
  // data.
  const int sorting = setting(node, &NodeSettings::sorting, method == tiling::Method::Squarify ? 1 : 0);
  if (sorting != 0) {
    // Sorts indices, not the children, so getNode and the palette still follow the order of the
    // data. Equal totals keep that order too.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const double x = node.children[a]->laidTotal, y = node.children[b]->laidTotal;
      return sorting > 0 ? x > y : x < y;
    });
  }
  std::vector<double> values;
  for (const std::size_t i : order) values.push_back(node.children[i]->laidTotal);
  const Rect inner = node.level() > 0 ? node.cell.grown(-groupInset) : node.cell;
  // isVertical alternates by level, so slice and dice without swapXY sets the root's children side
  // by side and stacks those of level 1.
  tiling::Options options{.method = method,
                          .start = setting(node, &NodeSettings::direction, Alignment::TopLeft),
                          .swapXY = setting(node, &NodeSettings::swapXY, false),
                          .aspectRatio = 1,
                          .isVertical = node.level() % 2 == 1};
  // The 0.0 stands for no multiplier, as the setter takes only values above 0. For an inner area
  // of 400 by 200 a multiplier of 1 gives a ratio of 2, so cells tend to the shape of the area.
  if (const auto multiplier = setting(node, &NodeSettings::aspectMultiplier, 0.0); multiplier > 0) {
    options.aspectRatio = multiplier * inner.width() / std::max(inner.height(), 1.0);
  } else {
    options.aspectRatio = setting(node, &NodeSettings::aspectRatio, 1.0);
  }
  const std::vector<Rect> cells = tiling::tile(inner, values, options);
  // cells follows the sorted order: children of 3 and 9, largest first, give the order 1, 0, so
  // cells[0] goes to child 1.
  for (std::size_t k = 0; k < order.size(); ++k) layOutNode(*node.children[order[k]], cells[k]);
}

void TreeMapChart::layOutContent() const {
  const Rect area = contentArea();
  laidArea_ = plotArea_.value_or(area.shrunk({4, 4, 4, 4}));
  // Has to come first, as layOutNode sorts and shares out by laidTotal.
  sumTotals(root_);
  layOutNode(root_, laidArea_);
}

Fields TreeMapChart::fieldsOf(const TreeMapNode& node, const TreeMapNode* parent, std::size_t index) const {
  // A node of 30 under a parent of 120 gets 25; the root gets 100, as does a node whose parent
  // totals 0.
  const double share = parent && parent->laidTotal > 0 ? node.laidTotal / parent->laidTotal * 100 : 100;
  return vizire::fieldsOf({{"label", Field(node.label)},
                           {"value", node.laidTotal},
                           {"percent", share},
                           {"level", node.level()},
                           {"node", index},
                           {"parentLabel", Field(parent ? parent->label : "")}},
                          [this, parent, index, level = node.level()](std::string_view name) -> std::optional<Field> {
                            // Other names are sought in the parent's extra fields at the child's
                            // index, then, for level 1 only, in the chart's. The captures are
                            // copies, but the chart and the parent must outlive the lookup.
                            if (parent) {
                              if (auto field = parent->extraFields().find(name, index)) return field;
                            }
                            if (level == 1) return extraFields().find(name, index);
                            return std::nullopt;
                          });
}

void TreeMapChart::paintNode(Painter painter, Painter labels, const TreeMapNode& node, Color inherited,
                             std::size_t index, const TreeMapNode* parent) const {
  if (!node.isDrawn) return;
  const NodeSettings* level = prototypeOf(node.level());
  // Later lines win: the parent's fill, the palette at level 1, the level's prototype, the colour
  // given with the data, the node's own setting.
  Color fill = inherited;
  if (node.level() == 1) fill = theme_.palette.entry(colors::firstDataEntry + static_cast<int>(index));
  if (level && level->fill) fill = *level->fill;
  if (node.dataColor) fill = *node.dataColor;
  if (node.settings.fill) fill = *node.settings.fill;
  // The root is painted as a box only if it or its level has a fill.
  const bool isRootPlain = node.level() == 0 && !node.settings.fill && !(level && level->fill);
  const Rect cell = snapped(node.cell);
  if (!isRootPlain) {
    const Color edge = orMain(setting(node, &NodeSettings::edge, colors::white), fill);
    paintBox(painter, cell, {fill, edge, setting(node, &NodeSettings::effect, Effect()), {}});
  }
  bool hasDrawnChildren = false;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    // Children are painted before this node's label, which goes to the separate labels painter,
    // one depth above the boxes.
    paintNode(painter, labels, *node.children[i], fill, i, &node);
    hasDrawnChildren |= node.children[i]->isDrawn;
  }

  // A label that does not fit its cell is left out, rather than spill over its neighbours.
  const std::string format =
      setting(node, &NodeSettings::labelFormat, std::string(hasDrawnChildren || node.level() == 0 ? "" : "{label}"));
  // By default the root and groups with drawn children stop here, as only nodes without them fall
  // back to their label.
  if (format.empty()) return;
  TextBox box(*this, theme_);
  box.margins = {labelMargin, labelMargin, labelMargin, labelMargin};
  const TextBox* style = node.settings.labelStyle     ? node.settings.labelStyle.get()
                         : level && level->labelStyle ? level->labelStyle.get()
                                                      : nullptr;
  if (style) box = *style, box.inheritFrom(TextBox(*this, theme_));
  // Copying a style replaced the margins set above, so they are set again unless the style has its
  // own.
  if (!(box.settings & Box::Setting::margins)) box.margins = {labelMargin, labelMargin, labelMargin, labelMargin};
  if (!(box.settings & Box::Setting::fontColor)) {
    const Rgba flat = theme_.palette.flat(fill);
    // Weighs the fill's brightness for contrast: pure red gives 76.5 and white text, yellow about
    // 227 and black.
    const double luminance = 0.3 * flat.red + 0.59 * flat.green + 0.11 * flat.blue;
    box.style.color = luminance < 128 && flat.alpha > 0 ? colors::white : colors::black;
  }
  box.text = expand(format, fieldsOf(node, parent, index), theme_.notation);
  if (box.text.empty()) return;
  // Long labels wrap between words, never inside one.
  const double room = cell.width() - box.margins.left - box.margins.right;
  if (box.size().width > cell.width()) {
    std::size_t from = 0;
    while (from < box.text.size()) {
      // After the last word find returns npos, which min turns into the length; from then passes
      // the end and the loop stops.
      const std::size_t to = std::min(box.text.find(' ', from), box.text.size());
      TextBox word = box;
      word.text = box.text.substr(from, to - from);
      if (word.size().width - box.margins.left - box.margins.right > room) return;
      from = to + 1;
    }
    box.style.maxWidth = std::max(room, 1.0);
  }
  const Size size = box.size();
  // Checked again because wrapping makes the label narrower but taller.
  if (size.width > cell.width() || size.height > cell.height()) return;
  const Rect place = Rect::at(cell.point(box.alignment), size, box.alignment);
  box.paint(labels, place);
}

void TreeMapChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::plotArea, theme_);
  // A chart without data comes here too, as the root's value starts at 0.
  if (root_.total() <= 0) {
    // Nothing to share out: the place of the map, outlined.
    painter.stroke(Path::rectangle(snapped(laidArea_).grown(-0.5)), colors::line);
    return;
  }
  paintNode(painter, painter.at(depth::plotArea + 1), root_, theme_.palette.entry(colors::firstDataEntry), 0, nullptr);
}

std::vector<LegendEntry> TreeMapChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  sumTotals(root_);  // the legend is laid out before the nodes
  const NodeSettings* level = prototypeOf(1);
  // Lists the children of the root, even those too small to be drawn. The fills are chosen in the
  // same order as in paintNode and must stay so for the keys to match the cells.
  for (std::size_t i = 0; i < root_.children.size(); ++i) {
    const TreeMapNode& node = *root_.children[i];
    Color fill = theme_.palette.entry(colors::firstDataEntry + static_cast<int>(i));
    if (level && level->fill) fill = *level->fill;
    if (node.dataColor) fill = *node.dataColor;
    if (node.settings.fill) fill = *node.settings.fill;
    entries.push_back({node.label, fill, 0, {}, fieldsOf(node, &root_, i)});
  }
  return entries;
}

void TreeMapChart::visitSpots(const TreeMapNode& node, const TreeMapNode* parent, std::size_t index,
                              const SpotVisitor& visit) const {
  if (!node.isDrawn) return;
  bool hasDrawnChildren = false;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    visitSpots(*node.children[i], &node, i, visit);
    hasDrawnChildren |= node.children[i]->isDrawn;
  }
  // Only the innermost drawn nodes get a spot, so a group at the map level gets one in place of
  // its children. The root has no parent and gets none.
  if (!hasDrawnChildren && parent) {
    visit(HotSpot::rectangle(snapped(node.cell), fieldsOf(node, parent, index), "label={label}&value={value}"));
  }
}

void TreeMapChart::forEachHotSpot(const SpotVisitor& visit) const {
  // visitSpots reads cell and isDrawn, which the layout sets.
  layOut();
  visitSpots(root_, nullptr, 0, visit);
  Chart::forEachHotSpot(visit);
}

}  // namespace vizire
