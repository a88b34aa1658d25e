#include "meter/scale.h"

#include "core/error.h"
#include "core/limits.h"
#include "scale/ticks.h"

namespace vizire {
namespace {

bool isMultiple(double value, double step) {
  return step > 0 && std::abs(value / step - std::round(value / step)) < 1e-6;
}

// A minor step that splits a round major step into even parts: 10 into 5, 20 into 4, 50 into 5.
double minorStepOf(double majorStep) {
  const double mantissa = majorStep / std::pow(10.0, std::floor(std::log10(majorStep) + 1e-9));
  return majorStep / (std::abs(mantissa - 2) < 1e-6 ? 4 : 5);
}

}  // namespace

void checkScale(double lower, double upper, double majorStep, double minorStep, double microStep) {
  require(lower != upper, "lowerLimit and upperLimit are equal, which leaves no room for a scale");
  const double span = std::abs(upper - lower);
  const std::pair<double, const char*> steps[] = {
      {majorStep, "majorTickInc"}, {minorStep, "minorTickInc"}, {microStep, "microTickInc"}};
  for (const auto& [step, name] : steps) {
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
    if (major == 0) {
      major = roundStep(high - low, std::max(maxIntervals, 1.0));
      if (minor == 0) minor = minorStepOf(major);
    }
    const int decimals = decimalsOfStep(major);
    for (const double value : ticksWithin(low, high, major, limits::ticks)) {
      Field field(value);
      field.stepDecimals = decimals;
      ticks.push_back({value, MeterTick::Major, formatValue(field, format.empty() ? "@" : format, notation)});
    }
    for (const double value : ticksWithin(low, high, minor, limits::ticks)) {
      if (!isMultiple(value, major)) ticks.push_back({value, MeterTick::Minor, std::nullopt});
    }
    for (const double value : ticksWithin(low, high, scale.microStep, limits::ticks)) {
      if (!isMultiple(value, major) && !isMultiple(value, minor)) ticks.push_back({value, MeterTick::Micro, {}});
    }
  }
  for (const auto& [value, label] : scale.extraLabels) {
    if (!(value >= low && value <= high)) continue;
    const double slack = (high - low) * 1e-9;
    std::erase_if(ticks, [&](const MeterTick& tick) { return std::abs(tick.value - value) <= slack; });
    ticks.push_back({value, MeterTick::Major, label});
  }
  std::stable_sort(ticks.begin(), ticks.end(),
                   [](const MeterTick& a, const MeterTick& b) { return a.value < b.value; });
  return ticks;
}

}  // namespace vizire
