// A line or curve fitted by least squares to each data set's points, with bands where the true curve or a new point
// lies with a given probability.
#pragma once

#include "data/regression.h"
#include "xy/layer.h"

namespace vizire {

class TrendLayer : public Layer {
 public:
  TrendLayer(XYChart& chart, Series data, Color color, std::string name, double depth);

  // The kinds of data/regression.h: 0 through the origin, 1 a line, N > 1 a polynomial, -1 exponential, -2 logarithmic.
  void setRegressionType(int regressionType);
  // Bands about the fitted curve, each side filled and edged in its own colours; the lower side as the upper where
  // its colours and width are -1. A confidence of 0.95 is 95%.
  void addConfidenceBand(double confidence, Color upperFillColor, Color upperEdgeColor, double upperLineWidth,
                         std::optional<Color> lowerFillColor, std::optional<Color> lowerEdgeColor,
                         OrAuto<double> lowerLineWidth);
  void addPredictionBand(double confidence, Color upperFillColor, Color upperEdgeColor, double upperLineWidth,
                         std::optional<Color> lowerFillColor, std::optional<Color> lowerEdgeColor,
                         OrAuto<double> lowerLineWidth);
  // Of the first data set's fit; gaps without one.
  double getSlope() const { return fitOf(0).slope(); }
  double getIntercept() const { return fitOf(0).intercept(); }
  double getCorrelation() const { return fitOf(0).correlation(); }
  double getStdError() const { return fitOf(0).standardError(); }
  double getCoefficient(int i) const { return fitOf(0).coefficient(i); }

  Range yRange() const override;
  void eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const override;
  LegendEntry entryOf(const DataSet& set, const Palette& palette) const override;
  std::optional<std::vector<Point>> drawnLine(std::size_t dataSet) const override;

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;
  Fields fieldsOf(const Axis& x, const PlacedPoint& point) const override;

 private:
  struct Band {
    double confidence;
    bool isPrediction;
    Color upperFill, upperEdge, lowerFill, lowerEdge;
    double upperWidth, lowerWidth;
  };
  void addBand(Band band);
  Fit fitOf(std::size_t dataSet) const;
  // Values of x across the points' range, close enough together for a curve to look smooth.
  Series samples(std::size_t count) const;
  std::vector<Point> pixelsOf(const Axis& x, const Axis& y, const Series& xs, const Series& ys) const;

  int kind_ = linearFit;
  std::vector<Band> bands_;
  UntilChanged<std::vector<Fit>> fits_;
};

}  // namespace vizire
