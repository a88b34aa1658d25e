// The plot area of an XY chart: its background, bands and grid.
#pragma once

#include "paint/box_style.h"
#include "xy/axis.h"

namespace vizire {

class PlotArea : public Object {
 public:
  PlotArea(const LaidOut& owner, const Theme& theme) : owner_(&owner), theme_(&theme) {}

  void setBackground(Color color, std::optional<Color> altBgColor, std::optional<Color> edgeColor);
  void setGridColor(Color hGridColor, Color vGridColor, std::optional<Color> minorHGridColor,
                    std::optional<Color> minorVGridColor);
  void setGridWidth(Length hGridWidth, OrAuto<Length> vGridWidth, OrAuto<Length> minorHGridWidth,
                    OrAuto<Length> minorVGridWidth);
  void set4QBgColor(Color q1, Color q2, Color q3, Color q4, std::optional<Color> edgeColor);
  void setAltBgColor(bool horizontal, Color color1, Color color2, std::optional<Color> edgeColor);
  // An image over the background, where the alignment puts it in the plot area.
  void setBackground2(std::string img, Alignment align);
  // Grid lines at the ticks of these axes; the chart's x and y axes where one is absent.
  void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) { gridX = xGridAxis, gridY = yGridAxis; }
  // The grid drawn just behind a layer, or in front of all of them.
  void moveGridBefore(const Object* layer) { gridBefore = layer, movesGrid = true; }
  int getLeftX() const { return owner_->layOut(), roundToInt(place.left); }
  int getTopY() const { return owner_->layOut(), roundToInt(place.top); }
  int getWidth() const { return owner_->layOut(), roundToInt(place.width()); }
  int getHeight() const { return owner_->layOut(), roundToInt(place.height()); }
  int getRightX() const { return owner_->layOut(), roundToInt(place.right); }
  int getBottomY() const { return owner_->layOut(), roundToInt(place.bottom); }

  void paintBackground(Painter painter, const Axis& x, const Axis& y) const;
  void paintGrid(Painter painter, const Axis& x, const Axis& y) const;
  void paintEdge(Painter painter) const;

  std::optional<Rect> given;  // the client's; otherwise fitted to the chart
  Rect place;
  Color background = colors::transparent, edge = colors::transparent;
  std::optional<Color> alternateBackground;
  bool alternatesHorizontally = true;
  std::optional<std::array<Color, 4>> quadrants;
  Color hGrid{0xC0C0C0}, vGrid = colors::transparent;
  std::optional<Color> minorHGrid, minorVGrid;
  double hGridWidth = 1, vGridWidth = 1, minorHGridWidth = 1, minorVGridWidth = 1;
  Picture image;
  Alignment imageAlignment = Alignment::Center;
  const Axis *gridX = nullptr, *gridY = nullptr;
  const Object* gridBefore = nullptr;
  bool movesGrid = false;

 private:
  const LaidOut* owner_;
  const Theme* theme_;
};

}  // namespace vizire
