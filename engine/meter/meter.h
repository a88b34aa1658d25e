// What both meters have: a scale with labels and three levels of ticks, pointers and colour scales.
#pragma once

#include "chart/chart.h"
#include "meter/pointer.h"
#include "meter/scale.h"

namespace vizire {

class Meter : public Chart {
 public:
  Meter(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  MeterPointer& addPointer(Datum value, Color fillColor, std::optional<Color> edgeColor);
  void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc, double microTickInc);
  void setScale2(double lowerLimit, double upperLimit, Argument labels) {
    setScale3(lowerLimit, upperLimit, labels, "");
  }
  void setScale3(double lowerLimit, double upperLimit, Argument labels, std::string formatString);
  void addLabel(double pos, std::string label);
  std::string getLabel(int i) const;
  Series getTicks() const;
  TextBox& setLabelStyle(std::string font, OrAuto<FontSize> fontSize, Color fontColor, double fontAngle);
  void setLabelPos(bool labelInside, double labelOffset);
  void setLabelFormat(std::string formatString) { labelFormat_ = std::move(formatString); }
  void setTickLength(double majorLen, std::optional<double> minorLen, std::optional<double> microLen);
  void setLineWidth(Length axisWidth, Length majorTickWidth, Length minorTickWidth, Length microTickWidth);
  void setMeterColors(Color axisColor, std::optional<Color> labelColor, std::optional<Color> tickColor);
  virtual double getCoor(double v) const = 0;
  void addColorScale(Argument colorStops, std::optional<double> startPos, std::optional<double> startWidth,
                     std::optional<double> endPos, std::optional<double> endWidth, std::optional<Color> edgeColor);

 protected:
  struct ColorScale {
    std::vector<std::pair<double, Color>> stops;  // by value
    std::optional<double> startPos, startWidth, endPos, endWidth;
    std::optional<Color> edge;
  };
  // A band of a colour scale, from the first of its stops to the last.
  struct ColorRun {
    double from, to;  // shares of the scale
    GradientStops stops;
  };

  // Lays the ticks out for a scale `length` pixels long, whose labels need `spacing` pixels each along it.
  // `spacing` is the room along the scale that a label of that size takes; where `isExact` says that labels so
  // spaced are drawn side by side, as along a straight scale, the step widens until the labels of the step chosen
  // fit, rather than some of them being left out when drawn.
  void layOutTicks(double length, double suitableSize, const std::function<double(Size)>& spacing,
                   bool isExact = false) const;
  const std::vector<MeterTick>& ticks() const { return ticks_; }
  // A label in the client's style, in the size that suits the meter unless the client chose one.
  TextBox labelBox(std::string text, double suitableSize) const;
  bool hasOwnLabelSize() const { return (labelStyle_.settings & Box::fontSize) != 0; }
  struct PlacedLabel {
    TextBox box;
    Rect place;
    bool isAdded;           // by the client, and shown whatever it touches
    const MeterTick* tick;  // that the label names
  };
  // The labels of the ticks where the laid-out meter puts them, in the order of the ticks.
  virtual std::vector<PlacedLabel> placedLabels() const = 0;
  // Which of them are drawn: all that the client added, and of the scale's own every second one or fewer where they
  // would touch, with both ends, leaving out those that would touch one already shown.
  static std::vector<bool> shownOf(const std::vector<PlacedLabel>& labels);
  // Paints the labels that shownOf keeps.
  static void paintLabels(Painter painter, const std::vector<PlacedLabel>& labels);
  // Where a box of `size` lies when its nearest point is at `anchor` and it stands in `direction` from it.
  static Rect boxBeyond(Point anchor, Point direction, Size size);

  double tickLength(MeterTick::Level level, double suitableMajor) const;
  double tickWidth(MeterTick::Level level) const { return tickWidths_[level]; }
  Color tickColor() const { return tickColor_.value_or(axisColor_); }
  Color axisColor() const { return axisColor_; }
  double axisWidth() const { return axisWidth_; }
  bool labelsInside(bool otherwise) const { return labelInside_.value_or(otherwise); }
  double labelOffset() const { return labelOffset_; }
  const std::deque<MeterPointer>& pointers() const { return pointers_; }
  // A colour scale's position or width at a share of the scale: from its start to its end, which is the start's
  // unless given.
  static double alongScale(std::optional<double> start, std::optional<double> end, double otherwise, double share) {
    const double first = start.value_or(otherwise);
    return std::lerp(first, end.value_or(first), share);
  }
  // The runs of every colour scale, cut where a stop is a gap, with the scale's own settings.
  std::vector<std::pair<const ColorScale*, std::vector<ColorRun>>> colorRuns() const;
  virtual PointerShape defaultShape() const = 0;

  MeterScale scale_;

 private:
  std::string labelFormat_;
  TextBox labelStyle_;
  std::optional<bool> labelInside_;
  double labelOffset_ = 0;
  std::optional<double> tickLengths_[3];
  double tickWidths_[3] = {1, 1, 1};
  double axisWidth_ = 1;
  Color axisColor_ = colors::line;
  std::optional<Color> tickColor_;
  std::deque<MeterPointer> pointers_;
  std::vector<ColorScale> colorScales_;
  mutable std::vector<MeterTick> ticks_;
};

}  // namespace vizire
