// Round steps and ticks.
#include "scale/ticks.h"
#include "support/engine_support.h"

TEST(Ticks, RoundStepsDivideTheSpanIntoAtMostSoManyIntervals) {
  const struct {
    double span, intervals, step;
  } cases[] = {{100, 10, 10},  {100, 5, 20}, {100, 4, 50},  {1, 10, 0.1}, {7, 10, 1}, {0.003, 5, 0.001},
               {1e9, 10, 1e8}, {95, 10, 10}, {101, 10, 20}, {0, 10, 0},   {-5, 10, 0}};
  for (const auto& [span, intervals, step] : cases) EXPECT_DOUBLE_EQ(roundStep(span, intervals), step) << span;
}

TEST(Ticks, TicksAreExactMultiplesAndStayWithinLimits) {
  EXPECT_EQ(ticksWithin(-0.3, 0.3, 0.1, 100),
            (Series{-0.30000000000000004, -0.2, -0.1, 0, 0.1, 0.2, 0.30000000000000004}));
  const Series many = ticksWithin(0, 500, 0.1, 100'000);
  ASSERT_EQ(many.size(), 5'001u);
  EXPECT_EQ(many[3000], 3000 * 0.1) << "by index, not by adding steps";
  EXPECT_TRUE(ticksWithin(0, 1e9, 1e-9, 1'000'000).empty()) << "too many ticks give none";
  EXPECT_EQ(roundedOut(3, 97, 10).low, 0);
  EXPECT_EQ(roundedOut(3, 97, 10).high, 100);
  EXPECT_EQ(decimalsOfStep(0.25), 2);
  EXPECT_EQ(decimalsOfStep(500), 0);
}
