/*
 * Turns a picture into a palette and one palette index for each pixel. An exact palette is tried
 * first; if there are too many colours, a histogram of them is split into clusters, whose colours
 * make up the palette, and each pixel goes to the nearest entry, with dithering if asked. Greys
 * skip the choice and use evenly spaced levels. Both ways end in the same mapping step, which
 * scales ordered dithering by the spacing they pass.
 */
#include "image/quantize.h"

#include <array>
#include <bit>
#include <unordered_map>

namespace vizire {
namespace {

using Channels = std::array<int, 4>;

// The dithering errors are kept in this same order, blue, green, red.
Channels channelsOf(Rgba pixel) { return {pixel.blue, pixel.green, pixel.red, pixel.alpha}; }

struct Shade {
  Rgba color;
  double count;
};

// Photographs have too many colours to count one by one, so low bits are dropped until the table is small.
std::vector<Shade> histogram(const Bitmap& bitmap) {
  for (const std::uint32_t mask : {0xFFFFFFFFu, 0xFCFCFCFCu, 0xF0F0F0F0u}) {
    std::unordered_map<std::uint32_t, std::size_t> places;
    std::vector<Shade> shades;
    std::size_t place = 0;
    for (const Rgba pixel : bitmap.pixels()) {
      // A run of one colour skips the lookup.
      if (shades.empty() || pixel != shades[place].color)
        place = places.try_emplace(pixel.bits() & mask, shades.size()).first->second;
      // The first colour met stands for its whole group: with the second mask, levels 100 to 103
      // share one place.
      if (place == shades.size()) shades.push_back({pixel, 0});
      ++shades[place].count;
      // Too many shades end this try, and the next mask starts afresh. The last mask leaves 16
      // levels in each of four channels, at most 65536 keys, so it cannot go over.
      if (shades.size() > 0x10000) break;
    }
    if (shades.size() <= 0x10000) return shades;
  }
  return {};
}

struct Cluster {
  explicit Cluster(std::span<Shade> group) : members(group) {
    double total = 0;
    std::array<double, 4> squares{};
    // A cluster needs at least one member.
    const Shade* commonest = &members[0];
    for (const Shade& shade : members) {
      // The square root keeps the background from starving the thin lines.
      const double weight = std::sqrt(shade.count);
      total += weight;
      if (shade.count > commonest->count) commonest = &shade;
      for (int c = 0; const int level : channelsOf(shade.color))
        mean[c] += weight * level, squares[c++] += weight * level * level;
    }
    for (int c = 0; c < 4; ++c) {
      mean[c] /= total;
      // The weighted sum of squared distances from the mean: levels 10 and 20 of weight 1 give 500
      // - 2 * 225 = 50.
      const double spread = squares[c] - total * mean[c] * mean[c];
      // A single shade keeps an error of zero and so is not split. The channel with the largest
      // spread is the one to split on.
      if (members.size() > 1 && spread > error) error = spread, widest = c;
    }
    // A flat area keeps its exact colour.
    color = std::sqrt(commonest->count) > total / 4
                ? commonest->color
                : Rgba{toChannel(mean[0]), toChannel(mean[1]), toChannel(mean[2]), toChannel(mean[3])};
  }

  std::span<Shade> members;
  std::array<double, 4> mean{};
  double error = 0;
  int widest = 0;
  Rgba color;
};

// Splits the cluster with the largest error at its mean, again and again.
std::vector<Rgba> choosePalette(const Bitmap& bitmap, int colorCount) {
  std::vector<Shade> shades = histogram(bitmap);
  // Clusters are views into this vector, so it must keep its size while they are in use.
  std::vector<Cluster> clusters = {Cluster(shades)};
  while (std::ssize(clusters) < colorCount) {
    Cluster& worst =
        *std::max_element(clusters.begin(), clusters.end(), [](auto& a, auto& b) { return a.error < b.error; });
    // No cluster is left that can be split, so the palette may be smaller than asked for.
    if (worst.error == 0) break;
    const std::span<Shade> members = worst.members;
    // Reorders the shades in place, so that both halves remain unbroken ranges.
    const auto middle = std::stable_partition(members.begin(), members.end(), [&](const Shade& shade) {
      return channelsOf(shade.color)[worst.widest] < worst.mean[worst.widest];
    });
    if (middle == members.begin() || middle == members.end()) {
      // Rounding can put all members on one side of the mean. Without this the same cluster would
      // be chosen forever.
      worst.error = 0;
      continue;
    }
    // Replaced before the other half is added, because growing the vector may move the clusters
    // and leave this reference dangling.
    worst = Cluster({members.begin(), middle});
    clusters.emplace_back(std::span(middle, members.end()));
  }
  std::vector<Rgba> palette;
  for (const Cluster& cluster : clusters) palette.push_back(cluster.color);
  return palette;
}

class NearestColor {
 public:
  explicit NearestColor(const std::vector<Rgba>& palette) : palette_(palette), recent_(1 << 14, {0, -1}) {}

  std::uint8_t operator()(Rgba pixel) {
    // The top 14 bits of the product choose one of 16384 slots. A colour that lands on a slot in
    // use simply replaces it, at the price of a new search; index -1 marks an empty slot.
    auto& [bits, index] = recent_[pixel.bits() * 0x9E3779B1u >> 18];
    if (index < 0 || bits != pixel.bits()) bits = pixel.bits(), index = search(pixel);
    return static_cast<std::uint8_t>(index);
  }

 private:
  int search(Rgba pixel) const {
    int best = 0, least = std::numeric_limits<int>::max();
    for (int i = 0; i < std::ssize(palette_); ++i) {
      const auto squared = [](int difference) { return difference * difference; };
      const Rgba entry = palette_[i];
      // The weights favour alpha, then green. The largest distance is 18 * 255 * 255 = 1170450,
      // well within an int.
      const int distance = 2 * squared(entry.blue - pixel.blue) + 4 * squared(entry.green - pixel.green) +
                           3 * squared(entry.red - pixel.red) + 9 * squared(entry.alpha - pixel.alpha);
      if (distance < least) best = i, least = distance;
    }
    return best;
  }

  // Only a reference is kept, so the palette must outlive this object.
  const std::vector<Rgba>& palette_;
  std::vector<std::pair<std::uint32_t, int>> recent_;
};

// From -0.5 to 0.5 in Bayer's order.
double orderedOffset(int x, int y) {
  int rank = 0;
  // The lowest bits of the coordinates end up highest in the rank, so neighbours get distant
  // values: (0, 0) has rank 0 and offset -0.49, (1, 0) has rank 32 and offset 0.01. The pattern
  // repeats every 8 pixels.
  for (int bit = 0; bit < 3; ++bit) rank = rank << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
  return (rank + 0.5) / 64 - 0.5;
}

// `spacing` is about how far apart the palette's colours lie.
IndexedImage mapped(const Bitmap& bitmap, std::vector<Rgba> palette, Dither dither, double spacing) {
  IndexedImage image{bitmap.width(), bitmap.height(), std::move(palette)};
  image.indexes.reserve(bitmap.pixels().size());
  NearestColor nearest(image.palette);
  // A pixel's own error is at x + 1; the spare entry at each end lets errors spread past the edges
  // without a test.
  std::vector<std::array<double, 3>> errors(bitmap.width() + 2), nextErrors(errors.size());
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Rgba pixel = bitmap.row(y)[x];
      std::uint8_t index = nearest(pixel);
      // A pixel whose colour is in the palette keeps it, and any error passed on to it is dropped.
      if (dither != Dither::None && image.palette[index] != pixel) {
        const double offset = dither == Dither::Ordered ? orderedOffset(x, y) * spacing : 0;
        const auto& error = errors[x + 1];
        const Rgba wanted{toChannel(pixel.blue + offset + error[0]), toChannel(pixel.green + offset + error[1]),
                          toChannel(pixel.red + offset + error[2]), pixel.alpha};
        index = nearest(wanted);
        for (int c = 0; c < 3 && dither == Dither::ErrorDiffusion; ++c) {
          // Floyd-Steinberg shares: 7 sixteenths go right, and 3, 5 and 1 to the row below, which
          // together make up the whole error.
          const double share = (channelsOf(wanted)[c] - channelsOf(image.palette[index])[c]) / 16.0;
          errors[x + 2][c] += 7 * share;
          nextErrors[x][c] += 3 * share, nextErrors[x + 1][c] += 5 * share, nextErrors[x + 2][c] += share;
        }
      }
      image.indexes.push_back(index);
    }
    errors.swap(nextErrors);
    std::fill(nextErrors.begin(), nextErrors.end(), std::array<double, 3>{});
  }
  return image;
}

}  // namespace

std::optional<IndexedImage> indexedExactly(const Bitmap& bitmap, int colorCount) {
  IndexedImage image{bitmap.width(), bitmap.height()};
  // The palette's places by colour, in a table of at least twice the colours it may hold, probed one after another.
  struct Entry {
    std::uint32_t bits = 0;
    int place = -1;
  };
  // For 256 colours the width of 512 is 10 bits, so the table has 1024 slots and the shift is 22.
  // As it can never fill up, the probing below always finds the colour or a free slot.
  const int shift = 32 - static_cast<int>(std::bit_width(2u * static_cast<unsigned>(std::max(colorCount, 1))));
  std::vector<Entry> places(std::size_t{1} << (32 - shift));
  const std::size_t mask = places.size() - 1;
  image.indexes.resize(bitmap.pixels().size());
  int place = 0;
  // Every eighth row first, then those half way between, and so on: a picture of more colours than the palette
  // holds usually shows them within the first few of these rows.
  for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < bitmap.height(); y += step) {
      const Rgba* pixels = bitmap.row(y);
      // Indexes are written at the pixel's own position, so the order of the rows affects only the
      // order of the palette.
      std::uint8_t* indexes = &image.indexes[static_cast<std::size_t>(y) * bitmap.width()];
      for (int x = 0; x < bitmap.width(); ++x) {
        const Rgba pixel = pixels[x];
        if (image.palette.empty() || pixel != image.palette[static_cast<std::size_t>(place)]) {
          const std::uint32_t bits = pixel.bits();
          std::size_t at = (bits * 2654435761u) >> shift;
          while (places[at].place >= 0 && places[at].bits != bits) at = (at + 1) & mask;
          if (places[at].place < 0) {
            // One colour too many ends the attempt, and the caller gets none.
            if (static_cast<int>(image.palette.size()) == colorCount) return std::nullopt;
            places[at] = {bits, static_cast<int>(image.palette.size())};
            image.palette.push_back(pixel);
          }
          place = places[at].place;
        }
        // An index is one byte, so the colour count must not exceed 256.
        indexes[x] = static_cast<std::uint8_t>(place);
      }
    }
  }
  return image;
}

IndexedImage indexed(const Bitmap& bitmap, int colorCount, Dither dither) {
  if (auto exact = indexedExactly(bitmap, colorCount)) return std::move(*exact);
  // For 256 colours the spacing comes to about 9, for 16 to about 24.
  return mapped(bitmap, choosePalette(bitmap, colorCount), dither, 255.0 / colorCount + 8);
}

// The bitmap is taken by value, as its pixels are overwritten with greys.
IndexedImage indexedInGreys(Bitmap bitmap, int greyCount, Dither dither) {
  const auto grey = [](double level) { return Rgba{toChannel(level), toChannel(level), toChannel(level), 255}; };
  for (Rgba& pixel : bitmap.pixels()) pixel = grey(over(pixel, opaqueWhite).luminance());
  // Two greys lie 255 apart, which gives black and white at indexes 0 and 1. The lower bound of 1
  // avoids a division by zero for a single grey.
  const double spacing = 255.0 / std::max(greyCount - 1, 1);
  std::vector<Rgba> palette;
  for (int i = 0; i < greyCount; ++i) palette.push_back(grey(i * spacing));
  return mapped(bitmap, std::move(palette), dither, spacing);
}

}  // namespace vizire
