#pragma once

#include "core/strings.h"

namespace vizire {

// How a chart writes numbers and dates.
struct Notation {
  std::string thousands, decimalPoint = ".", minus = "-";
  Texts months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  Texts weekDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::string am = "am", pm = "pm";

  bool operator==(const Notation&) const = default;
};

}  // namespace vizire
