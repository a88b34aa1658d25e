/*
 * Keeps what meters share and leaves the geometry to subclasses: the setters here mostly store
 * settings, and nothing is computed until a layout is needed. The layout then has layOutTicks fill
 * the mutable ticks_, from which getTicks and getLabel read, so both call layOut first. Labels go
 * from the subclass's placedLabels through shownOf, which picks those that fit; getLabel and
 * paintLabels both use it, so the text reported matches what is drawn. Colour scales are stored by
 * value and turned into shares of the current scale when colorRuns is called.
 */
#include "meter/meter.h"

#include "core/limits.h"
#include "scale/ticks.h"

namespace vizire {

Meter::Meter(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect), labelStyle_(*this, theme_) {
  labelStyle_.style.font = "bold";
}

// The pointer starts with the subclass's defaultShape, triangular on a linear meter. The deque
// never moves its elements when it grows at the end, so the returned reference outlives later
// calls.
MeterPointer& Meter::addPointer(Datum value, Color fillColor, std::optional<Color> edgeColor) {
  require(pointers_.size() < limits::ticks, "the meter has too many pointers");
  return pointers_.emplace_back(value.value, fillColor, edgeColor, defaultShape());
}

void Meter::setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                     double microTickInc) {
  checkScale(lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc);
  // The right side is built in full before it is assigned, so moving extraLabels out of scale_ and
  // back in is sound: labels from addLabel survive a change of scale, while the labels and format
  // of an earlier setScale3 are dropped.
  scale_ = {lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc, {}, {}, std::move(scale_.extraLabels)};
}

void Meter::setScale3(double lowerLimit, double upperLimit, Argument labels, std::string formatString) {
  checkScale(lowerLimit, upperLimit, 0, 0, 0);
  require(labels.size() <= limits::ticks, "labels has too many labels");
  std::vector<Field> fields;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Argument label = labels[i];
    // isText is asked first, so an item given as text stays text even if isNumeric would accept it
    // too.
    fields.push_back(label.value().isText() || !label.isNumeric() ? Field(label.text()) : Field(label.number()));
  }
  scale_ = {lowerLimit, upperLimit, 0, 0, 0, std::move(fields), std::move(formatString), std::move(scale_.extraLabels)};
}

void Meter::addLabel(double pos, std::string label) {
  require(scale_.extraLabels.size() < limits::ticks, "the meter has too many labels");
  scale_.extraLabels.emplace_back(pos, std::move(label));
}

// The i-th of the ticks that have labels, as drawn: "" for one that a crowded scale leaves out.
std::string Meter::getLabel(int i) const {
  layOut();
  const std::vector<PlacedLabel> placed = placedLabels();
  const std::vector<bool> shown = shownOf(placed);
  int index = 0;
  for (const MeterTick& tick : ticks_) {
    // index moves on only at ticks with a label, because the test before it short-circuits. If the
    // first and third ticks have labels and the second has none, i = 1 means the third. A negative
    // or too large i matches nothing and gives "".
    if (!tick.label || index++ != i) continue;
    for (std::size_t k = 0; k < placed.size(); ++k) {
      // Ticks are matched by address, so the placed labels must come from the same layout as
      // ticks_; filling ticks_ again in between would leave these pointers dangling.
      if (placed[k].tick == &tick) return shown[k] ? *tick.label : "";
    }
    return "";
  }
  return "";
}

Series Meter::getTicks() const {
  layOut();
  Series values;
  for (const MeterTick& tick : ticks_) {
    if (tick.level == MeterTick::Major) values.push_back(tick.value);
  }
  return values;
}

TextBox& Meter::setLabelStyle(std::string font, OrAuto<FontSize> fontSize, Color fontColor, double fontAngle) {
  labelStyle_.style.font = std::move(font);
  labelStyle_.style.color = fontColor;
  labelStyle_.style.angle = fontAngle;
  // Clearing the flag forgets a size set earlier, so without a fontSize labelBox goes back to the
  // size that suits the meter.
  labelStyle_.settings &= ~Box::fontSize;
  if (fontSize) labelStyle_.setFontSize(*fontSize, {});
  return labelStyle_;
}

void Meter::setLabelPos(bool labelInside, double labelOffset) {
  labelInside_ = labelInside;
  labelOffset_ = labelOffset;
}

void Meter::setTickLength(double majorLen, std::optional<double> minorLen, std::optional<double> microLen) {
  // An empty minor or micro length is kept empty, and tickLength then derives it from the major
  // one.
  tickLengths_[MeterTick::Major] = majorLen;
  tickLengths_[MeterTick::Minor] = minorLen;
  tickLengths_[MeterTick::Micro] = microLen;
}

void Meter::setLineWidth(Length axisWidth, Length majorTickWidth, Length minorTickWidth, Length microTickWidth) {
  axisWidth_ = axisWidth;
  tickWidths_[MeterTick::Major] = majorTickWidth;
  tickWidths_[MeterTick::Minor] = minorTickWidth;
  tickWidths_[MeterTick::Micro] = microTickWidth;
}

void Meter::setMeterColors(Color axisColor, std::optional<Color> labelColor, std::optional<Color> tickColor) {
  axisColor_ = axisColor;
  update(labelStyle_.style.color, labelColor);
  update(tickColor_, tickColor);
}

void Meter::addColorScale(Argument colorStops, std::optional<double> startPos, std::optional<double> startWidth,
                          std::optional<double> endPos, std::optional<double> endWidth,
                          std::optional<Color> edgeColor) {
  const std::size_t count = colorStops.size();
  // An even count is what lets the loop below read colorStops[i + 1] without a check of its own.
  require(count % 2 == 0, "colorStops does not alternate values and colours");
  require(count <= 2 * limits::ticks, "colorStops has too many stops");
  ColorScale scale{{}, startPos, startWidth, endPos, endWidth, edgeColor};
  for (std::size_t i = 0; i < count; i += 2) scale.stops.emplace_back(colorStops[i].datum(), colorStops[i + 1].color());
  colorScales_.push_back(std::move(scale));
}

void Meter::layOutTicks(double length, double suitableSize, const std::function<double(Size)>& spacing,
                        bool isExact) const {
  const double low = std::min(scale_.lower, scale_.upper), high = std::max(scale_.lower, scale_.upper);
  // The widest labels are those of the ends, or near them, with a decimal at least, and as many as a round step of
  // the range needs: a scale of 0 to 1E-9 is written in tenths of a billionth.
  double needed = 1;
  const int decimals = std::max(1, decimalsOfStep(roundStep(high - low, 10)));
  // The value a third of the way up is rarely round, so it shows the decimals: on a scale of 0 to
  // 100 it is 33.33..., wider than its neighbours in whole numbers.
  for (const double value : {low, high, low + (high - low) / 3}) {
    Field field(value);
    field.stepDecimals = decimals;
    const std::string text = vizire::formatValue(field, labelFormat_.empty() ? "@" : labelFormat_, theme_.notation);
    needed = std::max(needed, spacing(labelBox(text, suitableSize).size()));
  }
  // The labels of the step chosen may be wider than those guessed, as with a decimal more: the step then widens
  // until they fit, so that every label listed is drawn.
  double intervals = std::min(10.0, std::floor(length / needed));
  for (int attempt = 0; attempt < 10; ++attempt) {
    ticks_ = ticksOf(scale_, intervals, labelFormat_, theme_.notation);
    if (!isExact) break;
    double widest = 1;
    int labels = 0;
    for (const MeterTick& tick : ticks_) {
      // Labels the client added do not follow the step, so widening it could not make room for
      // them.
      if (!tick.label || tick.label->empty() || tick.isAdded) continue;
      widest = std::max(widest, spacing(labelBox(*tick.label, suitableSize).size()));
      ++labels;
    }
    // n labels leave n - 1 gaps. With 300 pixels and 7 labels each has 50; if the widest needs 60,
    // ten intervals become min(9, 300 / 60) = 5. Taking at least one off makes every retry ask for
    // fewer intervals.
    if (labels < 3 || length / (labels - 1) >= widest || intervals <= 1) break;
    intervals = std::min(intervals - 1, std::floor(length / widest));
  }
}

TextBox Meter::labelBox(std::string text, double suitableSize) const {
  TextBox box = labelStyle_;
  box.text = std::move(text);
  if (!(labelStyle_.settings & Box::fontSize) && suitableSize > 0) box.style.size = suitableSize;
  return box;
}

std::vector<bool> Meter::shownOf(const std::vector<PlacedLabel>& labels) {
  std::vector<std::size_t> own, shown;
  // Added labels count as shown from the start, so they are never tested against each other, and
  // the scale's own labels must give way to them.
  for (std::size_t i = 0; i < labels.size(); ++i) (labels[i].isAdded ? shown : own).push_back(i);
  const auto touch = [&](std::size_t a, std::size_t b) { return labels[a].place.grown(1).overlaps(labels[b].place); };
  const auto crowded = [&](std::size_t stride) {
    for (std::size_t i = 0; i + stride < own.size(); i += stride) {
      if (touch(own[i], own[i + stride])) return true;
    }
    return false;
  };
  std::size_t stride = 1;
  while (stride < own.size() && crowded(stride)) ++stride;
  const auto show = [&](std::size_t label) {
    if (std::none_of(shown.begin(), shown.end(), [&](std::size_t other) { return touch(label, other); }))
      shown.push_back(label);
  };
  // The ends are placed before the inner labels, so where they collide it is the inner one that
  // goes.
  if (!own.empty()) {
    show(own.front());
    if (own.size() > 1) show(own.back());
  }
  // With 7 labels and a stride of 4, the ends 0 and 6 are tried first and then only 4, which is
  // left out if it touches 6. The last label is excluded here since it has had its turn.
  for (std::size_t i = stride; i + 1 < own.size(); i += stride) show(own[i]);
  std::vector<bool> isShown(labels.size(), false);
  for (const std::size_t i : shown) isShown[i] = true;
  return isShown;
}

void Meter::paintLabels(Painter painter, const std::vector<PlacedLabel>& labels) {
  const std::vector<bool> shown = shownOf(labels);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const TextBox& box = labels[i].box;
    if (shown[i]) box.paint(box.z ? painter.at(box.z) : painter, labels[i].place);
  }
}

Rect Meter::boxBeyond(Point anchor, Point direction, Size size) {
  // This is half the box's extent along a unit direction. A box of 40 by 10 is moved 20 pixels
  // along (1, 0), 5 along (0, 1) and 0.6 * 20 + 0.8 * 5 = 16 along (0.6, 0.8), so it just reaches
  // the anchor without crossing it.
  const double reach = std::abs(direction.x) * size.width / 2 + std::abs(direction.y) * size.height / 2;
  return Rect::at(anchor + direction * reach, size, Alignment::Center);
}

double Meter::tickLength(MeterTick::Level level, double suitableMajor) const {
  const double major = tickLengths_[MeterTick::Major].value_or(suitableMajor);
  if (level == MeterTick::Major) return major;
  // A major length of 10 gives minor ticks of 6 and micro ticks of 3.5, whether the client set the
  // major length or the meter suggested it.
  return tickLengths_[level].value_or(major * (level == MeterTick::Minor ? 0.6 : 0.35));
}

// The result points into colorScales_, so it must not be kept across addColorScale, which may move
// the elements.
std::vector<std::pair<const Meter::ColorScale*, std::vector<Meter::ColorRun>>> Meter::colorRuns() const {
  std::vector<std::pair<const ColorScale*, std::vector<ColorRun>>> all;
  for (const ColorScale& scale : colorScales_) {
    std::vector<ColorRun> runs;
    std::vector<std::pair<double, Color>> run;
    const auto finish = [&] {
      if (run.size() >= 2) {
        ColorRun band{scale_.share(run.front().first), scale_.share(run.back().first), {}};
        const double from = std::min(band.from, band.to), to = std::max(band.from, band.to);
        for (const auto& [value, color] : run) {
          const double share = scale_.share(value);
          // Stops are placed anew within their run: shares of 0.2, 0.5 and 0.6 become 0, 0.75 and
          // 1. The test avoids dividing by zero when the run has no extent.
          band.stops.push_back({to > from ? (share - from) / (to - from) : 0, theme_.palette.flat(color)});
        }
        // Stops given from high to low values come out ascending, and being stable, the sort keeps
        // two colours at one value in their given order.
        std::stable_sort(band.stops.begin(), band.stops.end(),
                         [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
        if (to > from) runs.push_back({from, to, std::move(band.stops)});
      }
      run.clear();
    };
    for (const auto& stop : scale.stops) isGap(stop.first) ? finish() : run.push_back(stop);
    // The last run has no gap after it to end it.
    finish();
    all.emplace_back(&scale, std::move(runs));
  }
  return all;
}

}  // namespace vizire
