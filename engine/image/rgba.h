#pragma once

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/color.h"
#include "core/numbers.h"

namespace vizire {

// A pixel. Alpha is opacity, and is not multiplied into the others.
struct alignas(4) Rgba {
  std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;

  // Of a plain colour; anything else is transparent.
  static constexpr Rgba of(Color color) {
    return color.isPlain() ? std::bit_cast<Rgba>(color.bits ^ 0xFF000000) : Rgba{};
  }
  constexpr Color color() const { return alpha ? Color{bits() ^ 0xFF000000} : colors::transparent; }
  constexpr std::uint32_t bits() const { return std::bit_cast<std::uint32_t>(*this); }
  constexpr bool operator==(const Rgba& other) const { return bits() == other.bits(); }

  constexpr Rgba withAlpha(int opacity) const { return {blue, green, red, static_cast<std::uint8_t>(opacity)}; }
  constexpr int luminance() const { return (77 * red + 150 * green + 29 * blue + 128) >> 8; }
};

inline constexpr Rgba opaqueWhite{255, 255, 255, 255}, opaqueBlack{0, 0, 0, 255};

// Sets `count` pixels to one colour, many bytes at a time.
inline void fillPixels(Rgba* pixels, std::size_t count, Rgba color) {
  if (color.blue == color.green && color.green == color.red && color.red == color.alpha) {
    std::memset(static_cast<void*>(pixels), color.red, count * sizeof(Rgba));
    return;
  }
  Rgba block[16];
  std::fill_n(block, 16, color);
  std::size_t done = 0;
  for (; done + 16 <= count; done += 16) std::memcpy(static_cast<void*>(pixels + done), block, sizeof block);
  for (; done < count; ++done) pixels[done] = color;
}

// Rounded half up and held within 0 to 255, as std::clamp(roundToInt(level), 0, 255) would give; nothing for NaN.
inline std::uint8_t toChannel(double level) {
  if (!(level > 0)) return 0;
  // Half up, as roundToInt rounds: the level is positive here.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return level >= 254.5 ? 255 : static_cast<std::uint8_t>(level + 0.5);
}

// A wholly transparent end lends no colour.
inline Rgba mixed(Rgba a, Rgba b, double share) {
  if (!a.alpha) a = b.withAlpha(0);
  if (!b.alpha) b = a.withAlpha(0);
  const auto mix = [share](int from, int to) { return toChannel(from + (to - from) * share); };
  return {mix(a.blue, b.blue), mix(a.green, b.green), mix(a.red, b.red), mix(a.alpha, b.alpha)};
}

// Below 1 towards black, above 1 towards white: 2 is half way there.
inline Rgba brightened(Rgba color, double brightness) {
  const auto adjust = [brightness](int level) {
    return toChannel(brightness <= 1 ? level * brightness : 255 - (255 - level) / brightness);
  };
  return {adjust(color.blue), adjust(color.green), adjust(color.red), color.alpha};
}

constexpr unsigned scaledBy(unsigned level, unsigned factor) { return ((level * factor + 128) * 257) >> 16; }

// What `blend` gives over an opaque pixel, at every opacity from 0 to 255; small enough for the loops that paint many
// pixels to keep in line.
inline Rgba overOpaque(Rgba target, Rgba source, unsigned opacity) {
  // Two channels at a time.
  const auto mix = [opacity](std::uint32_t under, std::uint32_t over) {
    const std::uint32_t sum = (under & 0xFF00FF) * (255 - opacity) + (over & 0xFF00FF) * opacity + 0x800080;
    return (sum + (sum >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
  };
  return std::bit_cast<Rgba>(mix(target.bits(), source.bits()) | mix(target.bits() >> 8, source.bits() >> 8) << 8 |
                             0xFF000000);
}

// Paints `source`, with this opacity in place of its own, over `target`.
inline void blend(Rgba& target, Rgba source, unsigned opacity) {
  if (opacity == 255 || (opacity && !target.alpha)) {
    target = source.withAlpha(static_cast<int>(opacity));
  } else if (target.alpha == 255) {
    target = overOpaque(target, source, opacity);
  } else if (opacity) {
    const unsigned under = scaledBy(target.alpha, 255 - opacity), total = under + opacity;
    const auto mix = [=](unsigned a, unsigned b) {
      return static_cast<std::uint8_t>((a * under + b * opacity + total / 2) / total);
    };
    target = {mix(target.blue, source.blue), mix(target.green, source.green), mix(target.red, source.red),
              static_cast<std::uint8_t>(total)};
  }
}

inline Rgba over(Rgba top, Rgba bottom) { return blend(bottom, top, top.alpha), bottom; }

}  // namespace vizire
