/*
 * Wraps the random generators as objects for the engine. A table and a series maker each hold one
 * Random that their calls advance, so the order of calls decides the values; date series draw
 * nothing. The simulator draws everything once, in its constructor, and its getters read the
 * result.
 */
#include "data/random_data.h"

#include "core/limits.h"

namespace vizire {
namespace {

// Takes a long long so that callers can pass the product of two ints whole. The sign is checked
// before the cast to unsigned, which would turn -1 into a huge length.
std::size_t lengthOf(long long length, const char* name) {
  if (length < 0) fail(std::string(name) + " is below 0");
  if (static_cast<unsigned long long>(length) > limits::seriesLength) fail(std::string(name) + " is too long");
  return static_cast<std::size_t>(length);
}

}  // namespace

std::uint64_t seedOf(const Argument& seed) {
  if (!seed.isNumeric()) return Random::seedOf(seed.text());
  // The bounds lie just inside the range of long long, beyond which the conversion is undefined.
  // Negative seeds then wrap: -1 becomes 2^64 - 1.
  const double number = std::clamp(std::nearbyint(seed.number()), -9.2e18, 9.2e18);
  return static_cast<std::uint64_t>(static_cast<long long>(number));
}

RandomTable::RandomTable(std::uint64_t seed, int columns, int rows) : random_(seed), rows_(lengthOf(rows, "noOfRows")) {
  // Two lengths that pass alone can still make too many cells, so the product is checked before
  // any column is allocated.
  lengthOf(static_cast<long long>(columns) * rows, "noOfCols x noOfRows");
  columns_.assign(lengthOf(columns, "noOfCols"), Series(rows_, gap));
}

Series& RandomTable::column(int index) { return columns_[checkedIndex(index, columns_.size(), "colNo")]; }

void RandomTable::setCol(int colNo, double minValue, double maxValue) {
  column(colNo) = uniformSeries(random_, rows_, minValue, maxValue);
}

void RandomTable::setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                          double upperLimit) {
  column(colNo) = randomWalk(random_, rows_, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

void RandomTable::setDateCol(int i, double startTime, double tickInc, bool weekDayOnly) {
  column(i) = timeSeries(rows_, startTime, tickInc, weekDayOnly);
}

void RandomTable::setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit,
                              double upperLimit) {
  if (i < 0 || static_cast<std::size_t>(i) + 4 > columns_.size()) fail("i leaves no room for four columns");
  const double lower = std::min(lowerLimit, upperLimit), upper = std::max(lowerLimit, upperLimit);
  Series& highs = column(i);
  Series& lows = column(i + 1);
  Series& opens = column(i + 2);
  Series& closes = column(i + 3);
  double close = std::clamp(startValue, lower, upper);
  // Half the width of the step range: deltas from -2 to 2 let a high or low reach up to 2 beyond
  // the open and close.
  const double reach = std::abs(maxDelta - minDelta) / 2;
  for (std::size_t row = 0; row < rows_; ++row) {
    const double open = close;
    close = std::clamp(open + random_.uniform(minDelta, maxDelta), lower, upper);
    opens[row] = open, closes[row] = close;
    // Open and close already lie within the limits, so capping cannot push a high below them or,
    // on the next line, a low above them.
    highs[row] = std::min(upper, std::max(open, close) + random_.uniform() * reach);
    lows[row] = std::max(lower, std::min(open, close) - random_.uniform() * reach);
  }
}

Series RandomTable::getCol(int i) const { return columns_[checkedIndex(i, columns_.size(), "i")]; }

int RandomTable::selectDate(int colNo, double minDate, double maxDate) {
  const Series dates = column(colNo);
  std::vector<Series> kept(columns_.size());
  std::size_t count = 0;
  for (std::size_t row = 0; row < rows_; ++row) {
    // Written as a negation so that a date that is not a number, which fails both comparisons,
    // drops its row.
    if (!(dates[row] >= minDate && dates[row] <= maxDate)) continue;
    for (std::size_t c = 0; c < columns_.size(); ++c) kept[c].push_back(columns_[c][row]);
    ++count;
  }
  columns_ = std::move(kept);
  // Later setters fill rows_ entries, so the count must shrink along with the columns.
  rows_ = count;
  return static_cast<int>(rows_);
}

Series RandomSeries::getSeries(int length, double minValue, double maxValue) {
  return uniformSeries(random_, lengthOf(length, "length"), minValue, maxValue);
}

Series RandomSeries::getSeries2(int length, double startValue, double minDelta, double maxDelta, double lowerLimit,
                                double upperLimit) {
  return randomWalk(random_, lengthOf(length, "length"), startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

Series RandomSeries::getDateSeries(int length, double startTime, double tickInc, bool weekDayOnly) {
  return timeSeries(lengthOf(length, "length"), startTime, tickInc, weekDayOnly);
}

Series RandomSeries::getGaussianSeries(int length, double mean, double stdDev) {
  return gaussianSeries(random_, lengthOf(length, "length"), mean, stdDev);
}

Series RandomSeries::get2DSeries(int xLen, int yLen, double minValue, double maxValue) {
  // Each side is checked by itself first, since two negative ones, such as -3 and -4, would give a
  // product that passes.
  lengthOf(xLen, "xLen"), lengthOf(yLen, "yLen");
  return uniformSeries(random_, lengthOf(static_cast<long long>(xLen) * yLen, "xLen x yLen"), minValue, maxValue);
}

FinanceSimulator::FinanceSimulator(std::uint64_t seed, double startTime, double endTime, double resolution) {
  Random random(seed);
  prices_ = simulatedPrices(random, startTime, endTime, resolution);
}

}  // namespace vizire
