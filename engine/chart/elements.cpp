#include "chart/elements.h"

#include "core/limits.h"

namespace vizire {

void Box::setBackground(Color color, std::optional<Color> edgeColor, Effect raisedEffect) {
  style.fill = color;
  style.edge = edgeColor.value_or(colors::transparent);
  style.effect = raisedEffect;
}

void Box::setRoundedCorners(double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4) {
  require(r1 >= 0 && r2.value_or(0) >= 0 && r3.value_or(0) >= 0 && r4.value_or(0) >= 0, "a radius is negative");
  style.corners = Corners::of(r1, r2, r3, r4);
}

int Box::getWidth() const { return owner_->layOut(), roundToInt(place_.width()); }
int Box::getHeight() const { return owner_->layOut(), roundToInt(place_.height()); }
int Box::getLeftX() const { return owner_->layOut(), roundToInt(place_.left); }
int Box::getTopY() const { return owner_->layOut(), roundToInt(place_.top); }

std::string Box::getImageCoor(std::optional<double> offsetX, std::optional<double> offsetY) const {
  owner_->layOut();
  const Rect rect = place_.moved({offsetX.value_or(0), offsetY.value_or(0)});
  return "shape=\"rect\" coords=\"" + std::to_string(roundToInt(rect.left)) + "," +
         std::to_string(roundToInt(rect.top)) + "," + std::to_string(roundToInt(rect.right)) + "," +
         std::to_string(roundToInt(rect.bottom)) + "\"";
}

void TextBox::setFontStyle(std::string font, std::optional<int> fontIndex) {
  style.font = std::move(font);
  style.faceIndex = std::max(fontIndex.value_or(0), 0);
}

void TextBox::setFontSize(FontSize height, std::optional<FontSize> width) {
  style.size = height;
  style.width = width.value_or(FontSize{0});
}

void TextBox::setFontAngle(double angle, std::optional<bool> vertical) {
  style.angle = angle;
  update(style.isVertical, vertical);
}

void TextBox::setTruncate(Length maxWidth, int maxLines) {
  require(maxLines >= 0, "maxLines is negative");
  style.maxWidth = maxWidth;
  style.maxLines = maxLines;
}

TextBlock TextBox::block() const {
  TextStyle aligned = style;
  aligned.justification = shareOf(alignment).x;
  return TextBlock(*theme_, text, aligned);
}

Size TextBox::size(const TextBlock& block) const {
  if (fixedSize) return *fixedSize;
  const Size own = block.size();
  return {width.value_or(block.isEmpty() ? 0 : own.width + margins.left + margins.right),
          height.value_or(block.isEmpty() ? 0 : own.height + margins.top + margins.bottom)};
}

void TextBox::paint(Painter painter, const Rect& rect, Margins inset) const {
  const TextBlock text = block();
  paintBackground(painter, rect);
  if (text.isEmpty()) return;
  const Rect inner = rect.shrunk({std::max(margins.left, inset.left), std::max(margins.right, inset.right),
                                  std::max(margins.top, inset.top), std::max(margins.bottom, inset.bottom)});
  text.draw(painter, Rect::at(inner.point(alignment), text.size(), alignment).topLeft());
}

}  // namespace vizire
