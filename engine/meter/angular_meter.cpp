/*
 * Lays out and paints a round meter: backgrounds, rings, zones, colour scales, ticks with labels,
 * pointers, a cap and glares. The setters mostly record what the client asked for, and choices
 * that depend on the dial's final size wait until layout or painting. Layout settles the centre,
 * radius and label size, which the painting methods then read, so it has to come first. Gradients
 * relative to the dial are deferred for the same reason and ask for the layout themselves. Angles
 * are in degrees, clockwise from twelve o'clock, and a scale may run either way.
 */
#include "meter/angular_meter.h"

#include "paint/color_makers.h"

namespace vizire {
namespace {

// Room left around a dial that the client did not place.
constexpr double dialMargin = 6;
constexpr double labelGap = 3;

// The angle of a point as seen from a centre, clockwise from twelve o'clock.
double angleFrom(Point center, Point point) { return std::atan2(point.x - center.x, center.y - point.y) / radians(1); }

// The box around an arc of the unit circle, with the pivot's surroundings.
Rect unitBoundsOf(double startAngle, double endAngle) {
  // This small box keeps room for the cap and pointer tails even where the arc itself stays far
  // from the pivot.
  Rect bounds{-0.15, -0.15, 0.15, 0.15};
  const double low = std::min(startAngle, endAngle), high = std::max(startAngle, endAngle);
  bounds.include(heading(low));
  bounds.include(heading(high));
  // Between its ends an arc reaches furthest at multiples of 90 degrees. From -135 to 135 the loop
  // adds -90, 0 and 90.
  for (double quarter = std::ceil(low / 90) * 90; quarter <= high; quarter += 90) bounds.include(heading(quarter));
  return bounds;
}

// Gives the proportions for a pointer shape; painting hands this function to the pointer together
// with the dial's radius. The last return serves shapes that the switch does not list.
PointerFit angularFit(PointerShape shape) {
  switch (shape) {
    case PointerShape::Diamond: return {-0.12, 0.85, 0.12};
    case PointerShape::Triangular: return {0, 0.85, 0.1};
    case PointerShape::Arrow:
    case PointerShape::Arrow2: return {-0.1, 0.85, 0.14};
    case PointerShape::Line: return {0, 0.85, 0.02};
    case PointerShape::Pencil: return {-0.1, 0.85, 0.06};
    case PointerShape::Triangular2: return {-0.2, 0.9, 0.07};
    case PointerShape::Line2: return {-0.2, 0.9, 0.012};
  }
  return {0, 1, 0.1};
}

// A full turn is built from circles, since a sector's two ends would meet there. Its hole is an
// inner circle drawn the other way round, from 360 to 0.
Path sectorOf(Point center, double outer, double inner, double startAngle, double endAngle) {
  if (std::abs(endAngle - startAngle) >= 360) {
    Path path = Path::circle(center, outer);
    return inner > 0 ? path.append(Path().arc(center, {inner, inner}, 360, 0).close()) : path;
  }
  return Path::sector(center, {outer, outer}, startAngle, endAngle, {inner, inner});
}

// A relative gradient is keyed apart from the chart's own gradients.
constexpr double relativeKey = -1e300;

}  // namespace

std::unique_ptr<AngularMeter> AngularMeter::create(Length width, Length height, Color bgColor, Color edgeColor,
                                                   Effect raisedEffect) {
  return std::make_unique<AngularMeter>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

// The radii may come in either order, as the larger is stored first. The angles 0 and 360 make
// sectorOf draw a whole ring.
void AngularMeter::addRing(Length startRadius, Length endRadius, Color fillColor, std::optional<Color> edgeColor) {
  rings_.push_back({std::max(startRadius, endRadius), std::min(startRadius, endRadius), 0, 360, fillColor, edgeColor});
}

void AngularMeter::addRingSector(Length startRadius, Length endRadius, double a1, double a2, Color fillColor,
                                 std::optional<Color> edgeColor) {
  rings_.push_back({std::max(startRadius, endRadius), std::min(startRadius, endRadius), a1, a2, fillColor, edgeColor});
}

// Stores a plain cap whose radius is in pixels. It shares its place with the cap of setCap2, so
// the later call wins.
void AngularMeter::setCap(Length radius, Color fillColor, Color edgeColor) {
  cap_ = Cap{fillColor, colors::transparent, edgeColor, radius, false, 0, 0, 0, true};
}

// Fixes the centre and radius together: layout reads the radius on the strength of the centre
// being set. Without this call the dial is fitted to the content area. An end angle below the
// start gives a scale that runs anticlockwise.
void AngularMeter::setMeter(double cx, double cy, Length radius, double startAngle, double endAngle) {
  require(startAngle != endAngle, "endAngle equals startAngle, which leaves no room for a scale");
  require(std::abs(endAngle - startAngle) <= 360, "the scale goes round more than once");
  center_ = Point{cx, cy};
  radius_ = radius;
  startAngle_ = startAngle, endAngle_ = endAngle;
}

void AngularMeter::addZone(Datum startValue, Datum endValue, Length startRadius, OrAuto<Length> endRadius,
                           std::optional<Color> fillColor, std::optional<Color> edgeColor) {
  // An automatic end radius counts as 0, so the zone reaches the centre.
  const double other = endRadius ? endRadius->pixels : 0;
  // The default colour goes by the number of zones added so far, with or without radii, so the
  // first zone gets the first data colour.
  const Color fill = fillColor.value_or(Color::paletteEntry(colors::firstDataEntry + static_cast<int>(zones_.size())));
  zones_.push_back({startValue.value, endValue.value, std::max<double>(startRadius, other),
                    std::min<double>(startRadius, other), fill, edgeColor});
}

// Leaves both radii open; painting then puts the zone along the major ticks, whose length is not
// known yet.
void AngularMeter::addZone2(Datum startValue, Datum endValue, Color fillColor, std::optional<Color> edgeColor) {
  zones_.push_back({startValue.value, endValue.value, std::nullopt, std::nullopt, fillColor, edgeColor});
}

void AngularMeter::addScaleBackground(Length bgRadius, Color fillColor, Length edgeWidth,
                                      std::optional<Color> edgeColor, std::optional<Length> scaleRadius,
                                      std::optional<double> startAngle, std::optional<double> endAngle) {
  backgrounds_.push_back({bgRadius, fillColor, edgeWidth, edgeColor, startAngle, endAngle});
  // The last scale radius given holds for the whole meter, and goes before both the radius of
  // setMeter and a fitted one.
  if (scaleRadius) scaleRadius_ = scaleRadius->pixels;
}

// Radii left out stay unset until painting, when the outer one becomes that of the outermost ring,
// background or scale, and the inner one twice the outer.
void AngularMeter::addGlare(std::optional<Length> radius, double span, double rotate, std::optional<Length> glareRadius,
                            double intensity) {
  require(span > 0 && span < 360, "span is not between 0 and 360 degrees");
  require(intensity >= 0 && intensity <= 1, "intensity is not between 0 and 1");
  glares_.push_back({radius ? std::optional(radius->pixels) : std::nullopt,
                     glareRadius ? std::optional(glareRadius->pixels) : std::nullopt, span, rotate, intensity});
}

void AngularMeter::setCap2(Color backColor, Color frontColor, Color frontEdgeColor, std::optional<double> lightingRatio,
                           std::optional<double> backRadiusRatio, std::optional<double> frontRadiusRatio,
                           std::optional<double> frontEdgeWidthRatio) {
  // The ratios build on one another. With a scale radius of 100 the defaults give a back disc of
  // radius 10, a front one of 7, and an edge 1.05 wide.
  const double back = backRadiusRatio.value_or(0.1), front = frontRadiusRatio.value_or(0.7);
  const double edge = frontEdgeWidthRatio.value_or(0.15), lighting = lightingRatio.value_or(0.5);
  require(back >= 0 && front >= 0 && edge >= 0, "a ratio is negative");
  cap_ = Cap{backColor, frontColor, frontEdgeColor, back, true, std::clamp(lighting, 0.0, 1.0), front, edge, false};
}

MeterPointer& AngularMeter::addPointer2(Datum value, Color fillColor, std::optional<Color> edgeColor,
                                        PointerShape pointerType, std::optional<double> startOffset,
                                        std::optional<double> endOffset, std::optional<double> widthRatio) {
  MeterPointer& pointer = addPointer(value, fillColor, edgeColor);
  pointer.setShapeAndOffset(pointerType, startOffset, endOffset, widthRatio);
  return pointer;
}

Color AngularMeter::relativeRadialGradient(Series gradient, OrAuto<Length> radius) {
  GradientStops stops = gradientStopsOf(theme_, gradient);
  // The key holds what the gradient is built from, with -1 for an automatic radius, so that
  // gradients that differ in any of it have different keys.
  std::vector<double> key{double(Brush::radial), relativeKey, radius ? radius->pixels : -1};
  key.insert(key.end(), gradient.begin(), gradient.end());
  const Rgba middle = colorAt(stops, 0.5);
  // The dial's place may still be open when the client asks for the colour, so the function lays
  // out first and reads the centre and radius only then. It holds a bare pointer to the meter and
  // must not run after the meter is gone.
  return Brush::add(*this, std::move(key), Brush::Deferred{middle, [this, stops, radius] {
                                                             layOut();
                                                             const double r = radius ? radius->pixels : laidRadius_;
                                                             return Gradient::radial(laidCenter_, {r, r}, stops);
                                                           }});
}

Color AngularMeter::relativeLinearGradient(Series gradient, double angle, OrAuto<Length> radius) {
  GradientStops stops = gradientStopsOf(theme_, gradient);
  std::vector<double> key{double(Brush::linear), relativeKey, angle, radius ? radius->pixels : -1};
  key.insert(key.end(), gradient.begin(), gradient.end());
  const Rgba middle = colorAt(stops, 0.5);
  return Brush::add(*this, std::move(key), Brush::Deferred{middle, [this, stops, angle, radius] {
                                                             layOut();
                                                             const double r = radius ? radius->pixels : laidRadius_;
                                                             // The gradient runs through the centre, from the rim
                                                             // opposite this direction to the rim in it.
                                                             const Point way = heading(angle) * r;
                                                             return Gradient::linear(laidCenter_ - way,
                                                                                     laidCenter_ + way, stops);
                                                           }});
}

// On a dial the coordinate of a value is an angle, not a position in pixels.
double AngularMeter::getCoor(double v) const { return angleOf(v); }

// Counts the scale, rings and backgrounds, but not zones or pointers. It reads the laid radius, so
// it needs the layout done.
double AngularMeter::outermostRadius() const {
  double radius = laidRadius_;
  for (const Ring& ring : rings_) radius = std::max(radius, ring.outer);
  for (const Background& background : backgrounds_) radius = std::max(radius, background.radius);
  return radius;
}

// Settles the centre, radius, label size and ticks, in that order, as each step builds on those
// before it.
void AngularMeter::layOutContent() const {
  const bool inside = labelsInside(true);
  // A radius of 85 gives labels of size 10; the size stops at 7 for small dials and at 14 for
  // large ones.
  const auto suitableSize = [](double radius) { return std::clamp(radius / 8.5, 7.0, 14.0); };
  if (center_) {
    laidCenter_ = *center_;
    laidRadius_ = scaleRadius_.value_or(*radius_);
  } else {
    const Rect area = contentArea().grown(-dialMargin);
    const Rect unit = unitBoundsOf(startAngle_, endAngle_);
    // The largest radius at which the unit box, scaled up, fits the area less a margin on all
    // sides. The floor of 1 keeps it positive when the area is too small.
    const auto fit = [&](double margin) {
      return std::max(
          std::min((area.width() - 2 * margin) / unit.width(), (area.height() - 2 * margin) / unit.height()), 1.0);
    };
    // The label size depends on the radius and the radius on the room for labels, so a first fit
    // without labels gives the size. A first radius of 85 means size 10 and a margin of 19 plus
    // the label offset.
    double radius = fit(0);
    // Labels beyond the scale need a band of their own.
    if (!inside) radius = fit(suitableSize(radius) * 1.6 + labelGap + labelOffset());
    laidRadius_ = scaleRadius_.value_or(radius);
    // The pivot is seldom the middle of the box. From -90 to 90 the unit box reaches from 1 above
    // the pivot to 0.15 below it, so the pivot goes 0.425 radii below the area's middle. The
    // fitted radius is used here even when the scale has one of its own.
    laidCenter_ = area.center() - unit.center() * radius;
  }
  labelSize_ = suitableSize(laidRadius_);
  const double major = std::abs(tickLength(MeterTick::Major, laidRadius_ * 0.08));
  const auto layOutAt = [&] {
    // Labels inside stand on a smaller circle and so have less arc to share. The floor of 1 keeps
    // the arc from vanishing when ticks and labels use up the radius.
    const double labelRadius = std::max(inside ? laidRadius_ - major - labelSize_ * 2 : laidRadius_, 1.0);
    const double arc = labelRadius * radians(std::abs(endAngle_ - startAngle_));
    // The room one label takes along the arc, by its longer side, as it may meet the arc at any
    // slant: 30 by 10 takes 40 pixels.
    layOutTicks(arc, labelSize_, [](Size size) { return std::max(size.width, size.height) * 1.2 + 4; });
  };
  layOutAt();
  // Labels inside the face that would reach more than half way to the centre, such as those of many digits, are
  // made smaller, down to the least size, unless the client chose their size.
  if (!inside || hasOwnLabelSize()) return;
  double widest = 0;
  for (const MeterTick& tick : ticks()) {
    if (tick.label && !tick.label->empty()) widest = std::max(widest, labelBox(*tick.label, labelSize_).size().width);
  }
  const double room = laidRadius_ / 2;
  if (widest <= room || labelSize_ <= 7) return;
  // With a radius of 85 the room is 42.5, so labels of size 10 that are 50 wide shrink to 8.5.
  labelSize_ = std::max(7.0, labelSize_ * room / widest);
  // Smaller labels take less room, so the ticks are laid out again for the new size.
  layOutAt();
}

// Paints each group of parts at a depth of its own. Within the body the order of the calls counts:
// backgrounds first, then rings, then zones.
void AngularMeter::paintContent(DepthStack& stack) const {
  const Point c = laidCenter_;
  const double r = laidRadius_;
  const Painter body(stack, meterDepth::body, theme_);
  for (const Background& background : backgrounds_) {
    // True when the client gave neither angle; the outline may then depart from the scale's ends.
    // With either angle given it is an exact sector, and the missing one comes from the scale.
    const bool isChosen = !background.startAngle && !background.endAngle;
    const double a1 = std::min(background.startAngle.value_or(startAngle_), background.endAngle.value_or(endAngle_));
    const double a2 = std::max(background.startAngle.value_or(startAngle_), background.endAngle.value_or(endAngle_));
    const auto outline = [&](double radius) {
      // A dial that is mostly scale is round; a shorter one reaches a little beyond its ends, and round the pivot.
      if (!isChosen) return sectorOf(c, radius, 0, a1, a2);
      // For a scale from -45 to 45 the outer arc runs from -49 to 49, and a small arc then goes on
      // round the far side of the pivot from 49 to 311, which is -49 again.
      if (a2 - a1 > 180) return Path::circle(c, radius);
      return Path()
          .arc(c, {radius, radius}, a1 - 4, a2 + 4)
          .arc(c, {radius * 0.12, radius * 0.12}, a2 + 4, a1 + 356)
          .close();
    };
    body.fill(outline(background.radius), background.fill);
    if (background.edgeWidth > 0) {
      const Color edge = background.edge.value_or(theme_.palette.brightened(background.fill, 0.7));
      // A stroke spreads to both sides of its path, so the path moves in by half the width: radius
      // 100 and width 6 give a path at 97 that covers 94 to 100.
      body.stroke(outline(std::max(background.radius - background.edgeWidth / 2, 0.0)), edge, background.edgeWidth);
    }
  }
  for (const Ring& ring : rings_) {
    const Path path = sectorOf(c, ring.outer, ring.inner, ring.startAngle, ring.endAngle);
    body.fill(path, ring.fill);
    if (ring.edge) body.stroke(path, orMain(*ring.edge, ring.fill));
  }
  const double major = tickLength(MeterTick::Major, r * 0.08);
  for (const Zone& zone : zones_) {
    if (isGap(zone.startValue) || isGap(zone.endValue)) continue;
    // Keeps a zone visible where the major ticks are very short or have no length.
    const double band = std::max(std::abs(major), 3.0);
    // Ticks of positive length point inwards and negative ones outwards, and the zone takes the
    // same side. At radius 100, a length of 8 gives a band from 92 to 100, and -8 one from 100 to
    // 108.
    const double outer = zone.outer.value_or(major >= 0 ? r : r + band);
    const double inner = zone.inner.value_or(major >= 0 ? r - band : r);
    const double a1 = angleOf(zone.startValue), a2 = angleOf(zone.endValue);
    // Both ends on one angle leave nothing to fill.
    if (a1 == a2) continue;
    const Path path = sectorOf(c, outer, inner, a1, a2);
    body.fill(path, zone.fill);
    if (zone.edge) body.stroke(path, orMain(*zone.edge, zone.fill));
  }
  paintColorScales(Painter(stack, meterDepth::colorScale, theme_));
  paintScale(Painter(stack, meterDepth::scale, theme_));
  for (const MeterPointer& pointer : pointers()) {
    pointer.paint(Painter(stack, pointer.z, theme_), c, heading(angleOf(pointer.value)), r, angularFit);
  }
  paintCap(Painter(stack, meterDepth::cap, theme_));
  for (const Glare& glare : glares_) paintGlare(Painter(stack, meterDepth::glare, theme_), glare);
}

// Paints each run of colours as a polygon, since a band whose radius and width change along the
// scale is no plain sector.
void AngularMeter::paintColorScales(Painter painter) const {
  const Point c = laidCenter_;
  const double r = laidRadius_, major = tickLength(MeterTick::Major, r * 0.08);
  for (const auto& [scale, runs] : colorRuns()) {
    for (const ColorRun& run : runs) {
      const double a1 = startAngle_ + run.from * (endAngle_ - startAngle_);
      const double a2 = startAngle_ + run.to * (endAngle_ - startAngle_);
      // About one step for every 2 degrees: a run of 90 degrees takes 45 steps and 92 points. At
      // least one step keeps the division below valid for a very short run.
      const int steps = std::clamp(ceilToInt(std::abs(a2 - a1) / 2), 1, 720);
      std::vector<Point> outline(2 * steps + 2);
      for (int i = 0; i <= steps; ++i) {
        // The share is of the whole scale, not of this run, so that position and width carry on
        // smoothly from one run to the next.
        const double share = std::lerp(run.from, run.to, double(i) / steps);
        const double angle = startAngle_ + share * (endAngle_ - startAngle_);
        const double pos = alongScale(scale->startPos, scale->endPos, r, share);
        const double width = alongScale(scale->startWidth, scale->endWidth, std::max(std::abs(major), 3.0), share);
        outline[i] = c + heading(angle) * pos;
        // The inner edge is filled in from the back of the list, so the outline goes out along one
        // edge and returns along the other without crossing itself. The width is measured inwards
        // and stops at the centre.
        outline[2 * steps + 1 - i] = c + heading(angle) * std::max(pos - width, 0.0);
      }
      const Path path = Path::polygon(outline);
      painter.fill(path, angleGradient(c, a1, a2, 0, 1e6, run.stops));
      if (scale->edge) painter.stroke(path, *scale->edge);
    }
  }
}

void AngularMeter::paintScale(Painter painter) const {
  const Point c = laidCenter_;
  const double r = laidRadius_;
  if (axisWidth() > 0) painter.stroke(Path().arc(c, {r, r}, startAngle_, endAngle_), axisColor(), axisWidth());
  const double suitable = r * 0.08;
  for (const MeterTick& tick : ticks()) {
    const Point way = heading(angleOf(tick.value));
    const double length = tickLength(tick.level, suitable), width = tickWidth(tick.level);
    if (length != 0 && width > 0) {
      // A tick starts at the far side of the axis line and crosses it, so no gap shows between
      // them. At radius 100 with an axis 4 wide, a length of 8 runs from 102 to 92, and -8 from 98
      // to 108.
      const double outer = r + (length > 0 ? axisWidth() / 2 : -axisWidth() / 2);
      painter.stroke(Path().moveTo(c + way * outer).lineTo(c + way * (r - length)), tickColor(), width);
    }
  }
  paintLabels(painter, placedLabels());
}

std::vector<Meter::PlacedLabel> AngularMeter::placedLabels() const {
  const Point c = laidCenter_;
  const double r = laidRadius_;
  const bool inside = labelsInside(true);
  // The sign is kept here, as it tells on which side of the scale the ticks stand.
  const double major = tickLength(MeterTick::Major, r * 0.08);
  // Round a whole circle, the upper end's label would lie on the lower end's.
  const bool isRound = std::abs(endAngle_ - startAngle_) >= 360 - 1e-9;
  std::vector<PlacedLabel> labels;
  for (const MeterTick& tick : ticks()) {
    if (!tick.label || tick.label->empty()) continue;
    // The upper end is dropped only once another label is placed: a full circle from 0 to 12 with
    // both ends labelled shows 0 but not 12.
    if (isRound && !labels.empty() && scale_.share(tick.value) == scale_.share(scale_.upper)) continue;
    const Point way = heading(angleOf(tick.value));
    TextBox box = labelBox(*tick.label, labelSize_);
    // The tick length counts only when the ticks point to the labels' side. Inside, ticks of 8 and
    // no offset put the anchor 11 pixels within the scale; outside, the same ticks add nothing and
    // half the axis width counts instead.
    const double reach =
        (inside ? std::max(major, 0.0) : std::max(-major, 0.0) + axisWidth() / 2) + labelGap + labelOffset();
    const Point anchor = c + way * (inside ? r - reach : r + reach);
    const Rect place = boxBeyond(anchor, inside ? -way : way, box.size());
    // The box is moved from only after its size has been used above. The entry also refers to the
    // tick itself, so it should be used before the ticks are laid out again.
    labels.push_back({std::move(box), place, tick.isAdded, &tick});
  }
  return labels;
}

void AngularMeter::paintCap(Painter painter) const {
  const Point c = laidCenter_;
  if (!cap_) {
    // Where pointers turn, a small disc of the first one's colour hides their ends.
    if (pointers().empty()) return;
    painter.fill(Path::circle(c, std::max(3.0, laidRadius_ * 0.05)), pointers().front().fill);
    return;
  }
  const Cap& cap = *cap_;
  // A cap from setCap2 grows with the dial, while one from setCap keeps its size in pixels.
  const double back = cap.isShare ? cap.radius * laidRadius_ : cap.radius;
  if (cap.isPlain) {
    painter.fill(Path::circle(c, back), cap.back);
    if (!theme_.palette.isInvisible(cap.frontEdge))
      painter.stroke(Path::circle(c, back), orMain(cap.frontEdge, cap.back));
    return;
  }
  const double lit = cap.lighting;
  // The highlight sits towards the upper left. The stops scale the back colour's brightness:
  // lighting of 0.5 gives 1.5 at the middle, 1 half way and 0.75 at the end, and lighting of 0
  // leaves it flat.
  painter.fillShaded(Path::circle(c, back), cap.back, c + Point{-0.4, -0.4} * back, Size{back * 1.6, back * 1.6},
                     {{0, 1 + lit}, {0.5, 1}, {1, 1 - 0.5 * lit}});
  // The edge is at most as wide as the front disc's radius, and its path lies half a width in, so
  // it never reaches beyond the disc.
  const double front = back * cap.frontShare, edge = std::min(front * cap.frontEdgeShare, front);
  painter.fill(Path::circle(c, front), cap.front);
  if (edge > 0) painter.stroke(Path::circle(c, front - edge / 2), cap.frontEdge, edge);
}

// Paints a white shape between the dial's rim and a second arc through the same two end points,
// fading away from the rim. The numbers below are for radius 100, a span of 180, no rotation and
// no inner radius given.
void AngularMeter::paintGlare(Painter painter, const Glare& glare) const {
  const Point c = laidCenter_, up = heading(glare.rotate);
  const double radius = glare.radius.value_or(outermostRadius()), half = glare.span / 2;
  if (!(radius > 0)) return;
  const Point a = c + heading(glare.rotate - half) * radius, b = c + heading(glare.rotate + half) * radius;
  // Half the distance between the ends, here 100.
  const double chord = length(b - a) / 2;
  // The inner edge is an arc through both ends of the outer one, its centre further from the light.
  const double inner = std::max(glare.glareRadius.value_or(2 * radius), chord * 1.0001);
  const Point middle = between(a, b, 0.5);
  // Tells on which side of the pivot the chord's middle lies: towards the light for a span under
  // 180 degrees, away from it for a wider one.
  const double sign = dot(middle - c, up) >= 0 ? 1 : -1;
  const Point innerCenter = middle - up * (sign * std::sqrt(inner * inner - chord * chord));
  // Half the angle the inner arc covers, here 30 degrees, as 100 / 200 is the sine. The inner
  // centre lies about 173 below the chord, so the arc from 30 back to -30 joins the end of the
  // outer arc to its start.
  const double spread = std::asin(std::min(chord / inner, 1.0)) / radians(1);
  const double toward = angleFrom(innerCenter, middle + up * radius);
  Path path;
  path.arc(c, {radius, radius}, glare.rotate - half, glare.rotate + half);
  path.arc(innerCenter, {inner, inner}, toward + spread, toward - spread);
  path.close();
  // The opacity for a share of the intensity: at 0.5 it is 128 at the rim and 38 where the inner
  // arc crosses the middle line.
  const auto alpha = [&](double share) { return opaqueWhite.withAlpha(toChannel(255 * glare.intensity * share)); };
  painter.fill(path, Gradient::linear(c + up * radius, innerCenter + up * inner, {{0, alpha(1)}, {1, alpha(0.3)}}));
}

}  // namespace vizire
