// Least-squares fits against values worked out by hand and printed in tables.
#include "data/regression.h"
#include "support/engine_support.h"

namespace {

// The first of Anscombe's four data sets (1973): published as y = 3.00 + 0.500 x, r = 0.816, and a residual sum of
// squares of 13.76 on 9 degrees of freedom. From the sums Sxx = 110 and Sxy = 55.01: the figures below.
const Series anscombeX{10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
    anscombeY{8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};

}  // namespace

TEST(Regression, ALineThroughAnscombesFirstDataSet) {
  const Fit fit(anscombeX, anscombeY, linearFit);
  ASSERT_TRUE(fit.isValid());
  EXPECT_NEAR(fit.slope(), 0.50009091, 1e-8);
  EXPECT_NEAR(fit.intercept(), 3.00009091, 1e-8);
  EXPECT_NEAR(fit.correlation(), 0.81642052, 1e-8);
  EXPECT_NEAR(fit.standardError(), std::sqrt(13.76269 / 9), 1e-8);
  EXPECT_NEAR(fit.at(9), 7.50090909, 1e-8);
  // Half widths t s sqrt(1/n + (x - 9)^2 / Sxx), with 1 under the root for a new point, and t = 2.262157 for 95%.
  const struct {
    double x, confidence, prediction;
  } bands[] = {{9, 0.84344508, 2.92177947}, {14, 1.57794126, 3.21174318}};
  for (const auto& band : bands) {
    const std::optional<Range> mean = fit.band(band.x, 0.95, false), point = fit.band(band.x, 0.95, true);
    ASSERT_TRUE(mean && point);
    EXPECT_NEAR((mean->high - mean->low) / 2, band.confidence, 1e-6) << band.x;
    EXPECT_NEAR((point->high - point->low) / 2, band.prediction, 1e-6) << band.x;
    EXPECT_NEAR((mean->high + mean->low) / 2, fit.at(band.x), 1e-12);
  }
}

TEST(Regression, StudentQuantilesAsTablesPrintThem) {
  const struct {
    double probability, degrees, t;
  } table[] = {{0.975, 1, 12.7062},  {0.975, 9, 2.2622}, {0.975, 30, 2.0423}, {0.995, 10, 3.1693}, {0.95, 5, 2.0150},
               {0.9995, 2, 31.5991}, {0.5, 3, 0},        {0.025, 9, -2.2622}, {0.975, 1e6, 1.9600}};
  for (const auto& row : table)
    EXPECT_NEAR(studentQuantile(row.probability, row.degrees), row.t, 5e-5) << row.probability << " " << row.degrees;
  EXPECT_NE(errorOf([] { studentQuantile(1, 5); }), "");
}

TEST(Regression, EachKindFindsTheCurveThatMadeItsPoints) {
  // Through the origin: b = sum xy / sum x^2 = 27.5 / 14.
  const Fit origin(Series{1, 2, 3}, Series{2, 4.5, 5.5}, constrainedLinear);
  EXPECT_NEAR(origin.slope(), 27.5 / 14, 1e-12);
  EXPECT_EQ(origin.intercept(), 0);
  EXPECT_NEAR(origin.at(10), 275.0 / 14, 1e-11);

  Series x, grown, logged, cubic;
  for (int i = -3; i <= 4; ++i) {
    x.push_back(i);
    grown.push_back(2 * std::exp(0.3 * i));
    logged.push_back(i > 0 ? 1 + 3 * std::log(i) : gap);
    cubic.push_back(1 - 2 * i + 0.5 * i * i + 0.25 * i * i * i);
  }
  const Fit exp(x, grown, exponential), log(x, logged, logarithmic), poly(x, cubic, 3);
  EXPECT_NEAR(exp.coefficient(0), 2, 1e-12);
  EXPECT_NEAR(exp.coefficient(1), 0.3, 1e-12);
  EXPECT_NEAR(exp.intercept(), 2, 1e-12) << "y at x = 0";
  EXPECT_NEAR(exp.at(7), 2 * std::exp(2.1), 1e-10);
  EXPECT_NEAR(exp.correlation(), 1, 1e-12);
  EXPECT_EQ(log.count(), 4u) << "only positive x have a logarithm";
  EXPECT_NEAR(log.intercept(), 1, 1e-12);
  EXPECT_NEAR(log.slope(), 3, 1e-12);
  EXPECT_TRUE(isGap(log.at(-1)));
  const double expected[] = {1, -2, 0.5, 0.25, 0};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(poly.coefficient(i), expected[i], 1e-12) << i;
  EXPECT_NEAR(poly.standardError(), 0, 1e-12);
  EXPECT_NEAR(poly.at(10), 1 - 20 + 50 + 250, 1e-9);
}

// Daily points from 2 January 1998 in chart time: x is about 6.3e10, and steps of 86400.
TEST(Regression, DatesInSecondsFitAsWellAsSmallNumbers) {
  Series days, wavy, curved;
  for (int k = 0; k < 10; ++k) {
    days.push_back(6.3e10 + 86400.0 * k);
    wavy.push_back(5 + 0.5 * k + (k % 2 ? 0.1 : -0.1));
    curved.push_back(1 + 0.1 * k + 0.02 * k * k);
  }
  // By hand, in days from the first: slope 0.50606061 a day and 4.97272727 at the first.
  const Fit line(days, wavy, linearFit);
  EXPECT_NEAR(line.slope() * 86400, 0.506060606060606, 1e-12);
  EXPECT_NEAR(line.at(6.3e10), 4.97272727272727, 1e-9);
  EXPECT_NEAR(line.intercept() / -368997.552525252, 1, 1e-9);
  const Fit curve(days, curved, 2);
  for (int k : {0, 4, 9, 20}) EXPECT_NEAR(curve.at(6.3e10 + 86400.0 * k), 1 + 0.1 * k + 0.02 * k * k, 1e-9) << k;
  EXPECT_NEAR(curve.coefficient(2) * 86400 * 86400, 0.02, 1e-6);
  EXPECT_NEAR(curve.standardError(), 0, 1e-9);
}

TEST(Regression, TooFewOrUnhelpfulPointsGiveNoFit) {
  const Series nine(4, 9), rising{1, 2, 3, 4};
  EXPECT_FALSE(Fit(nine, rising, linearFit).isValid()) << "all at one x";
  EXPECT_FALSE(Fit(Series{1, 2}, Series{1, 2}, 2).isValid()) << "two points, three coefficients";
  EXPECT_FALSE(Fit(Series{1, 2, 2, 1}, rising, 2).isValid()) << "four points but two x";
  EXPECT_FALSE(Fit(Series{}, Series{}, linearFit).isValid());
  EXPECT_TRUE(isGap(Fit(nine, rising, linearFit).slope()));
  const Fit two(Series{1, 3}, Series{1, 5}, linearFit);
  ASSERT_TRUE(two.isValid());
  EXPECT_EQ(two.slope(), 2);
  EXPECT_TRUE(isGap(two.standardError())) << "no degrees of freedom left";
  EXPECT_FALSE(two.band(2, 0.95, false));
  const Fit flat(rising, nine, linearFit);
  EXPECT_EQ(flat.slope(), 0);
  EXPECT_TRUE(isGap(flat.correlation())) << "y does not vary";
  const Fit withGaps(Series{1, gap, 3, 4}, Series{2, 5, gap, 8}, linearFit);
  EXPECT_EQ(withGaps.count(), 2u);
  EXPECT_NEAR(withGaps.slope(), 2, 1e-12);
  EXPECT_NE(errorOf([] { Fit(Series{}, Series{}, 11); }), "");
}
