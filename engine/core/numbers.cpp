#include "core/numbers.h"

#include <charconv>

#include "core/strings.h"

namespace vizire {

std::optional<double> parseNumber(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string numberText(double value) {
  char text[32];
  return {text, std::to_chars(text, std::end(text), value == 0 ? 0 : value, std::chars_format::general, 15).ptr};
}

std::string decimalText(double value, int maxDecimals) {
  char text[400];
  std::string_view digits(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, maxDecimals).ptr);
  if (maxDecimals > 0) digits = digits.substr(0, digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.remove_suffix(1);
  return digits == "-0" ? "0" : std::string(digits);
}

}  // namespace vizire
