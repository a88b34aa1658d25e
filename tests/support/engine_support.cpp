/*
 * Sends requests to the engine's request table and turns what comes back into values that tests
 * can compare. A Handle puts its own value before the arguments and goes through ask, so a chart,
 * its parts and its outputs are reached in the same way. A BMP output becomes Pixels and an image
 * map's HTML becomes MapAreas; probeMap then takes both and checks that the colour seen at a pixel
 * and the area found there mean the same item.
 */
#include "support/engine_support.h"

#include <sstream>

Value ask(const std::string& name, const List& values) { return requestTable().answer(name, values); }

std::string errorOf(const std::function<void()>& action) {
  try {
    action();
    // Only an Error becomes text; an exception of another type passes through to the test.
    return {};
  } catch (const Error& error) {
    return error.what();
  }
}

Series numbersOf(const Value& list) {
  Series numbers;
  for (size_t i = 0; i < list.list().size(); ++i) numbers.push_back(list.list().at(i).number());
  return numbers;
}

Value Handle::operator()(const std::string& request, List values) const {
  // The list is this call's own copy, so the caller's stays as it was. A request with {3} is sent
  // as the handle, then 3.
  values.insert(values.begin(), value);
  return ask(request, values);
}

Pixels pixelsOfBmp(const Bytes& file) {
  const auto field = [&](std::size_t at) {
    return static_cast<int>(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 | file.at(at + 3) << 24);
  };
  Pixels pixels{field(18), field(22)};
  // Three bytes a pixel, with each row padded to a multiple of four: a width of 5 takes 15 bytes,
  // stored as 16.
  const int rowSize = (pixels.width * 3 + 3) / 4 * 4;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // A BMP with a positive height stores its bottom row first, so y = 0 reads the last row of
      // the file. The field at 10 says where the pixels start.
      const std::size_t at = field(10) + static_cast<std::size_t>(pixels.height - 1 - y) * rowSize + 3 * x;
      pixels.colors.push_back(file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16);
    }
  }
  return pixels;
}

std::vector<MapArea> mapAreas(const std::string& map) {
  std::vector<MapArea> areas;
  for (std::size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) {
    const std::size_t end = map.find('>', at);
    const std::string tag = map.substr(at, end - at);
    const auto attribute = [&](const std::string& name) {
      // The space before the name keeps it from matching the end of a longer name. The value
      // starts after the space, the equals sign and the quote, which is 7 characters on for
      // "href".
      const std::size_t from = tag.find(" " + name + "=\"");
      if (from == std::string::npos) return std::string();
      const std::size_t start = from + name.size() + 3;
      return tag.substr(start, tag.find('"', start) - start);
    };
    MapArea area{{}, attribute("href")};
    std::vector<double> numbers;
    std::istringstream in(attribute("coords"));
    for (std::string number; std::getline(in, number, ',');) numbers.push_back(std::stod(number));
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) area.corners.push_back({numbers[i], numbers[i + 1]});
    // Two opposite corners become four in order round the edge: 10,20,30,50 gives (10,20),
    // (30,20), (30,50), (10,50). The polygon tests below join neighbours, so another order would
    // make diagonals.
    if (attribute("shape") == "rect" && area.corners.size() == 2) {
      const Point a = area.corners[0], b = area.corners[1];
      area.corners = {a, {b.x, a.y}, b, {a.x, b.y}};
    }
    areas.push_back(std::move(area));
  }
  return areas;
}

int probeMap(const Pixels& picture, const std::vector<MapArea>& areas, const std::function<int(std::uint32_t)>& itemOf,
             const std::function<int(const MapArea&)>& itemOfArea) {
  const auto contains = [](const std::vector<Point>& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const Point a = polygon[i], b = polygon[j];
      // Counts the edges that cross the level of p to its right; an odd count means inside. The
      // first condition fails for a level edge, so the division never meets a zero height.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
  };
  const auto nearEdge = [](const std::vector<Point>& polygon, Point p) {
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const Point a = polygon[j], d = polygon[i] - a;
      const double size = dot(d, d);
      // The nearest place on the edge, as a fraction of its length, kept between its ends. An edge
      // of no length counts as its one point.
      const double t = size > 0 ? std::clamp(dot(p - a, d) / size, 0.0, 1.0) : 0;
      if (length(a + d * t - p) < 1.5) return true;
    }
    return false;
  };
  int probed = 0;
  for (int y = 0; y < picture.height; y += 2) {
    for (int x = 0; x < picture.width; x += 2) {
      const int item = itemOf(picture.at(x, y));
      const Point p{x + 0.5, y + 0.5};
      if (item == -2) continue;
      if (std::any_of(areas.begin(), areas.end(), [&](const MapArea& a) { return nearEdge(a.corners, p); })) continue;
      const auto found =
          std::find_if(areas.begin(), areas.end(), [&](const MapArea& a) { return contains(a.corners, p); });
      const int mapped = found == areas.end() ? -1 : itemOfArea(*found);
      ++probed;
      if (mapped != item) {
        ADD_FAILURE() << "the pixel at (" << x << ", " << y << ") is of item " << item << ", its area of item "
                      << mapped;
        return probed;
      }
    }
  }
  return probed;
}
