/*
 * Fills the fields of templates and writes numbers and dates. `expand` finds the braces, takes a
 * value from the caller's lookup or from an `Expression`, and lets `textOf` choose between its
 * text and its number. `formatNumber` reads the format: a number becomes plain digits first and
 * gets its separators and minus from `withNotation` last, while a date format goes to
 * `formatDate`.
 */
#include "text/format.h"

#include <charconv>

#include "core/limits.h"
#include "data/calendar.h"

namespace vizire {
namespace {

bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

// The power of ten of the first digit: 1234 gives 3 and 0.05 gives -2. The small addition keeps a
// logarithm that lands a hair below a whole number from being floored to the one before. Zero has
// no logarithm and is set apart.
int magnitudeOf(double value) { return value == 0 ? 0 : floorToInt(std::log10(std::abs(value)) + 1e-12); }

// Expects digits as std::to_chars writes them, with '-' and '.'. In "1234.5" the whole part is 4
// long, so a separator goes before index 1, where 4 - 1 is divisible by 3: "1,234.5".
std::string withNotation(std::string_view digits, const Notation& notation) {
  const bool isNegative = digits.starts_with('-');
  digits.remove_prefix(isNegative);
  // A negative value that was rounded to nothing but zeros, such as "-0.00", loses its minus.
  std::string text = isNegative && digits.find_first_not_of("0.") != std::string_view::npos ? notation.minus : "";
  const std::size_t whole = std::min(digits.find_first_of(".e"), digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i < whole && (whole - i) % 3 == 0) text += notation.thousands;
    digits[i] == '.' ? text += notation.decimalPoint : text += digits[i];
  }
  return text;
}

// Halves round away from zero, as they read in decimal: 2.675 gives 2.68, although its double lies just below.
std::string fixed(double value, int decimals) {
  char text[400];
  // The nudge is a 1e-15th of the value. At the limit of 1e13 units of the last decimal it is a
  // hundredth of such a unit; beyond that it could begin to change digits that were right.
  const double nudged = std::abs(value) * std::pow(10.0, decimals) < 1e13 ? value * (1 + 1e-15) : value;
  return {text, std::to_chars(text, std::end(text), nudged, std::chars_format::fixed, decimals).ptr};
}

// What was typed comes out whole; what was computed, such as a third, with six digits or two decimals.
std::string asItIs(double value) {
  const int magnitude = magnitudeOf(value);
  char text[40];
  if (magnitude >= 15 || magnitude < -7)
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, 6).ptr};
  // 1234.5 needs one decimal and gets it. A third has magnitude -1 and would need more than a
  // dozen, so it gets max(5 + 1, 2) = 6 and reads 0.333333; 2000 / 3 has magnitude 2 and reads
  // 666.667.
  const int needed = decimalsNeeded(value);
  return decimalText(value, needed + magnitude < 12 ? needed : std::max(5 - magnitude, 2));
}

std::string padded(int number, std::size_t digits) {
  const std::string text = std::to_string(number);
  return std::string(number >= 0 && text.size() < digits ? digits - text.size() : 0, '0') + text;
}

std::string formatDate(double time, std::string_view format, const Notation& notation) {
  // The length of the piece of mark-up that the text begins with, whose letters are not ours.
  const auto tagLength = [](std::string_view text) {
    const std::size_t end = text.starts_with("<*") ? text.substr(0, 512).find("*>") : std::string_view::npos;
    return end == std::string_view::npos ? 0 : end + 2;
  };
  // The hours depend on whether an 'a' stands anywhere, often after them, so the whole format is
  // searched before the first piece is written. Tags are stepped over, or the 'a' in a font's name
  // would count.
  bool hasHalfDays = false;
  for (std::size_t i = 0; i < format.size(); i += std::max<std::size_t>(tagLength(format.substr(i)), 1))
    hasHalfDays |= format[i] == 'a';

  // Chart time is exact to some microseconds only.
  const DateTime date = dateTimeOf(time + 5e-5);
  std::string text;
  while (!format.empty()) {
    // A piece is a whole tag or a run of one letter. A tag begins with '<', which no case below
    // matches, so it is copied as it is.
    const std::size_t tag = tagLength(format),
                      count = tag ? tag : std::min(format.find_first_not_of(format[0]), format.size());
    switch (format[0]) {
      case 'y': text += count > 2 ? padded(date.year, 4) : padded(std::abs(date.year) % 100, 2); break;
      case 'm': text += count > 2 ? notation.months[date.month - 1] : padded(date.month, count); break;
      case 'd': text += count > 2 ? notation.weekDays[date.weekDay] : padded(date.day, count); break;
      case 'w': text += notation.weekDays[date.weekDay]; break;
      // On the twelve-hour clock 0 becomes 11 % 12 + 1 = 12 and 13 becomes 24 % 12 + 1 = 1.
      case 'h': text += padded(hasHalfDays ? (date.hour + 11) % 12 + 1 : date.hour, count); break;
      case 'n': text += padded(date.minute, count); break;
      case 's': text += padded(floorToInt(date.second), count); break;
      // Padded to four digits before it is cut: .0625 is "0625", so a single f gives 0 and not 6.
      case 'f': text += padded(floorToInt(std::fmod(date.second, 1) * 10000), 4).substr(0, count); break;
      case 'a': text += date.hour < 12 ? notation.am : notation.pm; break;
      default: text += format.substr(0, count);
    }
    format.remove_prefix(count);
  }
  return text;
}

// Numbers, fields in braces, + - * / ^ and parentheses. Whatever goes wrong gives a gap.
class Expression {
 public:
  // Precedence lies in the calls: sum asks product, product asks power, and power asks operand,
  // each taking what it reads off the front of `rest_`. The text and the lookup are held by
  // reference, so both must outlive the object.
  Expression(std::string_view text, const Fields& fields) : rest_(text), fields_(fields) {}

  // Text left over, as in "1 + 2 x", or a division by zero gives a gap. That is still a field, so
  // `expand` writes nothing in its place rather than leaving the braces. `stepDecimals_` is
  // complete only after `sum` has run.
  Field evaluate() {
    const double value = sum(0);
    Field field(trimmed(rest_).empty() && std::isfinite(value) ? value : gap);
    field.stepDecimals = stepDecimals_;
    return field;
  }

 private:
  // Blanks are dropped even if the sign is not there. `operand` relies on this, since
  // std::from_chars does not skip them.
  bool take(char sign) {
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(sign)) return false;
    return rest_.remove_prefix(1), true;
  }

  // The loop works from left to right: 10 - 4 - 3 is 3.
  double sum(int depth) {
    for (double value = product(depth);;) {
      const bool adds = take('+');
      if (!adds && !take('-')) return value;
      value += adds ? product(depth) : -product(depth);
    }
  }

  double product(int depth) {
    for (double value = power(depth);;) {
      const bool multiplies = take('*');
      if (!multiplies && !take('/')) return value;
      value = multiplies ? value * power(depth) : value / power(depth);
    }
  }

  // The minus is taken before the base, so -2^2 is -4. The exponent is a power again, so 2^-1 is
  // allowed and 2^3^2 is 2^9 = 512.
  double power(int depth) {
    // A sign, an exponent and a parenthesis each come back here with a greater depth, so this one
    // check bounds the recursion.
    if (depth > limits::nestingDepth) return gap;
    if (take('-')) return -power(depth + 1);
    const double base = operand(depth);
    return take('^') ? std::pow(base, power(depth + 1)) : base;
  }

  double operand(int depth) {
    if (take('(')) {
      const double value = sum(depth + 1);
      return take(')') ? value : gap;
    }
    if (take('{')) {
      const std::size_t end = std::min(rest_.find('}'), rest_.size());
      const std::optional<Field> field = fields_(rest_.substr(0, end));
      rest_.remove_prefix(end);
      if (!take('}') || !field) return gap;
      // The result is written with as many decimals as the finest step among the fields used.
      stepDecimals_ = std::max(stepDecimals_, field->stepDecimals);
      return isGap(field->number) && field->text ? parseNumber(*field->text).value_or(gap) : field->number;
    }
    double value = gap;
    // Where no number stands, std::from_chars leaves `value` a gap and takes nothing, and the text
    // left over then fails in `evaluate`.
    rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr - rest_.data());
    return value;
  }

  std::string_view rest_;
  const Fields& fields_;
  int stepDecimals_ = -1;
};

std::string textOf(const Field& field, std::string_view format, const Notation& notation) {
  // A text without a number is still formatted if it reads as one; otherwise it is shown
  // unchanged.
  if (field.text && (format.empty() || isGap(field.number))) {
    const std::optional<double> number = format.empty() ? std::nullopt : parseNumber(*field.text);
    return number ? formatNumber(*number, format, notation) : *field.text;
  }
  return formatNumber(field.number, format, notation, field.stepDecimals);
}

// The position of the brace that closes the one at the start.
std::size_t closingBrace(std::string_view text) {
  // Without a bound, a text full of unclosed braces would be searched to its end once for each of
  // them.
  constexpr std::size_t longestField = 1000;
  int depth = 0;
  for (std::size_t i = 0; i < std::min(text.size(), longestField); ++i) {
    depth += (text[i] == '{') - (text[i] == '}');
    if (depth == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

// The first of two equal names wins. The names are views, so their characters must live as long as
// the function returned.
Fields fieldsOf(std::vector<std::pair<std::string_view, Field>> fields, Fields others) {
  return [fields = std::move(fields), others = std::move(others)](std::string_view name) -> std::optional<Field> {
    for (const auto& [known, field] : fields) {
      if (known == name) return field;
    }
    return others ? others(name) : std::nullopt;
  };
}

std::string expand(std::string_view format, const Fields& fields, const Notation& notation, Escape escape) {
  std::string text;
  for (std::size_t open; (open = format.find('{')) != std::string_view::npos;) {
    text += format.substr(0, open);
    format.remove_prefix(open);
    const std::size_t close = closingBrace(format);
    const std::string_view inside = close == std::string_view::npos ? "" : format.substr(1, close - 1);
    const std::size_t bar = std::min(inside.find('|'), inside.size());
    const std::string_view name = inside.substr(0, bar);
    const std::optional<Field> field = name.starts_with('=') ? Expression(name.substr(1), fields).evaluate()
                                       : name.empty()        ? std::nullopt
                                                             : fields(name);
    // Just the brace is copied, and the search goes on behind it, so a field further in is still
    // found: with x known and a{x} not, "{a{x}}" gives "{a", the value of x and "}".
    if (!field) {
      text += '{';
      format.remove_prefix(1);
      continue;
    }
    const std::string value = textOf(*field, inside.substr(std::min(bar + 1, inside.size())), notation);
    text += escape ? escape(value) : value;
    format.remove_prefix(close + 1);
    // Once the result is too long, the rest of the template is added without being expanded.
    if (text.size() > limits::textLength) break;
  }
  return text += format;
}

// The tolerance is relative, so 0.1 + 0.2, stored as slightly more than 0.3, needs one decimal.
// The negated comparison also ends the loop at once for a value that is not a number.
int decimalsNeeded(double value) {
  int decimals = 0;
  for (double scale = 1; decimals < 15; ++decimals, scale *= 10) {
    const double scaled = value * scale;
    if (!(std::abs(scaled - std::round(scaled)) > std::abs(scaled) * 1e-14)) break;
  }
  return decimals;
}

std::string formatNumber(double value, std::string_view format, const Notation& notation, int stepDecimals) {
  if (!std::isfinite(value)) return {};
  const bool isPrecision = format.size() > 1 && format[0] == 'P' && isDigit(format[1]),
             isByStep = format.starts_with('@');
  if (!format.empty() && !isPrecision && !isByStep && !isDigit(format[0]) && format[0] != ',')
    return formatDate(value, format, notation);

  std::string_view rest = format.substr(isPrecision || isByStep);
  int decimals = isByStep ? stepDecimals : -1;
  if (!rest.empty() && isDigit(rest[0]))
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), decimals).ptr - rest.data());
  // P3 gives 0.01234 (magnitude -2) 3 - 1 + 2 = 4 decimals: 0.0123. For 12345 the count would be
  // negative and becomes 0, so the whole digits all stay.
  if (isPrecision) decimals = std::max(std::min(decimals, 30) - 1 - magnitudeOf(value), 0);
  // Fixed decimals are given up where they would not help: 1e-40 with P3 would need 42 of them and
  // is written with an exponent instead.
  const std::string digits = decimals < 0 || std::abs(value) >= 1e21 || (isPrecision && decimals > 30)
                                 ? asItIs(value)
                                 : fixed(value, std::min(decimals, 30));
  if (rest.empty()) return withNotation(digits, notation);

  // The first character left is the thousands separator, '~' for none, and what follows is the
  // decimal point: "2.," writes 1234.5 as 1.234,50.
  Notation own{rest[0] == '~' ? "" : std::string(1, rest[0]),
               rest.size() > 1 ? std::string(rest.substr(1)) : notation.decimalPoint,
               notation.minus,
               {},
               {}};
  return withNotation(digits, own);
}

std::string formatValue(const Field& value, std::string_view format, const Notation& notation) {
  if (format.find('{') == std::string_view::npos) return textOf(value, format, notation);
  return expand(
      format, [&](std::string_view name) { return name == "value" ? std::optional(value) : std::nullopt; }, notation);
}

std::optional<Field> ExtraFields::find(std::string_view name, std::size_t item, std::string_view prefix) const {
  const char* const end = name.data() + name.size();
  // Starting out of range makes the bare prefix fail: with no digits after it, std::from_chars
  // stops at the end, as it does on success, but leaves `index` as it was.
  std::size_t index = lists_.size();
  if (!name.starts_with(prefix) || std::from_chars(name.data() + prefix.size(), end, index).ptr != end ||
      index >= lists_.size())
    return std::nullopt;
  const auto& [texts, numbers] = lists_[index];
  // `add` fills one half of a pair, so for a list of numbers `texts` is empty and the number is
  // taken.
  return item < texts.size() ? Field(texts[item]) : Field(valueAt(numbers, item));
}

}  // namespace vizire
