#pragma once

#include <array>
#include <map>

#include "paint/coverage.h"

namespace vizire {

// The pixels of small glyphs that stand upright or on their side.
class GlyphCache {
 public:
  static constexpr int phases = 4;  // positions within a pixel

  struct Glyph {
    Mask mask;  // around the origin, as if upright; with three values for each pixel when striped
    double sharpness = 0;
  };
  using Phases = std::array<Glyph, phases>;

  static bool suits(const item::Text& text);

  // Good until the next call. The smoothing is never LargeOnly.
  const Phases& find(const item::Text& text, TextSmoothing smoothing, int glyph);

 private:
  std::map<std::tuple<int, std::uint64_t, double, double, int>, Phases> glyphs_;
};

}  // namespace vizire
