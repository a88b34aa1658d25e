// The layers drawn through their points: lines, splines and steps, symbols alone, and areas filled down to the base.
#pragma once

#include "xy/layer.h"

namespace vizire {

// Lines through each data set's points, broken at gaps, with their symbols and labels.
class LineLayer : public Layer {
 public:
  explicit LineLayer(XYChart& chart) : Layer(chart) {}

  // How a gap is bridged, in a colour and width of its own (the layer's width for -1).
  void setGapColor(Color lineColor, OrAuto<double> lineWidth);
  // Draws at most a few points per pixel column of a line, which looks the same and is far quicker.
  void setFastLineMode(bool b) { isFast_ = b; }

  std::vector<Point> lineThrough(std::vector<Point> run) const override;

 protected:
  // One run of a data set's points between gaps, as it is drawn.
  struct Run {
    const DataSet& set;
    const std::vector<const PlacedPoint*>& points;
    const std::vector<Point>& line;  // through the points, with the corners that the kind turns at
    const Path& drawn;               // along the line as it is stroked
    double width;
    Color edge, side, top;  // the edge, and the faces in depth
  };

  bool thinsPoints() const override { return isFast_ || isDense(); }
  double keyLineWidth(const DataSet& set) const override { return widthOf(set); }
  // A line of no width leaves the symbol alone in the key.
  bool keysSymbolAlone(const DataSet& set) const override { return !(keyLineWidth(set) > 0); }
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;
  // The corners that the line turns at from its last point to the next one; none for a straight line.
  virtual void cornersTo(std::vector<Point>&, Point) const {}
  // The path that is stroked through a run's points and corners.
  virtual Path pathThrough(const std::vector<Point>& line) const { return Path::polyline(line); }
  virtual double widthOf(const DataSet& set) const { return set.lineWidth.value_or(lineWidth_.value_or(1)); }
  // What is drawn across a gap, from the last point before it to the first after it.
  virtual void bridgeGap(Painter painter, const PlacedPoint& before, const PlacedPoint& after, double width) const;
  // The run in depth, its edge and its line.
  virtual void paintRun(Painter painter, const Run& run) const;
  // The points of a path, its curves flattened.
  static std::vector<Point> pointsOf(const Path& path);

 private:
  std::optional<Color> gapLine_;
  std::optional<double> gapWidth_;
  bool isFast_ = false;
};

// Symbols at the points, with no line between them.
class ScatterLayer : public LineLayer {
 public:
  explicit ScatterLayer(XYChart& chart) : LineLayer(chart) {}

 protected:
  bool thinsPoints() const override { return false; }
  double keyLineWidth(const DataSet&) const override { return 0; }
  // As the symbols are drawn, without a line.
  bool keysSymbolAlone(const DataSet&) const override { return true; }
  void paintMarks(Painter, const Axis&, const Axis&, const std::vector<std::vector<PlacedPoint>>&) const override {}
};

// A smooth curve through the points.
class SplineLayer : public LineLayer {
 public:
  explicit SplineLayer(XYChart& chart) : LineLayer(chart) {}

  void setTension(double tension) { tension_ = tension; }
  void setMonotonicity(Monotonicity m) { monotonicity_ = m; }

  std::vector<Point> lineThrough(std::vector<Point> run) const override;

 protected:
  // Through many points in each column of pixels, the curve is the line through them.
  Path pathThrough(const std::vector<Point>& line) const override;

 private:
  double tension_ = 0;
  Monotonicity monotonicity_ = Monotonicity::Auto;
};

// A line that keeps each value's level for a step, and rises or falls to the next one.
class StepLineLayer : public LineLayer {
 public:
  explicit StepLineLayer(XYChart& chart) : LineLayer(chart) {}

  // Each value's level starts at its point (Left), is centred on it (Center) or ends at it (Right).
  void setAlignment(Alignment a);

 protected:
  void cornersTo(std::vector<Point>& line, Point next) const override;

 private:
  Alignment align_ = Alignment::Left;
};

// The area between each data set's line and its base, stacked by default; its edge is the line, if it has a width.
class AreaLayer : public LineLayer {
 public:
  explicit AreaLayer(XYChart& chart) : LineLayer(chart) {}

  // The fill under a gap, bridged.
  void setGapColor(Color fillColor) { gapFill_ = fillColor; }

  bool startsAtZero() const override { return true; }

 protected:
  // A box of the area's colour, under the symbol if it has one.
  double keyLineWidth(const DataSet&) const override { return 0; }
  bool keysSymbolAlone(const DataSet&) const override { return false; }
  bool labelsWithinSegments() const override { return stacks(); }
  double widthOf(const DataSet& set) const override { return set.lineWidth.value_or(lineWidth_.value_or(0)); }
  void bridgeGap(Painter painter, const PlacedPoint& before, const PlacedPoint& after, double width) const override;
  void paintRun(Painter painter, const Run& run) const override;

 private:
  // The pixel of a point's base.
  Point baseOf(const PlacedPoint& point) const;

  std::optional<Color> gapFill_;
};

}  // namespace vizire
