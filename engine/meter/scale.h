// A meter's scale: its range, its steps or its labels, and the ticks that come of them.
#pragma once

#include "text/format.h"

namespace vizire {

struct MeterTick {
  enum Level { Major, Minor, Micro };

  double value;
  Level level;
  std::optional<std::string> label;  // on a major tick; none for one that the client left bare
  bool isAdded = false;              // by addLabel, in place of any tick at its value
};

struct MeterScale {
  double lower = 0, upper = 100;
  double majorStep = 0, minorStep = 0, microStep = 0;  // a major step of 0 is chosen
  // Spread evenly from one end to the other, in place of the steps: a number, or a text, "-" being a minor tick.
  std::optional<std::vector<Field>> labels;
  std::string labelsFormat;  // of the numbers among them
  std::vector<std::pair<double, std::string>> extraLabels;

  // From 0 at the lower limit to 1 at the upper one, held within.
  double share(double value) const { return std::clamp((value - lower) / (upper - lower), 0.0, 1.0); }
};

// Checks what a client gives, before it is kept.
void checkScale(double lower, double upper, double majorStep, double minorStep, double microStep);

// The ticks from the lower end up. `maxIntervals` bounds a major step that the scale leaves to the engine, and
// `format` writes the numbers of a stepped scale; "" is as many decimals as the step needs.
std::vector<MeterTick> ticksOf(const MeterScale& scale, double maxIntervals, const std::string& format,
                               const Notation& notation);

}  // namespace vizire
