/*
 * Derives new series from given ones: arithmetic, differences, running totals, selection by sign,
 * shifting and cutting. Arithmetic on two operands goes through apply, which turns a missing
 * operand, a zero divisor or an overflow into a gap, so its callers make no such checks. No state
 * lasts between calls, and the functions that edit entries in place work on a copy taken by value.
 */
#include "data/series_math.h"

#include "core/error.h"

namespace vizire {
namespace {

double apply(double a, double b, Operation operation) {
  if (isGap(a) || isGap(b)) return gap;
  double result = gap;
  switch (operation) {
    case Operation::Add: result = a + b; break;
    case Operation::Subtract: result = a - b; break;
    case Operation::Multiply: result = a * b; break;
    case Operation::Divide: result = b == 0 ? gap : a / b; break;
  }
  // Overflow ends here: 1e308 * 10 is infinite and becomes a gap, so later steps meet a single
  // kind of missing value.
  return std::isfinite(result) ? result : gap;
}

bool hasSign(double value, Sign sign) {
  switch (sign) {
    case Sign::Above: return value > 0;
    case Sign::AtOrAbove: return value >= 0;
    case Sign::Below: return value < 0;
    case Sign::AtOrBelow: return value <= 0;
    case Sign::Zero: return value == 0;
    case Sign::NotZero: return value != 0;
  }
  return false;
}

// The entry `offset` places before entry i, or a gap where there is none.
double earlier(const Series& a, std::size_t i, int offset) {
  // The index is unsigned, so the subtraction is done in a signed type: entry 0 with offset 1
  // gives -1, which the next line rejects, instead of wrapping to a huge index.
  const long long at = static_cast<long long>(i) - offset;
  return at < 0 || at >= static_cast<long long>(a.size()) ? gap : a[static_cast<std::size_t>(at)];
}

}  // namespace

Series combined(const Series& a, const Series& b, Operation operation) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) result[i] = apply(a[i], valueAt(b, i), operation);
  return result;
}

Series combined(const Series& a, double b, Operation operation) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) result[i] = apply(a[i], b, operation);
  return result;
}

Series financeDivided(const Series& a, const Series& b, double zeroByZero) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double divisor = valueAt(b, i);
    // Two zeros are caught before apply, which would make them a gap; 5 over 0 still becomes one.
    result[i] = a[i] == 0 && divisor == 0 ? zeroByZero : apply(a[i], divisor, Operation::Divide);
  }
  return result;
}

Series differences(const Series& a, int offset) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) result[i] = apply(a[i], earlier(a, i, offset), Operation::Subtract);
  return result;
}

Series ratios(const Series& a, int offset) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) result[i] = apply(a[i], earlier(a, i, offset), Operation::Divide);
  return result;
}

Series absolutes(Series a) {
  for (double& value : a) value = std::abs(value);
  return a;
}

Series runningTotals(Series a) {
  double total = 0, compensation = 0;
  for (double& value : a) {
    if (isGap(value)) continue;
    const double sum = total + value;
    // Keeps the digits that the addition lost from the smaller operand. For 1e16, 1, -1e16 the
    // plain total ends at 0, while the compensation holds the 1 and the last entry is 1.
    compensation += std::abs(total) >= std::abs(value) ? (total - sum) + value : (value - sum) + total;
    total = sum;
    // The compensation is added only to the entry written, not to the total carried on. Once the
    // total overflows, the later entries are gaps too.
    value = std::isfinite(total + compensation) ? total + compensation : gap;
  }
  return a;
}

Series selected(const Series& a, const Series& tested, Sign sign, double fill) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double test = valueAt(tested, i);
    // The gap is tested first, as it would otherwise pass for NotZero and keep the entry.
    result[i] = isGap(test) ? gap : hasSign(test, sign) ? a[i] : fill;
  }
  return result;
}

Series shifted(const Series& a, int offset, double fill) {
  Series result(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // For 1, 2, 3 an offset of 2 gives fill, fill, 1, and an offset of -1 gives 2, 3, fill.
    const long long from = static_cast<long long>(i) - offset;
    result[i] = from < 0 || from >= static_cast<long long>(a.size()) ? fill : a[static_cast<std::size_t>(from)];
  }
  return result;
}

Series trimmed(const Series& a, int start, int length) {
  if (start < 0) throw Error("startIndex is below 0");
  // Held to the size, so a start of 8 in a series of 5 gives first = 5, a count of 0 and an empty
  // series.
  const std::size_t first = std::min(a.size(), static_cast<std::size_t>(start));
  const std::size_t count =
      length < 0 ? a.size() - first : std::min(a.size() - first, static_cast<std::size_t>(length));
  return Series(a.begin() + static_cast<std::ptrdiff_t>(first), a.begin() + static_cast<std::ptrdiff_t>(first + count));
}

Series inserted(Series a, const Series& part, int at) {
  const std::size_t place = at < 0 ? a.size() : std::min(a.size(), static_cast<std::size_t>(at));
  a.insert(a.begin() + static_cast<std::ptrdiff_t>(place), part.begin(), part.end());
  return a;
}

Series replaced(Series a, double from, double to) {
  for (double& value : a)
    if (value == from || (isGap(value) && isGap(from))) value = to;
  return a;
}

}  // namespace vizire
