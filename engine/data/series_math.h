// Arithmetic on series, entry by entry. A gap in either operand gives a gap, and so does a result that is not finite.
#pragma once

#include "core/numbers.h"

namespace vizire {

enum class Operation { Add, Subtract, Multiply, Divide };

// With a series, the entries of equal index; the result is as long as `a`, and gaps where `b` ends.
Series combined(const Series& a, const Series& b, Operation operation);
Series combined(const Series& a, double b, Operation operation);
// a / b, with `zeroByZero` where both are 0.
Series financeDivided(const Series& a, const Series& b, double zeroByZero);

// Each entry less, or divided by, the one `offset` places before it; a negative offset looks after it, 0 at itself.
Series differences(const Series& a, int offset);
Series ratios(const Series& a, int offset);
Series absolutes(Series a);
// The running total; a gap stays a gap and the total goes on after it.
Series runningTotals(Series a);

enum class Sign { Above, AtOrAbove, Below, AtOrBelow, Zero, NotZero };
// Keeps the entries of `a` where `tested` has the sign, and puts `fill` elsewhere; where the tested entry is a gap,
// so is the result.
Series selected(const Series& a, const Series& tested, Sign sign, double fill);

// Entries `offset` places later, or earlier for a negative offset, with `fill` in the places left free.
Series shifted(const Series& a, int offset, double fill);
// Throws Error for a negative start.
Series trimmed(const Series& a, int start, int length);
// Before entry `at`, or at the end for an `at` below 0 or beyond the series.
Series inserted(Series a, const Series& part, int at);
// Every entry equal to `from` becomes `to`; a gap matches the gaps.
Series replaced(Series a, double from, double to);

}  // namespace vizire
