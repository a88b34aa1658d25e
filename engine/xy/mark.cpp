#include "xy/mark.h"

#include "xy/axis.h"

namespace vizire {

Mark::Mark(const LaidOut& owner, const Theme& theme, double value, Color lineColor)
    : TextBox(owner, theme), value(value), lineColor(lineColor), tickColor(lineColor) {
  alignment = Alignment::Right;
  margins = {3, 3, 1, 1};
  style.color = lineColor;
}

void Mark::setMarkColor(Color line, Color textColor, std::optional<Color> tick) {
  lineColor = line;
  style.color = textColor;
  tickColor = tick.value_or(line);
}

void Mark::paint(Painter painter, const Axis& axis, const Rect& plotArea) const {
  const double at = std::floor(axis.pixelOf(value));
  const bool across = axis.isHorizontal();
  if (across ? at < plotArea.left || at >= plotArea.right : at < plotArea.top || at >= plotArea.bottom) return;
  if (across) {
    painter.line({at, plotArea.top}, {at, plotArea.bottom - 1}, lineColor, lineWidth);
  } else {
    painter.line({plotArea.left, at}, {plotArea.right - 1, at}, lineColor, lineWidth);
  }
  // A tick of its own on the axis, outward like the axis's ticks.
  const auto frame = axis.lineFrame();
  const Point base = across ? Point{at, frame.line} : Point{frame.line, at};
  if (axis.majorTickLength() > 0)
    painter.line(base + frame.out, base + frame.out * axis.majorTickLength(), tickColor, lineWidth);
  if (text.empty()) return;
  // The label stands by the line, at the side of the plot area that its alignment names, above or right of it.
  const Point share = shareOf(alignment);
  const Size size = TextBox::size();
  const Point anchor = across ? Point{at + 1, plotArea.top + share.y * plotArea.height()}
                              : Point{plotArea.left + share.x * plotArea.width(), at};
  const Rect place = across ? Rect::at(anchor, size,
                                       share.y < 0.5   ? Alignment::TopLeft
                                       : share.y > 0.5 ? Alignment::BottomLeft
                                                       : Alignment::Left)
                            : Rect::at(anchor, size,
                                       share.x < 0.5   ? Alignment::BottomLeft
                                       : share.x > 0.5 ? Alignment::BottomRight
                                                       : Alignment::Bottom);
  setPlace(place);
  TextBox::paint(painter, place);
}

}  // namespace vizire
