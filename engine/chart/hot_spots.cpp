#include "chart/hot_spots.h"

#include "core/error.h"
#include "core/limits.h"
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

namespace {

void checkLength(const std::optional<std::string>& text, const char* name) {
  if (text && text->size() > limits::urlLength)
    fail(std::string(name) + " is longer than " + std::to_string(limits::urlLength) + " bytes");
}

}  // namespace

void checkMapTexts(const ImageMapFormat& format) {
  checkLength(format.url, "url");
  checkLength(format.query, "queryFormat");
  checkLength(format.extraAttributes, "extraAttr");
}

std::string imageMap(std::span<const HotSpot> spots, const ImageMapFormat& format, const Notation& notation) {
  checkMapTexts(format);
  std::string map;
  for (const HotSpot& spot : spots) {
    // A part's own address may have been set where nothing looked at its length.
    checkLength(spot.url, "url");
    checkLength(spot.extraAttributes, "extraAttr");
    require(map.size() <= limits::fileSize, "the image map is too long");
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
