#include <zlib.h>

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
constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

void append32(Bytes& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& data) {
  append32(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  append32(file, static_cast<std::uint32_t>(crc32(0, &file[start], static_cast<uInt>(file.size() - start))));
}

// Takes the difference from the row above or from the pixel before, whichever leaves fewer bytes that are not zero.
void appendFiltered(Bytes& data, const Bytes& row, const Bytes& above, std::size_t pixelSize) {
  std::size_t fromAbove = 0, fromLeft = 0;
  for (std::size_t i = pixelSize; i < row.size(); ++i)
    fromAbove += row[i] != above[i], fromLeft += row[i] != row[i - pixelSize];
  const RowFilter filter = fromAbove <= fromLeft ? up : pixelSize == 1 ? none : sub;
  data.push_back(filter);
  data.insert(data.end(), row.begin(), row.end());
  std::uint8_t* const filtered = &data[data.size() - row.size()];
  if (filter == up) {
    for (std::size_t i = 0; i < row.size(); ++i) filtered[i] -= above[i];
  } else if (filter == sub) {
    for (std::size_t i = pixelSize; i < row.size(); ++i) filtered[i] -= row[i - pixelSize];
  }
}

Bytes scanLines(const Bitmap& bitmap, const IndexedImage* image, std::size_t pixelSize, std::span<const Pass> passes) {
  Bytes data;
  data.reserve(bitmap.pixels().size() * pixelSize + bitmap.height());
  for (const Pass& pass : passes) {
    Bytes row((bitmap.width() - pass.left + pass.across - 1) / pass.across * pixelSize), above(row.size());
    for (int y = pass.top; y < bitmap.height() && !row.empty(); y += pass.down) {
      std::uint8_t* next = row.data();
      for (int x = pass.left; x < bitmap.width(); x += pass.across) {
        if (image) {
          *next++ = image->indexes[static_cast<std::size_t>(y) * bitmap.width() + x];
          continue;
        }
        const Rgba pixel = bitmap.row(y)[x];
        *next++ = pixel.red, *next++ = pixel.green, *next++ = pixel.blue;
        if (pixelSize == 4) *next++ = pixel.alpha;
      }
      appendFiltered(data, row, above, pixelSize);
      row.swap(above);
    }
  }
  return data;
}

}  // namespace

Bytes encodePng(const Bitmap& bitmap, const RasterOptions& options) {
  std::optional<IndexedImage> image;
  if (options.paletteMode == PaletteMode::Try) image = indexedExactly(bitmap, 256);
  if (options.paletteMode == PaletteMode::Force) image = indexed(bitmap, 256, options.dither);
  const bool isOpaque = bitmap.isOpaque();

  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
  append32(header, bitmap.width());
  append32(header, bitmap.height());
  header.insert(header.end(), {8, image ? withPalette : isOpaque ? trueColor : withAlpha, 0, 0, options.interlace});
  appendChunk(file, "IHDR", header);
  if (image) {
    Bytes colors, opacities;
    for (const Rgba entry : image->palette) {
      colors.insert(colors.end(), {entry.red, entry.green, entry.blue});
      opacities.push_back(entry.alpha);
    }
    appendChunk(file, "PLTE", colors);
    if (!isOpaque) appendChunk(file, "tRNS", opacities);
  }
  const Bytes data = scanLines(bitmap, image ? &*image : nullptr,
                               image      ? 1
                               : isOpaque ? 3
                                          : 4,
                               options.interlace ? std::span<const Pass>(adam7) : wholePicture);
  appendChunk(file, "IDAT", deflated(data, Wrapping::Zlib, 2));
  appendChunk(file, "IEND", {});
  return file;
}

}  // namespace vizire
