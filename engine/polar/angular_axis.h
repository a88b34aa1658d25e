// The axis that runs round a polar chart: where each value lies on the circle, its spokes, labels and zones.
#pragma once

#include "chart/elements.h"

namespace vizire {

class PolarChart;

class AngularAxis : public Object {
 public:
  AngularAxis(const PolarChart& chart, const Theme& theme);

  TextBox& setLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle);
  // Between the rim of the plot area and the labels, in pixels.
  void setLabelGap(Length d) { labelGap_ = d; }
  // One label for each item, spread evenly round the circle; a layer's points are the items.
  TextBox& setLabels(Texts labels);
  TextBox& setLabels2(Series labels, std::optional<std::string> formatString);
  void addLabel(double pos, std::string label);
  // Values from lowerLimit to upperLimit once round the circle; a step of 0 is chosen by the engine.
  void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc);
  // The labels spread evenly round the circle, the first at lowerLimit; a "-" label is a minor tick.
  void setLinearScale2(double lowerLimit, double upperLimit, Texts labels);
  // The angle of a value in degrees, clockwise from twelve o'clock.
  double getCoor(double v) const;
  Series getTicks() const;
  std::string getLabel(int i) const;
  // A sector from one value to the other, between two radii of the radial axis (-1: the rim), or the whole radius.
  void addZone(double startValue, double endValue, double startRadius, OrAuto<double> endRadius, Color fillColor,
               std::optional<Color> edgeColor);
  void addZone2(double startValue, double endValue, Color fillColor, std::optional<Color> edgeColor);
  // The ring of labels cut into segments of equal value, each a hot spot mapWidth pixels deep outside the rim, with
  // the fields value (the middle), minValue and maxValue.
  std::string getAxisImageMap(int noOfSegments, double mapWidth, std::string url,
                              std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                              std::optional<double> offsetX, std::optional<double> offsetY) const;
  // Hot spots of the labels, with the fields value and label.
  std::string getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                              std::optional<std::string> extraAttr, std::optional<double> offsetX,
                              std::optional<double> offsetY) const;

  // For the chart that lays the axis out.
  struct Tick {
    double value;
    bool isMajor;
    std::string label;
  };
  struct Zone {
    double start, end;
    std::optional<double> innerRadius, outerRadius;  // values of the radial axis; none: the centre, the rim
    Color fill;
    std::optional<Color> edge;
  };
  // Chooses the ticks: `items` positions round the circle when it has no scale of its own and the data no angles.
  // Only every labelStep-th label is kept.
  void scale(std::size_t items, bool hasAngles, std::size_t labelStep);
  // The share of the way round the circle from its start, and the value at a share.
  double shareOf(double value) const;
  double valueAt(double share) const { return low_ + share * (high_ - low_); }
  const std::vector<Tick>& ticks() const { return ticks_; }
  const std::vector<Zone>& zones() const { return zones_; }
  bool isByItems() const { return byItems_; }
  // The label that the client gave an item, shown or not.
  const std::string* labelOf(std::size_t item) const { return item < labels_.size() ? &labels_[item] : nullptr; }
  const TextBox& labelStyle() const { return labelStyle_; }
  double labelGap() const { return labelGap_; }
  // Where each label is drawn, once the chart is laid out.
  mutable std::vector<std::pair<Rect, const Tick*>> labelPlaces;

 private:
  const PolarChart* chart_;
  const Theme* theme_;
  TextBox labelStyle_;
  double labelGap_ = 6;
  Texts labels_;
  std::vector<std::pair<double, std::string>> extraLabels_;
  struct Linear {
    double low, high, major, minor;
    Texts labels;  // spread evenly, in place of numbered ticks
  };
  std::optional<Linear> linear_;
  std::vector<Zone> zones_;

  // From the last layout.
  bool byItems_ = true;
  double low_ = 0, high_ = 1;
  std::vector<Tick> ticks_;
};

}  // namespace vizire
