/*
 * Scales pictures and warps them through a mapping, in both cases by weighted averages of source
 * pixels. A kernel tabulates one side of the chosen filter once; for a sample position it then
 * gives the first pixel and a run of weights. Scaling takes two passes, one per axis, while
 * warping combines a run of columns with a run of rows for a target pixel. Both estimate the work
 * from the kernel's radius and the picture's size, and refuse too much of it before their loops
 * start.
 */
#include "image/resample.h"

#include <agg_image_filters.h>

#include <array>

#include "core/limits.h"

namespace vizire {
namespace {

// A filter's weights, tabulated.
class Kernel {
 public:
  explicit Kernel(Sampling sampling) {
    require(sampling.blur > 0 && sampling.blur <= limits::filterBlur, "blur is out of range");
    switch (sampling.filter) {
      case Filter::Box: radius_ = 0.5, weights_.fill(1); break;
      case Filter::Linear: tabulate(agg::image_filter_bilinear()); break;
      case Filter::Quadratic: tabulate(agg::image_filter_quadric()); break;
      case Filter::BSpline: tabulate(agg::image_filter_bicubic()); break;
      case Filter::Hermite: tabulate(agg::image_filter_hermite()); break;
      case Filter::Catrom: tabulate(agg::image_filter_catrom()); break;
      case Filter::Mitchell: tabulate(agg::image_filter_mitchell()); break;
      case Filter::Sinc: tabulate(agg::image_filter_sinc(4)); break;
      case Filter::Lanczos: tabulate(agg::image_filter_lanczos(3)); break;
      case Filter::Gaussian: tabulate(agg::image_filter_gaussian()); break;
      case Filter::Hanning: tabulate(agg::image_filter_hanning()); break;
      case Filter::Hamming: tabulate(agg::image_filter_hamming()); break;
      case Filter::Blackman: tabulate(agg::image_filter_blackman(3)); break;
      case Filter::Bessel: tabulate(agg::image_filter_bessel()); break;
    }
    // Last, as the table covers the filter's own radius: weigh divides distances by the wider
    // reach, which stretches the same table.
    radius_ *= sampling.blur;
  }

  double radius() const { return radius_; }

  // The weights, adding up to 1, of the pixels from the returned one on, for a sample `spread` pixels wide.
  int weigh(double center, double spread, std::vector<float>& weights) const {
    const double reach = radius_ * spread;
    // Takes the pixels whose centres lie within reach. For centre 5 and reach 1 these are 4 and 5,
    // with centres 4.5 and 5.5, each half way down the table.
    const int first = floorToInt(center - reach + 0.5), end = floorToInt(center + reach + 0.5);
    weights.clear();
    float sum = 0;
    for (int i = first; i < end; ++i) {
      sum += weights.emplace_back(weights_[std::min(roundToInt(std::abs(i + 0.5 - center) / reach * steps), steps)]);
    }
    // A narrow filter may hold no pixel centre, and negative weights may cancel out; the pixel
    // under the centre then counts alone, which avoids a division by almost nothing.
    if (std::abs(sum) < 1e-3f) return weights.assign(1, 1), floorToInt(center);
    for (float& weight : weights) weight /= sum;
    return first;
  }

 private:
  static constexpr int steps = 1536;

  template <class Shape>
  void tabulate(const Shape& shape) {
    radius_ = shape.radius();
    for (int i = 0; i <= steps; ++i) weights_[i] = static_cast<float>(shape.calc_weight(radius_ * i / steps));
  }

  double radius_ = 1;
  std::array<float, steps + 1> weights_;
};

// Colours weigh by their opacity, or transparent pixels would darken their neighbours.
struct Sum {
  void add(Rgba pixel, float weight) {
    weight *= pixel.alpha;
    blue += weight * pixel.blue, green += weight * pixel.green, red += weight * pixel.red, alpha += weight;
  }
  Rgba pixel() const {
    // Such a sum would round to no opacity anyway, and with negative weights it can be zero or
    // less, which must not divide the colours.
    if (alpha < 0.5f) return {};
    return {toChannel(blue / alpha), toChannel(green / alpha), toChannel(red / alpha), toChannel(alpha)};
  }
  float blue = 0, green = 0, red = 0, alpha = 0;
};

void checkWork(double taps) {
  require(taps <= limits::filterTaps, "the picture is too large for this filter and blur");
}

// Resizes the rows, and writes them as columns: done twice, that resizes both ways.
Bitmap resizedAndTransposed(const Bitmap& source, int width, const Kernel& kernel) {
  // When shrinking, the filter widens with the step so that no source pixel is skipped; when
  // enlarging, it keeps its own width.
  const double step = static_cast<double>(source.width()) / width, spread = std::max(step, 1.0);
  checkWork(2 * kernel.radius() * spread * width * source.height());
  Bitmap target(source.height(), width);
  std::vector<float> weights;
  for (int x = 0; x < width; ++x) {
    const int first = kernel.weigh((x + 0.5) * step, spread, weights);
    for (int y = 0; y < source.height(); ++y) {
      Sum sum;
      int column = first;
      // Columns beyond either end repeat the edge pixel.
      for (const float weight : weights) sum.add(source.row(y)[std::clamp(column++, 0, source.width() - 1)], weight);
      target.row(x)[y] = sum.pixel();
    }
  }
  return target;
}

}  // namespace

Bitmap resized(const Bitmap& source, int width, int height, Sampling sampling) {
  checkPictureSize(width, height);
  const Kernel kernel(sampling);
  // The second pass turns the axes back: 300 by 200 to 150 by 100 goes through a picture 200 wide
  // and 150 high.
  return resizedAndTransposed(resizedAndTransposed(source, width, kernel), height, kernel);
}

Bitmap warped(const Bitmap& source, const std::function<Point(Point)>& origin, Rgba background, Sampling sampling) {
  // Where the picture shrinks, a sample covers more of the source; up to this much.
  constexpr double widestSpread = 3;
  const Kernel kernel(sampling);
  checkWork(std::pow(2 * kernel.radius() * widestSpread, 2) * static_cast<double>(source.pixels().size()));
  // Samples centred outside this are skipped and keep the background the target was filled with.
  const Rect reachable = Rect::at({}, source.size()).grown(kernel.radius() * widestSpread);

  Bitmap target(source.width(), source.height(), background);
  std::vector<float> across, down;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const Point center = origin(pixelCenter(x, y));
      if (!reachable.contains(center)) continue;
      // How far the source point moves for one pixel right and one down; the mapping is therefore
      // also asked about points just past the right and lower edges.
      const Point right = origin(pixelCenter(x + 1, y)) - center, below = origin(pixelCenter(x, y + 1)) - center;
      const auto spread = [&](double a, double b) {
        const double stretch = length({a, b});
        return stretch > 1.001 ? std::min(stretch, widestSpread) : 1;
      };
      const int left = kernel.weigh(center.x, spread(right.x, below.x), across);
      int row = kernel.weigh(center.y, spread(right.y, below.y), down);
      Sum sum;
      for (const float rowWeight : down) {
        int column = left;
        for (const float weight : across) {
          // Pixels outside the source count as background, so the picture's edges blend into it.
          sum.add(source.contains(column, row) ? source.row(row)[column] : background, weight * rowWeight);
          ++column;
        }
        ++row;
      }
      target.row(y)[x] = sum.pixel();
    }
  }
  return target;
}

}  // namespace vizire
