/*
 * Turns the labels and limits that a client sets into ticks round the circle, and answers where
 * values and labels lie. The setters only store what they get; scale() then rebuilds the ticks and
 * the limits low_ and high_, on which shareOf() and the questions rest. Each question therefore
 * has the chart lay itself out before it reads them. A linear scale takes precedence over labels
 * for items, and labels added singly join whichever ticks result.
 */
#include "polar/angular_axis.h"

#include "chart/hot_spots.h"
#include "core/limits.h"
#include "polar/polar_chart.h"
#include "scale/ticks.h"
#include "text/format.h"

namespace vizire {
namespace {

// More spokes than this would run together, so items beyond it have labels and spokes only at a step.
constexpr std::size_t spokesAtMost = 36;

}  // namespace

AngularAxis::AngularAxis(const PolarChart& chart, const Theme& theme)
    : chart_(&chart), theme_(&theme), labelStyle_(chart, theme) {
  // Set after the text box is built from the theme, so these two stand in place of its font and
  // size until setLabelStyle() changes them.
  labelStyle_.style.font = "bold";
  labelStyle_.style.size = 10;
}

TextBox& AngularAxis::setLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  return labelStyle_;
}

TextBox& AngularAxis::setLabels(Texts labels) {
  require(labels.size() <= limits::ticks, "labels has more entries than an axis can show");
  labels_ = std::move(labels);
  // scale() prefers a linear scale to item labels, so one left in place would keep these labels
  // from showing.
  linear_.reset();
  return labelStyle_;
}

// The texts are made now, in the theme's present notation, and pass through setLabels(), so its
// limit holds and a linear scale is dropped here too.
TextBox& AngularAxis::setLabels2(Series labels, std::optional<std::string> formatString) {
  Texts texts;
  for (const double value : labels) {
    texts.push_back(formatString ? formatValue(Field(value), *formatString, theme_->notation)
                                 : formatNumber(value, "", theme_->notation));
  }
  return setLabels(std::move(texts));
}

// Kept apart from labels_, so a later setLabels() or linear scale leaves these standing.
void AngularAxis::addLabel(double pos, std::string label) {
  require(extraLabels_.size() < limits::ticks, "there are too many labels");
  extraLabels_.emplace_back(pos, std::move(label));
}

// Only equal limits are refused; a lowerLimit above upperLimit gives a scale that runs backwards.
// A minor step of 0 means no minor ticks.
void AngularAxis::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
  require(upperLimit != lowerLimit, "upperLimit is the same as lowerLimit");
  require(majorTickInc >= 0 && minorTickInc >= 0, "a tick step is negative");
  linear_ = Linear{lowerLimit, upperLimit, majorTickInc, minorTickInc, {}};
}

// With no labels at all, the major step of 0 makes scale() fall back to numbered ticks at a step
// it chooses.
void AngularAxis::setLinearScale2(double lowerLimit, double upperLimit, Texts labels) {
  require(upperLimit != lowerLimit, "upperLimit is the same as lowerLimit");
  require(labels.size() <= limits::ticks, "labels has more entries than an axis can show");
  linear_ = Linear{lowerLimit, upperLimit, 0, 0, std::move(labels)};
}

// Values are stored unconverted, so a zone follows a scale that is set after it.
void AngularAxis::addZone(double startValue, double endValue, double startRadius, OrAuto<double> endRadius,
                          Color fillColor, std::optional<Color> edgeColor) {
  require(zones_.size() < limits::tableCells, "there are too many zones");
  zones_.push_back({startValue, endValue, startRadius, endRadius ? std::optional<double>(*endRadius) : std::nullopt,
                    fillColor, edgeColor});
}

void AngularAxis::addZone2(double startValue, double endValue, Color fillColor, std::optional<Color> edgeColor) {
  require(zones_.size() < limits::tableCells, "there are too many zones");
  zones_.push_back({startValue, endValue, {}, {}, fillColor, edgeColor});
}

// Needs a labelStep of at least 1, as it divides by it. Positions by item are used only without a
// linear scale, when there are labels or the data has no angles.
void AngularAxis::scale(std::size_t items, bool hasAngles, std::size_t labelStep) {
  // Pointers into ticks_, such as labelPlaces may hold, end here and must be taken afresh after
  // this call.
  ticks_.clear();
  byItems_ = !linear_ && (!labels_.empty() || !hasAngles);
  if (byItems_) {
    // The larger count wins: 5 labels for 8 items give 8 positions, the last three unlabelled. The
    // 1 keeps high_ above low_ when there is nothing to show.
    const std::size_t count = std::max<std::size_t>({labels_.size(), items, 1});
    low_ = 0, high_ = static_cast<double>(count);
    // Rounded up: 36 items give step 1, 37 give step 2 and 100 give step 3.
    const std::size_t step = (count + spokesAtMost - 1) / spokesAtMost;
    for (std::size_t i = 0; i < count && ticks_.size() < limits::ticks; i += step) {
      const std::string label = i < labels_.size() ? labels_[i] : "";
      ticks_.push_back({static_cast<double>(i), label != "-", label == "-" ? "" : label});
    }
  } else if (linear_ && !linear_->labels.empty()) {
    low_ = linear_->low, high_ = linear_->high;
    const double count = static_cast<double>(linear_->labels.size());
    for (std::size_t i = 0; i < linear_->labels.size(); ++i) {
      const std::string& label = linear_->labels[i];
      // Four labels from 0 to 360 stand at 0, 90, 180 and 270; count is a double so that i / count
      // keeps its fraction.
      ticks_.push_back({low_ + (high_ - low_) * (i / count), label != "-", label == "-" ? "" : label});
    }
  } else {
    low_ = linear_ ? linear_->low : 0, high_ = linear_ ? linear_->high : 360;
    const double span = std::abs(high_ - low_);
    double step = linear_ && linear_->major > 0 ? linear_->major : span == 360 ? 30 : roundStep(span, 12);
    // A client's step too fine for the tick limit gives way to a chosen one.
    if (span / step > limits::ticks) step = roundStep(span, 12);
    const double from = std::min(low_, high_), to = std::max(low_, high_);
    const int decimals = decimalsOfStep(step);
    // The end of the scale comes round to its start, where the start's label already stands.
    for (const double value : ticksWithin(from, to, step, limits::ticks)) {
      // Compared with high_, not to: on a scale from 360 down to 0, it is 0 that is left out.
      if (std::abs(value - high_) < step * 1e-9) continue;
      ticks_.push_back({value, true, formatNumber(value, std::to_string(decimals), theme_->notation)});
    }
    const double minor = linear_ ? linear_->minor : 0;
    if (minor > 0 && minor < step && span / minor <= limits::ticks) {
      for (const double value : ticksWithin(from, to, minor, limits::ticks)) {
        // Leaves out minor ticks that fall on a major one. From 0 with steps 30 and 10, 30 is 1
        // major and goes, while 40 is 1.33 and stays.
        const double inMajors = (value - from) / step;
        if (std::abs(inMajors - std::round(inMajors)) > 1e-6) ticks_.push_back({value, false, ""});
      }
    }
  }
  std::size_t labelled = 0;
  for (Tick& tick : ticks_) {
    // Only ticks with text are counted, so blank ones use up no turn, and a thinned tick keeps its
    // spoke.
    if (!tick.label.empty() && labelled++ % labelStep != 0) tick.label.clear();
  }
  // Added after the thinning, so these labels are kept whatever labelStep is.
  for (const auto& [pos, label] : extraLabels_) ticks_.push_back({pos, true, label});
}

// Not clamped: on a scale from 0 to 8, 2 gives 0.25 and 10 gives 1.25.
double AngularAxis::shareOf(double value) const { return high_ == low_ ? 0 : (value - low_) / (high_ - low_); }

double AngularAxis::getCoor(double v) const {
  chart_->layOut();
  return chart_->angleOf(v);
}

// Values come in the order of ticks_, so those from addLabel() stand last, unsorted.
Series AngularAxis::getTicks() const {
  chart_->layOut();
  Series values;
  for (const Tick& tick : ticks_) {
    if (tick.isMajor) values.push_back(tick.value);
  }
  return values;
}

std::string AngularAxis::getLabel(int i) const {
  chart_->layOut();
  // Here i is an item's index and the client's text comes back even if thinned or "-"; below, i is
  // a value on the scale, and a thinned label reads as empty.
  if (byItems_) return i >= 0 && static_cast<std::size_t>(i) < labels_.size() ? labels_[i] : "";
  for (const Tick& tick : ticks_) {
    if (tick.isMajor && std::abs(tick.value - i) < 1e-9) return tick.label;
  }
  return "";
}

std::string AngularAxis::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                         std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                         std::optional<double> offsetY) const {
  chart_->layOut();
  std::vector<HotSpot> spots;
  for (const auto& [place, tick] : labelPlaces) spots.push_back(HotSpot::label(place, tick->value, tick->label));
  return htmlImageMap(spots, std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY,
                      theme_->notation);
}

std::string AngularAxis::getAxisImageMap(int noOfSegments, double mapWidth, std::string url,
                                         std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                                         std::optional<double> offsetX, std::optional<double> offsetY) const {
  require(noOfSegments > 0 && noOfSegments <= limits::tableCells, "noOfSegments is not a count of segments");
  require(mapWidth > 0, "mapWidth is not positive");
  chart_->layOut();
  const Point center = chart_->center();
  const double inner = chart_->radius(), outer = inner + mapWidth;
  std::vector<HotSpot> spots;
  for (int i = 0; i < noOfSegments; ++i) {
    // Each segment ends on the expression that starts the next, so they meet without a gap. Four
    // segments from 0 to 360 begin with 0 to 90, whose value is 45.
    const double from = low_ + (high_ - low_) * i / noOfSegments, to = low_ + (high_ - low_) * (i + 1) / noOfSegments;
    HotSpot spot{HotSpot::Shape::Polygon,
                 {},
                 fieldsOf({{"value", Field((from + to) / 2)}, {"minValue", Field(from)}, {"maxValue", Field(to)}}),
                 "value={value}"};
    const double a = chart_->angleOf(from), b = chart_->angleOf(to);
    // The smaller angle goes first, whichever way the angles run.
    Path::sector(center, {outer, outer}, std::min(a, b), std::max(a, b), {inner, inner})
        .flatten([&](std::span<const Point> points, bool) {
          // A hot spot holds a single polygon, so only the first outline is taken.
          if (spot.points.empty()) spot.points.assign(points.begin(), points.end());
        });
    for (Point& point : spot.points) point = rounded(point);
    spots.push_back(std::move(spot));
  }
  return htmlImageMap(spots, std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY,
                      theme_->notation);
}

}  // namespace vizire
