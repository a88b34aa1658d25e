// What the layers drawn as a box or a bar at each point share: how wide the boxes are, their hot spots and labels.
#pragma once

#include "xy/layer.h"

namespace vizire {

class BoxLayer : public Layer {
 public:
  explicit BoxLayer(XYChart& chart) : Layer(chart) {}

  // The gap between the boxes of neighbouring points, as a share of the room of one; a width in pixels overrides it.
  void setDataGap(double spacing);
  void setDataWidth(double width);

  void paint(DepthStack& stack, int scene, const Axis& x, const Axis& y, const Rect& plotArea,
             const Theme& theme) const override;
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;
  // With x values, half the least step beyond the first and the last, so that their boxes show whole.
  Range xReach() const override;

 protected:
  // Where one point stands across the x axis: the pixel of its middle line and the whole pixels of its box, an odd
  // number of them so that the middle line is the middle one.
  struct Column {
    double middle, low, high;
  };
  Column columnOf(const Axis& x, double category) const;
  // The pixel row (or column, swapped) that holds a value.
  static double pixelOf(const Axis& y, double value);
  // A rectangle across the column from the pixel of one value to that of another, both included.
  Rect boxOf(const Column& column, double a, double b) const;
  // A line along the value axis at the middle of the column, or across it at a value pixel.
  void lineAlong(Painter painter, const Column& column, double a, double b, Color color, double width) const;
  void lineAcross(Painter painter, double from, double to, double at, Color color, double width) const;

  // A box with its fill and edge, in depth where the layer has some, and rounded where it is asked to be.
  void paintBody(Painter painter, const Rect& box, Color fill, Color edge) const;
  // The value of data set `set` at an item, a gap where there is no such data set.
  double valueOf(std::size_t set, std::size_t item) const {
    return set < dataSets_.size() ? dataAt(dataSets_[set].data, item) : gap;
  }
  // The data sets whose values a point's box and lines reach over.
  virtual std::size_t extentSets() const { return dataSets_.size(); }
  // A point for each item that has a value, at its highest value: where its label and hot spot go.
  std::vector<PlacedPoint> columns(const Axis& x, const Axis& y) const;
  virtual std::string defaultQuery() const = 0;
};

}  // namespace vizire
