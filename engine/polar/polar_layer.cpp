/*
 * Turns a series into points on a polar chart and draws them as lines, areas, arrows, symbols and
 * labels, with legend keys and hot spots. place() is the common source: it drops gaps and works
 * out pixels from the chart's scales, and both paint and eachHotSpot start from it, so the image
 * map matches the picture. Points keep the index of their item, which is how runs, labels and
 * fields find their data once gaps are gone. The chart must be laid out before place() is called,
 * and must outlive its layers.
 */
#include "polar/polar_layer.h"

#include "core/limits.h"
#include "paint/palette.h"
#include "paint/symbol.h"
#include "polar/polar_chart.h"

namespace vizire {
namespace {

// Runs of points without a gap between them, in the order of their items. Closing the loop joins the last run to
// the first when the gap between them is only the seam.
std::vector<std::vector<const PolarPoint*>> runsOf(const std::vector<PolarPoint>& points, std::size_t itemCount,
                                                   bool closesLoop) {
  // The points must come in rising item order, as place() makes them. The runs hold pointers into
  // that vector, so it has to outlive them.
  std::vector<std::vector<const PolarPoint*>> runs;
  std::size_t expected = 0;
  for (const PolarPoint& point : points) {
    if (runs.empty() || point.item != expected) runs.emplace_back();
    runs.back().push_back(&point);
    expected = point.item + 1;
  }
  // With 5 items and item 2 missing, the runs are {0, 1} and {3, 4}. The first starts at item 0
  // and the last ends at item 4, so closing the loop makes one run {3, 4, 0, 1}. If item 0 or item
  // 4 is missing too, the seam is a real gap and nothing is joined.
  if (closesLoop && runs.size() > 1 && runs.front().front()->item == 0 && runs.back().back()->item + 1 == itemCount) {
    runs.back().insert(runs.back().end(), runs.front().begin(), runs.front().end());
    runs.erase(runs.begin());
  }
  return runs;
}

std::vector<Point> pixelsOf(const std::vector<const PolarPoint*>& run) {
  std::vector<Point> pixels;
  for (const PolarPoint* point : run) pixels.push_back(point->at);
  return pixels;
}

}  // namespace

PolarLayer::PolarLayer(PolarChart& chart, Kind kind, std::size_t index, Series data, Color color, std::string name)
    : chart_(&chart), kind_(kind), index_(index), points_(chart, chart.theme(), {}, color, std::move(name)) {
  // Checked before the move, as the series is empty or unspecified afterwards.
  require(data.size() <= limits::seriesLength, "data is too long");
  points_.data = std::move(data);
}

void PolarLayer::setData(Series data, OrAuto<Color> color, std::string name) {
  require(data.size() <= limits::seriesLength, "data is too long");
  points_.data = std::move(data);
  // The data are always replaced, but an automatic colour and an empty name keep what the layer
  // has.
  if (color) points_.color = *color;
  if (!name.empty()) points_.name = std::move(name);
}

// With an empty series the points go back to the angles the chart gives to items. A series shorter
// than the data leaves the points beyond its end out as gaps.
void PolarLayer::setAngles(Series angles) {
  require(angles.size() <= limits::seriesLength, "angles is too long");
  angles_ = std::move(angles);
}

// Any type but pixels measures on the radial axis, about the point.
void PolarLayer::setSymbolScale(Series zData, int scaleType) {
  using Type = SymbolScale::Type;
  symbolScale_.set(std::move(zData), scaleType == 0 ? Type::Pixels : Type::XAxis, std::nullopt, Type::Pixels);
}

// Only the radial values count; the lengths of arrows do not widen the radial scale.
Range PolarLayer::valueRange() const {
  Range range;
  range.include(points_.data);
  return range;
}

// The chart asks for a value and an angle for each point, and a missing one drops the point
// altogether, along with its symbol, label and hot spot.
std::vector<PolarPoint> PolarLayer::place() const {
  // The cast relies on PolarVectorLayer being the class that passes Kind::Vector; fieldsOf and
  // legendEntry rely on the same.
  const auto* vector = kind_ == Kind::Vector ? static_cast<const PolarVectorLayer*>(this) : nullptr;
  std::vector<PolarPoint> points;
  for (std::size_t i = 0; i < points_.data.size(); ++i) {
    const double value = points_.data[i];
    const double angle = angles_.empty()      ? chart_->itemAngle(i, points_.data.size())
                         : i < angles_.size() ? angles_[i]
                                              : gap;
    if (isGap(value) || isGap(angle)) continue;
    // A logarithmic radial scale has no place for 0 and below, and leaves such a point out as a gap.
    if (chart_->radialAxis().isLogarithmic() && !(value > 0)) continue;
    PolarPoint point{i, value, angle, 0, 0, chart_->pointAt(value, angle)};
    if (vector) {
      const double length = i < vector->lengths_.size() ? vector->lengths_[i] : gap;
      const double direction = i < vector->directions_.size() ? vector->directions_[i] : gap;
      if (isGap(length) || isGap(direction)) continue;
      // A scale of 0 measures lengths in units of the radial axis. At 2 pixels a unit, a length of
      // 15 becomes 30 pixels; with a scale of 3 it becomes 45, whatever the axis.
      const double scale = vector->lengthScale_ == 0 ? chart_->pixelsPerUnit() : vector->lengthScale_;
      point.length = length * scale, point.direction = direction;
    }
    points.push_back(point);
  }
  return points;
}

Fields PolarLayer::fieldsOf(const PolarPoint& point) const {
  // Only points placed by their item have a label; one with an angle of its own gets an empty
  // field.
  const std::string* label = angles_.empty() ? chart_->itemLabel(point.item) : nullptr;
  std::vector<std::pair<std::string_view, Field>> fields = {
      {"value", Field(point.value)},         {"angle", Field(point.angle)}, {"x", Field(point.angle)},
      {"label", Field(label ? *label : "")}, {"dataSet", Field(index_)},    {"dataSetName", Field(points_.name)},
      {"dataItem", Field(point.item)}};
  if (kind_ == Kind::Vector) {
    const auto& vector = static_cast<const PolarVectorLayer&>(*this);
    // The length as given in the data, not the pixels in point.length. The index is within the
    // series because place() drops points beyond its end.
    fields.push_back({"length", Field(vector.lengths_[point.item])});
    fields.push_back({"direction", Field(point.direction)});
  }
  // The lookup keeps a pointer to the chart's extra fields, so the result must not outlive the
  // chart.
  return vizire::fieldsOf(std::move(fields), [extra = &chart_->extraFields(), item = point.item](
                                                 std::string_view name) { return extra->find(name, item); });
}

void PolarLayer::paint(DepthStack& stack, int z) const {
  const std::vector<PolarPoint> points = place();
  const Painter painter(stack, z, chart_->theme());
  // Lines and areas stay within the plot area, as an XY chart's do; arrows, symbols and labels may stand out of it.
  if (kind_ == Kind::Vector) {
    paintShape(painter, points);
  } else {
    // The clip is one pixel wider than the plot area, so a line that runs along the rim does not
    // lose its outer half at once.
    painter.clipped(chart_->shapeAt(chart_->radius() + 1), [&](Painter inside) { paintShape(inside, points); });
  }
  paintSymbols(painter, points);
  paintLabels(painter, points);
}

void PolarLayer::paintShape(Painter painter, const std::vector<PolarPoint>& points) const {
  const bool isArea = kind_ == Kind::Area || kind_ == Kind::SplineArea;
  const bool isSpline = kind_ == Kind::SplineLine || kind_ == Kind::SplineArea;
  const Color color = points_.color;
  // An area is always closed, and falls to the centre across a gap.
  const auto runs = runsOf(points, points_.data.size(), isArea || closesLoop_);
  // Whole means one run that holds every item. A loop joined over the seam can also be a single
  // run, but it is shorter than the data and so stays open at its gap.
  const bool isWhole = runs.size() == 1 && runs[0].size() == points_.data.size() && (isArea || closesLoop_);
  const Point center = chart_->center();
  const auto curve = [&](const std::vector<Point>& line, bool closed) {
    if (isSpline) return closed ? closedSplinePath(line, tension_) : splinePath(line, tension_, Monotonicity::None);
    return closed ? Path::polygon(line) : Path::polyline(line);
  };
  if (isArea) {
    Path outline;
    // With all items present the outline simply goes round. Otherwise, or with two points or
    // fewer, each run becomes a wedge with its tip at the centre.
    if (isWhole && runs[0].size() > 2) {
      outline = curve(pixelsOf(runs[0]), true);
    } else {
      for (const auto& run : runs) {
        // A wedge of one point has no area, so a dot marks it.
        if (run.size() == 1) painter.fill(Path::circle(run[0]->at, 1.5), color);
        Path part = curve(pixelsOf(run), false);
        part.lineTo(center).close();
        outline.append(part);
      }
    }
    if (!outline.isEmpty()) {
      painter.fill(outline, color);
      // An area gets an outline by default only when a border colour is set; an outline wanted
      // without one takes the area's own colour.
      const double width = lineWidth(edgeColor_ ? 1 : 0);
      if (width > 0) painter.stroke(outline, edgeColor_.value_or(color), width);
    }
    return;
  }
  const double width = lineWidth(1);
  if (gapColor_) {
    // Each gap bridged from the end of one run to the start of the next, round the seam too when closing.
    const double bridgeWidth = gapWidth_.value_or(width);
    for (std::size_t r = 0; r < runs.size() && bridgeWidth > 0; ++r) {
      // The last run has a next one only round the seam. In the joined run {3, 4, 0, 1} this is
      // also the first, and the bridge goes from item 1 to item 3, straight over the missing item
      // 2.
      if (r + 1 == runs.size() && (!closesLoop_ || isWhole)) continue;
      const PolarPoint *from = runs[r].back(), *to = runs[(r + 1) % runs.size()].front();
      // A lone run of one point would be bridged to itself. Bridges are straight even on a spline,
      // and are drawn first so that the line lies over their ends.
      if (from != to) painter.strokeRound(Path::polyline(std::vector{from->at, to->at}), *gapColor_, bridgeWidth);
    }
  }
  // Tested only after the bridges, which have a width of their own and can show where the line
  // does not.
  if (!(width > 0)) return;
  for (const auto& run : runs) {
    // A point alone between gaps is a dot of the line's width.
    if (run.size() == 1) {
      // The dot is at least 3 across: a width of 1 gives a radius of 1.5, a width of 5 one of 2.5.
      painter.fill(Path::circle(run[0]->at, std::max(width, 3.0) / 2), color);
      continue;
    }
    // Two points are left open, since closing them would only draw the same line back.
    painter.strokeRound(curve(pixelsOf(run), isWhole && run.size() > 2), color, width);
  }
}

void PolarLayer::paintSymbols(Painter painter, const std::vector<PolarPoint>& points) const {
  const DataSet& set = points_;
  if (!set.symbol.isShown()) return;
  const Color fill = set.symbolFill.value_or(set.color);
  // The symbol's own edge comes first, then the layer's border colour, then a shade made from the
  // fill. legendEntry follows the same order and has to change along with this one.
  const Color edge = set.symbolEdge.value_or(edgeColor_.value_or(painter.palette().brightened(fill, 0.7)));
  for (const PolarPoint& point : points) {
    if (const std::optional<Size> size = symbolSizeOf(point))
      set.symbol.paint(painter, point.at + set.symbolOffset, *size, fill, edge);
  }
}

// No size means that the symbol has no place on its scale, and then it is neither drawn nor given
// a hot spot.
std::optional<Size> PolarLayer::symbolSizeOf(const PolarPoint& point) const {
  if (!symbolScale_.isSet()) return Size{points_.symbolSize.width, points_.symbolSize.height};
  // Along the radius, whichever way it points.
  const SymbolScale::Side radial{[ppu = chart_->pixelsPerUnit()](double v) { return v * ppu; }, point.value};
  // Width and height both use the radial side, so a size in axis units measures the same both
  // ways. The factor is the pixels per unit over the whole axis.
  const auto placed = symbolScale_.place(point.at, valueAt(symbolScale_.zX(), point.item), gap, radial, radial, false);
  if (!placed) return std::nullopt;
  return placed->second;
}

// Outward from the centre, beside the point.
void PolarLayer::paintLabels(Painter painter, const std::vector<PolarPoint>& points) const {
  const Notation& notation = chart_->theme().notation;
  for (const PolarPoint& point : points) {
    const auto label = points_.labels.of(0, static_cast<int>(point.item));
    if (!label) continue;
    // A point at the centre has no outward direction, so its label goes above it.
    Point out = point.at == chart_->center() ? Point{0, -1} : heading(chart_->angleOf(point.angle));
    // On the radial axis, a label stands on the side away from the axis's own labels.
    if (dot(out, chart_->radialWay()) > 0.999) out = chart_->radialLabelSide() * -1;
    const Size size{points_.symbolSize.width, points_.symbolSize.height};
    // A symbol sized by data takes its label inside; with a fixed size, or without a visible
    // symbol, the label stands beside the point at a clearance.
    const bool isBubble = symbolScale_.isSet() && points_.symbol.isShown() && symbolSizeOf(point);
    paintPointLabel(painter, *label, expand(*label->format, fieldsOf(point), notation),
                    isBubble
                        ? labelWithin(point.at + points_.symbolOffset)
                        : labelBeside(point.at, out, labelClearance(points_.symbol, size, out, symbolScale_.isSet())));
  }
}

std::optional<LegendEntry> PolarLayer::legendEntry() const {
  // A layer without a name has no key in the legend.
  if (points_.name.empty()) return std::nullopt;
  LegendEntry entry{points_.name, points_.color};
  const DataSet& set = points_;
  const bool isLine = kind_ == Kind::Line || kind_ == Kind::SplineLine;
  if (isLine || kind_ == Kind::Vector) entry.lineWidth = lineWidth(1);
  // Symbols on a line drawn 0 wide stand alone in their key.
  const Color fill = set.symbolFill.value_or(set.color);
  // The key's symbol has the edge of the symbols drawn, which the layer's border colour gives unless they have one.
  addSymbolKey(entry, set.symbol, {set.symbolSize.width, set.symbolSize.height}, fill,
               set.symbolEdge.value_or(edgeColor_.value_or(chart_->theme().palette.brightened(fill, 0.7))), Theme(),
               isLine && !(entry.lineWidth > 0));
  entry.fields = vizire::fieldsOf({{"dataSetName", Field(points_.name)}, {"label", Field(points_.name)}});
  if (kind_ == Kind::Vector) entry.keySize = static_cast<const PolarVectorLayer&>(*this).iconSize();
  return entry;
}

void PolarLayer::eachHotSpot(const SpotVisitor& visit) const {
  // Hot spots can be asked for before anything is drawn, and place() needs the centre and scales.
  chart_->layOut();
  if (ownMap_.isDisabled()) return;
  // The names in braces are those that fieldsOf supplies, so renaming one there breaks this
  // default query.
  const SharedText query = ownMap_.query("dataSet={dataSet}&dataSetName={dataSetName}&angle={angle}&value={value}");
  // Over the symbol as it is drawn; about the point itself where there is none.
  const PointSymbol& symbol = points_.symbol;
  for (const PolarPoint& point : place()) {
    if (!symbol.isShown()) {
      visit(pointHotSpot(point.at, {}, ownMap_.width(), fieldsOf(point), query));
    } else if (const std::optional<Size> size = symbolSizeOf(point)) {
      visit(pointHotSpot(point.at + points_.symbolOffset, symbol.drawnSize(*size), ownMap_.width(), fieldsOf(point),
                         query));
    }
  }
}

// Gathers the spots of eachHotSpot into an index by item, from which getImageCoor answers.
const SpotIndex& PolarLayer::laidSpots() const {
  return spots_.get([&] {
    std::vector<HotSpot> spots;
    eachHotSpot([&](const HotSpot& spot) { spots.push_back(spot); });
    return SpotIndex(std::move(spots));
  });
}

std::string PolarLayer::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                        std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                        std::optional<double> offsetY) const {
  return htmlImageMap([&](const SpotVisitor& visit) { eachHotSpot(visit); }, std::move(url), std::move(queryFormat),
                      std::move(extraAttr), offsetX, offsetY, chart_->theme().notation);
}

std::string PolarLayer::getImageCoor(int dataItem, std::optional<double> offsetX, std::optional<double> offsetY) const {
  const std::vector<const HotSpot*> spots = laidSpots().ofItem(dataItem);
  // An item without a spot, such as a gap, gives an empty string; offsets left out count as 0.
  return spots.empty() ? "" : spots.front()->area({offsetX.value_or(0), offsetY.value_or(0)});
}

void PolarLineLayer::setGapColor(Color lineColor, OrAuto<double> lineWidth) {
  gapColor_ = lineColor;
  // A negative width becomes 0, which turns the bridges off. An automatic one stays unset, and
  // paintShape then uses the width of the line.
  gapWidth_ = lineWidth ? std::optional<double>(std::max(*lineWidth, 0.0)) : std::nullopt;
}

PolarVectorLayer::PolarVectorLayer(PolarChart& chart, std::size_t index, Series rData, Series aData, Series lengths,
                                   Series directions, double lengthScale, Color color, std::string name)
    : PolarLayer(chart, Kind::Vector, index, std::move(rData), color, std::move(name)) {
  setAngles(std::move(aData));
  setVector(std::move(lengths), std::move(directions), lengthScale);
}

void PolarVectorLayer::setVector(Series lengths, Series directions, double lengthScale) {
  // Both series are checked before either is stored. They may be shorter than the radial values;
  // place() leaves out the points that lack a length or a direction.
  require(lengths.size() <= limits::seriesLength && directions.size() <= limits::seriesLength, "a series is too long");
  lengths_ = std::move(lengths), directions_ = std::move(directions), lengthScale_ = lengthScale;
}

void PolarVectorLayer::setIconSize(Length height, Length width) {
  // Without a positive width the icon is square: a height of 12 and a width of 0 give 12 by 12.
  iconSize_ = Size{width > 0 ? double(width) : double(height), height};
}

void PolarVectorLayer::paintShape(Painter painter, const std::vector<PolarPoint>& points) const {
  const Color edge = edgeColor_.value_or(colors::transparent);
  for (const PolarPoint& point : points) {
    const double length = std::abs(point.length);
    if (!(length > 0)) continue;
    // The direction is in degrees clockwise from twelve o'clock on the page, untouched by the
    // chart's start angle or sense. A negative length turns the arrow round: direction 90 with -20
    // draws 20 pixels to the left.
    const Point along = heading(point.direction) * (point.length < 0 ? -1.0 : 1.0);
    if (const auto ends = arrow_.span(point.at, along, length))
      arrow_.paint(painter, ends->first, ends->second, points_.color, edge, lineWidth(1));
  }
}

}  // namespace vizire
