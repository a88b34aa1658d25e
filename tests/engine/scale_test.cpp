// Round steps and ticks.
#include "scale/date_ticks.h"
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
  // Far from zero, a step this fine is too small to change a tick's index: the ticks still come to an end.
  const Series fine = ticksWithin(30, 30.000000000000004, 1e-15, 1000);
  EXPECT_FALSE(fine.empty());
  EXPECT_LE(fine.size(), 5u);
  EXPECT_EQ(roundedOut(3, 97, 10).low, 0);
  EXPECT_EQ(roundedOut(3, 97, 10).high, 100);
  EXPECT_EQ(decimalsOfStep(0.25), 2);
  EXPECT_EQ(decimalsOfStep(500), 0);
}

TEST(DateTicks, RoundDatesForEverySpan) {
  const double day = 86400, march1 = ask("chartTime", {2024, 3, 1, 0, 0, 0}).number();
  EXPECT_EQ(roundDateStep(90 * day, 6).unit, TimeUnit::Month);
  EXPECT_EQ(roundDateStep(10 * day, 6).count, 2);
  EXPECT_EQ(roundDateStep(3600, 6).unit, TimeUnit::Minute);
  EXPECT_EQ(roundDateStep(200 * 365.2425 * day, 5).count, 50);
  // Months start on their first days, whatever their lengths.
  const Series months = dateTicks(march1 - 5 * day, march1 + 100 * day, {TimeUnit::Month, 1}, 100);
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months[0], march1);
  EXPECT_EQ(months[1], march1 + 31 * day);
  EXPECT_EQ(months[3], ask("chartTime", {2024, 6, 1, 0, 0, 0}).number());
  const Range rounded = roundedOutDates(march1 + day, march1 + 40 * day, {TimeUnit::Month, 1});
  EXPECT_EQ(rounded.low, march1);
  EXPECT_EQ(rounded.high, ask("chartTime", {2024, 5, 1, 0, 0, 0}).number());
  EXPECT_EQ(dateStepOf(7 * day).unit, TimeUnit::Week);
  EXPECT_EQ(dateStepOf(91 * day).count, 3);
}
