// What XY, polar and 3-D scatter charts draw at a data point, and the hot spot over it: one look of each symbol,
// whichever chart draws it.
#pragma once

#include "chart/hot_spots.h"
#include "paint/symbol.h"

namespace vizire {

// A point's symbol: a picture, else a polygon, else a shape; nothing if it has none of them.
struct PointSymbol {
  // The corners of a polygon as x and y pairs, with y up as on paper; scaled to lie within a unit square about its
  // middle, so that it is drawn as large as the symbol's size.
  void setPolygon(const Series& corners);
  void setShape(ShapeCode code, double width) { shape = code, edgeWidth = width, image = {}, polygon.clear(); }
  // A picture takes the place of a shape and a polygon.
  void setImage(Picture picture) { image = std::move(picture), polygon.clear(); }
  bool isShown() const { return bool(image) || !polygon.empty() || (shape && shape->kind != ShapeCode::None); }
  // Centred on the point, `size` across; a picture at its own size.
  void paint(Painter painter, Point center, Size size, Color fill, Color edge) const;
  // As large as it is drawn `size` across.
  Size drawnSize(Size size) const { return image ? image.size : Size{size.width + edgeWidth, size.height + edgeWidth}; }
  // For a legend key, at most `largest` across.
  Picture keyPicture(Size size, Color fill, Color edge, const Theme& theme, double largest = 14) const;

  std::optional<ShapeCode> shape;
  Picture image;
  std::vector<Point> polygon;  // within a unit square, centred on the point, y down as drawn
  double edgeWidth = 1;
};

// The hot spot of a point: a circle over its symbol as drawn, and never less than ten pixels across; or as wide as
// the client set.
HotSpot pointHotSpot(Point center, Size drawn, std::optional<double> width, Fields fields, std::string query);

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
  bool isDisabled_ = false;
  std::optional<double> width_;
};

}  // namespace vizire
