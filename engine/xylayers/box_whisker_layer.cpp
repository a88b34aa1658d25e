/*
 * Draws a box between two values of each item and, in the fuller form, a whisker with caps and a
 * middle line from three more. Values are read by data set position through Top, Bottom, Max, Min
 * and Mid, so the order in which the constructors add the sets matters. Painting takes its points
 * from columns in BoxLayer and settles the colours item by item. Box colours and names are looked
 * up by untrimmed item number, but data by the trimmed one.
 */
#include "xylayers/box_whisker_layer.h"

#include "core/limits.h"
#include "paint/box_style.h"
#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

BoxWhiskerLayer::BoxWhiskerLayer(XYChart& chart, Series boxTop, Series boxBottom, Color color, std::string name)
    : BoxLayer(chart), hasWhiskers_(false) {
  // This form has no data sets for Max, Min and Mid, so valueOf gives a gap for each of them.
  addDataSet(std::move(boxTop), color, std::move(name));
  addDataSet(std::move(boxBottom), color, "");
}

BoxWhiskerLayer::BoxWhiskerLayer(XYChart& chart, Series boxTop, Series boxBottom, Series maxData, Series minData,
                                 Series midData, Color fillColor, Color whiskerColor, std::optional<Color> edgeColor)
    : BoxLayer(chart), whisker_(whiskerColor), edge_(edgeColor) {
  // Going through pointers lets each series be moved; a braced list of the series themselves would
  // hold copies.
  for (Series* series : {&boxTop, &boxBottom, &maxData, &minData, &midData})
    addDataSet(std::move(*series), fillColor, "");
}

void BoxWhiskerLayer::setBoxColors(Colors colors, std::optional<Texts> names) {
  require(colors.size() <= static_cast<std::size_t>(limits::tableCells), "colors has too many entries");
  boxColors_ = std::move(colors);
  // Leaving out the names clears earlier ones, and legendEntries then falls back to the entries of
  // Layer.
  boxNames_ = names ? std::move(*names) : Texts{};
}

void BoxWhiskerLayer::setBoxColor(int item, Color boxColor) {
  const std::size_t index = checkedIndex(item, limits::tableCells, "item");
  // Setting item 3 on an empty list makes four entries; 0 to 2 are automatic, so fillOf passes
  // over them. The index is checked beforehand, which bounds the growth.
  if (boxColors_.size() <= index) boxColors_.resize(index + 1, colors::automatic);
  boxColors_[index] = boxColor;
}

void BoxWhiskerLayer::setWhiskerBrightness(double whiskerBrightness) {
  require(whiskerBrightness >= 0, "whiskerBrightness is negative");
  // Once set, even to 0, this replaces the whisker colour, because whiskerOf tests for the
  // presence of a value and not its size.
  brightness_ = whiskerBrightness;
}

void BoxWhiskerLayer::setBorderColor(Color color, Effect raisedEffect) {
  Layer::setBorderColor(color, raisedEffect);
  // Boxes with whiskers take their edge from edge_, those without from borderColor_, so edge_ has
  // to be set here as well.
  edge_ = color;
}

// Box colours are numbered as the client numbered the items, before the chart's trim.
Color BoxWhiskerLayer::fillOf(std::size_t item) const {
  // With a trim starting at 10, item 2 looks up entry 12. A missing or automatic entry gives way
  // to the colour of the Top data set.
  const std::size_t index = item + chart_->trim().first;
  if (index < boxColors_.size() && boxColors_[index] != colors::automatic) return boxColors_[index];
  return dataSets_.empty() ? colors::line : dataSets_[Top].color;
}

Color BoxWhiskerLayer::whiskerOf(const Palette& palette, Color fill) const {
  return brightness_ ? palette.brightened(fill, *brightness_) : whisker_;
}

// The whisker from the least to the greatest value first, with caps half as wide as the box; then the box over it,
// and the middle line across it.
void BoxWhiskerLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                                 const std::vector<std::vector<PlacedPoint>>&) const {
  const double width = lineWidth_.value_or(1);
  const bool swapped = swapsXY();
  for (const PlacedPoint& point : columns(x, y)) {
    const std::size_t item = point.item;
    const Color fill = fillOf(item), whisker = whiskerOf(painter.palette(), fill);
    const Color edge = hasWhiskers_ ? edge_.value_or(whisker) : borderColor_.value_or(colors::transparent);
    const Column column = columnOf(x, point.category);
    // A column from 46 to 55 is 9 wide, so cap is 2 and the caps run from 48 to 52 about the
    // middle at 50.
    const double cap = std::floor((column.high - column.low) / 4);
    if (hasWhiskers_) {
      // The ends come from the point's extent, so the line is drawn even where Max or Min is a
      // gap; only the cap of that end is left out.
      lineAlong(painter, column, pixelOf(y, point.top), pixelOf(y, point.base), whisker, width);
      for (const std::size_t end : {Max, Min}) {
        if (const double value = valueOf(end, item); !isGap(value))
          lineAcross(painter, column.middle - cap, column.middle + cap, pixelOf(y, value), whisker, width);
      }
    }
    const double top = valueOf(Top, item), bottom = valueOf(Bottom, item);
    if (!isGap(top) && !isGap(bottom)) {
      const Rect box = boxOf(column, pixelOf(y, top), pixelOf(y, bottom));
      // So thin a box has no room for a fill between two edges, so it becomes one flat rectangle.
      // Values at pixels 100 and 101 make it 2 thick, painted in the edge colour, or in the fill
      // if the edge is transparent.
      if ((swapped ? box.width() : box.height()) < 3 || (swapped ? box.height() : box.width()) < 3) {
        painter.fill(box, edge == colors::transparent ? fill : edge);
      } else {
        paintBody(painter, box, fill, edge);
      }
    }
    // Drawn last, or the body would cover it. The high of a column is one past its last pixel,
    // hence the 1 taken off.
    if (const double mid = valueOf(Mid, item); hasWhiskers_ && !isGap(mid))
      lineAcross(painter, column.low, column.high - 1, pixelOf(y, mid), whisker, width);
  }
}

std::vector<LegendEntry> BoxWhiskerLayer::legendEntries(const Palette& palette) const {
  if (boxNames_.empty()) return Layer::legendEntries(palette);
  std::vector<LegendEntry> entries;
  if (legendOrder_ == 2) return entries;
  for (std::size_t i = 0; i < boxNames_.size(); ++i) {
    if (boxNames_[i].empty()) continue;
    const Color color = i < boxColors_.size() && boxColors_[i] != colors::automatic ? boxColors_[i] : fillOf(0);
    LegendEntry entry{boxNames_[i], color};
    entry.fields = vizire::fieldsOf({{"dataSetName", Field(boxNames_[i])}, {"label", Field(boxNames_[i])}});
    entry.keySize = iconSize_;
    entries.push_back(std::move(entry));
  }
  // Reversed only after unnamed boxes have been skipped, so the order is that of the entries
  // shown.
  if (legendOrder_ == 1) std::reverse(entries.begin(), entries.end());
  return entries;
}

Fields BoxWhiskerLayer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  const std::size_t item = point.item, index = item + chart_->trim().first;
  PlacedPoint middle = point;
  // The general fields of Layer describe a single value: the middle one if the item has it,
  // otherwise the top of the box, in place of the highest value that columns stored.
  middle.value = isGap(valueOf(Mid, item)) ? valueOf(Top, item) : valueOf(Mid, item);
  std::vector<std::pair<std::string_view, Field>> fields{{"top", Field(valueOf(Top, item))},
                                                         {"bottom", Field(valueOf(Bottom, item))},
                                                         {"max", Field(valueOf(Max, item))},
                                                         {"min", Field(valueOf(Min, item))},
                                                         {"med", Field(valueOf(Mid, item))}};
  if (index < boxNames_.size()) fields.emplace_back("dataSetName", Field(boxNames_[index]));
  // The namespace must be spelled out, since the member of the same name hides the free function.
  return vizire::fieldsOf(std::move(fields), Layer::fieldsOf(x, middle));
}

std::string BoxWhiskerLayer::defaultQuery() const {
  // The shorter query leaves out max, min and med, which are gaps for boxes without whiskers.
  return hasWhiskers_
             ? "x={x}&xLabel={xLabel}&dataItem={dataItem}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}"
             : "x={x}&xLabel={xLabel}&dataItem={dataItem}&top={top}&bottom={bottom}";
}

}  // namespace vizire
