// Candlesticks and high-low-open-close bars. Their data sets are the highs, the lows, the opens and the closes.
#pragma once

#include "xylayers/box_layer.h"

namespace vizire {

// What a price point is drawn in: a candle's body and its lines, or a bar.
struct PriceColors {
  Color fill, line;
};

class PriceLayer : public BoxLayer {
 public:
  enum Set : std::size_t { High, Low, Open, Close };
  // Without data, the client adds the four data sets in that order.
  explicit PriceLayer(XYChart& chart) : BoxLayer(chart) {}
  PriceLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color color);

 protected:
  std::size_t extentSets() const override { return 4; }
  Fields fieldsOf(const Axis& x, const PlacedPoint& point) const override;
  std::string defaultQuery() const override;
  // Whether a point closes above its open, and above the close before it (the lead value before the first).
  bool closesUp(std::size_t item) const;
  bool closesAboveLast(std::size_t item, double lead) const;
};

class CandleStickLayer : public PriceLayer {
 public:
  CandleStickLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color riseColor, Color fallColor,
                   Color edgeColor);

  void setColors(Color upFillColor, Color upLineColor, Color downFillColor, Color downLineColor);
  // The edges and wicks of every candle, and the effect of their bodies.
  void setBorderColor(Color color, Effect raisedEffect) override;
  // Colours of the candles that close below the close before them, each -1 to keep the plain colour of the rising
  // or falling candle; the lead value is the close before the first candle.
  void setExtraColors(std::optional<Color> upDownFillColor, std::optional<Color> upDownLineColor,
                      std::optional<Color> downDownFillColor, std::optional<Color> downDownLineColor,
                      std::optional<double> leadValue);

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;

 private:
  PriceColors up_, down_;
  std::optional<Color> upDownFill_, upDownLine_, downDownFill_, downDownLine_;
  double lead_ = gap;
  bool hasExtraColors_ = false;
};

class HLOCLayer : public PriceLayer {
 public:
  enum class Method { Default, OpenClose, UpDown };
  explicit HLOCLayer(XYChart& chart) : PriceLayer(chart) {}
  HLOCLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color color);

  // In one colour, by close against open, or by close against the close before (the lead value before the first);
  // falling in the rising colour where fallColor is -1.
  void setColorMethod(Method colorMethod, Color riseColor, std::optional<Color> fallColor,
                      std::optional<double> leadValue);

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;
  LegendEntry entryOf(const DataSet& set, const Palette& palette) const override;

 private:
  Method method_ = Method::Default;
  std::optional<Color> rise_, fall_;  // in one colour, that of the highs
  double lead_ = gap;
};

template <>
struct FromArgument<HLOCLayer::Method> : Enumerated<HLOCLayer::Method::Default, HLOCLayer::Method::UpDown> {};

}  // namespace vizire
