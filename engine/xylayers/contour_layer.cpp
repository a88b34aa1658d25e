/*
 * Turns z values, given on a grid or at scattered points, into a mesh of triangles and paints it
 * as filled bands, contour lines and labels. The mesh is built on first use and kept until new
 * values or another choice of smoothing drop it; painting, value lookup and cross-sections read it
 * in data units. The colour axis gives the levels and colours of the bands, and its range follows
 * the data except where bounds replace an end. One list of lines, gathered from the axis ticks and
 * the custom contours, feeds the strokes, their labels, the exact fill and the marks on the axis
 * bar.
 */
#include "xylayers/contour_layer.h"

#include <numbers>

#include "contour/isolines.h"
#include "core/limits.h"
#include "paint/palette.h"
#include "text/format.h"
#include "text/text_block.h"

namespace vizire {
namespace {

// Enough steps that a smooth gradient shows none.
constexpr int continuousSteps = 128;

// The first two values set the direction, and each later step must keep it strictly: 1, 2, 2 fails
// as 1, 3, 2 does. Fewer than two values pass. Gaps are ruled out first, so the comparisons meet
// only real values.
void requireMonotonic(const Series& values, const char* what) {
  for (const double value : values) require(!isGap(value), (std::string(what) + " has a gap").c_str());
  const bool rises = values.size() < 2 || values[1] > values[0];
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (rises ? !(values[i] > values[i - 1]) : !(values[i] < values[i - 1]))
      fail(std::string(what) + " of a grid neither rises nor falls");
  }
}

}  // namespace

// The fields of one point: its place, its value as z and as value, and its item; then the layer's own extra fields
// and the chart's, by the point's place in the data.
Fields ContourLayer::pointFields(double x, double y, double value, std::size_t item) const {
  // The lookup below holds pointers to the two tables of extra fields, not copies, so it is good
  // only while the layer and the chart live.
  return vizire::fieldsOf({{"x", Field(x)},
                           {"y", Field(y)},
                           {"z", Field(value)},
                           {"value", Field(value)},
                           {"dataSet", Field(0)},
                           {"dataItem", Field(item)}},
                          [own = &extraFields_, extra = &chart_->extraFields(), item](std::string_view name) {
                            // The layer's own field hides one of the same name on the chart.
                            std::optional<Field> field = own->find(name, item);
                            return field ? field : extra->find(name, item);
                          });
}

// The counts alone decide the form: 3 x, 4 y and 12 z values are a grid, 12 of each are scattered
// points. The two cannot be confused, since n times n equals n only for 0 and 1, and a grid needs
// two values each way. The form then stays fixed for the life of the layer.
ContourLayer::ContourLayer(XYChart& chart, Series xData, Series yData, Series zData)
    : Layer(chart),
      x_(std::move(xData)),
      y_(std::move(yData)),
      isGrid_(false),
      contourLabels_(chart, chart.theme()),
      axis_(chart, chart.theme(), false) {
  const std::size_t nx = x_.size(), ny = y_.size();
  isGrid_ = nx >= 2 && ny >= 2 && zData.size() == nx * ny;
  if (isGrid_) {
    // Cells lie between neighbouring values, so each direction must run one way without repeats.
    // Scattered points may come in any order and skip this.
    requireMonotonic(x_, "xData");
    requireMonotonic(y_, "yData");
  } else {
    // Counts that multiply out like a grid but have a side too short, such as 1 by 5 with 5
    // values, get this message. One point alone passes here and is left to the checks on the mesh
    // below.
    require(zData.size() != nx * ny || nx == ny, "a grid needs two values of x and two of y at least");
    require(nx == ny, "xData and yData differ in length: scattered points take one of each");
    // This has to come before the mesh is built further down, as that is the work it limits.
    require(nx <= limits::scatteredPoints, "there are too many scattered points");
  }
  // x values of its own make the x axis a scale of values rather than of items.
  xData_ = x_;
  // The setter checks the count against isGrid_, x_ and y_, so all three must be in place by now.
  setZData(std::move(zData));
  if (!isGrid_) {
    // Asking for the mesh here reports points that cannot be contoured at construction, not at
    // painting. The mesh is kept, so the work is not done twice unless the values or the smoothing
    // change.
    require(!mesh().vertices.empty() && mesh().vertices.size() >= 3, "there are fewer than three points to contour");
    require(!mesh().triangles.empty(), "the points lie on one line: there is no area to contour");
  }
  // The surface fills the plot area: automatic scales end where the data do, unless the client says otherwise.
  for (Axis* axis : {&chart.xAxis(), &chart.yAxis(), &chart.yAxis2()})
    axis->setAutoScale(0, 0, 0), axis->setRounding(false, false);
  contourLabels_.style.size = 8;
  // The marks are gathered when the axis asks for them, so contours added or restyled later are
  // included. The callback holds this layer's address, which must therefore stay the same.
  axis_.setLevelMarks([this] {
    std::vector<ColorAxis::LevelMark> marks;
    if (marksLevels_) {
      for (const Line& line : lines()) marks.push_back({line.z, line.color, line.width});
    }
    return marks;
  });
}

// For a grid the values run along x first, and the count must be x times y; otherwise it is one
// for each point. The count is checked before anything is replaced.
void ContourLayer::setZData(Series zData) {
  const std::size_t count = isGrid_ ? x_.size() * y_.size() : x_.size();
  if (zData.size() != count) {
    fail("zData has " + std::to_string(zData.size()) + " values: " +
         (isGrid_
              ? "a grid of " + std::to_string(x_.size()) + " by " + std::to_string(y_.size()) + " takes " +
                    std::to_string(count)
              : "a grid of " + std::to_string(x_.size()) + " by " + std::to_string(y_.size()) + " takes " +
                    std::to_string(x_.size() * y_.size()) + ", and scattered points take " + std::to_string(count)));
  }
  z_ = std::move(zData);
  // The mesh has the old values built into it. The scale reads z_, so it is updated only after the
  // new values are in.
  mesh_.reset();
  updateScale();
}

// Smoothing is part of the mesh, so the next use must rebuild it. The colour scale stays as it is,
// because it follows the data and not the mesh.
void ContourLayer::setSmoothInterpolation(bool b) {
  isSmooth_ = b;
  mesh_.reset();
}

void ContourLayer::setContourColor(Color contourColor, std::optional<Color> minorContourColor) {
  majorColor_ = contourColor, minorColor_ = minorContourColor;
}

void ContourLayer::setContourWidth(Length contourWidth, OrAuto<Length> minorContourWidth) {
  majorWidth_ = contourWidth;
  // An automatic width is kept as no value, so that lines() can give minor lines whatever major
  // width holds at the time.
  minorWidth_ = minorContourWidth ? std::optional<double>(*minorContourWidth) : std::nullopt;
}

ColorAxis& ContourLayer::setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation) {
  axis_.setPlacement(x, y, alignment, length, orientation);
  return axis_;
}

void ContourLayer::setZBounds(std::optional<double> minZ, std::optional<double> maxZ) {
  // The ends are compared only when both are given. One bound alone may lie beyond the data, which
  // updateScale() settles.
  require(!minZ || !maxZ || *minZ < *maxZ, "minZ is not below maxZ");
  minZ_ = minZ, maxZ_ = maxZ;
  updateScale();
}

// Each bound that is set replaces its end of the data's range. With data from 0 to 10 and only a
// lower bound of 20, the range would be 20 to 10, and the swap makes it 10 to 20.
void ContourLayer::updateScale() {
  Range range = Range::of(z_);
  if (minZ_) range.low = *minZ_;
  if (maxZ_) range.high = *maxZ_;
  if (range.low > range.high) std::swap(range.low, range.high);
  axis_.setData(range);
}

void ContourLayer::setExactContour(bool contour, bool markContour) { isExact_ = contour, marksLevels_ = markContour; }

void ContourLayer::setContourLabelFormat(std::string formatString) { contourFormat_ = std::move(formatString); }

TextBox& ContourLayer::setContourLabelStyle(std::string font, FontSize fontSize, Color fontcolor) {
  contourLabels_.setFontStyle(std::move(font), {});
  contourLabels_.setFontSize(fontSize, {});
  contourLabels_.setFontColor(fontcolor);
  // An empty format means no labels, so styling them turns them on with the plain value. A format
  // set earlier is kept.
  if (!contourFormat_) contourFormat_ = "{value}";
  return contourLabels_;
}

Mark& ContourLayer::addCustomContour(double level, Color contourColor, Length contourWidth, std::string contourLabel,
                                     std::string font, FontSize fontSize, Color fontcolor) {
  require(custom_.size() < static_cast<std::size_t>(limits::contourLevels), "there are too many custom contours");
  // Appending to a deque leaves its other elements where they are, so marks returned by earlier
  // calls stay valid for the client to style.
  Mark& mark = custom_.emplace_back(*chart_, chart_->theme(), level, contourColor);
  mark.setLineWidth(contourWidth);
  mark.text = std::move(contourLabel);
  mark.setFontStyle(std::move(font), {});
  mark.setFontSize(fontSize, {});
  mark.setFontColor(fontcolor);
  return mark;
}

void ContourLayer::setContourLabelSpacing(Length labelSpacing, Length minContourLen) {
  // Only the spacing must be positive. With a minimum length of zero or less, the width of the
  // text alone decides whether a line is long enough.
  require(labelSpacing > 0, "labelSpacing is not positive");
  labelSpacing_ = labelSpacing, minContourLength_ = minContourLen;
}

// The reference holds until setZData() or setSmoothInterpolation() drops the mesh.
const contour::Mesh& ContourLayer::mesh() const {
  if (mesh_) return *mesh_;
  if (isGrid_) {
    // A grid has at least one cell, so the division below is sound. 100 by 100 cells give the root
    // of 6, cut to a factor of 2; 30 by 30 cells reach the cap of 8; above 15,000 cells the factor
    // is 1.
    const std::size_t cells = (x_.size() - 1) * (y_.size() - 1);
    // Smooth, each cell is cut finer, as far as it takes to look smooth and no further than the time allows.
    const int factor =
        isSmooth_ ? std::clamp(static_cast<int>(std::sqrt(60'000.0 / static_cast<double>(cells))), 1, 8) : 1;
    const contour::Grid grid = contour::refinedGrid(x_, y_, z_, factor);
    mesh_ = contour::gridMesh(grid.xs, grid.ys, grid.z);
  } else {
    mesh_ = contour::scatteredMesh(x_, y_, z_);
    // The number of triangles is a divisor here, so a mesh without any is left alone. 5,000
    // triangles give the root of 40, cut to 6.
    if (isSmooth_ && !mesh_->triangles.empty()) {
      const double triangles = static_cast<double>(mesh_->triangles.size());
      mesh_ = contour::smoothed(*mesh_, std::clamp(static_cast<int>(std::sqrt(200'000.0 / triangles)), 1, 8));
    }
  }
  return *mesh_;
}

Range ContourLayer::xRange() const {
  if (isGrid_) return Range::of(x_);
  Range range;
  // Scattered points are bounded by the vertices of the surface, so asking for the range builds
  // the mesh if there is none.
  for (const contour::Vertex& v : mesh().vertices) range.include(v.x);
  return range;
}

Range ContourLayer::yRange() const {
  if (isGrid_) return Range::of(y_);
  Range range;
  for (const contour::Vertex& v : mesh().vertices) range.include(v.y);
  return range;
}

// Bounds set for the colour scale do not narrow this range.
Range ContourLayer::valueRange() const { return Range::of(z_); }

Point ContourLayer::pixelOf(const Axis& x, const Axis& y, double xv, double yv) const {
  // Callers pass x and y in data order. When the chart swaps its axes, the x axis gives the
  // vertical pixel.
  return swapsXY() ? Point{y.pixelOf(yv), x.pixelOf(xv)} : Point{x.pixelOf(xv), y.pixelOf(yv)};
}

void ContourLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled()) return;
  const SharedText query = ownMap_.query("x={x}&y={y}&z={z}");
  const auto fields = [this](double xv, double yv, double zv, std::size_t item) {
    return pointFields(xv, yv, zv, item);
  };
  // Half way to the value on either side, or the value itself at an end.
  const auto halfWay = [](const Series& values, std::size_t i, int side) {
    // For values 0, 10 and 30, the middle one reaches from 5 to 20, and the first starts at its
    // own value, 0.
    const std::size_t j = side < 0 ? (i > 0 ? i - 1 : i) : (i + 1 < values.size() ? i + 1 : i);
    return (values[i] + values[j]) / 2;
  };
  for (std::size_t item = 0; item < z_.size(); ++item) {
    if (isGap(z_[item])) continue;
    if (!isGrid_) {
      if (isGap(x_[item]) || isGap(y_[item])) continue;
      const Point at = pixelOf(x, y, x_[item], y_[item]);
      // The circle is given by its centre and a point on its rim: at the default width of 10, that
      // point is 5 pixels to the right.
      visit({HotSpot::Shape::Circle,
             {at, at + Point{ownMap_.widthOr(10) / 2, 0}},
             fields(x_[item], y_[item], z_[item], item),
             query});
      continue;
    }
    // x runs fastest: with 4 x values, item 6 is column 2 of row 1.
    const std::size_t i = item % x_.size(), j = item / x_.size();
    const Point a = pixelOf(x, y, halfWay(x_, i, -1), halfWay(y_, j, -1)),
                b = pixelOf(x, y, halfWay(x_, i, 1), halfWay(y_, j, 1));
    // An axis may run either way, so a can lie to the right of b or below it. Including both
    // corners puts the sides in order.
    Rect place = Rect::none();
    place.include(a), place.include(b);
    // Cells thinner than a pixel either way get no hot spot.
    if (place.width() < 1 || place.height() < 1) continue;
    visit(HotSpot::rectangle(wholePixels(place), fields(x_[i], y_[j], z_[item], item), query));
  }
}

std::vector<LegendEntry> ContourLayer::legendEntries(const Palette&) const {
  std::vector<LegendEntry> entries;
  // An order of 2 leaves the layer out of the legend, and 1 reverses the entries at the end.
  if (legendOrder_ == 2) return entries;
  for (const Mark& mark : custom_) {
    const Fields fields = vizire::fieldsOf({{"value", Field(mark.value)}});
    const std::string text = expand(mark.text, fields, chart_->theme().notation);
    if (text.empty()) continue;
    // The key is at least a pixel wide, so a contour drawn thinner, or not at all, still shows in
    // the legend.
    LegendEntry entry{text, mark.lineColor, std::max(mark.lineWidth, 1.0)};
    entry.fields = vizire::fieldsOf({{"value", Field(mark.value)}, {"label", Field(text)}});
    entry.keySize = iconSize_;
    entries.push_back(std::move(entry));
  }
  if (legendOrder_ == 1) std::reverse(entries.begin(), entries.end());
  return entries;
}

// Major lines at the levels within the scale, minor ones at its minor ticks, and the custom ones.
std::vector<ContourLayer::Line> ContourLayer::lines() const {
  std::vector<Line> all;
  const std::vector<double> levels = axis_.levels();
  const Color color = majorColor_.value_or(borderColor_.value_or(Color{0x80000000}));
  const double width = majorWidth_.value_or(lineWidth_.value_or(1));
  // The first and last levels are the ends of the scale and get no line: levels 0, 10, 20 and 30
  // give lines at 10 and 20. Adding to i, not subtracting from the unsigned size, keeps an empty
  // list from wrapping round.
  for (std::size_t i = 1; i + 1 < levels.size(); ++i)
    all.push_back({levels[i], color, width, contourFormat_.value_or(""), &contourLabels_});
  if (minorColor_) {
    for (const double level : axis_.minorLevels())
      all.push_back({level, *minorColor_, minorWidth_.value_or(width), "", nullptr});
  }
  // Custom contours come last, so they are stroked over the tick lines, and their labels take the
  // room that is left. They are not held to the scale. Each entry points at its mark for the
  // style.
  for (const Mark& mark : custom_) all.push_back({mark.value, mark.lineColor, mark.lineWidth, mark.text, &mark});
  return all;
}

void ContourLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                              const std::vector<std::vector<PlacedPoint>>&) const {
  // The surface in pixels.
  contour::Mesh surface = mesh();
  // Only this copy moves to pixels; the kept mesh stays in data units, which getZAtValue() relies
  // on.
  for (contour::Vertex& v : surface.vertices) {
    const Point at = pixelOf(x, y, v.x, v.y);
    v.x = at.x, v.y = at.y;
  }
  if (surface.triangles.empty()) return;

  // The levels at which the fill changes colour, with one below all for values beneath the scale and one above.
  const std::vector<double> ends = axis_.levels();
  const double low = ends.front(), high = ends.back(), slack = (high - low) * 1e-9;
  std::vector<double> levels;
  const std::vector<Line> all = lines();
  if (isExact_) {
    // Each line's value becomes an edge between bands: ticks 0, 10 and 20 with a custom contour at
    // 15 give bands 0 to 10, 10 to 15 and 15 to 20. Lines may share a level, hence the removal of
    // repeats. A contour off the scale is dropped here but still stroked. Both ends of the scale
    // survive, so the last level is still the high one.
    levels = ends;
    for (const Line& line : all) levels.push_back(line.z);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::erase_if(levels, [&](double level) { return level < low || level > high; });
  } else if (axis_.isContinuous()) {
    for (int i = 0; i < continuousSteps; ++i) levels.push_back(low + (high - low) * i / continuousSteps);
    // The top is added as it stands, not computed as a last step, so rounding cannot move it.
    levels.push_back(high);
  } else {
    levels = ends;
  }
  // Raised by a billionth of the range, so that data equal to the top of the scale stay in the
  // last band and do not take the colour of values above it.
  levels.back() = high + slack;
  levels.insert(levels.begin(), -std::numeric_limits<double>::infinity());
  const auto regions = contour::regionOutlines(surface, levels);
  const ColorAxis::Lookup colorOf = axis_.lookup();
  // Region k starts at levels[k], and the last is open above. For ticks 0, 10 and 20, region 1 is
  // coloured by 5, the one below the scale by -21 and the one above by 41. The outer regions have
  // an infinite side and so no middle; the extra 1 keeps their values off the scale even if its
  // ends are equal.
  for (std::size_t k = 0; k < regions.size(); ++k) {
    if (regions[k].empty()) continue;
    // Each band in the colour of its middle; the outer two in those of values beyond the scale.
    const double middle = k == 0                    ? low - (high - low) - 1
                          : k + 1 == regions.size() ? high + (high - low) + 1
                                                    : (levels[k] + levels[k + 1]) / 2;
    Path path;
    for (const contour::Polyline& piece : regions[k]) {
      path.moveTo({piece[0].x, piece[0].y});
      for (std::size_t i = 1; i < piece.size(); ++i) path.lineTo({piece[i].x, piece[i].y});
      path.close();
    }
    painter.fill(std::move(path), colorOf(middle).color());
  }

  // Labels first, so that the lines can pass them by.
  struct Placed {
    // The box as turned, its corners in order around it, which is cut out of the lines.
    std::vector<Point> corners;
    // The upright box about the corners, used to keep labels apart.
    Rect bounds;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<TextBlock, Point>> texts;
  // The pointers lead into the list of lines above, which must outlive them unchanged.
  std::vector<std::pair<const Line*, std::vector<contour::Polyline>>> traced;
  const Rect inside = chart_->getPlotArea().place;
  const Notation& notation = chart_->theme().notation;
  // Each point's label of its own (data set 0 at its item), or the layer's format, centred on the point; a label of
  // a point at an edge moves in until it is whole. The contour labels keep clear of them, and the lines pass them by.
  std::vector<std::pair<const TextBox*, std::pair<std::string, Point>>> own;
  for (std::size_t item = 0; item < z_.size() && labels_.labelsAny(); ++item) {
    const double xv = isGrid_ ? x_[item % x_.size()] : x_[item], yv = isGrid_ ? y_[item / x_.size()] : y_[item];
    if (isGap(z_[item]) || isGap(xv) || isGap(yv)) continue;
    const Point at = pixelOf(x, y, xv, yv);
    if (!inside.contains(at)) continue;
    const auto label = labels_.of(0, static_cast<int>(item));
    if (!label) continue;
    TextBox box = *label->style;
    box.text = expand(*label->format, pointFields(xv, yv, z_[item], item), notation);
    Rect place = Rect::at(at, box.size(), Alignment::Center);
    // A label 30 pixels wide on a point 10 pixels from the left edge would start 5 pixels outside,
    // so it moves 5 to the right.
    place = place.moved({std::max(0.0, inside.left - place.left) - std::max(0.0, place.right - inside.right),
                         std::max(0.0, inside.top - place.top) - std::max(0.0, place.bottom - inside.bottom)});
    placed.push_back(
        {{place.topLeft(), {place.right, place.top}, {place.right, place.bottom}, {place.left, place.bottom}}, place});
    // A label of its own is painted last as a whole box; one in the layer's format is only text,
    // centred by its own size where the box was measured.
    if (label->isOwn) {
      own.push_back({label->style, {std::move(box.text), place.center()}});
    } else {
      TextBlock text(chart_->theme(), box.text, label->style->style);
      const Point corner = Rect::at(place.center(), text.size(), Alignment::Center).topLeft();
      texts.emplace_back(std::move(text), corner);
    }
  }
  for (const Line& line : all) {
    // Each line is traced before the label checks, as one without a label still has to be stroked.
    traced.emplace_back(&line, contour::isolines(surface, line.z));
    if (line.label.empty() || !line.style) continue;
    TextStyle style = line.style->style;
    const std::string text = expand(line.label, vizire::fieldsOf({{"value", Field(line.z)}}), notation);
    if (text.empty()) continue;
    // Measured before any turning, since the angle set on the style below differs from label to
    // label.
    const Size unturned = TextBlock(chart_->theme(), text, style).unturnedSize();
    for (const contour::Polyline& run : traced.back().second) {
      // The distance from the start of the run to each of its points: (0,0), (3,4), (3,10) give 0,
      // 5 and 11.
      std::vector<double> along{0};
      for (std::size_t i = 1; i < run.size(); ++i)
        along.push_back(along.back() + std::hypot(run[i].x - run[i - 1].x, run[i].y - run[i - 1].y));
      // A text 80 pixels wide needs a run of 120, even where the minimum length is 100.
      if (along.back() < std::max(minContourLength_, unturned.width * 1.5)) continue;
      // As many labels as the spacing allows, one at least, spread evenly along the line. A spacing below a pixel
      // counts as one, or a line would be tried at more places than it has points.
      const double count = std::max(1.0, std::floor(along.back() / std::max(labelSpacing_, 1.0)));
      // Where another label is in the way, a little further along or back.
      const double room = along.back() / count;
      // A run of 600 pixels at a spacing of 250 takes 2 labels with 300 pixels each, tried first
      // at 150 and 450. The shifts then move a label by 45 or 90 pixels, which keeps its centre
      // within its own stretch.
      for (double k = 0; k < count; ++k) {
        for (const double shift : {0.0, 0.15, -0.15, 0.3, -0.3}) {
          const double at = (k + 0.5 + shift) * room;
          const std::size_t i =
              static_cast<std::size_t>(std::upper_bound(along.begin(), along.end(), at) - along.begin());
          // The place lies between points i - 1 and i, so both must exist.
          if (i == 0 || i >= run.size()) continue;
          // The small floor avoids dividing by zero where two points coincide.
          const double share = (at - along[i - 1]) / std::max(along[i] - along[i - 1], 1e-9);
          const Point center{run[i - 1].x + (run[i].x - run[i - 1].x) * share,
                             run[i - 1].y + (run[i].y - run[i - 1].y) * share};
          // Along the line over a few pixels either side, never upside down.
          const auto pointAt = [&](double distance) {
            // Near an end of the run the distance stops at that end, and j is held so that j - 1
            // and j are both points of the run.
            const double d = std::clamp(distance, 0.0, along.back());
            const std::size_t j = std::max<std::size_t>(
                1,
                std::min<std::size_t>(run.size() - 1, std::upper_bound(along.begin(), along.end(), d) - along.begin()));
            const double s = (d - along[j - 1]) / std::max(along[j] - along[j - 1], 1e-9);
            return Point{run[j - 1].x + (run[j].x - run[j - 1].x) * s, run[j - 1].y + (run[j].y - run[j - 1].y) * s};
          };
          const Point from = pointAt(at - unturned.width / 2), to = pointAt(at + unturned.width / 2);
          // Pixels count downwards while text angles count upwards, hence the sign. A direction of
          // 170 degrees then becomes -10, which keeps the text upright.
          double angle = -std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
          if (angle > 90) angle -= 180;
          if (angle < -90) angle += 180;
          const double c = std::cos(angle * std::numbers::pi / 180);
          const double s = std::sin(angle * std::numbers::pi / 180);
          // Two more pixels at either end keep the line from touching the text.
          const double halfW = unturned.width / 2 + 2, halfH = unturned.height / 2;
          std::vector<Point> corners;
          // The corners turn about the centre with y growing downwards: at 90 degrees the right
          // end of the text lies above it.
          for (const auto& [u, v] : {std::pair(-1, -1), std::pair(1, -1), std::pair(1, 1), std::pair(-1, 1)})
            corners.push_back({center.x + u * halfW * c + v * halfH * s, center.y - u * halfW * s + v * halfH * c});
          Rect bounds = Rect::none();
          for (const Point& corner : corners) bounds.include(corner);
          // The upright bounds are compared, not the turned boxes, so slanted labels may be kept
          // further apart than they need.
          const bool crowds = std::any_of(placed.begin(), placed.end(),
                                          [&](const Placed& other) { return other.bounds.overlaps(bounds.grown(2)); });
          // A label that is crowded or not wholly inside the plot area tries the next shift; when
          // all five fail, it is left out.
          if (crowds || bounds.left < inside.left || bounds.right > inside.right || bounds.top < inside.top ||
              bounds.bottom > inside.bottom)
            continue;
          placed.push_back({corners, bounds});
          style.angle = angle;
          TextBlock block(chart_->theme(), text, style);
          const Point corner = Rect::at(center, block.size(), Alignment::Center).topLeft();
          texts.emplace_back(std::move(block), corner);
          break;
        }
      }
    }
  }
  // The lines leave out the labels' boxes.
  Path clip = Path::rectangle(inside.grown(1e4));
  // The outer rectangle reaches 10,000 pixels past the plot area, so only the label boxes, as
  // holes in it, hold the lines back.
  for (const Placed& label : placed) clip.append(Path::polygon(label.corners));
  const auto strokeAll = [&](Painter into) {
    for (const auto& [line, runs] : traced) {
      // A line without width is not stroked, but its label and its edge in an exact fill remain.
      if (line->width <= 0) continue;
      for (const contour::Polyline& run : runs) {
        std::vector<Point> points;
        for (const contour::PointXY& p : run) points.push_back({p.x, p.y});
        into.strokeRound(Path::polyline(points), line->color, line->width);
      }
    }
  };
  if (placed.empty())
    strokeAll(painter);
  else
    painter.clipped(std::move(clip), strokeAll);
  for (const auto& [text, corner] : texts) text.draw(painter, corner);
  for (const auto& [style, label] : own) style->paintWith(label.first, painter, label.second, Alignment::Center);
}

// Reads the same mesh that is painted, so smoothing changes the answer too.
double ContourLayer::getZAtValue(double x, double y) const { return contour::zAt(mesh(), x, y); }

double ContourLayer::getZAtPixel(double pixelX, double pixelY) const {
  // An axis can turn pixels into values only once it is laid out, and this may be called before
  // the chart is drawn.
  chart_->layoutAxes();
  const Axis &x = chart_->xAxis(), &y = chart_->yAxisOf(*this);
  const bool swapped = chart_->swapsXY();
  // On a swapped chart the x axis runs up the page, so it takes the vertical pixel.
  return getZAtValue(x.valueAt(swapped ? pixelY : pixelX), y.valueAt(swapped ? pixelX : pixelY));
}

Series ContourLayer::getCrossSection(double x0, double y0, double x1, double y1) const {
  chart_->layoutAxes();
  const Axis &x = chart_->xAxis(), &y = chart_->yAxisOf(*this);
  const Point a = pixelOf(x, y, x0, y0), b = pixelOf(x, y, x1, y1);
  const double pixels = std::hypot(b.x - a.x, b.y - a.y);
  // A length that is not a number, from an axis that cannot map its range, gives the two ends.
  const std::size_t count = pixels >= 1 ? static_cast<std::size_t>(std::min(std::round(pixels) + 1, 100'000.0)) : 2;
  Series values;
  for (std::size_t i = 0; i < count; ++i) {
    // The steps are even in data units, so on an axis that is not linear they are not a pixel
    // apart.
    const double share = static_cast<double>(i) / static_cast<double>(count - 1);
    values.push_back(getZAtValue(x0 + (x1 - x0) * share, y0 + (y1 - y0) * share));
  }
  return values;
}

}  // namespace vizire
