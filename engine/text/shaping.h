// The system's text analysis: the runs of one script, direction and font that a line is made of, in the order in
// which they are shown, each shaped into its font's glyphs.
#pragma once

#include <span>

#include "paint/font.h"

namespace vizire {

struct ShapedGlyph {
  int index;
  std::size_t character, count;  // those that the glyph stands for, in the line; none for a part of the one before
  double advance, shift, rise;   // in ems; the shift to the right and the rise downwards are of the glyph alone
};

struct ShapedRun {
  std::size_t face;
  std::size_t begin, end;  // the characters, in logical order
  bool isRightToLeft;
  std::vector<ShapedGlyph> glyphs;  // from left to right
};

namespace platform {

// Lays out one line, given in logical order with the face of each character; `fonts` holds the font of each face.
// Empty where the text needs no analysis or the system has none: each character is then one glyph of its font, from
// left to right.
std::vector<ShapedRun> shapeLine(std::u32string_view text, std::span<const std::size_t> faces,
                                 std::span<const Font* const> fonts);

}  // namespace platform
}  // namespace vizire
