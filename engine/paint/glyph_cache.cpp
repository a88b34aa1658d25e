/*
 * Draws glyphs into small masks and keeps them for later calls. GlyphCache::find scales the
 * outline to the em, fits its heights to the pixel rows if the text is small enough, and renders
 * it at four shifts within a pixel. Rendering takes coverage from Mask, measures its sharpness,
 * and then applies the smoothing mode and gamma.
 */
#include "paint/glyph_cache.h"

namespace vizire {
namespace {

constexpr double largestCachedEm = 64, largestFittedEm = 28;
constexpr std::size_t capacity = 4000;

// Stretches a glyph upright so that the tops of small letters and of capitals lie on pixel edges, as the base line
// does. Horizontal strokes then fill a row rather than smear over two.
double fittedHeight(double height, const Font& font, double em) {
  const double small = font.xHeight * em, capital = font.capHeight * em;
  // Parts below the base line stay as they are, and so does any font without usable heights for
  // both letters. This also keeps the divisions below from a zero.
  if (height <= 0 || small <= 0 || capital <= small) return height;
  const double fittedSmall = std::max(std::floor(small + 0.6), 1.0);
  // For heights of 6 and 8.4 pixels the fitted ones are 6 and 9. A point at 7.2, halfway between,
  // then moves to 7.5, and one at 10.4 moves to 11.
  const double fittedCapital = std::max(std::floor(capital + 0.7), fittedSmall + 1);
  if (height <= small) return height * fittedSmall / small;
  if (height <= capital) return std::lerp(fittedSmall, fittedCapital, (height - small) / (capital - small));
  return fittedCapital + height - capital;
}

// Each stripe takes light from its neighbours, which evens out the colours.
void spreadStripes(Mask& mask) {
  // A copy is read, since a stripe already changed would pass its light on twice. The weights 1,
  // 2, 3, 2, 1 add up to 9, so even areas keep their value, and a lone 255 spreads to 28, 56, 85,
  // 56, 28.
  const Bytes sharp = mask.values;
  for (std::size_t i = 2; i + 2 < sharp.size(); ++i) {
    mask.values[i] = static_cast<std::uint8_t>(
        (sharp[i - 2] + 2 * sharp[i - 1] + 3 * sharp[i] + 2 * sharp[i + 1] + sharp[i + 2]) / 9);
  }
}

// In whole pixels a thin stroke must not drop out: where no pixel is half covered, the best one is taken.
void makeBlackAndWhite(Mask& mask) {
  const Bytes grey = mask.values;
  const std::size_t down = mask.width;
  for (std::size_t i = down; i + down < grey.size(); ++i) {
    // Strict on one side only, so that of two equal neighbours one is taken: 0, 100, 100, 0
    // becomes 0, 255, 0, 0.
    const auto isRidge = [&](std::size_t step) { return grey[i] > grey[i - step] && grey[i] >= grey[i + step]; };
    mask.values[i] = grey[i] >= 128 || (grey[i] >= 80 && (isRidge(1) || isRidge(down))) ? 255 : 0;
  }
}

GlyphCache::Glyph render(const Path& outline, double shift, TextSmoothing smoothing) {
  GlyphCache::Glyph glyph;
  const double stripes = smoothing.mode == TextSmoothing::Striped ? 3 : 1;
  // The extra pixel on each side leaves room for light to spread. The intersection limits the mask
  // to 256 pixels from the origin, however large the outline.
  const Rect pixels =
      wholePixels(outline.bounds().moved({shift, 0})).grown(1).intersection(Rect{}.grown(4 * largestCachedEm));
  glyph.mask = Mask(outline.mapped([=](Point p) {
    return Point{(p.x + shift) * stripes, p.y};
  }),
                    {}, {pixels.left * stripes, pixels.top, pixels.right * stripes, pixels.bottom}, FillRule::NonZero);
  // Sharpness is the mean cover weighted by ink: 1 if all inked pixels are full, about 0.5 if all
  // are half covered. It is taken before the steps below change the values, and the divisor of at
  // least 1 serves blank glyphs.
  double ink = 0;
  for (const double value : glyph.mask.values) ink += value, glyph.sharpness += value * value / 255;
  glyph.sharpness /= std::max(ink, 1.0);

  if (smoothing.mode == TextSmoothing::Striped) spreadStripes(glyph.mask);
  if (smoothing.mode == TextSmoothing::None) makeBlackAndWhite(glyph.mask);
  // A gamma above 1 strengthens partial cover: at 1.25 a value of 64 becomes 84, while 0 and 255
  // stay.
  const double gamma = smoothing.gamma > 0 ? smoothing.gamma : smoothing.mode == TextSmoothing::Unfitted ? 1 : 1.25;
  for (std::uint8_t& value : glyph.mask.values) {
    if (value) value = toChannel(255 * std::pow(value / 255.0, 1 / gamma));
  }
  return glyph;
}

}  // namespace

bool GlyphCache::suits(const item::Text& text) {
  return std::fmod(text.angle, 90) == 0 && std::max(text.em.width, text.em.height) <= largestCachedEm;
}

const GlyphCache::Phases& GlyphCache::find(const item::Text& text, TextSmoothing smoothing, int glyph) {
  const auto key = std::tuple(glyph, text.font->id, text.em.width, text.em.height, smoothing.encode());
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const bool isFitted = smoothing.mode != TextSmoothing::Unfitted && text.em.height <= largestFittedEm;
  const Path outline = text.font->outline(glyph).mapped([&](Point p) {
    // The outline's y runs down but fittedHeight counts upwards from the base line, so the sign is
    // turned before and after.
    const double height = -p.y * text.em.height;
    return Point{p.x * text.em.width, isFitted ? -fittedHeight(height, *text.font, text.em.height) : -height};
  });
  Phases rendered;
  for (int phase = 0; phase < phases; ++phase)
    rendered[phase] = render(outline, static_cast<double>(phase) / phases, smoothing);
  // The whole cache is dropped when full, which ends every reference returned so far. It happens
  // before the new entry goes in, so that the result survives.
  if (glyphs_.size() >= capacity) glyphs_.clear();
  return glyphs_[key] = std::move(rendered);
}

}  // namespace vizire
