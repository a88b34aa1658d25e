// Pyramid, cone and funnel charts: a solid cut into layers, one for each value, with labels inside and beside it.
#pragma once

#include "chart/chart.h"
#include "paint/codes.h"

namespace vizire {

class PyramidChart;

// The labels of the three places, the join lines to the side ones, the gaps and the borders: a layer's own
// settings stand over the chart's.
struct LayerSettings {
  struct Label {
    std::optional<std::string> format;
    std::unique_ptr<TextBox> style;
  };
  Label labels[3];  // centre, right, left
  std::optional<Color> joinLineColor, borderColor;
  std::optional<double> joinLineWidth, borderWidth, layerGap;
  std::optional<double> pyramidGap, pyramidMargin, textGap;

  TextBox& setLabel(int which, const LaidOut& owner, const Theme& theme, std::optional<std::string> format,
                    std::optional<std::string> font, OrAuto<FontSize> fontSize, std::optional<Color> fontColor);
  void setJoinLine(Color color, OrAuto<Length> width);
  void setJoinLineGap(double pyramidGap, std::optional<double> pyramidMargin, std::optional<double> textGap);
  void setLayerBorder(Color color, OrAuto<Length> width);
  void setLayerGap(Length spacing);
};

class PyramidLayer : public Object {
 public:
  PyramidLayer(const PyramidChart& chart) : chart_(&chart) {}

  TextBox& setCenterLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                          std::optional<Color> fontColor);
  TextBox& setRightLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                         std::optional<Color> fontColor);
  TextBox& setLeftLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                        std::optional<Color> fontColor);
  void setColor(Color layerColor) { color = layerColor; }
  void setJoinLine(Color lineColor, OrAuto<Length> width) { settings.setJoinLine(lineColor, width); }
  void setJoinLineGap(double pyramidGap, std::optional<double> pyramidMargin, std::optional<double> textGap) {
    settings.setJoinLineGap(pyramidGap, pyramidMargin, textGap);
  }
  void setLayerBorder(Color borderColor, OrAuto<Length> width) { settings.setLayerBorder(borderColor, width); }
  void setLayerGap(Length spacing) { settings.setLayerGap(spacing); }

  LayerSettings settings;
  std::optional<Color> color;

 private:
  const PyramidChart* chart_;
};

class PyramidChart : public Chart {
 public:
  enum class Body { Pyramid, Cone, Funnel };

  static std::unique_ptr<PyramidChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                              Effect raisedEffect);
  PyramidChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setPyramidSize(double cx, double cy, Length radius, Length height);
  void setConeSize(double cx, double cy, Length radius, Length height);
  void setFunnelSize(double cx, double cy, Length radius, Length height, double tubeRadius, double tubeHeight);
  void setData(Series data, Texts labels);
  TextBox& setCenterLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                          std::optional<Color> color);
  TextBox& setRightLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                         std::optional<Color> color);
  TextBox& setLeftLabel(std::optional<std::string> format, std::optional<std::string> font, OrAuto<FontSize> size,
                        std::optional<Color> color);
  void setPyramidSides(int sides);
  void setViewAngle(double elevation, double rotation, double twist);
  void setGradientShading(double startBrightness, double endBrightness);
  void setLighting(double ambient, double diffuse, double specular, double shininess);
  void setJoinLine(Color color, OrAuto<Length> width) { settings_.setJoinLine(color, width); }
  void setJoinLineGap(double pyramidGap, std::optional<double> pyramidMargin, std::optional<double> textGap) {
    settings_.setJoinLineGap(pyramidGap, pyramidMargin, textGap);
  }
  void setLayerBorder(Color color, OrAuto<Length> width) { settings_.setLayerBorder(color, width); }
  void setLayerGap(Length spacing) { settings_.setLayerGap(spacing); }
  PyramidLayer& getLayer(int layerNo);

  void forEachHotSpot(const SpotVisitor& visit) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;
  bool reaches(const Rect& box) const override;

 private:
  struct Face {
    std::vector<Point> points;
    double brightness = 1;
    Shades shades;  // across a round body, in place of one brightness
    Rect across;    // along which the shades run
  };
  // A layer as laid out.
  struct Slab {
    double value = 0;
    double bottom = 0, top = 0;  // heights from the foot, in pixels
    Color color, border;
    double borderWidth = 0;
    std::vector<Face> faces;
    std::vector<Point> outline;  // around all of it
    TextBox labels[3];
    Rect labelRects[3];
    std::vector<Point> joinLines[3];
    Color joinColor;
    double joinWidth = 1;
    bool isShown = false;
    bool rightOnLeft = false;  // where the right column is too full
  };

  const LayerSettings* layerSettings(std::size_t index) const;
  Fields fieldsOf(std::size_t index) const;
  double widest() const;
  double radiusAt(double height) const;                             // from the foot
  Point project(double angle, double radius, double height) const;  // on the picture
  void buildFaces(Slab& slab) const;
  // The outline of what is seen of each layer, for its hot spot; none for a layer that is not seen.
  std::vector<std::size_t> drawOrder() const;
  std::vector<std::vector<Point>> seenOutlines(const std::vector<std::size_t>& order) const;
  void layOutLabels() const;
  // The height along the body at which a centre label of this size fits inside the layer, if there is one.
  std::optional<double> centerLabelHeight(const Slab& slab, Size size) const;

  Body body_ = Body::Pyramid;
  std::optional<Point> center_;
  std::optional<double> radius_, height_;
  double tubeRadius_ = 0.2, tubeHeight_ = 0.3;
  Series data_;
  Texts labels_;
  int sides_ = 4;
  double elevation_ = 0, rotation_ = 0, twist_ = 0;
  double startBrightness_ = 1, endBrightness_ = 1;
  Lighting lighting_{0.6, 0.4, 0.15, 8};
  LayerSettings settings_;
  TextBox labelStyles_[3];
  std::deque<PyramidLayer> layers_;

  mutable std::vector<Slab> slabs_;
  mutable Point laidCenter_;
  mutable double laidRadius_ = 0, laidHeight_ = 0, laidExtent_ = 0;
};

}  // namespace vizire
