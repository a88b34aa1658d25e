// The places of a picture that a visitor can point at, with the fields of what is drawn there, and the HTML image
// maps made of them.
#pragma once

#include <span>

#include "core/geometry.h"
#include "text/format.h"

namespace vizire {

struct HotSpot {
  enum class Shape { Rectangle, Polygon, Circle };

  static HotSpot rectangle(const Rect& rect, Fields fields, std::string query);

  // The `shape` and `coords` attributes of an image map area, moved by the offset.
  std::string area(Point offset) const;
  HotSpot moved(Point offset) const;

  Shape shape = Shape::Rectangle;
  std::vector<Point> points;  // two corners, the corners of a polygon, or the centre and a point on the circle
  Fields fields;
  std::string query;  // what the link asks for where the client gives no query format
  // What the layer of the spot set for its own: a link in place of the map's, attributes besides the map's.
  std::optional<std::string> url, extraAttributes;
};

struct ImageMapFormat {
  std::string url;
  std::optional<std::string> query, extraAttributes;
  Point offset;
};

// Refuses an address, query or attributes longer than the limit, which each hot spot would repeat.
void checkMapTexts(const ImageMapFormat& format);

// One <area> a line. Field values are escaped for the URL and for the attribute that they go into; the rest is the
// page author's text, and goes in as it was given.
std::string imageMap(std::span<const HotSpot> spots, const ImageMapFormat& format, const Notation& notation);

}  // namespace vizire
