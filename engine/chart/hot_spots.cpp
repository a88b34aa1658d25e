/*
 * Hot spots are written out as the <area> lines of an HTML image map, and indexed so that they can
 * be found by data set and item. Both uses read the fields of a spot: the map expands them into
 * links and attributes, the index takes its keys from them. SpotIndex sorts its keys once, when it
 * is built, and its searches rely on that order.
 */
#include "chart/hot_spots.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/error.h"
#include "core/limits.h"
#include "core/strings.h"

namespace vizire {
namespace {

std::string coordinate(double value) { return std::to_string(roundToInt(value)); }

// The whole number that a field holds, if it is one that a question can name.
std::optional<std::int64_t> numberOf(const Fields& fields, std::string_view name) {
  const std::optional<Field> field = fields ? fields(name) : std::nullopt;
  // The range test is negated so that NaN fails it too, and it precedes the cast, which is
  // undefined for a double out of range. 3.0 gives 3; 2.5 gives nothing.
  if (!field || !(field->number >= INT_MIN && field->number <= INT_MAX) || field->number != std::floor(field->number))
    return std::nullopt;
  return static_cast<std::int64_t>(field->number);
}

}  // namespace

const std::string& SharedText::text() const {
  // The caller gets a reference, so the empty text has to outlive the call.
  static const std::string none;
  return text_ ? *text_ : none;
}

HotSpot HotSpot::rectangle(const Rect& rect, Fields fields, SharedText query) {
  return {Shape::Rectangle, {rect.topLeft(), {rect.right, rect.bottom}}, std::move(fields), std::move(query)};
}

HotSpot HotSpot::label(const Rect& place, double value, std::string text) {
  return rectangle(place.snapped(), fieldsOf({{"value", Field(value)}, {"label", Field(std::move(text))}}),
                   "label={label}");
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
    // The radius is the distance between the two points, which an offset does not change. A centre
    // at (10, 20) and a point at (13, 24) give "10,20,5".
    add(points[0].x + offset.x), add(points[0].y + offset.y), add(length(points[1] - points[0]));
  } else {
    if (shape == Shape::Polygon) name = "poly";
    for (const Point& point : points) add(point.x + offset.x), add(point.y + offset.y);
  }
  return std::string("shape=\"") + name + "\" coords=\"" + coords + "\"";
}

SpotIndex::SpotIndex(std::vector<HotSpot> spots) : spots_(std::move(spots)) {
  for (std::size_t i = 0; i < spots_.size(); ++i) {
    const std::optional<std::int64_t> set = numberOf(spots_[i].fields, "dataSet");
    const std::optional<std::int64_t> item = numberOf(spots_[i].fields, "dataItem");
    // A spot that names a data set but no item is filed under noItem, where findSet looks. One
    // that names only an item goes into byItem_ alone.
    if (set) byBoth_.push_back({*set, item.value_or(noItem), i});
    if (item) byItem_.push_back({*item, i});
  }
  std::sort(byBoth_.begin(), byBoth_.end());
  std::sort(byItem_.begin(), byItem_.end());
  byBoth_.shrink_to_fit(), byItem_.shrink_to_fit();
}

const HotSpot* SpotIndex::first(std::int64_t dataSet, std::int64_t dataItem) const {
  // Searching with spot 0 lands on the first of equal keys. If spots 7 and 2 both name set 1 and
  // item 4, the array holds {1,4,2} before {1,4,7}, and {1,4,0} finds spot 2.
  const auto found = std::lower_bound(byBoth_.begin(), byBoth_.end(), ByBoth{dataSet, dataItem, 0});
  return found != byBoth_.end() && found->dataSet == dataSet && found->dataItem == dataItem ? &spots_[found->spot]
                                                                                            : nullptr;
}

// An int widened to 64 bits can never equal noItem, so this does not return a spot without an
// item.
const HotSpot* SpotIndex::find(int dataSet, int dataItem) const { return first(dataSet, dataItem); }

const HotSpot* SpotIndex::findSet(int dataSet) const { return first(dataSet, noItem); }

std::vector<const HotSpot*> SpotIndex::ofItem(int dataItem) const {
  std::vector<const HotSpot*> found;
  for (auto at = std::lower_bound(byItem_.begin(), byItem_.end(), ByItem{dataItem, 0});
       at != byItem_.end() && at->dataItem == dataItem; ++at)
    found.push_back(&spots_[at->spot]);
  return found;
}

namespace {

void checkLength(std::string_view text, const char* name) {
  if (text.size() > limits::urlLength)
    fail(std::string(name) + " is longer than " + std::to_string(limits::urlLength) + " bytes");
}

}  // namespace

void checkMapTexts(const ImageMapFormat& format) {
  checkLength(format.url, "url");
  checkLength(format.query.value_or(""), "queryFormat");
  checkLength(format.extraAttributes.value_or(""), "extraAttr");
}

std::string htmlImageMap(std::span<const HotSpot> spots, std::string url, std::optional<std::string> queryFormat,
                         std::optional<std::string> extraAttr, std::optional<double> offsetX,
                         std::optional<double> offsetY, const Notation& notation) {
  return htmlImageMap(
      [&](const SpotVisitor& visit) {
        for (const HotSpot& spot : spots) visit(spot);
      },
      std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY, notation);
}

std::string htmlImageMap(const std::function<void(const SpotVisitor&)>& each, std::string url,
                         std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                         std::optional<double> offsetX, std::optional<double> offsetY, const Notation& notation) {
  const ImageMapFormat format{
      std::move(url), std::move(queryFormat), std::move(extraAttr), {offsetX.value_or(0), offsetY.value_or(0)}};
  checkMapTexts(format);
  const std::string mapAttributes = format.extraAttributes.value_or("");
  std::string map;
  each([&](const HotSpot& spot) {
    // A part's own address may have been set where nothing looked at its length.
    checkLength(spot.url.text(), "url");
    checkLength(spot.extraAttributes.text(), "extraAttr");
    // Tested before each area is added, so a map already over the limit stops growing at the next
    // spot.
    require(map.size() <= limits::fileSize, "the image map is too long");
    // A query format that is given but empty still replaces the spot's own query, and so leaves
    // the link without one.
    const std::string query =
        expand(format.query ? *format.query : spot.query.text(), spot.fields, notation, escapedForUrl);
    std::string href = expand(spot.url.empty() ? format.url : spot.url.text(), spot.fields, notation, escapedForUrl);
    // "page?x=2" with the query "a=1" becomes "page?x=2&a=1"; "page" becomes "page?a=1".
    if (!query.empty()) href += (href.find('?') == std::string::npos ? "?" : "&") + query;
    map += "<area " + spot.area(format.offset);
    // The finished address is escaped again as a whole, now for the attribute. With neither
    // address nor query the area gets no href.
    if (!href.empty()) map += " href=\"" + escapedForMarkup(href) + "\"";
    // The map's attributes, then those of the part that drew the spot.
    for (const std::string* extra : {&mapAttributes, &spot.extraAttributes.text()}) {
      if (!extra->empty()) map += " " + expand(*extra, spot.fields, notation, escapedForMarkup);
    }
    map += ">\n";
  });
  return map;
}

}  // namespace vizire
