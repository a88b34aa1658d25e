// The requests of array computations, random data and simulated prices.
#include "core/request_table.h"
#include "data/array_math.h"
#include "data/random_data.h"

namespace vizire {

// Names the first and last enumerators of Aggregation as statistics.h declares them, so the pair
// spans all ten. An enumerator put before Sum or after Count would lie outside it unless the pair
// is changed too. The specialization has to stand before the first binding that needs it, since
// C++ does not accept one after the primary template has been instantiated for the same type.
template <>
struct FromArgument<Aggregation> : Enumerated<Aggregation::Sum, Aggregation::Count> {};

namespace {

// A constructor has no address in C++, so it cannot be bound as the members are; a free function
// such as this one stands in for it. The series arrives by value and is handed on as an rvalue, so
// this step copies no entries.
std::unique_ptr<ArrayMath> createArrayMath(Series a) { return std::make_unique<ArrayMath>(std::move(a)); }

// Columns come before rows here, in the request's text and in the constructor call. Both are int,
// so swapping them in one of the three places would still compile and give a table of the wrong
// shape.
std::unique_ptr<RandomTable> createTable(Argument seed, int noOfCols, int noOfRows) {
  return std::make_unique<RandomTable>(seedOf(seed), noOfCols, noOfRows);
}

// Like the other creators with a seed, it takes the raw Argument and leaves the reading of it to
// seedOf, so that one rule for seeds holds for all three classes.
std::unique_ptr<RandomSeries> createSeries(Argument seed) { return std::make_unique<RandomSeries>(seedOf(seed)); }

// The three doubles are told apart by position alone: start, end, then resolution, in the same
// order as in the request's text.
std::unique_ptr<FinanceSimulator> createSimulator(Argument seed, double startTime, double endTime, double resolution) {
  return std::make_unique<FinanceSimulator>(seedOf(seed), startTime, endTime, resolution);
}

// Each entry joins a function, fixed at compile time as a template argument, to a text with the
// request's name and the names of its parameters. Renaming a C++ member therefore leaves the
// request's name as it is, until the text is edited too.
void addArrayMathRequests(RequestTable& table) {
  auto math = table.of("ArrayMath");
  math.action<createArrayMath>("create(a)");
  // The class is named instead of a function, because C++ does not let the address of a destructor
  // be taken.
  math.destructor<ArrayMath>();
  math.action<&ArrayMath::add>("add(b)");
  // The forms with and without a 2 are members with names of their own, so each pointer names one
  // function. An overloaded name would be ambiguous here and would need a cast.
  math.action<&ArrayMath::add2>("add2(b)");
  math.action<&ArrayMath::sub>("sub(b)");
  math.action<&ArrayMath::sub2>("sub2(b)");
  math.action<&ArrayMath::mul>("mul(b)");
  math.action<&ArrayMath::mul2>("mul2(b)");
  math.action<&ArrayMath::div>("div(b)");
  math.action<&ArrayMath::div2>("div2(b)");
  math.action<&ArrayMath::financeDiv>("financeDiv(b, zeroByZeroValue)");
  math.action<&ArrayMath::delta>("delta(offset)");
  math.action<&ArrayMath::rate>("rate(offset)");
  math.action<&ArrayMath::abs>("abs()");
  math.action<&ArrayMath::acc>("acc()");
  math.action<&ArrayMath::selectGTZ>("selectGTZ(b, fillValue)");
  math.action<&ArrayMath::selectGEZ>("selectGEZ(b, fillValue)");
  math.action<&ArrayMath::selectLTZ>("selectLTZ(b, fillValue)");
  math.action<&ArrayMath::selectLEZ>("selectLEZ(b, fillValue)");
  math.action<&ArrayMath::selectEQZ>("selectEQZ(b, fillValue)");
  math.action<&ArrayMath::selectNEZ>("selectNEZ(b, fillValue)");
  math.action<&ArrayMath::selectStartOfSecond>("selectStartOfSecond(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfMinute>("selectStartOfMinute(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfHour>("selectStartOfHour(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfDay>("selectStartOfDay(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfWeek>("selectStartOfWeek(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfMonth>("selectStartOfMonth(majorTickStep, initialMargin)");
  math.action<&ArrayMath::selectStartOfYear>("selectStartOfYear(majorTickStep, initialMargin)");
  // Unlike the unit-based selections above, this one has a minor step, and it stands between the
  // major step and the margin.
  math.action<&ArrayMath::selectRegularSpacing>("selectRegularSpacing(majorTickStep, minorTickStep, initialMargin)");
  math.action<&ArrayMath::trim>("trim(startIndex, length)");
  math.action<&ArrayMath::insert>("insert(a, insertPoint)");
  math.action<&ArrayMath::insert2>("insert2(c, length, insertPoint)");
  math.action<&ArrayMath::replace>("replace(a, b)");
  math.action<&ArrayMath::shift>("shift(offset, fillValue)");
  math.action<&ArrayMath::movAvg>("movAvg(interval)");
  math.action<&ArrayMath::expAvg>("expAvg(smoothingFactor)");
  math.action<&ArrayMath::movMed>("movMed(interval)");
  math.action<&ArrayMath::movPercentile>("movPercentile(interval, percentile)");
  math.action<&ArrayMath::movMax>("movMax(interval)");
  math.action<&ArrayMath::movMin>("movMin(interval)");
  math.action<&ArrayMath::movStdDev>("movStdDev(interval)");
  math.action<&ArrayMath::movCorr>("movCorr(interval, b)");
  math.action<&ArrayMath::lowess>("lowess(smoothness, iteration)");
  math.action<&ArrayMath::lowess2>("lowess2(b, smoothness, iteration)");
  math.action<&ArrayMath::result>("result()");
  math.action<&ArrayMath::max>("max()");
  math.action<&ArrayMath::min>("min()");
  math.action<&ArrayMath::avg>("avg()");
  math.action<&ArrayMath::sum>("sum()");
  math.action<&ArrayMath::med>("med()");
  math.action<&ArrayMath::percentile>("percentile(p)");
  math.action<&ArrayMath::stdDev>("stdDev()");
  math.action<&ArrayMath::maxIndex>("maxIndex()");
  math.action<&ArrayMath::minIndex>("minIndex()");
  math.action<&ArrayMath::aggregate>("aggregate(srcArray, aggregateMethod, param)");
}

}  // namespace

// The one function here that other sources can call; the creators and the array part have internal
// linkage. It fills the caller's table in place, one class after another, and keeps nothing
// itself.
void addDataRequests(RequestTable& table) {
  addArrayMathRequests(table);

  // The text is the name of the class for clients and differs from the C++ name: RanTable stands
  // for RandomTable and, below, RanSeries for RandomSeries. Requests are entered under the shorter
  // names.
  auto ranTable = table.of("RanTable");
  ranTable.action<createTable>("create(seed, noOfCols, noOfRows)");
  ranTable.destructor<RandomTable>();
  ranTable.action<&RandomTable::setCol>("setCol(colNo, minValue, maxValue)");
  ranTable.action<&RandomTable::setCol2>("setCol2(colNo, startValue, minDelta, maxDelta, lowerLimit, upperLimit)");
  ranTable.action<&RandomTable::setDateCol>("setDateCol(i, startTime, tickInc, weekDayOnly)");
  ranTable.action<&RandomTable::setHLOCCols>("setHLOCCols(i, startValue, minDelta, maxDelta, lowerLimit, upperLimit)");
  ranTable.action<&RandomTable::getCol>("getCol(i)");
  ranTable.action<&RandomTable::selectDate>("selectDate(colNo, minDate, maxDate)");

  auto ranSeries = table.of("RanSeries");
  ranSeries.action<createSeries>("create(seed)");
  ranSeries.destructor<RandomSeries>();
  ranSeries.action<&RandomSeries::getSeries>("getSeries(length, minValue, maxValue)");
  ranSeries.action<&RandomSeries::getSeries2>(
      "getSeries2(length, startValue, minDelta, maxDelta, lowerLimit, upperLimit)");
  ranSeries.action<&RandomSeries::getDateSeries>("getDateSeries(length, startTime, tickInc, weekDayOnly)");
  ranSeries.action<&RandomSeries::getGaussianSeries>("getGaussianSeries(length, mean, stdDev)");
  ranSeries.action<&RandomSeries::get2DSeries>("get2DSeries(xLen, yLen, minValue, maxValue)");

  auto simulator = table.of("FinanceSimulator");
  simulator.action<createSimulator>("create(seed, startTime, endTime, resolution)");
  // Both names run createSimulator with the same four parameters, so a change to that function
  // changes create and create2 alike.
  simulator.action<createSimulator>("create2(seed, startTime, endTime, resolution)");
  simulator.destructor<FinanceSimulator>();
  simulator.action<&FinanceSimulator::getTimeStamps>("getTimeStamps()");
  simulator.action<&FinanceSimulator::getHighData>("getHighData()");
  simulator.action<&FinanceSimulator::getLowData>("getLowData()");
  simulator.action<&FinanceSimulator::getOpenData>("getOpenData()");
  simulator.action<&FinanceSimulator::getCloseData>("getCloseData()");
  simulator.action<&FinanceSimulator::getVolData>("getVolData()");
}

}  // namespace vizire
