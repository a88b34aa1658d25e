// Polar charts: data placed by radius and angle in a circle, with a grid of rings and spokes, an angular axis round
// the rim and a radial axis from the centre out.
#pragma once

#include "chart/chart.h"
#include "chart/room.h"
#include "polar/angular_axis.h"
#include "polar/polar_layer.h"
#include "xy/axis.h"

namespace vizire {

class PolarChart : public Chart {
 public:
  static std::unique_ptr<PolarChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                            Effect raisedEffect);
  PolarChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  // The plot area's centre and radius, its fill, and its edge.
  void setPlotArea(double x, double y, Length r, Color bgColor, Color edgeColor, Length edgeWidth);
  // The rings of the radial axis and the spokes of the angular axis; 0x80000000 keeps the colour that is set.
  void setGridColor(Argument rGridColor, Length rGridWidth, Argument aGridColor, Length aGridWidth);
  // Rings as polygons through the spokes, and the grid in front of the layers or behind them.
  void setGridStyle(bool polygonGrid, bool gridOnTop) { polygonGrid_ = polygonGrid, gridOnTop_ = gridOnTop; }
  // Where the angular axis begins, clockwise from twelve o'clock, and which way it runs.
  void setStartAngle(double startAngle, bool clockwise) { startAngle_ = startAngle, clockwise_ = clockwise; }
  AngularAxis& angularAxis() { return angular_; }
  Axis& radialAxis() { return radial_; }
  // The pixel of a radius and an angle, both values of their axes.
  int getXCoor(double r, double a) const;
  int getYCoor(double r, double a) const;
  PolarLayer& addAreaLayer(Series data, OrAuto<Color> color, std::string name);
  PolarLineLayer& addLineLayer(Series data, OrAuto<Color> color, std::string name);
  PolarSplineLineLayer& addSplineLineLayer(Series data, OrAuto<Color> color, std::string name);
  PolarSplineAreaLayer& addSplineAreaLayer(Series data, OrAuto<Color> color, std::string name);
  // The plot area's fill; with a second colour, rings between the radial ticks or sectors between the spokes take
  // turns.
  void setPlotAreaBg(Color bgColor1, std::optional<Color> bgColor2, bool altRings);
  PolarVectorLayer& addVectorLayer(Series rData, Series aData, Series lengths, Series directions, double lengthScale,
                                   OrAuto<Color> color, std::string name);

  // For the layers and axes, once laid out.
  Point center() const { return center_; }
  double radius() const { return radius_; }
  // Degrees clockwise from twelve o'clock of a value of the angular axis.
  double angleOf(double value) const;
  // Pixels from the centre of a value of the radial axis, never less than 0.
  double radiusOf(double value) const;
  // Pixels for one unit of the radial axis.
  double pixelsPerUnit() const;
  Point pointAt(double value, double angle) const { return center_ + heading(angleOf(angle)) * radiusOf(value); }
  // The outline of the plot area at a radius: a circle, or a polygon through the spokes.
  Path shapeAt(double radius) const;
  const std::string* itemLabel(std::size_t item) const;
  // The angular value of item `item` of `count` that has no angle of its own: its place among the items, or its share
  // of the way round a scale.
  double itemAngle(std::size_t item, std::size_t count) const;
  // The way from the centre along the radial axis, and the way from it to its labels.
  Point radialWay() const { return heading(90.0 * radialQuarter_); }
  Point radialLabelSide() const { return radial_.lineFrame().out; }

  void forEachHotSpot(const SpotVisitor& visit) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;
  double plotFit(Size room) const override { return std::min(room.width, room.height); }
  bool reaches(const Rect& box) const override;
  std::optional<Rect> placedPlot() const override {
    if (!givenCenter_ || !givenRadius_) return std::nullopt;
    return Rect::at(*givenCenter_, {2 * *givenRadius_, 2 * *givenRadius_}, Alignment::Center);
  }
  bool reachesPlacedPlot(const Rect& box) const override {
    return givenCenter_ && givenRadius_ && reachesInto(box, *givenCenter_, {*givenRadius_, *givenRadius_});
  }

 private:
  template <class T, class... Arguments>
  T& addLayer(Arguments&&... arguments);
  // The radius that leaves the angular labels room, and their places.
  void placeLabels(const std::function<double(const AngularAxis::Tick&)>& gapOf) const;
  void paintBackground(Painter painter) const;
  void paintGrid(Painter painter) const;
  void paintMarks(Painter painter) const;
  void paintAngularAxis(Painter painter) const;
  std::vector<double> spokeAngles() const;

  // Scaled and placed as the chart is laid out.
  mutable AngularAxis angular_;
  mutable Axis radial_;
  std::vector<std::unique_ptr<PolarLayer>> layers_;
  std::optional<Point> givenCenter_;
  std::optional<double> givenRadius_;
  Color bgColor_ = colors::transparent, edgeColor_ = colors::transparent;
  double edgeWidth_ = 1;
  Color rGridColor_{0xDDDDDDu}, aGridColor_{0xDDDDDDu};
  double rGridWidth_ = 1, aGridWidth_ = 1;
  bool polygonGrid_ = false, gridOnTop_ = false;
  double startAngle_ = 0;
  bool clockwise_ = true;
  std::optional<Color> ringColor1_, ringColor2_;
  bool altRings_ = true;
  int nextColor_ = 0;

  mutable Point center_;
  mutable double radius_ = 0;
  mutable TextStyle laidLabelStyle_;  // the angular labels' style, wrapped or made smaller where they need room
  mutable int radialQuarter_ = 0;     // the radial axis's way from the centre: up, right, down or left
};

}  // namespace vizire
