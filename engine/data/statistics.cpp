/*
 * Reduces a series to one figure, or to one per group, with gaps left out. Several functions rest
 * on others: the extremes on the index searches, the median on percentileOf and the deviation on
 * meanOf, so a change in one reaches its dependents. Totals run through a compensated sum. The
 * grouping function collects each group's values and hands them to the same functions, so apart
 * from First, Last and Count a group is treated like a series of its own.
 */
#include "data/statistics.h"

namespace vizire {
namespace {

Series withoutGaps(const Series& values) {
  Series kept;
  kept.reserve(values.size());
  for (double value : values)
    if (!isGap(value)) kept.push_back(value);
  return kept;
}

// Neumaier's compensated sum, so that a long series of large numbers keeps its small parts.
struct Sum {
  void add(double value) {
    const double total = sum + value;
    // The order of these operations matters: a build that lets floating-point sums be rearranged
    // could reduce the term to 0.
    compensation += std::abs(sum) >= std::abs(value) ? (sum - total) + value : (value - total) + sum;
    sum = total;
  }
  double value() const { return sum + compensation; }
  double sum = 0, compensation = 0;
};

}  // namespace

double sumOf(const Series& values) {
  Sum sum;
  for (double value : values)
    if (!isGap(value)) sum.add(value);
  return sum.value();
}

double meanOf(const Series& values) {
  const Series kept = withoutGaps(values);
  if (kept.empty()) return gap;
  return sumOf(kept) / static_cast<double>(kept.size());
}

double lowestOf(const Series& values) {
  const int index = indexOfLowest(values);
  return index < 0 ? gap : values[static_cast<std::size_t>(index)];
}

double highestOf(const Series& values) {
  const int index = indexOfHighest(values);
  return index < 0 ? gap : values[static_cast<std::size_t>(index)];
}

double medianOf(const Series& values) { return percentileOf(values, 50); }

double percentileOf(Series values, double p) {
  Series kept = withoutGaps(values);
  if (kept.empty() || isGap(p)) return gap;
  std::sort(kept.begin(), kept.end());
  // For 10, 20, 30, 40 and p = 50 the rank is 0.5 * 3 = 1.5, so the result is 20 + 0.5 * (30 - 20)
  // = 25.
  const double rank = std::clamp(p, 0.0, 100.0) / 100 * static_cast<double>(kept.size() - 1);
  const auto below = static_cast<std::size_t>(rank);
  // At p = 100, or with a single value, there is no entry above to interpolate towards.
  if (below + 1 >= kept.size()) return kept.back();
  return kept[below] + (rank - static_cast<double>(below)) * (kept[below + 1] - kept[below]);
}

double standardDeviationOf(const Series& values) {
  const double mean = meanOf(values);
  if (isGap(mean)) return gap;
  Sum squares;
  std::size_t count = 0;
  for (double value : values) {
    if (isGap(value)) continue;
    squares.add((value - mean) * (value - mean));
    ++count;
  }
  // Divides by the count, not by one less: 2 and 4 have mean 3 and squares adding to 2, which
  // gives 1. A single value gives 0. The count is above 0, because meanOf gives a gap for no
  // values.
  return std::sqrt(squares.value() / static_cast<double>(count));
}

int indexOfLowest(const Series& values) {
  int found = -1;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!isGap(values[i]) && (found < 0 || values[i] < values[static_cast<std::size_t>(found)]))
      found = static_cast<int>(i);
  return found;
}

int indexOfHighest(const Series& values) {
  int found = -1;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!isGap(values[i]) && (found < 0 || values[i] > values[static_cast<std::size_t>(found)]))
      found = static_cast<int>(i);
  return found;
}

Series aggregated(const Series& starts, const Series& values, Aggregation method, double percentile) {
  const std::size_t count = std::min(starts.size(), values.size());
  Series results, group;
  // Adds exactly one result per group, even for a group of gaps alone, so that results stay in
  // step with groups; Sum and Count then give 0 and the others a gap.
  auto close = [&] {
    const Series kept = withoutGaps(group);
    switch (method) {
      case Aggregation::Sum: results.push_back(sumOf(kept)); break;
      case Aggregation::Mean: results.push_back(meanOf(kept)); break;
      case Aggregation::StandardDeviation: results.push_back(standardDeviationOf(kept)); break;
      case Aggregation::Lowest: results.push_back(lowestOf(kept)); break;
      case Aggregation::Median: results.push_back(medianOf(kept)); break;
      case Aggregation::Highest: results.push_back(highestOf(kept)); break;
      case Aggregation::Percentile: results.push_back(percentileOf(kept, percentile)); break;
      case Aggregation::First: results.push_back(kept.empty() ? gap : kept.front()); break;
      case Aggregation::Last: results.push_back(kept.empty() ? gap : kept.back()); break;
      case Aggregation::Count: results.push_back(static_cast<double>(kept.size())); break;
    }
    group.clear();
  };
  for (std::size_t i = 0; i < count; ++i) {
    // A start at index 0 is passed over, since it would close an empty group. Starts 0, 0, 1, 0
    // with values 1, 2, 3, 4 sum to 3 and 7.
    if (i > 0 && !isGap(starts[i]) && starts[i] != 0) close();
    group.push_back(values[i]);
  }
  // No later start closes the last group.
  if (count > 0) close();
  return results;
}

}  // namespace vizire
