#include "xy/axis.h"

#include "chart/hot_spots.h"
#include "core/limits.h"
#include "scale/date_ticks.h"
#include "scale/ticks.h"
#include "text/format.h"

namespace vizire {
namespace {

constexpr double defaultSpacing[] = {50, 30};  // between major ticks, across and upright
constexpr double labelSpacing[] = {8, 2};      // the least room between neighbouring labels, across and upright

// A round step over a range whose span may pass the largest double, as from -1e308 to 1e308: then reckoned on halves.
double roundStepOver(Range range, double intervals) {
  const double span = range.high - range.low;
  if (std::isfinite(span)) return roundStep(span, intervals);
  return roundStep(range.high / 2 - range.low / 2, std::max(1.0, intervals / 2));
}

}  // namespace

Axis::Axis(const LaidOut& owner, const Theme& theme, Alignment side)
    : owner_(&owner),
      theme_(&theme),
      side_(side),
      labelStyle_(owner, theme),
      title_(owner, theme),
      titleAlignment_(Alignment::Center) {
  title_.style.size = 8;
  title_.style.font = "bold";
}

TextBox& Axis::setLabelStyle(std::string font, FontSize fontSize, Color fontcolor, double fontAngle) {
  labelStyle_.setFont(std::move(font), fontSize, fontcolor, fontAngle);
  return labelStyle_;
}

TextBox& Axis::setTitle(std::string text, std::string font, FontSize fontSize, Color fontcolor) {
  title_.text = std::move(text);
  title_.setFontStyle(std::move(font), {});
  title_.setFontSize(fontSize, {});
  title_.setFontColor(fontcolor);
  return title_;
}

void Axis::setTitlePos(Alignment alignment, Length titleGap) {
  titleAlignment_ = alignment;
  titleGap_ = titleGap;
}

void Axis::setColors(Color axisColor, Color labelColor, std::optional<Color> titleColor,
                     std::optional<Color> tickColor) {
  axisColor_ = axisColor;
  labelStyle_.setFontColor(labelColor);
  if (titleColor) title_.setFontColor(*titleColor);
  tickColor_ = tickColor.value_or(axisColor);
}

void Axis::setTickLength(double majorTickLen) {
  majorTickLength_ = majorTickLen;
  minorTickLength_ = majorTickLen / 2;
}

void Axis::setTickLength2(double majorTickLen, double minorTickLen) {
  majorTickLength_ = majorTickLen;
  minorTickLength_ = minorTickLen;
}

void Axis::setTickWidth(Length majorTickWidth, OrAuto<Length> minorTickWidth) {
  majorTickWidth_ = majorTickWidth;
  minorTickWidth_ = minorTickWidth.value_or(majorTickWidth);
}

void Axis::setTickColor(Color majorTickColor, std::optional<Color> minorTickColor) {
  tickColor_ = majorTickColor;
  minorTickColor_ = minorTickColor;
}

void Axis::setMargin(double topMargin, std::optional<double> bottomMargin) {
  topMargin_ = topMargin;
  bottomMargin_ = bottomMargin.value_or(0);
}

void Axis::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
  require(topExtension >= 0 && bottomExtension >= 0, "an extension is negative");
  topExtension_ = topExtension, bottomExtension_ = bottomExtension, zeroAffinity_ = zeroAffinity;
}

void Axis::setTickDensity(Length majorTickSpacing, OrAuto<Length> minorTickSpacing) {
  require(majorTickSpacing >= 1, "majorTickSpacing is less than a pixel");
  majorSpacing_ = majorTickSpacing;
  minorSpacing_ = minorTickSpacing.value_or(Length{0});
}

TextBox& Axis::setLabels(Texts labels) {
  require(labels.size() <= limits::seriesLength, "labels is too long");
  allLabels_ = std::move(labels);
  allLabelValues_.clear();
  kind_ = Kind::Labels;
  takeItemRun();
  return labelStyle_;
}

TextBox& Axis::setLabels2(Series labels, std::optional<std::string> formatString) {
  Texts texts;
  if (!formatString && holdsDates(Range::of(labels))) {
    // Chart times with no format are dates, labelled as a date axis labels its ticks.
    texts = dateLabelsOf(labels, theme_->notation);
  } else {
    for (const double value : labels)
      texts.push_back(formatString ? formatValue(Field(value), *formatString, theme_->notation) : formatted(value, -1));
  }
  setLabels(std::move(texts));
  allLabelValues_ = std::move(labels);
  takeItemRun();
  return labelStyle_;
}

void Axis::setItemRun(std::pair<std::size_t, std::size_t> run) {
  if (run == itemRun_) return;
  itemRun_ = run;
  takeItemRun();
}

void Axis::takeItemRun() {
  const std::size_t first = itemRun_.first, length = itemRun_.second;
  const auto part = [&](const auto& all) {
    const std::size_t begin = std::min(first, all.size()), end = begin + std::min(length, all.size() - begin);
    return std::decay_t<decltype(all)>(all.begin() + begin, all.begin() + end);
  };
  labels_ = part(allLabels_);
  labelValues_ = part(allLabelValues_);
}

void Axis::setScale(Kind kind, std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                    double minorTickInc) {
  require(majorTickInc >= 0 && minorTickInc >= 0, "a tick step is negative");
  kind_ = kind;
  spreadLabels_.clear();
  lowerLimit_ = lowerLimit, upperLimit_ = upperLimit;
  majorStep_ = majorTickInc, minorStep_ = minorTickInc;
}

void Axis::setLinearScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                          double minorTickInc) {
  setScale(Kind::Linear, lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void Axis::setLinearScale3(std::optional<std::string> formatString) {
  kind_ = labels_.empty() ? Kind::Automatic : Kind::Labels;
  lowerLimit_.reset(), upperLimit_.reset();
  if (formatString && !formatString->empty()) labelFormat_ = *formatString;
}

void Axis::setLogScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                       double minorTickInc) {
  require((!lowerLimit || *lowerLimit > 0) && (!upperLimit || *upperLimit > 0),
          "the limits of a logarithmic scale must be above 0");
  setScale(Kind::Logarithmic, lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void Axis::setLogScale3(std::string formatString) {
  kind_ = Kind::Logarithmic;
  lowerLimit_.reset(), upperLimit_.reset();
  majorStep_ = minorStep_ = 0;
  if (!formatString.empty()) labelFormat_ = formatString;
}

void Axis::setDateScale(std::optional<double> lowerLimit, std::optional<double> upperLimit, double majorTickInc,
                        double minorTickInc) {
  setScale(Kind::Date, lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void Axis::setDateScale2(double lowerLimit, double upperLimit, Texts labels) {
  setDateScale(lowerLimit, upperLimit, 0, 0);
  spreadLabels_ = std::move(labels);
}

void Axis::setDateScale3(std::optional<std::string> formatString) {
  setDateScale({}, {}, 0, 0);
  if (formatString && !formatString->empty()) labelFormat_ = *formatString;
}

void Axis::scaleDates(Range values, double pixels, double intervals, bool isGiven) {
  if (values.high == values.low) values = {values.low - secondsPerDay / 2, values.high + secondsPerDay / 2};
  range_ = values;
  const Range given = values;
  const auto label = [&](const Series& ticks, DateStep step) { return dateLabelsAt(ticks, step); };
  const auto extent = [&](const std::string& text) {
    const Size size = TextBlock(*theme_, text, labelTextStyle(text)).size();
    return isHorizontal() ? size.width : size.height;
  };
  DateTicks chosen;
  if (majorStep_ > 0) {
    chosen.step = dateStepOf(majorStep_);
  } else {
    chosen = fittedDateTicks(values, pixels, intervals, label, extent, labelSpacing[isHorizontal() ? 0 : 1]);
  }
  // Dates fill the axis; rounding out to a whole week or month would leave it empty at the ends.
  if (!isGiven && (values.high - values.low) < 2 * chosen.step.seconds()) {
    const Range rounded = roundedOutDates(values.low, values.high, chosen.step);
    if (!lowerLimit_) range_.low = rounded.low;
    if (!upperLimit_) range_.high = rounded.high;
  }
  if (majorStep_ > 0 || range_.low != given.low || range_.high != given.high) {
    chosen.ticks = dateTicks(range_.low, range_.high, chosen.step, limits::ticks);
    chosen.labels = label(chosen.ticks, chosen.step);
  }
  dateStep_ = chosen.step;
  ticks_.clear();
  const std::vector<int> rules = formatRules_.empty() ? std::vector<int>() : ruleOf(chosen.ticks);
  for (std::size_t i = 0; i < chosen.ticks.size(); ++i) {
    const bool isMajor = rules.empty() || (rules[i] >= 0 && formatRules_[rules[i]].format != "-");
    if (isMajor || rules[i] >= 0) ticks_.push_back({chosen.ticks[i], isMajor, chosen.labels[i]});
  }
  if (minorStep_ > 0) {
    const DateStep minor = dateStepOf(minorStep_);
    for (const double time : dateTicks(range_.low, range_.high, minor, limits::ticks)) {
      if (std::none_of(ticks_.begin(), ticks_.end(),
                       [&](const Tick& tick) { return std::abs(tick.value - time) < 1e-6; }))
        ticks_.push_back({time, false, ""});
    }
  }
}

void Axis::setLinearScale2(double lowerLimit, double upperLimit, Texts labels) {
  setLinearScale(lowerLimit, upperLimit, 0, 0);
  spreadLabels_ = std::move(labels);
}

void Axis::setLogScale2(double lowerLimit, double upperLimit, Texts labels) {
  setLogScale(lowerLimit, upperLimit, 0, 0);
  spreadLabels_ = std::move(labels);
}

void Axis::addLabel(double pos, std::string label) { extraLabels_.emplace_back(pos, std::move(label)); }

void Axis::addZone(double startValue, double endValue, Color color) {
  require(zones_.size() < limits::tableCells, "there are too many zones");
  zones_.emplace_back(std::min(startValue, endValue), std::max(startValue, endValue), color);
}

Mark& Axis::addMark(double value, Color lineColor, std::string text, std::string font, FontSize fontSize) {
  require(marks_.size() < limits::tableCells, "there are too many marks");
  Mark& mark = marks_.emplace_back(*owner_, *theme_, value, lineColor);
  mark.axis = this;
  mark.text = std::move(text);
  mark.style.font = std::move(font);
  mark.style.size = fontSize;
  return mark;
}

void Axis::placeMarks(const Rect& plotArea) const {
  for (const Mark& mark : marks_) mark.place(*this, plotArea);
}

void Axis::paintMarks(Painter painter, const Rect& plotArea) const {
  for (const Mark& mark : marks_) mark.paint(painter, *this, plotArea);
}

void Axis::setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, OrAuto<int> minorTickOffset) {
  require(majorTickStep >= 0 && minorTickStep >= 0, "a step is negative");
  labelStep_ = {std::max(majorTickStep, 1), minorTickStep, majorTickOffset, minorTickOffset.value_or(majorTickOffset)};
}

void Axis::setMinTickInc(double inc) {
  require(inc >= 0, "inc is negative");
  minTickInc_ = inc;
}

void Axis::syncAxis(const Axis* other, double slope, double intercept) {
  if (!other) return follows_.reset();
  for (const Axis* axis = other; axis; axis = axis->follows_ ? axis->follows_->axis : nullptr) {
    require(axis != this, "the axes would follow each other");
  }
  follows_ = Followed{other, slope, intercept, true};
}

void Axis::syncScale(const Axis* other, double slope, double intercept) {
  syncAxis(other, slope, intercept);
  if (follows_) follows_->takesTicks = false;
}

void Axis::copyAxis(const Axis& other) {
  require(&other != this, "Axis is this axis");
  kind_ = other.kind_, lowerLimit_ = other.lowerLimit_, upperLimit_ = other.upperLimit_;
  majorStep_ = other.majorStep_, minorStep_ = other.minorStep_;
  labelFormat_ = other.labelFormat_, spreadLabels_ = other.spreadLabels_;
  allLabels_ = other.allLabels_, allLabelValues_ = other.allLabelValues_;
  takeItemRun();
  labelStep_ = other.labelStep_, formatRules_ = other.formatRules_;
  labelSpan_ = other.labelSpan_, promotesFirst_ = other.promotesFirst_;
  isReversed_ = other.isReversed_, indent_ = other.indent_;
}

void Axis::setMultiFormat(LabelFilter filter1, std::string format1, LabelFilter filter2, std::string format2,
                          int labelSpan, bool promoteFirst) {
  formatRules_ = {{filter1, std::move(format1)}, {filter2, std::move(format2)}};
  labelSpan_ = std::max(labelSpan, 1);
  promotesFirst_ = promoteFirst;
}

void Axis::setMultiFormat2(LabelFilter filterId, std::string formatString, int labelSpan, bool promoteFirst) {
  if (formatString == "-") {
    formatRules_.push_back({filterId, std::move(formatString)});
    return;
  }
  formatRules_ = {{filterId, std::move(formatString)}};
  labelSpan_ = std::max(labelSpan, 1);
  promotesFirst_ = promoteFirst;
}

std::vector<int> Axis::ruleOf(const Series& values) const {
  std::vector<LabelFilter> filters;
  std::vector<bool> makesMinor;
  for (const FormatRule& rule : formatRules_) filters.push_back(rule.filter), makesMinor.push_back(rule.format == "-");
  return formatsOf(filters, makesMinor, values, promotesFirst_);
}

// On a scale of numbers or of labels, the rules format the major ticks; a tick that none selects has no label, and
// one of the format "-" is a minor tick. A label of text is the value's text, which a format such as "{value}" keeps.
void Axis::applyFormatRules() {
  if (formatRules_.empty()) return;
  std::vector<Tick*> majors;
  Series values;
  for (Tick& tick : ticks_) {
    if (tick.isMajor) majors.push_back(&tick), values.push_back(tick.value);
  }
  const std::vector<int> rules = ruleOf(values);
  for (std::size_t i = 0; i < majors.size(); ++i) {
    Tick& tick = *majors[i];
    const bool shows = rules[i] >= 0 && formatRules_[rules[i]].format != "-";
    const auto item = static_cast<std::size_t>(std::max(0.0, std::round(tick.value)));
    Field field = kind_ == Kind::Labels && item < labels_.size() ? Field(tick.value, labels_[item]) : Field(tick.value);
    field.stepDecimals = stepDecimals_;
    tick.label = shows ? formatValue(field, formatRules_[rules[i]].format, theme_->notation) : "";
    tick.isMajor = shows;
  }
}

// The major ticks of a scale of values take their labels from labelsOf; those that the filters leave without one are
// minor ticks.
void Axis::labelTicks() {
  std::vector<Tick*> majors;
  Series values;
  for (Tick& tick : ticks_) {
    if (tick.isMajor) majors.push_back(&tick), values.push_back(tick.value);
  }
  const Texts labels = labelsOf(values);
  const std::vector<int> rules = formatRules_.empty() ? std::vector<int>() : ruleOf(values);
  for (std::size_t i = 0; i < majors.size(); ++i) {
    majors[i]->label = labels[i];
    if (!rules.empty()) majors[i]->isMajor = rules[i] >= 0 && formatRules_[rules[i]].format != "-";
  }
}

int Axis::getX() const {
  owner_->layOut();
  return roundToInt((isHorizontal() ? std::min(start_, end_) : position_) + offset_.x);
}

int Axis::getY() const {
  owner_->layOut();
  return roundToInt((isHorizontal() ? position_ : std::max(start_, end_)) + offset_.y);
}

// A value is written as the label of a tick at it would be: the label drawn there, or the one that a tick there among
// the others would take. On an axis of labels, a value is an item's position.
std::string Axis::getFormattedLabel(double v, std::string formatString) const {
  owner_->layOut();
  if (isItems_) {
    const double item = std::round(v);
    const bool isItem = item >= 0 && item < static_cast<double>(std::max(labels_.size(), labelValues_.size()));
    const auto i = isItem ? static_cast<std::size_t>(item) : 0;
    if (!formatString.empty()) {
      const double value = isItem && i < labelValues_.size() ? labelValues_[i] : v;
      return formatValue(isItem && i < labels_.size() ? Field(value, labels_[i]) : Field(value), formatString,
                         theme_->notation);
    }
    for (const Tick& tick : ticks_) {
      if (tick.isMajor && !tick.label.empty() && std::round(tick.value) == item) return tick.label;
    }
    return isItem ? itemLabel(i) : labels_.empty() && item >= 0 ? std::to_string(static_cast<long long>(item)) : "";
  }
  if (!formatString.empty()) return formatValue(Field(v), formatString, theme_->notation);
  Series values;
  for (const Tick& tick : ticks_) {
    if (!tick.isMajor) continue;
    if (!tick.label.empty() && std::abs(tick.value - v) <= 1e-12 * std::abs(v)) return tick.label;
    values.push_back(tick.value);
  }
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(std::ranges::upper_bound(values, v) - values.begin());
  values.insert(values.begin() + static_cast<std::ptrdiff_t>(at), v);
  std::string label = labelsOf(values)[at];
  // A value that the filters leave without a label is written in the first format.
  for (std::size_t rule = 0; label.empty() && rule < formatRules_.size(); ++rule) {
    if (formatRules_[rule].format == "-") continue;
    Field field(v);
    field.stepDecimals = decimalsOf(v);
    label = formatValue(field, formatRules_[rule].format, theme_->notation);
  }
  return label;
}

Texts Axis::labelsOf(const Series& values) const {
  if (dateStep_) return dateLabelsAt(values, *dateStep_);
  if (follows_ && follows_->takesTicks && isSameAsFollowed() && formatRules_.empty())
    return follows_->axis->labelsOf(values);
  const std::vector<int> rules = formatRules_.empty() ? std::vector<int>() : ruleOf(values);
  Texts labels;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int decimals = decimalsOf(values[i]);
    if (rules.empty()) {
      labels.push_back(formatted(values[i], decimals));
      continue;
    }
    Field field(values[i]);
    field.stepDecimals = decimals;
    const bool shows = rules[i] >= 0 && formatRules_[rules[i]].format != "-";
    labels.push_back(shows ? formatValue(field, formatRules_[rules[i]].format, theme_->notation) : "");
  }
  return labels;
}

int Axis::decimalsOf(double value) const {
  if (!logTicked_) return stepDecimals_;
  if (logStep_ > 0) return decimalsOfStep(logStep_);
  return value > 0 ? std::max(0, -floorToInt(std::log10(value) + 1e-9)) : -1;
}

bool Axis::isSameAsFollowed() const {
  return follows_ && follows_->slope == 1 && follows_->intercept == 0 && !labelFormat_ && conditionalFormats_.empty();
}

// Labels in the client's format, by its filters, or in one that suits the step and names the larger unit.
Texts Axis::dateLabelsAt(const Series& ticks, DateStep step) const {
  Texts labels;
  if (!formatRules_.empty()) {
    const std::vector<int> rules = ruleOf(ticks);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const bool shows = rules[i] >= 0 && formatRules_[rules[i]].format != "-";
      labels.push_back(shows ? formatValue(Field(ticks[i]), formatRules_[rules[i]].format, theme_->notation) : "");
    }
    return labels;
  }
  if (labelFormat_) {
    for (const double time : ticks) labels.push_back(formatValue(Field(time), *labelFormat_, theme_->notation));
    return labels;
  }
  return dateLabels(ticks, step, theme_->notation);
}

// The label of an item of an axis of labels: its text, or its value in the format of the filter that selects it.
std::string Axis::itemLabel(std::size_t item) const {
  if (!labelValues_.empty() && !formatRules_.empty() && item < labelValues_.size()) {
    const std::vector<int> rules = ruleOf(labelValues_);
    std::size_t rule = rules[item] >= 0 ? static_cast<std::size_t>(rules[item]) : 0;
    if (formatRules_[rule].format == "-") rule = 0;
    return formatRules_[rule].format == "-"
               ? ""
               : formatValue(Field(labelValues_[item]), formatRules_[rule].format, theme_->notation);
  }
  if (item >= labels_.size()) return labels_.empty() ? std::to_string(item) : "";
  if (formatRules_.empty()) return labels_[item];
  Series items;
  for (std::size_t i = 0; i < labels_.size(); ++i) items.push_back(static_cast<double>(i));
  const int rule = ruleOf(items)[item];
  const std::string& format = formatRules_[rule >= 0 ? static_cast<std::size_t>(rule) : 0].format;
  return format == "-" ? labels_[item]
                       : formatValue(Field(static_cast<double>(item), labels_[item]), format, theme_->notation);
}

void Axis::setLabelFormat(std::string formatString) {
  if (!pendingCondition_) {
    labelFormat_ = std::move(formatString);
    return;
  }
  require(conditionalFormats_.size() < limits::tableCells, "there are too many conditional formats");
  conditionalFormats_.push_back({pendingCondition_->first, pendingCondition_->second, std::move(formatString)});
  pendingCondition_.reset();
}

void Axis::setFormatCondition(std::string condition, double operand) {
  static const std::set<std::string, std::less<>> known{"<", "<=", ">", ">=", "=", "!=", "align"};
  require(known.contains(condition), "condition is not <, <=, >, >=, =, != or align");
  require(condition != "align" || operand != 0, "operand of align is 0");
  pendingCondition_ = std::pair(std::move(condition), operand);
}

std::string Axis::formatted(double value, int decimals) const {
  Field field(value);
  field.stepDecimals = decimals;
  for (const ConditionalFormat& rule : conditionalFormats_) {
    const double operand = rule.operand, slack = 1e-9 * std::max(std::abs(value), std::abs(operand));
    const std::string& c = rule.condition;
    const double ratio = c == "align" ? value / operand : 0;
    const bool holds = c == "<"    ? value < operand
                       : c == "<=" ? value <= operand + slack
                       : c == ">"  ? value > operand
                       : c == ">=" ? value >= operand - slack
                       : c == "="  ? std::abs(value - operand) <= slack
                       : c == "!=" ? std::abs(value - operand) > slack
                                   : std::abs(ratio - std::round(ratio)) < 1e-9;
    if (holds) return formatValue(field, rule.format, theme_->notation);
  }
  if (labelFormat_) return formatValue(field, *labelFormat_, theme_->notation);
  return formatNumber(value, decimals >= 0 ? std::to_string(decimals) : "", theme_->notation);
}

// Labels along an upright axis need only their height, which the spacing of its ticks allows for.
bool Axis::labelsFit(double pixels) const {
  if (!isHorizontal()) return true;
  Series values, places, extents;
  for (const Tick& tick : ticks_) {
    if (tick.isMajor) values.push_back(tick.value);
  }
  const Texts labels = labelsOf(values);
  const double span = range_.high - range_.low;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double unit = isLog_ ? std::log10(values[i]) : values[i];
    // A span past the largest double is reckoned on halves, as its pixels are.
    const double share = span == 0             ? 0
                         : std::isfinite(span) ? (unit - range_.low) / span
                                               : (unit / 2 - range_.low / 2) / (range_.high / 2 - range_.low / 2);
    places.push_back(share * pixels);
    extents.push_back(labels[i].empty() ? 0 : TextBlock(*theme_, labels[i], labelTextStyle(labels[i])).size().width);
  }
  return labelsLeaveRoom(places, extents, labelSpacing[0]);
}

std::vector<Axis::Tick> Axis::linearTicks(double step, double minorStep) const {
  std::vector<Tick> ticks;
  for (const double value : ticksWithin(range_.low, range_.high, step, limits::ticks))
    ticks.push_back({value, true, ""});
  if (minorStep > 0 && minorStep < step) {
    for (const double value : ticksWithin(range_.low, range_.high, minorStep, limits::ticks)) {
      const double inMajors = value / step;
      if (std::abs(inMajors - std::round(inMajors)) > 1e-6) ticks.push_back({value, false, ""});
    }
  }
  return ticks;
}

// Ticks at powers of ten, and at 2 and 5 times them where there is room; on a narrow range, at its round step.
std::vector<Axis::Tick> Axis::logTicks() const {
  std::vector<Tick> ticks;
  if (logStep_ > 0) {
    for (const double value :
         ticksWithin(std::pow(10.0, range_.low), std::pow(10.0, range_.high), logStep_, limits::ticks))
      ticks.push_back({value, true, ""});
    return ticks;
  }
  const double low = std::floor(range_.low + 1e-9), high = std::ceil(range_.high - 1e-9);
  const double decades = std::max(range_.high - range_.low, 1e-9);
  const int every = logEvery_ > 0 ? logEvery_ : std::max(1, ceilToInt(decades / 10));
  for (double power = low; power <= high && ticks.size() < limits::ticks; ++power) {
    for (const double multiple : {1.0, 2.0, 5.0}) {
      const double exponent = power + std::log10(multiple);
      if (exponent < range_.low - 1e-9 || exponent > range_.high + 1e-9) continue;
      const bool isMajor = multiple == 1 ? std::fmod(power - low, every) == 0 : decades <= 2 && logNamesMultiples_;
      if (multiple == 1 || decades <= 4) {
        const double value = std::pow(10.0, exponent);
        ticks.push_back({value, isMajor, ""});
      }
    }
  }
  return ticks;
}

// The first rule that selects an item gives its label, and a rule of "-" a minor tick. A label that would come
// within labelSpan items of the one before, or run into it, is left out, unless it is of the first rule and that one
// is not: the start of a year or a month wins over a plain day.
void Axis::scaleValueLabels(double count, double pixels) {
  const double perItem = pixels / std::max(count, 1.0), spacing = 4;
  struct Placed {
    std::size_t tick, item;
    double start, end;
    bool isFirstRule;
  };
  std::optional<Placed> last;
  for (std::size_t i = 0; i < labelValues_.size() && ticks_.size() < limits::ticks; ++i) {
    std::size_t rank = 0;
    while (rank < formatRules_.size() && !formatRules_[rank].filter.selects(labelValues_, i)) ++rank;
    const bool isSelected = rank < formatRules_.size();
    if (!isSelected && !(i == 0 && promotesFirst_)) continue;
    if (isSelected && formatRules_[rank].format == "-") {
      ticks_.push_back({static_cast<double>(i), false, ""});
      continue;
    }
    // The first label takes the first format, so that it says what the others leave out, such as the year; a label
    // of that format's own may still take its place.
    const bool isPromoted = promotesFirst_ && !last && (!isSelected || rank > 0);
    const std::string& format = formatRules_[isPromoted ? 0 : rank].format;
    std::string label = formatValue(Field(labelValues_[i]), format, theme_->notation);
    const Size size = TextBlock(*theme_, label, labelStyle_.style).size();
    const double extent = isHorizontal() ? size.width : size.height, centre = static_cast<double>(i) * perItem;
    const Placed place{ticks_.size(), i, centre - extent / 2, centre + extent / 2, !isPromoted && rank == 0};
    if (last && (place.start < last->end + spacing || i - last->item < static_cast<std::size_t>(labelSpan_))) {
      if (!place.isFirstRule || last->isFirstRule) {
        ticks_.push_back({static_cast<double>(i), false, ""});
        continue;
      }
      ticks_[last->tick].label.clear(), ticks_[last->tick].isMajor = false;
    }
    ticks_.push_back({static_cast<double>(i), true, std::move(label)});
    last = place;
  }
}

// Labels too wide for their items are wrapped to the width of an item, or else turned upright; only where even
// upright labels would run into each other, on a long axis, are some left out, at the regular step given.
int Axis::fitCategoryLabels(double count, double pixels, int step) {
  const double perItem = pixels / std::max(count, 1.0);
  const double wrap = std::floor(perItem - 6);
  // Wrapped between words, never within one, in at most three lines; a little smaller if need be.
  for (const double scale : {1.0, 0.85}) {
    TextStyle wrapped = labelStyle_.style;
    wrapped.size *= scale, wrapped.width *= scale;
    if (wrap < 16) break;
    bool fits = true;
    for (std::size_t i = 0; i < labels_.size() && fits; ++i) {
      std::string_view rest = labels_[i];
      while (fits && !rest.empty()) {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        fits = TextBlock(*theme_, rest.substr(0, space), wrapped).size().width <= wrap;
        rest.remove_prefix(std::min(space + 1, rest.size()));
      }
      wrapped.maxWidth = wrap;
      const TextBlock block(*theme_, labels_[i], wrapped);
      fits = fits && block.size().height <= 3 * block.lineDistance() + 1;
      wrapped.maxWidth = 0;
    }
    if (fits) {
      labelWrap_ = wrap, labelScale_ = scale;
      return 1;
    }
  }
  TextStyle turned = labelStyle_.style;
  turned.angle = 90;
  if (TextBlock(*theme_, "Ag", turned).size().width + 4 <= perItem) {
    labelTurn_ = 90;
    return 1;
  }
  return step;
}

TextStyle Axis::labelTextStyle(std::string_view label) const {
  TextStyle style = labelStyle_.style;
  // The lines of a label of several, such as a date over its year, line up towards the axis.
  if (labelWrap_ > 0 || label.find('\n') != std::string_view::npos)
    style.justification = side_ == Alignment::Left ? 1 : side_ == Alignment::Right ? 0 : 0.5;
  if (labelWrap_ > 0) style.maxWidth = labelWrap_, style.size *= labelScale_, style.width *= labelScale_;
  if (labelTurn_ != 0) style.angle = labelTurn_;
  return style;
}

void Axis::scale(Range data, double pixels, bool isCategory, bool includesZero, std::optional<Range> bound) {
  // The margins are no part of the scale, so ticks are spaced over what is left.
  pixels = std::max(1.0, pixels - topMargin_ - bottomMargin_);
  isLog_ = kind_ == Kind::Logarithmic;
  logStep_ = 0, logTicked_ = false, isItems_ = false, logEvery_ = 0, logNamesMultiples_ = true;
  dateStep_.reset(), stepDecimals_ = -1, labelWrap_ = 0, labelTurn_ = 0, labelScale_ = 1;
  const double spacing = majorSpacing_ > 0 ? majorSpacing_ : defaultSpacing[isHorizontal() ? 0 : 1];
  const double intervals = std::max(1.0, std::floor(std::max(pixels, 1.0) / spacing));
  if (kind_ == Kind::Labels || (kind_ == Kind::Automatic && isCategory)) {
    isItems_ = true;
    const double count = std::max<double>({static_cast<double>(labels_.size()), data.isEmpty() ? 1 : data.high + 1, 1});
    isIndented_ = indent_.value_or(true);
    range_ = {0, count - 1};
    ticks_.clear();
    if (!labelValues_.empty() && !formatRules_.empty()) return scaleValueLabels(count, pixels);
    // Labels that would run into each other are left out in turn. Without labels, items are counted from 0.
    double widest = 1;
    TextStyle style = labelStyle_.style;
    if (labels_.empty())
      widest = TextBlock(*theme_, std::to_string(static_cast<long long>(count - 1)), style).size().width;
    for (const std::string& label : labels_) {
      widest = std::max(widest, TextBlock(*theme_, label, style).size().width);
      if (widest > pixels) break;
    }
    const double room = isHorizontal() ? widest + 6 : 14;
    int step = std::max(1, ceilToInt(room / std::max(pixels / std::max(count, 1.0), 1e-9)));
    if (step > 1 && isHorizontal() && !labels_.empty() && !labelStep_ && formatRules_.empty() && style.angle == 0 &&
        style.maxWidth == 0)
      step = fitCategoryLabels(count, pixels, step);
    // Counted items are labelled at round steps: 1, 2 or 5 times a power of ten.
    if (labels_.empty() && step > 1) {
      const double power = std::pow(10.0, std::floor(std::log10(step)));
      for (const double round : {1.0, 2.0, 5.0, 10.0}) {
        if (round * power >= step) {
          step = static_cast<int>(std::min(round * power, 1e9));
          break;
        }
      }
    }
    // Where items lie closer than three pixels, only the labelled ones have ticks.
    const bool ticksEach = pixels / count >= 3 || labelStep_;
    // Filters of setMultiFormat choose among the labels themselves.
    if (!formatRules_.empty()) step = 1;
    for (int i = 0; i < count && ticks_.size() < limits::ticks; i += ticksEach ? 1 : step) {
      const std::string label = static_cast<std::size_t>(i) < labels_.size() ? labels_[i]
                                : labels_.empty()                            ? std::to_string(i)
                                                                             : "";
      const bool isMinor = label == "-";
      if (labelStep_) {
        const auto [major, minor, majorOffset, minorOffset] = *labelStep_;
        const bool isMajorTick = i >= majorOffset && (i - majorOffset) % major == 0;
        const bool isMinorTick = minor > 0 && i >= minorOffset && (i - minorOffset) % minor == 0;
        if (isMajorTick || isMinorTick)
          ticks_.push_back({static_cast<double>(i), isMajorTick, isMajorTick && !isMinor ? label : ""});
        continue;
      }
      ticks_.push_back({static_cast<double>(i), !isMinor, i % step == 0 && !isMinor ? label : ""});
    }
    return applyFormatRules();
  }
  isIndented_ = indent_.value_or(false);
  if (follows_) return scaleFollower(intervals, pixels, spacing);
  Range values = data;
  if (isLog_) {
    // Values of 0 and below have no place on the scale, and are left out of its range as gaps are.
    const double least = data.isEmpty() ? gap : data.positiveLow();
    const Range positive = std::isfinite(least) ? Range{least, std::max(data.high, least)} : Range{1, 10};
    values = {std::log10(positive.low), std::log10(positive.high)};
  }
  if (lowerLimit_) values.low = isLog_ ? std::log10(std::max(*lowerLimit_, 1e-300)) : *lowerLimit_;
  if (upperLimit_) values.high = isLog_ ? std::log10(std::max(*upperLimit_, 1e-300)) : *upperLimit_;
  if (values.isEmpty()) values = {0, 1};  // 1 to 10 on a logarithmic axis
  const bool isGiven = lowerLimit_ && upperLimit_;
  if ((kind_ == Kind::Date || (kind_ == Kind::Automatic && prefersDates_)) && spreadLabels_.empty())
    return scaleDates(data.isEmpty() && !isGiven ? Range{0, secondsPerDay} : values, pixels, intervals, isGiven);
  if (!isLog_ && !isGiven && !prefersDates_ && kind_ != Kind::Date) {
    if (includesZero || (values.low > 0 && values.low <= values.high * zeroAffinity_))
      values.low = std::min(values.low, 0.0);
    if (includesZero || (values.high < 0 && values.high >= values.low * zeroAffinity_))
      values.high = std::max(values.high, 0.0);
    // Values that differ only by rounding, such as those of a fitted level line, are one value.
    if (values.high - values.low <= 1e-12 * std::max(std::abs(values.low), std::abs(values.high)))
      values.high = values.low;
    if (values.high == values.low) {
      const double size = values.high == 0 ? 1 : std::abs(values.high);
      values = values.high > 0 ? Range{0, values.high} : values.high < 0 ? Range{values.low, 0} : Range{0, size};
      if (values.high == values.low) values.high += size;
    }
    // A span past the largest double is taken as the largest, and the ends extended no further than it.
    const double span = std::min(values.high - values.low, std::numeric_limits<double>::max());
    if (values.high != 0 || values.low == 0) values.high += span * topExtension_ * (values.high > 0 ? 1 : 0);
    if (values.low != 0) values.low -= span * bottomExtension_ * (values.low < 0 ? 1 : 0);
    values = {std::max(values.low, -std::numeric_limits<double>::max()),
              std::min(values.high, std::numeric_limits<double>::max())};
    // Percentages end where they must: a full stack reaches 100 and no further.
    if (bound && data.high <= bound->high) values.high = std::min(values.high, bound->high);
    if (bound && data.low >= bound->low) values.low = std::max(values.low, bound->low);
  }
  if (values.high == values.low) values.high = values.low + 1;
  if (values.high < values.low) std::swap(values.low, values.high);
  range_ = values;

  logStep_ = 0;
  if (isLog_) {
    // Whole powers of ten, or round steps that fit a narrower range and its labels.
    logTicked_ = true;
    const auto labelsFitStep = [&](Range range, double step) {
      range_ = {std::log10(range.low), std::log10(range.high)}, logStep_ = step;
      ticks_ = logTicks();
      return labelsFit(pixels);
    };
    const LogScale log = logScaleOf({std::pow(10.0, range_.low), std::pow(10.0, range_.high)}, pixels, intervals,
                                    spacing / 2, !lowerLimit_, !upperLimit_, labelsFitStep);
    range_ = {std::log10(log.range.low), std::log10(log.range.high)}, logStep_ = log.step, logTicked_ = false;
  }
  if (!spreadLabels_.empty()) {
    ticks_.clear();
    const double count = static_cast<double>(spreadLabels_.size());
    for (std::size_t i = 0; i < spreadLabels_.size(); ++i) {
      const double share = count > 1 ? i / (count - 1) : 0, at = range_.low + share * (range_.high - range_.low);
      ticks_.push_back(
          {isLog_ ? std::pow(10.0, at) : at, spreadLabels_[i] != "-", spreadLabels_[i] == "-" ? "" : spreadLabels_[i]});
    }
    return;
  }
  if (isLog_) {
    logTicked_ = true;
    // Labels that would run into each other leave out 2 and 5 times the powers of ten, then every other power, and
    // so on.
    const double decades = range_.high - range_.low;
    for (ticks_ = logTicks(); logStep_ == 0 && !labelsFit(pixels) && logEvery_ < decades; ticks_ = logTicks()) {
      if (logNamesMultiples_ && decades <= 2)
        logNamesMultiples_ = false;
      else
        logEvery_ = std::max(logEvery_, std::max(1, ceilToInt(decades / 10))) + 1;
    }
    return labelTicks();
  }
  double step = majorStep_ > 0 ? majorStep_ : std::max(roundStepOver(range_, intervals), minTickInc_);
  // A given step finer than two pixels, or than the tick limit allows, gives way to a round one that fits.
  const double span = range_.high - range_.low;
  if (majorStep_ > 0 && span > 0 && (span / step > limits::ticks || span / step > pixels / 2))
    step = std::max(roundStepOver(range_, intervals), step);
  // A round step of the scale's own widens until its labels leave room between them.
  const Range unrounded = range_;
  for (int tries = 0;; ++tries, step = coarserStep(step)) {
    range_ = unrounded;
    if (!isGiven && step > 0) {
      const Range rounded = roundedOut(range_.low, range_.high, step);
      // Rounded out past the largest double, an end keeps the last step within it.
      const double most = std::floor(std::numeric_limits<double>::max() / step) * step;
      if (roundMin_ && !lowerLimit_) range_.low = std::max(rounded.low, -most);
      if (roundMax_ && !upperLimit_) range_.high = std::min(rounded.high, most);
    }
    const double minorStep = minorStep_ > 0 && span / minorStep_ <= std::min<double>(limits::ticks, pixels) ? minorStep_
                             : minorStep_ > 0                                                               ? 0
                             : minorSpacing_ > 0 ? roundStep(range_.high - range_.low, pixels / minorSpacing_)
                                                 : 0;
    stepDecimals_ = step > 0 ? decimalsOfStep(step) : -1;
    ticks_ = step > 0 && range_.high / step - range_.low / step <= limits::ticks ? linearTicks(step, minorStep)
                                                                                 : std::vector<Tick>{};
    const auto majors = std::ranges::count_if(ticks_, [](const Tick& tick) { return tick.isMajor; });
    if (majorStep_ > 0 || !(step > 0) || !std::isfinite(coarserStep(step)) || tries >= 64 || majors <= 2 ||
        labelsFit(pixels))
      break;
  }
  labelTicks();
  for (const auto& [pos, label] : extraLabels_) ticks_.push_back({pos, true, label});
}

// The values' own decimals: the difference of two of them can carry a rounding that they do not.
void Axis::setTicksAt(const std::vector<double>& values) {
  stepDecimals_ = values.empty() ? -1 : 0;
  for (const double value : values) stepDecimals_ = std::max(stepDecimals_, decimalsOfStep(std::abs(value)));
  logTicked_ = false;
  ticks_.clear();
  for (const double value : values) ticks_.push_back({value, true, ""});
  labelTicks();
}

void Axis::scaleExactly(Range range, double pixels) {
  isLog_ = false, isIndented_ = false;
  range_ = range.isEmpty() || range.high == range.low ? Range{range.low, range.low + 1} : range;
  const double spacing = majorSpacing_ > 0 ? majorSpacing_ : defaultSpacing[isHorizontal() ? 0 : 1];
  const double step = roundStep(range_.high - range_.low, std::max(1.0, std::floor(pixels / spacing)));
  stepDecimals_ = step > 0 ? decimalsOfStep(step) : -1;
  logTicked_ = false, logStep_ = 0;
  ticks_ = linearTicks(step, 0);
  labelTicks();
}

// A follower's values are those of the axis it follows, through the formula: it takes that axis's ticks, or round
// ones of its own, at 1, 2 and 5 times powers of ten where it follows a logarithmic scale.
void Axis::scaleFollower(double intervals, double pixels, double spacing) {
  const auto [other, slope, intercept, takesTicks] = *follows_;
  // An axis of another chart has the scale of that chart's last layout, which may not have been asked for yet.
  if (other->owner_ != owner_) {
    // Charts that follow each other's axes lay each other out once.
    static thread_local std::vector<const LaidOut*> layingOut;
    if (std::find(layingOut.begin(), layingOut.end(), other->owner_) == layingOut.end()) {
      layingOut.push_back(other->owner_);
      const struct Done {
        ~Done() { layingOut.pop_back(); }
      } done;
      other->owner_->layOut();
    }
  }
  const Following following{slope, intercept};
  const Range mapped = followerRange(following, other->valueRange());
  isLog_ = false, isIndented_ = false;
  range_ = mapped.isEmpty() || mapped.high == mapped.low ? Range{mapped.low, mapped.low + 1} : mapped;
  ticks_.clear();
  if (takesTicks) {
    double step = 0;
    for (const Tick& tick : other->ticks_) {
      if (!tick.isMajor) continue;
      const double apart = std::abs(followerValue(following, tick.value) - (ticks_.empty() ? 0 : ticks_.back().value));
      if (!ticks_.empty() && apart > 0 && (step == 0 || apart < step)) step = apart;
      ticks_.push_back({followerValue(following, tick.value), true, ""});
    }
    // Values that the other axis spaces logarithmically are written as they are. The same values, such as dates,
    // keep the labels of the other axis unless this one has formats of its own (labelsOf).
    stepDecimals_ = step > 0 && !other->isLog_ ? decimalsOfStep(step) : -1;
    for (const Tick& tick : other->ticks_) {
      if (!tick.isMajor) ticks_.push_back({followerValue(following, tick.value), false, ""});
    }
    return labelTicks();
  }
  if (other->isLog_ && intercept == 0 && slope > 0) {
    // The same decades, so that its ticks fall at round values of its own.
    const Range saved = range_;
    range_ = {std::log10(mapped.low), std::log10(mapped.high)};
    logStep_ = logScaleOf(mapped, pixels, intervals, spacing / 2, false, false).step;
    logTicked_ = true;
    ticks_ = logTicks();
    range_ = saved;
    return labelTicks();
  }
  const double step = roundStep(range_.high - range_.low, intervals);
  stepDecimals_ = step > 0 ? decimalsOfStep(step) : -1;
  ticks_ = linearTicks(step, 0);
  labelTicks();
}

void Axis::place(double start, double end, double position) {
  if (length_) end = start + (end >= start ? *length_ : -*length_);
  if (pos_) {
    position = isHorizontal() ? pos_->y : pos_->x;
    const Point share = shareOf(posAlign_);
    if (isHorizontal() && share.y != 0.5) side_ = share.y < 0.5 ? Alignment::Top : Alignment::Bottom;
    if (!isHorizontal() && share.x != 0.5) side_ = share.x < 0.5 ? Alignment::Left : Alignment::Right;
  }
  start_ = start, end_ = end, position_ = position;
}

ZtmlTable& Axis::makeLabelTable() {
  if (labelTable_) return *labelTable_;
  owner_->layOut();
  const int count = static_cast<int>(std::max<std::size_t>(labels_.size(), 1));
  require(count <= limits::tableCells, "there are too many labels for a table");
  const bool across = isHorizontal();
  labelTable_ = std::make_unique<ZtmlTable>(*owner_, *theme_, Point{}, Alignment::TopLeft, across ? count : 1,
                                            across ? 1 : count);
  for (int i = 0; i < count; ++i) {
    const std::string label = static_cast<std::size_t>(i) < labels_.size() ? labels_[i] : "";
    if (across) {
      labelTable_->setText(i, 0, label);
      labelTable_->getColStyle(i).setAlignment(Alignment::Center);
    } else {
      labelTable_->setText(0, i, label).setAlignment(Alignment::Right);
    }
  }
  return *labelTable_;
}

// Each cell spans its item along the axis; the table stands where the labels would.
void Axis::placeLabelTable() const {
  const bool across = isHorizontal();
  const int count = across ? labelTable_->getColCount() : labelTable_->getRowCount();
  for (int i = 0; i < count; ++i) {
    const double a = std::round(pixelOf(i - 0.5)), b = std::round(pixelOf(i + 0.5));
    TextBox& style = across ? const_cast<ZtmlTable&>(*labelTable_).getColStyle(i)
                            : const_cast<ZtmlTable&>(*labelTable_).getRowStyle(i);
    (across ? style.width : style.height) = std::max(std::abs(b - a), 1.0);
  }
  const double line = std::floor(position_ + (across ? offset_.y : offset_.x));
  const double away = std::max(majorTickLength_, 0.0) + 1;
  const double first = std::round(std::min(pixelOf(-0.5), pixelOf(count - 0.5)));
  const Point at = side_ == Alignment::Bottom ? Point{first, line + away}
                   : side_ == Alignment::Top  ? Point{first, line - away}
                   : side_ == Alignment::Left ? Point{line - away, first}
                                              : Point{line + away, first};
  const Alignment corner = side_ == Alignment::Bottom ? Alignment::TopLeft
                           : side_ == Alignment::Top  ? Alignment::BottomLeft
                           : side_ == Alignment::Left ? Alignment::TopRight
                                                      : Alignment::TopLeft;
  const_cast<ZtmlTable&>(*labelTable_).setPos(at.x, at.y, corner);
  labelTable_->layOut();
}

void Axis::setLength(double length) {
  require(length > 0, "length is not positive");
  length_ = length;
}

void Axis::setPos(double x, double y, Alignment align) { pos_ = Point{x, y}, posAlign_ = align; }

void Axis::setLabelAlignment(Alignment alignment, double minLabelSpace) {
  require(minLabelSpace >= 0, "minLabelSpace is negative");
  labelAlign_ = std::pair(alignment, minLabelSpace);
}

ScaleMap Axis::scaleMap() const {
  ScaleMap map{range_, isLog_, isReversed_};
  if (isIndented_) map.range.low -= 0.5, map.range.high += 0.5;
  const double direction = end_ >= start_ ? 1 : -1;
  map.from = start_ + bottomMargin_ * direction, map.to = end_ - topMargin_ * direction;
  return map;
}

// A follower puts each value where the axis it follows puts the value that the formula maps onto it, at the same
// share of its own length: an axis that runs elsewhere, such as one of another chart, keeps its own ends.
double Axis::pixelOf(double value) const {
  if (!follows_) return vizire::pixelOf(scaleMap(), value);
  const Axis& other = *follows_->axis;
  const double pixel = other.pixelOf(followedValue({follows_->slope, follows_->intercept}, value));
  if ((start_ == other.start_ && end_ == other.end_) || other.end_ == other.start_) return pixel;
  return start_ + (pixel - other.start_) / (other.end_ - other.start_) * (end_ - start_);
}

double Axis::valueAt(double pixel) const {
  if (!follows_) return vizire::valueAt(scaleMap(), pixel);
  const Axis& other = *follows_->axis;
  if ((start_ != other.start_ || end_ != other.end_) && end_ != start_)
    pixel = other.start_ + (pixel - start_) / (end_ - start_) * (other.end_ - other.start_);
  return followerValue({follows_->slope, follows_->intercept}, other.valueAt(pixel));
}

// The logarithms taken back to 14 significant digits, which is all they keep of the ends of a scale such as 80..220.
Range Axis::valueRange() const {
  if (!isLog_) return range_;
  const auto valueOf = [](double exponent) {
    const double value = std::pow(10.0, exponent);
    if (!(value > 0) || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, 13 - std::floor(exponent));
    return std::isfinite(scale) && std::isfinite(value * scale) ? std::round(value * scale) / scale : value;
  };
  return {valueOf(range_.low), valueOf(range_.high)};
}

Size Axis::labelSize() const {
  if (labelTable_) {
    labelTable_->layOut();
    return labelTable_->place().size();
  }
  Size widest;
  for (const Tick& tick : ticks_) {
    if (tick.label.empty()) continue;
    const TextStyle style = labelTextStyle(tick.label);
    const Size size = TextBlock(*theme_, tick.label, style).size();
    widest = {std::max(widest.width, size.width), std::max(widest.height, size.height)};
  }
  return widest;
}

double Axis::thickness() const {
  const Size labels = labelSize();
  // The labels stand a pixel beyond the gap, where labelPlaces puts them.
  double reach = std::max(majorTickLength_, 0.0) + (labels.width > 0 ? labelGap_ + 1 : 0) +
                 (isHorizontal() ? labels.height : labels.width);
  if (!title_.text.empty()) {
    TextStyle style = title_.style;
    if (!isHorizontal()) style.angle = side_ == Alignment::Left ? 90 : 270;
    const Size size = TextBlock(*theme_, title_.text, style).size();
    reach += titleGap_ + (isHorizontal() ? size.height : size.width);
  }
  return reach;
}

void Axis::paintZones(Painter painter, const Rect& plotArea) const {
  for (const auto& [low, high, color] : zones_) {
    const double a = pixelOf(low), b = pixelOf(high);
    const Rect zone = isHorizontal() ? Rect{std::min(a, b), plotArea.top, std::max(a, b), plotArea.bottom}
                                     : Rect{plotArea.left, std::min(a, b), plotArea.right, std::max(a, b)};
    painter.fill(zone.intersection(plotArea), color);
  }
}

Axis::LineFrame Axis::lineFrame() const {
  const bool across = isHorizontal();
  // Outward: down for an axis at the bottom, left for one at the left, and so on.
  const Point out = side_ == Alignment::Bottom ? Point{0, 1}
                    : side_ == Alignment::Top  ? Point{0, -1}
                    : side_ == Alignment::Left ? Point{-1, 0}
                                               : Point{1, 0};
  return {across, out, std::floor(position_ + (across ? offset_.y : offset_.x)), across ? offset_.x : offset_.y};
}

std::vector<std::pair<Rect, const Axis::Tick*>> Axis::labelPlaces(const Rect& plotArea) const {
  std::vector<std::pair<Rect, const Tick*>> places;
  if (labelTable_) return places;  // the table stands in their place
  std::vector<double> pulled;      // how far each label was moved to stay inside the picture
  const auto [across, out, line, along] = lineFrame();
  for (std::size_t i = 0; i < ticks_.size(); ++i) {
    const Tick& tick = ticks_[i];
    const double at = std::floor(pixelOf(tick.value + tickOffset_));
    if (tick.label.empty() || !(at >= (across ? plotArea.left - 0.5 : plotArea.top - 0.5) &&
                                at <= (across ? plotArea.right + 0.5 : plotArea.bottom + 0.5)))
      continue;
    // A label that spans several steps stands in the middle of them.
    const std::size_t spanEnd = std::min(i + labelSpan_, ticks_.size() - 1);
    const bool spans = labelSpan_ > 1 && spanEnd > i && kind_ != Kind::Labels;
    const double spanned = spans ? (tick.value + ticks_[spanEnd].value) / 2 : tick.value;
    const double labelAt = std::floor(pixelOf(spanned + labelOffset_)) + along;
    const Point labelBase = across ? Point{labelAt, line} : Point{line, labelAt};
    const TextStyle style = labelTextStyle(tick.label);
    const TextBlock label(*theme_, tick.label, style);
    const Point anchor = labelBase + out * (std::max(majorTickLength_, 0.0) + labelGap_ + 1);
    const Alignment alignment = side_ == Alignment::Bottom ? Alignment::Top
                                : side_ == Alignment::Top  ? Alignment::Bottom
                                : side_ == Alignment::Left ? Alignment::Right
                                                           : Alignment::Left;
    Rect place = Rect::at(anchor + (across ? Point{0.5, 0} : Point{0, 0.5}), label.size(), alignment);
    if (labelAlign_) {
      // The edge that the alignment names at the tick: a left-aligned label begins there.
      const Point share = shareOf(labelAlign_->first);
      const Point shift =
          across ? Point{(0.5 - share.x) * place.width(), 0} : Point{0, (0.5 - share.y) * place.height()};
      place = place.moved(shift);
      if (!places.empty()) {
        const Rect& last = places.back().first;
        const double space = labelAlign_->second;
        const bool crowds = across ? place.left < last.right + space && place.right + space > last.left
                                   : place.top < last.bottom + space && place.bottom + space > last.top;
        if (crowds) continue;
      }
    }
    // A label that would run past the edge of the picture beyond the axis, as wide numbers do beside a plot area
    // that the client placed near that edge, is left out rather than drawn cut off.
    if (picture && (across ? place.top < picture->top - 0.5 || place.bottom > picture->bottom + 0.5
                           : place.left < picture->left - 0.5 || place.right > picture->right + 0.5))
      continue;
    // A label at an end of the axis stays inside the picture.
    const Rect atTick = place;
    if (picture && across)
      place = place.moved({std::max(picture->left - place.left, 0.0) - std::max(place.right - picture->right, 0.0), 0});
    if (picture && !across)
      place = place.moved({0, std::max(picture->top - place.top, 0.0) - std::max(place.bottom - picture->bottom, 0.0)});
    places.emplace_back(place, &tick);
    pulled.push_back(length(place.topLeft() - atTick.topLeft()));
  }
  // A label pulled in is left out where it would stand over another: those at their ticks first, then those pulled
  // the least.
  std::vector<std::size_t> order(places.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pulled[a] < pulled[b]; });
  std::vector<bool> kept(places.size(), false);
  for (const std::size_t i : order) {
    kept[i] = pulled[i] <= 0.5 || std::none_of(order.begin(), order.end(), [&](std::size_t j) {
                return kept[j] && places[j].first.grown(-0.5).overlaps(places[i].first);
              });
  }
  std::vector<std::pair<Rect, const Tick*>> shown;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (kept[i]) shown.push_back(places[i]);
  }
  return shown;
}

std::string Axis::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                  std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                  std::optional<double> offsetY) const {
  owner_->layOut();
  std::vector<HotSpot> spots;
  for (const auto& [place, tick] : drawing_ ? drawing_().labels : labelPlaces(frame))
    spots.push_back(HotSpot::label(place, tick->value, tick->label));
  return htmlImageMap(spots, std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY,
                      theme_->notation);
}

std::string Axis::getAxisImageMap(int noOfSegments, double mapWidth, std::string url,
                                  std::optional<std::string> queryFormat, std::optional<std::string> extraAttr,
                                  std::optional<double> offsetX, std::optional<double> offsetY) const {
  require(noOfSegments > 0 && noOfSegments <= limits::tableCells, "noOfSegments is not a count of segments");
  require(mapWidth > 0, "mapWidth is not positive");
  owner_->layOut();
  std::vector<HotSpot> spots;
  const double low = range_.low, high = range_.high;
  const auto segmentOf = [&](int i) {
    return std::pair(low + (high - low) * i / noOfSegments, low + (high - low) * (i + 1) / noOfSegments);
  };
  const auto fieldsOfSegment = [&](double from, double to) {
    return fieldsOf({{"value", Field((from + to) / 2)}, {"minValue", Field(from)}, {"maxValue", Field(to)}});
  };
  if (drawing_) {
    // Along the line as drawn, from it outwards: a rectangle where the line is level or upright, else a polygon.
    const Drawing drawing = drawing_();
    const Point out = drawing.out * mapWidth;
    for (int i = 0; i < noOfSegments; ++i) {
      const auto [from, to] = segmentOf(i);
      const Point a = rounded(drawing.pointOf(from)), b = rounded(drawing.pointOf(to));
      const Point c = rounded(b + out), d = rounded(a + out);
      HotSpot spot = HotSpot::rectangle(Rect::spanning(a, c), fieldsOfSegment(from, to), "value={value}");
      if (!(a.y == b.y && a.x == d.x) && !(a.x == b.x && a.y == d.y)) {
        spot.shape = HotSpot::Shape::Polygon;
        spot.points = {a, b, c, d};
      }
      spots.push_back(std::move(spot));
    }
    return htmlImageMap(spots, std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY,
                        theme_->notation);
  }
  const bool across = isHorizontal();
  const double line = std::floor(position_ + (across ? offset_.y : offset_.x));
  // The hot spots lie on the side of the labels, from the axis line outwards.
  const double outward = side_ == Alignment::Bottom || side_ == Alignment::Right ? 1 : -1;
  const double near = outward > 0 ? line : line - mapWidth, far = outward > 0 ? line + mapWidth : line;
  for (int i = 0; i < noOfSegments; ++i) {
    const auto [from, to] = segmentOf(i);
    const double a = std::round(pixelOf(from)), b = std::round(pixelOf(to));
    const Rect place =
        across ? Rect{std::min(a, b), near, std::max(a, b), far} : Rect{near, std::min(a, b), far, std::max(a, b)};
    spots.push_back(HotSpot::rectangle(place, fieldsOfSegment(from, to), "value={value}"));
  }
  return htmlImageMap(spots, std::move(url), std::move(queryFormat), std::move(extraAttr), offsetX, offsetY,
                      theme_->notation);
}

void Axis::paint(Painter painter, const Rect& plotArea) const {
  const auto [across, out, line, along] = lineFrame();
  const Point from = across ? Point{plotArea.left + along, line} : Point{line, plotArea.top + along};
  const Point to = across ? Point{plotArea.right - 1 + along, line} : Point{line, plotArea.bottom - 1 + along};
  if (width_ > 0) painter.line(from, to, axisColor_, width_);

  for (const Tick& tick : ticks_) {
    const double at = std::floor(pixelOf(tick.value + tickOffset_));
    if (!(at >= (across ? plotArea.left - 0.5 : plotArea.top - 0.5) &&
          at <= (across ? plotArea.right + 0.5 : plotArea.bottom + 0.5)))
      continue;
    const Point base = across ? Point{at + along, line} : Point{line, at + along};
    const double length = tick.isMajor ? majorTickLength_ : minorTickLength_;
    const Color color = tick.isMajor ? tickColor_ : minorTickColor_.value_or(tickColor_);
    if (length > 0)
      painter.line(base + out, base + out * length, color, tick.isMajor ? majorTickWidth_ : minorTickWidth_);
  }
  for (const auto& [place, tick] : labelPlaces(plotArea)) {
    const TextStyle style = labelTextStyle(tick->label);
    TextBlock(*theme_, tick->label, style).draw(painter, place.topLeft());
  }
  if (labelTable_) {
    placeLabelTable();
    labelTable_->paint(painter);
  }

  if (title_.text.empty()) return;
  TextStyle style = title_.style;
  if (!across) style.angle = side_ == Alignment::Left ? 90 : 270;
  const TextBlock title(*theme_, title_.text, style);
  const Size labels = labelSize();
  const double reach = std::max(majorTickLength_, 0.0) + (labels.width > 0 ? labelGap_ : 0) +
                       (across ? labels.height : labels.width) + titleGap_ + 1;
  // Along the axis, the title stands where setTitlePos puts it: at the start, the middle or the end of the plot area.
  const Point share = shareOf(titleAlignment_);
  const double place = across ? share.x : share.y;
  const Point middle = across ? Point{plotArea.left + place * plotArea.width(), line}
                              : Point{line, plotArea.top + place * plotArea.height()};
  const Point anchor = middle + out * reach;
  const Alignment alignment = side_ == Alignment::Bottom ? Alignment::Top
                              : side_ == Alignment::Top  ? Alignment::Bottom
                              : side_ == Alignment::Left ? Alignment::Right
                                                         : Alignment::Left;
  const Size size = title.size();
  const Point shift = across ? Point{(0.5 - place) * size.width, 0} : Point{0, (0.5 - place) * size.height};
  title.draw(painter, Rect::at(anchor, size, alignment).topLeft() + shift);
}

int Axis::getCoor(double v) const { return owner_->layOut(), roundToInt(pixelOf(v)); }
int Axis::getLength() const { return owner_->layOut(), roundToInt(std::abs(end_ - start_)); }
double Axis::getMinValue() const { return owner_->layOut(), valueRange().low; }
double Axis::getMaxValue() const { return owner_->layOut(), valueRange().high; }

Series Axis::getTicks() const {
  owner_->layOut();
  Series values;
  for (const Tick& tick : ticks_) {
    if (tick.isMajor) values.push_back(tick.value);
  }
  return values;
}

std::string Axis::getLabel(int i) const {
  owner_->layOut();
  for (const Tick& tick : ticks_) {
    if (roundToInt(tick.value) == i && kind_ == Kind::Labels) return tick.label;
  }
  // Among labels chosen by filters, one that none chose is not shown.
  if (kind_ == Kind::Labels && !labelValues_.empty() && !formatRules_.empty()) return "";
  return i >= 0 && static_cast<std::size_t>(i) < labels_.size() ? labels_[i] : "";
}

}  // namespace vizire
