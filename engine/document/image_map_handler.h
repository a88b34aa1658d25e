// Reads an HTML image map back: which area a point lies in, and that area's attributes and query fields.
#pragma once

#include "core/geometry.h"
#include "core/object.h"
#include "core/strings.h"

namespace vizire {

class ImageMapHandler : public Root {
 public:
  explicit ImageMapHandler(std::string_view map);

  // The number of keys, its attributes and then the fields of its link's query, of the first area that holds the
  // point, which becomes the current one; 0 if none does.
  int getHotSpot(double x, double y);
  std::string getKey(int i) const;
  std::string getValue(int i) const;

 private:
  struct Area {
    std::string shape;
    std::vector<double> coords;
    std::vector<std::pair<std::string, std::string>> keys;
    bool contains(Point point) const;
  };
  std::vector<Area> areas_;
  const Area* current_ = nullptr;
};

}  // namespace vizire
