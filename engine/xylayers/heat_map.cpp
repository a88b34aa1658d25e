/*
 * Paints a filled cell for each z value, row after row, from either a number of columns or grid
 * values for x and y. Both constructors reduce their input to a list of edges for each axis, one
 * longer than its columns or rows, and the later steps work from those. cells() turns the edges
 * into pixel rectangles for painting and the image map alike, so hot spots match what is drawn.
 * The fill comes from the colour axis, or from colours given with the values.
 */
#include "xylayers/heat_map.h"

#include "core/limits.h"
#include "paint/box_style.h"
#include "paint/palette.h"
#include "text/format.h"
#include "text/text_block.h"

namespace vizire {
namespace {

// The edges of cells about their middles: half way between them, and as far again beyond the ends.
Series edgesAbout(const Series& middles) {
  Series edges;
  // A single middle has no neighbour to measure from, so its cell is 1 wide. There must be one
  // middle at least.
  if (middles.size() == 1) return {middles[0] - 0.5, middles[0] + 0.5};
  // Middles 1, 2 and 4 give edges 0.5, 1.5, 3 and 5.
  edges.push_back(middles[0] - (middles[1] - middles[0]) / 2);
  for (std::size_t i = 0; i + 1 < middles.size(); ++i) edges.push_back((middles[i] + middles[i + 1]) / 2);
  edges.push_back(middles.back() + (middles.back() - middles[middles.size() - 2]) / 2);
  return edges;
}

}  // namespace

HeatMapLayer::HeatMapLayer(XYChart& chart, Argument zData, int xCount)
    : Layer(chart), z_(zData.series()), isCounted_(true), axis_(chart, chart.theme(), true) {
  takeColors(zData);
  // Checked before the cast to an unsigned type, which would turn a negative count into a huge
  // one, and before the division by it.
  require(xCount > 0, "xCount is not a count of cells");
  require(xCount <= limits::pixelsPerSide, "xCount is more cells than a chart can show side by side");
  columns_ = static_cast<std::size_t>(xCount);
  // Rounds up, so 10 values in 4 columns make 3 rows, the last one part filled. No values at all
  // still make one row, so that the axes have edges to go by.
  rows_ = std::max<std::size_t>((z_.size() + columns_ - 1) / columns_, 1);
  // Cell i is centred on the whole number i, where an axis with labels puts its items.
  for (std::size_t i = 0; i <= columns_; ++i) xEdges_.push_back(static_cast<double>(i) - 0.5);
  for (std::size_t j = 0; j <= rows_; ++j) yEdges_.push_back(static_cast<double>(j) - 0.5);
  axis_.setData(Range::of(z_));
  fitAxes(chart, true);
}

HeatMapLayer::HeatMapLayer(XYChart& chart, Series xGrid, Series yGrid, Argument zData)
    : Layer(chart), z_(zData.series()), isCounted_(false), axis_(chart, chart.theme(), true) {
  takeColors(zData);
  const std::size_t nx = xGrid.size(), ny = yGrid.size(), count = z_.size();
  require(nx > 0 && ny > 0, "xGrid and yGrid need a value each at least");
  for (const Series* grid : {&xGrid, &yGrid}) {
    for (const double value : *grid) require(!isGap(value), "a grid has a gap");
    // The first two values set the direction, and the later ones must keep it strictly, or cells
    // would overlap or have no width.
    const bool rises = grid->size() < 2 || (*grid)[1] > (*grid)[0];
    for (std::size_t i = 1; i < grid->size(); ++i)
      require(rises ? (*grid)[i] > (*grid)[i - 1] : (*grid)[i] < (*grid)[i - 1], "a grid neither rises nor falls");
  }
  // The number of values tells edges from middles: 4 by 3 grid values are edges for 6 values and
  // middles for 12. The two products always differ, so the choice is clear.
  if (nx > 1 && ny > 1 && count == (nx - 1) * (ny - 1)) {
    xEdges_ = std::move(xGrid), yEdges_ = std::move(yGrid);
  } else {
    if (count != nx * ny)
      fail("zData has " + std::to_string(count) + " values: cells between grid values " + std::to_string(nx) + " by " +
           std::to_string(ny) + " take " + std::to_string((nx - 1) * (ny - 1)) + ", and cells about them take " +
           std::to_string(nx * ny));
    xEdges_ = edgesAbout(xGrid), yEdges_ = edgesAbout(yGrid);
  }
  columns_ = xEdges_.size() - 1, rows_ = yEdges_.size() - 1;
  // The grids may have been moved from by now, so only the edges are used from here on.
  xData_ = xEdges_;
  axis_.setData(Range::of(z_));
  fitAxes(chart, false);
}

// Cells fill the plot area: automatic scales end at the grid's edges, unless the client says otherwise later.
void HeatMapLayer::fitAxes(XYChart& chart, bool isCounted) {
  for (Axis* axis : {&chart.xAxis(), &chart.yAxis(), &chart.yAxis2()})
    axis->setAutoScale(0, 0, 0), axis->setRounding(false, false);
  // Counted rows are numbered as counted columns are.
  if (isCounted) chart.yAxis().setMinTickInc(1), chart.yAxis2().setMinTickInc(1);
}

// Reads z_, which must be set already. A gap still gets an entry, so that colors_ and z_ share
// their item numbers.
void HeatMapLayer::takeColors(const Argument& zData) {
  colors_.reserve(z_.size());
  for (std::size_t i = 0; i < z_.size(); ++i)
    colors_.push_back(isGap(z_[i]) ? colors::transparent : colorOfElement(zData[i]));
}

ColorAxis& HeatMapLayer::setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation) {
  axis_.setPlacement(x, y, alignment, length, orientation);
  return axis_;
}

Range HeatMapLayer::xRange() const {
  // Counted cells stand at whole numbers, as the items of a scale of labels do.
  if (isCounted_) return {0, static_cast<double>(columns_) - 1};
  // A grid may fall as well as rise, so either end can be the lower.
  return {std::min(xEdges_.front(), xEdges_.back()), std::max(xEdges_.front(), xEdges_.back())};
}

Range HeatMapLayer::yRange() const {
  // With labels on the y axis, 3 counted rows span 0 to 2, one for each label; without them, the
  // edges count and the range is -0.5 to 2.5.
  if (isCounted_ && chart_->yAxisOf(*this).hasLabels()) return {0, static_cast<double>(rows_) - 1};
  return {std::min(yEdges_.front(), yEdges_.back()), std::max(yEdges_.front(), yEdges_.back())};
}

Range HeatMapLayer::valueRange() const { return Range::of(z_); }

std::vector<HeatMapLayer::Cell> HeatMapLayer::cells(const Axis& x, const Axis& y) const {
  const bool swapped = chart_->swapsXY();
  // Edges in whole pixels, shared by neighbours, so that cells meet without a seam.
  const auto pixels = [](const Axis& axis, const Series& edges) {
    Series out;
    for (const double edge : edges) out.push_back(std::round(axis.pixelOf(edge)));
    return out;
  };
  const Series across = pixels(x, xEdges_), upright = pixels(y, yEdges_);
  // Half the gap comes off each side of a cell, so two neighbours make up the whole of it between
  // them.
  const double shrink = gap_ / 2;
  std::vector<Cell> cells;
  const std::size_t first = chart_->trim().first;
  // Items before the trim are skipped, not renumbered, so the rest keep their columns, colours and
  // labels.
  for (std::size_t item = first; item < z_.size() && item / columns_ < rows_; ++item) {
    const std::size_t i = item % columns_, j = item / columns_;
    if (isGap(z_[item])) continue;
    // Pixels may fall as values rise, so each pair is put in order before it becomes a rectangle.
    const Range a{std::min(across[i], across[i + 1]), std::max(across[i], across[i + 1])};
    const Range b{std::min(upright[j], upright[j + 1]), std::max(upright[j], upright[j + 1])};
    Rect place = swapped ? Rect{b.low, a.low, b.high, a.high} : Rect{a.low, b.low, a.high, b.high};
    // Rounded again because half a gap may be a fraction: with a gap of 1, a cell from 10 to 20
    // becomes 11 to 20.
    place = {std::round(place.left + shrink), std::round(place.top + shrink), std::round(place.right - shrink),
             std::round(place.bottom - shrink)};
    // A cell that the gap uses up is left out, and so has no label or hot spot either.
    if (place.isEmpty()) continue;
    cells.push_back({place, (xEdges_[i] + xEdges_[i + 1]) / 2, (yEdges_[j] + yEdges_[j + 1]) / 2, z_[item], item});
  }
  return cells;
}

Fields HeatMapLayer::cellFields(const Axis& x, const Axis& y, const Cell& cell) const {
  const std::size_t column = cell.item % columns_, row = cell.item / columns_;
  // Labels go by column and row number, not by value. Those of the y axis apply only to counted
  // rows, and a column or row past the last label gets an empty one.
  const std::string xLabel = x.hasLabels() && column < x.labelCount() ? x.labelAt(column) : "";
  const std::string yLabel = isCounted_ && y.hasLabels() && row < y.labelCount() ? y.labelAt(row) : "";
  return vizire::fieldsOf(
      {{"x", xLabel.empty() ? Field(cell.x) : Field(cell.x, xLabel)},
       {"y", yLabel.empty() ? Field(cell.y) : Field(cell.y, yLabel)},
       {"z", Field(cell.z)},
       {"value", Field(cell.z)},
       {"xLabel", Field(xLabel)},
       {"yLabel", Field(yLabel)},
       {"xIndex", Field(column)},
       {"yIndex", Field(row)},
       {"dataSet", Field(0)},
       {"dataItem", Field(cell.item)}},
      [own = &extraFields_, extra = &chart_->extraFields(), item = cell.item](std::string_view name) {
        // The layer's own field comes before the chart's. The item is copied into the lookup, so
        // the lookup does not depend on the cell.
        std::optional<Field> field = own->find(name, item);
        return field ? field : extra->find(name, item);
      });
}

void HeatMapLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                              const std::vector<std::vector<PlacedPoint>>&) const {
  const std::vector<Cell> all = cells(x, y);
  // A border colour edges each cell inside it, as wide as the layer's lines, and its effect raises each cell.
  const bool isPlain = !borderColor_ && effect_.isNone();
  const BoxStyle style{
      colors::transparent, borderColor_.value_or(colors::transparent), effect_, {}, lineWidth_.value_or(1)};
  const ColorAxis::Lookup colorOf = axis_.lookup();
  for (const Cell& cell : all) {
    // Direct colours are found by item, not by place in this list, which lacks gaps and empty
    // cells.
    const Color color = isDirect_ ? colors_[cell.item] : colorOf(cell.z).color();
    if (isPlain) {
      painter.fill(cell.place, color);
    } else {
      BoxStyle own = style;
      own.fill = color;
      paintBox(painter, cell.place, own);
    }
  }
  if (!labels_.labelsAny()) return;
  const Notation& notation = chart_->theme().notation;
  // Labels take a second pass, so that no cell is painted over the label of another.
  for (const Cell& cell : all) {
    // A cell's label of its own is that of data set 0 at the cell's item, a whole box with what the client set of it.
    const auto label = labels_.of(0, static_cast<int>(cell.item));
    if (!label) continue;
    std::string expanded = expand(*label->format, cellFields(x, y, cell), notation);
    if (label->isOwn) {
      label->style->paintWith(std::move(expanded), painter, cell.place.center(), Alignment::Center);
      continue;
    }
    const TextBlock text(chart_->theme(), expanded, label->style->style);
    const Size size = text.size();
    // Text in the layer's format is dropped where it does not fit its cell; a label of the cell's
    // own, above, is painted whatever its size.
    if (size.width > cell.place.width() || size.height > cell.place.height()) continue;
    text.draw(painter, Rect::at(cell.place.center(), size, Alignment::Center).snapped().topLeft());
  }
}

void HeatMapLayer::eachHotSpot(const Axis& x, const Axis& y, const SpotVisitor& visit) const {
  if (ownMap_.isDisabled()) return;
  const SharedText query = ownMap_.query("x={x}&y={y}&value={value}");
  for (const Cell& cell : cells(x, y)) visit(HotSpot::rectangle(cell.place, cellFields(x, y, cell), query));
}

}  // namespace vizire
