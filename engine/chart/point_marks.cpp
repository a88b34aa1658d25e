#include "chart/point_marks.h"

#include "core/error.h"

namespace vizire {

void PointSymbol::setPolygon(const Series& corners) {
  require(corners.size() >= 6 && corners.size() % 2 == 0, "polygon needs x and y of at least three points");
  Rect bounds = Rect::none();
  for (std::size_t i = 0; i + 1 < corners.size(); i += 2) bounds.include(Point{corners[i], corners[i + 1]});
  const double scale = std::max(bounds.width(), bounds.height());
  require(scale > 0 && std::isfinite(scale), "polygon has no extent");
  polygon.clear();
  for (std::size_t i = 0; i + 1 < corners.size(); i += 2)
    polygon.push_back(Point{corners[i] - bounds.center().x, bounds.center().y - corners[i + 1]} * (1 / scale));
  image = {};
}

void PointSymbol::paint(Painter painter, Point center, Size size, Color fill, Color edge) const {
  if (image) {
    painter.picture(image, Rect::at(center, image.size, Alignment::Center).topLeft());
  } else if (!polygon.empty()) {
    std::vector<Point> corners;
    for (const Point& corner : polygon)
      corners.push_back(center + Point{corner.x * size.width, corner.y * size.height});
    painter.shape(Path::polygon(corners), fill, edge, edgeWidth);
  } else if (shape && shape->kind != ShapeCode::None) {
    paintSymbol(painter, *shape, center, size, fill, edge, edgeWidth);
  }
}

Picture PointSymbol::keyPicture(Size size, Color fill, Color edge, const Theme& theme, double largest) const {
  if (image) return scaled(image, {std::min(image.size.width, largest), std::min(image.size.height, largest)});
  const Size key{std::min(size.width, largest), std::min(size.height, largest)};
  if (polygon.empty() && shape) return symbolPicture(*shape, key, fill, edge, theme);
  return makePicture(key, theme, [&](Painter painter) {
    paint(painter, {key.width / 2, key.height / 2}, key, fill, edge);
  });
}

HotSpot pointHotSpot(Point center, Size drawn, std::optional<double> width, Fields fields, std::string query) {
  const double radius = width ? *width / 2 : std::max({drawn.width / 2, drawn.height / 2, 5.0});
  return {HotSpot::Shape::Circle, {center, center + Point{radius, 0}}, std::move(fields), std::move(query)};
}

void OwnImageMap::set(std::string url, std::optional<std::string> queryFormat, std::optional<std::string> extraAttr) {
  ImageMapFormat format{std::move(url), std::move(queryFormat), std::move(extraAttr), {}};
  checkMapTexts(format);
  isDisabled_ = format.url == "{disable}";
  format_ = std::move(format);
}

void OwnImageMap::setWidth(double width) {
  require(width >= 0, "width is negative");
  width_ = width;
}

std::string OwnImageMap::query(std::string_view usual) const {
  return format_ && format_->query ? *format_->query : std::string(usual);
}

void OwnImageMap::apply(HotSpot& spot) const {
  if (!format_) return;
  if (!format_->url.empty()) spot.url = format_->url;
  if (format_->extraAttributes && !format_->extraAttributes->empty()) spot.extraAttributes = format_->extraAttributes;
}

}  // namespace vizire
