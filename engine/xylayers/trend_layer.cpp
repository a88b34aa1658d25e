/*
 * Samples the fitted curves across the points' x range and paints them with their bands. The
 * setters only store the kind of fit and the bands; the fits are worked out when fitOf is first
 * asked, and painting, hot spots, the y range and the reported figures share them. To draw,
 * samples gives the x values, the fit gives the y values, and pixelsOf makes points of them,
 * swapped and aligned as the layer needs. Data sets without a valid fit add no curve, band or hot
 * spot.
 */
#include "xylayers/trend_layer.h"

#include "core/limits.h"
#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

TrendLayer::TrendLayer(XYChart& chart, Series data, Color color, std::string name, double depth) : Layer(chart) {
  addDataSet(std::move(data), color, std::move(name));
  depthX_ = depthY_ = std::max(depth, 0.0);
}

// The kinds run without a break from logarithmic, which is -2, to highestDegree, so two
// comparisons cover them all: 2 is taken as a polynomial, -3 is refused. fitOf hands the number
// unchanged to each Fit it builds.
void TrendLayer::setRegressionType(int regressionType) {
  require(regressionType >= logarithmic && regressionType <= highestDegree,
          "regressionType is not a kind of regression, or a polynomial of degree 10 or less");
  kind_ = regressionType;
}

void TrendLayer::addBand(Band band) {
  // Stated as what must hold, so that a confidence that is not a number fails too. Both ends are
  // refused, and so is 95 written for 95%.
  require(band.confidence > 0 && band.confidence < 1, "confidence is not between 0 and 1");
  require(band.upperWidth >= 0 && band.lowerWidth >= 0, "a line width is negative");
  require(bands_.size() < limits::tableCells, "the layer has too many bands");
  bands_.push_back(band);
  // The widest lies at the back.
  std::stable_sort(bands_.begin(), bands_.end(), [](const Band& a, const Band& b) {
    // Prediction bands come before confidence bands, then higher confidences before lower ones,
    // and paintMarks paints in this order. Adding confidence 0.95, prediction 0.95 and confidence
    // 0.99 gives prediction 0.95, confidence 0.99, confidence 0.95. Equal bands keep the order in
    // which they were added, so the later one lies on top.
    return a.isPrediction != b.isPrediction ? a.isPrediction : a.confidence > b.confidence;
  });
}

void TrendLayer::addConfidenceBand(double confidence, Color upperFillColor, Color upperEdgeColor, double upperLineWidth,
                                   std::optional<Color> lowerFillColor, std::optional<Color> lowerEdgeColor,
                                   OrAuto<double> lowerLineWidth) {
  // The values follow the order of Band's members. The four colours share a type, so a swapped
  // pair would still compile.
  addBand({confidence, false, upperFillColor, upperEdgeColor, lowerFillColor.value_or(upperFillColor),
           lowerEdgeColor.value_or(upperEdgeColor), upperLineWidth, lowerLineWidth.value_or(upperLineWidth)});
}

void TrendLayer::addPredictionBand(double confidence, Color upperFillColor, Color upperEdgeColor, double upperLineWidth,
                                   std::optional<Color> lowerFillColor, std::optional<Color> lowerEdgeColor,
                                   OrAuto<double> lowerLineWidth) {
  addBand({confidence, true, upperFillColor, upperEdgeColor, lowerFillColor.value_or(upperFillColor),
           lowerEdgeColor.value_or(upperEdgeColor), upperLineWidth, lowerLineWidth.value_or(upperLineWidth)});
}

// Fitted once for each state of the charts, however many labels and hot spots ask.
Fit TrendLayer::fitOf(std::size_t dataSet) const {
  // All data sets are fitted together, valid or not, so that a fit's place in the list is its data
  // set's index.
  const std::vector<Fit>& fits = fits_.get([&] {
    std::vector<Fit> all;
    for (const DataSet& set : dataSets_) {
      Series xs, ys;
      for (std::size_t i = 0, count = pointCount(); i < count; ++i) {
        xs.push_back(xOf(i));
        ys.push_back(dataAt(set.data, i));
      }
      all.emplace_back(xs, ys, kind_);
    }
    return all;
  });
  // An index past the last data set gets a fit of no points, which lets getSlope and its fellows
  // ask for data set 0 in a layer that has none.
  return dataSet < fits.size() ? fits[dataSet] : Fit(Series{}, Series{}, kind_);
}

Series TrendLayer::samples(std::size_t count) const {
  const Range range = xRange();
  Series xs;
  if (range.isEmpty()) return xs;
  // At least two samples, or the division by count - 1 below would be by zero.
  count = std::max<std::size_t>(count, 2);
  // Weighed between the ends, since their difference overflows for ends near the largest doubles.
  for (std::size_t i = 0; i < count; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(count - 1);
    // The last sample is range.high itself, free of rounding. Five samples from 0 to 10 are 0,
    // 2.5, 5, 7.5 and 10.
    xs.push_back(i + 1 == count ? range.high : range.low * (1 - share) + range.high * share);
  }
  return xs;
}

// Needs a y for every x. A gap in ys stays in the result as a gap in the value's coordinate, so
// points and samples keep the same indices.
std::vector<Point> TrendLayer::pixelsOf(const Axis& x, const Axis& y, const Series& xs, const Series& ys) const {
  std::vector<Point> points;
  const bool swapped = swapsXY();
  // Aligned with a layer of bars, the line runs through the tops of that data set's bars.
  const double aligned = alignedOffset(x);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double along = x.pixelOf(xs[i]) + aligned, value = isGap(ys[i]) ? gap : y.pixelOf(ys[i]);
    points.push_back(swapped ? Point{value, along} : Point{along, value});
  }
  return points;
}

namespace {

// Enough points for a curve to look smooth: one every two pixels across the points' range, at most 2,000. An axis
// that cannot map the range, such as one of a pixel over values near the largest doubles, gives no number of pixels:
// then two points.
std::size_t sampleCount(const Axis& x, const Range& range) {
  const double pixels = range.isEmpty() ? 0 : std::abs(x.pixelOf(range.high) - x.pixelOf(range.low));
  // Asking for 4 or more, rather than for less than 4, sends a result that is not a number to the
  // 2 as well, before the cast. A range 600 pixels wide gets 300 points, one of 5,000 gets 2,000.
  return pixels >= 4 ? static_cast<std::size_t>(std::min(pixels / 2, 2000.0)) : 2;
}

}  // namespace

Range TrendLayer::yRange() const {
  Range range = Layer::yRange();
  // A fixed number of samples, as no axis is given here to measure pixels with.
  const Series xs = samples(64);
  for (std::size_t s = 0; s < dataSets_.size(); ++s) {
    const Fit fit = fitOf(s);
    if (!fit.isValid()) continue;
    for (double x : xs) {
      range.include(fit.at(x));
      for (const Band& band : bands_) {
        // The bands widen the range too, so that the axis leaves room for them and not just for
        // the curve.
        if (const std::optional<Range> reach = fit.band(x, band.confidence, band.isPrediction)) range.include(*reach);
      }
    }
  }
  return range;
}

void TrendLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                            const std::vector<std::vector<PlacedPoint>>&) const {
  const Series xs = samples(sampleCount(x, xRange()));
  for (const std::size_t s : zOrder()) {
    const Fit fit = fitOf(s);
    if (!fit.isValid()) continue;
    const DataSet& set = dataSets_[s];
    Series line;
    for (double value : xs) line.push_back(fit.at(value));
    const std::vector<Point> middle = pixelsOf(x, y, xs, line);
    for (const Band& band : bands_) {
      Series low, high;
      for (double value : xs) {
        const std::optional<Range> reach = fit.band(value, band.confidence, band.isPrediction);
        // Where the fit has no band, a gap holds the place, so that low and high stay in step with
        // xs.
        low.push_back(reach ? reach->low : gap), high.push_back(reach ? reach->high : gap);
      }
      // True when higher values have the smaller pixel coordinate, as on an upright axis, since
      // pixels count downwards. The upper colours go to the edge with the smaller coordinate: high
      // if this is true, low if it is not.
      const bool valuesFall = y.pixelOf(y.range().high) < y.pixelOf(y.range().low);
      for (const bool isUpper : {true, false}) {
        // The side above the curve is the one of the higher values, whichever way the axis runs.
        const std::vector<Point> edge = pixelsOf(x, y, xs, isUpper == valuesFall ? high : low);
        const Color fill = isUpper ? band.upperFill : band.lowerFill,
                    stroke = isUpper ? band.upperEdge : band.lowerEdge;
        std::vector<Point> outline = edge;
        // Out along the edge and back along the curve closes the outline of one side. A gap
        // anywhere in it leaves the side unfilled, but its edge is still stroked.
        outline.insert(outline.end(), middle.rbegin(), middle.rend());
        if (fill != colors::transparent &&
            std::none_of(outline.begin(), outline.end(), [](Point p) { return isGap(p); }))
          painter.fill(Path::polygon(outline), fill);
        const double width = isUpper ? band.upperWidth : band.lowerWidth;
        if (width > 0 && stroke != colors::transparent) painter.strokeRound(Path::polyline(edge), stroke, width);
      }
    }
    // The data set's own width goes before the layer's, and 1 serves where neither is set; entryOf
    // follows the same order for the legend.
    const double width = set.lineWidth.value_or(lineWidth_.value_or(1));
    // A border colour outlines the line, and in depth the ribbon that goes back behind it.
    const std::optional<Color> border =
        borderColor_ && *borderColor_ != colors::transparent ? borderColor_ : std::nullopt;
    // The ribbon and its border are painted before the line, so that the line lies in front of
    // them.
    if (hasDepth()) {
      painter.fill(ribbonOf(middle, depthShift()), painter.palette().brightened(set.color, 0.75));
      if (border) {
        std::vector<Point> back;
        for (const Point& p : middle) back.push_back(p + depthShift());
        painter.stroke(Path::polyline(back), *border);
        for (const Point& end : {middle.front(), middle.back()}) {
          if (!isGap(end)) painter.line(end, end + depthShift(), *border);
        }
      }
    }
    // Painted first and 2 wider, the border shows by 1 on either side of the line: under a line of
    // width 3 it is 5 wide.
    if (border) painter.strokeRound(Path::polyline(middle), *border, width + 2);
    painter.strokeRound(Path::polyline(middle), set.color, width);
  }
}

std::optional<std::vector<Point>> TrendLayer::drawnLine(std::size_t dataSet) const {
  const Fit fit = fitOf(dataSet);
  // Without a valid fit the result is an empty list, not an absent one.
  if (!fit.isValid()) return std::vector<Point>{};
  const Axis& x = chart_->xAxis();
  // Sampled as densely as in paintMarks, so that the points follow the painted curve; gaps are
  // then dropped, which joins the points on either side of them.
  const Series xs = samples(sampleCount(x, xRange()));
  Series ys;
  for (double value : xs) ys.push_back(fit.at(value));
  std::vector<Point> points = pixelsOf(x, chart_->yAxisOf(*this), xs, ys);
  std::erase_if(points, [](const Point& p) { return isGap(p); });
  return points;
}

Fields TrendLayer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  const Fit fit = fitOf(point.dataSet);
  return vizire::fieldsOf({{"slope", Field(fit.slope())},
                           {"intercept", Field(fit.intercept())},
                           {"correlation", Field(fit.correlation())},
                           {"stdError", Field(fit.standardError())}},
                          Layer::fieldsOf(x, point));
}

// A band about each fitted line, as wide as the image map width.
void TrendLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled()) return;
  const SharedText query = ownMap_.query("dataSetName={dataSetName}&slope={slope}&intercept={intercept}");
  const Series xs = samples(16);
  const bool swapped = swapsXY();
  // The offset runs along the value axis: up and down, or sideways when the axes are swapped. With
  // a width of 10, the point (20, 50) gives the corners (20, 45) and (20, 55).
  const Point half = swapped ? Point{ownMap_.widthOr(10) / 2, 0} : Point{0, ownMap_.widthOr(10) / 2};
  for (std::size_t s = 0; s < dataSets_.size(); ++s) {
    const Fit fit = fitOf(s);
    if (!fit.isValid()) continue;
    Series ys;
    for (double value : xs) ys.push_back(fit.at(value));
    std::vector<Point> line = pixelsOf(x, y, xs, ys);
    std::erase_if(line, [](const Point& p) { return isGap(p); });
    // Fewer than two points enclose no area.
    if (line.size() < 2) continue;
    std::vector<Point> outline;
    for (const Point& p : line) outline.push_back(Point{std::round(p.x - half.x), std::round(p.y - half.y)});
    // The way back runs in reverse, or the outline would cross itself.
    for (auto p = line.rbegin(); p != line.rend(); ++p)
      outline.push_back(Point{std::round(p->x + half.x), std::round(p->y + half.y)});
    const Fields fields = vizire::fieldsOf({{"dataSet", Field(s)},
                                            {"dataSetName", Field(dataSets_[s].name)},
                                            {"slope", Field(fit.slope())},
                                            {"intercept", Field(fit.intercept())},
                                            {"correlation", Field(fit.correlation())},
                                            {"stdError", Field(fit.standardError())}});
    visit({HotSpot::Shape::Polygon, std::move(outline), fields, query});
  }
}

LegendEntry TrendLayer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry = Layer::entryOf(set, palette);
  entry.lineWidth = set.lineWidth.value_or(lineWidth_.value_or(1));
  return entry;
}

}  // namespace vizire
