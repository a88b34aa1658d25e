/*
 * Writes a picture as a GIF with one global table of 256 colours. Each pixel is first made fully
 * clear or fully opaque, then replaced by its palette index; the indexes, put in interlaced order
 * if asked, are LZW-compressed and cut into blocks.
 */
#include <unordered_map>

#include "image/codecs.h"

namespace vizire {
namespace {

constexpr int clearCode = 256, endCode = 257, codeLimit = 4096;

Bytes compressed(const Bytes& indexes) {
  Bytes packed;
  std::uint32_t pending = 0;
  int pendingBits = 0, codeWidth = 9, nextCode = endCode + 1;
  // Codes are packed from the lowest bit up: the first, 256 in 9 bits, gives a zero byte and
  // leaves a single 1 pending.
  const auto emit = [&](int code) {
    pending |= static_cast<std::uint32_t>(code) << pendingBits;
    for (pendingBits += codeWidth; pendingBits >= 8; pendingBits -= 8, pending >>= 8) packed.push_back(pending & 0xFF);
    // The width grows only after a code is out: the code sent while entry 512 is being added still
    // has 9 bits, and the next has 10.
    if (nextCode >= 1 << codeWidth && codeWidth < 12) ++codeWidth;
  };

  std::unordered_map<int, int> codes;  // by a string's code and the index that extends it
  emit(clearCode);
  // There must be at least one index.
  int current = indexes.front();
  for (std::size_t i = 1; i < indexes.size(); ++i) {
    const auto [entry, isNew] = codes.try_emplace(current << 8 | indexes[i], nextCode);
    if (!isNew) {
      current = entry->second;
      continue;
    }
    emit(current);
    current = indexes[i];
    if (++nextCode == codeLimit) {
      // The clear code goes out in the old width of 12 bits, so the width is reset only after it.
      emit(clearCode);
      codes.clear();
      codeWidth = 9, nextCode = endCode + 1;
    }
  }
  emit(current);
  emit(endCode);
  if (pendingBits) packed.push_back(pending & 0xFF);
  return packed;
}

Bytes interlaced(const IndexedImage& image) {
  Bytes rows;
  // Ten rows come out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = first; y < image.height; y += step) {
      const auto row = image.indexes.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
      rows.insert(rows.end(), row, row + image.width);
    }
  }
  return rows;
}

}  // namespace

Bytes encodeGif(const Bitmap& bitmap, const RasterOptions& options) {
  // A pixel is either there or not.
  Bitmap flat = bitmap;
  for (Rgba& pixel : flat.pixels()) pixel = pixel.alpha < 32 ? Rgba{} : over(pixel, opaqueWhite);
  IndexedImage image = indexed(flat, 256, options.dither);
  const auto clear =
      std::find_if(image.palette.begin(), image.palette.end(), [](Rgba entry) { return entry.alpha < 128; });
  // Found before the palette is padded to 256 entries, since the padding is clear too and would be
  // taken for a used colour.
  const int clearIndex = clear == image.palette.end() ? -1 : static_cast<int>(clear - image.palette.begin());
  image.palette.resize(256);

  Bytes file = {'G', 'I', 'F', '8', '9', 'a'};
  const auto append = [&](std::initializer_list<int> bytes) {
    for (const int byte : bytes) file.push_back(static_cast<std::uint8_t>(byte));
  };
  const auto appendSize = [&] { append({image.width, image.width >> 8, image.height, image.height >> 8}); };
  appendSize();
  append({0xF7, 0, 0});  // a global table of 256 colours
  for (const Rgba entry : image.palette) append({entry.red, entry.green, entry.blue});
  if (clearIndex >= 0) append({'!', 0xF9, 4, 1, 0, 0, clearIndex, 0});
  append({',', 0, 0, 0, 0});
  appendSize();
  append({options.interlace ? 0x40 : 0, 8});

  const Bytes data = compressed(options.interlace ? interlaced(image) : image.indexes);
  // A block's length is one byte, so it holds 255 bytes at most; a length of zero ends the data.
  for (std::size_t start = 0; start < data.size(); start += 255) {
    const auto block = std::span(data).subspan(start, std::min<std::size_t>(255, data.size() - start));
    append({static_cast<int>(block.size())});
    file.insert(file.end(), block.begin(), block.end());
  }
  append({0, ';'});
  return file;
}

}  // namespace vizire
