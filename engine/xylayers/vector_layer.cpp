/*
 * Turns each point's length and direction into an arrow in pixels and paints it. arrowOf is the
 * centre: painting and hot spots both call it, so they agree on where an arrow lies and on which
 * points have none. paintArrow draws the result, and also the arrow in the legend key. The scale
 * decides what the two series mean, both in arrowOf and in the ranges that the layer asks of the
 * axes.
 */
#include "xylayers/vector_layer.h"

#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

VectorLayer::VectorLayer(XYChart& chart, Series yData, Series lengths, Series directions, Scale lengthScale,
                         Color color, std::string name)
    : Layer(chart) {
  addDataSet(std::move(yData), color, std::move(name));
  setVector(std::move(lengths), std::move(directions), lengthScale);
}

// The series and their scale are replaced together, because the scale decides how the numbers are
// read: with EndPoints, lengths holds x values and directions holds y values.
void VectorLayer::setVector(Series lengths, Series directions, Scale lengthScale) {
  lengths_ = std::move(lengths), directions_ = std::move(directions);
  scale_ = lengthScale;
}

void VectorLayer::setVectorIconSize(double height, double width) {
  require(height > 0 && width >= 0, "an icon size is not positive");
  // The arguments come height first, but Size takes the width first. A height of 12 with a width
  // of 0 gives a key of 12 by 12.
  vectorIcon_ = Size{width > 0 ? width : height, height};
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
    // Refuses an end that falls on the point itself, and a distance that is not a number, before
    // the division below.
    if (!(pixels > 0)) return {};
    toward = (end - point.at) * (1 / pixels);
  } else {
    // Pixels count downwards, hence the minus: 0 degrees gives (0, -1), straight up, and 90 gives
    // (1, 0), to the right.
    toward = {std::sin(radians(direction)), -std::cos(radians(direction))};
    // Measured from the point's own place on the axis, so that the length is also right where the
    // axis is not linear.
    pixels = scale_ == Scale::XAxis   ? std::abs(x.pixelOf(point.x + length) - x.pixelOf(point.x))
             : scale_ == Scale::YAxis ? std::abs(y.pixelOf(point.value + length) - y.pixelOf(point.value))
                                      : length;
    // The sign is taken from the length, as the pixels above may have lost it. A length of -20 at
    // 0 degrees points down and is 20 pixels long.
    if (length < 0) toward = toward * -1;
    pixels = std::abs(pixels);
  }
  // From the middle of the point's pixel, so that level and upright stems are crisp.
  const auto ends = arrow_.span(point.at + Point{0.5, 0.5}, toward, pixels);
  if (!ends) return {};
  return Arrow{ends->first, ends->second};
}

void VectorLayer::paintArrow(Painter painter, Point tail, Point tip, Color color) const {
  arrow_.paint(painter, tail, tip, color, borderColor_.value_or(colors::transparent), lineWidth_.value_or(1));
}

void VectorLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                             const std::vector<std::vector<PlacedPoint>>& points) const {
  if (points.empty()) return;
  const Color color = dataSets_.front().color;
  // In depth, each arrow stands over its darker side, set back by the depth.
  const Point back{depthX_, -depthY_};
  if (back.x != 0 || back.y != 0) {
    const Color side = painter.palette().brightened(color, 0.6);
    // All the sides are painted before any front, so that no arrow's side covers another arrow's
    // face.
    for (const PlacedPoint& point : points.front()) {
      if (const std::optional<Arrow> arrow = arrowOf(x, y, point))
        paintArrow(painter, arrow->tail + back, arrow->tip + back, side);
    }
  }
  for (const PlacedPoint& point : points.front()) {
    if (const std::optional<Arrow> arrow = arrowOf(x, y, point)) paintArrow(painter, arrow->tail, arrow->tip, color);
  }
}

// Makes room for the arrows' ends where the scale ties them to x values. At x = 10, a length of 4
// adds 14 for 90 degrees and 6 for 270. With Pixels nothing is added, since no axis is given to
// convert with.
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
    // Cosine here and sine in xRange, because directions start from straight up: y = 5 with a
    // length of 2 at 180 degrees adds 3.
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
void VectorLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled() || dataSets_.empty()) return;
  const SharedText query = ownMap_.query("x={x}&xLabel={xLabel}&value={value}&length={length}&direction={direction}");
  const double half = std::max(ownMap_.widthOr(10) / 2, arrow_.headHalfWidth(lineWidth_.value_or(1)));
  const auto points = place(x, y);
  for (const PlacedPoint& point : points.front()) {
    const std::optional<Arrow> arrow = arrowOf(x, y, point);
    if (!arrow) continue;
    const Point toward = (arrow->tip - arrow->tail) * (1 / vizire::length(arrow->tip - arrow->tail));
    // The arrow's direction turned by a right angle, half the spot's width long. For an arrow from
    // (10, 20) to (40, 20) and a half of 5 it is (0, 5), and the corners are (10, 15), (40, 15),
    // (40, 25) and (10, 25).
    const Point across = Point{-toward.y, toward.x} * half;
    std::vector<Point> corners;
    for (const Point& corner : {arrow->tail - across, arrow->tip - across, arrow->tip + across, arrow->tail + across})
      corners.push_back({std::round(corner.x), std::round(corner.y)});
    visit({HotSpot::Shape::Polygon, std::move(corners), fieldsOf(x, point), query});
  }
}

// An arrow pointing right across the key.
LegendEntry VectorLayer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry = Layer::entryOf(set, palette);
  const Size size = vectorIcon_.value_or(Size{16, 10});
  // Resolved here against the palette passed in, because the picture is made with a Theme of its
  // own.
  const Color color = palette.resolved(set.color);
  entry.symbol = makePicture(size, Theme(), [&](Painter painter) {
    paintArrow(painter, {0, size.height / 2}, {size.width, size.height / 2}, color);
  });
  // The picture already holds the arrow in its colour, so the entry itself has none.
  entry.color = colors::transparent;
  entry.keySize = size;
  return entry;
}

}  // namespace vizire
