// The engine object behind an array computation: a series that each step replaces.
#pragma once

#include "core/argument.h"
#include "core/object.h"
#include "data/calendar.h"
#include "data/series_math.h"
#include "data/statistics.h"

namespace vizire {

// Being a Root, it can be adopted by a session and kept alive through a handle. The void methods
// change the stored series in the order of the calls, and the const ones read what the steps so
// far have left.
class ArrayMath : public Root {
 public:
  explicit ArrayMath(Series values) : values_(std::move(values)) {}

  void add(const Series& b);
  // Takes one number for all the entries, where add takes a series.
  void add2(Datum b);
  void sub(const Series& b);
  void sub2(Datum b);
  void mul(const Series& b);
  void mul2(Datum b);
  void div(const Series& b);
  void div2(Datum b);
  // The second argument is the result to use for zero divided by zero.
  void financeDiv(const Series& b, Datum zeroByZeroValue);
  void delta(int offset);
  void rate(int offset);
  void abs();
  void acc();

  // `b` is tested, or without it the entries themselves; `fillValue` is 0 unless given.
  void selectGTZ(const Argument& b, const Argument& fillValue);
  // The six tests share select and differ only in the sign they look for.
  void selectGEZ(const Argument& b, const Argument& fillValue);
  void selectLTZ(const Argument& b, const Argument& fillValue);
  void selectLEZ(const Argument& b, const Argument& fillValue);
  void selectEQZ(const Argument& b, const Argument& fillValue);
  void selectNEZ(const Argument& b, const Argument& fillValue);

  // For this and the other units the entries must be chart times, in seconds as calendar.h defines
  // them.
  void selectStartOfSecond(int majorTickStep, double initialMargin);
  void selectStartOfMinute(int majorTickStep, double initialMargin);
  void selectStartOfHour(int majorTickStep, double initialMargin);
  void selectStartOfDay(int majorTickStep, double initialMargin);
  void selectStartOfWeek(int majorTickStep, double initialMargin);
  void selectStartOfMonth(int majorTickStep, double initialMargin);
  void selectStartOfYear(int majorTickStep, double initialMargin);
  // Depends on the number of entries alone, not on what they hold.
  void selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin);

  void trim(int startIndex, int length);
  void insert(const Series& a, int insertPoint);
  // A negative length is an error, as is a total beyond limits::seriesLength; insert has the same
  // limit.
  void insert2(Datum c, int length, int insertPoint);
  void replace(Datum a, Datum b);
  void shift(int offset, Datum fillValue);

  // An interval below 1 is an error here and in the other moving computations.
  void movAvg(int interval);
  // The factor must be above 0 and at most 1.
  void expAvg(double smoothingFactor);
  void movMed(int interval);
  void movPercentile(int interval, double percentile);
  void movMax(int interval);
  void movMin(int interval);
  void movStdDev(int interval);
  // Without `b` the entries are compared with their indices.
  void movCorr(int interval, const Argument& b);
  void lowess(double smoothness, int iteration);
  // `b` holds the x values; lowess uses the indices instead.
  void lowess2(const Series& b, double smoothness, int iteration);

  // Returns a copy, which later steps do not change.
  Series result() const { return values_; }
  // This and the figures below are computed anew on each call, so they are worth keeping when
  // needed repeatedly.
  double max() const { return highestOf(values_); }
  double min() const { return lowestOf(values_); }
  double avg() const { return meanOf(values_); }
  double sum() const { return sumOf(values_); }
  double med() const { return medianOf(values_); }
  double percentile(double p) const { return percentileOf(values_, p); }
  double stdDev() const { return standardDeviationOf(values_); }
  int maxIndex() const { return indexOfHighest(values_); }
  int minIndex() const { return indexOfLowest(values_); }
  Series aggregate(const Series& srcArray, Aggregation aggregateMethod, double param) const;

 private:
  void select(const Argument& b, const Argument& fillValue, Sign sign);
  void selectStarts(TimeUnit unit, int majorTickStep, double initialMargin);
  // The indices as a series, used where a computation needs x values and none were given.
  Series positions() const;

  Series values_;
};

}  // namespace vizire
