/*
 * Lays out and paints a chart whose data stand at a radius and an angle. The setters and add
 * methods only store settings and layers; layOutContent then finds the centre, scales both axes
 * and settles the radius, and paintContent draws from what it left in the mutable members. Layers
 * hold a reference to the chart and turn their values into pixels through angleOf, radiusOf and
 * pointAt, so those answers hold only after layout. The radius depends on the angular labels,
 * whose gaps depend on the radial axis's labels, so the radial axis is placed twice, with the
 * labels fitted in between.
 */
#include "polar/polar_chart.h"

#include "chart/room.h"
#include "core/limits.h"
#include "paint/palette.h"

namespace vizire {
namespace {

constexpr std::uint32_t keepsColor = 0x80000000;
constexpr double minorTickLength = 3;

// Whether labels in their order round the circle come within two pixels of the next, the last of the first.
bool crowds(const std::vector<std::pair<Rect, const AngularAxis::Tick*>>& places) {
  // Two boxes are near when they overlap after one is widened by 2 on each side: a right edge at
  // 50 and a left edge at 51 count as near, since 51 < 52, while a left edge at 52 does not.
  const auto near = [](const Rect& a, const Rect& b) {
    return a.left < b.right + 2 && b.left < a.right + 2 && a.top < b.bottom + 2 && b.top < a.bottom + 2;
  };
  // Written as i + 1 < size so that an empty list does not wrap the unsigned count below zero.
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    if (near(places[i].first, places[i + 1].first)) return true;
  }
  // With two labels the last and the first are the pair already tested, and with fewer there is no
  // pair at all, so the seam is looked at only from three labels up.
  return places.size() > 2 && near(places.back().first, places.front().first);
}

constexpr double minLabelSize = 6;  // points, the smallest that labels shrink to for room

}  // namespace

std::unique_ptr<PolarChart> PolarChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                               Effect raisedEffect) {
  return std::make_unique<PolarChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

// Both axes are handed theme_, which comes from the Chart base and is therefore constructed before
// them.
PolarChart::PolarChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect), angular_(*this, theme_), radial_(*this, theme_, Alignment::Left) {}

void PolarChart::setPlotArea(double x, double y, Length r, Color bgColor, Color edgeColor, Length edgeWidth) {
  // Either value, once given, replaces the one that layout would work out: the centre of the
  // content area, and the largest radius that leaves the labels room.
  givenCenter_ = Point{x, y}, givenRadius_ = r;
  bgColor_ = bgColor, edgeColor_ = edgeColor, edgeWidth_ = edgeWidth;
}

void PolarChart::setGridColor(Argument rGridColor, Length rGridWidth, Argument aGridColor, Length aGridWidth) {
  // The order of the tests matters: color() is read only once the argument is known to hold
  // neither a left choice nor -1. Only colours can be kept this way; both widths are overwritten
  // on every call.
  const auto kept = [](const Argument& color) {
    return color.leavesChoice() || color.isMinusOne() || color.color().bits == keepsColor;
  };
  if (!kept(rGridColor)) rGridColor_ = rGridColor.color();
  if (!kept(aGridColor)) aGridColor_ = aGridColor.color();
  rGridWidth_ = rGridWidth, aGridWidth_ = aGridWidth;
}

// The layout must come first, because pointAt reads the centre and the axis scales that
// layOutContent sets.
int PolarChart::getXCoor(double r, double a) const { return layOut(), roundToInt(pointAt(r, a).x); }
int PolarChart::getYCoor(double r, double a) const { return layOut(), roundToInt(pointAt(r, a).y); }

template <class T, class... Arguments>
T& PolarChart::addLayer(Arguments&&... arguments) {
  // Layers live on the heap behind unique_ptr, so the returned reference stays valid when the
  // vector grows. The add methods read layers_.size() before the push, which makes a layer's index
  // its own position in layers_.
  require(layers_.size() < limits::tableCells, "the chart has too many layers");
  auto layer = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T& added = *layer;
  layers_.push_back(std::move(layer));
  return added;
}

PolarLayer& PolarChart::addAreaLayer(Series data, OrAuto<Color> color, std::string name) {
  // The palette counter moves on only when the colour is left to the chart. Automatic, explicit,
  // automatic gives the first and third layers neighbouring palette entries, with none used up by
  // the second.
  const Color chosen = color ? *color : Color::paletteEntry(colors::firstDataEntry + nextColor_++);
  return addLayer<PolarLayer>(*this, PolarLayer::Kind::Area, layers_.size(), std::move(data), chosen, std::move(name));
}

PolarLineLayer& PolarChart::addLineLayer(Series data, OrAuto<Color> color, std::string name) {
  const Color chosen = color ? *color : Color::paletteEntry(colors::firstDataEntry + nextColor_++);
  return addLayer<PolarLineLayer>(*this, PolarLayer::Kind::Line, layers_.size(), std::move(data), chosen,
                                  std::move(name));
}

PolarSplineLineLayer& PolarChart::addSplineLineLayer(Series data, OrAuto<Color> color, std::string name) {
  const Color chosen = color ? *color : Color::paletteEntry(colors::firstDataEntry + nextColor_++);
  return addLayer<PolarSplineLineLayer>(*this, PolarLayer::Kind::SplineLine, layers_.size(), std::move(data), chosen,
                                        std::move(name));
}

PolarSplineAreaLayer& PolarChart::addSplineAreaLayer(Series data, OrAuto<Color> color, std::string name) {
  const Color chosen = color ? *color : Color::paletteEntry(colors::firstDataEntry + nextColor_++);
  return addLayer<PolarSplineAreaLayer>(*this, PolarLayer::Kind::SplineArea, layers_.size(), std::move(data), chosen,
                                        std::move(name));
}

PolarVectorLayer& PolarChart::addVectorLayer(Series rData, Series aData, Series lengths, Series directions,
                                             double lengthScale, OrAuto<Color> color, std::string name) {
  const Color chosen = color ? *color : Color::paletteEntry(colors::firstDataEntry + nextColor_++);
  return addLayer<PolarVectorLayer>(*this, layers_.size(), std::move(rData), std::move(aData), std::move(lengths),
                                    std::move(directions), lengthScale, chosen, std::move(name));
}

void PolarChart::setPlotAreaBg(Color bgColor1, std::optional<Color> bgColor2, bool altRings) {
  // altRings matters only when there is a second colour; with one colour paintBackground fills the
  // whole plot area with it.
  ringColor1_ = bgColor1, ringColor2_ = bgColor2, altRings_ = altRings;
}

double PolarChart::angleOf(double value) const {
  // The axis gives a share of the full turn. With a start of 90, a value a quarter of the way
  // round lies at 180 when clockwise and at 0 otherwise. The result is not brought into 0 to 360,
  // so callers that need an order sort it themselves.
  return startAngle_ + (clockwise_ ? 1 : -1) * angular_.shareOf(value) * 360;
}

double PolarChart::radiusOf(double value) const {
  const double along = radial_.pixelOf(value) - (radial_.isHorizontal() ? center_.x : center_.y);
  // Pixels grow to the right and downwards, so the distance is taken as it is for an axis that
  // runs right or down and negated for one that runs up or left. With the centre at y 200 and an
  // upright axis, a value at pixel 150 gives 50. Values on the far side of the centre come out as
  // 0.
  return std::max(radialQuarter_ == 1 || radialQuarter_ == 2 ? along : -along, 0.0);
}

double PolarChart::pixelsPerUnit() const {
  const Range range = radial_.range();
  // A radius of 100 over a range of 0 to 50 gives 2. A range without extent gives 0 instead of a
  // division by zero.
  return range.high > range.low ? radius_ / (range.high - range.low) : 0;
}

double PolarChart::itemAngle(std::size_t item, std::size_t count) const {
  const double i = static_cast<double>(item);
  // On a scale the items divide the turn evenly without coming back to the start: four items take
  // the shares 0, 0.25, 0.5 and 0.75, so the last does not fall on the first. The count is held at
  // 1 or more to keep the division defined.
  return angular_.isByItems() ? i : angular_.valueAt(i / static_cast<double>(std::max<std::size_t>(count, 1)));
}

const std::string* PolarChart::itemLabel(std::size_t item) const {
  return angular_.isByItems() ? angular_.labelOf(item) : nullptr;
}

std::vector<double> PolarChart::spokeAngles() const {
  std::vector<double> angles;
  for (const AngularAxis::Tick& tick : angular_.ticks()) {
    if (tick.isMajor) angles.push_back(angleOf(tick.value));
  }
  return angles;
}

Path PolarChart::shapeAt(double radius) const {
  std::vector<double> angles = spokeAngles();
  // Two spokes or fewer enclose no area, so the outline is then a circle even when polygons are
  // asked for.
  if (!polygonGrid_ || angles.size() < 3) return Path::circle(center_, radius);
  // Sorted so that the corners follow each other round the centre, whatever order the ticks come
  // in.
  std::sort(angles.begin(), angles.end());
  std::vector<Point> corners;
  for (const double angle : angles) corners.push_back(center_ + heading(angle) * radius);
  return Path::polygon(corners);
}

// Sets everything that the painting methods and layers read. The order is fixed: centre and
// quarter, a provisional radial scale to measure its labels, the angular ticks and the radius that
// fits them, and last the radial axis again at that radius.
void PolarChart::layOutContent() const {
  std::size_t items = 0;
  bool hasAngles = false;
  Range values;
  for (const auto& layer : layers_) {
    if (layer->hasAngles()) {
      hasAngles = true;
    } else {
      // Layers with angles of their own do not count towards the items; of the others the longest
      // decides how many there are.
      items = std::max(items, layer->itemCount());
    }
    values.include(layer->valueRange());
  }

  // The largest circle that leaves the angular labels room within the chart.
  const Rect area = contentArea();
  center_ = givenCenter_.value_or(Point{std::round(area.center().x), std::round(area.center().y)});
  if (values.isEmpty()) values = Range{0, 0};
  // The radial axis lies along the first spoke where that is upright or level, and otherwise up to twelve o'clock.
  const double quarters = std::fmod(startAngle_, 360) / 90;
  // A start angle of -90 gives -1 quarters, which becomes 3, the way left; 45 gives 0.5, which is
  // no whole quarter, so the axis goes up. The sum with 4 keeps the remainder from being negative,
  // and the small tolerance takes in rounding in fmod.
  radialQuarter_ =
      std::abs(quarters - std::round(quarters)) < 1e-9 ? (static_cast<int>(std::round(quarters)) + 4) % 4 : 0;
  const Alignment sides[] = {Alignment::Left, Alignment::Bottom, Alignment::Right, Alignment::Top};
  const auto placeRadial = [&](double radius) {
    const Point c = center_;
    // Ticks as dense as on an upright axis, whichever way it lies.
    radial_.setSide(Alignment::Left);
    radial_.scale(values, radius, false, true);
    radial_.setSide(sides[radialQuarter_]);
    switch (radialQuarter_) {
      case 1: radial_.place(c.x, c.x + radius, c.y), radial_.frame = {c.x + 1, c.y, c.x + radius, c.y}; break;
      case 2: radial_.place(c.y, c.y + radius, c.x), radial_.frame = {c.x, c.y + 1, c.x, c.y + radius}; break;
      case 3: radial_.place(c.x, c.x - radius, c.y), radial_.frame = {c.x - radius, c.y, c.x - 1, c.y}; break;
      default: radial_.place(c.y, c.y - radius, c.x), radial_.frame = {c.x, c.y - radius, c.x, c.y - 1};
    }
  };
  // A provisional radius, half the shorter side, just to have radial labels to measure; the final
  // one is not known until the angular labels are placed.
  placeRadial(std::max(std::min(area.width(), area.height()) / 2, 10.0));
  double radialLabel = 0;
  for (const auto& [place, tick] : radial_.labelPlaces(radial_.frame))
    radialLabel = std::max(radialLabel, (radial_.isHorizontal() ? place.width() : place.height()) / 2);
  // A dot product above 0.85 means a direction within about 32 degrees of the radial axis, where
  // half the extent of its largest label, measured along the axis, is added to the gap.
  const Point radialWay = heading(90.0 * radialQuarter_);
  // A label where the radial axis meets the rim stands clear of that axis's last label as well as of the rim.
  const auto gapOf = [&](const AngularAxis::Tick& tick) {
    const Point d = heading(angleOf(tick.value));
    return angular_.labelGap() + (tick.isMajor ? 0 : minorTickLength) + (dot(d, radialWay) > 0.85 ? radialLabel : 0);
  };
  // Labels that would run into each other are left out in turn, every other one, then three of four, and so on.
  for (std::size_t labelStep = 1;; labelStep *= 2) {
    angular_.scale(items, hasAngles, labelStep);
    placeLabels(gapOf);
    if (labelStep >= angular_.ticks().size() || !crowds(angular_.labelPlaces)) break;
  }
  // Ticks and pixels of the provisional pass belong to another radius, so the axis is scaled and
  // placed again before anything asks radiusOf.
  placeRadial(radius_);
  radial_.settle();
}

void PolarChart::placeLabels(const std::function<double(const AngularAxis::Tick&)>& gapOf) const {
  const Rect area = contentArea();
  const TextStyle& given = angular_.labelStyle().style;
  // Reset on each call, because layOutContent calls this once per label step and a style shrunk
  // for more labels must not carry over to fewer.
  laidLabelStyle_ = given;
  if (givenRadius_) {
    radius_ = *givenRadius_;
  } else {
    const double halfWidth = area.width() / 2 - 4, halfHeight = area.height() / 2 - 4;
    const auto fitWith = [&](const TextStyle& style) {
      double fit = std::min(halfWidth, halfHeight) - 4;
      // The labels' angles do not depend on the radius, so they can be measured first.
      for (const AngularAxis::Tick& tick : angular_.ticks()) {
        if (tick.label.empty()) continue;
        const Size size = TextBlock(theme_, tick.label, style).size();
        const Point d = heading(angleOf(tick.value));
        const Point share = vizire::shareOf(anchorFor(d));
        // The part of the label that lies beyond its anchor on the outward side. The anchor stands
        // at radius plus gap along d, so radius = (halfWidth - outX) / |d.x| - gap. With a half
        // width of 146, a label reaching 40 beyond its anchor at three o'clock and a gap of 5, the
        // radius can be 101.
        const double outX = d.x >= 0 ? (1 - share.x) * size.width : share.x * size.width;
        const double outY = d.y < 0 ? share.y * size.height : (1 - share.y) * size.height;
        // A direction almost square to a side is not limited by that side, and dividing by so
        // small a share would mean little.
        if (std::abs(d.x) > 0.05) fit = std::min(fit, (halfWidth - outX) / std::abs(d.x) - gapOf(tick));
        if (std::abs(d.y) > 0.05) fit = std::min(fit, (halfHeight - outY) / std::abs(d.y) - gapOf(tick));
      }
      return fit;
    };
    double fit = fitWith(given);
    // Labels that would leave the plot less than a usable radius wrap in the room beside that radius, then get
    // smaller, as a pie's do.
    const double usable = std::floor(std::min(halfWidth, halfHeight) * 0.4);
    if (fit < usable) {
      double widestGap = 0;
      for (const AngularAxis::Tick& tick : angular_.ticks()) widestGap = std::max(widestGap, gapOf(tick));
      const double room = std::max(halfWidth - usable - widestGap - 4, 30.0);
      // The first scale that reaches the usable radius wins; if none does, the last and smallest
      // stays. The first round keeps the full size and only wraps.
      for (const double scale : {1.0, 0.9, 0.8, 0.7}) {
        TextStyle style = given;
        // A size of 8 goes through 8, 7.2, 6.4 and then 6, since 5.6 is under the minimum. A style
        // already at or below the minimum keeps its size.
        if (given.size > minLabelSize) style.size = std::max(given.size * scale, minLabelSize);
        // Lines break between words: a column narrower than the widest word would break inside it.
        double column = room;
        for (const AngularAxis::Tick& tick : angular_.ticks()) {
          std::size_t start = 0;
          while (start < tick.label.size()) {
            // The last word has no space after it, so find's npos is cut to the label's length.
            // Spaces in a row give end == start and are skipped.
            const std::size_t end = std::min(tick.label.find(' ', start), tick.label.size());
            if (end > start)
              column = std::max(column, TextBlock(theme_, tick.label.substr(start, end - start), style).size().width);
            start = end + 1;
          }
        }
        // A narrower wrapping width that the style already has is left alone.
        if (style.maxWidth <= 0 || style.maxWidth > column) style.maxWidth = column;
        laidLabelStyle_ = style;
        fit = fitWith(style);
        if (fit >= usable) break;
      }
    }
    radius_ = std::max(std::floor(fit), 10.0);
  }
  // Each place points to its tick in angular_.ticks(), so the places hold only while that list
  // stays as it is and are laid anew after each scale.
  angular_.labelPlaces.clear();
  for (const AngularAxis::Tick& tick : angular_.ticks()) {
    if (tick.label.empty()) continue;
    const Point d = heading(angleOf(tick.value));
    const Size size = TextBlock(theme_, tick.label, laidLabelStyle_).size();
    const double reach = radius_ + gapOf(tick);
    angular_.labelPlaces.emplace_back(Rect::at(center_ + d * reach, size, anchorFor(d)), &tick);
  }
}

void PolarChart::paintBackground(Painter painter) const {
  const Path plot = shapeAt(radius_);
  painter.fill(plot, bgColor_);
  if (ringColor1_) {
    if (!ringColor2_) {
      painter.fill(plot, *ringColor1_);
    } else if (altRings_) {
      // From the rim inwards, each ring's colour over the one outside it.
      std::vector<double> radii{radius_};
      for (const Axis::Tick& tick : radial_.ticks()) {
        const double r = radiusOf(tick.value);
        // Ticks within half a pixel of the centre or the rim are left out: one at the rim would
        // repeat the radius already listed and shift the turn of the colours.
        if (tick.isMajor && r > 0.5 && r < radius_ - 0.5) radii.push_back(r);
      }
      std::sort(radii.begin(), radii.end(), std::greater<>());
      for (std::size_t i = 0; i < radii.size(); ++i) {
        // Colours are counted from the centre, so the innermost disc has the first colour. Radii
        // of 100, 75, 50 and 25 are filled with the second, first, second and first.
        painter.fill(shapeAt(radii[i]), (radii.size() - 1 - i) % 2 == 0 ? *ringColor1_ : *ringColor2_);
      }
    } else {
      std::vector<double> angles = spokeAngles();
      std::sort(angles.begin(), angles.end());
      if (angles.size() < 2) {
        painter.fill(plot, *ringColor1_);
      } else {
        painter.clipped(plot, [&](Painter inside) {
          // The sectors reach past the rim and the clip trims them to the outline, be it a circle
          // or a polygon.
          const double r = radius_ * 1.5;
          for (std::size_t i = 0; i < angles.size(); ++i) {
            // The last sector closes the turn: with spokes at 0, 90, 180 and 270 it runs from 270
            // to 360.
            const double from = angles[i], to = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 360;
            inside.fill(Path::sector(center_, {r, r}, from, to), i % 2 == 0 ? *ringColor1_ : *ringColor2_);
          }
        });
      }
    }
  }
  // The radial axis's zones are rings.
  for (const auto& [low, high, color] : radial_.zones()) {
    const double inner = radiusOf(low), outer = std::min(radiusOf(high), radius_);
    if (!(outer > inner)) continue;
    // The even-odd rule makes the inner outline a hole, so what was painted nearer the centre
    // stays visible. A zone that reaches the centre has no hole.
    Path ring = shapeAt(outer);
    if (inner > 0) ring.append(shapeAt(inner));
    painter.fill(ring, color, FillRule::EvenOdd);
  }
  painter.clipped(plot, [&](Painter inside) {
    for (const AngularAxis::Zone& zone : angular_.zones()) {
      const double a = angleOf(zone.start), b = angleOf(zone.end);
      const double inner = zone.innerRadius ? radiusOf(*zone.innerRadius) : 0;
      const double outer = zone.outerRadius ? radiusOf(*zone.outerRadius) : radius_ * 1.5;
      // On an axis that runs anticlockwise the start of a zone has the larger angle, so the two
      // are put in order first. A zone without an outer radius runs past the rim and is cut by the
      // clip.
      const Path sector = Path::sector(center_, {outer, outer}, std::min(a, b), std::max(a, b), {inner, inner});
      inside.fill(sector, zone.fill);
      if (zone.edge) inside.stroke(sector, *zone.edge);
    }
  });
}

void PolarChart::paintGrid(Painter painter) const {
  if (aGridWidth_ > 0) {
    const std::vector<double> angles = spokeAngles();
    for (const double angle : angles) {
      Point end = center_ + heading(angle) * radius_;
      painter.line(center_, end, aGridColor_, aGridWidth_);
    }
  }
  if (rGridWidth_ > 0) {
    bool hasRim = false;
    for (const Axis::Tick& tick : radial_.ticks()) {
      const double r = radiusOf(tick.value);
      if (!tick.isMajor || r < 0.5 || r > radius_ + 0.5) continue;
      // A major tick within half a pixel of the rim draws the outer ring itself; otherwise one is
      // added below, so the grid is closed at the edge.
      hasRim = hasRim || r > radius_ - 0.5;
      painter.stroke(shapeAt(r), rGridColor_, rGridWidth_);
    }
    if (!hasRim) painter.stroke(shapeAt(radius_), rGridColor_, rGridWidth_);
  }
}

// A mark of the radial axis is a ring at its value, labelled where it crosses the radial axis.
void PolarChart::paintMarks(Painter painter) const {
  // The side is the way turned a quarter clockwise: an axis going up, (0, -1), gives (1, 0), to
  // the right.
  const Point way = heading(90.0 * radialQuarter_), side{-way.y, way.x};
  for (const Mark& mark : radial_.marks()) {
    const double r = radiusOf(mark.value);
    // radiusOf turns values below the scale into 0, so this also drops marks that lie off its
    // lower end.
    if (r <= 0 || r > radius_ + 0.5) continue;
    const Painter at = painter.at(mark.z);
    if (mark.lineWidth > 0) at.stroke(shapeAt(r), mark.lineColor, mark.lineWidth);
    if (mark.text.empty()) continue;
    const Point anchor = center_ + way * r + side * 3 + way * 2;
    const TextBox& label = mark;
    const Rect place = label.position ? Rect::at(*label.position, label.size())
                                      : Rect::at(anchor, label.size(), anchorFor(side + way));
    label.setPlace(place);
    label.paint(painter.at(mark.labelDepth()), place);
  }
}

void PolarChart::paintAngularAxis(Painter painter) const {
  for (const AngularAxis::Tick& tick : angular_.ticks()) {
    if (tick.isMajor) continue;
    const Point d = heading(angleOf(tick.value));
    painter.line(center_ + d * radius_, center_ + d * (radius_ + minorTickLength), rGridColor_, 1);
  }
  for (const auto& [place, tick] : angular_.labelPlaces) {
    // Drawn in the style the places were measured with; any other would not fill them.
    TextBlock(theme_, tick->label, laidLabelStyle_).draw(painter, place.topLeft());
  }
}

void PolarChart::paintContent(DepthStack& stack) const {
  paintBackground(Painter(stack, depth::plotArea, theme_));
  const int count = static_cast<int>(layers_.size());
  // Layers take the even steps above the grid's depth. Three layers stand at 2, 4 and 6, and a
  // grid on top at 7, in front of them all.
  paintGrid(Painter(stack, gridOnTop_ ? depth::gridLines + 2 * count + 1 : depth::gridLines, theme_));
  for (int i = 0; i < count; ++i) layers_[i]->paint(stack, depth::gridLines + 2 * (i + 1));
  // The marks, edge and axes share a depth 4096 above the grid's, which is in front of the layers
  // as long as there are fewer than 2048.
  const Painter front(stack, depth::gridLines + 0x1000, theme_);
  paintMarks(front);
  if (edgeWidth_ > 0) front.stroke(shapeAt(radius_), edgeColor_, edgeWidth_);
  paintAngularAxis(front);
  radial_.paint(front, radial_.frame);
}

bool PolarChart::reaches(const Rect& box) const {
  // The circle stands for the plot area here even when its outline is a polygon.
  if (reachesInto(box, center_, {radius_, radius_})) return true;
  for (const auto& [place, tick] : angular_.labelPlaces) {
    if (place.overlaps(box)) return true;
  }
  return false;
}

std::vector<LegendEntry> PolarChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  for (const auto& layer : layers_) {
    if (std::optional<LegendEntry> entry = layer->legendEntry()) entries.push_back(std::move(*entry));
  }
  return entries;
}

void PolarChart::forEachHotSpot(const SpotVisitor& visit) const {
  layOut();
  for (const auto& layer : layers_) {
    layer->eachHotSpot([&](const HotSpot& laid) {
      // Copied because the laid spot is const and the layer's own image map settings are applied
      // to it before the visitor sees it. The layers' spots come before those of the base chart.
      HotSpot spot = laid;
      layer->applyOwnImageMap(spot);
      visit(spot);
    });
  }
  Chart::forEachHotSpot(visit);
}

}  // namespace vizire
