#pragma once

#include <gtest/gtest.h>

#include "engine.h"

using namespace vizire;

inline const Value omitted(Value::Kind::Missing);
using List = std::vector<Value>;

// Sends a request as the library would. Omitted trailing values are missing, not the library's defaults.
Value ask(const std::string& name, const List& values = {});

// The message of the error that the action ends in; empty if there is none.
std::string errorOf(const std::function<void()>& action);

Series numbersOf(const Value& list);

// An engine object, to send requests about.
struct Handle {
  Value operator()(const std::string& request, List values = {}) const;
  double number(const std::string& request, List values = {}) const { return (*this)(request, values).number(); }
  std::string text(const std::string& request, List values = {}) const { return (*this)(request, values).text(); }
  Handle part(const std::string& request, List values = {}) const { return {(*this)(request, values)}; }
  operator Value() const { return value; }

  Value value;
};

// The picture of a chart or a surface, through its BMP output, as it would look on white.
struct Pixels {
  std::uint32_t at(int x, int y) const { return colors[static_cast<std::size_t>(y) * width + x]; }
  int red(int x, int y) const { return at(x, y) >> 16 & 0xFF; }

  int width = 0, height = 0;
  std::vector<std::uint32_t> colors;  // 0xRRGGBB, row by row from the top
};
Pixels pixelsOfBmp(const Bytes& file);

inline Handle create(const std::string& className, const List& values = {}) {
  return {ask(className + ".create", values)};
}

class EngineTest : public testing::Test {
 protected:
  std::shared_ptr<Session> session = Session::join();
};

// An area of an image map: the corners of its polygon (a rectangle's four), and its link.
struct MapArea {
  std::vector<Point> corners;
  std::string href;
};
std::vector<MapArea> mapAreas(const std::string& map);

// Probes a picture every other pixel against its image map, as a browser finds the first area that holds a point:
// where `itemOf` names the item that a colour is a shade of, the pixel lies in that item's area, and where it says
// the colour is the background (-1), in none. Colours that it cannot name (-2), such as blends at edges, and pixels
// within 1.5 pixels of an area's edge, are not probed. Each failure names the pixel; returns how many were probed.
int probeMap(const Pixels& picture, const std::vector<MapArea>& areas, const std::function<int(std::uint32_t)>& itemOf,
             const std::function<int(const MapArea&)>& itemOfArea);
