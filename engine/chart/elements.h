// Boxes, text boxes and lines: what stands on a chart, or labels one of its parts.
#pragma once

#include "paint/box_style.h"
#include "text/text_block.h"

namespace vizire {

// Whoever lays a box out; a question about its geometry asks it to do so first.
class LaidOut {
 public:
  virtual void layOut() const = 0;

 protected:
  ~LaidOut() = default;
};

// A rectangle with a background. Its owner places it where the client did not.
class Box : public Object {
 public:
  explicit Box(const LaidOut& owner) : owner_(&owner) {}

  // What a client set, of what a box can take from the style of its row, its column or its table.
  enum Setting : unsigned {
    font = 1 << 0,
    fontSize = 1 << 1,
    fontAngle = 1 << 2,
    fontColor = 1 << 3,
    alignment = 1 << 4,
    margins = 1 << 5,
    wrapping = 1 << 6,
    backgroundSetting = 1 << 7,
    corners = 1 << 8,
  };

  void setPos(double x, double y) { position = Point{x, y}; }
  void setSize(Length width, Length height) { fixedSize = Size{width, height}; }
  void setBackground(Color color, std::optional<Color> edgeColor, Effect raisedEffect);
  void setZOrder(int order) { z = order; }
  void setRoundedCorners(double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4);

  int getWidth() const;
  int getHeight() const;
  int getLeftX() const;
  int getTopY() const;
  // The area of an HTML image map, moved by the offsets.
  std::string getImageCoor(std::optional<double> offsetX, std::optional<double> offsetY) const;

  // Where it was drawn when its owner last laid it out; empty if it was not.
  const Rect& place() const { return place_; }
  void setPlace(const Rect& place) const { place_ = place; }
  void paintBackground(Painter painter, const Rect& rect) const { paintBox(painter, rect, background); }
  const LaidOut& owner() const { return *owner_; }

  std::optional<Point> position;
  std::optional<Size> fixedSize;
  BoxStyle background;
  int z = 0;
  unsigned settings = 0;

 private:
  const LaidOut* owner_;
  mutable Rect place_;
};

// A box with text in it. Its alignment says where the text lies in the box, and which point of the box is at its
// position.
class TextBox : public Box {
 public:
  TextBox(const LaidOut& owner, const Theme& theme) : Box(owner), theme_(&theme) {}

  void setText(std::string shown) { text = std::move(shown); }
  void setAlignment(Alignment side) { alignment = side, settings |= Setting::alignment; }
  void setFontStyle(std::string fontName, std::optional<int> fontIndex);
  void setFontSize(FontSize fontHeight, std::optional<FontSize> fontWidth);
  void setFontAngle(double angle, std::optional<bool> vertical);
  void setFontColor(Color color) { style.color = color, settings |= Setting::fontColor; }
  // The font, its size, colour and angle at once, as the style members of labels give them.
  void setFont(std::string fontName, FontSize fontHeight, Color color, double angle) {
    setFontStyle(std::move(fontName), {}), setFontSize(fontHeight, {}), setFontColor(color), setFontAngle(angle, {});
  }
  void setMargin2(Length left, Length right, Length top, Length bottom) {
    margins = {left, right, top, bottom}, settings |= Setting::margins;
  }
  void setMargin(Length margin) { setMargin2(margin, margin, margin, margin); }
  void setWidth(Length fixedWidth) { width = fixedWidth; }
  void setHeight(Length fixedHeight) { height = fixedHeight; }
  void setMaxWidth(Length maxWidth) { style.maxWidth = maxWidth, settings |= Setting::wrapping; }
  void setTruncate(Length maxWidth, int maxLines);

  // This box, with what it did not set taken from a style.
  void inheritFrom(const TextBox& style);

  TextBlock block() const;
  // Of the whole box: the text and the margins, unless the client fixed it.
  Size size(const TextBlock& block) const;
  virtual Size size() const { return size(block()); }
  // Where the box lies with its aligned point at the anchor.
  Rect placeAt(Point anchor) const { return Rect::at(anchor, size(), alignment); }
  // `inset` keeps the text further from the edges than the margins do.
  void paint(Painter painter, const Rect& rect, Margins inset = {}) const;
  // Draws this box with another text, its `side` at the anchor, and keeps where it went as its place: a data label
  // that the client set up as a box of its own.
  void paintWith(std::string shown, Painter painter, Point anchor, Alignment side) const;

  const Theme& theme() const { return *theme_; }

  std::string text;
  TextStyle style;
  Alignment alignment = Alignment::TopLeft;
  Margins margins;
  std::optional<double> width, height;

 private:
  const Theme* theme_;
};

// A straight line, drawn from the pixel of one end to that of the other.
class Line : public Object {
 public:
  void setPos(double x1, double y1, double x2, double y2) { from = {x1, y1}, to = {x2, y2}; }
  void setColor(Color lineColor) { color = lineColor; }
  void setWidth(Length lineWidth) { width = lineWidth; }
  void setZOrder(int order) { z = order; }
  void paint(Painter painter) const { painter.line(from, to, color, width); }

  Point from, to;
  Color color = colors::line;
  double width = 1;
  int z = 0;
};

}  // namespace vizire
