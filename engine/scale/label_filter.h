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

template <>
struct FromArgument<LabelFilter::Kind> : Enumerated<LabelFilter::Hour, LabelFilter::Second> {};

template <>
struct FromArgument<LabelFilter> {
  static LabelFilter from(const Argument& argument);
};

}  // namespace vizire
