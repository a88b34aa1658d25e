// The axis machinery on plain data: round steps and ticks, date ticks and their labels, and the mapping of values.
#include "scale/date_ticks.h"
#include "scale/label_filter.h"
#include "scale/mapping.h"
#include "scale/ticks.h"
#include "support/engine_support.h"
#include "text/format.h"

namespace {

constexpr double day = 86400, hour = 3600;

double timeOf(int year, int month, int dayOfMonth, int hours = 0) {
  return ask("chartTime", {year, month, dayOfMonth, hours, 0, 0}).number();
}

}  // namespace

TEST(Ticks, RoundStepsDivideTheSpanIntoAtMostSoManyIntervals) {
  const struct {
    double span, intervals, step;
  } cases[] = {{100, 10, 10},  {100, 5, 20}, {100, 4, 50},  {1, 10, 0.1}, {7, 10, 1}, {0.003, 5, 0.001},
               {1e9, 10, 1e8}, {95, 10, 10}, {101, 10, 20}, {0, 10, 0},   {-5, 10, 0}};
  for (const auto& [span, intervals, step] : cases) EXPECT_DOUBLE_EQ(roundStep(span, intervals), step) << span;
}

TEST(Ticks, TicksAreExactMultiplesAndStayWithinLimits) {
  // -0.3 to 0.3 in tenths: seven ticks, each within a rounding of k / 10, and 0 exactly.
  const Series tenths = ticksWithin(-0.3, 0.3, 0.1, 100);
  ASSERT_EQ(tenths.size(), 7u);
  for (int k = -3; k <= 3; ++k) EXPECT_NEAR(tenths[k + 3], k / 10.0, 1e-15) << k;
  EXPECT_EQ(tenths[3], 0);
  const Series many = ticksWithin(0, 500, 0.1, 100'000);
  ASSERT_EQ(many.size(), 5'001u);
  EXPECT_NEAR(many[3000], 300, 1e-12) << "by index, not by adding 3000 steps";
  EXPECT_NEAR(many.back(), 500, 1e-12);
  EXPECT_TRUE(ticksWithin(0, 1e9, 1e-9, 1'000'000).empty()) << "too many ticks give none";
  // Far from zero, a step this fine is too small to change a tick's index: the span holds four steps of 1e-15 and
  // a little more, so the ticks still come to an end, at five at most.
  const Series fine = ticksWithin(30, 30.000000000000004, 1e-15, 1000);
  EXPECT_FALSE(fine.empty());
  EXPECT_LE(fine.size(), 5u);
  EXPECT_EQ(roundedOut(3, 97, 10).low, 0);
  EXPECT_EQ(roundedOut(3, 97, 10).high, 100);
  EXPECT_EQ(decimalsOfStep(0.25), 2);
  EXPECT_EQ(decimalsOfStep(500), 0);
}

TEST(DateTicks, RoundDatesForEverySpan) {
  const double march1 = timeOf(2024, 3, 1);
  // 90 days in at most 6 intervals: 15 days each, more than two weeks, so a month.
  EXPECT_EQ(roundDateStep(90 * day, 6).unit, TimeUnit::Month);
  EXPECT_EQ(roundDateStep(10 * day, 6).count, 2);
  EXPECT_EQ(roundDateStep(3600, 6).unit, TimeUnit::Minute);
  EXPECT_EQ(roundDateStep(200 * 365.2425 * day, 5).count, 50);
  // Months start on their first days, whatever their lengths: March has 31, April 30, May 31.
  const Series months = dateTicks(march1 - 5 * day, march1 + 100 * day, {TimeUnit::Month, 1}, 100);
  EXPECT_EQ(months, (Series{march1, march1 + 31 * day, march1 + 61 * day, march1 + 92 * day}));
  EXPECT_EQ(months[3], timeOf(2024, 6, 1));
  const Range rounded = roundedOutDates(march1 + day, march1 + 40 * day, {TimeUnit::Month, 1});
  EXPECT_EQ(rounded.low, march1);
  EXPECT_EQ(rounded.high, timeOf(2024, 5, 1));
  EXPECT_EQ(dateStepOf(7 * day).unit, TimeUnit::Week);
  EXPECT_EQ(dateStepOf(91 * day).count, 3);
}

TEST(DateTicks, LabelsNameTheLargerUnitAtItsStartAndAtTheFirstLabel) {
  const Notation notation;
  const double march1 = timeOf(2025, 3, 1);
  const struct {
    Series ticks;
    DateStep step;
    Texts labels;
  } cases[] = {
      // Hours: midnight names its day in place of 00:00; a first label within a day names it below the time.
      {{march1, march1 + 12 * hour, march1 + day, march1 + 36 * hour},
       {TimeUnit::Hour, 12},
       {"Mar 1", "12:00", "Mar 2", "12:00"}},
      {{march1 + 6 * hour, march1 + 12 * hour, march1 + day}, {TimeUnit::Hour, 6}, {"06:00\nMar 1", "12:00", "Mar 2"}},
      {{march1 + 90, march1 + 120}, {TimeUnit::Second, 30}, {"00:01:30\nMar 1", "00:02:00"}},
      // Days and months: the year below the first label and below the first of each year.
      {{timeOf(2025, 12, 30), timeOf(2025, 12, 31), timeOf(2026, 1, 1)},
       {TimeUnit::Day, 1},
       {"Dec 30\n2025", "Dec 31", "Jan 1\n2026"}},
      {{timeOf(2025, 11, 1), timeOf(2025, 12, 1), timeOf(2026, 1, 1), timeOf(2026, 2, 1)},
       {TimeUnit::Month, 1},
       {"Nov\n2025", "Dec", "Jan\n2026", "Feb"}},
      {{timeOf(2020, 1, 1), timeOf(2025, 1, 1)}, {TimeUnit::Year, 5}, {"2020", "2025"}},
      // Hours across a new year: the days named at the first label and at the new year name their year too.
      {{timeOf(2025, 12, 31) + 18 * hour, timeOf(2026, 1, 1), timeOf(2026, 1, 1) + 6 * hour},
       {TimeUnit::Hour, 6},
       {"18:00\nDec 31 2025", "Jan 1 2026", "06:00"}},
  };
  for (const auto& [ticks, step, labels] : cases) EXPECT_EQ(dateLabels(ticks, step, notation), labels) << labels[0];
}

TEST(DateTicks, ChartTimesGivenAsLabelsReadAsDatesSteppedByTheirSmallestGap) {
  const Notation notation;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(holdsDates(Range::of({timeOf(1900, 1, 1), timeOf(2199, 12, 31)})));
  EXPECT_FALSE(holdsDates(Range::of({1, 2, 3})));
  EXPECT_FALSE(holdsDates(Range::of({timeOf(2025, 1, 1), 5})));
  EXPECT_FALSE(holdsDates(Range{}));
  // Month starts, one missing: a month's step, the year at the first label and at January.
  EXPECT_EQ(dateLabelsOf({timeOf(2025, 11, 1), timeOf(2025, 12, 1), nan, timeOf(2026, 2, 1)}, notation),
            (Texts{"Nov\n2025", "Dec", "", "Feb\n2026"}));
  // Month starts four weeks apart are still months; year starts, years.
  EXPECT_EQ(dateLabelsOf({timeOf(2026, 1, 1), timeOf(2026, 2, 1), timeOf(2026, 3, 1)}, notation),
            (Texts{"Jan\n2026", "Feb", "Mar"}));
  EXPECT_EQ(dateLabelsOf({timeOf(2024, 1, 1), timeOf(2025, 1, 1)}, notation), (Texts{"2024", "2025"}));
  // Days, and one day alone.
  EXPECT_EQ(dateLabelsOf({timeOf(2025, 3, 30), timeOf(2025, 3, 31), timeOf(2025, 4, 1)}, notation),
            (Texts{"Mar 30\n2025", "Mar 31", "Apr 1"}));
  EXPECT_EQ(dateLabelsOf({timeOf(2025, 3, 30)}, notation), (Texts{"Mar 30\n2025"}));
  // Hours.
  EXPECT_EQ(
      dateLabelsOf({timeOf(2025, 3, 1) + 22 * hour, timeOf(2025, 3, 1) + 23 * hour, timeOf(2025, 3, 2)}, notation),
      (Texts{"22:00\nMar 1", "23:00", "Mar 2"}));
}

TEST(DateTicks, TheStepWidensUntilTheLabelsLeaveTheirGap) {
  // Six pixels a letter. Fourteen months over 640 pixels in at most 16 intervals (24.75 days) start at a month; but
  // a month of 28 days is 640 * 28 / 396 = 45 pixels, less than two half labels of "Feb 2025" and "Mar 2025" (48)
  // and the gap of 8, so the step is two months (59 days, 95 pixels).
  const double jan1 = timeOf(2025, 1, 1), feb1 = timeOf(2026, 2, 1);
  const Notation notation;
  const auto monthYear = [&](const Series& ticks, DateStep) {
    Texts labels;
    for (const double tick : ticks) labels.push_back(formatNumber(tick, "mmm yyyy", notation));
    return labels;
  };
  const auto letters = [](const std::string& label) { return 6.0 * static_cast<double>(label.size()); };
  const DateTicks wide = fittedDateTicks({jan1, feb1}, 640, 16, monthYear, letters, 8);
  EXPECT_EQ(wide.step.unit, TimeUnit::Month);
  EXPECT_EQ(wide.step.count, 2);
  EXPECT_EQ(wide.labels, (Texts{"Jan 2025", "Mar 2025", "May 2025", "Jul 2025", "Sep 2025", "Nov 2025", "Jan 2026"}));
  // Labels of three letters (18 pixels, with the gap 26 of the 45) fit at one month.
  const auto month = [&](const Series& ticks, DateStep) {
    Texts labels;
    for (const double tick : ticks) labels.push_back(formatNumber(tick, "mmm", notation));
    return labels;
  };
  const DateTicks narrow = fittedDateTicks({jan1, feb1}, 640, 16, month, letters, 8);
  EXPECT_EQ(narrow.step.count, 1);
  EXPECT_EQ(narrow.ticks.size(), 14u);
}

TEST(Mapping, LinearLogarithmicReversedAndWithMargins) {
  // 0 to 100 from pixel 210 up to 40: margins of 10 and 20 taken off 220 .. 20.
  const ScaleMap linear{{0, 100}, false, false, 210, 40};
  EXPECT_EQ(pixelOf(linear, 50), 125);
  EXPECT_EQ(valueAt(linear, 125), 50);
  // 1 to 100 as two decades: 10 half way, 2 at log10(2) = 0.30103 of a decade.
  const ScaleMap log{{0, 2}, true, false, 210, 40};
  EXPECT_EQ(pixelOf(log, 10), 125);
  EXPECT_NEAR(pixelOf(log, 2), 210 - 0.30103 * 85, 1e-3);
  EXPECT_NEAR(valueAt(log, 125), 10, 1e-12);
  // 0 and below have no place on a logarithmic scale: the low end, where bars and areas rise from.
  EXPECT_EQ(pixelOf(log, 0), 210);
  EXPECT_EQ(pixelOf(log, -5), 210);
  const ScaleMap reversed{{0, 100}, false, true, 210, 40};
  EXPECT_EQ(pixelOf(reversed, 0), 40);
  EXPECT_TRUE(isGap(pixelOf(linear, gap)));
}

TEST(Mapping, AFollowerMapsThroughTheFormula) {
  // v = 2u + 10: the follower shows 110 where the other shows 50.
  const Following following{2, 10};
  EXPECT_EQ(followerValue(following, 50), 110);
  EXPECT_EQ(followedValue(following, 110), 50);
  const Range range = followerRange(following, {0, 100});
  EXPECT_EQ(range.low, 10);
  EXPECT_EQ(range.high, 210);
  // A falling formula turns the range round.
  const Range falling = followerRange({-1, 0}, {0, 100});
  EXPECT_EQ(falling.low, -100);
  EXPECT_EQ(falling.high, 0);
}

TEST(LabelFilters, TheFirstFilterThatSelectsAValueGivesItsFormat) {
  const Series months{timeOf(2025, 11, 1), timeOf(2025, 12, 1), timeOf(2026, 1, 1), timeOf(2026, 2, 1)};
  const LabelFilter year{LabelFilter::Year}, all{LabelFilter::All}, everyOther{LabelFilter::RegularSpacing, 2};
  // The year's filter selects January alone; the first label, of November, is promoted to the year's format.
  EXPECT_EQ(formatsOf({year, all}, {false, false}, months, false), (std::vector<int>{1, 1, 0, 1}));
  EXPECT_EQ(formatsOf({year, all}, {false, false}, months, true), (std::vector<int>{0, 1, 0, 1}));
  // On numbers: every other value from the first.
  EXPECT_EQ(formatsOf({everyOther}, {false}, {0, 20, 40, 60, 80}, false), (std::vector<int>{0, -1, 0, -1, 0}));
  // A filter of minor ticks before the year's takes every value; promoting the first label needs a label first.
  EXPECT_EQ(formatsOf({all, year}, {true, false}, months, true), (std::vector<int>{0, 0, 0, 0}));
}
