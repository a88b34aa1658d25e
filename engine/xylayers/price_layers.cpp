#include "xylayers/price_layers.h"

#include "xy/axis.h"
#include "xy/xy_chart.h"

namespace vizire {

PriceLayer::PriceLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color color)
    : BoxLayer(chart) {
  for (Series* series : {&high, &low, &open, &close}) addDataSet(std::move(*series), color, "");
}

bool PriceLayer::closesUp(std::size_t item) const {
  const double open = valueOf(Open, item), close = valueOf(Close, item);
  return !(close < open);
}

// Against the last close before it that is not a gap.
bool PriceLayer::closesAboveLast(std::size_t item, double lead) const {
  const double close = valueOf(Close, item);
  double last = lead;
  for (std::size_t before = item; before-- > 0;) {
    if (!isGap(valueOf(Close, before))) {
      last = valueOf(Close, before);
      break;
    }
  }
  return isGap(last) || isGap(close) || close >= last;
}

Fields PriceLayer::fieldsOf(const Axis& x, const PlacedPoint& point) const {
  const std::size_t item = point.item;
  PlacedPoint closing = point;
  closing.value = valueOf(Close, item);
  return vizire::fieldsOf({{"high", Field(valueOf(High, item))},
                           {"low", Field(valueOf(Low, item))},
                           {"open", Field(valueOf(Open, item))},
                           {"close", Field(valueOf(Close, item))}},
                          Layer::fieldsOf(x, closing));
}

std::string PriceLayer::defaultQuery() const {
  return "x={x}&xLabel={xLabel}&dataItem={dataItem}&high={high}&low={low}&open={open}&close={close}";
}

CandleStickLayer::CandleStickLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color riseColor,
                                   Color fallColor, Color edgeColor)
    : PriceLayer(chart, std::move(high), std::move(low), std::move(open), std::move(close), edgeColor),
      up_{riseColor, edgeColor},
      down_{fallColor, edgeColor} {}

void CandleStickLayer::setColors(Color upFillColor, Color upLineColor, Color downFillColor, Color downLineColor) {
  up_ = {upFillColor, upLineColor};
  down_ = {downFillColor, downLineColor};
}

void CandleStickLayer::setBorderColor(Color color, Effect raisedEffect) {
  Layer::setBorderColor(color, raisedEffect);
  up_.line = down_.line = color;
}

void CandleStickLayer::setExtraColors(std::optional<Color> upDownFillColor, std::optional<Color> upDownLineColor,
                                      std::optional<Color> downDownFillColor, std::optional<Color> downDownLineColor,
                                      std::optional<double> leadValue) {
  upDownFill_ = upDownFillColor, upDownLine_ = upDownLineColor;
  downDownFill_ = downDownFillColor, downDownLine_ = downDownLineColor;
  lead_ = leadValue && *leadValue > -1e308 ? *leadValue : gap;
  hasExtraColors_ = true;
}

// The wick from low to high first, then the body from open to close over it.
void CandleStickLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                                  const std::vector<std::vector<PlacedPoint>>&) const {
  const double width = lineWidth_.value_or(1);
  for (const PlacedPoint& point : columns(x, y)) {
    const std::size_t item = point.item;
    const bool up = closesUp(item);
    PriceColors colors = up ? up_ : down_;
    if (hasExtraColors_ && !closesAboveLast(item, lead_)) {
      colors.fill = (up ? upDownFill_ : downDownFill_).value_or(colors.fill);
      colors.line = (up ? upDownLine_ : downDownLine_).value_or(colors.line);
    }
    const Column column = columnOf(x, point.category);
    lineAlong(painter, column, pixelOf(y, point.top), pixelOf(y, point.base), colors.line, width);
    const double open = valueOf(Open, item), close = valueOf(Close, item);
    if (isGap(open) || isGap(close)) continue;
    const Rect body = boxOf(column, pixelOf(y, open), pixelOf(y, close));
    // Too flat for an edge inside it, a body is a line; too narrow, it shows its fill, or its line where it has none.
    const bool swapped = swapsXY();
    if ((swapped ? body.width() : body.height()) < 3) {
      painter.fill(body, colors.line);
      continue;
    }
    if ((swapped ? body.height() : body.width()) < 3) {
      painter.fill(body, colors.fill == colors::transparent ? colors.line : colors.fill);
      continue;
    }
    paintBody(painter, body, colors.fill, colors.line);
  }
}

HLOCLayer::HLOCLayer(XYChart& chart, Series high, Series low, Series open, Series close, Color color)
    : PriceLayer(chart, std::move(high), std::move(low), std::move(open), std::move(close), color) {}

void HLOCLayer::setColorMethod(Method colorMethod, Color riseColor, std::optional<Color> fallColor,
                               std::optional<double> leadValue) {
  method_ = colorMethod;
  rise_ = riseColor, fall_ = fallColor.value_or(riseColor);
  lead_ = leadValue && *leadValue > -1e308 ? *leadValue : gap;
}

// A line from low to high, a tick to the left at the open and one to the right at the close. In depth, each bar
// stands before copies of itself a pixel apart back to its depth, in a darker colour; a border colour outlines it.
void HLOCLayer::paintMarks(Painter painter, const Axis& x, const Axis& y,
                           const std::vector<std::vector<PlacedPoint>>&) const {
  const double width = lineWidth_.value_or(1);
  const Color plain = rise_.value_or(dataSets_.empty() ? colors::line : dataSets_[High].color);
  const std::optional<Color> border =
      borderColor_ && *borderColor_ != colors::transparent ? borderColor_ : std::nullopt;
  const int steps = hasDepth() ? static_cast<int>(std::ceil(std::max(depthX_, depthY_))) : 0;
  for (const PlacedPoint& point : columns(x, y)) {
    const std::size_t item = point.item;
    const bool rises = method_ == Method::OpenClose ? closesUp(item)
                       : method_ == Method::UpDown  ? closesAboveLast(item, lead_)
                                                    : true;
    const Color color = rises ? plain : fall_.value_or(plain);
    const Column column = columnOf(x, point.category);
    // Ticks reach to the edges of the box, and at least a pixel out.
    const double reach = std::max(1.0, column.middle - column.low);
    const double open = valueOf(Open, item), close = valueOf(Close, item);
    // The bar moved by a shift in pixels, which the layer's axes may have turned.
    const auto bar = [&](Point by, Color in, double wide) {
      const double along = swapsXY() ? by.y : by.x, across = swapsXY() ? by.x : by.y;
      const Column moved{column.middle + along, column.low + along, column.high + along};
      lineAlong(painter, moved, pixelOf(y, point.top) + across, pixelOf(y, point.base) + across, in, wide);
      if (!isGap(open))
        lineAcross(painter, moved.middle - reach, moved.middle - 1, pixelOf(y, open) + across, in, wide);
      if (!isGap(close))
        lineAcross(painter, moved.middle + 1, moved.middle + reach, pixelOf(y, close) + across, in, wide);
    };
    const Color side = painter.palette().brightened(color, 0.6);
    // The border goes round the whole of the bar in depth, and the darker copies fill it.
    for (const bool outline : {true, false}) {
      if (outline && !border) continue;
      for (int step = steps; step > 0; --step) {
        const Point back = depthShift() * (step / static_cast<double>(steps));
        bar(back, outline ? *border : side, outline ? width + 2 : width);
      }
    }
    if (border) bar({}, *border, width + 2);
    bar({}, color, width);
  }
}

LegendEntry HLOCLayer::entryOf(const DataSet& set, const Palette& palette) const {
  LegendEntry entry = Layer::entryOf(set, palette);
  entry.color = rise_.value_or(set.color);
  return entry;
}

}  // namespace vizire
