#include "data/moving.h"

#include <deque>

#include "core/error.h"
#include "core/limits.h"
#include "data/statistics.h"

namespace vizire {
namespace {

// What a window holds: its count of values and their sum and squared deviation, updated as values come and go.
// Welford's updates keep the deviation exact where the values are large and close together, as prices are.
class Window {
 public:
  void add(double value) {
    ++count_;
    const double delta = value - mean_;
    mean_ += delta / static_cast<double>(count_);
    squares_ += delta * (value - mean_);
  }
  void remove(double value) {
    if (--count_ == 0) {
      mean_ = squares_ = 0;
      return;
    }
    const double delta = value - mean_;
    mean_ -= delta / static_cast<double>(count_);
    squares_ -= delta * (value - mean_);
  }
  std::size_t count() const { return count_; }
  double mean(double ifEmpty = gap) const { return count_ ? mean_ : ifEmpty; }
  double deviation() const { return count_ ? std::sqrt(std::max(0.0, squares_) / static_cast<double>(count_)) : gap; }

 private:
  std::size_t count_ = 0;
  double mean_ = 0, squares_ = 0;
};

// Calls `statistic` at each entry whose window is full, after `enter` and `leave` have brought the window there.
template <class Enter, class Leave, class Statistic>
Series slide(const Series& values, int interval, Enter enter, Leave leave, Statistic statistic) {
  const auto width = static_cast<std::size_t>(interval);
  Series result(values.size(), gap);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!isGap(values[i])) enter(i);
    if (i >= width && !isGap(values[i - width])) leave(i - width);
    if (i + 1 >= width) result[i] = statistic(i);
  }
  return result;
}

void checkWork(const Series& values, int interval) {
  if (static_cast<double>(values.size()) * interval > limits::windowSteps) fail("interval is too long for the series");
}

// Keeps, in a double-ended queue, the indexes that can still be the extreme of a later window.
template <class Better>
Series movingExtremes(const Series& values, int interval, Better better) {
  std::deque<std::size_t> candidates;
  const auto width = static_cast<std::size_t>(interval);
  return slide(
      values, interval,
      [&](std::size_t i) {
        while (!candidates.empty() && !better(values[candidates.back()], values[i])) candidates.pop_back();
        candidates.push_back(i);
      },
      [&](std::size_t) {},
      [&](std::size_t i) {
        while (!candidates.empty() && candidates.front() + width <= i) candidates.pop_front();
        return candidates.empty() ? gap : values[candidates.front()];
      });
}

// Sums drift as values come and go; recounting each window's sum once in `interval` steps keeps the error to that of
// one window, and the time linear.
Series movingSums(const Series& values, int interval, Series& counts) {
  const auto width = static_cast<std::size_t>(interval);
  Series sums(values.size(), gap);
  counts.assign(values.size(), 0);
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!isGap(values[i])) sum += values[i], ++count;
    if (i >= width && !isGap(values[i - width])) sum -= values[i - width], --count;
    if (i + 1 >= width && (i + 1) % width == 0) {
      const Series window(values.begin() + static_cast<std::ptrdiff_t>(i + 1 - width),
                          values.begin() + static_cast<std::ptrdiff_t>(i + 1));
      sum = sumOf(window);
    }
    if (i + 1 >= width) sums[i] = sum, counts[i] = static_cast<double>(count);
  }
  return sums;
}

}  // namespace

Series movingAverages(const Series& values, int interval) {
  Series counts;
  Series sums = movingSums(values, interval, counts);
  for (std::size_t i = 0; i < sums.size(); ++i) sums[i] = counts[i] > 0 ? sums[i] / counts[i] : gap;
  return sums;
}

Series movingHighest(const Series& values, int interval) {
  return movingExtremes(values, interval, [](double a, double b) { return a > b; });
}

Series movingLowest(const Series& values, int interval) {
  return movingExtremes(values, interval, [](double a, double b) { return a < b; });
}

Series movingStandardDeviations(const Series& values, int interval) {
  const auto width = static_cast<std::size_t>(interval);
  Series result(values.size(), gap);
  Window window;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!isGap(values[i])) window.add(values[i]);
    if (i >= width && !isGap(values[i - width])) window.remove(values[i - width]);
    // As with sums, a window counted afresh once in `interval` steps keeps what drifts to one window's worth.
    if ((i + 1) % width == 0) {
      window = {};
      for (std::size_t j = i + 1 - width; j <= i; ++j)
        if (!isGap(values[j])) window.add(values[j]);
    }
    if (i + 1 >= width) result[i] = window.deviation();
  }
  return result;
}

Series movingPercentiles(const Series& values, int interval, double percentile) {
  checkWork(values, interval);
  // The window's values in order, so that each step moves one value in and one out.
  Series sorted;
  return slide(
      values, interval,
      [&](std::size_t i) { sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), values[i]), values[i]); },
      [&](std::size_t i) { sorted.erase(std::lower_bound(sorted.begin(), sorted.end(), values[i])); },
      [&](std::size_t) { return percentileOf(sorted, percentile); });
}

namespace {

// Two windows that move together, and the co-moment of their values, updated as Welford's means are.
class PairedWindow {
 public:
  void add(double x, double y) {
    const double dx = x - xs_.mean(0);
    xs_.add(x), ys_.add(y);
    product_ += dx * (y - ys_.mean());
  }
  void remove(double x, double y) {
    const double oldYMean = ys_.mean();
    xs_.remove(x), ys_.remove(y);
    product_ -= (x - xs_.mean(0)) * (y - oldYMean);
    if (xs_.count() == 0) product_ = 0;
  }
  double correlation() const {
    const double spread = xs_.deviation() * ys_.deviation();
    if (!(spread > 0)) return gap;
    return std::clamp(product_ / static_cast<double>(xs_.count()) / spread, -1.0, 1.0);
  }

 private:
  Window xs_, ys_;
  double product_ = 0;
};

}  // namespace

Series movingCorrelations(const Series& values, const Series& others, int interval) {
  const auto width = static_cast<std::size_t>(interval);
  const auto paired = [&](std::size_t i) { return !isGap(values[i]) && !isGap(valueAt(others, i)); };
  Series result(values.size(), gap);
  PairedWindow window;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (paired(i)) window.add(values[i], others[i]);
    if (i >= width && paired(i - width)) window.remove(values[i - width], others[i - width]);
    if ((i + 1) % width == 0) {
      window = {};
      for (std::size_t j = i + 1 - width; j <= i; ++j)
        if (paired(j)) window.add(values[j], others[j]);
    }
    if (i + 1 >= width) result[i] = window.correlation();
  }
  return result;
}

Series exponentialAverages(const Series& values, double factor) {
  Series result(values.size(), gap);
  double average = gap;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (isGap(values[i])) continue;
    average = isGap(average) ? values[i] : average + factor * (values[i] - average);
    result[i] = average;
  }
  return result;
}

}  // namespace vizire
