/*
 * Fits lines, polynomials, logarithmic and exponential curves by least squares and answers
 * questions about them. The constructor filters and transforms the points, centres and scales x,
 * solves by QR, and sets isValid_ only once the coefficients are known; the queries give a gap or
 * nothing without it. Coefficients belong to the scaled x, so at() and band() evaluate through
 * basis(), while coefficient() converts them back.
 */
#include "data/regression.h"

#include <cmath>

#include "core/error.h"

namespace vizire {
namespace {

// I_x(a, b), the regularised incomplete beta function, by its continued fraction.
double incompleteBeta(double x, double a, double b) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // The fraction converges quickly below (a + 1) / (a + b + 2); above it, by symmetry.
  if (x > (a + 1) / (a + b + 2)) return 1 - incompleteBeta(1 - x, b, a);
  // This is x^a (1 - x)^b / (a B(a, b)), taken through logarithms since the gamma functions
  // themselves overflow for large arguments.
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x)) / a;
  constexpr double tiny = 1e-300;
  double c = 1, d = 1 - (a + b) * x / (a + 1);
  d = 1 / (std::abs(d) < tiny ? tiny : d);
  double f = d;
  for (int m = 1; m < 300; ++m) {
    for (const bool isOdd : {false, true}) {
      const double numerator = isOdd ? -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))
                                     : m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
      d = 1 + numerator * d;
      d = 1 / (std::abs(d) < tiny ? tiny : d);
      c = 1 + numerator / c;
      if (std::abs(c) < tiny) c = tiny;
      f *= c * d;
      if (isOdd && std::abs(c * d - 1) < 1e-15) return front * f;
    }
  }
  return front * f;
}

// The chance of a value below t. The beta function gives both tails together, hence the half: for
// 1 degree and t = 1 it is 0.5, the tail 0.25 and the answer 0.75.
double studentBelow(double t, double degrees) {
  const double tail = 0.5 * incompleteBeta(degrees / (degrees + t * t), degrees / 2, 0.5);
  return t >= 0 ? 1 - tail : tail;
}

}  // namespace

double studentQuantile(double probability, double degrees) {
  require(probability > 0 && probability < 1 && degrees > 0,
          "the probability or the degrees of freedom are out of range");
  // By symmetry only the upper half is searched, where the answer is at least 0 and low can start
  // there.
  if (probability < 0.5) return -studentQuantile(1 - probability, degrees);
  double low = 0, high = 1;
  while (studentBelow(high, degrees) < probability && high < 1e12) high *= 2;
  // At probability 0.5 low stays 0 and the relative test never passes, so the count of halvings
  // ends the loop.
  for (int i = 0; i < 200 && high - low > 1e-14 * high; ++i) {
    const double middle = (low + high) / 2;
    (studentBelow(middle, degrees) < probability ? low : high) = middle;
  }
  return (low + high) / 2;
}

Fit::Fit(std::span<const double> x, std::span<const double> y, int kind) : kind_(kind) {
  require(kind >= logarithmic && kind <= highestDegree, "is not a kind of regression");
  std::vector<double> xs, ys;
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    double u = x[i], v = y[i];
    if (!std::isfinite(u) || !std::isfinite(v)) continue;
    // An exponential is fitted as a line through ln y, so its residuals are in logarithms too.
    if (kind == exponential && !(v > 0)) continue;
    if (kind == logarithmic && !(u > 0)) continue;
    xs.push_back(kind == logarithmic ? std::log(u) : u);
    ys.push_back(kind == exponential ? std::log(v) : v);
  }
  count_ = xs.size();
  parameters_ = kind == constrainedLinear ? 1 : kind > 1 ? static_cast<std::size_t>(kind) + 1 : 2;
  // As many points as parameters are enough for a curve, but leave no degrees of freedom for
  // band() and standardError().
  if (count_ < parameters_) return;
  // A line through the origin keeps its origin, and is only scaled.
  double sum = 0, reach = 0;
  for (double u : xs) sum += u;
  center_ = kind == constrainedLinear ? 0 : sum / static_cast<double>(count_);
  for (double u : xs) reach = std::max(reach, std::abs(u - center_));
  if (!(reach > 0)) return;
  // Scaled x stays within -1 to 1, which keeps high powers comparable: 2020 to 2024 becomes -1,
  // -0.5, 0, 0.5, 1. basis() divides by this, so it must be set first.
  scale_ = reach;

  // Householder QR of the basis, column by column, applied to y as it goes.
  const std::size_t n = count_, p = parameters_;
  std::vector<double> a(n * p);  // column-major
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<double> row = basis(xs[i]);
    for (std::size_t j = 0; j < p; ++j) a[j * n + i] = row[j];
  }
  std::vector<double> b = ys;
  double largest = 0;
  for (std::size_t j = 0; j < p; ++j) {
    double norm = 0;
    for (std::size_t i = j; i < n; ++i) norm += a[j * n + i] * a[j * n + i];
    norm = std::sqrt(norm);
    if (!(norm > 0)) return;
    // The sign opposite to the pivot makes the subtraction from v[0] add magnitudes, so nothing
    // cancels and vv is above 0. For the column (3, 4), alpha is -5, v is (8, 4), and the
    // reflection leaves (-5, 0).
    const double alpha = a[j * n + j] > 0 ? -norm : norm;
    std::vector<double> v(a.begin() + static_cast<std::ptrdiff_t>(j * n + j),
                          a.begin() + static_cast<std::ptrdiff_t>(j * n + n));
    v[0] -= alpha;
    double vv = 0;
    for (double e : v) vv += e * e;
    // Touches rows j and below only, so the rows of R finished earlier stay.
    const auto reflect = [&](double* column) {
      double dot = 0;
      for (std::size_t i = 0; i < v.size(); ++i) dot += v[i] * column[j + i];
      const double factor = 2 * dot / vv;
      for (std::size_t i = 0; i < v.size(); ++i) column[j + i] -= factor * v[i];
    };
    for (std::size_t k = j; k < p; ++k) reflect(&a[k * n]);
    reflect(b.data());
    largest = std::max(largest, std::abs(a[j * n + j]));
  }
  r_.assign(p * p, 0);
  for (std::size_t i = 0; i < p; ++i) {
    for (std::size_t j = i; j < p; ++j) r_[i * p + j] = a[j * n + i];
  }
  // Points that cannot tell two coefficients apart leave a diagonal of next to nothing.
  for (std::size_t i = 0; i < p; ++i) {
    if (!(std::abs(r_[i * p + i]) > 1e-10 * largest)) return;
  }
  coefficients_.assign(p, 0);
  // Back substitution runs from the last coefficient; the decrement inside the test lets the
  // unsigned i stop after 0.
  for (std::size_t i = p; i-- > 0;) {
    double rest = b[i];
    for (std::size_t j = i + 1; j < p; ++j) rest -= r_[i * p + j] * coefficients_[j];
    coefficients_[i] = rest / r_[i * p + i];
  }
  isValid_ = true;
  double mean = 0;
  for (double v : ys) mean += v / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    // fitted() takes the logarithm of x itself, so it must be undone here.
    const double residual = ys[i] - fitted(kind == logarithmic ? std::exp(xs[i]) : xs[i]);
    residuals_ += residual * residual;
    variation_ += (ys[i] - mean) * (ys[i] - mean);
  }
}

std::vector<double> Fit::basis(double u) const {
  const double scaled = (u - center_) / scale_;
  if (kind_ == constrainedLinear) return {scaled};
  std::vector<double> powers(parameters_, 1);
  for (std::size_t j = 1; j < parameters_; ++j) powers[j] = powers[j - 1] * scaled;
  return powers;
}

// Gives ln y for an exponential, which at() and band() raise back. It does not check isValid_, so
// callers must.
double Fit::fitted(double x) const {
  if (kind_ == logarithmic) x = x > 0 ? std::log(x) : gap;
  const std::vector<double> row = basis(x);
  double sum = 0;
  for (std::size_t j = 0; j < parameters_; ++j) sum += coefficients_[j] * row[j];
  return sum;
}

double Fit::at(double x) const {
  if (!isValid_ || !std::isfinite(x)) return gap;
  const double value = fitted(x);
  return kind_ == exponential ? std::exp(value) : value;
}

std::optional<Range> Fit::band(double x, double confidence, bool prediction) const {
  if (!isValid_ || count_ <= parameters_ || !std::isfinite(x) || (kind_ == logarithmic && !(x > 0))) return {};
  // The variance of the fit at x is s^2 f' (R'R)^-1 f, and f' R^-1 is found by substitution.
  const std::vector<double> f = basis(kind_ == logarithmic ? std::log(x) : x);
  const std::size_t p = parameters_;
  std::vector<double> w(p);
  double leverage = 0;
  for (std::size_t i = 0; i < p; ++i) {
    double rest = f[i];
    for (std::size_t k = 0; k < i; ++k) rest -= r_[k * p + i] * w[k];
    w[i] = rest / r_[i * p + i];
    leverage += w[i] * w[i];
  }
  const double degrees = static_cast<double>(count_ - parameters_);
  // Both tails are left out: confidence 0.95 asks for the 0.975 quantile, and a confidence of 1 is
  // refused there. The 1 added for a prediction is the scatter of a single new point.
  const double reach = studentQuantile((1 + confidence) / 2, degrees) * std::sqrt(residuals_ / degrees) *
                       std::sqrt(leverage + (prediction ? 1 : 0));
  const double middle = fitted(x);
  if (kind_ == exponential) return Range{std::exp(middle - reach), std::exp(middle + reach)};
  return Range{middle - reach, middle + reach};
}

double Fit::coefficient(int i) const {
  require(i >= 0, "i is negative");
  if (!isValid_) return gap;
  if (kind_ == exponential || kind_ == logarithmic) {
    if (i > 1) return 0;
    // Undoes the scaling: 5 + 4 (x - 10) / 2 has slope 2 and intercept -15.
    const double a = coefficients_[0] - coefficients_[1] * center_ / scale_, b = coefficients_[1] / scale_;
    return i == 1 ? b : kind_ == exponential ? std::exp(a) : a;
  }
  if (kind_ == constrainedLinear) return i == 1 ? coefficients_[0] / scale_ : 0;
  // c_k ((x - m) / s)^k holds c_k C(k, j) (-m / s)^(k - j) / s^j of x^j, reckoned so that a mean and a reach near
  // the largest doubles do not overflow on the way.
  const std::size_t j = static_cast<std::size_t>(i);
  if (j >= parameters_) return 0;
  double sum = 0;
  for (std::size_t k = j; k < parameters_; ++k) {
    // Multiplying before dividing keeps the steps whole: C(3, 2) takes one step to 3, and C(3, 1)
    // a second, 3 * 2 / 2 = 3.
    double binomial = 1;
    for (std::size_t t = 0; t < k - j; ++t)
      binomial = binomial * static_cast<double>(k - t) / static_cast<double>(t + 1);
    sum += coefficients_[k] * binomial * std::pow(-center_ / scale_, static_cast<double>(k - j)) /
           std::pow(scale_, static_cast<double>(j));
  }
  return sum;
}

double Fit::slope() const { return coefficient(1); }
double Fit::intercept() const { return coefficient(0); }

double Fit::correlation() const {
  if (!isValid_ || !(variation_ > 0)) return gap;
  // A line held to the origin can fit worse than the mean of y, which would put a negative number
  // under the root.
  const double share = std::sqrt(std::max(0.0, 1 - residuals_ / variation_));
  // A polynomial's first coefficient does not tell the direction of the whole curve, so only the
  // other kinds take the sign of their slope.
  return kind_ > 1 || !(slope() < 0) ? share : -share;
}

double Fit::standardError() const {
  if (!isValid_ || count_ <= parameters_) return gap;
  return std::sqrt(residuals_ / static_cast<double>(count_ - parameters_));
}

}  // namespace vizire
