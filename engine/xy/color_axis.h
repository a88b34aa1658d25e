// A colour axis: an axis of z values that also maps each value to a colour, drawn as a bar of those colours with its
// ticks, labels and title in a box. Layers and 3-D charts own one, lay it out with their chart and colour by it.
#pragma once

#include "xy/axis.h"
#include "xy/mark.h"

namespace vizire {

// An element of a list taken as a colour: 16-bit ones as scripts mean them, and those beyond 32 bits as their bits.
Color colorOfElement(const Argument& element);

class ColorAxis : public Axis {
 public:
  // Continuous, the colours run smoothly along the scale; otherwise each level between two major ticks has one.
  ColorAxis(const LaidOut& owner, const Theme& theme, bool isContinuous);

  // Colours spread evenly from the low end of the scale to the high end; the default ones without a list.
  void setColorGradient(bool isContinuous, std::optional<Colors> colors, std::optional<Color> underflowColor,
                        std::optional<Color> overflowColor);
  // Stops v0, c0, v1, c1...: the colour runs smoothly from stop to stop, and two stops at one value make a step. The
  // scale then runs from the first stop to the last, with a major tick at each.
  void setColorScale(Argument colorStops, std::optional<Color> underflowColor, std::optional<Color> overflowColor);
  // The colours as stops that setColorScale would take; levels as pairs of stops at their ends.
  Series getColorScale() const;
  // The point of the box that the alignment names stands at (x, y).
  void setAxisPos(double x, double y, Alignment alignment);
  // At most this many levels, of the finest round step that gives no more, from a multiple of it below the values to
  // one above, in place of any other scale.
  void setLevels(int maxLevels);
  // A bar half as wide, with the labels right beside it.
  void setCompactAxis(bool b);
  void setAxisBorder(Color edgeColor, Effect raisedEffect);
  void setBoundingBox(Color fillColor, Color edgeColor, Effect raisedEffect);
  void setBoxMargin(Length m) { margins_ = {m, m, m, m}; }
  void setBoxMargin2(Length leftMargin, Length rightMargin, Length topMargin, Length bottomMargin) {
    margins_ = {leftMargin, rightMargin, topMargin, bottomMargin};
  }
  void setRoundedCorners(double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4);
  int getBoxWidth() const;
  int getBoxHeight() const;
  // A plain colour, 0xTTRRGGBB.
  Color getColor(double z) const;

  // For the owner. Where it stands: the point of the box that the alignment names at (x, y), the bar `length`
  // pixels long (0 for the owner's choice), and its labels at the side `orientation`.
  void setPlacement(double x, double y, Alignment alignment, double length, Alignment orientation);
  // The values that an automatic scale covers.
  void setData(Range z) { data_ = z; }
  // A colour axis that its owner does not colour by takes no room and is not drawn.
  void setShown(bool b) { isShown_ = b; }
  bool isShown() const { return isShown_; }
  // Whether it stands where a client put it, or beside the plot area.
  bool hasPlace() const { return at_.has_value(); }
  // Scales and places it: where it was put, or else upright with its box's left edge at `left` and its bar as high as
  // the plot area, level with it.
  void layOut(const Rect& plotArea, double left);
  const Rect& box() const { return box_; }
  void paintAxis(Painter painter) const;

  // Lines across the bar, which the owner gives when the axis is painted.
  struct LevelMark {
    double z;
    Color color;
    double width;
  };
  void setLevelMarks(std::function<std::vector<LevelMark>()> marks) { levelMarks_ = std::move(marks); }

  // What the layers colour by, once it is laid out.
  Rgba colorOf(double z) const { return lookup()(z); }
  // colorOf() for many values: the palette is asked for the colours once, so the axis and the palette must stay as
  // they are while it is used.
  class Lookup {
   public:
    Rgba operator()(double z) const;

   private:
    friend class ColorAxis;
    Rgba gradientAt(double share) const;

    const ColorAxis* axis_ = nullptr;
    Range scale_;
    double low_ = 0, high_ = 0, slack_ = 0;  // the ends of the scale as values
    std::optional<Rgba> under_, over_;
    std::vector<Rgba> gradient_;
    std::vector<std::pair<double, Rgba>> stops_;
  };
  Lookup lookup() const;
  bool isContinuous() const { return stops_.empty() && isContinuous_; }
  // The values between levels: the major ticks within the scale, lowest first; and the minor ones.
  const std::vector<double>& levels() const { return levels_; }
  std::vector<double> minorLevels() const;

 private:
  double barWidth() const { return isCompact_ ? 10 : 20; }
  void placeBar(const Rect& bar);
  Rect extentOf(const Rect& bar) const;
  // The pixel across the bar of a value within the scale; none for one outside it.
  std::optional<double> lineOf(double z) const;
  // Where the label of each mark that has one stands: level with its line, beside the bar on the side away from the
  // labels of the scale.
  std::vector<std::pair<const Mark*, Rect>> markLabels(const Rect& bar) const;
  std::vector<double> levelsOfScale() const;

  const LaidOut* owner_;
  const Theme* theme_;
  bool isContinuous_;
  Colors colors_;
  std::vector<std::pair<double, Color>> stops_;
  std::optional<Color> underflow_, overflow_;
  int maxLevels_ = 0;
  bool isCompact_ = false, isShown_ = true;
  Color barEdge_ = colors::transparent, boxFill_ = colors::transparent, boxEdge_ = colors::transparent;
  Effect barEffect_, boxEffect_;
  Corners corners_;
  Margins margins_{5, 5, 5, 5};
  struct Place {
    Point point;
    Alignment alignment;
  };
  std::optional<Place> at_;
  double length_ = 0;
  Alignment orientation_ = Alignment::Right;
  Range data_;
  Rect bar_, box_;
  std::vector<double> levels_{0, 1};  // of the last layout
  std::function<std::vector<LevelMark>()> levelMarks_;
};

}  // namespace vizire
