#include "xy/mark.h"

#include "xy/axis.h"

namespace vizire {

Mark::Mark(const LaidOut& owner, const Theme& theme, double markValue, Color markColor)
    : TextBox(owner, theme), value(markValue), lineColor(markColor), tickColor(markColor) {
  alignment = Alignment::Right;
  margins = {3, 3, 1, 1};
  style.color = markColor;
  z = depth::gridLines;
}

void Mark::setMarkColor(Color line, Color textColor, std::optional<Color> tick) {
  lineColor = line;
  style.color = textColor;
  tickColor = tick.value_or(line);
}

// Where the label stands, beside the line at the mark's value; empty when the mark is off the plot area or has no
// label.
Rect Mark::labelPlace(const Axis& onAxis, const Rect& plotArea) const {
  const double at = std::floor(onAxis.pixelOf(value));
  const bool across = onAxis.isHorizontal();
  if (text.empty() || !isWithin(onAxis, plotArea)) return {};
  // The part of the alignment along the line says where along the plot area the label stands, the part across it on
  // which side of the line: above, on or below a level line, left of, on or right of an upright one. Unless the
  // client chose, a level line's label stands above it.
  const Point share = shareOf(settings & Setting::alignment || across ? alignment : Alignment::TopRight);
  const Size size = TextBox::size();
  const auto beside = [&](double sideShare, double extent) {
    return sideShare < 0.5 ? at - extent : sideShare > 0.5 ? at + 1 : at + 0.5 - extent / 2;
  };
  const Point corner =
      position ? *position
      : across ? Point{beside(share.x, size.width), plotArea.top + share.y * (plotArea.height() - size.height)}
               : Point{plotArea.left + share.x * (plotArea.width() - size.width), beside(share.y, size.height)};
  return Rect::at(corner, size);
}

bool Mark::isWithin(const Axis& onAxis, const Rect& plotArea) const {
  const double at = std::floor(onAxis.pixelOf(value));
  return onAxis.isHorizontal() ? at >= plotArea.left && at < plotArea.right
                               : at >= plotArea.top && at < plotArea.bottom;
}

void Mark::place(const Axis& onAxis, const Rect& plotArea) const { setPlace(labelPlace(onAxis, plotArea)); }

void Mark::paint(Painter painter, const Axis& onAxis, const Rect& plotArea) const {
  painter = painter.at(z);
  const double at = std::floor(onAxis.pixelOf(value));
  const bool across = onAxis.isHorizontal();
  if (!isWithin(onAxis, plotArea)) return;
  if (across) {
    painter.line({at, plotArea.top}, {at, plotArea.bottom - 1}, lineColor, lineWidth);
  } else {
    painter.line({plotArea.left, at}, {plotArea.right - 1, at}, lineColor, lineWidth);
  }
  // A tick of its own on the axis, outward like the axis's ticks.
  const auto frame = onAxis.lineFrame();
  const Point base = across ? Point{at, frame.line} : Point{frame.line, at};
  if (onAxis.majorTickLength() > 0)
    painter.line(base + frame.out, base + frame.out * onAxis.majorTickLength(), tickColor, lineWidth);
  if (text.empty()) return;
  const Rect place = labelPlace(onAxis, plotArea);
  setPlace(place);
  TextBox::paint(painter.at(labelDepth()), place);
}

}  // namespace vizire
