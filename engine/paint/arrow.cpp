/*
 * Turns checked settings into the geometry of an arrow and paints it. The setters check their
 * input before they store it. A caller gets the tail and the tip from span and hands them to
 * paint, which draws the stem first and the head over its end. Both paint and headHalfWidth take
 * the head from headPolygon, so they go by the same shape.
 */
#include "paint/arrow.h"

#include "core/error.h"

namespace vizire {
namespace {

// An empty polygon passes and gives no points, which callers use to mean "none"; one or two points
// are refused because they enclose no area.
std::vector<Point> pairsOf(const Series& polygon) {
  require(polygon.size() % 2 == 0, "polygon is not of x and y pairs");
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
    require(!isGap(polygon[i]) && !isGap(polygon[i + 1]), "polygon has a gap");
    points.push_back({polygon[i], polygon[i + 1]});
  }
  require(points.empty() || points.size() >= 3, "polygon has fewer than three points");
  return points;
}

}  // namespace

// Dropping head_ is what lets the size take effect, since headPolygon prefers a polygon of its
// own.
void ArrowStyle::setHead(double width, double height) {
  require(width >= 0 && height >= 0, "a size of the head is negative");
  headSize_ = Size{width, height > 0 ? height : width};
  head_.reset();
}

void ArrowStyle::setHead2(const Series& polygon) { head_ = pairsOf(polygon); }

// Width and polygon exclude each other, so setting one clears the other. An empty series clears
// both, and paint falls back to the layer's line width.
void ArrowStyle::setStem(const Series& polygon) {
  if (polygon.size() == 1) {
    require(polygon[0] >= 0, "polygon, a width, is negative");
    stemWidth_ = polygon[0], stem_.clear();
    return;
  }
  stem_ = pairsOf(polygon), stemWidth_.reset();
}

void ArrowStyle::setAlignment(Alignment alignment) {
  require(alignment == Alignment::Bottom || alignment == Alignment::Center || alignment == Alignment::Top,
          "alignment is not Bottom, Center or Top");
  alignment_ = alignment;
}

void ArrowStyle::setMargin(double startMargin, std::optional<double> endMargin) {
  require(startMargin >= 0, "startMargin is negative");
  require(endMargin.value_or(0) >= 0, "endMargin is negative");
  startMargin_ = startMargin, endMargin_ = endMargin.value_or(startMargin);
}

std::vector<Point> ArrowStyle::headPolygon(double lineWidth) const {
  if (head_) return *head_;
  // By default a head that grows with the stem.
  const double width = stemWidth_.value_or(lineWidth);
  // A line width of 2 gives a head 9 wide and 9 long.
  const Size size = headSize_.value_or(Size{5 + 2 * width, 5 + 2 * width});
  if (!(size.width > 0)) return {};
  return {{-size.width / 2, size.height}, {0, 0}, {size.width / 2, size.height}};
}

double ArrowStyle::headHalfWidth(double lineWidth) const {
  double half = 0;
  for (const Point& corner : headPolygon(lineWidth)) half = std::max(half, std::abs(corner.x));
  return half;
}

// For 100 pixels, Center and margins of 10 and 20, the unshifted tail lies 50 behind the point, so
// the arrow runs from 40 behind it to 30 beyond it.
std::optional<std::pair<Point, Point>> ArrowStyle::span(Point at, Point toward, double pixels) const {
  if (!(startMargin_ + endMargin_ < pixels)) return std::nullopt;
  const double behind = alignment_ == Alignment::Top ? 1 : alignment_ == Alignment::Center ? 0.5 : 0;
  const Point tail = at - toward * (pixels * behind);
  return std::pair(tail + toward * startMargin_, tail + toward * (pixels - endMargin_));
}

void ArrowStyle::paint(Painter painter, Point tail, Point tip, Color color, Color edge, double lineWidth) const {
  const double pixels = vizire::length(tip - tail);
  if (!(pixels > 0)) return;
  const Point toward = (tip - tail) * (1 / pixels), across{-toward.y, toward.x};
  // Local y runs back from the tip, hence the minus; for an arrow pointing up, local x runs to the
  // right.
  const auto place = [&](Point origin, Point local) { return origin + across * local.x - toward * local.y; };
  const std::vector<Point> head = headPolygon(lineWidth);
  // The stem stops where the head begins, and the head is never longer than the arrow.
  double back = 0;
  for (const Point& corner : head) back = std::max(back, corner.y);
  // A head 20 long on an arrow of 10 pixels is halved in both directions, which leaves no length
  // for a stem line.
  const double scale = back > pixels ? pixels / back : 1;
  const Point stemEnd = tip - toward * (back * scale);
  // A stem drawn as a line has the edge on either side.
  if (!stem_.empty()) {
    std::vector<Point> outline;
    // Only y stretches with the arrow; x stays in pixels, so a longer arrow does not get a thicker
    // stem.
    for (const Point& corner : stem_) outline.push_back(tail + (stemEnd - tail) * corner.y + across * corner.x);
    painter.shape(Path::polygon(outline), color, edge);
  } else if (vizire::length(stemEnd - tail) > 0) {
    // The line runs up to half a pixel into the head, so that no seam shows where they meet.
    const Path stem = Path().moveTo(tail).lineTo(stemEnd + toward * std::min(0.5, back * scale));
    const double width = stemWidth_.value_or(lineWidth);
    if (!painter.palette().isInvisible(edge)) painter.stroke(stem, edge, width + 2);
    painter.stroke(stem, color, width);
  }
  if (head.size() >= 3) {
    std::vector<Point> outline;
    for (const Point& corner : head) outline.push_back(place(tip, corner * scale));
    painter.shape(Path::polygon(outline), color, edge);
  }
}

}  // namespace vizire
