// The places of a picture that a visitor can point at, with the fields of what is drawn there, and the HTML image
// maps made of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "text/format.h"

namespace vizire {

// A text that the spots of a part share, so that each of millions keeps a pointer; empty is none.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}
  const std::string& text() const;
  bool empty() const { return !text_; }

 private:
  std::shared_ptr<const std::string> text_;
};

struct HotSpot {
  enum class Shape { Rectangle, Polygon, Circle };

  static HotSpot rectangle(const Rect& rect, Fields fields, SharedText query);
  // Over an axis label, snapped to whole pixels, with the label's value and text.
  static HotSpot label(const Rect& place, double value, std::string text);

  // The `shape` and `coords` attributes of an image map area, moved by the offset.
  std::string area(Point offset) const;
  HotSpot moved(Point offset) const;

  Shape shape = Shape::Rectangle;
  std::vector<Point> points;  // two corners, the corners of a polygon, or the centre and a point on the circle
  Fields fields;
  SharedText query;  // what the link asks for where the client gives no query format
  // What the layer of the spot set for its own: a link in place of the map's, attributes besides the map's.
  SharedText url, extraAttributes;
};

struct ImageMapFormat {
  std::string url;
  std::optional<std::string> query, extraAttributes;
  Point offset;
};

// Refuses an address, query or attributes longer than the limit, which each hot spot would repeat.
void checkMapTexts(const ImageMapFormat& format);

// The hot spots of one part of a chart (a layer, the legend, the sectors of a pie) in the order of the map, found by
// the data set and the item that their fields name in a time that grows with the logarithm of their number. The
// index is two sorted arrays, a few words a spot.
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
  static constexpr std::int64_t noItem = INT64_MIN;
  // Sorted by the data set, the item, then the place in the map, so that the first of equal keys is the first spot.
  struct ByBoth {
    auto operator<=>(const ByBoth&) const = default;
    std::int64_t dataSet, dataItem;
    std::size_t spot;
  };
  struct ByItem {
    auto operator<=>(const ByItem&) const = default;
    std::int64_t dataItem;
    std::size_t spot;
  };
  const HotSpot* first(std::int64_t dataSet, std::int64_t dataItem) const;

  std::vector<HotSpot> spots_;
  std::vector<ByBoth> byBoth_;
  std::vector<ByItem> byItem_;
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
