// Array computations, random data and simulated prices, through their requests.
#include "data/calendar.h"
#include "support/engine_support.h"

namespace {

constexpr double G = noValue;  // a gap, as clients see it

Value series(Series values) { return Value(std::move(values)); }

// Compares an answer entry by entry. A gap must match exactly, while numbers may differ by the
// tolerance; a tolerance of 0 asks for equality. The size check returns from this helper on a
// mismatch, so the loop can't read past the end of the shorter series, but the calling test goes
// on.
void expectSeries(const Value& answer, const Series& expected, double tolerance = 1e-9) {
  const Series actual = numbersOf(answer);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == G) {
      EXPECT_EQ(actual[i], G) << "entry " << i;
    } else {
      EXPECT_NEAR(actual[i], expected[i], tolerance) << "entry " << i;
    }
  }
}

using Data = EngineTest;

// One step on a fresh array: the step's name, its arguments, and the array that it leaves.
struct Step {
  Series start;
  const char* request;
  List arguments;
  Series expected;
};

// Every step gets an array of its own, so no step sees what an earlier one left and their order
// doesn't matter. The trace puts the request's name into a failure message, since all steps fail
// at the same line.
void expectSteps(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.request);
    const Handle math = create("ArrayMath", {series(step.start)});
    math(std::string("ArrayMath.") + step.request, step.arguments);
    expectSeries(math("ArrayMath.result"), step.expected);
  }
}

// An operand shorter than the array acts as if it went on with gaps: adding three ones to four
// entries leaves a gap at the fourth. A result too large for a double also becomes a gap, as with
// 1e300 * 1e10. In financeDiv the extra argument, 0.5, replaces only 0 / 0; 1 / 0 is still a gap.
TEST_F(Data, ArithmeticKeepsGapsAndGivesGapsForDivisionsByZero) {
  expectSteps({
      {{1, 2, G, 4}, "add", {series({1, 1, 1})}, {2, 3, G, G}},
      {{1, 2, G, 4}, "add2", {10}, {11, 12, G, 14}},
      {{1, 2, 3}, "sub", {series({3, 2, 1})}, {-2, 0, 2}},
      {{1, 2, 3}, "sub2", {G}, {G, G, G}},
      {{1, 2, 3}, "mul", {series({2, 0, -1})}, {2, 0, -3}},
      {{1e300, 2}, "mul2", {1e10}, {G, 2e10}},
      {{6, 6, 0}, "div", {series({3, 0, 0})}, {2, G, G}},
      {{6, -6}, "div2", {0}, {G, G}},
      {{0, 0, 1, 2, G}, "financeDiv", {series({0, 1, 0, 4, 0}), 0.5}, {0.5, 0, G, 0.5, G}},
      {{-2, G, 3}, "abs", {}, {2, G, 3}},
  });
}

// A positive offset looks back and a negative one ahead: delta 1 gives 12 - 10 = 2 at the second
// entry, and delta -1 gives 10 - 12 = -2 at the first. Entries with no partner become gaps, or the
// given filler for shift. Fractional offsets are rounded with halves going to the even number, so
// both 1.5 and 2.5 shift by 2.
TEST_F(Data, OffsetsLookBackForwardOrAtTheEntryItself) {
  const Series prices = {10, 12, 9, 15};
  expectSteps({
      {prices, "delta", {1}, {G, 2, -3, 6}},
      {prices, "delta", {2}, {G, G, -1, 3}},
      {prices, "delta", {0}, {0, 0, 0, 0}},
      {prices, "delta", {-1}, {-2, 3, -6, G}},
      {prices, "delta", {9}, {G, G, G, G}},
      {prices, "rate", {1}, {G, 1.2, 0.75, 15.0 / 9}},
      {prices, "shift", {1, G}, {G, 10, 12, 9}},
      {prices, "shift", {-2, 0}, {9, 15, 0, 0}},
      {prices, "shift", {1.5, G}, {G, G, 10, 12}},
      {prices, "shift", {2.5, G}, {G, G, 10, 12}},
      {prices, "shift", {0, G}, prices},
  });
}

TEST_F(Data, ARunningTotalGoesOnPastAGap) {
  expectSteps({{{1, G, 2, 3}, "acc", {}, {1, G, 3, 6}}, {{}, "acc", {}, {}}});
}

// An entry that fails the test is replaced by the second argument, or by 0 if that is omitted.
// With another series as the tester, its signs decide but the array's own values are kept: the
// tester 1, -1, -1, gap under selectLTZ turns 5, -3, 0, 7 into 0, -3, 0, gap. So a gap in the
// tester gives a gap, not the filler.
TEST_F(Data, SelectionsTestTheirOwnEntriesOrAnotherSeries) {
  const Series values = {5, -3, 0, 7};
  expectSteps({
      {values, "selectGTZ", {omitted, omitted}, {5, 0, 0, 7}},
      {values, "selectGTZ", {Value(), 0}, {5, 0, 0, 7}},
      {values, "selectGEZ", {omitted, -1}, {5, -1, 0, 7}},
      {values, "selectLTZ", {series({1, -1, -1, G}), omitted}, {0, -3, 0, G}},
      {values, "selectLEZ", {series({1, -1, 0}), G}, {G, -3, 0, G}},
      {values, "selectEQZ", {omitted, 9}, {9, 9, 0, 9}},
      {values, "selectNEZ", {omitted, omitted}, {5, -3, 0, 7}},
  });
}

// trim takes a start and a length, where -1 means up to the end and a length that is too long is
// cut short. For the insertions, the last argument is the position, and -1 appends. replace can
// look for a gap as well as for a number.
TEST_F(Data, TrimmingInsertionAndReplacement) {
  const Series values = {1, 2, 3, 4, 5};
  expectSteps({
      {values, "trim", {1, 2}, {2, 3}},
      {values, "trim", {3, -1}, {4, 5}},
      {values, "trim", {2, 99}, {3, 4, 5}},
      {values, "trim", {9, -1}, {}},
      {values, "insert", {series({8, 9}), 1}, {1, 8, 9, 2, 3, 4, 5}},
      {values, "insert", {series({8}), -1}, {1, 2, 3, 4, 5, 8}},
      {values, "insert2", {G, 2, 0}, {G, G, 1, 2, 3, 4, 5}},
      {{1, G, 3, 1}, "replace", {G, 0}, {1, 0, 3, 1}},
      {{1, G, 3, 1}, "replace", {1, 7}, {7, G, 3, 7}},
  });
  const Handle math = create("ArrayMath", {series(values)});
  EXPECT_EQ(errorOf([&] { math("ArrayMath.trim", {-1, 2}); }), "ArrayMath.trim: startIndex is below 0");
  EXPECT_NE(errorOf([&] { math("ArrayMath.insert2", {0, -1, 0}); }), "");
  // The refused requests above must not have changed the array.
  expectSeries(math("ArrayMath.result"), values);
}

// The window ends at the entry itself, so an interval of 3 leaves two gaps in front. Gaps inside a
// full window are skipped, and the result is a gap only if nothing is left: 1, gap, gap, 5 with
// interval 2 gives 1 at the second entry and a gap at the third. Deviations divide by the count:
// for the eight values the squares add up to 32, and √(32 / 8) = 2. Percentiles interpolate: 25 %
// of the sorted 1, 2, 3, 4 is position 0.75, hence 1.75.
TEST_F(Data, MovingStatisticsWaitForAFullWindowAndLeaveGapsOut) {
  const Series values = {1, 2, 3, 4, 5};
  expectSteps({
      {values, "movAvg", {3}, {G, G, 2, 3, 4}},
      {values, "movAvg", {1}, values},
      {values, "movAvg", {9}, {G, G, G, G, G}},
      {{1, G, 3, 5}, "movAvg", {2}, {G, 1, 3, 4}},
      {{1, G, G, 5}, "movAvg", {2}, {G, 1, G, 5}},
      {values, "movMax", {2}, {G, 2, 3, 4, 5}},
      {{5, 1, 4, 2, 3, 1}, "movMax", {3}, {G, G, 5, 4, 4, 3}},
      {{5, 1, 4, 2, 3, 1}, "movMin", {3}, {G, G, 1, 1, 2, 1}},
      {{G, 3, G}, "movMin", {2}, {G, 3, 3}},
      {values, "movStdDev", {2}, {G, 0.5, 0.5, 0.5, 0.5}},
      {{2, 4, 4, 4, 5, 5, 7, 9}, "movStdDev", {8}, {G, G, G, G, G, G, G, 2}},
      {{3, 1, 2, 9, 4}, "movMed", {3}, {G, G, 2, 2, 4}},
      {{4, 1, 3, 2, 8}, "movPercentile", {4, 25}, {G, G, G, 1.75, 1.75}},
      {{1, 2, 3, 4}, "movCorr", {3, series({2, 4, 6, 8})}, {G, G, 1, 1}},
      {{3, 2, 1}, "movCorr", {3, omitted}, {G, G, -1}},
      {{1, 2, 3, 4, 5}, "movCorr", {4, series({1, 3, 2, 4, 4})}, {G, G, G, 0.8, 2.5 / std::sqrt(13.75)}},
      {{1, 2, 3}, "movCorr", {2, series({5, 5, 5})}, {G, G, G}},
  });
  const Handle math = create("ArrayMath", {series(values)});
  // The shortest interval allowed is 1, which for movAvg returns the values themselves.
  for (const char* request : {"movAvg", "movMax", "movMin", "movStdDev", "movMed"}) {
    EXPECT_EQ(errorOf([&] { math(std::string("ArrayMath.") + request, {0}); }),
              std::string("ArrayMath.") + request + ": interval is below 1");
    EXPECT_NE(errorOf([&] { math(std::string("ArrayMath.") + request, {-3}); }), "");
  }
}

TEST_F(Data, ExponentialAveragesCarryOverAGap) {
  expectSteps({{{10, G, 20, 20}, "expAvg", {0.5}, {10, G, 15, 17.5}}, {{G, 4, 8}, "expAvg", {0.25}, {G, 4, 5}}});
  const Handle math = create("ArrayMath", {series({1, 2})});
  EXPECT_NE(errorOf([&] { math("ArrayMath.expAvg", {0}); }), "");
  EXPECT_NE(errorOf([&] { math("ArrayMath.expAvg", {1.5}); }), "");
}

// Prices near a billion, with one unit of difference, over a long series: sums and deviations that are kept as
// values come and go must not drift.
TEST_F(Data, MovingStatisticsStayExactOnLargePricesOverLongSeries) {
  Series prices(300'000);
  // Any three neighbours hold the offsets 0, 1 and 2 in some order, so every full window has the
  // mean 1e9 + 1.125 and the deviation √(2 / 3). The fraction 0.125 is exact in binary and adds no
  // rounding of its own.
  for (std::size_t i = 0; i < prices.size(); ++i) prices[i] = 1e9 + static_cast<double>(i % 3) + 0.125;
  const Handle averages = create("ArrayMath", {series(prices)}), deviations = create("ArrayMath", {series(prices)});
  averages("ArrayMath.movAvg", {3});
  deviations("ArrayMath.movStdDev", {3});
  const Series mean = numbersOf(averages("ArrayMath.result")), spread = numbersOf(deviations("ArrayMath.result"));
  // 997 leaves 1 when divided by 3, so the samples pass through all three phases of the pattern on
  // their way to the end of the series.
  for (std::size_t i = 2; i < prices.size(); i += 997) {
    EXPECT_NEAR(mean[i], 1e9 + 1.125, 1e-6) << i;
    EXPECT_NEAR(spread[i], std::sqrt(2.0 / 3), 1e-6) << i;
  }
  const Handle correlations = create("ArrayMath", {series(prices)});
  correlations("ArrayMath.movCorr", {3, series(prices)});
  const Series same = numbersOf(correlations("ArrayMath.result"));
  for (std::size_t i = 2; i < prices.size(); i += 997) EXPECT_NEAR(same[i], 1, 1e-9) << i;
  // A window as long as most of the series costs no more than a short one.
  const Handle wide = create("ArrayMath", {series(prices)});
  // The first movMax has 100,001 full windows; reading each afresh would take about 2e10 steps.
  // Only the length is checked at the end, so a cost that grew with the window would show as a
  // slow run, not as a failed check.
  wide("ArrayMath.movMax", {200'000});
  wide("ArrayMath.movStdDev", {3});
  wide("ArrayMath.movCorr", {150'000, omitted});
  EXPECT_EQ(numbersOf(wide("ArrayMath.result")).size(), prices.size());
}

// Without the gap the sorted values are 1, 1, 3, 4, 5. Percentile 87.5 is position 0.875 * 4 =
// 3.5, halfway between 4 and 5. The deviation is √(52 / 5 - 2.8²) = 1.6. The indexes still count
// the gap, so the maximum is at 5, and of two equal minimums the first is reported.
TEST_F(Data, StatisticsOfTheWholeSeriesLeaveGapsOut) {
  const Handle math = create("ArrayMath", {series({3, G, 1, 4, 1, 5})});
  EXPECT_EQ(math.number("ArrayMath.max"), 5);
  EXPECT_EQ(math.number("ArrayMath.min"), 1);
  EXPECT_DOUBLE_EQ(math.number("ArrayMath.avg"), 2.8);
  EXPECT_EQ(math.number("ArrayMath.sum"), 14);
  EXPECT_EQ(math.number("ArrayMath.med"), 3);
  EXPECT_EQ(math.number("ArrayMath.percentile", {25}), 1);
  EXPECT_EQ(math.number("ArrayMath.percentile", {87.5}), 4.5);
  EXPECT_DOUBLE_EQ(math.number("ArrayMath.stdDev"), 1.6);
  EXPECT_EQ(math.number("ArrayMath.maxIndex"), 5);
  EXPECT_EQ(math.number("ArrayMath.minIndex"), 2);
  SCOPED_TRACE("a question changes nothing");
  expectSeries(math("ArrayMath.result"), {3, G, 1, 4, 1, 5});

  // With nothing but gaps, the sum is 0 and an index is -1, while the maximum and the average are
  // gaps themselves.
  const Handle empty = create("ArrayMath", {series({G})});
  EXPECT_EQ(empty.number("ArrayMath.max"), G);
  EXPECT_EQ(empty.number("ArrayMath.avg"), G);
  EXPECT_EQ(empty.number("ArrayMath.sum"), 0);
  EXPECT_EQ(empty.number("ArrayMath.maxIndex"), -1);
}

TEST_F(Data, AggregationMakesOneValueForEachGroup) {
  // A nonzero entry opens a group, so the values split into 1, 2, 3 and 4, gap. The gap is left
  // out of the second group, which is why its average is 4.
  const Handle starts = create("ArrayMath", {series({1, 0, 0, 1, 0})});
  const Value values = series({1, 2, 3, 4, G});
  const std::vector<std::pair<int, Series>> cases = {
      {0, {6, 4}}, {1, {2, 4}}, {3, {1, 4}}, {5, {3, 4}}, {7, {1, 4}}, {8, {3, 4}}, {9, {3, 1}},
  };
  for (const auto& [method, expected] : cases) {
    SCOPED_TRACE(method);
    expectSeries(starts("ArrayMath.aggregate", {values, method, 50}), expected);
  }
  // Here the last argument matters: 25 % of 1, 2, 3 is position 0.5, hence 1.5, and a group of one
  // value gives that value.
  expectSeries(starts("ArrayMath.aggregate", {series({1, 2, 3, 5}), 6, 25}), {1.5, 5});
  EXPECT_NE(errorOf([&] { starts("ArrayMath.aggregate", {values, 10, 50}); }), "");
}

// The first argument marks every so many units: 2 passes over Tuesday. The second is a margin for
// the first entry, which stays unmarked if the next unit begins too soon after it: 22:00 is
// dropped with a margin of three hours but kept with one. Weeks start on Monday. A unit is marked
// at its first entry even if that isn't its first day, as 2 March shows, and a gap is never
// marked.
TEST_F(Data, DateSelectionsMarkTheFirstTimeOfEachUnit) {
  const double monday = chartTime(2026, 12, 28), hour = 3600, day = 86400;
  const Series times = {monday + 10 * hour, monday + 14 * hour, monday + day + 9 * hour, monday + day + 12 * hour,
                        monday + 2 * day + 9 * hour};
  expectSteps({
      {times, "selectStartOfDay", {1, 10800}, {1, 0, 1, 0, 1}},
      {times, "selectStartOfDay", {2, 10800}, {1, 0, 0, 0, 1}},
      {{monday + 22 * hour, monday + day + hour}, "selectStartOfDay", {1, 10800}, {0, 1}},
      {{monday + 22 * hour, monday + day + hour}, "selectStartOfDay", {1, 3600}, {1, 1}},
      {{monday - day, monday, monday + day, monday + 7 * day}, "selectStartOfWeek", {1, 0}, {1, 1, 0, 1}},
      {{chartTime(2026, 1, 31), chartTime(2026, 2, 1), chartTime(2026, 2, 27), chartTime(2026, 3, 2)},
       "selectStartOfMonth",
       {1, 432000},
       {0, 1, 0, 1}},
      {{chartTime(2025, 6, 1), chartTime(2026, 1, 1), chartTime(2027, 5, 1)}, "selectStartOfYear", {1, 0}, {1, 1, 1}},
      {{monday, monday + 30, monday + 60, monday + 61}, "selectStartOfMinute", {1, 5}, {1, 0, 1, 0}},
      {{monday + 0.5, monday + 1, monday + 1.5, G}, "selectStartOfSecond", {1, 0.1}, {1, 1, 0, 0}},
      {{monday + 5 * hour, monday + 5 * hour + 1800, monday + 6 * hour}, "selectStartOfHour", {1, 300}, {1, 0, 1}},
      {{0, 0, 0, 0, 0}, "selectRegularSpacing", {2, 1, 1}, {0, 1, 2, 1, 2}},
      {{0, 0, 0, 0}, "selectRegularSpacing", {3, 0, 0}, {1, 0, 0, 1}},
  });
  const Handle math = create("ArrayMath", {series(times)});
  EXPECT_NE(errorOf([&] { math("ArrayMath.selectStartOfDay", {0, 0}); }), "");
  EXPECT_NE(errorOf([&] { math("ArrayMath.selectRegularSpacing", {0, 0, 0}); }), "");
}

// Local straight-line fits must return a straight line unchanged, also when the positions run
// backwards, as they do for lowess2. In the noisy series the values keep within 0.5 of their
// index, but for the 100 at index 10. Index 9 is checked because it lies next to that outlier: the
// plain fit is pulled more than 2 away from 9, and three iterations bring it back to within 0.5.
TEST_F(Data, LowessFollowsALineAndWithIterationsIgnoresAnOutlier) {
  Series line, xs, noisy;
  for (int i = 0; i < 20; ++i) {
    line.push_back(2 * i + 1);
    xs.push_back(19 - i);
    noisy.push_back(i == 10 ? 100 : i + (i % 2 ? 0.5 : -0.5));
  }
  expectSteps({{line, "lowess", {0.25, 0}, line}, {{1, G, 5}, "lowess", {1, 0}, {1, G, 5}}});
  const Handle reversed = create("ArrayMath", {series(line)});
  reversed("ArrayMath.lowess2", {series(xs), 0.5, 2});
  expectSeries(reversed("ArrayMath.result"), line);

  const Handle plain = create("ArrayMath", {series(noisy)}), robust = create("ArrayMath", {series(noisy)});
  plain("ArrayMath.lowess", {0.5, 0});
  robust("ArrayMath.lowess", {0.5, 3});
  const double plainError = std::abs(numbersOf(plain("ArrayMath.result"))[9] - 9);
  const double robustError = std::abs(numbersOf(robust("ArrayMath.result"))[9] - 9);
  EXPECT_GT(plainError, 2);
  EXPECT_LT(robustError, 0.5);
  EXPECT_NE(errorOf([&] { plain("ArrayMath.lowess", {0, 0}); }), "");
}

TEST_F(Data, AnArrayStaysWithItsObjectAndDiesWithIt) {
  const Handle math = create("ArrayMath", {series({1, 2, 3})});
  math("ArrayMath.mul2", {2});
  math("ArrayMath.add2", {1});
  expectSeries(math("ArrayMath.result"), {3, 5, 7});
  math("ArrayMath.destroy");
  EXPECT_NE(errorOf([&] { math("ArrayMath.result"); }), "");
}

// The requests on the first generator share one stream, so adding, removing or reordering calls
// changes the numbers in all the checks after them.
TEST_F(Data, RandomSeriesFollowTheirSeedAndStayInTheirBounds) {
  const Handle first = create("RanSeries", {7}), second = create("RanSeries", {7}), other = create("RanSeries", {8});
  const Series values = numbersOf(first("RanSeries.getSeries", {1000, 10, 20}));
  EXPECT_EQ(values, numbersOf(second("RanSeries.getSeries", {1000, 10, 20})));
  EXPECT_NE(values, numbersOf(other("RanSeries.getSeries", {1000, 10, 20})));
  EXPECT_NE(values, numbersOf(first("RanSeries.getSeries", {1000, 10, 20}))) << "the generator goes on";
  // The upper bound is excluded here, while the walk below may land exactly on either of its
  // bounds.
  for (double value : values) EXPECT_TRUE(value >= 10 && value < 20) << value;

  const Series walk = numbersOf(first("RanSeries.getSeries2", {500, 100, -1, 2, 95, 110}));
  EXPECT_EQ(walk[0], 100);
  for (std::size_t i = 1; i < walk.size(); ++i) {
    EXPECT_TRUE(walk[i] >= 95 && walk[i] <= 110);
    EXPECT_TRUE(walk[i] - walk[i - 1] <= 2 && (walk[i] - walk[i - 1] >= -1 || walk[i] == 110 || walk[i] == 95));
  }

  const Series normal = numbersOf(first("RanSeries.getGaussianSeries", {20000, 5, 2}));
  const Handle stats = create("ArrayMath", {series(normal)});
  // With 20000 draws of deviation 2 the mean has a standard error of about 0.014, so 0.05 leaves
  // more than three of them, and the fixed seed makes the outcome the same on every run.
  EXPECT_NEAR(stats.number("ArrayMath.avg"), 5, 0.05);
  EXPECT_NEAR(stats.number("ArrayMath.stdDev"), 2, 0.05);

  EXPECT_EQ(numbersOf(first("RanSeries.get2DSeries", {3, 4, 0, 1})).size(), 12u);
  EXPECT_NE(errorOf([&] { first("RanSeries.getSeries", {-1, 0, 1}); }), "");
  // A count this large is refused with an error like a negative one.
  EXPECT_NE(errorOf([&] { first("RanSeries.getSeries", {1e9, 0, 1}); }), "");
}

// The first numbers of a seed are fixed, so that charts made from it look the same on every platform.
TEST_F(Data, ASeedGivesTheSameNumbersEverywhere) {
  const Handle random = create("RanSeries", {1});
  // The tolerance of 0 asks for the very same doubles. The Gaussian request continues the same
  // stream after these three numbers, so its expected values hold only in this order.
  expectSeries(random("RanSeries.getSeries", {3, 0, 1}), {0.5665615751722809, 0.74578175726270113, 0.97100275358679622},
               0);
  expectSeries(random("RanSeries.getGaussianSeries", {2, 0, 1}), {-1.9210058641010055, -1.9242690502272515}, 0);
}

TEST_F(Data, DateSeriesStepFromTheirStartAndCanSkipWeekends) {
  const double friday = chartTime(2027, 1, 1, 9), day = 86400;
  const Handle random = create("RanSeries", {1});
  expectSeries(random("RanSeries.getDateSeries", {4, friday, day, false}),
               {friday, friday + day, friday + 2 * day, friday + 3 * day});
  // The day after Friday is Saturday, which moves to Monday, friday + 3 days; the following steps
  // go on from there, not from the Saturday.
  expectSeries(random("RanSeries.getDateSeries", {4, friday, day, true}),
               {friday, friday + 3 * day, friday + 4 * day, friday + 5 * day});
  SCOPED_TRACE("a step that lands on weekends only moves each point to Monday");
  expectSeries(random("RanSeries.getDateSeries", {3, friday + day, 7 * day, true}),
               {friday + 3 * day, friday + 10 * day, friday + 17 * day});
  EXPECT_NE(errorOf([&] { random("RanSeries.getDateSeries", {3, friday, 0, false}); }), "");
}

TEST_F(Data, ATableKeepsItsColumnsAndSelectsRowsByDate) {
  const double monday = chartTime(2027, 1, 4), day = 86400;
  const Handle table = create("RanTable", {3, 6, 10});
  table("RanTable.setDateCol", {0, monday, day, true});
  table("RanTable.setCol", {1, 0, 5});
  // Fills four columns from column 2 on, in the order high, low, open, close, so columns 2 to 5 of
  // the six are taken.
  table("RanTable.setHLOCCols", {2, 100, -5, 5, 0, 1e308});
  const Series dates = numbersOf(table("RanTable.getCol", {0}));
  // Rows 0 to 4 are Monday to Friday, and row 5 skips the weekend.
  EXPECT_EQ(dates[5], monday + 7 * day) << "the second Monday";
  const Series highs = numbersOf(table("RanTable.getCol", {2})), lows = numbersOf(table("RanTable.getCol", {3}));
  const Series opens = numbersOf(table("RanTable.getCol", {4})), closes = numbersOf(table("RanTable.getCol", {5}));
  EXPECT_EQ(opens[0], 100);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_LE(lows[i], std::min(opens[i], closes[i]));
    EXPECT_GE(highs[i], std::max(opens[i], closes[i]));
    if (i > 0) {
      EXPECT_EQ(opens[i], closes[i - 1]);
    }
  }
  // Both ends of the range are included, Tuesday to the second Monday, so rows 1 to 5 remain. The
  // cut applies to the whole table: column 5 is shorter afterwards too.
  EXPECT_EQ(table.number("RanTable.selectDate", {0, monday + day, monday + 7 * day}), 5);
  expectSeries(table("RanTable.getCol", {0}), {dates[1], dates[2], dates[3], dates[4], dates[5]});
  EXPECT_EQ(numbersOf(table("RanTable.getCol", {5})).size(), 5u);

  EXPECT_EQ(numbersOf(create("RanTable", {1, 2, 3})("RanTable.getCol", {1})), Series(3, G)) << "not filled yet";
  // Four columns from column 3 would need a column 6, but the last one is 5.
  EXPECT_NE(errorOf([&] { table("RanTable.setHLOCCols", {3, 100, -5, 5, 0, 1e308}); }), "");
  EXPECT_NE(errorOf([&] { table("RanTable.setCol", {6, 0, 1}); }), "");
  EXPECT_NE(errorOf([&] { create("RanTable", {1, -1, 3}); }), "");
}

TEST_F(Data, SimulatedPricesTradeOnWeekDaysAndStayBetweenLowAndHigh) {
  const double friday = chartTime(2027, 1, 1), day = 86400;
  const Handle simulator = create("FinanceSimulator", {7, friday, friday + 11 * day, day});
  // Both ends count: of the twelve days from friday to friday + 11, two weekends drop out and
  // eight remain.
  expectSeries(simulator("FinanceSimulator.getTimeStamps"),
               {friday, friday + 3 * day, friday + 4 * day, friday + 5 * day, friday + 6 * day, friday + 7 * day,
                friday + 10 * day, friday + 11 * day});
  const Series highs = numbersOf(simulator("FinanceSimulator.getHighData")),
               lows = numbersOf(simulator("FinanceSimulator.getLowData")),
               opens = numbersOf(simulator("FinanceSimulator.getOpenData")),
               closes = numbersOf(simulator("FinanceSimulator.getCloseData")),
               volumes = numbersOf(simulator("FinanceSimulator.getVolData"));
  ASSERT_EQ(highs.size(), 8u);
  for (std::size_t i = 0; i < highs.size(); ++i) {
    EXPECT_GT(lows[i], 0);
    EXPECT_LE(lows[i], std::min(opens[i], closes[i]));
    EXPECT_GE(highs[i], std::max(opens[i], closes[i]));
    EXPECT_GT(volumes[i], 0);
  }
  // The same seed and range must reproduce the prices.
  const Handle again = create("FinanceSimulator", {7, friday, friday + 11 * day, day});
  EXPECT_EQ(numbersOf(again("FinanceSimulator.getCloseData")), closes);

  // create2 takes a text in place of the number, and texts that differ in one letter must give
  // different prices.
  const Handle named = {ask("FinanceSimulator.create2", {"ABC", friday, friday + 30 * day, 3600})};
  const Handle otherName = {ask("FinanceSimulator.create2", {"ABD", friday, friday + 30 * day, 3600})};
  EXPECT_NE(numbersOf(named("FinanceSimulator.getCloseData")), numbersOf(otherName("FinanceSimulator.getCloseData")));
  const Series hours = numbersOf(named("FinanceSimulator.getTimeStamps"));
  // Saturday is 6 and Sunday 0, so the remainder by 6 is 0 for both and for no other day.
  for (double time : hours) EXPECT_NE(dateTimeOf(time).weekDay % 6, 0) << "no Saturday or Sunday";
  EXPECT_NE(errorOf([&] { create("FinanceSimulator", {7, friday, friday + day, 0}); }), "");
  // This range would need 1e15 points and must be refused, as the step of 0 is.
  EXPECT_NE(errorOf([&] { create("FinanceSimulator", {7, 0, 1e12, 1e-3}); }), "");
}

}  // namespace
