// Least-squares fits of y on x, and the quantiles of Student's t that their bands need. Free of drawing.
#pragma once

#include <span>

#include "core/numbers.h"

namespace vizire {

// Kinds as clients number them: 0 a line through the origin, 1 a line, N > 1 a polynomial of degree N, -1
// y = a * exp(b * x) and -2 y = a + b * log(x).
inline constexpr int constrainedLinear = 0, linearFit = 1, exponential = -1, logarithmic = -2;
inline constexpr int highestDegree = 10;

// A fit of the points whose x and y are both there (and positive where a logarithm is taken). x is centred and
// scaled before fitting, so that dates in seconds fit as well as small numbers.
class Fit {
 public:
  Fit(std::span<const double> x, std::span<const double> y, int kind);

  // False with too few points, or points that cannot tell the coefficients apart, such as all at one x.
  bool isValid() const { return isValid_; }
  std::size_t count() const { return count_; }
  double at(double x) const;
  // Where the true curve (confidence) or a new point (prediction) lies at x with this probability, from below to
  // above; empty where the fit leaves no degrees of freedom.
  std::optional<Range> band(double x, double confidence, bool prediction) const;

  // Of the form of the fit: for a line and a polynomial the coefficients of x and 1; a and b of the other two.
  double slope() const;
  double intercept() const;
  // The square root of the share of the variance of y (of log y for the exponential) that the fit explains, with
  // the sign of the slope; a gap where y does not vary.
  double correlation() const;
  // Of the residuals, with the degrees of freedom that the fit leaves; a gap where it leaves none.
  double standardError() const;
  // Of x to the power i; for the exponential and the logarithm, a and b. 0 beyond the last.
  double coefficient(int i) const;

 private:
  std::vector<double> basis(double x) const;
  double fitted(double x) const;  // in the fitted space: log y for the exponential

  int kind_;
  bool isValid_ = false;
  std::size_t count_ = 0, parameters_ = 0;
  double center_ = 0, scale_ = 1;
  std::vector<double> coefficients_;  // of the centred and scaled x
  std::vector<double> r_;             // the triangle of the basis's QR factors, row by row
  double residuals_ = 0, variation_ = 0;
};

// The t with this probability below it, for these degrees of freedom.
double studentQuantile(double probability, double degrees);

}  // namespace vizire
