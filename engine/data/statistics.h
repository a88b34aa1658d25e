// Statistics of a whole series. Gaps are left out; a statistic of no values is a gap.
#pragma once

#include "core/numbers.h"

namespace vizire {

double sumOf(const Series& values);  // 0 for no values
double meanOf(const Series& values);
double lowestOf(const Series& values);
double highestOf(const Series& values);
double medianOf(const Series& values);
// Interpolates at rank p/100 x (n - 1); p is held to 0 to 100.
double percentileOf(Series values, double p);
double standardDeviationOf(const Series& values);  // of the population
// The first index of the lowest or highest value; -1 for no values.
int indexOfLowest(const Series& values);
int indexOfHighest(const Series& values);

enum class Aggregation { Sum, Mean, StandardDeviation, Lowest, Median, Highest, Percentile, First, Last, Count };

// One value for each group of `values`: a group begins at the first entry and wherever `starts` is neither 0 nor a
// gap, and runs as far as both series go.
Series aggregated(const Series& starts, const Series& values, Aggregation method, double percentile);

}  // namespace vizire
