// The meter whose scale runs along a straight line, with a rail, zones and bars.
#pragma once

#include "meter/meter.h"

namespace vizire {

class LinearMeter : public Meter {
 public:
  static std::unique_ptr<LinearMeter> create(Length width, Length height, Color bgColor, Color edgeColor,
                                             Effect raisedEffect);
  using Meter::Meter;

  void setMeter(double leftX, double topY, Length width, Length height, Alignment axisPos, bool isReversed);
  void setRail(Color railColor, Length railWidth, double railOffset);
  TextBox& addZone(Datum startValue, Datum endValue, Color color, std::string label);
  TextBox& addBar(Datum startValue, Datum endValue, Color color, Effect effect, Length roundedCorners);

  // The pixel of a value along the scale: an x on a horizontal meter, a y on a vertical one.
  double getCoor(double v) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  PointerShape defaultShape() const override { return PointerShape::Triangular; }

 private:
  struct Band {
    double startValue, endValue;
    Color color;
    Effect effect;
    double corners;
    TextBox label;
    // The label as drawn beside the meter, where it had to wrap or get smaller to stay in the picture.
    mutable std::optional<TextBox> fitted;
  };

  // The rectangle across the meter from one value to another, `from` to `to` being shares of its thickness from the
  // side away from the scale.
  Rect across(double startValue, double endValue, double from, double to) const;
  double scaleLabelReach() const;
  // A point at a value, `depth` pixels from the scale's line into the meter.
  Point at(double value, double depth) const;
  Point inwards() const;  // from the scale's line into the meter
  void paintScale(Painter painter) const;
  std::vector<PlacedLabel> placedLabels() const override;
  void paintLabel(Painter painter, const Band& band) const;

  std::optional<Rect> rect_;
  Alignment axisPos_ = Alignment::Left;
  bool isReversed_ = false;
  struct Rail {
    Color color;
    double width, offset;
  };
  std::optional<Rail> rail_;
  std::deque<Band> zones_, bars_;

  mutable Rect laidRect_;
  mutable bool isHorizontal_ = true;
  mutable Alignment labelSide_ = Alignment::Bottom;
  mutable double labelSize_ = 8;
};

}  // namespace vizire
