// The engine objects that make up data: a table of random columns, a maker of random series, simulated prices.
#pragma once

#include "core/argument.h"
#include "core/object.h"
#include "data/random.h"

namespace vizire {

// A seed that reads as a number is that number, rounded; any other is its text.
std::uint64_t seedOf(const Argument& seed);

class RandomTable : public Root {
 public:
  RandomTable(std::uint64_t seed, int columns, int rows);

  void setCol(int colNo, double minValue, double maxValue);
  void setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit, double upperLimit);
  void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly);
  // High, low, open and close in columns i to i + 3.
  void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit, double upperLimit);
  Series getCol(int i) const;
  // Keeps the rows whose column colNo lies from minDate to maxDate, and answers how many there are.
  int selectDate(int colNo, double minDate, double maxDate);

 private:
  Series& column(int index);

  Random random_;
  std::size_t rows_;
  std::vector<Series> columns_;
};

class RandomSeries : public Root {
 public:
  explicit RandomSeries(std::uint64_t seed) : random_(seed) {}

  Series getSeries(int length, double minValue, double maxValue);
  Series getSeries2(int length, double startValue, double minDelta, double maxDelta, double lowerLimit,
                    double upperLimit);
  Series getDateSeries(int length, double startTime, double tickInc, bool weekDayOnly);
  Series getGaussianSeries(int length, double mean, double stdDev);
  // Runs through x first.
  Series get2DSeries(int xLen, int yLen, double minValue, double maxValue);

 private:
  Random random_;
};

class FinanceSimulator : public Root {
 public:
  FinanceSimulator(std::uint64_t seed, double startTime, double endTime, double resolution);

  Series getTimeStamps() const { return prices_.times; }
  Series getHighData() const { return prices_.highs; }
  Series getLowData() const { return prices_.lows; }
  Series getOpenData() const { return prices_.opens; }
  Series getCloseData() const { return prices_.closes; }
  Series getVolData() const { return prices_.volumes; }

 private:
  Prices prices_;
};

}  // namespace vizire
