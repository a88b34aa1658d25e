/*
 * Turns what a client sets for a data point into a symbol, its size, its label, its legend key and
 * its hot spot. The setters check their input and store it in the form that drawing needs, such as
 * a polygon scaled to a unit square. SymbolScale::place turns z values into a centre and a size of
 * the kind that PointSymbol::paint takes. For labels, PointLabels::of picks text and style,
 * labelBeside gives the place, and paintPointLabel draws the two together.
 */
#include "chart/point_marks.h"

#include "core/error.h"
#include "core/limits.h"

namespace vizire {

// Both axes are divided by the longer side, which keeps the proportions: (0,0), (4,0), (4,2)
// becomes (-0.5,0.25), (0.5,0.25), (0.5,-0.25), with y turned to point down.
void PointSymbol::setPolygon(const Series& corners) {
  require(corners.size() >= 6 && corners.size() % 2 == 0, "polygon needs x and y of at least three points");
  Rect bounds = Rect::none();
  for (std::size_t i = 0; i + 1 < corners.size(); i += 2) bounds.include(Point{corners[i], corners[i + 1]});
  const double scale = std::max(bounds.width(), bounds.height());
  // Corners on one straight line pass, as one side still has a length; corners that all coincide
  // would divide by zero below.
  require(scale > 0 && std::isfinite(scale), "polygon has no extent");
  polygon.clear();
  for (std::size_t i = 0; i + 1 < corners.size(); i += 2)
    polygon.push_back(Point{corners[i] - bounds.center().x, bounds.center().y - corners[i + 1]} * (1 / scale));
  // Painting looks for a picture first, so one left here would hide the polygon. A shape may stay,
  // since the polygon comes before it.
  image = {};
}

namespace {

// A picture as large as `scale` times its size, its sides kept in proportion.
Picture scaledBy(const Picture& picture, double scale) {
  // At least one pixel a side, so that 200 by 2 at a scale of 0.1 gives 20 by 1 and not a picture
  // without height.
  return scaled(picture, {std::max(1.0, std::round(picture.size.width * scale)),
                          std::max(1.0, std::round(picture.size.height * scale))});
}

// The smaller ratio makes both sides fit: 40 by 20 within 10 by 10 gives 0.25. It exceeds 1 for a
// picture smaller than the room.
double scaleWithin(const Picture& picture, Size size) {
  return std::min(size.width / std::max(picture.size.width, 1.0), size.height / std::max(picture.size.height, 1.0));
}

}  // namespace

bool PointSymbol::setShapeOrFile(const Argument& symbol, Size size, double width, const Theme& theme) {
  if (symbol.isNumeric()) {
    setShape(FromArgument<ShapeCode>::from(symbol), width);
    return true;
  }
  const Picture picture = theme.loadPicture(symbol.text());
  setImage(scaledBy(picture, scaleWithin(picture, size)));
  return false;
}

void PointSymbol::paint(Painter painter, Point center, Size size, Color fill, Color edge) const {
  if (image) {
    painter.picture(image, Rect::at(center, image.size, Alignment::Center).topLeft());
  } else if (!polygon.empty()) {
    std::vector<Point> corners;
    // Width and height stretch the corners separately, so a size that is not square changes the
    // polygon's proportions.
    for (const Point& corner : polygon)
      corners.push_back(center + Point{corner.x * size.width, corner.y * size.height});
    painter.shape(Path::polygon(corners), fill, edge, edgeWidth);
  } else if (shape && shape->kind != ShapeCode::None) {
    paintSymbol(painter, *shape, center, size, fill, edge, edgeWidth);
  }
}

Picture PointSymbol::keyPicture(Size size, Color fill, Color edge, const Theme& theme, double largest) const {
  if (image) {
    // Only ever shrinks, unlike setShapeOrFile, which also enlarges a small picture to its size.
    const double scale = scaleWithin(image, {largest, largest});
    return scale < 1 ? scaledBy(image, scale) : image;
  }
  // Each side is capped by itself: 20 by 10 becomes 14 by 10 when the largest is 14.
  const Size key{std::min(size.width, largest), std::min(size.height, largest)};
  if (polygon.empty() && shape) return symbolPicture(*shape, key, fill, edge, theme);
  return makePicture(key, theme, [&](Painter painter) {
    paint(painter, {key.width / 2, key.height / 2}, key, fill, edge);
  });
}

void SymbolScale::set(Series zX, Type typeX, std::optional<Series> zY, Type typeY) {
  require(zX.size() <= limits::seriesLength && (!zY || zY->size() <= limits::seriesLength), "zData is too long");
  // An empty second series counts as none, because place tells the two cases apart by emptiness
  // alone.
  zX_ = std::move(zX), zY_ = zY ? std::move(*zY) : Series{};
  typeX_ = typeX, typeY_ = typeY;
  isSet_ = true;
}

namespace {

// A size along one axis from a z value: pixels, axis units about the point, or the other end point.
double sizeFrom(const SymbolScale::Side& side, double z, SymbolScale::Type type) {
  using Type = SymbolScale::Type;
  if (type == Type::Pixels) return std::abs(z);
  if (type == Type::EndPoints) return std::abs(side.pixelOf(z) - side.pixelOf(side.value));
  // Half of z goes to each side of the value: at 2 pixels a unit, a z of 4 about 10 spans 8 to 12,
  // which is 8 pixels. The absolute value serves axes whose pixels fall as values rise.
  return std::abs(side.pixelOf(side.value + z / 2) - side.pixelOf(side.value - z / 2));
}

}  // namespace

std::optional<std::pair<Point, Size>> SymbolScale::place(Point at, double zx, double zy, const Side& x, const Side& y,
                                                         bool swapped) const {
  if (isGap(zx) || (!zY_.empty() && isGap(zy))) return std::nullopt;
  // Units of the other axis are reckoned on that axis; an end point lies on the axis of its own series.
  const double alongX = sizeFrom(typeX_ == Type::YAxis ? y : x, zx, typeX_);
  const double alongY = zY_.empty() ? alongX : sizeFrom(typeY_ == Type::XAxis ? x : y, zy, typeY_);
  // A symbol that reaches to its end point is centred between the point and that end.
  Point shift;
  // With the point at pixel 100 and its end at 160, the width is 60 and the shift 30, so the
  // symbol spans exactly 100 to 160.
  if (typeX_ == Type::EndPoints) shift.x = (x.pixelOf(zx) - x.pixelOf(x.value)) / 2;
  if (!zY_.empty() && typeY_ == Type::EndPoints) shift.y = (y.pixelOf(zy) - y.pixelOf(y.value)) / 2;
  return std::pair(at + (swapped ? Point{shift.y, shift.x} : shift),
                   swapped ? Size{alongY, alongX} : Size{alongX, alongY});
}

TextBox& PointLabels::setStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  style_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  // A format set earlier stays, even an empty one, which keeps the points unlabelled.
  if (!format_) format_ = "{value}";
  return style_;
}

TextBox& PointLabels::addOwn(int dataSet, int item, std::string label, std::string font, FontSize fontSize,
                             Color fontcolor, double fontAngle) {
  require(dataSet >= 0 && item >= 0, "a data set or item number is negative");
  require(own_.size() < limits::tableCells, "the layer has too many labels of its own");
  // A second call for the same point keeps its box, with whatever else was set on it, and replaces
  // only text and font. Adding to a map moves no other entry, so boxes returned earlier stay
  // valid.
  Own& own = own_.try_emplace({dataSet, item}, Own{"", TextBox(*owner_, *theme_)}).first->second;
  own.text = std::move(label);
  own.style.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  return own.style;
}

// The result points into these labels or `inner` and copies nothing, so it must not outlive them.
// An empty format in `inner` does not fall back to the one here.
std::optional<PointLabels::Chosen> PointLabels::of(int dataSet, int item, const PointLabels* inner) const {
  std::optional<Chosen> chosen;
  if (const auto own = own_.find({dataSet, item}); own != own_.end())
    chosen = Chosen{&own->second.text, &own->second.style, true};
  else if (inner && inner->format_)
    chosen = Chosen{&*inner->format_, &inner->style_, false};
  else if (format_)
    chosen = Chosen{&*format_, &style_, false};
  // An empty label leaves the point without one, even as a box of its own.
  if (chosen && chosen->format->empty()) return std::nullopt;
  return chosen;
}

// `way` needs a length of one for the distance to be in pixels: from (50,50) going (0,-1) with a
// clearance of 10, the anchor is (50,37).
LabelPlace labelBeside(Point at, Point way, double clearance) { return {at + way * (clearance + 3), anchorFor(way)}; }

double labelClearance(const PointSymbol& symbol, Size size, Point way, bool isScaled) {
  if (isScaled || !symbol.isShown()) return 0;
  const Size drawn = symbol.drawnSize(size);
  // The larger component of the direction decides which side counts; an even diagonal takes the
  // height.
  return (std::abs(way.x) > std::abs(way.y) ? drawn.width : drawn.height) / 2;
}

void addSymbolKey(LegendEntry& entry, const PointSymbol& symbol, Size size, Color fill, Color edge, const Theme& theme,
                  bool isAlone) {
  if (!symbol.isShown()) return;
  entry.symbol = symbol.keyPicture(size, fill, edge, theme);
  // Without this the key would still show the box or line of the entry beneath the symbol.
  if (isAlone) entry.color = colors::transparent, entry.lineWidth = 0;
}

void paintPointLabel(Painter painter, const PointLabels::Chosen& label, std::string text, LabelPlace place) {
  if (label.isOwn) {
    label.style->paintWith(std::move(text), painter, place.anchor, place.side);
    return;
  }
  const TextBlock block(label.style->theme(), text, label.style->style);
  block.draw(painter, Rect::at(place.anchor, block.size(), place.side).topLeft());
}

HotSpot pointHotSpot(Point center, Size drawn, std::optional<double> width, Fields fields, SharedText query) {
  // A drawn size of 12 by 6 gives a radius of 6, and 4 by 4 gives the least, 5. A width from the
  // client is exempt from that least: 7 gives 3.5.
  const double radius = width ? *width / 2 : std::max({drawn.width / 2, drawn.height / 2, 5.0});
  return {HotSpot::Shape::Circle, {center, center + Point{radius, 0}}, std::move(fields), std::move(query)};
}

void OwnImageMap::set(std::string url, std::optional<std::string> queryFormat, std::optional<std::string> extraAttr) {
  ImageMapFormat format{std::move(url), std::move(queryFormat), std::move(extraAttr), {}};
  checkMapTexts(format);
  isDisabled_ = format.url == "{disable}";
  // Copied before the format is moved from on the next line.
  url_ = format.url, extraAttributes_ = format.extraAttributes.value_or("");
  format_ = std::move(format);
}

void OwnImageMap::setWidth(double width) {
  require(width >= 0, "width is negative");
  width_ = width;
}

// A query that the client gave as empty still counts as given and replaces the usual one.
std::string OwnImageMap::query(std::string_view usual) const {
  return format_ && format_->query ? *format_->query : std::string(usual);
}

void OwnImageMap::apply(HotSpot& spot) const {
  if (!url_.empty()) spot.url = url_;
  if (!extraAttributes_.empty()) spot.extraAttributes = extraAttributes_;
}

}  // namespace vizire
