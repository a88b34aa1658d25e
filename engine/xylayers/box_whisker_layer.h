// Boxes from a bottom to a top value, with whiskers out to the least and greatest values and a line at the middle
// one. Its data sets are the tops, bottoms, greatest, least and middle values; any but the first two may be empty.
#pragma once

#include "xylayers/box_layer.h"

namespace vizire {

class BoxWhiskerLayer : public BoxLayer {
 public:
  enum Set : std::size_t { Top, Bottom, Max, Min, Mid };
  // Without whiskers, with edges in the layer's border colour: a layer of boxes.
  BoxWhiskerLayer(XYChart& chart, Series boxTop, Series boxBottom, Color color, std::string name);
  BoxWhiskerLayer(XYChart& chart, Series boxTop, Series boxBottom, Series maxData, Series minData, Series midData,
                  Color fillColor, Color whiskerColor, std::optional<Color> edgeColor);

  // A colour for each box, automatic (-1) for the layer's own, and names that the legend lists in those colours.
  void setBoxColors(Colors colors, std::optional<Texts> names);
  void setBoxColor(int item, Color boxColor);
  // Whiskers, edges and middle lines in each box's colour at this brightness, 1 being the colour itself.
  void setWhiskerBrightness(double whiskerBrightness);
  // The edges of the boxes, whatever edge colour the layer was made with.
  void setBorderColor(Color color, Effect raisedEffect) override;

  std::vector<LegendEntry> legendEntries(const Palette& palette) const override;

 protected:
  void paintMarks(Painter painter, const Axis& x, const Axis& y,
                  const std::vector<std::vector<PlacedPoint>>& points) const override;
  Fields fieldsOf(const Axis& x, const PlacedPoint& point) const override;
  std::string defaultQuery() const override;

 private:
  Color fillOf(std::size_t item) const;
  Color whiskerOf(const Palette& palette, Color fill) const;

  Color whisker_ = colors::line;
  std::optional<Color> edge_;
  std::optional<double> brightness_;
  bool hasWhiskers_ = true;
  Colors boxColors_;
  Texts boxNames_;
};

}  // namespace vizire
