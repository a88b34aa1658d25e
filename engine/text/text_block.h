#pragma once

#include "paint/painter.h"

namespace vizire {

// In points.
struct FontSize {
  operator double() const { return points; }
  double points;
};

template <>
struct FromArgument<FontSize> {
  static FontSize from(const Argument& argument);
};

struct TextStyle {
  std::string font;
  int faceIndex = 0;
  double size = 8;
  double width = 0;  // of the font, in points; 0 for its size
  Color color = colors::text;
  double angle = 0;          // counterclockwise
  bool isVertical = false;   // each letter under the one before
  double maxWidth = 0;       // longer lines are wrapped; 0 for no limit
  int maxLines = 0;          // what is left over becomes an ellipsis; 0 for no limit
  double justification = 0;  // 0 left, 0.5 centred, 1 right
};

// Text with mark-up, laid out. Empty text takes no room.
class TextBlock {
 public:
  TextBlock() = default;
  TextBlock(const Theme& theme, std::string_view text, const TextStyle& style);

  bool isEmpty() const { return lines_.empty(); }
  // In whole pixels: of the upright box around the turned text, and of the text before it is turned.
  Size size() const;
  Size unturnedSize() const { return size_; }
  double lineHeight() const { return lineHeight_; }
  double lineDistance() const { return lineHeight_ + lineGap_; }

  // `color` stands in for the style's, but not for colours in the mark-up.
  void draw(Painter painter, Point topLeft, std::optional<Color> color = {}) const;

 private:
  struct Face {
    std::shared_ptr<const Font> font;
    Size em;
    std::optional<Color> color;
    Picture picture;  // in place of a letter
  };
  struct Letter {
    char32_t character;  // '\n' for a break; of a shaped glyph, the first that it stands for
    int glyph;
    std::size_t face;
    double kerning, advance;
    double shift = 0, rise = 0;        // of the glyph alone, to the right and downwards
    std::size_t first = 0, count = 1;  // of a shaped glyph, the characters of its run that it stands for
  };
  // Letters of one face and direction, as the system's text analysis put them.
  struct Run {
    std::size_t end;  // of its letters in the line, after those of the runs before it
    bool isRightToLeft;
    std::u32string characters;  // in reading order
  };
  struct Line {
    std::vector<Letter> letters;  // in reading order, and from left to right once arranged
    std::vector<Run> runs;        // none where each letter is one character, from left to right
    double width = 0, baseline = 0;
  };

  std::vector<Letter> shape(const Theme& theme, std::string_view text, const TextStyle& style);
  Letter letterOf(char32_t character, std::size_t face) const;
  std::vector<struct ShapedRun> shapeLetters(std::span<const Letter> letters) const;
  void takeShapedAdvances(std::span<Letter> letters) const;
  void breakLines(std::vector<Letter> letters, const TextStyle& style);
  void arrange(Line& line) const;
  void addEllipsis(double maxWidth);
  void measure();

  std::vector<Face> faces_;
  std::vector<Line> lines_;
  Size size_;
  double lineHeight_ = 0, lineGap_ = 0, angle_ = 0, justification_ = 0;
  Color color_;
};

}  // namespace vizire
