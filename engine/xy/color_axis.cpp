/*
 * Maps z values to colours and lays out and draws the bar that explains them. Colours come from a
 * gradient spread over the scale or from explicit stops, and stops take precedence wherever both
 * are held. layOut() must run before colours are asked for, since it settles the scale and the
 * levels that lookup() reads; the public getters therefore make the owner lay out first. The bar
 * is measured at the origin, moved into place and then placed again, and paintAxis() draws from
 * the result. On a logarithmic axis range() holds exponents, which are raised to powers of ten
 * before they are compared with values.
 */
#include "xy/color_axis.h"

#include "core/limits.h"
#include "paint/box_style.h"
#include "paint/palette.h"
#include "scale/ticks.h"

namespace vizire {
namespace {

// From deep blue through pale yellow to deep red: evenly bright steps that read well on white and in grey.
const Colors defaultColors = {{0x2B83BA}, {0xABDDA4}, {0xFFFFBF}, {0xFDAE61}, {0xD7191C}};

}  // namespace

Color colorOfElement(const Argument& element) {
  const double number = element.number();
  // Whole numbers that fit a signed 32-bit integer go through the element's own colour conversion.
  // From 2147483648 up, the number is taken as raw bits.
  if (number >= -2147483648.0 && number <= 4294967295.0 && number == std::floor(number) && number < 2147483648.0)
    return element.color();
  // The step through 64 bits matters: turning a negative double straight into an unsigned integer
  // is undefined, while the narrowing from 64 bits keeps the low 32. So 4278190335 becomes
  // 0xFF0000FF.
  return Color{static_cast<std::uint32_t>(static_cast<std::int64_t>(number))};
}

// Owner and theme are kept as pointers and must outlive the axis.
ColorAxis::ColorAxis(const LaidOut& owner, const Theme& theme, bool isContinuous)
    : Axis(owner, theme, Alignment::Right),
      owner_(&owner),
      theme_(&theme),
      isContinuous_(isContinuous),
      colors_(defaultColors) {
  // The scale covers the values as they are: colours are lost on room beyond them or on a zero far away.
  setAutoScale(0, 0, 0);
  setWidth({0});
}

void ColorAxis::setColorGradient(bool isContinuous, std::optional<Colors> colors, std::optional<Color> underflowColor,
                                 std::optional<Color> overflowColor) {
  if (colors) {
    // No list means the default colours, but an empty list is refused: gradientAt() needs at least
    // one colour.
    require(!colors->empty(), "colors is empty");
    require(colors->size() <= static_cast<std::size_t>(limits::contourLevels), "colors has too many colours");
  }
  isContinuous_ = isContinuous;
  colors_ = colors ? *colors : defaultColors;
  underflow_ = underflowColor, overflow_ = overflowColor;
  // The limits that a colour scale set go with it.
  if (!stops_.empty()) setLinearScale({}, {}, 0, 0);
  // Clearing the stops is what brings the gradient into effect. The scale is reset above just when
  // there were stops, so that a scale set by other means survives a change of colours.
  stops_.clear();
}

void ColorAxis::setColorScale(Argument colorStops, std::optional<Color> underflowColor,
                              std::optional<Color> overflowColor) {
  const std::size_t count = colorStops.size();
  require(count >= 2 && count % 2 == 0, "colorStops is not pairs of a value and a colour");
  require(count / 2 <= static_cast<std::size_t>(limits::contourLevels), "colorStops has too many stops");
  std::vector<std::pair<double, Color>> stops;
  for (std::size_t i = 0; i < count; i += 2)
    stops.emplace_back(colorStops[i].number(), colorOfElement(colorStops[i + 1]));
  // Stops may come in any order. The sort is stable because two stops at one value form a step,
  // and their given order says which colour lies below it and which above.
  std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  stops_ = std::move(stops);
  underflow_ = underflowColor, overflow_ = overflowColor;
  // The scale is tied to the stops, so the first and last colours fall exactly on the ends of the
  // bar.
  setLinearScale(stops_.front().first, stops_.back().first, 0, 0);
}

Series ColorAxis::getColorScale() const {
  // Range and levels belong to the last layout, so the owner brings them up to date before they
  // are read.
  owner_->layOut();
  Series stops;
  const auto add = [&](double z, Rgba color) {
    stops.push_back(z);
    stops.push_back(static_cast<double>(color.color().bits));
  };
  if (!stops_.empty()) {
    for (const auto& [z, color] : stops_) add(z, theme_->palette.flat(color));
  } else if (isContinuous_) {
    const Range scale = range();
    const std::size_t count = colors_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // A single colour has no spread to divide by and is reported at the middle of the scale.
      const double share = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.5;
      add(scale.low + share * (scale.high - scale.low), theme_->palette.flat(colors_[i]));
    }
  } else {
    const std::vector<double> ends = levels();
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      // The colour is taken at the middle of the level, as a value on a boundary belongs to the
      // level above. Levels 0, 10, 20 give 0, c0, 10, c0, 10, c1, 20, c1, the doubled stop at 10
      // making the step.
      const Rgba color = colorOf((ends[i] + ends[i + 1]) / 2);
      add(ends[i], color), add(ends[i + 1], color);
    }
  }
  return stops;
}

// Leaves the length and orientation of setPlacement() alone; until that is called they are 0,
// meaning as long as the plot area, and Right.
void ColorAxis::setAxisPos(double x, double y, Alignment alignment) { at_ = Place{{x, y}, alignment}; }

void ColorAxis::setPlacement(double x, double y, Alignment alignment, double length, Alignment orientation) {
  require(length >= 0, "length is negative");
  // Corners and centre are refused because layOut() hands this value on as the side of the axis.
  require(orientation == Alignment::Left || orientation == Alignment::Right || orientation == Alignment::Top ||
              orientation == Alignment::Bottom,
          "orientation is not a side");
  at_ = Place{{x, y}, alignment};
  length_ = length, orientation_ = orientation;
}

void ColorAxis::setLevels(int maxLevels) {
  // Takes effect at the next layout, and there only while no stops are set.
  require(maxLevels > 0 && maxLevels <= limits::contourLevels, "maxLevels is not a count of levels");
  maxLevels_ = maxLevels;
}

void ColorAxis::setCompactAxis(bool b) {
  // Also halves the bar from 20 to 10 pixels. Either way the call overwrites tick lengths and
  // label gap, so settings of one's own must come after it.
  isCompact_ = b;
  if (b)
    setTickLength2(0, 0), setLabelGap({2});
  else
    setTickLength2(5, 3), setLabelGap({3});
}

void ColorAxis::setAxisBorder(Color edgeColor, Effect raisedEffect) { barEdge_ = edgeColor, barEffect_ = raisedEffect; }

void ColorAxis::setBoundingBox(Color fillColor, Color edgeColor, Effect raisedEffect) {
  boxFill_ = fillColor, boxEdge_ = edgeColor, boxEffect_ = raisedEffect;
}

void ColorAxis::setRoundedCorners(double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4) {
  // Radii left out pass the check as 0. The corners round the box; the bar inside it keeps square
  // ones.
  require(r1 >= 0 && r2.value_or(0) >= 0 && r3.value_or(0) >= 0 && r4.value_or(0) >= 0, "a radius is negative");
  corners_ = Corners::of(r1, r2, r3, r4);
}

// The size is known only after a layout, and is 0 for an axis that is not shown.
int ColorAxis::getBoxWidth() const { return owner_->layOut(), roundToInt(box_.width()); }
int ColorAxis::getBoxHeight() const { return owner_->layOut(), roundToInt(box_.height()); }

Color ColorAxis::getColor(double z) const {
  owner_->layOut();
  return colorOf(z).color();
}

ColorAxis::Lookup ColorAxis::lookup() const {
  Lookup lookup;
  lookup.axis_ = this;
  lookup.scale_ = range();
  // For exponents 0 to 3 the ends become 1 and 1000, while scale_ keeps the exponents for the
  // logarithmic shares.
  lookup.low_ = isLogarithmic() ? std::pow(10.0, lookup.scale_.low) : lookup.scale_.low;
  lookup.high_ = isLogarithmic() ? std::pow(10.0, lookup.scale_.high) : lookup.scale_.high;
  // Powers and scale arithmetic round, so a value meant to be the end of the scale may miss it
  // slightly. The slack, relative to the larger end, keeps such a value from taking the underflow
  // or overflow colour.
  lookup.slack_ = 1e-9 * std::max(std::abs(lookup.low_), std::abs(lookup.high_));
  const Palette& palette = theme_->palette;
  if (underflow_) lookup.under_ = palette.flat(*underflow_);
  if (overflow_) lookup.over_ = palette.flat(*overflow_);
  for (const Color color : colors_) lookup.gradient_.push_back(palette.flat(color));
  for (const auto& [z, color] : stops_) lookup.stops_.emplace_back(z, palette.flat(color));
  return lookup;
}

Rgba ColorAxis::Lookup::gradientAt(double share) const {
  const std::size_t count = gradient_.size();
  if (count == 1) return gradient_[0];
  // With five colours a share of 0.6 gives 2.4, so the third and fourth are mixed with 0.4 of the
  // fourth.
  const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(count - 1);
  // Holding the index at the last pair lets a share of 1 mix fully into the last colour, without
  // reading past the end.
  const std::size_t i = std::min(static_cast<std::size_t>(at), count - 2);
  return mixed(gradient_[i], gradient_[i + 1], at - static_cast<double>(i));
}

Rgba ColorAxis::Lookup::operator()(double z) const {
  // A gap gets a default colour value and never reaches the comparisons and searches below.
  if (isGap(z)) return {};
  // Without an underflow colour, the value takes the colour at the low end. The call goes one
  // level deep, as the end itself passes both range checks.
  if (z < low_ - slack_) return under_ ? *under_ : (*this)(low_);
  if (z > high_ + slack_) return over_ ? *over_ : (*this)(high_);
  if (!stops_.empty()) {
    // The last stop at or below z, and the first above it.
    const auto above = std::upper_bound(stops_.begin(), stops_.end(), z,
                                        [](double value, const auto& stop) { return value < stop.first; });
    // Reached by a value within the slack below the first stop.
    if (above == stops_.begin()) return above->second;
    if (above == stops_.end()) return stops_.back().second;
    const auto& [from, fromColor] = *(above - 1);
    const auto& [to, toColor] = *above;
    // The divisor can't be zero, since the upper stop lies strictly above z and the lower one does
    // not. At a step the search passes both stops, so a value exactly on it takes the second
    // colour.
    return mixed(fromColor, toColor, (z - from) / (to - from));
  }
  const auto shareOf = [&](double value) {
    if (axis_->isLogarithmic()) {
      // The floor keeps the logarithm finite for zero and negative values. On a scale from 1 to
      // 1000, a value of 10 has the share 1/3.
      return (std::log10(std::max(value, 1e-300)) - scale_.low) / (scale_.high - scale_.low);
    }
    return (value - low_) / (high_ - low_);
  };
  if (axis_->isContinuous_) return gradientAt(shareOf(z));
  // One colour for each level, the first and the last taking the ends of the gradient.
  const std::vector<double>& ends = axis_->levels_;
  const std::size_t count = ends.size() > 1 ? ends.size() - 1 : 1;
  // Starting at the second end puts whatever lies below the first one into the first level. With
  // ends 0, 10, 20, 30, a value of 10 finds 20 at index 2 and gets level 1, share 0.5.
  const auto above = std::upper_bound(ends.begin() + 1, ends.end(), z);
  // The top end of the scale finds nothing above it and would be one level too far, so it is held
  // in the last one.
  const std::size_t level = std::min(static_cast<std::size_t>(above - ends.begin()) - 1, count - 1);
  return gradientAt(count > 1 ? static_cast<double>(level) / static_cast<double>(count - 1) : 0.5);
}

std::vector<double> ColorAxis::levelsOfScale() const {
  const Range scale = range();
  const double low = isLogarithmic() ? std::pow(10.0, scale.low) : scale.low;
  const double high = isLogarithmic() ? std::pow(10.0, scale.high) : scale.high;
  const double slack = 1e-9 * std::max(std::abs(low), std::abs(high));
  // Both ends of the scale are always included, so the list has at least two values, which colour
  // lookup and painting rely on. A scale of 0 to 25 with major ticks every 10 gives 0, 10, 20, 25.
  std::vector<double> values{low};
  for (const Tick& tick : ticks()) {
    // Ticks that fall on an end, within rounding, are left out; otherwise they would make a level
    // of almost no width.
    if (tick.isMajor && tick.value > low + slack && tick.value < high - slack) values.push_back(tick.value);
  }
  std::sort(values.begin() + 1, values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  values.push_back(high);
  return values;
}

std::vector<double> ColorAxis::minorLevels() const {
  std::vector<double> values;
  for (const Tick& tick : ticks()) {
    if (!tick.isMajor) values.push_back(tick.value);
  }
  std::sort(values.begin(), values.end());
  return values;
}

void ColorAxis::placeBar(const Rect& bar) {
  switch (side()) {
    // The bottom and right edges of a rectangle lie one past its last pixel, hence the - 1.
    // Upright bars start at the bottom, so values rise upwards: a bar 20 wide and 100 high at the
    // origin, labelled on the right, runs from 99 to 0 along x = 19.
    case Alignment::Left: place(bar.bottom - 1, bar.top, bar.left); break;
    case Alignment::Top: place(bar.left, bar.right - 1, bar.top); break;
    case Alignment::Bottom: place(bar.left, bar.right - 1, bar.bottom - 1); break;
    default: place(bar.bottom - 1, bar.top, bar.right - 1);
  }
}

// The bar with its ticks, labels and title.
Rect ColorAxis::extentOf(const Rect& bar) const {
  // Works from the axis as it was last placed, so placeBar() must have been called with the same
  // bar before.
  Rect extent = bar;
  const LineFrame axisLine = lineFrame();
  const double reach = std::ceil(thickness()) + 1;
  if (axisLine.across)
    extent.include(Point{bar.left, axisLine.line + axisLine.out.y * reach});
  else
    extent.include(Point{axisLine.line + axisLine.out.x * reach, bar.top});
  for (const auto& [place, tick] : labelPlaces(bar)) extent.include(place);
  return extent;
}

void ColorAxis::layOut(const Rect& plotArea, double left) {
  // The side comes first, since the direction of the bar and the length chosen below depend on it.
  // An axis without a place stands upright, labelled on the right.
  setSide(at_ ? orientation_ : Alignment::Right);
  const bool across = isHorizontal();
  const double length = std::max(at_ && length_ > 0 ? length_ : (across ? plotArea.width() : plotArea.height()), 1.0);
  if (maxLevels_ > 0 && stops_.empty()) {
    // The finest round step whose levels, from a multiple of it below the values to one above, are no more than
    // asked for.
    static constexpr double multiples[] = {1, 2, 2.5, 5};
    // Without data, 0 to 1 stands in, and a single value is widened by 1, so that there is a span
    // to divide.
    Range z = data_.isEmpty() ? Range{0, 1} : data_;
    if (z.high == z.low) z.high = z.low + 1;
    double step = 0;
    Range rounded = z;
    // Rounding out to multiples of the step can add levels: with a step of 2, values from 1 to 9
    // become 0 to 10, five levels where four may be allowed. Each further try asks for fewer steps
    // until the rounded range fits.
    for (int most = maxLevels_; most >= 1; --most) {
      step = roundStep(z.high - z.low, most, multiples);
      rounded = roundedOut(z.low, z.high, step);
      if ((rounded.high - rounded.low) / step <= maxLevels_ + 1e-9) break;
    }
    scaleExactly(rounded, length);
    setTicksAt(ticksWithin(rounded.low, rounded.high, step, limits::ticks));
  } else {
    scale(data_, length, false, false);
  }
  if (!stops_.empty()) {
    std::vector<double> values;
    for (const auto& [z, color] : stops_) {
      // The stops are sorted, so comparing with the last value is enough to give a step a single
      // tick.
      if (values.empty() || z != values.back()) values.push_back(z);
    }
    setTicksAt(values);
  }
  // Needs the final range and ticks, and must come before the early return: layers may still ask a
  // hidden axis for colours.
  levels_ = levelsOfScale();
  if (!isShown_) {
    bar_ = box_ = {};
    return;
  }
  // Laid out at the origin first: the size of the box decides where the bar goes.
  const Rect origin = across ? Rect{0, 0, length, barWidth()} : Rect{0, 0, barWidth(), length};
  placeBar(origin);
  // The margins are added to the bar with its ticks and labels, and the box is then brought to
  // whole pixels.
  const Rect box = wholePixels(extentOf(origin).grown(margins_));
  Point shift;
  if (at_) {
    shift = Rect::at(at_->point, box.size(), at_->alignment).topLeft() - box.topLeft();
  } else {
    // Here the box sets the horizontal place and the bar the vertical one. If the box begins 5
    // pixels left of the bar and `left` is 400, the bar moves to 405.
    shift = {left - box.left, plotArea.top - origin.top};
  }
  // A whole shift keeps bar and box on the pixel grid they were measured on.
  shift = {std::round(shift.x), std::round(shift.y)};
  bar_ = origin.moved(shift);
  box_ = box.moved(shift);
  // The first placing was for measuring; without this one the ticks and labels would stay at the
  // origin.
  placeBar(bar_);
  // What the axis stands along, for its image maps.
  frame = bar_;
}

void ColorAxis::paintAxis(Painter painter) const {
  if (!isShown_) return;
  paintBox(painter, box_, {boxFill_, boxEdge_, boxEffect_, corners_});
  const bool across = isHorizontal();
  // Where a value lies on the bar: its ends are the bar's edges, as the ends of the scale are its first and last
  // pixels.
  const auto edgeOf = [&](double value) {
    // Pixels run from the first to the last, one less than the bar's length, and are stretched to
    // its edges. On an upright bar from 0 to 100, pixel 49.5 between 99 and 0 has the share 0.5
    // and lies at 50. A bar one pixel long has no span, so the share is 0.
    const double share = end() == start() ? 0 : (pixelOf(value) - start()) / (end() - start());
    return across ? bar_.left + share * bar_.width() : bar_.bottom - share * bar_.height();
  };
  const std::vector<double> ends = levels();
  const Point from = across ? Point{edgeOf(ends.front()), 0} : Point{0, edgeOf(ends.front())};
  const Point to = across ? Point{edgeOf(ends.back()), 0} : Point{0, edgeOf(ends.back())};
  if (!stops_.empty() || isContinuous_) {
    GradientStops stops;
    if (!stops_.empty()) {
      const double low = stops_.front().first, high = stops_.back().first;
      for (const auto& [z, color] : stops_)
        stops.push_back({high > low ? (z - low) / (high - low) : 0, theme_->palette.flat(color)});
    } else {
      // Even a single colour gives two stops, so that the division by count - 1 holds;
      // gradientAt() returns the same colour for both.
      const std::size_t count = std::max<std::size_t>(colors_.size(), 2);
      const Lookup colorOf = lookup();
      for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count - 1);
        stops.push_back({share, colorOf.gradientAt(share)});
      }
    }
    // A gradient needs a direction, so if both ends fall on one point the second is moved by a
    // pixel.
    painter.fill(Path::rectangle(bar_), Gradient::linear(from, to == from ? from + Point{1, 1} : to, stops));
  } else {
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      // Neighbouring levels round the same edge, so they meet without a seam or an overlap.
      const double a = std::round(edgeOf(ends[i])), b = std::round(edgeOf(ends[i + 1]));
      const Rect level = across ? Rect{std::min(a, b), bar_.top, std::max(a, b), bar_.bottom}
                                : Rect{bar_.left, std::min(a, b), bar_.right, std::max(a, b)};
      painter.fill(level, colorOf((ends[i] + ends[i + 1]) / 2).color());
    }
  }
  if (levelMarks_) {
    for (const LevelMark& mark : levelMarks_()) {
      // Marks beyond the scale are skipped, as clamping would draw them at an end where they don't
      // belong.
      if (mark.z < ends.front() || mark.z > ends.back()) continue;
      // A mark at the far end would fall one pixel outside the bar; on a bar from 0 to 100 it is
      // drawn at 99.
      const double at = std::floor(
          std::clamp(edgeOf(mark.z), across ? bar_.left : bar_.top, (across ? bar_.right : bar_.bottom) - 1));
      painter.line(across ? Point{at, bar_.top} : Point{bar_.left, at},
                   across ? Point{at, bar_.bottom - 1} : Point{bar_.right - 1, at}, mark.color, mark.width);
    }
  }
  // The border goes over the colours and marks, with a transparent fill so as not to hide them,
  // and the axis with its ticks and labels comes last.
  paintBox(painter, bar_, {colors::transparent, barEdge_, barEffect_, {}});
  paint(painter, bar_);
}

}  // namespace vizire
