// Arrows at points, each of a length and a direction. The data set holds the y values; x values are the layer's.
#pragma once

#include "paint/arrow.h"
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
  // The arrows' heads, stems, alignment and margins, as `ArrowStyle` says.
  void setArrowHead(double width, double height) { arrow_.setHead(width, height); }
  void setArrowHead2(Series polygon) { arrow_.setHead2(polygon); }
  void setArrowStem(Series polygon) { arrow_.setStem(polygon); }
  void setArrowAlignment(Alignment alignment) { arrow_.setAlignment(alignment); }
  // The legend key's size; as wide as high where the width is 0.
  void setVectorIconSize(double height, double width);
  void setVectorMargin(double startMargin, std::optional<double> endMargin) {
    arrow_.setMargin(startMargin, endMargin);
  }

  Range xRange() const override;
  Range yRange() const override;
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;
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

  Series lengths_, directions_;
  Scale scale_ = Scale::Pixels;
  ArrowStyle arrow_;
  std::optional<Size> vectorIcon_;
};

template <>
struct FromArgument<VectorLayer::Scale> : Enumerated<VectorLayer::Scale::Pixels, VectorLayer::Scale::EndPoints> {};

}  // namespace vizire
