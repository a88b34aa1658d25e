/*
 * Writes a picture as a PNG: signature, header, palette and opacities where needed, one chunk of
 * packed pixels, and the end chunk. The picture's opacity and whether a palette was found decide
 * the colour type, and with it the bytes for each pixel. Rows are gathered pass by pass, filtered
 * against the row above or the pixel before, and compressed together.
 */
#include <zlib.h>

#include <cstring>

#include "core/recycled.h"
#include "image/byte_sums.h"
#include "image/codecs.h"
#include "image/deflate.h"

namespace vizire {
namespace {

enum ColorType : std::uint8_t { trueColor = 2, withPalette = 3, withAlpha = 6 };
enum RowFilter : std::uint8_t { none = 0, sub = 1, up = 2 };

// Which pixels a pass takes.
struct Pass {
  int left, top, across, down;
};
constexpr Pass wholePicture[] = {{0, 0, 1, 1}};
// In a block of 8 by 8 pixels the passes take 1, 1, 2, 4, 8, 16 and 32, so each of the 64 is taken
// once.
constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

void append32(Bytes& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& data) {
  append32(file, static_cast<std::uint32_t>(data.size()));
  // The checksum starts at the type, after the length.
  const std::size_t start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  append32(file, static_cast<std::uint32_t>(crc32(0, &file[start], static_cast<uInt>(file.size() - start))));
}

// Takes the difference from the row above or from the pixel before, whichever leaves fewer bytes that are not zero.
void appendFiltered(std::uint8_t* out, const std::uint8_t* here, const std::uint8_t* over, std::size_t size,
                    std::size_t pixelSize) {
  // The first pixel is left out of both counts, as it has none before it. A row of one pixel
  // counts 0 on both sides and takes the row above.
  const std::size_t rest = size > pixelSize ? size - pixelSize : 0;
  const std::size_t fromAbove = differingBytes(here + pixelSize, over + pixelSize, rest),
                    fromLeft = differingBytes(here + pixelSize, here, rest);
  // A tie goes to the row above. Where that loses, palette indexes are stored as they are rather
  // than as differences from the left.
  const RowFilter filter = fromAbove <= fromLeft ? up : pixelSize == 1 ? none : sub;
  *out++ = filter;
  if (filter == up) {
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(here[i] - over[i]);
  } else if (filter == sub) {
    for (std::size_t i = 0; i < pixelSize; ++i) out[i] = here[i];
    // Differences wrap modulo 256, so 3 - 5 is stored as 254. They are taken from the unfiltered
    // bytes, as the format asks.
    for (std::size_t i = pixelSize; i < size; ++i) out[i] = static_cast<std::uint8_t>(here[i] - here[i - pixelSize]);
  } else {
    std::copy(here, here + size, out);
  }
}

// The rows of each pass, filtered and packed.
Bytes packedScanLines(const Bitmap& bitmap, const IndexedImage* image, std::size_t pixelSize,
                      std::span<const Pass> passes) {
  std::size_t total = 0;
  for (const Pass& pass : passes) {
    // Rounds up: of ten columns, a pass from column 4 in steps of 8 gets (10 - 4 + 7) / 8 = 1. A
    // picture one pixel wide gets 4 / 8 = 0.
    const std::size_t across = (bitmap.width() - pass.left + pass.across - 1) / pass.across;
    const std::size_t down = (bitmap.height() - pass.top + pass.down - 1) / pass.down;
    // A pass without columns has no rows in the stream, not even their filter bytes.
    if (across) total += down * (1 + across * pixelSize);
  }
  // Grown a row at a time, so that each row is set where it is already at hand.
  Bytes data = Recycled<std::uint8_t>::take(total);
  for (const Pass& pass : passes) {
    const std::size_t rowSize = (bitmap.width() - pass.left + pass.across - 1) / pass.across * pixelSize;
    // Made anew for each pass, so that its first row is compared with a row of zeros, as the
    // format requires.
    Bytes row(rowSize + 1), above(rowSize + 1);
    for (int y = pass.top; y < bitmap.height() && rowSize; y += pass.down) {
      std::uint8_t* next = row.data();
      const Rgba* pixels = bitmap.row(y);
      if (image) {
        const std::uint8_t* indexes = &image->indexes[static_cast<std::size_t>(y) * bitmap.width()];
        for (int x = pass.left; x < bitmap.width(); x += pass.across) *next++ = indexes[x];
      } else if (pixelSize == 3) {
        // Each pixel as four bytes at once: red, green, blue and a spare one that the next pixel overwrites. The last
        // pixel's spare goes into the byte past the row, which the row keeps for it.
        static_assert(std::endian::native == std::endian::little);
        for (int x = pass.left; x < bitmap.width(); x += pass.across, next += 3) {
          const std::uint32_t bits = pixels[x].bits();
          // Swaps red and blue: bits of 0x00112233 become 0x00332211, which lies in memory as 11
          // 22 33 00.
          const std::uint32_t packed = (bits >> 16 & 0xFF) | (bits & 0xFF00) | (bits & 0xFF) << 16;
          std::memcpy(next, &packed, 4);
        }
      } else {
        for (int x = pass.left; x < bitmap.width(); x += pass.across)
          next[0] = pixels[x].red, next[1] = pixels[x].green, next[2] = pixels[x].blue, next[3] = pixels[x].alpha,
          next += 4;
      }
      const std::size_t at = data.size();
      data.resize(at + 1 + rowSize);
      appendFiltered(data.data() + at, row.data(), above.data(), rowSize, pixelSize);
      // This row becomes the one above the next without a copy, and the old one is overwritten.
      row.swap(above);
    }
  }
  Bytes packed = quicklyDeflated(data);
  Recycled<std::uint8_t>::give(std::move(data));
  return packed;
}

}  // namespace

Bytes encodePng(const Bitmap& bitmap, const RasterOptions& options) {
  std::optional<IndexedImage> image;
  // This way loses nothing: if the picture has more than 256 colours, there is no palette and the
  // pixels are written in full. Force accepts a loss of colour instead, and Never leaves the image
  // empty.
  if (options.paletteMode == PaletteMode::Try) image = indexedExactly(bitmap, 256);
  if (options.paletteMode == PaletteMode::Force) image = indexed(bitmap, 256, options.dither);
  const bool isOpaque = bitmap.isOpaque();

  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
  append32(header, bitmap.width());
  append32(header, bitmap.height());
  // Eight bits a channel or index, then the colour type, the standard compression and filter
  // methods, and 1 for interlaced.
  header.insert(header.end(), {8, image ? withPalette : isOpaque ? trueColor : withAlpha, 0, 0, options.interlace});
  appendChunk(file, "IHDR", header);
  if (image) {
    Bytes colors, opacities;
    for (const Rgba entry : image->palette) {
      colors.insert(colors.end(), {entry.red, entry.green, entry.blue});
      opacities.push_back(entry.alpha);
    }
    appendChunk(file, "PLTE", colors);
    // One opacity for each palette entry, in the same order. The format wants this chunk after the
    // palette and before the pixels.
    if (!isOpaque) appendChunk(file, "tRNS", opacities);
  }
  // The pixel size has to agree with the colour type in the header: 1 byte for an index, 3 without
  // alpha, 4 with it.
  appendChunk(file, "IDAT",
              packedScanLines(bitmap, image ? &*image : nullptr,
                              image      ? 1
                              : isOpaque ? 3
                                         : 4,
                              options.interlace ? std::span<const Pass>(adam7) : wholePicture));
  appendChunk(file, "IEND", {});
  return file;
}

}  // namespace vizire
