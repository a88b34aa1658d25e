// Long series drawn through what shows of them in each column of pixels, against the same series drawn whole.
#include <random>

#include "paint/raster.h"
#include "support/engine_support.h"
#include "xy/column_thinner.h"

namespace {

// A random walk of many points to a column, placed as a layer places them, in a 200 x 100 plot.
std::vector<PlacedPoint> walk(std::size_t count, double baseNoise = 0) {
  std::mt19937 random(7);
  std::normal_distribution<double> step(0, 1.5);
  std::vector<PlacedPoint> points;
  double value = 50, base = 90;
  for (std::size_t i = 0; i < count; ++i) {
    value = std::clamp(value + step(random), 5.0, 85.0);
    if (baseNoise > 0) base = std::clamp(base + baseNoise * step(random), value, 99.0);
    const double x = 200.0 * static_cast<double>(i) / static_cast<double>(count);
    PlacedPoint point{};
    point.item = i, point.at = {x, value}, point.category = x, point.valuePixel = value, point.basePixel = base;
    point.followsGap = i == count / 2;  // one gap, which the thinned line keeps
    points.push_back(point);
  }
  return points;
}

// Pixels that differ by more than anti-aliasing would: ink where the other has none. A pixel that a line of many
// points crosses many times is covered more than one that the line through its kept points crosses a few times, and
// that difference, within the line's band, is one of anti-aliasing.
int differingPixels(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const int p = a.pixels()[i].red, q = b.pixels()[i].red;
    count += (p < 96 && q > 224) || (q < 96 && p > 224);
  }
  return count;
}

int inkedPixels(const Bitmap& a) {
  return static_cast<int>(std::count_if(a.pixels().begin(), a.pixels().end(), [](Rgba p) { return p.red < 128; }));
}

enum class Drawn { Line, Area, Bars };

Bitmap draw(const std::vector<PlacedPoint>& points, Drawn drawn) {
  const Theme theme;
  return rasterize(makePicture({200, 100}, theme, [&](Painter painter) {
    painter.fill(Rect{0, 0, 200, 100}, Color{0xFFFFFF});
    std::vector<std::vector<Point>> runs(1);
    for (const PlacedPoint& point : points) {
      if (point.followsGap) runs.emplace_back();
      runs.back().push_back(point.at);
    }
    std::size_t first = 0;
    for (const auto& run : runs) {
      if (drawn == Drawn::Line) painter.strokeRound(Path::polyline(run), Color{0x000000}, 1);
      if (drawn == Drawn::Area) {
        std::vector<Point> outline = run;
        for (std::size_t i = run.size(); i-- > 0;) outline.push_back({run[i].x, points[first + i].basePixel});
        painter.fill(Path::polygon(outline), Color{0x000000});
      }
      first += run.size();
    }
    if (drawn == Drawn::Bars) {
      for (const PlacedPoint& point : points) {
        const double left = std::floor(point.at.x);
        painter.fill(Rect{left, std::round(point.at.y), left + 1, std::round(point.basePixel)}, Color{0x000000});
      }
    }
  }));
}

using LongSeries = EngineTest;

}  // namespace

TEST_F(LongSeries, ThinnedToItsColumnsItLooksTheSameAsWhole) {
  const struct {
    const char* name;
    std::size_t count;
    double baseNoise;
    Drawn drawn;
  } cases[] = {
      {"a line of 100 points to a column", 20'000, 0, Drawn::Line},
      {"a line of 10 points to a column", 2'000, 0, Drawn::Line},
      {"an area on a flat base", 20'000, 0, Drawn::Area},
      {"an area stacked on another", 20'000, 1, Drawn::Area},
      {"bars on a flat base", 20'000, 0, Drawn::Bars},
      {"bars stacked on others", 20'000, 1, Drawn::Bars},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<PlacedPoint> whole = walk(each.count, each.baseNoise);
    std::vector<PlacedPoint> kept;
    ColumnThinner thinner(kept, false);
    for (const PlacedPoint& point : whole) thinner.add(point);
    thinner.flush();
    EXPECT_LE(kept.size(), 12u * 201) << "at most six points a half column, and one more at the gap";
    EXPECT_LT(kept.size(), whole.size());
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const PlacedPoint& p) { return p.followsGap; }), 1);
    const Bitmap plain = draw(whole, each.drawn), thin = draw(kept, each.drawn);
    EXPECT_GT(inkedPixels(plain), 300);
    EXPECT_LE(differingPixels(plain, thin), inkedPixels(plain) / 100) << "of " << inkedPixels(plain);
  }
}
