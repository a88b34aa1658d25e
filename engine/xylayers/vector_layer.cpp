#include "xylayers/vector_layer.h"

#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {
namespace {

std::vector<Point> pairsOf(const Series& polygon, const char* name) {
  require(polygon.size() % 2 == 0, (std::string(name) + " is not of x and y pairs").c_str());
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
    require(!isGap(polygon[i]) && !isGap(polygon[i + 1]), (std::string(name) + " has a gap").c_str());
    points.push_back({polygon[i], polygon[i + 1]});
  }
  return points;
}

}  // namespace

VectorLayer::VectorLayer(XYChart& chart, Series yData, Series lengths, Series directions, Scale lengthScale,
                         Color color, std::string name)
    : Layer(chart, Kind::Special) {
  addDataSet(std::move(yData), color, std::move(name));
  setVector(std::move(lengths), std::move(directions), lengthScale);
}

void VectorLayer::setVector(Series lengths, Series directions, Scale lengthScale) {
  lengths_ = std::move(lengths), directions_ = std::move(directions);
  scale_ = lengthScale;
}

void VectorLayer::setArrowHead(double width, double height) {
  require(width >= 0 && height >= 0, "a size of the head is negative");
  headSize_ = Size{width, height > 0 ? height : width};
  head_.reset();
}

void VectorLayer::setArrowHead2(Series polygon) {
  std::vector<Point> points = pairsOf(polygon, "polygon");
  require(points.empty() || points.size() >= 3, "polygon has fewer than three points");
  head_ = std::move(points);
}

void VectorLayer::setArrowStem(Series polygon) {
  if (polygon.size() == 1) {
    require(polygon[0] >= 0, "polygon, a width, is negative");
    stemWidth_ = polygon[0], stem_.clear();
    return;
  }
  std::vector<Point> points = pairsOf(polygon, "polygon");
  require(points.empty() || points.size() >= 3, "polygon has fewer than three points");
  stem_ = std::move(points), stemWidth_.reset();
}

void VectorLayer::setArrowAlignment(Alignment alignment) {
  require(alignment == Alignment::Bottom || alignment == Alignment::Center || alignment == Alignment::Top,
          "alignment is not Bottom, Center or Top");
  alignment_ = alignment;
}

void VectorLayer::setVectorIconSize(double height, double width) {
  require(height > 0 && width >= 0, "an icon size is not positive");
  vectorIcon_ = Size{width > 0 ? width : height, height};
}

void VectorLayer::setVectorMargin(double startMargin, std::optional<double> endMargin) {
  require(startMargin >= 0 && endMargin.value_or(0) >= 0, "a margin is negative");
  startMargin_ = startMargin, endMargin_ = endMargin.value_or(startMargin);
}

std::vector<Point> VectorLayer::headPolygon() const {
  if (head_) return *head_;
  // By default a head that grows with the stem.
  const double width = stemWidth_.value_or(lineWidth_.value_or(1));
  const Size size = headSize_.value_or(Size{5 + 2 * width, 5 + 2 * width});
  if (!(size.width > 0)) return {};
  return {{-size.width / 2, size.height}, {0, 0}, {size.width / 2, size.height}};
}

std::optional<VectorLayer::Arrow> VectorLayer::arrowOf(const Axis& x, const Axis& y, const PlacedPoint& point) const {
  const double length = dataAt(lengths_, point.item), direction = dataAt(directions_, point.item);
  if (isGap(length) || isGap(direction)) return {};
  const bool swapped = swapsXY();
  const auto pixel = [&](double xValue, double yValue) {
    const double along = x.pixelOf(xValue), value = y.pixelOf(yValue);
    return swapped ? Point{value, along} : Point{along, value};
  };
  Point toward;
  double pixels = 0;
  if (scale_ == Scale::EndPoints) {
    const Point end = pixel(length, direction);
    pixels = vizire::length(end - point.at);
    if (!(pixels > 0)) return {};
    toward = (end - point.at) * (1 / pixels);
  } else {
    toward = {std::sin(radians(direction)), -std::cos(radians(direction))};
    pixels = scale_ == Scale::XAxis   ? std::abs(x.pixelOf(point.x + length) - x.pixelOf(point.x))
             : scale_ == Scale::YAxis ? std::abs(y.pixelOf(point.value + length) - y.pixelOf(point.value))
                                      : length;
    if (length < 0) toward = toward * -1;
    pixels = std::abs(pixels);
  }
  const double behind = alignment_ == Alignment::Top ? 1 : alignment_ == Alignment::Center ? 0.5 : 0;
  // From the middle of the point's pixel, so that level and upright stems are crisp.
  const Point tail = point.at + Point{0.5, 0.5} - toward * (pixels * behind);
  if (!(startMargin_ + endMargin_ < pixels)) return {};
  return Arrow{tail + toward * startMargin_, tail + toward * (pixels - endMargin_)};
}

void VectorLayer::paintArrow(Painter painter, Point tail, Point tip, Color color) const {
  const double pixels = vizire::length(tip - tail);
  if (!(pixels > 0)) return;
  const Point toward = (tip - tail) * (1 / pixels), across{-toward.y, toward.x};
  const auto place = [&](Point origin, Point local) { return origin + across * local.x - toward * local.y; };
  const std::vector<Point> head = headPolygon();
  // The stem stops where the head begins, and the head is never longer than the arrow.
  double back = 0;
  for (const Point& corner : head) back = std::max(back, corner.y);
  const double scale = back > pixels ? pixels / back : 1;
  const Point stemEnd = tip - toward * (back * scale);
  // A border colour edges the stem and the head; a stem drawn as a line has it on either side.
  const Color edge = borderColor_.value_or(colors::transparent);
  if (!stem_.empty()) {
    std::vector<Point> outline;
    for (const Point& corner : stem_) outline.push_back(tail + (stemEnd - tail) * corner.y + across * corner.x);
    painter.shape(Path::polygon(outline), color, edge);
  } else if (vizire::length(stemEnd - tail) > 0) {
    const Path stem = Path().moveTo(tail).lineTo(stemEnd + toward * std::min(0.5, back * scale));
    const double width = stemWidth_.value_or(lineWidth_.value_or(1));
    if (edge != colors::transparent) painter.stroke(stem, edge, width + 2);
    painter.stroke(stem, color, width);
  }
  if (head.size() >= 3) {
    std::vector<Point> outline;
    for (const Point& corner : head) outline.push_back(place(tip, corner * scale));
    painter.shape(Path::polygon(outline), color, edge);
  }
}

void VectorLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                             const std::vector<std::vector<PlacedPoint>>& points) const {
  if (points.empty()) return;
  const Color color = dataSets_.front().color;
  // In depth, each arrow stands over its darker side, set back by the depth.
  const Point back{depthX_, -depthY_};
  if (back.x != 0 || back.y != 0) {
    const Color side = painter.palette().brightened(color, 0.6);
    for (const PlacedPoint& point : points.front()) {
      if (const std::optional<Arrow> arrow = arrowOf(x, y, point))
        paintArrow(painter, arrow->tail + back, arrow->tip + back, side);
    }
  }
  for (const PlacedPoint& point : points.front()) {
    if (const std::optional<Arrow> arrow = arrowOf(x, y, point)) paintArrow(painter, arrow->tail, arrow->tip, color);
  }
}

Range VectorLayer::xRange() const {
  Range range = Layer::xRange();
  for (std::size_t i = 0, count = pointCount(); i < count; ++i) {
    const double x = xOf(i), length = dataAt(lengths_, i), direction = dataAt(directions_, i);
    if (scale_ == Scale::EndPoints) range.include(length);
    if (scale_ == Scale::XAxis) range.include(x + length * std::sin(radians(direction)));
  }
  return range;
}

Range VectorLayer::yRange() const {
  Range range = Layer::yRange();
  if (dataSets_.empty()) return range;
  for (std::size_t i = 0, count = pointCount(); i < count; ++i) {
    const double y = dataAt(dataSets_.front().data, i), length = dataAt(lengths_, i),
                 direction = dataAt(directions_, i);
    if (scale_ == Scale::EndPoints) range.include(direction);
    if (scale_ == Scale::YAxis) range.include(y + length * std::cos(radians(direction)));
  }
  return range;
}

Fields VectorLayer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  return vizire::fieldsOf(
      {{"length", Field(dataAt(lengths_, point.item))}, {"direction", Field(dataAt(directions_, point.item))}},
      Layer::fieldsOf(x, point));
}

// About each arrow, as wide as its head or the image map width.
std::vector<HotSpot> VectorLayer::hotSpots(const Axis& x, const Axis& y) const {
  std::vector<HotSpot> spots;
  if (isMapDisabled_ || dataSets_.empty()) return spots;
  const std::string query = imageMap_ && imageMap_->query
                                ? *imageMap_->query
                                : "x={x}&xLabel={xLabel}&value={value}&length={length}&direction={direction}";
  double half = mapWidth_.value_or(10) / 2;
  for (const Point& corner : headPolygon()) half = std::max(half, std::abs(corner.x));
  const auto points = place(x, y);
  for (const PlacedPoint& point : points.front()) {
    const std::optional<Arrow> arrow = arrowOf(x, y, point);
    if (!arrow) continue;
    const Point toward = (arrow->tip - arrow->tail) * (1 / vizire::length(arrow->tip - arrow->tail));
    const Point across = Point{-toward.y, toward.x} * half;
    std::vector<Point> corners;
    for (const Point& corner : {arrow->tail - across, arrow->tip - across, arrow->tip + across, arrow->tail + across})
      corners.push_back({std::round(corner.x), std::round(corner.y)});
    spots.push_back({HotSpot::Shape::Polygon, std::move(corners), fieldsOf(x, point), query});
  }
  return spots;
}

// An arrow pointing right across the key.
LegendEntry VectorLayer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry = Layer::entryOf(set, palette);
  const Size size = vectorIcon_.value_or(Size{16, 10});
  const Color color = palette.resolved(set.color);
  entry.symbol = makePicture(size, Theme(), [&](Painter painter) {
    paintArrow(painter, {0, size.height / 2}, {size.width, size.height / 2}, color);
  });
  entry.color = colors::transparent;
  entry.keySize = size;
  return entry;
}

}  // namespace vizire
