/*
 * Setters store what the client gives and raise a bit in `settings`; inheritFrom then fills, from
 * a style, the groups whose bit is still clear. To draw text, block() joins the text with its
 * style, size() adds the margins, and paint() draws the background before the text. Questions
 * about geometry make the owner lay out first, since they are answered from the place stored for
 * the box.
 */
#include "chart/elements.h"

#include "core/limits.h"

namespace vizire {

void Box::setBackground(Color color, std::optional<Color> edgeColor, Effect raisedEffect) {
  background.fill = color;
  // Without an edge colour the edge becomes transparent, even if an earlier call gave one.
  background.edge = edgeColor.value_or(colors::transparent);
  background.effect = raisedEffect;
  settings |= Setting::backgroundSetting;
}

void Box::setRoundedCorners(double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4) {
  require(r1 >= 0 && r2.value_or(0) >= 0 && r3.value_or(0) >= 0 && r4.value_or(0) >= 0, "a radius is negative");
  background.corners = Corners::of(r1, r2, r3, r4);
  settings |= Setting::corners;
}

int Box::getWidth() const { return owner_->layOut(), roundToInt(place_.width()); }
int Box::getHeight() const { return owner_->layOut(), roundToInt(place_.height()); }
int Box::getLeftX() const { return owner_->layOut(), roundToInt(place_.left); }
int Box::getTopY() const { return owner_->layOut(), roundToInt(place_.top); }

std::string Box::getImageCoor(std::optional<double> offsetX, std::optional<double> offsetY) const {
  owner_->layOut();
  const Rect rect = place_.moved({offsetX.value_or(0), offsetY.value_or(0)});
  // Each edge is rounded by itself, so the corners can differ from what getLeftX() and getWidth()
  // add up to: a box from 10.4 to 20.6 has edges at 10 and 21, but its width of 10.2 rounds to 10.
  return "shape=\"rect\" coords=\"" + std::to_string(roundToInt(rect.left)) + "," +
         std::to_string(roundToInt(rect.top)) + "," + std::to_string(roundToInt(rect.right)) + "," +
         std::to_string(roundToInt(rect.bottom)) + "\"";
}

void TextBox::setFontStyle(std::string fontName, std::optional<int> fontIndex) {
  style.font = std::move(fontName);
  style.faceIndex = std::max(fontIndex.value_or(0), 0);
  settings |= Setting::font;
}

void TextBox::setFontSize(FontSize fontHeight, std::optional<FontSize> fontWidth) {
  style.size = fontHeight;
  style.width = fontWidth.value_or(FontSize{0});
  settings |= Setting::fontSize;
}

void TextBox::setFontAngle(double angle, std::optional<bool> vertical) {
  style.angle = angle;
  update(style.isVertical, vertical);
  settings |= Setting::fontAngle;
}

void TextBox::setTruncate(Length maxWidth, int maxLines) {
  require(maxLines >= 0, "maxLines is negative");
  style.maxWidth = maxWidth;
  style.maxLines = maxLines;
  settings |= Setting::wrapping;
}

// The first style applied wins, so the nearest one must come first. A box that set only its font,
// given a base with font and fontSize, keeps its font, takes the size and ends with both bits.
void TextBox::inheritFrom(const TextBox& base) {
  const auto take = [&](Setting setting, auto member) {
    if (!(settings & setting) && (base.settings & setting)) member(*this, base);
  };
  take(Setting::font, [](TextBox& to, const TextBox& from) {
    to.style.font = from.style.font, to.style.faceIndex = from.style.faceIndex;
  });
  take(Setting::fontSize,
       [](TextBox& to, const TextBox& from) { to.style.size = from.style.size, to.style.width = from.style.width; });
  take(Setting::fontAngle, [](TextBox& to, const TextBox& from) {
    to.style.angle = from.style.angle, to.style.isVertical = from.style.isVertical;
  });
  take(Setting::fontColor, [](TextBox& to, const TextBox& from) { to.style.color = from.style.color; });
  take(Setting::alignment, [](TextBox& to, const TextBox& from) { to.alignment = from.alignment; });
  take(Setting::margins, [](TextBox& to, const TextBox& from) { to.margins = from.margins; });
  take(Setting::wrapping, [](TextBox& to, const TextBox& from) {
    to.style.maxWidth = from.style.maxWidth, to.style.maxLines = from.style.maxLines;
  });
  take(Setting::backgroundSetting, [](TextBox& to, const TextBox& from) {
    // Corners have a bit of their own, so a base that set only a background must not flatten the
    // box's corners.
    const Corners kept = to.background.corners;
    to.background = from.background, to.background.corners = kept;
  });
  take(Setting::corners, [](TextBox& to, const TextBox& from) { to.background.corners = from.background.corners; });
  // This has to follow every take(), which would otherwise find the bits already raised and copy
  // nothing.
  settings |= base.settings;
}

TextBlock TextBox::block() const {
  TextStyle aligned = style;
  aligned.justification = shareOf(alignment).x;
  return TextBlock(*theme_, text, aligned);
}

Size TextBox::size(const TextBlock& block) const {
  if (fixedSize) return *fixedSize;
  const Size own = block.size();
  // Each side is settled separately. A text 40 wide with margins of 5 gives 50, while an empty one
  // gives 0, without margins.
  return {width.value_or(block.isEmpty() ? 0 : own.width + margins.left + margins.right),
          height.value_or(block.isEmpty() ? 0 : own.height + margins.top + margins.bottom)};
}

void TextBox::paintWith(std::string shown, Painter painter, Point anchor, Alignment side) const {
  // The other text goes into a copy, so this box keeps its own. The copy is discarded, which is
  // why the place is stored on this box below.
  TextBox box = *this;
  box.text = std::move(shown);
  const Rect place = Rect::at(anchor, box.size(), side);
  box.paint(painter, place);
  setPlace(place);
}

void TextBox::paint(Painter painter, const Rect& rect, Margins inset) const {
  const TextBlock content = block();
  paintBackground(painter, rect);
  if (content.isEmpty()) return;
  // The larger of margin and inset counts, not their sum: 5 and 8 keep the text 8 from the edge.
  const Rect inner = rect.shrunk({std::max(margins.left, inset.left), std::max(margins.right, inset.right),
                                  std::max(margins.top, inset.top), std::max(margins.bottom, inset.bottom)});
  content.draw(painter, Rect::at(inner.point(alignment), content.size(), alignment).topLeft());
}

}  // namespace vizire
