// Tree maps: a hierarchy of values as nested rectangles.
#pragma once

#include "chart/chart.h"
#include "treemap/tilings.h"

namespace vizire {

class TreeMapChart;

template <>
struct FromArgument<tiling::Method> : Enumerated<tiling::Method::Squarify, tiling::Method::SliceAndDice> {};

// What a node, or the prototype of a level, sets; a node's own stand over its level's.
struct NodeSettings {
  std::optional<Color> fill, edge;
  std::optional<Effect> effect;
  std::optional<std::string> labelFormat;
  std::unique_ptr<TextBox> labelStyle;
  std::optional<tiling::Method> method;
  std::optional<Alignment> direction;
  std::optional<bool> swapXY;
  std::optional<double> aspectRatio, aspectMultiplier;
  std::optional<int> sorting;
};

class TreeMapNode : public Object {
 public:
  TreeMapNode(const TreeMapChart& chart, int level, bool prototype = false)
      : isPrototype(prototype), chart_(&chart), level_(level) {}

  void setData(Series data, Texts labels, Colors colors);
  void addExtraField(Texts texts) { extraFields_.add(std::move(texts)); }
  void addExtraField2(Series numbers) { extraFields_.add(std::move(numbers)); }
  void setColors(Color fill, std::optional<Color> edge, std::optional<int> raisedEffect);
  TextBox& setLabelFormat(std::string format, std::string font, FontSize fontSize, Color fontColor,
                          Alignment alignment);
  void setLayoutMethod(tiling::Method method, Alignment direction, bool swapXY);
  void setLayoutAspectRatio(double ratio);
  void setLayoutAspectMultiplier(double multiplier);
  void setSorting(int mode) { settings.sorting = mode; }
  TreeMapNode& getNode(int i);
  int getNodeCount() const { return static_cast<int>(children.size()); }
  // A leaf's value as the client gave it, a gap among them; a node with children, their total.
  double getValue() const { return children.empty() ? value : total(); }
  std::string getLabel() const { return label; }
  int getLeftX() const;
  int getTopY() const;
  int getWidth() const;
  int getHeight() const;
  int getRightX() const;
  int getBottomY() const;
  void setPos(double x, double y, Length w, Length h) { position = Rect{x, y, x + w, y + h}; }

  // Its own value at a leaf, otherwise that of its children; gaps and values below 0 count as 0.
  double total() const;
  int level() const { return level_; }
  const ExtraFields& extraFields() const { return extraFields_; }

  const bool isPrototype;  // of a level: settings without data
  NodeSettings settings;
  double value = 0;  // as given
  std::string label;
  std::optional<Color> dataColor;  // given with the data of its parent
  std::optional<Rect> position;
  std::vector<std::unique_ptr<TreeMapNode>> children;

  mutable Rect cell;             // as laid out
  mutable double laidTotal = 0;  // total(), as it was when laid out
  mutable bool isDrawn = false;

 private:
  const Rect& laidCell() const;

  const TreeMapChart* chart_;
  int level_;
  ExtraFields extraFields_;
};

class TreeMapChart : public Chart {
 public:
  static std::unique_ptr<TreeMapChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                              Effect raisedEffect);
  TreeMapChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setPlotArea(double x, double y, Length width, Length height) { plotArea_ = Rect{x, y, x + width, y + height}; }
  TreeMapNode& getRootNode() { return root_; }
  TreeMapNode& getLevelPrototype(int level);
  void setMapLevel(int level);

  void forEachHotSpot(const SpotVisitor& visit) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;
  bool reaches(const Rect& box) const override { return !plotArea_ && laidArea_.overlaps(box); }
  std::optional<Rect> placedPlot() const override { return plotArea_; }

 private:
  // A node's setting, its level's, or the one given.
  template <class T>
  T setting(const TreeMapNode& node, std::optional<T> NodeSettings::*member, T fallback) const;
  const NodeSettings* prototypeOf(int level) const;
  void layOutNode(const TreeMapNode& node, const Rect& cell) const;
  Fields fieldsOf(const TreeMapNode& node, const TreeMapNode* parent, std::size_t index) const;
  void paintNode(Painter painter, Painter labels, const TreeMapNode& node, Color inherited, std::size_t index,
                 const TreeMapNode* parent) const;
  void visitSpots(const TreeMapNode& node, const TreeMapNode* parent, std::size_t index,
                  const SpotVisitor& visit) const;

  std::optional<Rect> plotArea_;
  TreeMapNode root_;
  std::deque<TreeMapNode> prototypes_;
  std::optional<int> mapLevel_;  // none: every level
  mutable Rect laidArea_;
};

}  // namespace vizire
