/*
 * Carries out a chain of array operations on one series. Each step computes a new series from
 * values_ and stores it there, so the order of calls decides the result. The arithmetic is done by
 * free functions; the methods here check limits, fill in omitted arguments and choose the variant.
 * Only aggregate and positions leave values_ as it is.
 */
#include "data/array_math.h"

#include "core/limits.h"
#include "data/lowess.h"
#include "data/moving.h"
#include "data/time_selection.h"

namespace vizire {
namespace {

// Checks the width for all the moving computations before any of them runs.
int window(int interval) {
  require(interval >= 1, "interval is below 1");
  return interval;
}

}  // namespace

void ArrayMath::add(const Series& b) { values_ = combined(values_, b, Operation::Add); }
// The methods ending in 2 up to div2 apply one number to the whole series, where their namesakes
// take a second series.
void ArrayMath::add2(Datum b) { values_ = combined(values_, b.value, Operation::Add); }
void ArrayMath::sub(const Series& b) { values_ = combined(values_, b, Operation::Subtract); }
void ArrayMath::sub2(Datum b) { values_ = combined(values_, b.value, Operation::Subtract); }
void ArrayMath::mul(const Series& b) { values_ = combined(values_, b, Operation::Multiply); }
void ArrayMath::mul2(Datum b) { values_ = combined(values_, b.value, Operation::Multiply); }
void ArrayMath::div(const Series& b) { values_ = combined(values_, b, Operation::Divide); }
void ArrayMath::div2(Datum b) { values_ = combined(values_, b.value, Operation::Divide); }
void ArrayMath::financeDiv(const Series& b, Datum zeroByZeroValue) {
  values_ = financeDivided(values_, b, zeroByZeroValue.value);
}
void ArrayMath::delta(int offset) { values_ = differences(values_, offset); }
void ArrayMath::rate(int offset) { values_ = ratios(values_, offset); }
// The old series is moved out, and the assignment fills values_ again.
void ArrayMath::abs() { values_ = absolutes(std::move(values_)); }
void ArrayMath::acc() { values_ = runningTotals(std::move(values_)); }

// Shared by the six tests against zero, which differ only in the sign they pass.
void ArrayMath::select(const Argument& b, const Argument& fillValue, Sign sign) {
  // An empty argument counts as omitted, just like a missing one. The entries then serve as their
  // own test values.
  const Series tested = b.value().isAbsent() ? values_ : b.series();
  // Without a fill value the number 0 is used, not a gap.
  const double fill = fillValue.value().isAbsent() ? 0 : fillValue.datum();
  values_ = selected(values_, tested, sign, fill);
}
void ArrayMath::selectGTZ(const Argument& b, const Argument& f) { select(b, f, Sign::Above); }
void ArrayMath::selectGEZ(const Argument& b, const Argument& f) { select(b, f, Sign::AtOrAbove); }
void ArrayMath::selectLTZ(const Argument& b, const Argument& f) { select(b, f, Sign::Below); }
void ArrayMath::selectLEZ(const Argument& b, const Argument& f) { select(b, f, Sign::AtOrBelow); }
void ArrayMath::selectEQZ(const Argument& b, const Argument& f) { select(b, f, Sign::Zero); }
void ArrayMath::selectNEZ(const Argument& b, const Argument& f) { select(b, f, Sign::NotZero); }

// Reads the entries as chart times. The seven methods below differ only in the unit.
void ArrayMath::selectStarts(TimeUnit unit, int step, double margin) {
  values_ = startsOfUnits(values_, unit, step, margin);
}
void ArrayMath::selectStartOfSecond(int step, double margin) { selectStarts(TimeUnit::Second, step, margin); }
void ArrayMath::selectStartOfMinute(int step, double margin) { selectStarts(TimeUnit::Minute, step, margin); }
void ArrayMath::selectStartOfHour(int step, double margin) { selectStarts(TimeUnit::Hour, step, margin); }
void ArrayMath::selectStartOfDay(int step, double margin) { selectStarts(TimeUnit::Day, step, margin); }
void ArrayMath::selectStartOfWeek(int step, double margin) { selectStarts(TimeUnit::Week, step, margin); }
void ArrayMath::selectStartOfMonth(int step, double margin) { selectStarts(TimeUnit::Month, step, margin); }
void ArrayMath::selectStartOfYear(int step, double margin) { selectStarts(TimeUnit::Year, step, margin); }
void ArrayMath::selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) {
  // Only the length of the series matters here; its entries are dropped.
  values_ = regularSpacing(values_.size(), majorTickStep, minorTickStep, initialMargin);
}

void ArrayMath::trim(int startIndex, int length) { values_ = trimmed(values_, startIndex, length); }
void ArrayMath::insert(const Series& a, int insertPoint) {
  // Checked before the insertion, so that an overlong series is refused before it is built.
  require(values_.size() + a.size() <= limits::seriesLength, "the series would be too long");
  values_ = inserted(std::move(values_), a, insertPoint);
}
void ArrayMath::insert2(Datum c, int length, int insertPoint) {
  // Has to come before the conversion to size_t, in which -1 would become a huge length.
  require(length >= 0, "length is below 0");
  // Also bounds the temporary series that is allocated in the next statement.
  require(values_.size() + static_cast<std::size_t>(length) <= limits::seriesLength, "the series would be too long");
  values_ = inserted(std::move(values_), Series(static_cast<std::size_t>(length), c.value), insertPoint);
}
void ArrayMath::replace(Datum a, Datum b) { values_ = replaced(std::move(values_), a.value, b.value); }
void ArrayMath::shift(int offset, Datum fillValue) { values_ = shifted(values_, offset, fillValue.value); }

void ArrayMath::movAvg(int interval) { values_ = movingAverages(values_, window(interval)); }
void ArrayMath::expAvg(double smoothingFactor) {
  // Stated as what must hold, so that NaN, for which both comparisons are false, is refused as
  // well.
  require(smoothingFactor > 0 && smoothingFactor <= 1, "smoothingFactor is not above 0 and at most 1");
  values_ = exponentialAverages(values_, smoothingFactor);
}
// The median is the 50th percentile, so both share one computation.
void ArrayMath::movMed(int interval) { values_ = movingPercentiles(values_, window(interval), 50); }
void ArrayMath::movPercentile(int interval, double percentile) {
  values_ = movingPercentiles(values_, window(interval), percentile);
}
void ArrayMath::movMax(int interval) { values_ = movingHighest(values_, window(interval)); }
void ArrayMath::movMin(int interval) { values_ = movingLowest(values_, window(interval)); }
void ArrayMath::movStdDev(int interval) { values_ = movingStandardDeviations(values_, window(interval)); }
void ArrayMath::movCorr(int interval, const Argument& b) {
  // Taken first, so that a bad interval is reported before `b` is read.
  const int width = window(interval);
  // Without `b` the entries are correlated with their own indices, which shows how steadily they
  // rise or fall within each window.
  values_ = movingCorrelations(values_, b.value().isAbsent() ? positions() : b.series(), width);
}
void ArrayMath::lowess(double smoothness, int iteration) {
  // The namespace is needed, because inside the class the plain name finds the member function.
  // The indices serve as x, so the entries count as evenly spaced.
  values_ = vizire::lowess(positions(), values_, smoothness, iteration);
}
void ArrayMath::lowess2(const Series& b, double smoothness, int iteration) {
  // `b` gives the x values and the stored series the y values; the result keeps the length and
  // order of the stored one.
  values_ = vizire::lowess(b, values_, smoothness, iteration);
}

// Hands its result to the caller and leaves the stored series alone, so further steps go on from
// the same entries.
Series ArrayMath::aggregate(const Series& srcArray, Aggregation aggregateMethod, double param) const {
  return aggregated(values_, srcArray, aggregateMethod, param);
}

// Gives 0, 1, 2 for a series of three. Gaps keep their place in the count, so the other entries
// hold their true distances.
Series ArrayMath::positions() const {
  Series xs(values_.size());
  for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = static_cast<double>(i);
  return xs;
}

}  // namespace vizire
