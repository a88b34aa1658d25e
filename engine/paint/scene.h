// What every chart paints and every output format reads: a list of items, the first at the bottom.
#pragma once

#include <variant>

#include "paint/font.h"
#include "paint/paint.h"
#include "paint/stroker.h"

namespace vizire {

class Scene;

// A scene with its size, from (0, 0).
struct Picture {
  static Picture of(std::shared_ptr<const Bitmap> bitmap);
  explicit operator bool() const { return scene != nullptr; }

  Size size;
  std::shared_ptr<const Scene> scene;
};

enum class FillRule { NonZero, EvenOdd };

namespace item {

struct Fill {
  Path path;
  Paint paint;
  FillRule rule = FillRule::NonZero;
  bool antiAlias = true;
};

struct Stroke {
  Path path;
  Paint paint;
  Pen pen;
  bool antiAlias = true;
};

// Glyphs of one font along one base line.
struct Text {
  struct Glyph {
    int index;
    char32_t character;
    double offset;                     // along the base line
    double rise = 0;                   // downwards from it
    std::size_t first = 0, count = 1;  // of a shaped glyph, the characters that it stands for
  };

  Point placeOf(const Glyph& glyph) const { return origin + turned({glyph.offset, glyph.rise}, angle); }
  Path outline() const;

  std::shared_ptr<const Font> font;
  Size em;  // in pixels
  Point origin;
  double angle = 0;           // counterclockwise
  std::vector<Glyph> glyphs;  // from left to right
  // What the glyphs stand for, in reading order, where they are shaped; else each glyph is its character.
  std::u32string characters;
  bool isRightToLeft = false;
  double start = 0, width = 0;  // of a shaped run, along the base line
  Rgba color;                   // when transparent, the text is only there to be searched
  TextSmoothing smoothing;
};

struct Image {
  std::shared_ptr<const Bitmap> bitmap;
  Rect place;
};

struct Group {
  std::shared_ptr<const Scene> scene;
  Point offset;              // in whole pixels
  std::optional<Path> clip;  // in the outer scene's coordinates, filled by the even-odd rule
  double opacity = 1;
  // Drawn in place of the scene where the output is pixels: the same drawing, kept as shapes for vector formats.
  std::shared_ptr<const Scene> asPixels;
};

// One small picture in many places.
struct Stamps {
  Picture picture;
  std::vector<Point> corners;  // the top left of each, in whole pixels
  bool asPixels = false;       // even in a vector format
};

}  // namespace item

class Scene {
 public:
  using Item = std::variant<item::Fill, item::Stroke, item::Text, item::Image, item::Group, item::Stamps>;

  void add(Item item);
  void append(Scene other);

  const std::vector<Item>& items() const { return items_; }
  // How many items there are to draw, and how deep they nest, with those of the scenes within.
  std::size_t weight() const { return weight_; }
  int depth() const { return depth_; }

 private:
  std::vector<Item> items_;
  std::size_t weight_ = 0;
  int depth_ = 0;
};

// The smallest rectangle of whole pixels around it.
inline Rect wholePixels(const Rect& rect) {
  return {std::floor(rect.left), std::floor(rect.top), std::ceil(rect.right), std::ceil(rect.bottom)};
}

}  // namespace vizire
