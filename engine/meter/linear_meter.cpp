/*
 * Lays out and paints a straight meter, horizontal or vertical, with zones, bars, a rail, colour
 * scales, pointers and a labelled scale along one side. Layout fixes the rectangle and orientation
 * first, then the side of the scale, then the ticks, and last the places of the zone and bar
 * labels, since each step reads the results of those before it. Painting and coordinate queries
 * then go through one mapping from a value and a depth to a point, where depth is measured from
 * the scale's side into the meter. That mapping takes care of orientation, side and reversal, so
 * most of the drawing code needs no cases for them.
 */
#include "meter/linear_meter.h"

#include "chart/room.h"

namespace vizire {
namespace {

// The same labelGap serves the layout, scaleLabelReach and placedLabels. If they used different
// gaps, a zone's label could land on the scale's labels.
constexpr double meterMargin = 6, labelGap = 3;
constexpr double minLabelSize = 6;  // points, the smallest that a zone's label shrinks to for room

// No first number here goes below -0.35, and layOutContent keeps 0.35 of the thickness free beside
// the meter for pointers that stand out. Look at both when changing either.
PointerFit linearFit(PointerShape shape) {
  switch (shape) {
    case PointerShape::Diamond: return {-0.3, 1, 0.5};
    case PointerShape::Triangular: return {-0.35, 0.75, 0.6};
    case PointerShape::Arrow:
    case PointerShape::Arrow2: return {-0.35, 0.9, 0.55};
    case PointerShape::Line: return {0, 1, 0.08};
    case PointerShape::Pencil: return {-0.35, 0.9, 0.3};
    case PointerShape::Triangular2: return {-0.35, 0.9, 0.35};
    case PointerShape::Line2: return {-0.35, 1, 0.05};
  }
  // Reached only by a value outside the cases above. Without a default case, a compiler can warn
  // when a new shape has none.
  return {0, 1, 0.5};
}

}  // namespace

std::unique_ptr<LinearMeter> LinearMeter::create(Length width, Length height, Color bgColor, Color edgeColor,
                                                 Effect raisedEffect) {
  return std::make_unique<LinearMeter>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

// The axis position is stored as given, even if it does not suit the orientation; layOutContent
// settles that once it knows which side is longer.
void LinearMeter::setMeter(double leftX, double topY, Length width, Length height, Alignment axisPos, bool isReversed) {
  require(width > 0 && height > 0, "the meter has no area");
  rect_ = Rect::at({leftX, topY}, {width, height});
  axisPos_ = axisPos;
  isReversed_ = isReversed;
}

void LinearMeter::setRail(Color railColor, Length railWidth, double railOffset) {
  rail_ = Rail{railColor, railWidth, railOffset};
}

// The box returned is the zone's own label, not a copy, so what the caller changes on it later is
// what layout and painting use.
TextBox& LinearMeter::addZone(Datum startValue, Datum endValue, Color color, std::string label) {
  Band& zone = zones_.emplace_back(Band{startValue.value, endValue.value, color, {}, 0, TextBox(*this, theme_)});
  zone.label.text = std::move(label);
  zone.label.alignment = Alignment::Center;
  return zone.label;
}

// Sets no text, unlike addZone; the caller gives the label its text through the returned box, and
// paintLabel draws nothing for an empty one.
TextBox& LinearMeter::addBar(Datum startValue, Datum endValue, Color color, Effect effect, Length roundedCorners) {
  Band& bar =
      bars_.emplace_back(Band{startValue.value, endValue.value, color, effect, roundedCorners, TextBox(*this, theme_)});
  bar.label.alignment = Alignment::Center;
  return bar.label;
}

// The layout must run first, because at() reads the rectangle, orientation and side that it sets.
// The result is an x on a horizontal meter and a y on a vertical one.
double LinearMeter::getCoor(double v) const {
  layOut();
  const Point point = at(v, 0);
  return isHorizontal_ ? point.x : point.y;
}

// A unit vector from the scale's side into the meter, with y growing downwards. Its negative
// points out towards outside labels. The default case serves Bottom.
Point LinearMeter::inwards() const {
  switch (labelSide_) {
    case Alignment::Top: return {0, 1};
    case Alignment::Left: return {1, 0};
    case Alignment::Right: return {-1, 0};
    default: return {0, -1};
  }
}

Point LinearMeter::at(double value, double depth) const {
  const Rect& r = laidRect_;
  const double share = scale_.share(value), along = isReversed_ ? 1 - share : share;
  // Only the coordinate across the meter matters here; the 0 is dropped when onLine is built.
  const Point edge = labelSide_ == Alignment::Top     ? Point{0, r.top}
                     : labelSide_ == Alignment::Left  ? Point{r.left, 0}
                     : labelSide_ == Alignment::Right ? Point{r.right, 0}
                                                      : Point{0, r.bottom};
  const Point onLine = isHorizontal_ ? Point{std::lerp(r.left, r.right, along), edge.y}
                                     : Point{edge.x, std::lerp(r.bottom, r.top, along)};
  return onLine + inwards() * depth;
}

// The shares from and to count from the side away from the scale, hence the 1 - from. With a
// thickness of 30, shares 0.2 and 0.8 become depths 24 and 6.
Rect LinearMeter::across(double startValue, double endValue, double from, double to) const {
  const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width();
  return Rect::spanning(at(startValue, thickness * (1 - from)), at(endValue, thickness * (1 - to)));
}

void LinearMeter::layOutContent() const {
  const bool inside = labelsInside(false);
  // Set before labelBox measures with it, so that each layout starts from the same size.
  labelSize_ = 8;
  if (rect_) {
    laidRect_ = *rect_;
    isHorizontal_ = rect_->width() >= rect_->height();
  } else {
    // A meter that the client did not place lies along the longer side of the chart, clear of its labels and of
    // the pointers that stand out beyond it.
    const Rect area = contentArea().grown(-meterMargin);
    // A square area counts as horizontal, as does a square placed by the client.
    isHorizontal_ = area.width() >= area.height();
    const Size label = labelBox("100", labelSize_).size();
    // Room for the scale's labels, none if they stand inside. The vertical case takes one and a
    // half widths of the sample, as labels may be wider than it.
    const double band = inside ? 0 : (isHorizontal_ ? label.height : label.width * 1.5) + labelGap + labelOffset();
    // The floor of 4 keeps the thickness positive in a chart too small for its labels.
    const double across = std::max((isHorizontal_ ? area.height() : area.width()) - band, 4.0);
    // The meter and its overhang together take 1.35 thicknesses: a room of 54 gives a meter of 40
    // with 14 beside it. More room than that does not make it thicker.
    const double thickness = std::min(across / 1.35, 40.0), overhang = thickness * 0.35;
    // Half a label and a little more at each end, because the first and last labels are centred on
    // the ends of the scale.
    const double end = isHorizontal_ ? label.width / 2 + 2 : label.height / 2 + 2;
    // The overhang goes above a horizontal meter and to the right of a vertical one, which leaves
    // the band for labels below or to the left, the sides that labelSide_ falls back to.
    laidRect_ = isHorizontal_
                    ? Rect{area.left + end, area.top + overhang, area.right - end, area.top + overhang + thickness}
                    : Rect{area.left + band, area.top + end, area.left + band + thickness, area.bottom - end};
    // Centres the meter in the room left by the limit on thickness. In a width of 200 with a band
    // of 20 and a thickness of 40, it moves right by (200 - 20 - 54) / 2 = 63.
    if (!isHorizontal_)
      laidRect_ = laidRect_.moved({(area.width() - band - thickness * 1.35) / 2, 0});
    else
      laidRect_ = laidRect_.moved({0, (area.height() - band - thickness * 1.35) / 2});
  }
  // The scale can only stand on a long side. A horizontal meter asked for Left gets Bottom, and a
  // vertical one asked for Top gets Left.
  const bool sideFits = isHorizontal_ ? axisPos_ == Alignment::Top || axisPos_ == Alignment::Bottom
                                      : axisPos_ == Alignment::Left || axisPos_ == Alignment::Right;
  labelSide_ = sideFits ? axisPos_ : isHorizontal_ ? Alignment::Bottom : Alignment::Left;
  const double length = isHorizontal_ ? laidRect_.width() : laidRect_.height();
  const bool horizontal = isHorizontal_;
  // Needs the final rectangle for its length, and must come before the zone labels are placed, as
  // scaleLabelReach reads the ticks. The function gives the length that a label takes along the
  // meter: one 20 wide takes 28 on a horizontal meter.
  layOutTicks(
      length, labelSize_, [horizontal](Size size) { return horizontal ? size.width + 8 : size.height * 1.8; }, true);
  // Labels stand in the middle of their zone or bar, unless the client placed them, where questions about their
  // geometry find them.
  // A zone's label too wide for the meter across, or too long for its zone along it, stands beside the meter, away
  // from the scale's labels, which would cover it. There it wraps, then gets smaller, to stay in the picture.
  const auto place = [this](const Band& band, double from, double to, bool fitsAlong) {
    const TextBox& label = band.label;
    // paintLabel prefers the fitted copy, so one left from an earlier layout would be drawn in
    // place of the current label.
    band.fitted.reset();
    const Rect span = across(band.startValue, band.endValue, from, to);
    const Point middle = span.center();
    // A position from the client wins, and the label is then neither wrapped nor shrunk.
    if (label.position) return label.setPlace(label.placeAt(*label.position));
    const Size size = label.size();
    const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width();
    const auto acrossOf = [this](Size s) { return isHorizontal_ ? s.height : s.width; };
    const auto alongOf = [this](Size s) { return isHorizontal_ ? s.width : s.height; };
    // A zone's label must fit both ways to stay in the middle. Bars pass false for fitsAlong, so
    // their labels may run past the ends of the bar.
    if (acrossOf(size) <= thickness && (!fitsAlong || alongOf(size) <= (isHorizontal_ ? span.width() : span.height())))
      return label.setPlace(Rect::at(middle, size, Alignment::Center));
    // Beyond the side away from the scale; or, where that leaves less room, beyond the scale's own labels.
    const Point in = inwards();
    const Rect area = contentArea().grown(-1);
    // Distance from a point to the edge of the area in a direction along one axis. It is negative
    // if the point is already beyond that edge.
    const auto roomFrom = [&](Point start, Point direction) {
      return direction.x > 0   ? area.right - start.x
             : direction.x < 0 ? start.x - area.left
             : direction.y > 0 ? area.bottom - start.y
                               : start.y - area.top;
    };
    const double value = (band.startValue + band.endValue) / 2;
    Point start = at(value, thickness) + in * labelGap, direction = in;
    double room = roomFrom(start, direction);
    // The scale's side is tried only when the far side is too small, and taken only if it offers
    // more room. Starting from scaleLabelReach keeps the label clear of the scale's own.
    if (room < acrossOf(size)) {
      const Point near = at(value, 0) - in * (scaleLabelReach() + labelGap);
      if (roomFrom(near, -in) > room) start = near, direction = -in, room = roomFrom(near, -in);
    }
    const double areaLength = isHorizontal_ ? area.width() : area.height();
    const auto fits = [&](const TextBox& box) {
      const Size s = box.size();
      return acrossOf(s) <= room && alongOf(s) <= areaLength;
    };
    if (!fits(label)) {
      // Works on a copy, so the client's box keeps its own width and size and the next layout
      // starts from them again.
      TextBox fitted = label;
      // At least 1, because a maxWidth of zero or less is taken as no limit in the next line, and
      // room can be negative.
      const double wrap = std::max(isHorizontal_ ? area.width() : room, 1.0);
      if (fitted.style.maxWidth <= 0 || fitted.style.maxWidth > wrap) fitted.style.maxWidth = wrap;
      const double original = fitted.style.size;
      // Each scale applies to the original size, not to the last one: 10 points become 9, 8, 7,
      // then 6, and 8 points become 7.2, 6.4, then 6. The test comes first, so a label that fits
      // once wrapped keeps its size.
      for (const double scale : {0.9, 0.8, 0.7, 0.6}) {
        if (fits(fitted) || fitted.style.size <= minLabelSize) break;
        fitted.style.size = std::max(original * scale, minLabelSize);
      }
      band.fitted = std::move(fitted);
    }
    const TextBox& shown = band.fitted ? *band.fitted : label;
    // The place is stored on the original label even when a fitted copy is shown; paintLabel reads
    // it from there. The label may still be too big after the last step, so it is moved inside the
    // area.
    label.setPlace(movedInside(Rect::at(start, shown.size(), anchorFor(direction)), area));
  };
  // These shares must match those in paintContent, or labels would be centred on something other
  // than the painted zones and bars.
  for (const Band& zone : zones_) place(zone, 0, 1, true);
  for (const Band& bar : bars_) place(bar, 0.2, 0.8, false);
}

// How far beyond the scale's side of the meter its labels reach, with their gap and ticks.
double LinearMeter::scaleLabelReach() const {
  if (labelsInside(false)) return 0;
  const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width();
  double widest = 0;
  for (const MeterTick& tick : ticks()) {
    if (!tick.label || tick.label->empty()) continue;
    const Size size = labelBox(*tick.label, labelSize_).size();
    widest = std::max(widest, isHorizontal_ ? size.height : size.width);
  }
  if (widest <= 0) return 0;
  // A negative tick length points outwards, so only that adds to the reach. An outward tick of 10,
  // a gap of 3, no offset and labels 12 deep give 25. The sum mirrors the one in placedLabels.
  return std::max(-tickLength(MeterTick::Major, thickness * 0.5), 0.0) + labelGap + labelOffset() + widest;
}

void LinearMeter::paintContent(DepthStack& stack) const {
  const Painter body(stack, meterDepth::body, theme_);
  for (const Band& zone : zones_) {
    // A gap has no position on the scale, so the zone is left out along with its label.
    if (isGap(zone.startValue) || isGap(zone.endValue)) continue;
    const Rect place = across(zone.startValue, zone.endValue, 0, 1);
    body.fill(place, zone.color);
    paintLabel(Painter(stack, meterDepth::scale, theme_), zone);
  }
  const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width();
  if (rail_) {
    // The rail's offset is a depth from the scale's side, and it runs the whole length of the
    // scale.
    const Rect place = Rect::spanning(at(scale_.lower, rail_->offset), at(scale_.upper, rail_->offset + rail_->width));
    body.fill(place, rail_->color);
  }
  const Painter bars(stack, meterDepth::bars, theme_);
  for (const Band& bar : bars_) {
    if (isGap(bar.startValue) || isGap(bar.endValue)) continue;
    const Rect place = across(bar.startValue, bar.endValue, 0.2, 0.8);
    // A bar without extent, such as one that ends where it starts, loses its label too.
    if (place.isEmpty()) continue;
    // The bar grows from its start value to its end value, and reversal turns that round. On a
    // horizontal meter a rising bar grows to the right, or to the left when reversed; a falling
    // one does the opposite.
    const bool growsUp = scale_.share(bar.endValue) >= scale_.share(bar.startValue);
    const Alignment growth = isHorizontal_ ? ((growsUp != isReversed_) ? Alignment::Right : Alignment::Left)
                                           : ((growsUp != isReversed_) ? Alignment::Top : Alignment::Bottom);
    paintBox(bars, place, {bar.color, colors::transparent, bar.effect, Corners::of(bar.corners, {}, {}, {})}, growth);
    paintLabel(Painter(stack, meterDepth::scale, theme_), bar);
  }
  for (const auto& [scale, runs] : colorRuns()) {
    const Painter painter(stack, meterDepth::colorScale, theme_);
    // Absolute, since outward ticks have a negative length, and at least 3 in case the ticks are
    // short or have no length.
    const double major = std::max(std::abs(tickLength(MeterTick::Major, thickness * 0.5)), 3.0);
    for (const ColorRun& run : runs) {
      const auto value = [&](double share) { return std::lerp(scale_.lower, scale_.upper, share); };
      std::vector<Point> outline;
      // Goes along one edge of the band, then back along the other in the second loop; the same
      // order in both would make the outline cross itself.
      for (const double share : {run.from, run.to}) {
        outline.push_back(at(value(share), alongScale(scale->startPos, scale->endPos, 0, share)));
      }
      for (const double share : {run.to, run.from}) {
        const double pos = alongScale(scale->startPos, scale->endPos, 0, share);
        outline.push_back(at(value(share), pos + alongScale(scale->startWidth, scale->endWidth, major, share)));
      }
      const Path path = Path::polygon(outline);
      painter.fill(path, Gradient::linear(at(value(run.from), 0), at(value(run.to), 0), run.stops));
      if (scale->edge) painter.stroke(path, *scale->edge);
    }
  }
  paintScale(Painter(stack, meterDepth::scale, theme_));
  for (const MeterPointer& pointer : pointers()) {
    if (isGap(pointer.value)) continue;
    // Pointers start from the side away from the scale and point towards it.
    pointer.paint(Painter(stack, pointer.z, theme_), at(pointer.value, thickness), -inwards(), thickness, linearFit);
  }
}

// Text and style may come from the fitted copy, but the place comes from the original. A z of 0
// means the layer that the caller chose.
void LinearMeter::paintLabel(Painter painter, const Band& band) const {
  const TextBox& label = band.fitted ? *band.fitted : band.label;
  if (!label.text.empty()) label.paint(label.z ? painter.at(label.z) : painter, band.label.place());
}

void LinearMeter::paintScale(Painter painter) const {
  const Point in = inwards();
  if (axisWidth() > 0) {
    const Point from = at(scale_.lower, 0), to = at(scale_.upper, 0);
    // The line lies inside the meter, beside the edge that the ticks start from.
    const Point shift = in * (axisWidth() / 2);
    painter.stroke(Path()
                       .moveTo(from + shift - Point{std::abs(in.y), std::abs(in.x)} * 0.5)
                       .lineTo(to + shift + Point{std::abs(in.y), std::abs(in.x)} * 0.5),
                   axisColor(), axisWidth());
  }
  const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width(), suitable = thickness * 0.5;
  for (const MeterTick& tick : ticks()) {
    const double length = tickLength(tick.level, suitable), width = tickWidth(tick.level);
    const Point base = at(tick.value, 0);
    // A negative length draws the tick outwards, so only zero is skipped.
    if (length != 0 && width > 0) {
      // The direction along the meter, whichever side the scale is on. For a tick 1 wide at x
      // 50.3, the near edge 49.8 rounds to 50 and the centre becomes 50.5, which covers 50 to 51.
      const Point along{std::abs(in.y), std::abs(in.x)};
      // Crisp: a tick of a whole width covers whole pixels.
      const Point center = rounded(base - along * (width / 2)) + along * (width / 2);
      painter.stroke(Path().moveTo(center).lineTo(center + in * length), tickColor(), width);
    }
  }
  paintLabels(painter, placedLabels());
}

std::vector<Meter::PlacedLabel> LinearMeter::placedLabels() const {
  const Point in = inwards();
  const bool inside = labelsInside(false);
  const double thickness = isHorizontal_ ? laidRect_.height() : laidRect_.width();
  const double major = tickLength(MeterTick::Major, thickness * 0.5);
  std::vector<PlacedLabel> labels;
  for (const MeterTick& tick : ticks()) {
    if (!tick.label || tick.label->empty()) continue;
    TextBox box = labelBox(*tick.label, labelSize_);
    // Ticks push the labels away only when they point to the labels' side. With a major length of
    // -8 and no offset, outside labels start at 11 and inside ones at 3.
    const double reach = (inside ? std::max(major, 0.0) : std::max(-major, 0.0)) + labelGap + labelOffset();
    const Point direction = inside ? in : -in;
    const Rect place = boxBeyond(at(tick.value, 0) + direction * reach, direction, box.size());
    // The box is moved only after its size was used for the place. The entry points to its tick,
    // so the list must not outlive the ticks.
    labels.push_back({std::move(box), place, tick.isAdded, &tick});
  }
  return labels;
}

}  // namespace vizire
