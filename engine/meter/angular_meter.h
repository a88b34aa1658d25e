// The dial: a scale on an arc around a centre, with rings, zones, a scale background, a cap and a glare.
#pragma once

#include "meter/meter.h"

namespace vizire {

// Keeps what the client adds as plain settings in lists and optionals. The layout and paint
// methods are const, so the geometry worked out from those settings goes into the mutable members
// at the end. Angles are in degrees, and values reach the dial through angleOf, which needs the
// scale's range.
class AngularMeter : public Meter {
 public:
  static std::unique_ptr<AngularMeter> create(Length width, Length height, Color bgColor, Color edgeColor,
                                              Effect raisedEffect);
  using Meter::Meter;

  void addRing(Length startRadius, Length endRadius, Color fillColor, std::optional<Color> edgeColor);
  void addRingSector(Length startRadius, Length endRadius, double a1, double a2, Color fillColor,
                     std::optional<Color> edgeColor);
  void setCap(Length radius, Color fillColor, Color edgeColor);
  void setMeter(double cx, double cy, Length radius, double startAngle, double endAngle);
  void addZone(Datum startValue, Datum endValue, Length startRadius, OrAuto<Length> endRadius,
               std::optional<Color> fillColor, std::optional<Color> edgeColor);
  void addZone2(Datum startValue, Datum endValue, Color fillColor, std::optional<Color> edgeColor);
  void addScaleBackground(Length bgRadius, Color fillColor, Length edgeWidth, std::optional<Color> edgeColor,
                          std::optional<Length> scaleRadius, std::optional<double> startAngle,
                          std::optional<double> endAngle);
  void addGlare(std::optional<Length> radius, double span, double rotate, std::optional<Length> glareRadius,
                double intensity);
  void setCap2(Color backColor, Color frontColor, Color frontEdgeColor, std::optional<double> lightingRatio,
               std::optional<double> backRadiusRatio, std::optional<double> frontRadiusRatio,
               std::optional<double> frontEdgeWidthRatio);
  MeterPointer& addPointer2(Datum value, Color fillColor, std::optional<Color> edgeColor, PointerShape pointerType,
                            std::optional<double> startOffset, std::optional<double> endOffset,
                            std::optional<double> widthRatio);
  Color relativeRadialGradient(Series gradient, OrAuto<Length> radius);
  Color relativeLinearGradient(Series gradient, double angle, OrAuto<Length> radius);

  // The angle of a value, clockwise from twelve o'clock.
  double getCoor(double v) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  PointerShape defaultShape() const override { return PointerShape::Diamond; }

 private:
  struct Ring {
    // Angles fixed on the dial, so a ring sector does not depend on the scale.
    double outer, inner, startAngle, endAngle;
    Color fill;
    std::optional<Color> edge;
  };
  struct Zone {
    // Held as values of the scale rather than as angles, unlike a Ring, so a zone's place depends
    // on the range that the scale has when it is drawn.
    double startValue, endValue;
    std::optional<double> outer, inner;  // none: the band under the ticks
    Color fill;
    std::optional<Color> edge;
  };
  struct Background {
    double radius;
    Color fill;
    double edgeWidth;
    std::optional<Color> edge;
    std::optional<double> startAngle, endAngle;
  };
  struct Glare {
    std::optional<double> radius, glareRadius;
    double span, rotate, intensity;
  };
  // One disc, or a lit one behind another with an edge.
  struct Cap {
    Color back, front, frontEdge;
    double radius;  // of the back disc, in pixels or as a share of the meter's radius
    // Decides how radius is read. With true, a radius of 0.1 on a dial of radius 150 means 15
    // pixels; with false it would be a tenth of a pixel.
    bool isShare;
    double lighting, frontShare, frontEdgeShare;
    bool isPlain;
  };

  // Linear from the start angle to the end angle. With the default angles a share of 0 gives -135,
  // 0.5 gives 0, which is twelve o'clock, and 0.75 gives 67.5. An end angle below the start angle
  // makes the scale run anticlockwise.
  double angleOf(double value) const { return startAngle_ + scale_.share(value) * (endAngle_ - startAngle_); }
  double outermostRadius() const;
  void paintScale(Painter painter) const;
  std::vector<PlacedLabel> placedLabels() const override;
  void paintColorScales(Painter painter) const;
  void paintCap(Painter painter) const;
  void paintGlare(Painter painter, const Glare& glare) const;

  // Optional, so that a centre not given can be told from one at the origin.
  std::optional<Point> center_;
  std::optional<double> radius_, scaleRadius_;
  // A sweep of 270 degrees that leaves a gap of 90 at the bottom.
  double startAngle_ = -135, endAngle_ = 135;
  std::vector<Ring> rings_;
  std::vector<Zone> zones_;
  std::vector<Background> backgrounds_;
  std::vector<Glare> glares_;
  std::optional<Cap> cap_;

  // Results of the layout, mutable because layOutContent is const. They mean nothing until a
  // layout has run.
  mutable Point laidCenter_;
  mutable double laidRadius_ = 0, labelSize_ = 8;
};

}  // namespace vizire
