#pragma once

#include "core/argument.h"

namespace vizire {

// Chooses among an axis's labels, for a format of their own.
struct LabelFilter {
  enum Kind { Hour = 1, Day, Week, Month, Year, RegularSpacing, All, None, Item, Minute, Second };

  // The one number that a client gets.
  double encode() const;

  // Whether it selects label `index`, given the values of all the labels.
  bool selects(const Series& values, std::size_t index) const;

  Kind kind = All;
  int step = 1;       // for Item, the label's number
  double margin = 0;  // for RegularSpacing, the number of the first label over 4095
};

// Which of the filters gives each value its format: the first that selects it, or -1 for none. A filter whose
// `makesMinor` is true marks minor ticks, not labels. With `promoteFirst`, the first label takes the first format,
// so that it says what the others leave out, such as the year, and a first value that none selects is labelled too.
std::vector<int> formatsOf(const std::vector<LabelFilter>& filters, const std::vector<bool>& makesMinor,
                           const Series& values, bool promoteFirst);

template <>
struct FromArgument<LabelFilter::Kind> : Enumerated<LabelFilter::Hour, LabelFilter::Second> {};

template <>
struct FromArgument<LabelFilter> {
  static LabelFilter from(const Argument& argument);
};

}  // namespace vizire
