#include "chart/hot_spots.h"

#include "core/strings.h"

namespace vizire {
namespace {

std::string coordinate(double value) { return std::to_string(roundToInt(value)); }

}  // namespace

HotSpot HotSpot::rectangle(const Rect& rect, Fields fields, std::string query) {
  return {Shape::Rectangle, {rect.topLeft(), {rect.right, rect.bottom}}, std::move(fields), std::move(query)};
}

HotSpot HotSpot::moved(Point offset) const {
  HotSpot spot = *this;
  for (Point& point : spot.points) point = point + offset;
  return spot;
}

std::string HotSpot::area(Point offset) const {
  std::string coords;
  const auto add = [&](double value) { coords += (coords.empty() ? "" : ",") + coordinate(value); };
  const char* name = "rect";
  if (shape == Shape::Circle && points.size() == 2) {
    name = "circle";
    add(points[0].x + offset.x), add(points[0].y + offset.y), add(length(points[1] - points[0]));
  } else {
    if (shape == Shape::Polygon) name = "poly";
    for (const Point& point : points) add(point.x + offset.x), add(point.y + offset.y);
  }
  return std::string("shape=\"") + name + "\" coords=\"" + coords + "\"";
}

std::string imageMap(std::span<const HotSpot> spots, const ImageMapFormat& format, const Notation& notation) {
  std::string map;
  for (const HotSpot& spot : spots) {
    const std::string query = expand(format.query.value_or(spot.query), spot.fields, notation, escapedForUrl);
    std::string href = expand(spot.url.value_or(format.url), spot.fields, notation, escapedForUrl);
    if (!query.empty()) href += (href.find('?') == std::string::npos ? "?" : "&") + query;
    map += "<area " + spot.area(format.offset);
    if (!href.empty()) map += " href=\"" + escapedForMarkup(href) + "\"";
    // The map's attributes, then those of the part that drew the spot.
    for (const auto* extra : {&format.extraAttributes, &spot.extraAttributes}) {
      if (*extra && !(*extra)->empty()) map += " " + expand(**extra, spot.fields, notation, escapedForMarkup);
    }
    map += ">\n";
  }
  return map;
}

}  // namespace vizire
