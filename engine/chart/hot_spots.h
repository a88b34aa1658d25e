// The places of a picture that a visitor can point at, with the fields of what is drawn there, and the HTML image
// maps made of them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>

#include "core/geometry.h"
#include "text/format.h"

namespace vizire {

struct HotSpot {
  enum class Shape { Rectangle, Polygon, Circle };

  static HotSpot rectangle(const Rect& rect, Fields fields, std::string query);
  // Over an axis label, snapped to whole pixels, with the label's value and text.
  static HotSpot label(const Rect& place, double value, std::string text);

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

// The hot spots of one part of a chart (a layer, the legend, the sectors of a pie) in the order of the map, found by
// the data set and the item that their fields name at the same cost however many there are.
class SpotIndex {
 public:
  SpotIndex() = default;
  explicit SpotIndex(std::vector<HotSpot> spots);

  const std::vector<HotSpot>& spots() const { return spots_; }
  // The first spot whose fields name both the data set and the item; none if there is none.
  const HotSpot* find(int dataSet, int dataItem) const;
  // The first spot whose fields name the data set and no item.
  const HotSpot* findSet(int dataSet) const;
  // Every spot whose fields name the item, whatever its data set, in the order of the map.
  std::vector<const HotSpot*> ofItem(int dataItem) const;

 private:
  struct Key {
    static constexpr std::int64_t noItem = INT64_MIN;
    struct Hash {
      std::size_t operator()(const Key& key) const;
    };
    bool operator==(const Key&) const = default;
    std::int64_t dataSet, dataItem;
  };

  std::vector<HotSpot> spots_;
  std::unordered_map<Key, std::size_t, Key::Hash> first_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> byItem_;  // in the order of the map
};

// One <area> a line, for the arguments that every part's getHTMLImageMap takes: the offsets move each spot. Field
// values are escaped for the URL and for the attribute that they go into; the rest is the page author's text, and goes
// in as it was given.
using SpotVisitor = std::function<void(const HotSpot&)>;
// The same for the spots that `each` visits, one at a time, so that they need not be gathered first.
std::string htmlImageMap(const std::function<void(const SpotVisitor&)>& each, std::string url,
                         std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                         std::optional<double> offsetX, std::optional<double> offsetY, const Notation& notation);
std::string htmlImageMap(std::span<const HotSpot> spots, std::string url, std::optional<std::string> queryFormat,
                         std::optional<std::string> extraAttr, std::optional<double> offsetX,
                         std::optional<double> offsetY, const Notation& notation);

}  // namespace vizire
