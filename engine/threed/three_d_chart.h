// What both 3-D charts have: a plot box seen from an angle, with three axes, walls and grids behind the data.
#pragma once

#include <array>

#include "chart/chart.h"
#include "threed/projection.h"
#include "xy/color_axis.h"

namespace vizire {

class ThreeDChart : public Chart {
 public:
  ThreeDChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setPlotRegion(double cx, double cy, Length xWidth, Length yDepth, Length zHeight);
  void setViewAngle(double elevation, double rotation, double twist);
  void setPerspective(double perspective);
  Axis& xAxis() { return x_; }
  Axis& yAxis() { return y_; }
  Axis& zAxis() { return z_; }
  // Left or Right: the upright edge of the box at that side of the picture.
  void setZAxisPos(Alignment pos);
  // Shows the colour axis with the point of its box that `alignment` names at (x, y), its bar `length` pixels long
  // (0 for the chart's choice), and its labels at the side `orientation`.
  ColorAxis& setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation);
  ColorAxis& colorAxis() { return colorAxis_; }
  void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible);
  void setWallColor(Color xyColor, std::optional<Color> yzColor, std::optional<Color> zxColor,
                    std::optional<Color> borderColor);
  void setWallThickness(Length xyThickness, OrAuto<Length> yzThickness, OrAuto<Length> zxThickness);
  void setWallGrid(Color majorXGridColor, std::optional<Color> majorYGridColor, std::optional<Color> majorZGridColor,
                   std::optional<Color> minorXGridColor, std::optional<Color> minorYGridColor,
                   std::optional<Color> minorZGridColor);
  int getXCoor(double xValue, double yValue, double zValue) const;
  int getYCoor(double xValue, double yValue, double zValue) const;
  int getPlotRegionWidth() const { return layOut(), roundToInt(box_.x); }
  int getPlotRegionDepth() const { return layOut(), roundToInt(box_.y); }
  int getPlotRegionHeight() const { return layOut(), roundToInt(box_.z); }
  double getElevationAngle() const { return elevation_; }
  double getRotationAngle() const { return rotation_; }

 protected:
  struct Ranges {
    Range x, y, z;
  };
  // The extent of the data, to scale the axes by.
  virtual Ranges dataRanges() const = 0;
  // Whether an axis takes the data's range as it is, as a surface's floor does, or rounds it out.
  virtual bool fitsExactly(int axis) const {
    (void)axis;
    return false;
  }
  // The values of an axis, 0 to 2 for x to z, noting whether they came as dates: an axis of dates has a scale of
  // dates. A surface's data replace what came before, a scatter chart's groups add to it.
  Series valuesOf(int axis, const Argument& values, bool replaces);
  // The values that the colour axis covers.
  virtual Range colorRange() const { return dataRanges().z; }
  // Whether the client asked for the colour axis to be shown.
  bool showsColorAxis() const { return showsColorAxis_; }
  const ColorAxis& colors() const { return colorAxis_; }
  // How far the floor lies below the lower end of the z axis.
  virtual double floorDrop() const { return 0; }
  virtual void paintData(DepthStack& stack) const = 0;

  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;

  // Once laid out: where a value of the data lies in the box, centred on the origin, in pixels.
  Vec3 worldOf(double x, double y, double z) const;
  const View& view() const { return view_; }
  const Vec3& box() const { return box_; }
  // The z of the floor's top in the box, and the sides of the box that lie away from the viewer.
  double floorZ() const { return -box_.z / 2 - floorDrop(); }
  const Axis& axisOf(int axis) const { return axis == 0 ? x_ : axis == 1 ? y_ : z_; }

  static constexpr int wallDepth = depth::plotArea, gridDepth = depth::plotArea + 1, dataDepth = depth::plotArea + 2,
                       axisDepth = depth::gridLines + 1;

 private:
  struct Wall {
    bool visible = true;
    Color color{0xF2F2F2};
    double thickness = 0;
  };
  struct Grid {
    Color major, minor;
  };

  void paintWalls(Painter painter) const;
  void paintWallGrids(Painter painter) const;
  // The labels that each axis draws, where it draws them: those that would lie over the labels of an axis placed
  // before it are left out.
  struct AxisPlacement {
    std::vector<std::pair<Rect, const Axis::Tick*>> labels;
  };
  std::array<AxisPlacement, 3> placeAxes() const;
  void paintAxis(Painter painter, int axis, const AxisPlacement& placed) const;
  Axis::Drawing drawingOf(int axis) const;
  // The edge that an axis runs along, and the way outward from it, in the box.
  struct Edge {
    Vec3 from, to, out;
  };
  Edge edgeOf(int axis) const;
  // Whether the edge is seen end on, as the depth axis is from straight in front: its labels would lie on one point.
  bool isEndOn(const Edge& edge) const;
  // The way out from the edge on the screen, at a point of it.
  Point outwardAt(const Edge& edge, const Vec3& at) const;
  Vec3 worldAt(int axis, double share, const Vec3& base) const;

  Axis x_, y_, z_;
  mutable ColorAxis colorAxis_;
  bool showsColorAxis_ = false;
  std::optional<Point> center_;
  std::optional<Vec3> size_;
  double elevation_ = 30, rotation_ = 45, twist_ = 0, perspective_ = 0;
  Alignment zAxisSide_ = Alignment::Left;
  bool hasDates_[3] = {false, false, false};
  Wall walls_[3];  // xy, yz, zx
  Color wallBorder_{0x999999};
  Grid grids_[3] = {{Color{0xC8C8C8}, colors::transparent},
                    {Color{0xC8C8C8}, colors::transparent},
                    {Color{0xC8C8C8}, colors::transparent}};

  mutable Vec3 box_;
  mutable View view_;
  mutable double farX_ = 0, farY_ = 0, lengths_[3] = {1, 1, 1};
};

}  // namespace vizire
