/*
 * Smooths a series by fitting a weighted line around each point, then repeats the fit with less
 * weight on points far from the curve. Entries with a gap are left out and the rest visited by
 * rising x through `order`, whose elements are indices into the original series. Results go back
 * to those indices, so gaps stay where they were.
 */
#include "data/lowess.h"

#include <numeric>

#include "core/error.h"
#include "core/limits.h"
#include "data/statistics.h"

namespace vizire {
namespace {

// Expects a distance that is not negative, as does bisquare; both fall from 1 at 0 to 0 at 1.
double tricube(double u) {
  const double inside = 1 - u * u * u;
  return u < 1 ? inside * inside * inside : 0;
}

double bisquare(double u) { return u < 1 ? (1 - u * u) * (1 - u * u) : 0; }

// The fitted value at xs[at] from the points `order` sorted by x, with weights `robustness`.
double fitAt(const Series& xs, const Series& ys, const std::vector<std::size_t>& order, const Series& robustness,
             std::size_t at, std::size_t neighbours) {
  const double x = xs[order[at]];
  // The window of `neighbours` points nearest to x, slid along the sorted points.
  std::size_t low = 0;
  // Starts with the window that ends at the point itself: for at = 5 and 3 neighbours it covers 3
  // to 5. It then moves right while the point after it is nearer than its first.
  if (at + 1 > neighbours) low = at + 1 - neighbours;
  while (low + neighbours < order.size() && x - xs[order[low]] > xs[order[low + neighbours]] - x) ++low;
  const std::size_t high = low + neighbours - 1;
  const double reach = std::max(x - xs[order[low]], xs[order[high]] - x);

  double weights = 0, meanX = 0, meanY = 0;
  Series w(neighbours);
  for (std::size_t k = 0; k < neighbours; ++k) {
    const std::size_t j = order[low + k];
    // The factor keeps a little weight on the farthest point, which would otherwise get none. If
    // all xs are equal, reach is 0 and the division is avoided.
    w[k] = (reach > 0 ? tricube(std::abs(xs[j] - x) / (reach * 1.000001)) : 1) * robustness[j];
    weights += w[k], meanX += w[k] * xs[j], meanY += w[k] * ys[j];
  }
  // Earlier rounds may have taken all weight from the window; the point then keeps its own value.
  if (weights <= 0) return ys[order[at]];
  meanX /= weights, meanY /= weights;
  double covariance = 0, variance = 0;
  for (std::size_t k = 0; k < neighbours; ++k) {
    const std::size_t j = order[low + k];
    covariance += w[k] * (xs[j] - meanX) * (ys[j] - meanY);
    variance += w[k] * (xs[j] - meanX) * (xs[j] - meanX);
  }
  // With xs that nearly coincide the slope would be mostly rounding, so the weighted mean is used
  // alone.
  const double slope = variance > 1e-12 * weights * std::max(1.0, meanX * meanX) ? covariance / variance : 0;
  return meanY + slope * (x - meanX);
}

}  // namespace

Series lowess(const Series& xs, const Series& ys, double smoothness, int iterations) {
  require(smoothness > 0, "smoothness is not above 0");
  require(iterations >= 0, "iteration is below 0");
  Series fitted(ys.size(), gap);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < ys.size(); ++i)
    if (!isGap(ys[i]) && !isGap(valueAt(xs, i))) order.push_back(i);
  if (order.empty()) return fitted;
  // Stable, so that points with equal x keep their order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });

  const auto count = order.size();
  // A share of 0.25 of 10 points gives 3. At least two are used if there are two, and a smoothness
  // above 1 means all.
  const std::size_t neighbours =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(smoothness * static_cast<double>(count))),
                              std::min<std::size_t>(2, count), count);
  // Computed in floating point, where the product cannot wrap around.
  if (static_cast<double>(count) * static_cast<double>(neighbours) * (iterations + 1.0) > limits::windowSteps)
    fail("the series is too long for this smoothness");
  Series robustness(ys.size(), 1);
  for (int round = 0; round <= iterations; ++round) {
    for (std::size_t at = 0; at < count; ++at) fitted[order[at]] = fitAt(xs, ys, order, robustness, at, neighbours);
    if (round == iterations) break;
    Series residuals;
    for (std::size_t i : order) residuals.push_back(std::abs(ys[i] - fitted[i]));
    // Where most points lie on the curve already, their residuals are rounding, and weighing by them would throw
    // away good points; the fit is then left as it is.
    const double scale = 6 * medianOf(residuals);
    // Written as a negation so that NaN ends the rounds too; a scale of 0 also stops here, before
    // the division.
    if (!(scale > 1e-7 * meanOf(residuals))) break;
    for (std::size_t i : order) {
      const double residual = std::abs(ys[i] - fitted[i]);
      // With a median residual of 2 the scale is 12: a residual of 6 gets weight 0.5625, and one
      // of 12 or more gets none.
      robustness[i] = residual < 0.001 * scale ? 1 : bisquare(residual / scale);
    }
  }
  return fitted;
}

}  // namespace vizire
