/*
 * Turns a meter's settings into the sorted ticks to draw, and checks beforehand that no step asks
 * for too many of them. Ticks come either from labels spread over the range or from steps, where
 * major, minor and micro ticks are made in that order and a finer tick is left out where a coarser
 * one stands. Extra labels replace what they find at their value, so they come after both, and the
 * sort comes last.
 */
#include "meter/scale.h"

#include "core/error.h"
#include "core/limits.h"
#include "scale/spanning_steps.h"
#include "scale/ticks.h"

namespace vizire {
namespace {

// Compares the quotient with the nearest whole number, since computed ticks are seldom exact
// multiples: 0.3 / 0.1 gives 2.9999999999999996 and still counts. A step of 0 has no multiples, so
// it hides no finer tick.
bool isMultiple(double value, double step) {
  return step > 0 && std::abs(value / step - std::round(value / step)) < 1e-6;
}

}  // namespace

void checkScale(double lower, double upper, double majorStep, double minorStep, double microStep) {
  require(lower != upper, "lowerLimit and upperLimit are equal, which leaves no room for a scale");
  const double span = std::abs(upper - lower);
  const std::pair<double, const char*> steps[] = {
      {majorStep, "majorTickInc"}, {minorStep, "minorTickInc"}, {microStep, "microTickInc"}};
  for (const auto& [step, name] : steps) {
    // Put as a negation so that NaN, for which every such comparison is false, is refused too.
    if (!(step >= 0)) fail(std::string(name) + " is negative");
    if (step != 0 && span / step > limits::ticks) fail(std::string(name) + " gives too many ticks");
  }
}

std::vector<MeterTick> ticksOf(const MeterScale& scale, double maxIntervals, const std::string& format,
                               const Notation& notation) {
  std::vector<MeterTick> ticks;
  const double low = std::min(scale.lower, scale.upper), high = std::max(scale.lower, scale.upper);
  if (scale.labels) {
    const std::vector<Field>& labels = *scale.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Three labels from 0 to 100 stand at 0, 50 and 100. A single one would divide by zero, so
      // it takes the lower limit.
      const double value =
          labels.size() == 1 ? scale.lower : std::lerp(scale.lower, scale.upper, double(i) / (labels.size() - 1));
      const Field& label = labels[i];
      if (label.text && *label.text == "-") {
        ticks.push_back({value, MeterTick::Minor, std::nullopt});
        continue;
      }
      std::string text = label.text ? *label.text : formatValue(label, scale.labelsFormat, notation);
      ticks.push_back({value, MeterTick::Major, std::move(text)});
    }
  } else {
    double major = scale.majorStep, minor = scale.minorStep;
    // A step left to the engine divides the range, so that both ends are labelled.
    const bool isChosen = major == 0;
    if (isChosen) {
      major = spanningStep(low, high, std::max(maxIntervals, 1.0));
      if (minor == 0) minor = minorStepOf(major);
    }
    const auto ticksBy = [&](double step) {
      return isChosen ? ticksFrom(low, high, step, limits::ticks) : ticksWithin(low, high, step, limits::ticks);
    };
    // Ticks of a chosen step are counted from the lower end, those of a given step from zero.
    const double origin = isChosen ? low : 0;
    // On a chosen scale from 5 in steps of 10, the tick at 15 counts as major because 15 - 5 is a
    // multiple of 10.
    const auto isOn = [&](double value, double step) { return isMultiple(value - origin, step); };
    const int decimals = std::max(decimalsOfStep(major), isChosen ? decimalsOfStep(low) : 0);
    for (const double value : ticksBy(major)) {
      Field field(value);
      field.stepDecimals = decimals;
      ticks.push_back({value, MeterTick::Major, formatValue(field, format.empty() ? "@" : format, notation)});
    }
    for (const double value : ticksBy(minor)) {
      if (!isOn(value, major)) ticks.push_back({value, MeterTick::Minor, std::nullopt});
    }
    for (const double value : ticksWithin(low, high, scale.microStep, limits::ticks)) {
      if (!isOn(value, major) && !isOn(value, minor)) ticks.push_back({value, MeterTick::Micro, {}});
    }
  }
  for (const auto& [value, label] : scale.extraLabels) {
    if (!(value >= low && value <= high)) continue;
    // On a range of 100 this is 1e-7, so a tick that is off by rounding alone is still replaced.
    // An earlier extra label at the same value goes too.
    const double slack = (high - low) * 1e-9;
    std::erase_if(ticks, [&](const MeterTick& tick) { return std::abs(tick.value - value) <= slack; });
    ticks.push_back({value, MeterTick::Major, label, true});
  }
  std::stable_sort(ticks.begin(), ticks.end(),
                   [](const MeterTick& a, const MeterTick& b) { return a.value < b.value; });
  return ticks;
}

}  // namespace vizire
