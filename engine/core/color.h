#pragma once

#include <cstdint>
#include <vector>

namespace vizire {

// A colour as clients know it: 0xTTRRGGBB, TT being the transparency. The values that would be wholly transparent
// are put to other uses, told apart by bits 20 to 23:
//   0xFF0.....        transparent
//   0xFF1 to 0xFFC    a metal colour, see paint/codes.h
//   0xFFD and 0xFFE   a special colour: its number in the session's table
//   0xFFFFnnnn        palette entry n
struct Color {
  std::uint32_t bits = 0;

  static constexpr std::uint32_t firstSpecial = 0xFFD00000, specialCount = 0x200000;
  static constexpr Color paletteEntry(int entry) { return {0xFFFF0000 | static_cast<std::uint32_t>(entry)}; }

  constexpr bool isPlain() const { return bits < 0xFF000000; }
  constexpr bool isMetal() const { return bits >= 0xFF100000 && bits < firstSpecial; }
  constexpr bool isSpecial() const { return bits - firstSpecial < specialCount; }
  constexpr bool isPaletteEntry() const { return bits >= 0xFFFF0000; }
  bool operator==(const Color&) const = default;
};
using Colors = std::vector<Color>;

namespace colors {
inline constexpr Color transparent{0xFF000000};
inline constexpr Color black{0x000000};
inline constexpr Color white{0xFFFFFF};
inline constexpr Color background = Color::paletteEntry(0);
inline constexpr Color line = Color::paletteEntry(1);
inline constexpr Color text = Color::paletteEntry(2);
inline constexpr Color sameAsMain = Color::paletteEntry(7);
inline constexpr Color automatic{0xFFFFFFFF};  // -1 in a list of colours
inline constexpr int firstDataEntry = 8;
}  // namespace colors

// An edge or label colour, given the fill colour of what it belongs to.
constexpr Color orMain(Color color, Color main) { return color == colors::sameAsMain ? main : color; }

// The definition of a dash, gradient, pattern or zone colour; see paint/brush.h.
struct SpecialColor {
  virtual ~SpecialColor() = default;
};

}  // namespace vizire
