// Arrows at points, each of a length and a direction. The data set holds the y values; x values are the layer's.
#pragma once

#include "xy/layer.h"

namespace vizire {

class VectorLayer : public Layer {
 public:
  // Lengths in pixels, in units of the x or of the y axis, or, with EndPoints, the x and y of each arrow's end in
  // place of its length and direction.
  enum class Scale { Pixels, XAxis, YAxis, EndPoints };
  // Directions are in degrees clockwise from straight up.
  VectorLayer(XYChart& chart, Series yData, Series lengths, Series directions, Scale lengthScale, Color color,
              std::string name);

  void setVector(Series lengths, Series directions, Scale lengthScale);
  // A triangle this wide at its base and this long, as long as wide where the length is 0; 0 wide for no head.
  void setArrowHead(double width, double height);
  // A head of its own: x and y pairs in pixels about the tip at (0, 0) of an arrow pointing up, so that y runs back
  // along the arrow. No pairs, no head.
  void setArrowHead2(Series polygon);
  // One number: the stem's width in pixels. Pairs: a polygon of x in pixels across the stem and y along it, from 0
  // at the tail to 1 where the head begins. No number: a line of the layer's width.
  void setArrowStem(Series polygon);
  // Where an arrow stands on its point: its tail (Bottom), its middle (Center) or its tip (Top).
  void setArrowAlignment(Alignment alignment);
  // The legend key's size; as wide as high where the width is 0.
  void setVectorIconSize(double height, double width);
  // Room left between the point and the tail, and before the tip, in pixels; at the tip as at the tail for NoValue.
  void setVectorMargin(double startMargin, std::optional<double> endMargin);

  Range xRange() const override;
  Range yRange() const override;
  std::vector<HotSpot> hotSpots(const Axis& x, const Axis& y) const override;
  LegendEntry entryOf(const DataSet& set, const Palette& palette) const override;

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;
  Fields fieldsOf(const Axis& x, const PlacedPoint& point) const override;

 private:
  // An arrow from its tail to its tip, in pixels.
  struct Arrow {
    Point tail, tip;
  };
  std::optional<Arrow> arrowOf(const Axis& x, const Axis& y, const PlacedPoint& point) const;
  void paintArrow(Painter painter, Point tail, Point tip, Color color) const;
  std::vector<Point> headPolygon() const;

  Series lengths_, directions_;
  Scale scale_ = Scale::Pixels;
  std::optional<std::vector<Point>> head_;  // the default triangle where empty
  std::optional<Size> headSize_;
  std::vector<Point> stem_;
  std::optional<double> stemWidth_;
  Alignment alignment_ = Alignment::Bottom;
  double startMargin_ = 0, endMargin_ = 0;
  std::optional<Size> vectorIcon_;
};

template <>
struct FromArgument<VectorLayer::Scale> : Enumerated<VectorLayer::Scale::Pixels, VectorLayer::Scale::EndPoints> {};

}  // namespace vizire
