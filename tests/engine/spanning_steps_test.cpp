// Steps that divide a fixed range, for scales labelled at both ends.
#include "scale/spanning_steps.h"
#include "support/engine_support.h"

// Compares spanningStep with a table of expected steps, then checks ticksFrom, which counts from
// the low end, and minorStepOf. A step must fit a whole number of times into the range: 0 to 160
// in at most 5 intervals gives 40, not 32.
TEST(SpanningSteps, AStepDividesTheRangeAndLandsOnBothEnds) {
  const struct {
    double low, high, intervals, step;
  } cases[] = {
      {0, 160, 5, 40},  {0, 240, 5, 60},  {-50, 50, 5, 25},   {950, 1050, 5, 25}, {0, 100, 10, 10}, {0, 1000, 6, 200},
      {0, 240, 10, 30}, {0, 150, 5, 30},  {0, 0.05, 5, 0.01}, {-3, 7, 5, 2},      {3, 13, 5, 2},    {0, 7.3, 8, 3.65},
      {0, 45, 5, 15},   {0, 100, 1, 100}, {0, 100, 0.3, 100}, {5, 5, 10, 0},      {5, 4, 10, 0},
  };
  for (const auto& [low, high, intervals, step] : cases) {
    // The tolerance shrinks with the step, so the empty range 5 to 5 and the reversed 5 to 4 must
    // give exactly 0.
    EXPECT_NEAR(spanningStep(low, high, intervals), step, step * 1e-12) << low << " to " << high;
  }
}

TEST(SpanningSteps, TicksRunFromOneEndToTheOther) {
  EXPECT_EQ(ticksFrom(950, 1050, 25, 100), (Series{950, 975, 1000, 1025, 1050}));
  EXPECT_EQ(ticksFrom(3, 13, 2, 100), (Series{3, 5, 7, 9, 11, 13}));
  // Plain addition gives -0.3 + 3 * 0.1 = 5.6e-17, so the exact comparisons below need the ticks
  // cleaned of rounding.
  const Series tenths = ticksFrom(-0.3, 0.3, 0.1, 100);
  ASSERT_EQ(tenths.size(), 7u);
  EXPECT_EQ(tenths[3], 0) << "not a rounding error beside it";
  EXPECT_EQ(tenths.back(), 0.3) << "the end itself";
  EXPECT_EQ(ticksFrom(0, 10, 3, 100), (Series{0, 3, 6, 9})) << "a step that does not divide stops short";
  EXPECT_TRUE(ticksFrom(0, 1e9, 1e-3, 1000).empty()) << "too many ticks give none";
  for (const auto& [major, minor] : std::vector<std::pair<double, double>>{
           {10, 2}, {20, 5}, {25, 5}, {30, 10}, {40, 10}, {60, 20}, {0.5, 0.1}, {3.65, 0.73}})
    EXPECT_NEAR(minorStepOf(major), minor, 1e-12) << major;
}
