// Pie and donut charts: sectors of a circle, flat or in 3-D, with labels around the circle or in side columns.
#pragma once

#include "chart/chart.h"

namespace vizire {

class PieChart;

// How the top of a sector is shaded; the codes are the clients' constants.
enum class Shading {
  Default,
  Flat,
  LocalGradient,
  GlobalGradient,
  Concave,
  RoundedEdgeNoGlare,
  RoundedEdge,
  Radial,
  Ring
};

template <>
struct FromArgument<Shading> : Enumerated<Shading::Default, Shading::Ring> {};

enum class LabelLayout { Side, Circle };

template <>
struct FromArgument<LabelLayout> : Enumerated<LabelLayout::Side, LabelLayout::Circle> {};

// What a sector may set for itself; what it leaves is the pie's.
struct SectorSettings {
  std::optional<double> explode, labelPos, layoutPos, joinLineWidth, edgeWidth;
  std::optional<std::string> labelFormat;
  std::optional<LabelLayout> layout;
  std::optional<Color> color, edgeColor, joinLineColor;
  std::optional<Shading> shading;
};

class Sector : public Object {
 public:
  Sector(const PieChart& chart, std::size_t index) : chart_(&chart), index_(index) {}

  void setExplode(OrAuto<Length> distance);
  void setLabelFormat(std::string format) { settings.labelFormat = std::move(format); }
  TextBox& setLabelStyle(std::string font, FontSize fontSize, Color fontColor);
  void setLabelPos(double pos, std::optional<Color> joinLineColor);
  void setLabelLayout(LabelLayout layout, OrAuto<double> pos);
  void setJoinLine(Color color, Length width);
  void setColor(Color color, std::optional<Color> edgeColor, std::optional<Color> joinLineColor);
  void setStyle(Shading shading, std::optional<Color> edgeColor, OrAuto<Length> edgeWidth);
  std::string getImageCoor(std::optional<double> offsetX, std::optional<double> offsetY) const;
  std::string getLabelCoor(std::optional<double> offsetX, std::optional<double> offsetY) const;

  SectorSettings settings;
  std::unique_ptr<TextBox> labelStyle;  // over the pie's

 private:
  const PieChart* chart_;
  std::size_t index_;
};

class PieChart : public Chart {
 public:
  static std::unique_ptr<PieChart> create(Length width, Length height, Color bgColor, Color edgeColor,
                                          Effect raisedEffect);
  PieChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect);

  void setPieSize(double x, double y, Length r);
  void setDonutSize(double x, double y, Length r, Length r2);
  void set3D(OrAuto<Depth> depth, OrAuto<double> angle, bool shadowMode);
  void set3D2(Series depths, OrAuto<double> angle, bool shadowMode);
  void setStartAngle(double startAngle, bool clockwise);
  void setExplode(int sectorNo, OrAuto<Length> distance);
  void setExplodeGroup(int startSector, int endSector, OrAuto<Length> distance);
  void setLabelFormat(std::string format) { labelFormat_ = std::move(format); }
  TextBox& setLabelStyle(std::string font, FontSize fontSize, Color fontColor);
  void setLabelPos(double pos, std::optional<Color> joinLineColor);
  void setLabelLayout(LabelLayout layout, OrAuto<double> pos, OrAuto<double> topBound, OrAuto<double> bottomBound);
  void setJoinLine(Color color, Length width);
  void setLineColor(Color edgeColor, std::optional<Color> joinLineColor);
  void setData(Series data, Texts labels);
  Sector& sector(int sectorNo);
  void setSectorStyle(Shading shading, std::optional<Color> edgeColor, OrAuto<Length> edgeWidth);

  // Where each sector and its label were drawn, for the sector's questions.
  std::string sectorArea(std::size_t index, Point offset) const;
  std::string labelArea(std::size_t index, Point offset) const;

  void forEachHotSpot(const SpotVisitor& visit) const override;

 protected:
  void layOutContent() const override;
  void paintContent(DepthStack& stack) const override;
  std::vector<LegendEntry> legendEntries() const override;
  double plotFit(Size room) const override { return std::min(room.width, room.height); }
  bool reaches(const Rect& box) const override;

 private:
  struct Group {
    int first, last;
    std::optional<double> distance;
  };
  // A sector as laid out.
  struct Slice {
    double value = 0, share = 0, start = 0, end = 0, mid = 0;  // angles clockwise from twelve o'clock
    double depth = 0;
    Point offset;  // by its explosion
    Color color, edge;
    double edgeWidth = 1;
    Shading shading = Shading::Default;
    TextBox label;
    LabelLayout layout = LabelLayout::Side;
    double labelPos = 0;
    Color joinColor;
    double joinWidth = 1;
    Rect labelRect;
    std::vector<Point> joinLine;
    bool isShown = false;
    bool onRight = true;  // of the pie's middle, where its label stands
  };

  const SectorSettings* settingsOf(std::size_t index) const;
  // The hot spots of the sectors as laid out, built once for each layout.
  const SpotIndex& sectorSpots() const;
  Fields fieldsOf(std::size_t index) const;
  Point onRim(const Slice& slice, double angle, double radius, double lift) const;
  // How far below its top a label around the circle stands, to clear the side that a 3-D sector shows in front.
  double frontDrop(const Slice& slice) const;
  Path topOf(const Slice& slice) const;
  // The outline of what is seen of a sector, for its hot spot.
  std::vector<Point> seenOutline(std::size_t index) const;
  std::vector<std::size_t> drawOrder() const;
  double labelFit(const Rect& area, double maxExplode) const;
  double columnHeight(LabelLayout layout, const std::vector<double>& heights) const;
  void fitLabels(const Rect& area, double maxExplode) const;
  void layOutLabels(std::vector<Slice>& slices) const;
  void paintSector(Painter painter, const Slice& slice) const;
  void paintTop(Painter painter, const Slice& slice) const;

  Series data_;
  Texts labels_;
  std::optional<Point> center_;
  std::optional<double> radius_;
  std::optional<double> innerRadius_;
  bool is3D_ = false, shadowMode_ = false;
  std::optional<double> depth_, viewAngle_;
  Series depths_;
  double startAngle_ = 0;
  bool clockwise_ = true;
  std::map<int, std::optional<double>> explode_;  // -1 for every sector
  std::vector<Group> groups_;
  std::string labelFormat_ = "{label} ({percent|1}%)";
  TextBox labelStyle_;
  std::optional<double> labelPos_;
  std::optional<Color> joinLineColor_;
  double joinLineWidth_ = 1;
  LabelLayout layout_ = LabelLayout::Circle;
  std::optional<double> layoutPos_, topBound_, bottomBound_;
  std::optional<Color> edgeColor_;
  std::optional<double> edgeWidth_;
  Shading shading_ = Shading::Default;
  std::deque<Sector> sectors_;

  mutable std::vector<Slice> slices_;
  mutable UntilChanged<SpotIndex> sectorSpots_;
  mutable Point laidCenter_;
  mutable double laidRadius_ = 0, laidInner_ = 0, laidDepth_ = 0, yScale_ = 1;
};

}  // namespace vizire
