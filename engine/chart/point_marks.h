// What XY, polar and 3-D scatter charts draw at a data point, and the hot spot over it: one look of each symbol, one
// reckoning of sizes from z values and one placement of labels, whichever chart draws them.
#pragma once

#include <functional>
#include <map>

#include "chart/elements.h"
#include "chart/hot_spots.h"
#include "chart/legend.h"
#include "core/argument.h"
#include "paint/symbol.h"

namespace vizire {

// A point's symbol: a picture, else a polygon, else a shape; nothing if it has none of them.
struct PointSymbol {
  // The corners of a polygon as x and y pairs, with y up as on paper; scaled to lie within a unit square about its
  // middle, so that it is drawn as large as the symbol's size.
  void setPolygon(const Series& corners);
  void setShape(ShapeCode code, double width) { shape = code, edgeWidth = width, image = {}, polygon.clear(); }
  // A shape by its code, or else an image file fitted within `size`; whether it was a shape, which then takes the
  // size and colours that came with it.
  bool setShapeOrFile(const Argument& symbol, Size size, double width, const Theme& theme);
  // A picture takes the place of a shape and a polygon.
  void setImage(Picture picture) { image = std::move(picture), polygon.clear(); }
  bool isShown() const { return bool(image) || !polygon.empty() || (shape && shape->kind != ShapeCode::None); }
  // Centred on the point, `size` across; a picture at its own size.
  void paint(Painter painter, Point center, Size size, Color fill, Color edge) const;
  // As large as it is drawn `size` across.
  Size drawnSize(Size size) const { return image ? image.size : Size{size.width + edgeWidth, size.height + edgeWidth}; }
  // For a legend key, at most `largest` across; a picture keeps its proportions.
  Picture keyPicture(Size size, Color fill, Color edge, const Theme& theme, double largest = 14) const;

  std::optional<ShapeCode> shape;
  Picture image;
  std::vector<Point> polygon;  // within a unit square, centred on the point, y down as drawn
  double edgeWidth = 1;
};

// Symbol sizes from z values: a series for the size along the x axis, and one for the size along the y axis, or as
// high as wide without it.
class SymbolScale {
 public:
  // In pixels; in units of the x axis or of the y axis, about the point; or reaching from the point to the z value as
  // the other end point, along its own axis.
  enum class Type { Pixels, XAxis, YAxis, EndPoints };
  // An axis as the symbols see it: the pixel of a value along it, and the point's value on it.
  struct Side {
    std::function<double(double)> pixelOf;
    double value;
  };

  void set(Series zX, Type typeX, std::optional<Series> zY, Type typeY);
  bool isSet() const { return isSet_; }
  const Series& zX() const { return zX_; }
  const Series& zY() const { return zY_; }
  // Where the symbol of a point at `at` is drawn and how large, from its z values (`zy` counts only with a second
  // series); nothing where one of them is a gap. With `swapped`, the x axis stands upright.
  std::optional<std::pair<Point, Size>> place(Point at, double zx, double zy, const Side& x, const Side& y,
                                              bool swapped) const;

 private:
  Series zX_, zY_;
  Type typeX_ = Type::Pixels, typeY_ = Type::Pixels;
  bool isSet_ = false;
};

// The labels of a layer's points: one format for all of them in one style, and labels of their own for single
// points, by data set and item.
class PointLabels {
 public:
  struct Own {
    std::string text;
    TextBox style;
  };
  // What one point's label says and how it looks.
  struct Chosen {
    const std::string* format;
    const TextBox* style;
    bool isOwn;
  };

  PointLabels(const LaidOut& owner, const Theme& theme) : style_(owner, theme), owner_(&owner), theme_(&theme) {}

  void setFormat(std::string format) { format_ = std::move(format); }
  // A style without a format labels each point with its value.
  TextBox& setStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle);
  TextBox& addOwn(int dataSet, int item, std::string label, std::string font, FontSize fontSize, Color fontcolor,
                  double fontAngle);
  bool labelsAny() const { return format_ || !own_.empty(); }
  const std::optional<std::string>& format() const { return format_; }
  const TextBox& style() const { return style_; }
  // A point's own label, else the format of `inner` (a data set's) where it has one, else this format; nothing
  // where that is empty.
  std::optional<Chosen> of(int dataSet, int item, const PointLabels* inner = nullptr) const;

 private:
  std::optional<std::string> format_;
  TextBox style_;
  std::map<std::pair<int, int>, Own> own_;
  const LaidOut* owner_;
  const Theme* theme_;
};

// Where a point's label stands: its `side` at the anchor, which lies 3 pixels beyond `clearance` from the point in the
// direction `way`, so that the label lies that way of it.
struct LabelPlace {
  Point anchor;
  Alignment side;
};
LabelPlace labelBeside(Point at, Point way, double clearance);
// How far a label going `way` keeps from the middle of a symbol drawn `size` across: half of it, or none for a symbol
// sized from z values, whose label stands in its middle.
double labelClearance(const PointSymbol& symbol, Size size, Point way, bool isScaled);
// The middle of a symbol sized from z values, which holds its label.
inline LabelPlace labelWithin(Point center) { return {center, Alignment::Center}; }
// Puts a point symbol in a legend key: the symbol alone where the layer draws nothing else at its points, else over
// the key of its line or its box.
void addSymbolKey(LegendEntry& entry, const PointSymbol& symbol, Size size, Color fill, Color edge, const Theme& theme,
                  bool isAlone);
// A label of its own is a whole box with what the client set of it; the others are text in their style.
void paintPointLabel(Painter painter, const PointLabels::Chosen& label, std::string text, LabelPlace place);

// The hot spot of a point: a circle over its symbol as drawn, and never less than ten pixels across; or as wide as
// the client set.
HotSpot pointHotSpot(Point center, Size drawn, std::optional<double> width, Fields fields, SharedText query);

// What a layer sets of its hot spots: a link and attributes of their own in the chart's map, the query that they ask,
// and how wide the spots of its points are. "{disable}" as the link leaves the layer's spots out.
class OwnImageMap {
 public:
  void set(std::string url, std::optional<std::string> queryFormat, std::optional<std::string> extraAttr);
  void setWidth(double width);

  bool isDisabled() const { return isDisabled_; }
  // The client's query, or the layer's usual one.
  std::string query(std::string_view usual) const;
  std::optional<double> width() const { return width_; }
  double widthOr(double usual) const { return width_.value_or(usual); }
  // The link and attributes, which the chart's map takes in place of its own link and besides its attributes.
  void apply(HotSpot& spot) const;

 private:
  std::optional<ImageMapFormat> format_;
  SharedText url_, extraAttributes_;  // as the spots take them
  bool isDisabled_ = false;
  std::optional<double> width_;
};

}  // namespace vizire
