// Format strings: "{field}", "{field|format}" and "{=expression|format}".
#pragma once

#include <functional>

#include "core/notation.h"
#include "core/numbers.h"

namespace vizire {

// The value of a field. With both a number and a text, a format applies to the number, and the text stands without one.
struct Field {
  Field(double value) : number(value) {}
  Field(int value) : number(value) {}
  Field(std::size_t value) : number(static_cast<double>(value)) {}
  Field(std::string shown) : text(std::move(shown)) {}
  Field(double value, std::string shown) : number(value), text(std::move(shown)) {}

  double number = gap;
  std::optional<std::string> text;
  int stepDecimals = -1;  // for the format "@"
};

// Looks a field up by name. One that is not there stays in the text as it was written.
using Fields = std::function<std::optional<Field>(std::string_view name)>;

// These fields, and behind them those of `others`.
Fields fieldsOf(std::vector<std::pair<std::string_view, Field>> fields, Fields others = {});

// What a field's text passes through on its way into the result; it is never searched for fields again.
using Escape = std::string (*)(std::string_view);

std::string expand(std::string_view format, const Fields& fields, const Notation& notation, Escape escape = nullptr);

// A number format: "" (as it is), "2" (decimals), "P3" (at least three significant digits) or "@" (`stepDecimals`),
// then perhaps a thousands separator and a decimal point of its own. Anything else is a date format, of the letters
// yyyy yy mmm mm m dd d w hh h nn n ss s f a. A gap gives no text.
std::string formatNumber(double value, std::string_view format, const Notation& notation, int stepDecimals = -1);

// For a format that may be either: a template with the one field `value`, or a bare number format.
std::string formatValue(const Field& value, std::string_view format, const Notation& notation);

// The fewest decimals, up to 15, that write the value without visible loss.
int decimalsNeeded(double value);

// The lists that a client adds with addExtraField, known in formats as field0, field1 and so on.
class ExtraFields {
 public:
  void add(Texts texts) { lists_.emplace_back(std::move(texts), Series()); }
  void add(Series numbers) { lists_.emplace_back(Texts(), std::move(numbers)); }

  // Entry `item` of the list that `name` means, if it is `prefix` and the number of one.
  std::optional<Field> find(std::string_view name, std::size_t item, std::string_view prefix = "field") const;

 private:
  std::vector<std::pair<Texts, Series>> lists_;
};

}  // namespace vizire
