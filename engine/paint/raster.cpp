/*
 * Paints the items of a scene into a bitmap, the first at the bottom. The entry points make a
 * Rasterizer for the target, which visits each item and turns paths into coverage runs, text into
 * cached glyph masks or outlines, and images and stamps into blended pixels. Offset, clip and mask
 * say where and how strongly pixels may be painted; a group draws through a copy that has its own
 * values of these, while target, coverage and glyph cache stay shared. paintRun and stamp index
 * the target's rows unchecked, so their callers must keep within the clip.
 */
#include "paint/raster.h"

#include <climits>
#include <cstring>
#include <numeric>

#include "image/resample.h"
#include "paint/glyph_cache.h"

namespace vizire {
namespace {

// A small picture to be stamped many times, with the columns of each row that hold any ink.
struct Sprite {
  struct Span {
    int first = 0, end = 0;
  };

  // A row starts with first equal to end, which stands for no ink. Ink at columns 3 and 7 gives
  // the span from 3 to before 8, so clear pixels in between are still visited and only the clear
  // ends are skipped.
  explicit Sprite(Bitmap pixels) : bitmap(std::move(pixels)), spans(bitmap.height()) {
    for (int y = 0; y < bitmap.height(); ++y) {
      const Rgba* const row = bitmap.row(y);
      Span& span = spans[y];
      for (int x = 0; x < bitmap.width(); ++x) {
        if (!row[x].alpha) continue;
        if (span.first == span.end) span.first = x;
        span.end = x + 1;
      }
    }
  }

  // Must stay declared before `spans`, whose size is read from it during construction.
  Bitmap bitmap;
  std::vector<Span> spans;  // for each row
};

// overOpaque of two pixels side by side, each at its own opacity, in one go.
void pairOverOpaque(Rgba* target, const Rgba* source) {
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
  using Words = std::uint16_t __attribute__((vector_size(16)));
  Bytes under, over;
  std::memcpy(&under, target, sizeof under);
  std::memcpy(&over, source, sizeof over);
  const Words below = __builtin_convertvector(under, Words), above = __builtin_convertvector(over, Words);
  const Words opacity = __builtin_shufflevector(above, above, 3, 3, 3, 3, 7, 7, 7, 7);
  // Each sum stays below 65536, as in overOpaque.
  const Words sum = below * (255 - opacity) + above * opacity + 128;
  // Adding the sum's own high byte before the shift divides by 255 with rounding. With 100 below,
  // 200 above and opacity 128 the sum is 38428, and 38428 + 150 shifted by 8 gives 150. The last
  // step sets both alphas to 255, so the target pixels must have been opaque.
  const Bytes mixed = __builtin_convertvector((sum + (sum >> 8)) >> 8 | Words{0, 0, 0, 255, 0, 0, 0, 255}, Bytes);
  std::memcpy(static_cast<void*>(target), &mixed, sizeof mixed);
}

// Rows of the target that stamps paint together, few enough to stay in the cache.
constexpr int bandRows = 64;

class Rasterizer {
 public:
  Rasterizer(Bitmap& target, Point offset) : target_(target), offset_(offset), clip_(Rect::at({}, target.size())) {}

  void draw(std::span<const Scene::Item> items) {
    if (clip_.isEmpty()) return;
    for (const Scene::Item& item : items) std::visit(*this, item);
  }

  void operator()(const item::Fill& fill) {
    const std::optional<Rect> rectangle = fill.path.asRectangle();
    // The path is tested before the offset is added, so this shortcut counts on offsets in whole
    // pixels. Such a rectangle covers its pixels fully, so neither the fill rule nor smoothing can
    // change it.
    if (!rectangle || !isWhole(*rectangle))
      return sweep(Coverage::of(fill.path), fill.paint, fill.rule, fill.antiAlias);
    const Rect rect = rectangle->moved(offset_).intersection(clip_);
    if (rect.isEmpty()) return;
    constexpr std::uint8_t full = 255;
    for (int y = roundToInt(rect.top); y < rect.bottom; ++y)
      paintRun({roundToInt(rect.left), y, roundToInt(rect.width()), &full, true}, fill.paint);
  }

  void operator()(const item::Stroke& stroke) {
    const auto outline = [&](const Coverage::AddPolygon& add) {
      strokeOutline(stroke.path, stroke.pen, clip_.moved(-offset_), add);
    };
    // A slanted hairline covers less than half of some pixels that it cannot do without.
    sweep(outline, stroke.paint, FillRule::NonZero, stroke.antiAlias, stroke.pen.width <= 1 ? 112 : 128);
  }

  void operator()(const item::Text& text) {
    if (text.color.alpha == 0) return;
    TextSmoothing smoothing = text.smoothing;
    if (smoothing.mode == TextSmoothing::LargeOnly) {
      smoothing.mode = text.em.height >= (text.font->isBold ? 12 : 16) ? TextSmoothing::Fitted : TextSmoothing::None;
    }
    if (smoothing.mode == TextSmoothing::Striped && text.angle != 0) smoothing.mode = TextSmoothing::Grey;
    if (!GlyphCache::suits(text))
      return sweep(Coverage::of(text.outline()), text.color, FillRule::NonZero, smoothing.mode != TextSmoothing::None);

    // Exact only at quarter turns, where rounding strips the small errors of sine and cosine; text
    // at other angles must have left through the outline above.
    const Point along = rounded(turned({1, 0}, text.angle)), down = rounded(turned({0, 1}, text.angle));
    // `start` keeps what this rounding loses along the base line, such as 0.3 for level text at
    // 10.3. What is lost across it is dropped, so the base line lies on whole pixels.
    const Point origin = rounded(text.origin + offset_);
    const double start = dot(text.origin + offset_ - origin, along);
    const Rect reach = clip_.grown(4 * std::max(text.em.width, text.em.height));
    for (const item::Text::Glyph& glyph : text.glyphs) {
      if (!reach.contains(origin + along * glyph.offset)) continue;
      const GlyphCache::Phases& phases = glyphs_.find(text, smoothing, glyph.index);
      const int step = sharpestStep(phases, (start + glyph.offset) * GlyphCache::phases, smoothing);
      // A step counts phases, so its floor gives whole pixels and its low bits the phase. With 4
      // phases, step -1 would be pixel -1 at phase 3. The bit mask needs the number of phases to
      // be a power of two.
      const Point pen =
          origin + along * std::floor(static_cast<double>(step) / GlyphCache::phases) + down * std::round(glyph.rise);
      const Mask& mask = phases[step & (GlyphCache::phases - 1)].mask;
      smoothing.mode == TextSmoothing::Striped ? paintStripes(mask, pen, text.color)
                                               : paintGlyph(mask, pen, along, down, text.color);
    }
  }

  void operator()(const item::Image& image) {
    const Rect place = image.place.moved(offset_);
    if (!place.overlaps(clip_)) return;
    const int width = roundToInt(place.width()), height = roundToInt(place.height());
    if (width == image.bitmap->width() && height == image.bitmap->height())
      return paintBitmap(*image.bitmap, place.topLeft());
    if (width > 0 && height > 0) paintBitmap(resized(*image.bitmap, width, height), place.topLeft());
  }

  void operator()(const item::Group& group) {
    Rasterizer inner = *this;
    inner.offset_ = offset_ + group.offset;
    // Declared out here because inner.mask_ points at it until the group is drawn.
    Mask mask;
    if (group.clip) {
      inner.clip_ = clip_.intersection(wholePixels(group.clip->bounds().moved(offset_)));
      if (inner.clip_.isEmpty()) return;
      // A clip of whole pixels is fully told by inner.clip_; the mask copied from the enclosing
      // group then stays in force.
      if (const std::optional<Rect> rectangle = group.clip->asRectangle(); !rectangle || !isWhole(*rectangle)) {
        mask = Mask(*group.clip, offset_, inner.clip_, FillRule::EvenOdd);
        // The enclosing mask is multiplied in, so that painting needs one lookup however deep
        // groups nest: half of a half leaves a quarter. That mask covers the outer clip, which
        // contains this one.
        for (int y = mask.top; mask_ && y < mask.top + mask.height; ++y) {
          for (int x = mask.left; x < mask.left + mask.width; ++x)
            *mask.at(x, y) = scaledBy(*mask.at(x, y), *mask_->at(x, y));
        }
        inner.mask_ = &mask;
      }
    }
    const Scene& scene = group.asPixels ? *group.asPixels : *group.scene;
    if (group.opacity >= 1) return inner.draw(scene.items());
    // A translucent group is drawn whole first and faded as one, or overlapping items would show
    // through one another: two opaque ones at 0.5 would cover 75% where they meet. The layer is as
    // large as the clip, so its origin is the clip's corner. The mask is applied only when the
    // layer is painted, not twice.
    Bitmap layer(roundToInt(inner.clip_.width()), roundToInt(inner.clip_.height()));
    rasterize(scene.items(), layer, inner.offset_ - inner.clip_.topLeft());
    inner.paintBitmap(layer, inner.clip_.topLeft(), toChannel(255 * group.opacity));
  }

  void operator()(const item::Stamps& stamps) {
    const Size size = stamps.picture.size;
    // A picture that holds pictures of its own, as a chart held twice in a multi-chart does, is drawn once whatever
    // its size: drawn at each place, pictures nested in pictures would cost as much as their places multiplied.
    const bool isLarge = size.width * size.height > 256 * 256 && stamps.picture.scene->depth() == 0;
    if (stamps.corners.size() < 2 || isLarge || size.width < 1 || size.height < 1) {
      for (const Point corner : stamps.corners) (*this)(item::Group{stamps.picture.scene, corner});
      return;
    }
    const Sprite sprite(rasterize(stamps.picture));
    // Band by band, each painted by the stamps that reach it in their order: many stamps scattered over the target
    // would otherwise each fetch their rows from memory.
    const int clipTop = static_cast<int>(clip_.top), clipBottom = static_cast<int>(clip_.bottom);
    const int bands = (clipBottom - clipTop + bandRows - 1) / bandRows;
    // The bands that a stamp touches, as a first and an end. With the clip at row 0, rows 60 to 69
    // give bands 0 to before 2; a stamp outside the clip gives an empty range. Both loops below
    // must get the same answer, or `members` would be overrun.
    const auto bandsOf = [&](Point corner) {
      const int top = roundToInt(corner.y + offset_.y);
      const int first = std::max(top, clipTop), end = std::min(top + sprite.bitmap.height(), clipBottom);
      return first < end ? std::pair((first - clipTop) / bandRows, (end - 1 - clipTop) / bandRows + 1)
                         : std::pair(0, 0);
    };
    // A counting sort by band. Counts go one place up, so that the running sum turns counts of 2,
    // 0 and 3 into starts of 0, 2, 2 and 5; `next` advances while `starts` stays whole. Going
    // through the corners by rising index keeps later stamps on top within a band.
    std::vector<std::uint32_t> starts(bands + 1);
    for (const Point corner : stamps.corners) {
      const auto [first, end] = bandsOf(corner);
      for (int band = first; band < end; ++band) ++starts[band + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> members(starts.back()), next(starts.begin(), starts.end() - 1);
    for (std::uint32_t i = 0; i < stamps.corners.size(); ++i) {
      const auto [first, end] = bandsOf(stamps.corners[i]);
      for (int band = first; band < end; ++band) members[next[band]++] = i;
    }
    for (int band = 0; band < bands; ++band) {
      const int top = clipTop + band * bandRows, bottom = std::min(top + bandRows, clipBottom);
      for (std::uint32_t k = starts[band]; k < starts[band + 1]; ++k)
        stamp(sprite, stamps.corners[members[k]] + offset_, top, bottom);
    }
  }

 private:
  static bool isWhole(const Rect& rect) {
    // Growing to whole pixels can only push edges outwards, so equal sizes mean that none moved.
    // From 0.5 to 2.5 is 2 wide, yet grows to 3.
    const Rect whole = wholePixels(rect);
    return whole.width() == rect.width() && whole.height() == rect.height();
  }

  // A glyph may move a little from its true place, to where its stems fall on whole pixels.
  static int sharpestStep(const GlyphCache::Phases& phases, double ideal, TextSmoothing smoothing) {
    const int nearest = roundToInt(ideal);
    if (smoothing.mode == TextSmoothing::Unfitted || smoothing.mode == TextSmoothing::Striped) return nearest;
    const auto merit = [&](int step) {
      // An ideal of 5.25 costs step 5 a penalty of 0.0025 and step 6 one of 0.0225, so step 6 wins
      // only when it is sharper by more than 0.02. On a tie std::max takes the first listed, the
      // nearest step.
      return phases[step & (GlyphCache::phases - 1)].sharpness - 0.04 * std::pow(step - ideal, 2);
    };
    return std::max({nearest, nearest - 1, nearest + 1}, [&](int a, int b) { return merit(a) < merit(b); });
  }

  void sweep(const Coverage::Polygons& polygons, const Paint& paint, FillRule rule, bool antiAlias,
             int threshold = 128) {
    coverage_.sweep(polygons, offset_, clip_, rule, [&](Coverage::Run run) {
      if (antiAlias) return paintRun(run, paint);
      Bytes whole(run.values, run.values + (run.isUniform ? 1 : run.length));
      for (std::uint8_t& value : whole) value = value >= threshold ? 255 : 0;
      run.values = whole.data();
      paintRun(run, paint);
    });
  }

  void paintRun(const Coverage::Run& run, const Paint& paint) {
    Rgba* const pixels = target_.row(run.y) + run.x;
    if (run.isUniform && *run.values == 255 && paint.color.alpha == 255 && !paint.shader && !mask_) {
      fillPixels(pixels, run.length, paint.color);
      return;
    }
    if (!paint.shader && !mask_) {
      const Rgba color = paint.color;
      for (int i = 0; i < run.length; ++i) {
        const unsigned opacity = scaledBy(color.alpha, run.values[run.isUniform ? 0 : i]);
        if (pixels[i].alpha == 255) {
          pixels[i] = overOpaque(pixels[i], color, opacity);
        } else {
          blend(pixels[i], color, opacity);
        }
      }
      return;
    }
    for (int i = 0; i < run.length; ++i) {
      const Rgba color = paint.shader ? paint.shader->at(pixelCenter(run.x + i, run.y) - offset_) : paint.color;
      blend(pixels[i], color, masked(scaledBy(color.alpha, run.values[run.isUniform ? 0 : i]), run.x + i, run.y));
    }
  }

  unsigned masked(unsigned opacity, int x, int y) const {
    return mask_ ? scaledBy(opacity, *mask_->at(x, y)) : opacity;
  }

  // Rows of the target outside [firstRow, endRow) are left alone.
  void paintBitmap(const Bitmap& bitmap, Point corner, unsigned opacity = 255, int firstRow = INT_MIN,
                   int endRow = INT_MAX) {
    const int left = roundToInt(corner.x), top = roundToInt(corner.y);
    // The column range is the overlap of bitmap and clip; with the corner at -5 and the clip at 0,
    // painting starts from source column 5. Without overlap the loops do not run.
    const int first = std::max(left, static_cast<int>(clip_.left)),
              end = std::min(left + bitmap.width(), static_cast<int>(clip_.right));
    endRow = std::min({endRow, top + bitmap.height(), static_cast<int>(clip_.bottom)});
    for (int y = std::max({firstRow, top, static_cast<int>(clip_.top)}); y < endRow; ++y) {
      const Rgba* const source = bitmap.row(y - top);
      Rgba* const pixels = target_.row(y);
      for (int x = first; x < end; ++x) {
        const Rgba color = source[x - left];
        if (color.alpha) blend(pixels[x], color, masked(scaledBy(color.alpha, opacity), x, y));
      }
    }
  }

  // The rows from `firstRow` to before `endRow`, all within the clip, of what paintBitmap gives; sooner where the
  // sprite's columns lie wholly within the clip.
  void stamp(const Sprite& sprite, Point corner, int firstRow, int endRow) {
    const int left = roundToInt(corner.x), top = roundToInt(corner.y);
    // The quick way has no mask lookup and checks no columns, so anything masked or reaching over
    // the clip's sides goes through paintBitmap. Rows are already limited by the caller's band.
    if (mask_ || left < clip_.left || left + sprite.bitmap.width() > clip_.right)
      return paintBitmap(sprite.bitmap, corner, 255, firstRow, endRow);
    endRow = std::min(endRow, top + sprite.bitmap.height());
    for (int y = std::max(firstRow, top); y < endRow; ++y) {
      const Sprite::Span span = sprite.spans[y - top];
      const Rgba* const source = sprite.bitmap.row(y - top);
      Rgba* const pixels = target_.row(y) + left;
      for (int x = span.first; x < span.end; ++x) {
        // Over an opaque pixel, what blend gives at every opacity, 0 and 255 included.
        if (x + 1 < span.end && (pixels[x].alpha & pixels[x + 1].alpha) == 255) {
          pairOverOpaque(pixels + x, source + x);
          ++x;
        } else if (pixels[x].alpha == 255) {
          pixels[x] = overOpaque(pixels[x], source[x], source[x].alpha);
        } else if (source[x].alpha) {
          blend(pixels[x], source[x], source[x].alpha);
        }
      }
    }
  }

  void paintGlyph(const Mask& mask, Point pen, Point along, Point down, Rgba color) {
    for (int row = mask.top; row < mask.top + mask.height; ++row) {
      for (int column = mask.left; column < mask.left + mask.width; ++column) {
        const unsigned value = *mask.at(column, row);
        if (!value) continue;
        // Mask columns run along the base line and rows away from it. Pen (10, 20), along (0, -1)
        // and down (1, 0) put column 2 of row 1 at (11.5, 17.5), pixel (11, 17). Mapping the
        // centre instead of a corner keeps turned glyphs from slipping by a pixel.
        const Point center = pen + along * (column + 0.5) + down * (row + 0.5);
        if (!clip_.contains(center)) continue;
        const int x = static_cast<int>(center.x), y = static_cast<int>(center.y);
        blend(target_.row(y)[x], color, masked(scaledBy(color.alpha, value), x, y));
      }
    }
  }

  void paintStripes(const Mask& mask, Point pen, Rgba color) {
    for (int row = mask.top; row < mask.top + mask.height; ++row) {
      // Three mask columns make one pixel, so -3 to -1 belong to pixel -1. The mask must start and
      // end at a multiple of three.
      for (int column = mask.left; column < mask.left + mask.width; column += 3) {
        const Point center = pen + pixelCenter(column / 3, row);
        if (!clip_.contains(center)) continue;
        const int x = static_cast<int>(center.x), y = static_cast<int>(center.y);
        Rgba& pixel = target_.row(y)[x];
        const auto blended = [&](int stripe) {
          Rgba result = pixel;
          blend(result, color, masked(scaledBy(color.alpha, mask.at(column, row)[stripe]), x, y));
          return result;
        };
        // Stripes need a known background.
        pixel = pixel.alpha < 255 ? blended(1) : Rgba{blended(2).blue, blended(1).green, blended(0).red, 255};
      }
    }
  }

  Bitmap& target_;
  Point offset_;
  Rect clip_;                   // whole pixels of the target
  const Mask* mask_ = nullptr;  // covers at least the clip
  Coverage& coverage_ = Session::current().shared<Coverage>();
  GlyphCache& glyphs_ = Session::current().shared<GlyphCache>();
};

}  // namespace

Bitmap rasterize(const Picture& picture) {
  const int width = ceilToInt(picture.size.width), height = ceilToInt(picture.size.height);
  std::span<const Scene::Item> items = picture.scene->items();
  // A picture that begins by covering itself with one opaque colour, as most charts do, begins with that colour.
  Rgba background;
  if (const auto* fill = items.empty() ? nullptr : std::get_if<item::Fill>(&items.front())) {
    const std::optional<Rect> rectangle = fill->path.asRectangle();
    // Compared with the rounded-up size: in a picture 99.5 wide the bitmap has 100 columns, and a
    // fill ending at 99.5 does not qualify, since it covers only half of the last column.
    if (rectangle && rectangle->left <= 0 && rectangle->top <= 0 && rectangle->right >= width &&
        rectangle->bottom >= height && !fill->paint.shader && fill->paint.color.alpha == 255) {
      background = fill->paint.color;
      items = items.subspan(1);
    }
  }
  Bitmap bitmap(width, height, background);
  rasterize(items, bitmap);
  return bitmap;
}

void rasterize(std::span<const Scene::Item> items, Bitmap& target, Point offset) {
  Rasterizer(target, offset).draw(items);
}

}  // namespace vizire
